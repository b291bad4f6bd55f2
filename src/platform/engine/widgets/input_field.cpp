// The text, the focus and the keys. What the label shows is in input_field_view.cpp.

#include "platform/engine/widgets/input_field.h"

#include "platform/base/text.h"
#include "platform/engine/device/device.h"
#include "platform/engine/device/input.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/widgets/input_caret.h"

namespace Engine {

STORED_TYPE(InputField);

void InputField::Describe(Fields<InputField>& fields) {
  fields.Add("contentType", &InputField::GetContentType, &InputField::SetContentType)
      .Add("multiLine", &InputField::IsMultiLine, &InputField::SetMultiLine)
      .Add("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
      .Add("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
      .Add("textComponent", &InputField::TextComponent, &InputField::SetTextComponent)
      .Add("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder)
      .Add("selectionColor", &InputField::selectionColor);
}

std::string InputField::GetText() const { return EncodeUtf8(m_editor.Characters()); }

// Change compares the characters before and after, so setting the text that is already there
// reports nothing.
void InputField::SetText(const std::string& text) {
  Change([&] { SetTextWithoutNotify(text); });
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  // With everything selected, the insertion replaces the old text instead of adding to it.
  m_editor.SelectAll();
  m_editor.Insert(text);
  Show();
}

void InputField::Focus() {
  if (!IsOperable()) return;
  EventSystem::Select(&GetSceneObject());
  // Called directly as well, for a field that is already selected but lost its focus. Where the
  // focus has been taken by now, m_focused makes this call do nothing.
  OnSelect();
}

void InputField::Unfocus() {
  if (EventSystem::Selected() == &GetSceneObject()) EventSystem::Select(nullptr);
  // Covers a field that is focused while the selection is already elsewhere. If the selection is
  // still here after the attempt to clear it, the focus stays too.
  if (EventSystem::Selected() != &GetSceneObject()) OnDeselect();
}

void InputField::OnSelect() {
  if (m_focused || !IsOperable() || EventSystem::Selected() != &GetSceneObject()) return;
  m_focused = Input::Get().wantsText = true;
  m_focusFrame = Time::Get().frameCount;
}

void InputField::OnDeselect() {
  // The flag is cleared before anything else, so a repeated or nested call returns here and
  // onEndEdit is invoked once for each focus.
  if (!std::exchange(m_focused, false)) return;
  Input::Get().wantsText = false;
  if (m_caret) {
    m_caret->SetEnabled(false);
    Destroy(&std::exchange(m_caret, nullptr)->GetSceneObject());
  }
  // Drops the selection and shows the text again. As m_focused is already false, Show makes no new
  // caret.
  MoveCaret(m_editor.Caret(), false);
  onEndEdit->Invoke(GetText());
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (m_focused) Unfocus();
}

void InputField::OnDestroy() {
  for (const auto& event : {onValueChanged, onSubmit, onEndEdit}) event->RemoveAllListeners();
}

void InputField::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Focus();
  // Focus may have been refused, so the flag is asked again. The press places the caret without
  // selecting, and OnDrag then moves it with selecting on.
  if (m_focused) MoveCaret(IndexUnder(event), false);
}

void InputField::OnDrag(PointerEvent& event) {
  if (m_focused) MoveCaret(IndexUnder(event), true);
}

void InputField::MoveCaret(int index, bool select) {
  m_editor.MoveCaret(index, select);
  Show();
}

void InputField::Type(std::string_view text) {
  Change([&] { m_editor.Insert(text); });
}

void InputField::Update() {
  if (m_focused && !IsInteractable()) Unfocus();
  // The Return with which another field handed the focus over is not for this one.
  if (!m_focused || m_focusFrame == Time::Get().frameCount) return;
  for (const InputEvent& input : Input::Get().Events()) {
    // The focus is checked for each event, because an Escape or a Return earlier in the same frame
    // may have ended it; what follows is then ignored.
    if (m_focused && input.kind == InputEvent::Kind::Text) Type(input.text);
    if (m_focused && input.kind == InputEvent::Kind::KeyDown) input.control ? OnShortcut(input) : OnKey(input);
  }
}

void InputField::OnKey(const InputEvent& key) {
  // Without Shift, an arrow to the side first goes to that end of the selection. With 2 to 5
  // selected, Left goes to 2 and Right to 5, wherever the caret is.
  const bool collapses = m_editor.HasSelection() && !key.shift;
  switch (key.key) {
    case Key::Left: return MoveCaret(collapses ? m_editor.SelectionStart() : m_editor.Caret() - 1, key.shift);
    case Key::Right: return MoveCaret(collapses ? m_editor.SelectionEnd() : m_editor.Caret() + 1, key.shift);
    case Key::Up: return MoveCaret(IndexLinesAway(-1), key.shift);
    case Key::Down: return MoveCaret(IndexLinesAway(1), key.shift);
    case Key::Home: return MoveCaret(0, key.shift);
    case Key::End: return MoveCaret(m_editor.Length(), key.shift);
    case Key::Backspace: return Change([this] { m_editor.Erase(-1); });
    case Key::Delete: return Change([this] { m_editor.Erase(1); });
    case Key::Escape: return Unfocus();
    case Key::Return:
      if (IsMultiLine()) return Type("\n");
      Unfocus();
      // The text is read after the listeners of onEndEdit have run, so a change that they make is
      // in what gets submitted.
      return onSubmit->Invoke(GetText());
    default: return;
  }
}

void InputField::OnShortcut(const InputEvent& key) {
  // Selecting changes no characters, so Change only shows the result and reports nothing.
  if (key.key == Key::A) Change([this] { m_editor.SelectAll(); });
  if (key.key == Key::V) Type(Device::Clipboard());
  if ((key.key == Key::C || key.key == Key::X) && m_editor.HasSelection()) {
    // The copy is taken before the cut below, which changes the text. Cutting from a password
    // still edits it but leaves the clipboard as it was.
    if (GetContentType() != ContentType::Password) Device::SetClipboard(m_editor.SelectedText());
    if (key.key == Key::X) Type("");
  }
}

}  // namespace Engine
