/*
 * Builds the application's one service hub on first use and hands out the same object from then
 * on. The hub is published in the Hub service only when all its bridges exist, so a failed build
 * leaves nothing behind and the next call starts with a fresh one.
 */
#include "native/services/sdk_center.h"

#include "native/services/account.h"
#include "native/services/admob.h"
#include "native/services/bug_report.h"
#include "native/services/game_analytics.h"
#include "native/services/game_voice.h"
#include "native/services/local_push.h"
#include "native/services/remote_push.h"
#include "native/services/share.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

struct Hub {
  Ref<SDKCenter> instance;
  /// The bridges log while they are built, and a script's log hook may ask for the hub.
  bool building = false;
};

}  // namespace

Ref<SDKCenter> SDKCenter::GetInstance() {
  Hub& hub = Engine::Service<Hub>();
  if (hub.instance) return hub.instance;
  // A nested request fails here; otherwise it would start a second hub inside the first.
  if (hub.building) Fail("the service hub is still being built");

  const Ref<SDKCenter> center = new SDKCenter;
  hub.building = true;
  try {
    // Bridges after the failing one stay null: if Share throws, there is no BugReport yet, hence
    // the null check below.
    center->BuildBridges();
  } catch (const std::exception&) {
    hub.building = false;
    // Or else each new attempt would add a reporter.
    if (const auto& reporter = std::get<Ref<BugReport>>(center->m_bridges)) reporter->UnregisterExceptionHandler();
    throw;
  }
  hub.building = false;
  return hub.instance = center;
}

void SDKCenter::SetGameAnalytics(Ref<GameAnalytics> analytics) {
  std::get<Ref<GameAnalytics>>(GetInstance()->m_bridges) = std::move(analytics);
}

template <class Service>
void SDKCenter::Build() {
  std::get<Ref<Service>>(m_bridges) = New<Service>();
}

void SDKCenter::BuildBridges() {
  NativeCore::Attach();
  Build<Account>();
  // Called only once the bridge is stored in the tuple.
  std::get<Ref<Account>>(m_bridges)->FollowCore();
  Build<GameAnalytics>();
  Build<LocalPush>();
  Build<Share>();
  Build<BugReport>();
  Build<GameVoice>();
  Build<RemotePush>();
  Build<Admob>();
}

}  // namespace Zarn
