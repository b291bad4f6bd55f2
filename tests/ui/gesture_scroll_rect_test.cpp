/*
 * Checks the view that pans and zooms a map by finger and by script. The gestures run through
 * finger and second, scripts act on the globals view, map and house, and Place tells where the map
 * ended. The numbers follow from two rules: the map's place is multiplied by the zoom, so the
 * view's middle stays over the same point, and a pan stops where the map's edge meets the view's,
 * at 300 to either side at scale 1. Later tests let a script refuse moves through OnPositionChange
 * and check that no path gets round it.
 */
#include "ui/gestures/gesture_scroll_rect.h"

#include <functional>

#include "rig/touch_test.h"

using namespace Engine;

namespace {

/// A map of 1200 by 1000 in a view of 600 by 400, whose middle is at (300, 200) on the screen.
class GestureScrollRectTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    LayoutRect& box = Box("box", {0, 0, 600, 400});
    // The pivot goes to the left top corner, so results must not depend on a pivot in the middle.
    // The next line puts the box back where it was.
    box.SetPivot({0, 1});
    box.SetAnchoredPosition({0, 400});
    map = &Box("map", {0, 0, 1200, 1000}, "box");
    // Anchored to the middle, the map is centred at 0, 0, which makes the places below plain
    // offsets.
    map->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    map->SetAnchoredPosition(Vector2(0));
    // Its middle is at 700, 550 from the map's corner, and the map's own middle is at 600, 500.
    Box("house", {690, 540, 20, 20}, "map");
    Add("view", "box", "Zarn.GestureScrollRect");
    Lua("view.content = map.transform; view.MinScale = 0.6; view.MaxScale = 2");
    Step();
  }

  void Listen(std::string_view callbacks) {
    // Callbacks without arguments note just their name, the others add two rounded numbers.
    Lua(fmt::format(R"(for name in ('{}'):gmatch('%S+') do
                         view[name] = function(x, y) note(x and ('%s %.0f %.0f'):format(name, x, y) or name) end
                       end)",
                    callbacks));
  }

  /// The anchored position and the scale.
  std::string Place() const {
    const Vector2 position = map->AnchoredPosition();
    return fmt::format("{} {} x{:.2f}", RoundToInt(position.x), RoundToInt(position.y), map->LocalScale().x);
  }

  /// Both fingers drag, `apart` from each other, and the map has not moved.
  void PutTwoFingers(float apart) {
    // The 20 upwards are what it takes to begin a drag, and they do not move the map. The tests
    // with one finger spend a first move of 20 for the same reason.
    finger.Press({200, 180}).MoveTo({200, 200});
    second.Press({200 + apart, 180}).MoveTo({200 + apart, 200});
  }

  LayoutRect* map = nullptr;
};

TEST_F(GestureScrollRectTest, OneFingerPansAndOnlyATapIsAClick) {
  Listen("OnDragBegin OnDragEnd OnScrollAnimationEnd OnClick");
  // The first move only begins the drag. A press that has become a drag gives no click on release.
  finger.Press({300, 200}).MoveBy({20, 0}).MoveBy({50, -30}).Release();
  EXPECT_EQ(Notes(), "OnDragBegin; OnDragEnd");
  Step(300);
  // The map glides on after the release, and the end of that glide is told once.
  EXPECT_EQ(Notes(), "OnScrollAnimationEnd");

  Lua("view:ScrollWithAnchoredPositon(50, -30)");
  finger.Tap({400, 200});
  Lua("view.ClickEnable = false");
  finger.Tap({400, 200});
  // A click is given in the map's own coordinates: 100 right of the middle, less the map's 50, and
  // 0 plus 30. The second tap is silent because clicks are off.
  EXPECT_EQ(Notes(), "OnClick 50 30");
}

