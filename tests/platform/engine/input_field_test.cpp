/*
 * Types, taps and presses keys on an input field as a user would, then compares its text, the part
 * its label shows, the clipboard and the notes left by Lua listeners. The fixture builds a box
 * with a stretched label and ends with a tap, so each test starts with the focus in an empty
 * field. The field's text and the label's text are checked apart, as they differ for passwords and
 * for text that does not fit.
 */
#include "platform/engine/widgets/input_field.h"

#include "platform/engine/device/device.h"
#include "platform/engine/widgets/input_caret.h"
#include "rig/touch_test.h"

using namespace Engine;

namespace {

class InputFieldTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    auto& box = Box("box", {100, 100, 200, 70}).GetSceneObject();
    label = &SceneObject::Create("Text", &box).AddComponent<Text>();
    label->GetLayoutRect().Stretch();
    field = &box.AddComponent<InputField>();
    field->SetTextComponent(label);
    Lua("field = box:GetComponent(typeof(Engine.UI.InputField))");
    // Inside the box, which spans 100 to 300 by 100 to 170, but near its right edge and so behind
    // any short text.
    finger.Tap({290, 150});
  }

  /// On the screen, of the caret before a character of the label.
  Vector2 Before(int index) const {
    // Caret positions are local to the label; the point is moved 5 units down before it is
    // transformed.
    return label->GetTransform().TransformPoint({label->GetLayout().CaretPosition(index) - Vector2(0, 5), 0});
  }

  InputField* field = nullptr;
  Text* label = nullptr;
};

TEST_F(InputFieldTest, TakesTextOnlyWhileItHasTheFocus) {
  auto& hint = Box("hint", {0, 0, 10, 10}, "box").GetSceneObject().RequireComponent<Graphic>();
  field->SetPlaceholder(&hint);
  Lua("for _, name in ipairs{'onValueChanged', 'onEndEdit', 'onSubmit'} do"
      "  field[name]:AddListener(function(text) note(name, text) end) end");
  EXPECT_TRUE(hint.IsEnabled());
  EXPECT_TRUE(Input::Get().wantsText);
  // Return submits a single-line field and takes the focus away, so "lost" reaches nobody. The
  // whole typed string makes one change note.
  finger.Type("né<b>").Hit(Key::Return).Type("lost");
  EXPECT_EQ(Notes(), "onValueChanged né<b>; onEndEdit né<b>; onSubmit né<b>");
  EXPECT_FALSE(hint.IsEnabled());
  // With rich text on, the typed <b> would be read as a tag instead of being shown.
  EXPECT_FALSE(label->IsRichText());

  // A tap elsewhere, Escape and deactivation each end the edit without a submit. Activating the
  // box again does not bring the focus back.
  const std::function<void()> endings[] = {[&] {
                                             finger.Tap({900, 500});
                                           },
                                           [&] { finger.Hit(Key::Escape); },
                                           [&] { Lua("box:SetActive(false); box:SetActive(true)"); }};
  for (const auto& end : endings) {
    finger.Tap({290, 150});
    end();
    finger.Type("lost");
    EXPECT_EQ(Notes(), "onEndEdit né<b>");
    EXPECT_FALSE(Input::Get().wantsText);
    // The caret is a child of the label and exists only during editing.
    EXPECT_TRUE(label->GetSceneObject().Children().empty());
  }
  // Quitting with the focus must not call into the closed interpreter.
  finger.Tap({290, 150});
  application.reset();
}

TEST_F(InputFieldTest, EditsByKeysFingerAndClipboard) {
  // Delete at the start takes the "o"; Backspace before the last letter takes the "e" in front of
  // it.
  finger.Type("one 二 three").Hit(Key::Home).Hit(Key::Delete).Hit(Key::End).Hit(Key::Left).Hit(Key::Backspace);
  EXPECT_EQ(field->GetText(), "ne 二 thre");
  // Positions count characters, not bytes: 0 to 4 covers "ne 二", although 二 has three bytes in
  // UTF-8. Control and X leave " thre".
  finger.Drag(Before(0), Before(4)).Hit(Key::X, false, true);
  EXPECT_EQ(Device::Clipboard(), "ne 二");
  // Pasting after " th" gives " thne 二re"; Shift and Right then select the "r", which "!"
  // replaces.
  finger.Tap(Before(3)).Hit(Key::V, false, true).Hit(Key::Right, true).Type("!");
  EXPECT_EQ(field->GetText(), " thne 二!e");

  auto* caret = label->GetSceneObject().GetComponentInChildren<InputCaret>();
  ASSERT_TRUE(caret);
  EXPECT_NEAR(caret->GetTransform().TransformPoint(caret->GetMesh().Vertices()[0].position).x, Before(8).x, 1.1f);
}

TEST_F(InputFieldTest, ItsRulesFilterWhatIsEntered) {
  // A limit of 0 means none, and others count characters. A minus passes only at the front and a
  // decimal point only once, so "1.2.3-" becomes "1.23".
  const std::tuple<ContentType, int, const char*, const char*> cases[] = {
      {ContentType::Standard, 0, "a\nb\tc", "abc"},
      {ContentType::Standard, 2, "日本語", "日本"},
      {ContentType::IntegerNumber, 0, "-1-2.5x", "-125"},
      {ContentType::DecimalNumber, 0, "1.2.3-", "1.23"},
      {ContentType::Password, 0, "sésame", "sésame"}};
  for (const auto& [type, limit, typed, kept] : cases) {
    field->SetContentType(type);
    field->SetCharacterLimit(limit);
    // Selecting everything first makes the typed text replace that of the previous case.
    finger.Hit(Key::A, false, true).Type(typed);
    EXPECT_EQ(field->GetText(), kept);
  }
  // One star for each character of "sésame", not for each of its seven bytes.
  EXPECT_EQ(label->GetText(), "******");
  Device::SetClipboard("harmless");
  // Copying from a password field must leave the clipboard as it was.
  finger.Hit(Key::A, false, true).Hit(Key::C, false, true);
  EXPECT_EQ(Device::Clipboard(), "harmless");
}

TEST_F(InputFieldTest, ShowsThePartAroundTheCaretThatFits) {
  finger.Type("abcdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_THAT(label->GetText(), testing::EndsWith("z0123456789"));
  EXPECT_LE(label->PreferredWidth(), 200);
  const std::string shown = label->GetText();
  finger.Hit(Key::Left);
  // The view scrolls only when the caret would leave it, so one step left changes nothing.
  EXPECT_EQ(label->GetText(), shown);
  finger.Hit(Key::Home);
  EXPECT_THAT(label->GetText(), testing::StartsWith("abcdef"));

  // Setting the text puts the caret at its end. In a multi-line field Return inserts a line break,
  // and the box has room for two lines, so the first ones scroll out.
  Lua("field.multiLine = true; field.text = '1\\n2\\n3'");
  finger.Hit(Key::Return).Type("4");
  EXPECT_EQ(label->GetText(), "3\n4");
  finger.Hit(Key::Up).Hit(Key::Up).Type("!");
  EXPECT_EQ(label->GetText(), "2!\n3");
}

}  // namespace
