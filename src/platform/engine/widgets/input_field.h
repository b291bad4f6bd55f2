#pragma once

#include "platform/engine/input/listeners.h"
#include "platform/engine/widgets/selectable.h"
#include "platform/engine/widgets/text_editor.h"

namespace Engine {

class InputCaret;
class Text;
struct InputEvent;

/// A text that the player edits. It takes over a label, in which it shows the part around the caret that fits.
/// A press gives it the focus; Return, Escape or a press elsewhere takes that away.
class InputField : public Selectable, public DragHandler, public SelectHandler {
  OBJECT(Selectable, "Engine.UI.InputField");

  static void Describe(Fields<InputField>& fields);

  std::string GetText() const;
  /// What the player could not have typed is left out. The caret goes to the end.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  /// Changing one of these three applies it to the present text. A password is shown as stars and cannot be copied.
  ContentType GetContentType() const { return m_editor.contentType; }
  bool IsMultiLine() const { return m_editor.multiLine; }
  int CharacterLimit() const { return m_editor.characterLimit; }
  void SetContentType(ContentType type) { SetRule(m_editor.contentType, type); }
  void SetMultiLine(bool multiLine) { SetRule(m_editor.multiLine, multiLine); }
  void SetCharacterLimit(int limit) { SetRule(m_editor.characterLimit, limit); }

  Handle<Text> TextComponent() const { return m_label; }
  void SetTextComponent(Handle<Text> label);
  /// Enabled while the text is empty.
  Handle<Graphic> Placeholder() const { return m_placeholder; }
  void SetPlaceholder(Handle<Graphic> placeholder);

  int CaretPosition() const { return m_editor.Caret(); }
  void SetCaretPosition(int index) { MoveCaret(index, false); }

  bool IsFocused() const { return m_focused; }
  /// Does nothing while it is locked or disabled.
  void Focus();
  void Unfocus();

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  /// The caret has the label's colour.
  Color selectionColor{0.3f, 0.55f, 1, 0.45f};

  const Ref<Events::StringEvent> onValueChanged = New<Events::StringEvent>();
  /// Return was pressed in a field of one line. Comes after `onEndEdit`.
  const Ref<Events::StringEvent> onSubmit = New<Events::StringEvent>();
  /// It lost the focus, in whichever way.
  const Ref<Events::StringEvent> onEndEdit = New<Events::StringEvent>();

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnDestroy() override;
  /// The scripts are gone by the time that the quit takes the focus away.
  void OnApplicationQuit() override { onEndEdit->RemoveAllListeners(); }
  void Update() override;
  void LateUpdate() override;

  template <class Value>
  void SetRule(Value& rule, Value value) {
    rule = value;
    SetText(GetText());
  }

  /// Runs `edit` on the editor, shows the result and reports a change.
  template <class Edit>
  void Change(Edit edit) {
    const std::u32string before = m_editor.Characters();
    edit();
    Show();
    if (m_editor.Characters() != before) onValueChanged->Invoke(GetText());
  }

  void MoveCaret(int index, bool select);
  void Type(std::string_view text);
  void OnKey(const InputEvent& key);
  void OnShortcut(const InputEvent& key);

  /// The text as the player sees it.
  std::u32string Masked() const;
  void Show();
  /// Moves the shown part no further than it takes to have the caret in it.
  void ChooseShownPart();
  /// One past the shown part when the pointer is beyond it, so that a drag scrolls.
  int IndexUnder(const PointerEvent& event) const;
  /// Where the caret would be that many lines further down.
  int IndexLinesAway(int lines) const;

  TextEditor m_editor;
  Handle<Text> m_label;
  Handle<Graphic> m_placeholder;
  Handle<InputCaret> m_caret;
  bool m_focused = false;
  int m_focusFrame = 0;
  int m_shownStart = 0;
  int m_shownEnd = 0;
  Rect m_shownIn;
};

}  // namespace Engine
