#pragma once

#include <cstdint>
#include <vector>

#include "ui/lists/scroller_enums.h"
#include "ui/lists/small_list.h"

namespace VorelUI {

/// Where the cells of a list lie along its axis. Positions count from the start of the content.
///
/// A looping strip has three equal sets of cells, each of which repeats the items until it fills the viewport. The
/// viewport is kept about the middle set by moving it a whole set at a time, which nobody can see.
class CellStrip {
 public:
  /// The most items that a data source may report.
  static constexpr int kMaxItems = 1'000'000;

  struct Settings {
    float spacing = 0;
    /// The padding before the first cell.
    float lead = 0;
    float viewport = 0;
    bool loop = false;
  };

  /// Both ends belong to it.
  struct Range {
    bool operator==(const Range&) const = default;
    int first = 0, last = 0;
  };

  /// `count`, unless it is negative or absurd: a failure that names the `question` that it answers.
  static int CheckCount(int count, std::string_view question);

  CellStrip() = default;
  /// From the size of each item. A loop of no length has no cells; a strip too long to scroll is a failure.
  CellStrip(std::vector<float> sizes, Settings settings);

  int ItemCount() const { return static_cast<int>(m_sizes.size()); }
  int CellCount() const { return m_offsets->Count; }
  bool IsEmpty() const { return CellCount() == 0; }
  /// The end edge of each cell, without padding.
  const Ref<SmallList<float>>& Offsets() const { return m_offsets; }
  /// Without padding.
  float Length() const { return m_offsets->Last(); }

  float SizeOf(int cell) const { return m_sizes[cell % m_sizes.size()]; }
  /// The room that the cells before, or after, this one take.
  float RoomBefore(int cell) const { return cell > 0 ? m_offsets->Get(cell - 1) : 0; }
  float RoomAfter(int cell) const { return Length() - m_offsets->Get(cell); }

  float PositionOf(std::int64_t cell, CellViewPositionEnum edge = CellViewPositionEnum::Before) const;
  /// A cell's end edge belongs to it. Positions outside the strip give the nearer end.
  int CellAt(float position) const;
  Range Between(float from, float to) const { return {CellAt(from), CellAt(to)}; }

  /// The cells in one set, which is also the first cell of the middle one; 0 when the strip does not loop.
  int SetSize() const { return m_setSize; }
  /// Where the middle set begins.
  float LoopStart() const { return PositionOf(m_setSize) + m_settings.spacing / 2; }
  /// The position that shows the same from the middle set, once `position` has strayed a viewport away from that.
  float Wrapped(float position) const;

 private:
  std::vector<float> m_sizes;
  Ref<SmallList<float>> m_offsets = New<SmallList<float>>();
  Settings m_settings;
  int m_setSize = 0;
};

}  // namespace VorelUI
