#pragma once

#include <map>

#include "platform/base/callback.h"
#include "platform/packages/server_client/link.h"

namespace Wire {

/// What a connection tells of, and the keys of each event's parameters.
enum class Event {
  Connection,          ///< "success"
  ConnectionRetrying,  ///< The link has dropped; `ConnectionResumed` or `ConnectionLost` follows.
  ConnectionResumed,
  ConnectionLost,
  Login,          ///< "data"
  LoginError,     ///< "errorCode", "errorMessage"
  PublicMessage,  ///< "sender", "message"
  Response,       ///< "cmd", "params"
};

/// One connection to a game server. The network runs on a thread of the library's; events wait until `ProcessEvents`
/// is called. Main thread only.
class Connection : public Object {
  OBJECT(Object, "Wire.Connection");

  /// The parameters are null when the event came without any.
  using Listener = Callback<void(Ref<WireObject> parameters)>;

  /// Begins to connect; the `Connection` event tells the result. A port out of range is a failure.
  Connection(std::string host, int port);
  ~Connection() override { Disconnect(); }

  void Listen(Event event, Listener listener) { m_listeners[event] = std::move(listener); }

  /// Requests wait while the link is being opened or resumed; after its end they are dropped with a warning.
  void SendLogin(std::string name, std::string password, std::string zone, const Ref<WireObject>& parameters);
  void SendRequest(std::string command, const Ref<WireObject>& parameters);

  /// Raises every event that waits, in order. A malformed frame or a failing listener is logged, and the rest go on.
  void ProcessEvents();
  /// Closes the link and forgets the listeners, so no event follows. A listener may call this.
  void Disconnect();

 private:
  void Send(Bytes frame);
  void Process(const Frame& frame);
  void Process(Link::Change change);
  void Process(const Link::Fault& fault);
  void Raise(Event event, const Ref<WireObject>& parameters = nullptr);

  std::shared_ptr<Link> m_link;
  std::map<Event, Listener> m_listeners;
};

}  // namespace Wire
