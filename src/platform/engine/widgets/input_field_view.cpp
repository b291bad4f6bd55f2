/*
 * Decides which part of the text the label holds, and translates between places in the label and
 * in the whole text. Show is the centre: it has ChooseShownPart pick a range around the caret,
 * gives the label that range and marks the caret or selection on it. Editor indices count from the
 * start of the whole text and label indices from m_shownStart, so each crossing adds or subtracts
 * it.
 */
#include "platform/base/text.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/widgets/input_caret.h"
#include "platform/engine/widgets/input_field.h"

namespace Engine {
namespace {

/// What is shown whole or not at all: a line in a field of several, else a character.
struct Piece {
  int start, end;
  float length;
};

std::vector<Piece> PiecesOf(const TextLayout& layout, bool lines) {
  std::vector<Piece> pieces;
  if (lines) {
    for (const LaidLine& line : layout.Lines()) pieces.push_back({line.start, line.end, line.height});
  } else {
    int index = 0;
    for (const LaidCharacter& character : layout.Characters()) {
      pieces.push_back({index, index + 1, character.width});
      ++index;
    }
    // An empty piece gives the caret a place after the last character, and keeps the list from
    // being empty when there is no text.
    pieces.push_back({index, index, 0});
  }
  return pieces;
}

// Finds the last piece that starts at or before the index, so the pieces must be in order. With
// lines starting at 0 and 6, index 5 is on piece 0 and index 6 on piece 1.
int PieceAt(const std::vector<Piece>& pieces, int index) {
  return static_cast<int>(std::ranges::upper_bound(pieces, index, {}, &Piece::start) - pieces.begin()) - 1;
}

TextLayout LayOut(const std::u32string& text, const Text& label) {
  return {EncodeUtf8(text), label.ActiveFont(), label.Settings(), label.GetLayoutRect().GetRect()};
}

}  // namespace

void InputField::SetTextComponent(Handle<Text> label) {
  // The caret is a child of the old label, so it goes; Show makes another on the new label if the
  // field is focused.
  if (m_caret) Destroy(&std::exchange(m_caret, nullptr)->GetSceneObject());
  m_label = std::move(label);
  Show();
}

void InputField::SetPlaceholder(Handle<Graphic> placeholder) {
  m_placeholder = std::move(placeholder);
  Show();
}

std::u32string InputField::Masked() const {
  return GetContentType() == ContentType::Password ? std::u32string(m_editor.Length(), '*') : m_editor.Characters();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // OnSelect does not call Show, so a newly focused field without a caret gets it here at the
  // latest.
  if (m_label && (m_label->GetLayoutRect().GetRect() != m_shownIn || (m_focused && !m_caret))) Show();
}

void InputField::Show() {
  if (!IsActiveAndEnabled()) return;
  if (m_placeholder) m_placeholder->SetEnabled(m_editor.Length() == 0);
  if (!m_label) return;

  // What the player types is never markup.
  m_label->SetRichText(false);
  m_label->SetHorizontalOverflow(IsMultiLine() ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
  m_label->SetVerticalOverflow(VerticalOverflow::Overflow);
  ChooseShownPart();
  m_label->SetText(EncodeUtf8(Masked().substr(m_shownStart, m_shownEnd - m_shownStart)));

  if (!m_focused) return;
  if (!m_caret) m_caret = &InputCaret::Over(*m_label);
  m_caret->Mark(*m_label, m_editor.SelectionStart() - m_shownStart, m_editor.SelectionEnd() - m_shownStart,
                m_editor.HasSelection() ? selectionColor : m_label->GetColor());
}

void InputField::ChooseShownPart() {
  m_shownIn = m_label->GetLayoutRect().GetRect();
  const auto pieces = PiecesOf(LayOut(Masked(), *m_label), IsMultiLine());
  const int caret = m_focused ? PieceAt(pieces, m_editor.Caret()) : 0;
  const int oldFirst = PieceAt(pieces, m_shownStart);

  // Grows from the caret's piece: back to the old start, then forward, then further back if room
  // is left. With characters 10 wide, room for 40 and 4 to 8 shown, a caret at 5 leaves the range
  // alone, while one at 3 gives 3 to 7.
  int first = caret, last = caret;
  float room = (IsMultiLine() ? m_shownIn.height : m_shownIn.width) - pieces[caret].length;
  const auto takes = [&](int piece) {
    const bool fits = piece >= 0 && piece < std::ssize(pieces) && pieces[piece].length <= room;
    // Accepting a piece uses up its room, so this must be asked once for each piece taken.
    if (fits) room -= pieces[piece].length;
    return fits;
  };
  while (first > oldFirst && takes(first - 1)) --first;
  while (takes(last + 1)) ++last;
  while (takes(first - 1)) --first;

  m_shownStart = pieces[first].start;
  m_shownEnd = pieces[last].end;
  // The break that closes the last line shown would open one more in the label.
  if (last + 1 < std::ssize(pieces) && m_shownEnd > m_shownStart && Masked()[m_shownEnd - 1] == '\n') --m_shownEnd;
}

int InputField::IndexUnder(const PointerEvent& event) const {
  const auto point = m_label ? ScreenPointToLocalPoint(m_label->GetTransform(), event.position, event.pressCamera.Get())
                             : std::nullopt;
  if (!point) return m_editor.Caret();
  if (IsMultiLine() ? point->y > m_shownIn.Max().y : point->x < m_shownIn.x) return m_shownStart - 1;
  if (IsMultiLine() ? point->y < m_shownIn.y : point->x > m_shownIn.Max().x) return m_shownEnd + 1;
  return m_shownStart + m_label->GetLayout().IndexAt(*point);
}

int InputField::IndexLinesAway(int lines) const {
  if (!m_label) return m_editor.Caret();
  // The label may hold only some of the lines, so the whole text is laid out afresh to find lines
  // outside the shown part.
  const TextLayout layout = LayOut(Masked(), *m_label);
  const int line = layout.LineOf(m_editor.Caret()) + lines;
  if (line < 0) return 0;
  if (line >= std::ssize(layout.Lines())) return m_editor.Length();
  return layout.IndexOnLine(line, layout.CaretPosition(m_editor.Caret()).x);
}

}  // namespace Engine
