/*
 * Animates a small skeleton and checks where its bar is drawn, which callbacks come in which
 * order, how objects are sorted and which data is refused. The fixture puts a graphic on a canvas
 * through Lua and keeps stage, graphic and state as globals that the scripts share. The data tests
 * do without a host: they build SkeletonData from JSON and advance an AnimationState directly.
 */
#include "platform/engine/device/screen.h"
#include "platform/engine/render/image_codec.h"
#include "platform/packages/skeleton/animation_state.h"
#include "rig/host_test.h"

using namespace Engine;
using testing::HasSubstr;

class SkeletonTest : public HostTest {
 protected:
  /// A red bar of 40 x 10 on a hand 50 to the right of the screen's middle, whose arm can swing up.
  void SetUp() override {
    options.width = options.height = 200;
    Write("bundles/Red.png", AsText(EncodePng(Bitmap::Filled(40, 10, {255, 0, 0, 255}))));
    // The bar is attached at the middle of its left edge, so at rest it covers 50 to 90 to the
    // right and 5 up and down. Turning the arm swings it round the middle of the screen.
    Write("bundles/Rig.skeleton", R"({"texture": "Red",
      "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [50, 0]}],
      "slots": [{"name": "bar", "bone": "hand", "image": [0, 0, 40, 10], "pivot": [0, 5]}],
      "animations": {"Rest": {"length": 0.5}, "Up": {"bones": {"arm": {"turn": [[0, 90]]}}},
                     "Swing": {"bones": {"arm": {"turn": [[0, 0], [0.5, 180]]}}, "events": [{"time": 0.25, "name": "Top"}]}}})");
    Write("bundles/Stage.template", R"({"components": [{"type": "Engine.Canvas"}], "children": [
      {"components": [{"type": "Skeleton.SkeletonGraphic", "data": "Rig"}]}]})");
    Lua(R"(stage = Zarn.AssetsUtils.NewSceneObject(Zarn.AssetsUtils.Load("Stage"))
           graphic = stage:GetComponentInChildren(typeof(Skeleton.SkeletonGraphic))
           state = graphic.state)");
  }

  // The coordinates are relative to the middle of the 200 x 200 screen.
  static bool IsRedAt(int x, int y) { return Screen::Capture().At(100 + x, 100 + y) == Color32{255, 0, 0, 255}; }
};

TEST_F(SkeletonTest, DrawsWhereItsBonesAreAndMixesBetweenAnimations) {
  Lua("state:SetAnimation(0, 'Rest', true)");
  Step();
  EXPECT_TRUE(IsRedAt(85, 0));
  EXPECT_FALSE(IsRedAt(45, 0));

  // The mix takes 0.5 seconds, so after a frame of 0.25 the arm is halfway, at 45 degrees, and
  // (50, 50) lies about 71 along it, within the bar.
  Lua("state:SetAnimation(0, 'Up', false).mixDuration = 0.5");
  Step(1, 0.25f);
  EXPECT_TRUE(IsRedAt(50, 50));
  Step(1, 0.25f);
  EXPECT_TRUE(IsRedAt(0, 85));

  // Track 1 has the last word over the same bone on track 0. Swing is over after 0.5 seconds and,
  // not being looped, holds its 180 degrees.
  Lua("state:SetAnimation(1, 'Swing', false)");
  Step(3, 0.25f);
  EXPECT_TRUE(IsRedAt(-85, 0));
}

TEST_F(SkeletonTest, TellsTheLifeOfEachEntry) {
  // The loop registers a listener for each stage by putting its method name together, while the
  // event listener belongs to the one entry.
  Lua(R"(for _, stage in ipairs{"Start", "Interrupt", "End", "Complete", "Dispose"} do
           state["Add" .. stage](state, function(entry) note(stage, entry.animation.name) end)
         end
         state:SetAnimation(0, "Swing", true):AddEvent(function(_, event) note(event.name) end)
         state:AddAnimation(0, "Rest", false, 0)
         state:AddAnimation(0, "Up", false, 9))");
  // Swing lasts 0.5 seconds, up to its last key. Although it loops, Rest follows after one pass
  // and completes at 1.0. Up, with its delay of 9, is still queued at 1.25.
  Step(5, 0.25f);
  EXPECT_EQ(Notes(),
            "Start Swing; Top; Complete Swing; Interrupt Swing; Start Rest; End Swing; Dispose Swing; Complete Rest");
  Lua("state:ClearTrack(0)");
  // Up never started, so it is disposed of without an End.
  EXPECT_EQ(Notes(), "End Rest; Dispose Rest; Dispose Up");
  // The message lists the animations there are, in alphabetical order.
  EXPECT_THAT(LuaError("state:SetAnimation(0, 'Run', true)"), HasSubstr("Rest, Swing, Up"));
}

