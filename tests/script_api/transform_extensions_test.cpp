/*
 * Checks the helpers that scripts call on transforms, the parabolic flight and the tweens. The
 * scripts share two globals, parent and its child t, which SetUp makes anew for each test. Flights
 * are driven by hand in C++ and as tweens in Lua, where steps of a quarter second make the values
 * in between exact.
 */
#include "platform/engine/scene/scene_object.h"
#include "presentation/effects/trajectory.h"
#include "rig/host_test.h"

using testing::HasSubstr;

class TransformExtensionsTest : public HostTest {
 protected:
  void SetUp() override {
    Lua(R"(parent = Engine.SceneObject.New("Parent").transform
           t = Engine.SceneObject.New("Child").transform
           t:SetParent(parent))");
  }
};

TEST_F(TransformExtensionsTest, PlacesAndReadsWithPlainNumbers) {
  Lua(R"(parent:SetLocalScale(2) parent:SetLocalPositionXYZ(10, 0, 0)
         t:SetPositionXYZ(12, 4, 6) t:SetLocalScaleXYZ(3, 4, 5)
         note(t:GetLocalPositionXYZ()) note(t:GetPositionXYZ()) note(t:GetLocalScaleXYZ()) note(t:GetLocalScale())
         t:SetLocalRotation(0, 0, 1, 0) note(t:TransformPointXYZ(1, 1, 1)))");
  // The parent doubles and shifts by 10, so world 12 4 6 is local 1 2 3. GetLocalScale gives x
  // alone. The rotation is a half turn about z: the point scales to 3 4 5, turns to -3 -4 5, moves
  // to -2 -2 8, and the parent makes it 6 -4 16.
  EXPECT_EQ(Notes(), "1 2 3; 12 4 6; 3 4 5; 3; 6 -4 16");
  EXPECT_THAT(LuaError("t:GetRectTransform()"), HasSubstr("LayoutRect"));

  Lua("t:SetActive(false) note(t:ActiveSelf()) parent:RemoveAllChildren() note(parent.childCount)");
  Step();
  // Removal takes effect at the end of the frame, so the script still counts one child and the
  // next frame none.
  EXPECT_EQ(Notes() + "; " + Eval("parent.childCount"), "false; 1; 0");
}

TEST_F(TransformExtensionsTest, AFlightFollowsItsParabolaToEitherSide) {
  auto& transform = Engine::SceneObject::Create("Stone").GetTransform();
  for (const float side : {1.f, -1.f}) {
    transform.SetLocalPosition({0, 0, 5});
    Zarn::Trajectory flight;
    flight.InitWithTargetSpeedG(transform, {300 * side, 0, 9}, 150, 500);
    // Only the distance in the plane counts: 300 / 150 = 2, although z differs by 4.
    EXPECT_EQ(flight.time, 2);
    flight.Update();
    // The climb starts at 500 * 2 / 2 = 500 against 150 across, and atan(500 / 150) is 1.2793.
    EXPECT_NEAR(glm::roll(transform.LocalRotation()), 1.2793f * side, 1e-3);
    flight.elapseTime = 1;
    flight.Update();
    // Halfway the height is 500 * 1 * 1 / 2 = 250, and z has gone from 5 to 0.
    EXPECT_EQ(transform.LocalPosition(), Vector3(150 * side, 250, 0));
    EXPECT_NEAR(glm::roll(transform.LocalRotation()), 0, 1e-3);
  }
}

TEST_F(TransformExtensionsTest, FlightsAreTweensAndNeverGiveANonNumber) {
  // The default easing has covered three quarters at half time, hence 225 of 300. A flight
  // straight up or down ignores gravity, and one without length or duration ends on its target
  // rather than dividing by zero.
  const std::array<const char*, 3> cases[] = {
      {"DurationG(300, 100, 0, 0.5, 0)", "225 75 0", "300 100 0"},
      {"SpeedG(0, 100, 0, 200, 500)", "0 75 0", "0 100 0"},
      {"DurationG(0, -100, 0, 0.5, 500)", "0 -75 0", "0 -100 0"},
      {"SpeedG(0, 0, 0, 200, 500)", "0 0 0", "0 0 0"},
      {"DurationG(8, 8, 0, 0, 500)", "8 8 0", "8 8 0"},
  };
  for (const auto& [call, halfway, end] : cases) {
    // Each case completes the method's name as well as giving its arguments.
    Lua(
        fmt::format("t:SetLocalPositionXYZ(0, 0, 0) t:DoTrajectoryWithTarget{}:OnComplete(function() "
                    "note(t:GetLocalPositionXYZ()) end)",
                    call));
    Step(1, 0.25f);
    EXPECT_EQ(Eval("t:GetLocalPositionXYZ()"), halfway) << call;
    Step(1, 0.25f);
    EXPECT_EQ(Notes(), end) << call;
  }
  EXPECT_THAT(LuaError("t:DoTrajectoryWithTargetSpeedG(1, 1, 0, 0, 500)"), HasSubstr("speed"));
  EXPECT_THAT(LuaError("t:DoTrajectoryWithTargetDurationG(1, 1, 0, 1, 0/0)"), HasSubstr("finite"));
}

TEST_F(TransformExtensionsTest, ScriptsChainTweensOfAnyValue) {
  Lua(R"(sequence = Tween.Sequence.New()
           :Append(Tween.Value(function() return 2 end, note, 4, 0.5):SetEasing(Engine.Easing.Linear))
           :Append(Tween.Value(function() return Color.New(1, 1, 1, 1) end, function(c) note(c.g) end, Color.New(0, 0, 0, 0), 0.5))
           :AppendCallback(function() note("end") end))");
  Step(4, 0.25f);
  // The second step ends the number at 4 and starts the colour at 1 in the same frame. The colour
  // uses the default easing, so it shows 0.25 at half time.
  EXPECT_EQ(Notes(), "3; 4; 1; 0.25; 0; end");
  EXPECT_EQ(Eval("sequence.isActive"), "false");
}
