/*
 * Turns item sizes into running end offsets, once, in the constructor; the questions about
 * positions and cells then read those offsets. The offsets leave out the lead padding, which is
 * added when a position is given or compared. In a loop they cover three sets, and `SizeOf` maps a
 * cell to its item by remainder.
 */
#include "ui/lists/cell_strip.h"

#include <numeric>

#include "platform/base/failure.h"

namespace VorelUI {
namespace {

constexpr double kMaxLength = 1e9;

}  // namespace

int CellStrip::CheckCount(int count, std::string_view question) {
  if (count < 0 || count > kMaxItems) Fail("{} gave {}: a count is from 0 to {}", question, count, kMaxItems);
  return count;
}

CellStrip::CellStrip(std::vector<float> sizes, Settings settings) : m_sizes(std::move(sizes)), m_settings(settings) {
  if (m_sizes.empty()) return;
  const double spacing = settings.spacing;
  const double length = std::accumulate(m_sizes.begin(), m_sizes.end(), 0.0) + spacing * (ItemCount() - 1);
  // Negated so that a size or spacing that is not a number fails too.
  if (!(std::abs(length) + std::abs(spacing) <= kMaxLength)) {
    Fail("a list cannot be {} long with a spacing of {}", length, spacing);
  }

  if (settings.loop) {
    // Leaves before the division below; with a set size of 0, `Wrapped` changes nothing.
    if (length <= 0) return;
    // Three items 250 long in a viewport of 600 repeat 1 + 3 = 4 times: 12 cells in a set, 36 in
    // the strip.
    const double cells = ItemCount() * (length < settings.viewport ? 1 + std::ceil(settings.viewport / length) : 1);
    if (cells > kMaxItems) Fail("a loop {} long is too short to fill a viewport of {}", length, settings.viewport);
    m_setSize = ToInt(cells);
  }

  // Summed in double precision, so that a long list does not drift.
  double end = -spacing;
  for (int cell = 0, count = settings.loop ? 3 * m_setSize : ItemCount(); cell < count; ++cell) {
    // Starting at minus one spacing cancels the gap before the first cell: sizes 10 and 20 with a
    // spacing of 5 end at 10 and 35.
    end += spacing + SizeOf(cell);
    m_offsets->Add(static_cast<float>(end));
  }
}

float CellStrip::PositionOf(std::int64_t cell, CellViewPositionEnum edge) const {
  const bool before = edge == CellViewPositionEnum::Before;
  if (IsEmpty() || (before && cell <= 0)) return 0;
  if (cell >= CellCount()) return m_offsets->Get(CellCount() - 2);
  const int index = static_cast<int>(std::max<std::int64_t>(cell, 0));
  return (before ? RoomBefore(index) + m_settings.spacing : m_offsets->Get(index)) + m_settings.lead;
}

int CellStrip::CellAt(float position) const {
  const auto ends = m_offsets->Items();
  int first = 0;
  for (int last = CellCount() - 1; first < last;) {
    const int middle = (first + last) / 2;
    // Finds the first end at or past the position, which needs ends that do not descend. With ends
    // 10 and 35 and no lead, 10 gives cell 0, while 12, in the gap, and 99 both give cell 1. An
    // empty strip gives 0.
    if (ends[middle] + m_settings.lead >= position) {
      last = middle;
    } else {
      first = middle + 1;
    }
  }
  return first;
}

float CellStrip::Wrapped(float position) const {
  if (m_setSize == 0) return position;
  const float setLength = RoomBefore(m_setSize);
  // Equal cells of neighbouring sets lie a set and one gap apart. With sets of 300, no spacing or
  // lead and a viewport of 100, 150 becomes 450, 650 becomes 350 and 250 stays.
  const float period = setLength + m_settings.spacing;
  // A set that is exactly as long as the viewport strays no further than to 0.
  if (position <= 0 || position < LoopStart() - m_settings.viewport) return position + period;
  return position > LoopStart() + setLength ? position - period : position;
}

}  // namespace VorelUI