TEST_F(GestureScrollRectTest, TwoFingersZoomWithinTheLimitsAndRebuildNoMesh) {
  Lua("view:ScrollWithInternal(100, 0)");
  const unsigned builds = Canvas::MeshBuildCount();
  PutTwoFingers(100);
  // The comma makes the move first and then yields the place. The first 10 are too little to zoom,
  // as are the 2 further down.
  EXPECT_EQ((second.MoveBy({10, 0}), Place()), "100 0 x1.00");
  // The place grows with the scale: 100 * 1.7 = 170, and later 100 * 2 and 100 * 0.6.
  EXPECT_EQ((second.MoveBy({90, 0}), Place()), "170 0 x1.70");
  EXPECT_EQ((second.MoveBy({2, 0}), Place()), "170 0 x1.70");
  EXPECT_EQ((second.MoveBy({200, 0}), Place()), "200 0 x2.00");
  EXPECT_EQ((second.MoveTo({205, 200}), Place()), "60 0 x0.60");
  second.Release();
  finger.MoveBy({-50, 50}).Release().Hold(20);
  EXPECT_EQ(Place(), "60 0 x0.60") << "the finger left over does not pan";
  // A fresh press pans again: 20 to begin, then 40 to the left of 60.
  finger.Press({300, 200}).MoveBy({20, 0}).MoveBy({-40, 0});
  EXPECT_EQ(Place(), "20 0 x0.60");
  // Moving and scaling the map must not rebuild meshes, which would be costly in every frame of a
  // gesture.
  EXPECT_EQ(Canvas::MeshBuildCount(), builds);
}

TEST_F(GestureScrollRectTest, APinchFromOnePointCountsFromWhenTheFingersPart) {
  // Both fingers are on one point, and a ratio to a distance of zero has no value. The first 50
  // sets the starting distance, and the next 50 doubles it.
  PutTwoFingers(0);
  second.MoveBy({50, 0}).MoveBy({50, 0});
  EXPECT_EQ(Place(), "0 0 x1.70");
}

TEST_F(GestureScrollRectTest, FurtherFingersChangeNothingAndALostGestureLeavesNoTrace) {
  Listen("OnDragBegin OnDragEnd OnClick");
  PutTwoFingers(100);
  Finger third(2), fourth(3);
  third.Press({50, 50}).MoveBy({50, 0});
  fourth.Press({50, 300}).MoveBy({50, 0});
  second.MoveBy({100, 0});
  // With four fingers down, the second finger's 100 no longer zooms.
  EXPECT_EQ(Place(), "0 0 x1.00");
  EXPECT_EQ(Notes(), "OnDragBegin; OnDragBegin; OnDragBegin");

  // The view is switched off in the middle of the gesture, so it does not hear the releases.
  // Fingers it still remembered would turn the next pan into a pinch.
  Lua("box:SetActive(false)");
  for (Finger* each : {&second, &fourth, &finger, &third}) each->Release();
  Lua("box:SetActive(true)");
  finger.Tap({310, 210}).Press({300, 200}).MoveBy({20, 0}).MoveBy({30, 0});
  // One tap and one pan work as on a new view, and no late OnDragEnd arrives.
  EXPECT_EQ(Notes(), "OnClick 10 10; OnDragBegin");
  EXPECT_EQ(Place(), "30 0 x1.00");
}

TEST_F(GestureScrollRectTest, AScriptCanVetoAPosition) {
  // Even the first change, of content that the view did not have when it woke.
  Lua("view.OnPositionChange = function() return false end");
  finger.Press({300, 200}).MoveBy({20, 0}).MoveBy({100, 0}, 5).Release().Hold(20);
  EXPECT_EQ(Place(), "0 0 x1.00");

  // The script reads the place after the move, and its false takes that move back. Steps of 20
  // reach 20 and 40, and the step to 60 is refused.
  Lua("view.OnPositionChange = function() return map.transform.anchoredPosition.x < 45 end");
  finger.Press({300, 200}).MoveBy({20, 0}).MoveBy({100, 0}, 5).Release().Hold(20);
  EXPECT_EQ(Place(), "40 0 x1.00");
}

