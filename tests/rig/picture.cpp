/*
 * Runs one frame of the application, captures the screen, and finds where a colour shows in it.
 * Counting and bounds share one walk over the pixels, and the matcher for single pixels uses the
 * same test of nearness. The frame must be stepped before it is saved or captured.
 */
#include "rig/picture.h"

#include <cstdlib>

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/device/display.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"

using Engine::Color32;

namespace {

// The largest difference among the three channels decides: with a tolerance of 3, (252, 3, 0) is
// near (255, 0, 0), but (251, 0, 0) is not. Alpha is not compared.
bool IsNear(Color32 a, Color32 b, int tolerance) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

template <class Visit>
void ForEachNear(const Picture& picture, Color32 color, int tolerance, Visit visit) {
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* pixel = picture.Row(y).data();
    for (int x = 0; x < picture.width; ++x, pixel += 4) {
      if (IsNear({pixel[0], pixel[1], pixel[2]}, color, tolerance)) visit(x, y);
    }
  }
}

void SaveIfAsked() {
  const char* folder = std::getenv("ZARN_PICTURES");
  if (!folder) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // The frame count keeps several pictures of one test apart.
  const auto name = fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), Engine::Time::Get().frameCount);
  Files::CreateFolder(folder);
  // The names of parameterized tests contain "/", which would otherwise lead into folders that do
  // not exist.
  Engine::Screen::SaveScreenshot(Files::Join(folder, ReplaceAll(name, "/", "-")));
}

}  // namespace

Picture Picture::OfNextFrame(float seconds) {
  Engine::Service<Engine::Display>();
  Engine::Application::Get().Step(seconds);
  SaveIfAsked();
  return {Engine::Screen::Capture()};
}

int Picture::Count(Color32 color, int tolerance) const {
  int count = 0;
  ForEachNear(*this, color, tolerance, [&](int, int) { ++count; });
  return count;
}

Rect Picture::BoundsOf(Color32 color, int tolerance) const {
  // The corners start at the wrong ends, so the first hit replaces both. The upper one is
  // exclusive: a single pixel at (4, 7) gives (4, 7) and (5, 8). It therefore stays at zero only
  // when nothing matched.
  Vector2 low(width, height), high(0);
  ForEachNear(*this, color, tolerance, [&](int x, int y) {
    low = glm::min(low, Vector2(x, y));
    high = glm::max(high, Vector2(x + 1, y + 1));
  });
  return high == Vector2(0) ? Rect() : Rect::Between(low, high);
}

MATCHER_P2(IsNearColor, color, tolerance, "") { return IsNear(arg, color, tolerance); }

testing::Matcher<Color32> IsColor(int red, int green, int blue, int tolerance) {
  return IsNearColor(Color32::From({red / 255.f, green / 255.f, blue / 255.f}), tolerance);
}

void Engine::PrintTo(const Color32& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
