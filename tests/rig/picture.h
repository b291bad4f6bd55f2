#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/engine/render/bitmap.h"

/// What the screen shows, for tests that look at pixels. Places are counted from its lower left corner.
///
///     EXPECT_THAT(Picture::OfNextFrame().At(10, 10), IsColor(255, 0, 0));
///
/// When the variable ZARN_PICTURES names a folder, each picture is also saved there under its test's name.
class Picture : public Engine::Bitmap {
 public:
  /// Opens the display if need be and runs one frame, in which no time passes unless asked for.
  static Picture OfNextFrame(float seconds = 0);

  /// The number of pixels of about that colour, and the smallest rectangle that holds them.
  int Count(Engine::Color32 color, int tolerance = kTolerance) const;
  Rect BoundsOf(Engine::Color32 color, int tolerance = kTolerance) const;

  static constexpr int kTolerance = 3;
};

/// Matches a pixel whose red, green and blue are each within `tolerance` of these.
testing::Matcher<Engine::Color32> IsColor(int red, int green, int blue, int tolerance = Picture::kTolerance);

namespace Engine {
void PrintTo(const Color32& color, std::ostream* out);
}
