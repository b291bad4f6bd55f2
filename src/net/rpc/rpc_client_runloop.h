#pragma once

#include "platform/engine/scene/component.h"
#include "platform/packages/server_client/connection.h"

namespace Zarn {

/// Raises the events of the newest game-server connection every fifth frame, and closes it when it is destroyed.
class RPCClientRunloop : public Engine::Component {
  OBJECT(Component, "Zarn.RPCClientRunloop");

  static constexpr int UpdateFrame = 5;

  /// The one at "GameApplication/RPCClientRunloop", made when it is missing.
  static RPCClientRunloop& Instance();

  /// `owner` is kept alive meanwhile, so that a script need not hold on to its client.
  void Drive(Ref<Wire::Connection> connection, Ref<Object> owner);
  const Ref<Wire::Connection>& ServerClient() const { return m_serverClient; }

 private:
  void Update() override;
  void OnDestroy() override;

  Ref<Wire::Connection> m_serverClient;
  Ref<Object> m_owner;
  int m_frame = 0;
};

}  // namespace Zarn
