/*
 * Swaps the network query under a running script monitor and checks when its callbacks fire.
 */
#include "platform/engine/device/network.h"
#include "platform/engine/scene/service.h"
#include "rig/host_test.h"

using ReachabilityTest = HostTest;

TEST_F(ReachabilityTest, ReportsChangesAtPollsAndResumes) {
  using enum Engine::NetworkReachability;
  ASSERT_TRUE(Start());
  const auto connect = [](auto status) { Engine::Service<Engine::Network>().query = [status] { return status; }; };
  connect(ViaLocalAreaNetwork);
  Lua(R"(monitor = Zarn.Reachability.Instance()
         monitor.DidStatusChangeCallback = note
         monitor.DidApplicationNotPauseCallback = function() note("resumed") end)");

  connect(NotReachable);
  Step(3, 0.25f);
  EXPECT_EQ(Eval("monitor.CurNetStatus"), "0");
  connect(ViaCarrierDataNetwork);
  EXPECT_EQ(Notes(), "");
  // This brings the time to 3 s. The callback compares one poll with the next, 2 with 1, so the
  // drop to 0 between them goes unreported although CurNetStatus showed it.
  Step(9, 0.25f);
  EXPECT_EQ(Notes(), "2 1");

  application->SetPaused(true);
  application->SetPaused(false);
  EXPECT_EQ(Notes(), "resumed");
}
