#include "presentation/book/page_fold.h"

#include "platform/base/numbers.h"

namespace {

/// A corner that lay exactly on the lower edge would leave the fold without a direction.
constexpr float kLeastLift = 0.01f;

float AngleOf(Vector2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Vector2 LimitToCircle(Vector2 point, Vector2 centre, float radius) {
  const Vector2 offset = point - centre;
  const float distance = std::hypot(offset.x, offset.y);
  return distance > radius ? centre + offset * (radius / distance) : point;
}

}  // namespace

PageFold::PageFold(Vector2 bookSize, FlipMode mode, Vector2 pulledTo) {
  const bool forward = mode == FlipMode::RightToLeft;
  const Vector2 half = bookSize / 2.f;
  const Vector2 gutterBottom(0, -half.y), gutterTop(0, half.y);
  const Vector2 home(forward ? half.x : -half.x, -half.y);

  corner = LimitToCircle(LimitToCircle(pulledTo, gutterBottom, half.x), gutterTop, std::hypot(half.x, bookSize.y));
  if (std::abs(corner.y - home.y) < kLeastLift) corner.y = home.y + kLeastLift;

  // The fold is the perpendicular bisector of the corner's way from home; it cannot pass the gutter.
  const Vector2 middle = (corner + home) / 2.f, toHome = home - middle;
  const float x = middle.x - DivideOr(toHome.y * toHome.y, toHome.x, middle.x);
  foot = {x * home.x < 0 || toHome.x * home.x < 0 ? 0 : x, home.y};

  const float foldAngle = AngleOf(foot - middle);
  clipAngle = foldAngle < 0 ? foldAngle + 90 : foldAngle - 90;
  sheetAngle = AngleOf(foot - corner) - (forward ? 0 : 180);
}