// Each move below lands where the one before it did, before the veto took that one back.
TEST_F(GestureScrollRectTest, AVetoHoldsAgainstMovesThatLandWhereTheLastOneDid) {
  // Returns a function that runs the script in two separate frames. The inner lambda copies the
  // pointer, because the parameter is gone by the time it runs.
  const auto twice = [this](const char* script) {
    return [this, script] {
      for (int i = 0; i < 2; ++i) {
        Lua(script);
        Step();
      }
    };
  };
  const std::pair<std::function<void()>, const char*> moves[] = {
      {[&] {
         finger.Press({300, 200}).MoveBy({20, 0}).MoveBy({100, 0}, 5).Hold(30).Release().Hold(20);
       },
       "a steady drag that stops before it lifts"},
      {twice("view:ScrollWithInternal(30, 0)"), "a move made twice"},
      {twice("view:ScrollWithAnchoredPositon(-50, 20)"), "a place given twice"},
  };
  for (const auto& [move, name] : moves) {
    // The veto is lifted first, or it would refuse the return to the middle as well.
    Lua("view.OnPositionChange = nil; view:ScrollWithAnchoredPositon(0, 0)");
    Step();
    Lua("view.OnPositionChange = function() return false end");
    move();
    Step(5);
    EXPECT_EQ(Place(), "0 0 x1.00") << name;
  }
}

TEST_F(GestureScrollRectTest, AVetoKeepsContentWhereItWasGivenThoughAScriptMovesItAtOnce) {
  const std::pair<const char*, const char*> moves[] = {
      {"view:ScrollWithAnchoredPositon(50, 0)", "40 0 x1.00"},
      {"view:ScrollWithInternal(50, 0)", "40 0 x1.00"},
      {"view:SetScale(2)", "40 0 x2.00"},
      {"view:ScrollToCenter(house.transform)", "40 0 x1.00"},
      {"view:SceneShrink(0.75, 0.2)", "40 0 x0.75"},
  };
  for (const auto& [move, place] : moves) {
    // Content is taken away so that giving it back below counts as new, at 40, 0 and scale 1.
    Lua("view.OnPositionChange = nil; view.content = nil");
    map->SetLocalScale(Vector3(1));
    map->SetAnchoredPosition({40, 0});
    Step();
    // Content, veto and move come in one script with no frame between, so the view must have noted
    // the place when the content was given. Only the place is refused: the zooms keep their new
    // scale.
    Lua(fmt::format("view.content = map.transform; view.OnPositionChange = function() return false end; {}", move));
    Step(30);
    EXPECT_EQ(Place(), place) << move;
  }
}

TEST_F(GestureScrollRectTest, AVetoKeepsContentWhereItWentWhileNoScriptWatched) {
  const std::pair<std::function<void()>, const char*> moves[] = {
      {[&] {
         // The drag goes 420 to the left, past the limit of 300, and the hold gives the map time
         // to spring back.
         finger.Drag({300, 200}, {-120, 200}, 6).Hold(60);
       },
       "-300 0 x1.00"},
      {[&] { Lua("view:ScrollWithAnchoredPositon(150, 0)"); }, "150 0 x1.00"},
      {[&] { Lua("map.transform.anchoredPosition = Vector2.New(-70, 20)"); }, "-70 20 x1.00"},
  };
  for (const auto& [move, place] : moves) {
    Lua("view.OnPositionChange = nil; view:ScrollWithAnchoredPositon(0, 0)");
    Step();
    move();
    Step();
    // The veto is set only now, so the view must have followed the place without a callback to
    // ask. Otherwise the refused drag would return the map to the middle.
    Lua("view.OnPositionChange = function() return false end");
    finger.Press({300, 200}).MoveBy({20, 0}).MoveBy({100, 40}, 5).Release().Hold(20);
    EXPECT_EQ(Place(), place);
  }
}

