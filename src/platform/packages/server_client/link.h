#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>

#include "platform/packages/server_client/frame.h"

namespace Wire {

/// A session with a server, kept up on the library's network thread: it dials, greets, and resumes after a drop.
/// These members are for the main thread.
class Link {
 public:
  enum class Change { Opened, NotOpened, Retrying, Resumed, Lost };
  struct Fault {
    std::string text;
  };
  using Arrival = std::variant<Frame, Change, Fault>;

  /// Begins to connect. The link closes with the application at the latest.
  static std::shared_ptr<Link> Open(std::string host, int port);
  virtual ~Link() = default;

  /// The frame waits while the link is being opened or resumed. False when the link has ended, and a failure when too
  /// much is waiting already.
  virtual bool Send(Bytes frame) = 0;
  /// All that has happened since the last call, in order. It counts as waiting until `Forget` is told of it.
  virtual std::deque<Arrival> TakeArrivals() = 0;
  /// The arrival is done with, so the network may bring more in its place.
  virtual void Forget(const Arrival& arrival) = 0;
  /// Returns at once, and nothing more arrives.
  virtual void Close() = 0;
};

}  // namespace Wire
