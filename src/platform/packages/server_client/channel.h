#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <functional>
#include <memory>

#include "platform/packages/server_client/frame.h"

namespace Wire {

/// Frames over one TCP socket, for either end. It is used only on the thread that runs the socket's context, and keeps
/// itself alive until it has closed.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  /// What either end lets pile up in one direction.
  static constexpr std::size_t kMaxBacklog = 4 * kMaxSize;

  struct Ending {
    /// What was wrong with the peer's bytes; empty when the link just ended between two frames.
    std::string fault;
    /// Whether the peer broke the protocol, rather than the link breaking under it.
    bool violation = false;
  };

  struct Handlers {
    /// A failure in here ends the channel as a violation.
    std::function<void(Frame)> onFrame;
    /// Reading rests while this is false.
    std::function<bool()> hasRoom;
    /// Once, unless `Close` came first.
    std::function<void(Ending)> onEnd;
  };

  explicit Channel(asio::ip::tcp::socket socket);

  void Start(Handlers handlers);
  void Send(ByteView frames);
  /// The bytes given to `Send` that the system has not taken yet.
  std::size_t Backlog() const { return m_writing.size() + m_waiting.size(); }
  /// No handler is called any more. What has been sent gets a second to leave.
  void Close();

 private:
  void Read();
  void Deliver(ByteView piece);
  void Write();
  void End(Ending ending);
  void CloseSocket();

  asio::ip::tcp::socket m_socket;
  asio::steady_timer m_timer;
  /// Null once closed.
  std::shared_ptr<const Handlers> m_handlers;
  FrameReader m_reader;
  std::array<std::uint8_t, 64 << 10> m_piece;
  Bytes m_writing;
  Bytes m_waiting;
};

}  // namespace Wire