TEST_F(GestureScrollRectTest, ScriptedMovesEndWhereTheyShould) {
  Listen("OnScrollToCenter OnScrollToWorld");
  // The house is at (100, 50) on the map.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"view:ScrollToCenter(house.transform)", "-100 -50 x1.00", "OnScrollToCenter"},
      {"view:ScrollToCenterByWorldXYZ(9000, 200, 0, false)", "-300 0 x1.00", ""},
      {"view:SetScale(2); view:ScrollToCenterByWorldXYZ(400, 250, 0, false)", "-100 -50 x2.00", ""},
      {"view:ScrollToByWorldXYZ(400, 250, 0, 10, 0, 1.5, 0.3)", "-135 -75 x1.50", "OnScrollToWorld -90 -50"},
      {"view:ScrollToBuild(house.transform)", "-480 20 x2.00", "OnScrollToWorld -240 10"},
      {"view:SetScale(2); view:ScrollToRevert(house.transform)", "-100 -50 x1.00", ""},
      {"view:ScrollWithInternal(7, 8); view:SaveReverPos(); view:SetScale(3); view:ReverToOldPos()", "7 8 x1.00", ""},
      {"view:SetScale(2); view:ScrollWithInternal(10, 0); view:ScrollWithInternal(30, 9999)", "80 800 x2.00", ""},
      {"view:SetScale(2); view:ScrollWithAnchoredPositon(-100, -50)", "-200 -100 x2.00", ""},
      {"view:ScrollWithInternal(0, 40); view:SceneBlowUp(1.5, 0.2)", "0 60 x1.50", ""},
      {"view:SetScale(2); view:ScrollWithAnchoredPositon(50, 0); view:SceneShrink(1, 0.2)", "100 0 x1.00", ""},
      {"view:ScrollWithInternal(100, 0); view:SceneShrink(0.75, 0.2)", "100 0 x0.75", ""},
      {"view.MaxScale = 1; view:SceneShrinkWorld(0, 0.19, true)", "0 0 x1.30", ""}};
  // Scripted distances are in map units and grow with the scale: at scale 2, steps of 10 and 30
  // make 80, and 9999 stops at (2000 - 400) / 2 = 800. OnScrollToWorld gives the place divided by
  // the scale: -135 / 1.5 = -90. A shrink, by contrast, keeps the place itself while it is within
  // reach.
  for (const auto& [script, place, notes] : cases) {
    // The scale is reset before the place, as the place is multiplied by it. MaxScale is not
    // reset, so the case that lowers it stands last.
    Lua("view:SetScale(1); view:ScrollWithAnchoredPositon(0, 0)");
    Lua(script);
    Step(25);
    EXPECT_EQ(Place(), place) << script;
    EXPECT_EQ(Notes(), notes) << script;
  }
}

TEST_F(GestureScrollRectTest, AtAnyScaleAMoveAddsUpAndAZoomKeepsThePlace) {
  // At scale 3 the map reaches 1500 to either side, and at 0.5 it reaches 50 up and down.
  Lua("function At(x, y) map.transform.anchoredPosition = Vector2.New(x, y) end");
  // At moves the map without telling the view. A move of nothing must leave it there, and the next
  // real one must start from there: 1500 - 10 * 3 = 1470. Scripts may leave the range of MinScale
  // and MaxScale.
  const std::pair<const char*, const char*> moves[] = {
      {"view:SetScale(3); At(100, -200); view:ScrollWithInternal(0, 0)", "100 -200 x3.00"},
      {"view:SetScale(0.5); At(0, 30); view:ScrollWithInternal(0, 0)", "0 30 x0.50"},
      {"view:SetScale(3); view:ScrollWithInternal(5, 0); view:ScrollWithInternal(5, 0)", "30 0 x3.00"},
      {"view:SetScale(3); At(1500, 0); view:ScrollWithInternal(-10, 0)", "1470 0 x3.00"},
      {"view:SetScale(3); At(300, 0); view:SceneShrink(3, 0.2)", "300 0 x3.00"},
      {"view:SetScale(3); At(1500, 0); view:SceneShrink(1, 0.2)", "300 0 x1.00"},
  };
  for (const auto& [script, place] : moves) {
    Lua("view:SetScale(1); view:ScrollWithAnchoredPositon(0, 0)");
    Lua(script);
    Step(25);
    EXPECT_EQ(Place(), place) << script;
  }

  // Notes the place at each change of scale, since a jump that is made good by the end would not
  // show in the final place.
  Lua(R"(view:SetScale(3); At(300, 0)
         view.OnScaleChange = function() note(('%.0f'):format(map.transform.anchoredPosition.x)) end
         view:SceneShrink(1, 0.2))");
  Step(25);
  EXPECT_THAT(Notes(), testing::MatchesRegex("300(; 300)+")) << "at every step";
}

