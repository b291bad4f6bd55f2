#pragma once

#include "core/timer.h"
#include "net/rpc/rpc_client_runloop.h"
#include "net/rpc/rpc_data.h"

namespace Zarn {

/// The scripts' client of the game server. It does not match responses to requests: each carries its command's name.
/// All clients share one `RPCClientRunloop`, so only the one that connected last hears from its server.
class RPCClient : public Object {
  OBJECT(Object, "Zarn.RPCClient");

  using OnConnectResult = Callback<void(bool result), "Zarn.RPCClient.OnConnectResult">;
  using OnDisconnect = Callback<void(), "Zarn.RPCClient.OnDisconnect">;
  using OnOneRPCDataFinish = Callback<void(Ref<RPCData>), "Zarn.RPCClient.OnOneRPCDataFinish">;
  using OnLoginResult = Callback<void(bool success, Ref<RPCData>), "Zarn.RPCClient.OnLoginResult">;

  struct Statics {
    /// For the scripts to count requests in.
    std::int64_t msgId = 0;
    /// While this is not empty, every client encrypts every request with it.
    std::string aesKey;
  };

  RPCClient();
  ~RPCClient() override { StopTimer(); }

  /// Closes the connection that it replaces. Without a result after `m_connectTimeout` seconds of unscaled time it
  /// reports a failure, and still reports the result if one comes later.
  void Connect(std::string host, int port);
  /// Does nothing before `Connect`.
  void Login(std::string name, std::string password, std::string zone, const Ref<RPCData>& customData);
  /// When the parameters are wrapped, the wrapper takes their place in `rpcData`.
  void SendData(const Ref<RPCData>& rpcData);
  /// Closes the connection without any callback. `Connect` may follow.
  void Destory();

  /// The last result given to `m_onConnectResult`.
  bool IsConnected() const { return m_isConnected; }
  /// Whether a connection has ever been lost.
  bool IsDisconnect() const { return m_isDisconnect; }

  OnConnectResult m_onConnectResult;
  /// Raised when the link drops, and again when it has been resumed or given up.
  OnDisconnect m_onDisconnect;
  OnOneRPCDataFinish m_onOneRPCDataFinish;
  OnLoginResult m_onLoginResult;

  int m_connectTimeout = 15;
  /// Settings that are kept for the scripts; the host has no heartbeat and no other time limit.
  OptionalText m_name = "";
  std::uint16_t m_heartCmd = 0;
  int m_heartTime = 15;
  int m_sendTimeout = 10;
  int m_recvTimeout = 30;

 private:
  using Parameters = const Ref<Wire::WireObject>&;

  void StopTimer();
  void OnTimeout();
  void OnConnection(Parameters event);
  void OnConnectionChange(Parameters event);
  void OnConnectionLost(Parameters event);
  void OnLogin(Parameters event);
  void OnLoginError(Parameters event);
  void OnResponse(Parameters event);

  Ref<Wire::Connection> m_serverClient;
  Handle<RPCClientRunloop> m_runloop;
  Ref<Timer> m_timer;
  bool m_isConnected = false;
  bool m_isDisconnect = false;
};

}  // namespace Zarn
