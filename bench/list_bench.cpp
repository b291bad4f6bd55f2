/*
 * Long and short lists are flung and reloaded to show that a frame's cost does not depend on the
 * number of rows, and that a reload costs no more per row as the list grows.
 */
#include "bench.h"
#include "platform/base/stopwatch.h"
#include "rig/list_test.h"

namespace {

class ListBench : public ListTest {
 protected:
  /// Back and forth over the same 80 rows in the middle of the list.
  void Fling() {
    for (int frame = 0; frame < 4000; ++frame) {
      // Frames 0 to 49 go one way, 50 to 149 the other, and 150 to 249 the first way again, so the
      // list swings around its starting point.
      list->SetLinearVelocity((frame + 50) / 100 % 2 == 0 ? 4000 : -4000);
      Step();
    }
  }

  void Load(int rows) { Lua(fmt::format("count = {}; list:ReloadData(0.5)", rows)); }
};

TEST_F(ListBench, Flinging) {
  const auto secondsWith = [&](int rows) {
    Load(rows);
    const Stopwatch stopwatch;
    Fling();
    return stopwatch.Seconds();
  };
  MakeList();
  // An untimed run fills the pool, so that views made after it count as excess.
  secondsWith(100);
  const int warm = LiveViews();

  double many = INFINITY, few = INFINITY;
  for (int round = 0; round < 9; ++round) {
    many = std::min(many, secondsWith(100'000));
    few = std::min(few, secondsWith(100));
  }
  ReportAtMost("fling: frame with 100,000 rows / with 100", many / few, 1.2);
  ReportAtMost("fling: live views beyond the visible", LiveViews() - std::ssize(Views()), 2);
  ReportAtMost("fling: views made once the pool is warm", LiveViews() - warm, 0);
}

TEST_F(ListBench, Reloading) {
  MakeList();
  const double ratio = TimeRatio([&] { Load(200'000); }, [&] { Load(20'000); });
  // Ten times the rows may take ten times as long: a ratio of 11 gives 1.1 per row.
  ReportAtMost("reload: time per row with 200,000 rows / with 20,000", ratio / 10, 1.2);
}

}  // namespace
