#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/engine/render/bitmap.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
ENUM_NAMES(ScreenOrientation, "Engine.ScreenOrientation", Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
           AutoRotation);

/// What the game is drawn on. Places on it are pixels from its lower left corner.
class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  /// The game's wishes, which the window passes on to the system. A desktop has no use for the rotations.
  struct Settings {
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = kSystemSleep;

    bool operator==(const Settings&) const = default;
  };

  static int Width();
  static int Height();
  static Vector2 Size() { return {Width(), Height()}; }
  /// The window calls this when it is resized; without one, a test can.
  static void SetSize(int width, int height);

  static Settings& GetSettings();

  /// The latest frame that was drawn, opaque: at the end of a frame, that frame. Opens the display if need be.
  static Bitmap Capture();
  /// Writes `Capture()` as a PNG file.
  static void SaveScreenshot(const std::string& path);
};

}  // namespace Engine
