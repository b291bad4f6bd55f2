/*
 * Works the town map with one finger and with two, and asks the ground layer which tiles are set
 * up as the view moves.
 */
#include "rig/finger.h"
#include "rig/host_test.h"

namespace {

using TownTest = HostTest;

TEST_F(TownTest, FingersPanZoomAndPickWhileOnlyWhatIsInViewIsSetUp) {
  CopyFromRepository("sample", ".");
  Lua(R"(view = require("App.Screens").Open("Town")
    function shows(x, y) return view.window.map:GetLayer("Ground"):GetTile(x, y) ~= nil end)");
  Step(2);
  const Vector2 middle = Finger::On("Town/Scroll"), across = Finger::On("Town/Scroll", {0.9f, 0.5f}) - middle;
  Finger().Tap(middle);
  EXPECT_EQ(Eval("view.caption.text, shows(8, 24), shows(24, 8)"), "Fountain false false");

  Finger().Press(middle + across).MoveTo(middle, 10).Hold(20).Release();
  Step(2);
  EXPECT_EQ(Eval("shows(8, 24), shows(24, 8), shows(12, 20)"), "false true false");

  // Measured in "across", the gap between the fingers shrinks from 1.9 to 0.4, which zooms out and
  // brings back a tile that the pan had dropped.
  Finger left(0), right(1);
  left.Press(middle - across).MoveBy(across * 0.1f, 2);
  right.Press(middle + across).MoveTo(middle - across * 0.5f, 10).Release();
  left.Release();
  Step(2);
  EXPECT_LT(Number("view.scroll.content.localScale.x"), 0.7);
  EXPECT_EQ(Eval("shows(12, 20)"), "true");
}

}  // namespace
