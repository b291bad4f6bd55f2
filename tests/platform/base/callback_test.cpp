/*
 * Checks how callbacks combine, change during a call and end with the object they are bound to.
 */
#include "platform/base/callback.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Destroy() { MarkDestroyed(); }
  int total = 0;
};

TEST(Callback, CombinesInOrderAndRemovesOneOccurrence) {
  std::string calls;
  const Action a = [&] { calls += 'a'; };
  const Action b = [&] { calls += 'b'; };
  (a + b + a - a)();
  // Subtracting takes out the first match: a, b, a becomes b, a.
  EXPECT_EQ(calls, "ba");
  EXPECT_FALSE(a + b - b - a);
}

TEST(Callback, MayReassignItselfWhileItRuns) {
  std::string calls;
  Action action;
  action += [&, text = std::string(100, 'a')] {
    // The running call keeps its old list, so b still runs and the captured text stays alive. The
    // second call finds nothing to do.
    action = nullptr;
    calls += text.back();
  };
  action += [&] { calls += 'b'; };
  action();
  action();
  EXPECT_EQ(calls, "ab");
}

TEST(Callback, EndsWithItsOwner) {
  const auto counter = New<Counter>();
  const Handle<Counter> handle = counter;
  const Callback<void(int)> add(counter.Get(), &Counter::Add);
  add(2);
  counter->Destroy();
  // The reference still holds the counter, but once its owner is destroyed the callback does
  // nothing.
  add(3);
  EXPECT_EQ(counter->total, 2);
  EXPECT_FALSE(handle);
  EXPECT_ANY_THROW(handle->Add(1));
}

}  // namespace