TEST_F(GestureScrollRectTest, AScriptZoomsFromWhereverTheMapIs) {
  const std::pair<std::function<void()>, const char*> moves[] = {
      {[&] {
         // The hold before the release stops the glide, whereas the drag in the next case is let
         // go while moving.
         finger.Press({300, 200}).MoveBy({-20, 0}).MoveBy({-100, -45}, 10).Hold(20).Release();
       },
       "a pan"},
      {[&] {
         finger.Drag({300, 200}, {200, 150}, 4);
       },
       "a fling"},
      {[&] { Lua("view:ScrollWithAnchoredPositon(-150, 40)"); }, "a place given"},
      {[&] { Lua("view:ScrollToBuild(house.transform, 0, 1, 0)"); }, "a flight to a building"},
      {[&] { Lua("view:SceneShrink(0.7, 0.2)"); }, "a shrink"},
  };
  for (const auto& [move, name] : moves) {
    Lua("view:SetScale(1); view:ScrollWithAnchoredPositon(-100, 40); view:SetScale(0.8)");
    Step();
    move();
    Step(30);
    // A zoom by 1.25 has to multiply the place the map really has. After the pan that is -80 - 100
    // = -180, which becomes -225. A view that relied on an older place would jump.
    const Vector2 place = map->AnchoredPosition() * 1.25f;
    const float scale = map->LocalScale().x * 1.25f;
    Lua("view:SetScale(map.transform.localScale.x * 1.25)");
    // Waits to see that no unfinished movement pulls the map away afterwards.
    Step(60);
    EXPECT_EQ(Place(), fmt::format("{} {} x{:.2f}", RoundToInt(place.x), RoundToInt(place.y), scale)) << name;
  }
}

TEST_F(GestureScrollRectTest, ContentNarrowerThanTheViewRestsInItsMiddle) {
  // At scale 0.4 the map is 480 by 400 in the view of 600 by 400.
  Lua("view.MinScale = 0.3; view:ScrollWithAnchoredPositon(200, 100)");
  const std::pair<std::function<void()>, const char*> zooms[] = {
      {[&] { Lua("view:SetScale(0.4)"); }, "a script's zoom"},
      {[&] { Lua("view:SetScale(0.4); view:ScrollWithInternal(0, 0)"); }, "a move of nothing"},
      {[&] {
         PutTwoFingers(300);
         // The fingers close from 300 to 10, far enough to go below the width of the view.
         second.MoveBy({-290, 0}, 5);
         second.Release();
         finger.Release();
       },
       "a pinch"},
      {[&] {
         Lua("view:SetScale(0.4)");
         finger.Drag({300, 200}, {400, 260}, 4).Hold(60);
         Lua("view:ScrollWithInternal(0, 0)");
       },
       "a pan that has sprung back"},
  };
  for (const auto& [zoom, name] : zooms) {
    Lua("view:SetScale(1); view:ScrollWithAnchoredPositon(200, 100)");
    Step();
    zoom();
    // Read before another frame runs: the map must be in the middle at once and not drift there
    // later.
    const std::string place = Place();
    Step(60);
    EXPECT_EQ(Place(), place) << name << ": it does not move by itself";
    EXPECT_EQ(place.substr(0, 4), "0 0 ") << name;
    // Below 0.5 the map is narrower than 600, so this makes sure that the case was really reached.
    EXPECT_LT(map->LocalScale().x, 0.5f) << name;
  }
}

TEST_F(GestureScrollRectTest, CentringStopsAtATapAndIsDoneAtOnceWhenThereIsNoWayToGo) {
  Listen("OnScrollToCenter");
  Lua("view:ScrollToCenterByWorldXYZ(300.2, 200, 0, true)");
  // The target is only 0.2 away, so the callback comes within the call, without a frame.
  EXPECT_EQ(Notes(), "OnScrollToCenter");
  Lua("view:ScrollToCenter(house.transform)");
  finger.Hold(4).Tap({300, 200}).Hold(20);
  // Four frames bring the map halfway to -100 -50. The tap stops it there, and the callback for
  // arriving stays away.
  EXPECT_EQ(Place(), "-50 -25 x1.00");
  EXPECT_EQ(Notes(), "");
  // Without numbers the view's own origin is meant, its left top corner: -300 + 50 and 200 + 25.
  EXPECT_EQ(Eval("('%.0f %.0f'):format(view:Viewport2Content(nil, nil))"), "-250 225");
}

}  // namespace
