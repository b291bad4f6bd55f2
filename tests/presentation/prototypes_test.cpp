/*
 * Drives two interface prototypes with simulated fingers and checks scale, pivot, shader values
 * and pixels. Both tests lay out boxes in screen pixels, so the expected numbers follow from the
 * geometry.
 */
#include "presentation/prototypes/guide.h"
#include "presentation/prototypes/pinch_scroll_prototype.h"
#include "rig/picture.h"
#include "rig/touch_test.h"

using namespace Engine;

namespace {

using PrototypeTest = TouchTest;

TEST_F(PrototypeTest, APinchScalesAroundTheMiddleOnceItExceedsTheErrorDistance) {
  auto& view = Box("View", {100, 100, 400, 400}).GetSceneObject().AddComponent<PinchScrollPrototype>();
  LayoutRect& content = Box("Content", {-100, -200, 1000, 1000}, "View");
  view.content = &content;
  int ends = 0;
  view.OnDragEnd = [&] { ++ends; };
  const Vector3 middle = content.InverseTransformPoint(view.GetTransform().Position());

  finger.Press({200, 300});
  // The pinch is measured from the distance of 100 reached by the first move, not from the 80 at
  // the press. At 110 the change of 10 is still tolerated; at 111 the scale becomes 111 / 100.
  second.Press({280, 300}).MoveTo({300, 300}).MoveBy({10, 0});
  EXPECT_EQ(content.LocalScale().x, 1);
  second.MoveBy({1, 0});
  EXPECT_FLOAT_EQ(content.LocalScale().x, 1.11f);
  second.MoveBy({39, 0}).Release();
  EXPECT_EQ(ends, 0);

  // A finger left alone neither scales nor drags, and the drag ends when the last one lifts.
  finger.MoveBy({30, 0}).Release();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(content.LocalScale().x, 1.5f);
  EXPECT_EQ(content.Pivot(), Vector2(0.5f));
  EXPECT_LT(glm::distance(content.TransformPoint(middle), view.GetTransform().Position()), 0.01f);
}

TEST_F(PrototypeTest, TheSpotlightNarrowsOntoItsTargetAndItsButtonStartsItAgain) {
  SceneObject& target = Box("Target", {200, 100, 60, 80}).GetSceneObject();
  SceneObject& veil = Box("Veil", {0, 0, 1334, 750}).GetSceneObject();
  veil.Parent()->SetName("Canvas");
  const auto material = New<Material>(New<Shader>(R"(@name Spotlight
@property vec4 _Center
@property float _Silder
@pass alpha
vec4 Shade() { return vec4(0, 0, 1, step(_Silder, distance((v_uv - 0.5) * vec2(1334, 750), _Center.xy))); })"));
  veil.RequireComponent<Image>().SetMaterial(material);
  // Guide gets its target while the veil is inactive, so the target is known once the veil is
  // enabled.
  veil.SetActive(false);
  veil.AddComponent<Guide>().target = target.GetComponent<Image>();
  veil.SetActive(true);
  // The circle starts at the corner farthest from the target's centre (230, 140): 1334 - 230 =
  // 1104 across, 750 - 140 = 610 along.
  EXPECT_FLOAT_EQ(material->GetFloat("_Silder"), std::hypot(1104.f, 610.f));

  Step(150);
  // The final radius is half the target's diagonal, hypot(30, 40) = 50.
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf({0, 0, 0}), (Rect{180, 90, 100, 100}));
  finger.Tap(Finger::On("Veil/Test"));
  EXPECT_GT(material->GetFloat("_Silder"), 1000);
}

}  // namespace