TEST_F(SkeletonTest, SetRegistersOnceAndCallbacksMayDoTheirWorst) {
  // Adding and setting the same function again must not make it run more than once per completion.
  Lua(R"(local function done() note("done") end
         state:AddComplete(done) state:AddComplete(done) state:SetComplete(done) state:SetComplete(done)
         state:SetAnimation(0, "Rest", false))");
  Step(3, 0.25f);
  EXPECT_EQ(Notes(), "done");

  // The first callback starts an animation from within the start of another, over and over, and
  // the second destroys the object whose state is calling it. Neither may hang or crash the frame.
  Lua(R"(state:AddStart(function() state:SetAnimation(0, "Up", false) end)
         state:SetAnimation(0, "Up", false)
         state:AddEnd(function() Engine.Object.DestroyImmediate(stage) end))");
  Step(2);
  EXPECT_EQ(Eval("Engine.Object.IsAlive(graphic)"), "false");
}

TEST_F(SkeletonTest, FadesWithoutLosingItsColour) {
  // Both run at the same time on one colour. DoColor must leave alpha to DoFade, or its target
  // alpha of 1 would undo the fade.
  Lua("graphic:DoFade(0, 0.5) graphic:DoColor(Color.New(1, 0, 0, 1), 0.1)");
  Step(2, 0.25f);
  EXPECT_EQ(Eval("graphic.color.r, graphic.color.g, graphic.color.a, graphic:GetAnimations().Length"), "1 0 0 3");
}

TEST_F(SkeletonTest, TheSorterPutsHigherObjectsBehindAndDropsDestroyedOnes) {
  // Object 4 is destroyed without telling the sorter, which has to notice by itself; object 5 is
  // taken out properly.
  Lua(R"(sorter, objects = stage:AddComponent(typeof(SkeletonObjSortCtrl)), {}
         for i, y in ipairs{5, -1, 2, 9, 8} do
           objects[i] = Engine.SceneObject.New()
           objects[i].transform:SetParent(stage.transform, false)
           objects[i].transform:SetLocalPositionXYZ(0, y, 0)
           sorter:AddSkeletonObj(objects[i])
         end
         Engine.Object.DestroyImmediate(objects[4])
         sorter:RemoveSkeletonObj(objects[5])
         function order(i) return objects[i]:GetComponent(typeof(Engine.Canvas)).sortingOrder end)");
  Step();
  // The remaining heights are 5, 2 and -1. The highest gets the lowest order and so is drawn
  // first, behind the others.
  EXPECT_EQ(Eval("order(1), order(2), order(3), sorter.skeletonObjList.Count"), "11000 11002 11001 3");
}

using SkeletonDataTest = EngineTest;

TEST_F(SkeletonDataTest, AFloodOfEventsIsToldInItsOwnFrame) {
  const std::string event = R"({"time": 0, "name": "Step"})";
  std::string events = event;
  // Starts at 1 because the first event is already in the string, which also keeps the commas
  // strictly between events.
  for (int i = 1; i < 3000; ++i) events += "," + event;
  const Json json =
      Json::Parse(fmt::format(R"({{"texture": "T", "animations": {{"Run": {{"events": [{}]}}}}}})", events));
  const auto state = New<Skeleton::AnimationState>(
      New<Skeleton::SkeletonData>(json, [](const Type&, const std::string&) { return New<Texture>(8, 8); }));
  int told = 0;
  state->OnEvent() = [&](const auto&, const auto&) { ++told; };
  state->SetAnimation(0, "Run", false);
  // A single advance has to deliver all 3000; none may be dropped or left for a later frame.
  state->Advance(0.1f);
  EXPECT_EQ(told, 3000);
}

TEST_F(SkeletonDataTest, MalformedDataIsRefused) {
  // A parent has to precede its child, which rules out cycles as well as a bone that is its own
  // parent. The move key gives one number after its time where x and y are needed.
  const std::pair<const char*, const char*> cases[] = {
      {R"("bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])", "listed before"},
      {R"("bones": [{"name": "a", "parent": "a"}])", "listed before"},
      {R"("slots": [{"name": "s", "bone": "a", "image": [0, 0, 1, 1]}])", "no bone \"a\""},
      {R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "image": [0, 0, 9, 1]}])",
       "outside its texture"},
      {R"("animations": {"Run": {"slots": {"s": {}}}})", "animation Run: there is no slot"},
      {R"("bones": [{"name": "a"}], "animations": {"Run": {"bones": {"a": {"move": [[0, 1]]}}}})", "2 numbers"},
  };
  // The size matters: the image that is 9 wide goes beyond these 8 pixels.
  const AssetResolver assets = [](const Type&, const std::string&) { return New<Texture>(8, 8); };
  for (const auto& [members, fault] : cases) {
    const Json json = Json::Parse(fmt::format(R"({{"texture": "T", {}}})", members));
    EXPECT_THAT(FailureOf([&] { New<Skeleton::SkeletonData>(json, assets); }), HasSubstr(fault));
  }
}
