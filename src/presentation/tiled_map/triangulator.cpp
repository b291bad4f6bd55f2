/*
 * Splits polygon outlines into triangles and rotates points. `Triangulate` first puts the indices
 * in anticlockwise order, so that a positive `Turn` means a convex corner, then cuts off such
 * corners while no other remaining point lies in them.
 */
#include "presentation/tiled_map/triangulator.h"

#include <algorithm>
#include <numeric>

namespace Tamrel::Utils {
namespace {

/// Twice the triangle's area, positive when its corners run anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Sums signed triangles fanned out from the first point, so the parts that a concave outline
// covers wrongly cancel out.
bool IsAnticlockwise(std::span<const Vector2> points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) area += Turn(points[0], points[i], points[(i + 1) % points.size()]);
  return area > 0;
}

}  // namespace

std::vector<std::uint32_t> Triangulate(std::span<const Vector2> points) {
  std::vector<std::uint32_t> remaining(points.size()), triangles;
  std::iota(remaining.begin(), remaining.end(), 0);
  if (!IsAnticlockwise(points)) std::ranges::reverse(remaining);

  // `tries` allows two laps without a cut, which ends the loop when no ear is left. A cut sets it
  // one too high because `--tries` follows: with 3 corners left, 7 becomes 6.
  for (std::size_t place = 0, tries = 2 * remaining.size(); remaining.size() > 2; --tries) {
    if (tries == 0) return triangles;
    const std::size_t count = remaining.size();
    place %= count;
    const std::uint32_t u = remaining[(place + count - 1) % count], v = remaining[place];
    const std::uint32_t w = remaining[(place + 1) % count];
    const Vector2 a = points[u], b = points[v], c = points[w];
    // Points on an edge count as inside, since the tests are `>=`.
    const auto intrudes = [&](std::uint32_t other) {
      const Vector2 point = points[other];
      return other != u && other != v && other != w && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
             Turn(c, a, point) >= 0;
    };
    if (Turn(a, b, c) > 0 && std::ranges::none_of(remaining, intrudes)) {
      triangles.insert(triangles.end(), {u, v, w});
      remaining.erase(remaining.begin() + place);
      tries = 2 * remaining.size() + 1;
    }
    // After a cut `place` already names `w`, so this step skips it and the next ear is sought
    // further along.
    ++place;
  }
  std::ranges::reverse(triangles);
  return triangles;
}

// With y up, (1, 0) turned about the origin by a quarter turn lands on (0, -1).
Vector2 RotatePoint(Vector2 point, Vector2 anchor, float radians) {
  const Vector2 arm = point - anchor;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  return anchor + Vector2(arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine);
}

}  // namespace Tamrel::Utils
