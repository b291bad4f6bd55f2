/*
 * Touches buttons, toggles and sliders with a simulated finger and checks what they show, play and
 * report. Scripts reach the boxes and components by the names given to Box and Add, and their
 * listeners write to a story through note. Notes returns that story and empties it, so each check
 * covers only what happened since the one before. Most tests go on from the state their earlier
 * steps left, so the order of the steps matters.
 */
#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "rig/sounds.h"
#include "rig/touch_test.h"

using namespace Engine;

namespace {

using WidgetTest = TouchTest;

TEST_F(WidgetTest, AButtonClicksAndShowsItsStateUnlessLocked) {
  auto& object = Box("box", {0, 0, 100, 100}).GetSceneObject();
  const auto& image = object.RequireComponent<Image>();
  Add("button", "box", "Engine.UI.Button");
  Lua("button.pressedColor = Color.New(1, 0, 0, 1); button.disabledColor = Color.New(0, 0, 1, 1)"
      "function clicked() note('click') end; button.onClick:AddListener(clicked)");

  finger.Hold(1).Press({50, 50}).Hold(1);
  // The tint fades: after one step green has gone from 1 to 0.6 on its way to the 0 of the pressed
  // colour.
  EXPECT_NEAR(image.Tint().g, 0.6f, 0.01f);
  finger.Hold(5);
  EXPECT_EQ(image.Tint(), (Color{1, 0, 0, 1}));
  // x = 200 is outside the box, so the button looks released while the finger is still down.
  // Coming back before the release still makes a click.
  finger.MoveTo({200, 50}).Hold(5);
  EXPECT_EQ(image.Tint(), Color());
  finger.MoveTo({50, 50}).Release();
  EXPECT_EQ(Notes(), "click");

  auto& group = SceneObject::Find("Screen")->AddComponent<CanvasGroup>();
  // The group sits above the button and locks it without any change to the button itself.
  group.interactable = false;
  finger.Tap({50, 50}).Hold(5);
  EXPECT_EQ(image.Tint(), (Color{0, 0, 1, 1}));
  group.interactable = true;
  Lua("button.onClick:RemoveListener(clicked)");
  finger.Tap({50, 50});
  // Empty for two reasons: the tap on the locked button did not click, and the last one found no
  // listener.
  EXPECT_EQ(Notes(), "");
}

TEST_F(WidgetTest, AButtonSwapsItsSpriteAndForgetsAPressWhenHidden) {
  auto& object = Box("box", {0, 0, 100, 100}).GetSceneObject();
  const auto& image = object.RequireComponent<Image>();
  auto& button = object.AddComponent<Button>();
  button.transition = Button::Transition::SpriteSwap;
  button.pressedSprite = Sprite::Whole(New<Texture>(Bitmap(2, 2)));
  finger.Press({50, 50});
  EXPECT_EQ(image.MainTexture(), button.pressedSprite->GetTexture().Get());
  // The release comes while the object is hidden. Once shown again the button must be back to its
  // normal look, here an image without a texture.
  object.SetActive(false);
  finger.Release();
  object.SetActive(true);
  Step();
  EXPECT_EQ(image.MainTexture(), nullptr);
}

TEST_F(WidgetTest, ButtonExtensionsReachItsLabelAndReplaceItsListeners) {
  auto& object = Box("box", {0, 0, 100, 100}).GetSceneObject();
  Add("button", "box", "Engine.UI.Button");
  // With no child named "Text" the text is dropped and reads back as empty. A child of that name
  // without a Text component is an error instead.
  Lua("button:SetText('lost')");
  EXPECT_EQ(Eval("button:GetText()"), "");
  auto& label = SceneObject::Create("Text", &object);
  EXPECT_THAT(LuaError("button:GetText()"), testing::HasSubstr("\"Text\" has no Engine.UI.Text"));
  label.AddComponent<Text>();
  Lua("button:SetText('Play')");
  EXPECT_EQ(Eval("button:GetText()"), "Play");

  // AddClickListener drops the listeners added before it, so only "new" is noted.
  Lua("button.onClick:AddListener(function() note('old') end); button:AddClickListener(function() note('new') end)");
  finger.Tap({50, 50});
  EXPECT_EQ(Notes(), "new");
  Lua("button:AddClickListener(nil)");
  finger.Tap({50, 50});
  EXPECT_EQ(log.Take("has no callback"), 1);
}

TEST_F(WidgetTest, AClickPlaysTheSoundThatButtonsHadAtItsFirstClick) {
  Write("bundles/Sound/click.wav", AsText(ToneFile(".wav", 0.1f)));
  SetUp();
  Box("box", {0, 0, 100, 100});
  Add("button", "box", "Engine.UI.Button");
  // The cases build on each other. The first click is silent, as global sound is not yet on, but
  // it already fixes 'Sound/click', so the second case plays although the name has changed since.
  // The last two name their own sound, and the flag before it decides whether it is heard.
  const std::pair<const char*, bool> cases[] = {
      {"Zarn.Core.ButtonSoundEffect = 'Sound/click'; button:AddClickListener(note)", false},
      {"Zarn.Core.ButtonSoundEffect = 'Sound/other'; Zarn.Core.GlobalSoundOpen = true", true},
      {"button:AddClickListener(note, false, 'Sound/click')", false},
      {"button:AddClickListener(note, true, 'Sound/click')", true}};
  for (const auto& [script, sounds] : cases) {
    Lua(script);
    // The long hold gives the sound of the previous case time to end before the peak is measured.
    finger.Hold(20).Tap({50, 50}).Hold(1);
    EXPECT_EQ(MixedPeak() > 0.1f, sounds) << script;
  }
}

TEST_F(WidgetTest, AGroupKeepsExactlyOneToggleOn) {
  Box("a", {0, 0, 100, 100});
  Box("b", {100, 0, 100, 100});
  const auto& mark = Box("mark", {0, 0, 10, 10}, "a").GetSceneObject().RequireComponent<Image>();
  Add("group", "a", "Engine.UI.ToggleGroup");
  Lua(R"(for _, box in ipairs{a, b} do
           local toggle = box:AddComponent(typeof(Engine.UI.Toggle))
           toggle.group = group
           toggle.onValueChanged:AddListener(function(on) note(box.name, on) end)
         end
         a:GetComponent(typeof(Engine.UI.Toggle)).graphic = mark:GetComponent(typeof(Engine.UI.Image)))");
  EXPECT_EQ(mark.Tint().a, 0);
  // The second tap would switch the toggle off, but the group forbids that, so it changes nothing
  // and notes nothing.
  finger.Tap({50, 50}).Tap({50, 50});
  EXPECT_EQ(mark.Tint().a, 1);
  finger.Tap({150, 50});
  // The toggle that goes off reports before the one that comes on.
  EXPECT_EQ(Notes(), "a true; a false; b true");
  EXPECT_EQ(mark.Tint().a, 0);
  Lua("group.allowSwitchOff = true");
  finger.Tap({150, 50});
  EXPECT_EQ(Notes(), "b false");
  EXPECT_EQ(Eval("group.activeToggle"), "nil");
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
  Box("bar", {100, 0, 200, 20});
  const auto& fill = Box("fill", {0, 0, 0, 0}, "bar");
  const auto& knob = Box("knob", {-15, 0, 30, 0}, "bar");
  Add("slider", "bar", "Engine.UI.Slider");
  Lua("slider.fillRect = fill.transform; slider.handleRect = knob.transform; slider.maxValue = 20;"
      "slider.wholeNumbers = true; slider.onValueChanged:AddListener(note)");
  // The bar runs from x = 100 to 300, so 151 is 0.255 of the way, or 5.1 of 20, rounded to 5. The
  // fill is then 5/20 of 200 = 50 wide.
  finger.Tap({151, 10});
  EXPECT_EQ(fill.Size(), Vector2(50, 20));
  // The handle does not jump to the finger that takes it off its middle.
  finger.Press({162, 10}).MoveBy({20, 0}).MoveBy({900, 0}).Release();
  // At 5 the handle's middle is at 150, and 162 grips it 12 to the right. Moving by 20 puts the
  // middle at 170, which is 7, where the finger's own place would give 8. The last move is held at
  // 20.
  EXPECT_EQ(Notes(), "5; 7; 20");

  Lua("slider.value = 0/0; slider:SetValueWithoutNotify(5); slider.direction = Engine.UI.Direction.RightToLeft");
  // Counted from the right end, 5 of 20 is 300 - 50 = 250.
  EXPECT_NEAR(knob.Position().x, 250, 0.01f);
  Lua("slider.interactable = false");
  finger.Tap({110, 10});
  Lua("slider.maxValue = 0");
  // Neither the NaN, the silent set nor the tap on the locked slider notified. Only the new
  // maximum did, by pushing 5 down to 0.
  EXPECT_EQ(Notes(), "0");
  // With both ends at 0 the range has no width, and the result must be 0, not NaN.
  EXPECT_EQ(Eval("slider.normalizedValue"), "0");
}

}  // namespace
