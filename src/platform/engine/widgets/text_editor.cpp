/*
 * Edits a text of code points between a caret and an anchor, which bound the selection and
 * coincide when there is none. Insertion and erasure both go through EraseSelection, which brings
 * the two ends together again.
 */
#include "platform/engine/widgets/text_editor.h"

#include "platform/base/text.h"
#include "platform/engine/text/text_layout.h"

namespace Engine {

std::string TextEditor::SelectedText() const {
  return EncodeUtf8(m_text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::MoveCaret(int index, bool select) {
  m_caret = std::clamp(index, 0, Length());
  if (!select) m_anchor = m_caret;
}

void TextEditor::SelectAll() {
  m_anchor = 0;
  m_caret = Length();
}

void TextEditor::Insert(std::string_view text) {
  EraseSelection();
  const int limit = characterLimit > 0 ? std::min(characterLimit, TextLayout::kLongestText) : TextLayout::kLongestText;
  for (const char32_t character : DecodeUtf8(text)) {
    if (Length() >= limit) break;
    // A refused character is skipped and the rest go on, each judged by the text so far: "1.2.3"
    // put into an empty decimal field gives "1.23".
    if (AcceptsAtCaret(character)) m_text.insert(m_caret++, 1, character);
  }
  m_anchor = m_caret;
}

void TextEditor::Erase(int direction) {
  // Selects the neighbour to be erased. At an end of the text the clamped caret stays put, so
  // nothing goes.
  if (!HasSelection()) MoveCaret(m_caret + direction, true);
  EraseSelection();
}

void TextEditor::EraseSelection() {
  m_text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  // The higher end may now lie past the shortened text, but the lower one is still valid.
  MoveCaret(SelectionStart(), false);
}

bool TextEditor::AcceptsAtCaret(char32_t character) const {
  if (contentType == ContentType::Standard || contentType == ContentType::Password) {
    return character == '\n' ? multiLine : character >= ' ' && character != U'\x7f';
  }
  if (m_caret == 0 && m_text.starts_with('-')) return false;
  if (character == '-') return m_caret == 0;
  if (character == '.') return contentType == ContentType::DecimalNumber && m_text.find('.') == m_text.npos;
  return character >= '0' && character <= '9';
}

}  // namespace Engine
