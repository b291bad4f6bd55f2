#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace Engine {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };
ENUM_NAMES(ContentType, "Engine.UI.InputField.ContentType", Standard, IntegerNumber, DecimalNumber, Password);

/// A text under editing, with its caret and selection. Indices count code points.
class TextEditor {
 public:
  const std::u32string& Characters() const { return m_text; }
  int Length() const { return static_cast<int>(m_text.size()); }

  int Caret() const { return m_caret; }
  int SelectionStart() const { return std::min(m_caret, m_anchor); }
  int SelectionEnd() const { return std::max(m_caret, m_anchor); }
  bool HasSelection() const { return m_caret != m_anchor; }
  std::string SelectedText() const;

  /// An index outside the text stands for the nearer end. With `select`, the selection's other end stays.
  void MoveCaret(int index, bool select);
  void SelectAll();

  /// Puts as much of the text as the rules allow in place of the selection.
  void Insert(std::string_view text);
  /// Removes the selection, or else the character before (-1) or after (1) the caret.
  void Erase(int direction);

  ContentType contentType = ContentType::Standard;
  bool multiLine = false;
  /// 0 for as many as a label can show.
  int characterLimit = 0;

 private:
  bool AcceptsAtCaret(char32_t character) const;
  void EraseSelection();

  std::u32string m_text;
  int m_caret = 0;
  int m_anchor = 0;
};

}  // namespace Engine
