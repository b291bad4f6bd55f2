/*
 * Tests the parts of the map code that C++ can reach without a script: cutting outlines into
 * triangles, playing sprite frames, keeping an object layer's names, and sorting a sprite by the
 * map cell it stands on. Maps are built straight from text with null loaders, which works because
 * they have no pictures.
 */
#include "presentation/tiled_map/animated_sprite.h"
#include "presentation/tiled_map/scene_components.h"
#include "presentation/tiled_map/triangulator.h"
#include "rig/engine_test.h"

using namespace Engine;
using namespace Tamrel::Utils;

namespace {

using MapUtilitiesTest = EngineTest;

TEST_F(MapUtilitiesTest, TrianglesCoverAConcaveOutlineOfEitherWinding) {
  // A 4 by 4 square with a notch of area 6, leaving 10.
  std::vector<Vector2> outline = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  // The outline is reversed between the two passes, so the second runs the other way round.
  for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(outline)) {
    const auto corners = Triangulate(outline);
    ASSERT_EQ(corners.size(), 9u);
    float area = 0;
    for (int i = 0; i < 9; i += 3) {
      const Vector2 a = outline[corners[i + 1]] - outline[corners[i]],
                    b = outline[corners[i + 2]] - outline[corners[i]];
      // Areas are added without sign, so triangles that overlap or cover the notch raise the sum.
      // A plain fan from the first corner would give 8 + 2 + 4 = 14.
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    EXPECT_EQ(area, 10);
  }
  // Five equal points enclose nothing, so the answer is an empty list.
  EXPECT_TRUE(Triangulate(std::vector<Vector2>(5, Vector2(1))).empty());
}

TEST_F(MapUtilitiesTest, EachModeOfTheAnimatedSprite) {
  using enum SpriteAnimationMode;
  // A digit is the sprite seen at one of seven looks, "!" a call of `Complete` and "." a call of
  // `End`. A mark stands before the digit of the step that caused it: going back and forth, "01!2"
  // completes on reaching the last sprite.
  const std::pair<SpriteAnimationMode, const char*> cases[] = {{FORWARD, "012.2222"},
                                                               {BACKWARD, "210.0000"},
                                                               {PING_PONG, "01!21!01!2"},
                                                               {LOOP, "012!012!0"},
                                                               {REVERSE_LOOP, "210!210!2"}};
  for (const auto& [mode, expected] : cases) {
    SceneObject& object = SceneObject::Create("Sprite");
    const auto& renderer = object.AddComponent<SpriteRenderer>();
    auto& animator = object.AddComponent<AnimatedSprite>();
    for (const char* name : {"0", "1", "2"})
      animator.AddSpriteFrame(Sprite::Whole(New<Texture>(Bitmap(1, 1), name)), 100);
    std::string shown;
    animator.AnimationMode = mode;
    animator.Complete = [&](AnimatedSprite*, int) { shown += '!'; };
    animator.End = [&](AnimatedSprite*) { shown += '.'; };
    animator.Play();
    for (int frame = 0; frame < 7; ++frame) {
      // Five steps are enough to move on by one frame of 100.
      if (frame > 0) Step(5);
      shown += renderer.sprite->Name();
    }
    EXPECT_EQ(shown, expected);
    // The callbacks refer to `shown`, which ends with this pass, so the animator has to go first.
    DestroyImmediate(&object);
  }
}

TEST_F(MapUtilitiesTest, AnObjectLayerKeepsItsListAndItsNamesInStep) {
  const auto text =
      New<TextAsset>(ToBytes(R"(<map orientation="orthogonal" width="1" height="1" tilewidth="1" tileheight="1">
    <objectgroup name="o"><object name="a"/><object name="b"/></objectgroup></map>)"));
  const auto map = New<Tamrel::Map>(text.Get(), "map", SceneObject::Create("Holder"), nullptr, 0, nullptr, nullptr);
  auto& layer = *map->GetLayer<Tamrel::MapObjectLayer>("o");
  // The references keep both objects alive after the layer lets go of them.
  const Ref<Tamrel::MapObject> a = &layer.GetObject("o_a"), b = &layer.GetObject("o_b");
  EXPECT_TRUE(layer.RemoveObject(*a));
  EXPECT_FALSE(layer.RemoveObject("o_a"));
  EXPECT_ANY_THROW(layer.GetObject("o_a"));
  // The name is now taken by the other object, so adding must fail; adding `b` itself again
  // changes nothing.
  a->Name = "o_b";
  EXPECT_ANY_THROW(layer.AddObject(*a));
  layer.AddObject(*b);
  EXPECT_EQ(layer.Objects(), std::vector{b});
}

TEST_F(MapUtilitiesTest, TheSortingOrderFollowsTheCellOfTheScenesMap) {
  SceneObject& holder = SceneObject::Create("Holder");
  const auto text =
      New<TextAsset>(ToBytes("<map orientation='orthogonal' width='10' height='8' tilewidth='50' tileheight='50'/>"));
  auto& owner = holder.AddComponent<Tamrel::TiledMapComponent>();
  EXPECT_FALSE(owner.Initialize());
  owner.OnLoadFinished(New<Tamrel::Map>(text.Get(), "map", holder, nullptr, 0, nullptr, nullptr));
  owner.LoadMap();
  // The scale is the tile size over 100: 50 / 100.
  EXPECT_EQ(holder.GetTransform().LocalScale(), Vector3(0.5f));

  SceneObject& walker = SceneObject::Create("Walker");
  const auto& renderer = walker.AddComponent<SpriteRenderer>();
  // The calculator is given no map and has to find the one in the scene.
  walker.AddComponent<SortingOrderAutoCalculator>().Offset = {0, -1};
  walker.GetTransform().SetPosition({3.2f, -1.7f, 0});
  Step();
  // The offset moves y from -1.7 to -2.7, which is row 2, and x 3.2 is column 3: 2 * 10 + 3 = 23.
  EXPECT_EQ(renderer.sortingOrder, 23);
}

}  // namespace
