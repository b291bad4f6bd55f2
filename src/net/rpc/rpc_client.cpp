/*
 * Connects to the game server and turns the connection's events into script callbacks. `Connect`
 * hooks the handlers to a new connection and hands it, with this client, to the shared runloop,
 * whose updates process the events and so run the handlers. A timer covers the wait for the
 * connection's result. Requests pass through `RPCWrapper::Pack` on their way out, and responses
 * through `Unpack` on their way in.
 */
#include "net/rpc/rpc_client.h"

#include "net/rpc/rpc_wrapper.h"
#include "platform/base/failure_text.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

using Wire::Event;
using Wire::WireObject;

constexpr char kNoParameters[] = "RPCClient login data is null";

Ref<RPCData> NewData(std::string command, Ref<WireObject> received = nullptr) {
  const auto data = New<RPCData>();
  data->m_cmd = std::move(command);
  data->m_recvData = std::move(received);
  return data;
}

}  // namespace

RPCClient::RPCClient() : m_runloop(&RPCClientRunloop::Instance()) {}

void RPCClient::Connect(std::string host, int port) {
  const auto connection = New<Wire::Connection>(std::move(host), port);
  connection->Listen(Event::Connection, {this, &RPCClient::OnConnection});
  connection->Listen(Event::ConnectionRetrying, {this, &RPCClient::OnConnectionChange});
  connection->Listen(Event::ConnectionResumed, {this, &RPCClient::OnConnectionChange});
  connection->Listen(Event::ConnectionLost, {this, &RPCClient::OnConnectionLost});
  connection->Listen(Event::Login, {this, &RPCClient::OnLogin});
  connection->Listen(Event::LoginError, {this, &RPCClient::OnLoginError});
  connection->Listen(Event::Response, {this, &RPCClient::OnResponse});

  if (m_serverClient) m_serverClient->Disconnect();
  m_serverClient = connection;
  // The handle is empty once the component has been destroyed, as `Destory` does, so it is looked
  // up again.
  if (!m_runloop) m_runloop = &RPCClientRunloop::Instance();
  m_runloop->Drive(connection, this);

  // A timer left from an earlier `Connect` would report a failure for the new attempt.
  StopTimer();
  m_timer =
      New<Timer>(Timer::TimerDelegate(this, &RPCClient::OnTimeout), static_cast<float>(m_connectTimeout), 1, true);
  m_timer->Start();
}

// The login parameters go out as they are: unlike requests, they do not pass through `Pack`.
void RPCClient::Login(std::string name, std::string password, std::string zone, const Ref<RPCData>& customData) {
  if (!m_serverClient) return;
  m_serverClient->SendLogin(std::move(name), std::move(password), std::move(zone), customData->m_sendData);
}

void RPCClient::SendData(const Ref<RPCData>& rpcData) {
  if (!m_serverClient) return Log::Warning("The game server client is null");
  const auto parameters = RPCWrapper::Pack(rpcData->m_sendData, Engine::Service<Statics>().aesKey);
  m_serverClient->SendRequest(rpcData->m_cmd.value_or(""), parameters);
  rpcData->m_sendData = parameters;
}

void RPCClient::Destory() {
  // Destroying the runloop makes it drop its owner, which may be the last reference to this
  // client.
  const Ref<RPCClient> held = this;
  StopTimer();
  // The member is emptied before the disconnection, so whatever runs during it finds a client
  // without a connection.
  const Ref<Wire::Connection> connection = std::exchange(m_serverClient, nullptr);
  if (connection) connection->Disconnect();
  // At once, so that a `Connect` in the same frame does not pick up a doomed component; and not while that drives the
  // connection of a newer client.
  if (m_runloop && (!m_runloop->ServerClient() || m_runloop->ServerClient() == connection)) {
    Engine::DestroyImmediate(m_runloop.Get());
  }
}

void RPCClient::StopTimer() {
  if (m_timer) std::exchange(m_timer, nullptr)->Stop();
}

void RPCClient::OnTimeout() {
  // The callback may call `Destory` or let go of the client, which must last until this method
  // returns.
  const Ref<RPCClient> held = this;
  StopTimer();
  m_onConnectResult(false);
}

void RPCClient::OnConnection(Parameters event) {
  StopTimer();
  if (!m_onConnectResult) return;
  m_isConnected = event->Get<bool>("success");
  // Callbacks take their arguments by reference. With a copy, every entry sees the same value,
  // even if one of them changes the member.
  m_onConnectResult(bool{m_isConnected});
}

void RPCClient::OnConnectionChange(Parameters) { m_onDisconnect(); }

void RPCClient::OnConnectionLost(Parameters) {
  m_isDisconnect = true;
  m_onDisconnect();
}

void RPCClient::OnLogin(Parameters event) {
  // Without a login callback the event is dropped whole, so `m_onOneRPCDataFinish` does not hear
  // of the login either.
  if (!m_onLoginResult) return;
  if (!event) return Log::Warning(kNoParameters);
  const auto data = NewData("login", event->Get<Ref<WireObject>>("data"));
  m_onOneRPCDataFinish(data);
  m_onLoginResult(true, data);
}

void RPCClient::OnLoginError(Parameters event) {
  if (!event) return;
  const auto data = NewData("loginError");
  data->m_errorCode = event->Get<int>("errorCode");
  data->m_errorMessage = event->Get<std::string>("errorMessage");
  // A failed login goes to this callback alone, while a successful one is given to
  // `m_onOneRPCDataFinish` first.
  m_onLoginResult(false, data);
}

void RPCClient::OnResponse(Parameters event) {
  if (!m_onOneRPCDataFinish) return;
  if (!event) return Log::Warning(kNoParameters);
  const auto data = NewData(event->Get<std::string>("cmd"));
  const auto packed = event->Get<Ref<WireObject>>("params");
  // A response that cannot be unpacked is logged and dropped: no callback hears of it.
  if (const OptionalText failure = FailureText([&] { data->m_recvData = RPCWrapper::Unpack(packed); })) {
    return Log::Error("game server: the response to \"{}\" cannot be unpacked: {}", *data->m_cmd, *failure);
  }
  m_onOneRPCDataFinish(data);
}

}  // namespace Zarn
