#pragma once

#include <tuple>

#include "platform/base/ref.h"

namespace Zarn {

class Account;
class Admob;
class BugReport;
class GameAnalytics;
class GameVoice;
class LocalPush;
class RemotePush;
class Share;

/// The hub of the native services. It owns one bridge of each, and only these bridges receive the core's events.
/// It lasts as long as the application: a restart of the scripts keeps it. Main thread only.
class SDKCenter : public Object {
  OBJECT(Object, "Zarn.SDKCenter");

  /// The first call builds the hub and all its bridges. If that fails, the next call begins again.
  static Ref<SDKCenter> GetInstance();

  /// The hub's bridge of a service: `SDKCenter::Get<Account>()`.
  template <class Service>
  static Ref<Service> Get() {
    return std::get<Ref<Service>>(GetInstance()->m_bridges);
  }
  /// It may be null.
  static void SetGameAnalytics(Ref<GameAnalytics> analytics);

 private:
  SDKCenter() = default;

  void BuildBridges();
  template <class Service>
  void Build();

  std::tuple<Ref<Account>, Ref<GameAnalytics>, Ref<LocalPush>, Ref<Share>, Ref<BugReport>, Ref<GameVoice>,
             Ref<RemotePush>, Ref<Admob>>
      m_bridges;
};

}  // namespace Zarn
