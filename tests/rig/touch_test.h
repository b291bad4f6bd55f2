#pragma once

#include "platform/engine/canvas/layout_rect.h"
#include "rig/finger.h"
#include "rig/host_test.h"

/// A live host with a screen to touch: the canvas "Screen", whose units are pixels, in front of the main camera.
class TouchTest : public HostTest {
 protected:
  /// Starts the host. A test that writes files of the game first calls this again.
  void SetUp() override;

  /// A white image, placed from the lower left corner of its parent (by default the screen) and pivoted at its middle.
  /// Scripts know its object by a global of the same name.
  Engine::LayoutRect& Box(const std::string& name, Rect area, const std::string& parent = "Screen");
  /// Gives the object with that global a component of a script class, and makes that the global `variable`.
  void Add(std::string_view variable, std::string_view object, std::string_view type);

  Finger finger;
  Finger second{1};
};
