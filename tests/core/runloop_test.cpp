/*
 * Checks how queued work and timers run as frames are stepped. Items may be added from another
 * thread and run on later frames, a few at a time, and a failure in one is logged without stopping
 * the rest. Once the run loop is gone it takes no more work. Finished items can be recycled by
 * class, and timers count either seconds or frames.
 */
#include "core/runloop.h"

#include <thread>

#include "core/timer.h"
#include "platform/base/failure.h"
#include "platform/engine/scene/time.h"
#include "rig/host_test.h"

namespace {

using namespace Zarn;

using RunloopTest = EngineTest;
using RunloopScriptTest = HostTest;
using TimerTest = EngineTest;

// The failing item uses up one of the first frame's two places, so only "a" runs beside it; "b"
// and "c" follow.
TEST_F(RunloopTest, RunsTwoItemsAFrameInOrderPastOneThatFails) {
  std::string ran;
  Runloop::Open();
  std::thread([&] {
    Runloop::Add([] { Fail("item broke"); });
    for (char name : {'a', 'b', 'c'}) Runloop::Add([&ran, name] { ran += name; });
  }).join();

  Runloop::Instance();
  Step();
  EXPECT_EQ(ran, "a");
  Step(2);
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(log.Take("item broke"), 1);

  application.reset();
  Runloop::Add([] { ADD_FAILURE(); });
  EXPECT_FALSE(Runloop::Create<RunloopObserver>());
}

TEST_F(RunloopScriptTest, ADestroyedRunloopLetsGoOfWhatWasQueuedAndDropsWhatFollows) {
  struct Item : RunloopObserver {
    explicit Item(int& alive) : alive(alive) { ++alive; }
    ~Item() override { --alive; }
    int& alive;
  };
  int alive = 0;
  ASSERT_TRUE(Start());
  Runloop::Add(New<Item>(alive));
  Lua("Engine.Object.DestroyImmediate(Engine.SceneObject.Find('Runloop'))");
  // Neither the queue nor this late call may keep an item alive, hence the count of 0.
  Runloop::Add(New<Item>(alive));
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(Runloop::Create<RunloopObserver>());
}

TEST_F(RunloopTest, KeepsALimitedNumberOfItemsOfEachExactClass) {
  struct Item : RunloopObserver {
    void Reset() override { wasReset = true; }
    bool wasReset = false;
  };
  Runloop::Open();
  std::vector<Ref<Item>> items;
  // The loop offers one item more than the limit. The last is neither reset nor kept.
  for (std::size_t i = 0; i <= Runloop::MaxRecycle; ++i) Runloop::RecycleObserver(items.emplace_back(New<Item>()));
  EXPECT_TRUE(items[Runloop::MaxRecycle - 1]->wasReset);
  EXPECT_FALSE(items.back()->wasReset);
  EXPECT_NE(Runloop::Create<RunloopObserver>().Get(), items.front().Get());
  EXPECT_EQ(Runloop::Create<Item>(), items.front());
}

TEST_F(TimerTest, FiresAsOftenAsItsLoopCountSaysEvenWhenItFails) {
  // Ten steps of 0.25 s make 2.5 s, room for five firings at 0.5 s. A count of -1 uses them all, 0
  // still fires once, and the second Start adds none.
  for (const auto& [loop, expected] : {std::pair{0, 1}, {1, 1}, {3, 3}, {-1, 5}}) {
    const auto timer = New<Timer>([] { Fail("timer broke"); }, 0.5f, loop, false);
    timer->Start();
    timer->Start();
    Step(10, 0.25f);
    timer->Stop();
    EXPECT_EQ(log.Take("timer broke"), expected) << "loop " << loop;
  }
}

TEST_F(TimerTest, OnlyScaledTimersStandStillWithTheGame) {
  std::string fired;
  Engine::Time::Get().SetTimeScale(0);
  New<Timer>([&] { fired += "scaled "; }, 0.01f, 1, false)->Start();
  New<Timer>([&] { fired += "unscaled "; }, 0.01f, 1, true)->Start();
  New<FrameTimer>([&] { fired += "frames "; }, 2, 1)->Start();
  Step();
  EXPECT_EQ(fired, "unscaled ");
  Step();
  EXPECT_EQ(fired, "unscaled frames ");
}

}  // namespace
