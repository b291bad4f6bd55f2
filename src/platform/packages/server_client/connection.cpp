/*
 * Turns what the link has gathered into events for listeners on the caller's thread. Requests are
 * encoded at once and handed to the link. `ProcessEvents` takes the waiting arrivals and
 * dispatches them by kind to a `Process` overload, which raises an event or logs a fault.
 */
#include "platform/packages/server_client/connection.h"

#include "platform/base/failure.h"
#include "platform/base/failure_text.h"
#include "platform/base/log.h"

namespace Wire {
namespace {

// The types that a client sends, and the welcome that the link handles itself, count as unexpected
// here.
Event EventOf(FrameType type) {
  switch (type) {
    case FrameType::LoginAccepted: return Event::Login;
    case FrameType::LoginRefused: return Event::LoginError;
    case FrameType::PublicMessage: return Event::PublicMessage;
    case FrameType::Response: return Event::Response;
    default: Fail("a frame has the unexpected type {}", static_cast<int>(type));
  }
}

}  // namespace

Connection::Connection(std::string host, int port) {
  if (host.empty()) Fail("the game server's host is empty");
  if (port < 0 || port > 65535) Fail("the game server's port is {}, and must be 0 to 65535", port);
  m_link = Link::Open(std::move(host), port);
}

void Connection::SendLogin(std::string name, std::string password, std::string zone,
                           const Ref<WireObject>& parameters) {
  Send(EncodeFrame(FrameType::Login, {{"name", std::move(name)},
                                      {"password", std::move(password)},
                                      {"zone", std::move(zone)},
                                      {"params", parameters}}));
}

void Connection::SendRequest(std::string command, const Ref<WireObject>& parameters) {
  Send(EncodeFrame(FrameType::Request, {{"cmd", std::move(command)}, {"params", parameters}}));
}

void Connection::Send(Bytes frame) {
  // The link refuses a frame once it has ended; while it is still opening or resuming it stores
  // the frame.
  if (!m_link->Send(std::move(frame))) Log::Warning("game server: not connected, so a request was dropped");
}

void Connection::ProcessEvents() {
  // A listener may drop the last outside reference to this connection, which would destroy it in
  // the middle of the loop.
  const Ref<Connection> held = this;
  // Each frame goes as soon as it has been raised, and makes room for more: a batch of them may be large.
  for (auto arrivals = m_link->TakeArrivals(); !arrivals.empty(); arrivals.pop_front()) {
    // After a listener has called `Disconnect` there are no listeners left, so the rest of the
    // batch is skipped but still forgotten.
    if (!m_listeners.empty()) std::visit([this](const auto& what) { Process(what); }, arrivals.front());
    m_link->Forget(arrivals.front());
  }
}

void Connection::Disconnect() {
  m_link->Close();
  m_listeners.clear();
}

void Connection::Process(const Frame& frame) {
  // `Raise` keeps a listener's failure to itself, so any failure here is the frame's.
  const OptionalText fault = FailureText([&] { Raise(EventOf(frame.type), frame.Fields()); });
  if (fault) Process(Link::Fault{*fault});
}

void Connection::Process(Link::Change change) {
  using enum Link::Change;
  if (change == Retrying) return Raise(Event::ConnectionRetrying);
  if (change == Resumed) return Raise(Event::ConnectionResumed);
  if (change == Lost) return Raise(Event::ConnectionLost);
  // `Opened` and `NotOpened` are left, and they share one event that differs in "success".
  const auto parameters = New<WireObject>();
  parameters->Put("success", change == Opened);
  Raise(Event::Connection, parameters);
}

void Connection::Process(const Link::Fault& fault) { Log::Error("game server: {}", fault.text); }

void Connection::Raise(Event event, const Ref<WireObject>& parameters) {
  // An event without a listener is dropped, not kept for one that is added later.
  const auto listener = m_listeners.find(event);
  if (listener != m_listeners.end()) Log::Guard([&] { listener->second(parameters); });
}

}  // namespace Wire
