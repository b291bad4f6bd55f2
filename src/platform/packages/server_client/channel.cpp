/*
 * Runs a read loop and a write loop over one socket. `Read` passes its bytes to `Deliver`, which
 * raises the completed frames before the next read starts. `Send` collects bytes in one buffer
 * while the other is being written. A null `m_handlers` marks the channel as closed, and pending
 * operations hold a reference that keeps it alive.
 */
#include "platform/packages/server_client/channel.h"

#include <asio/write.hpp>

namespace Wire {

using namespace std::chrono_literals;

Channel::Channel(asio::ip::tcp::socket socket) : m_socket(std::move(socket)), m_timer(m_socket.get_executor()) {
  asio::error_code ignored;
  m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void Channel::Start(Handlers handlers) {
  m_handlers = std::make_shared<const Handlers>(std::move(handlers));
  Read();
}

void Channel::Read() {
  if (!m_handlers) return;
  if (!m_handlers->hasRoom()) {
    // While there is no room, unread bytes stay with the system, and TCP's flow control in turn
    // slows the peer.
    m_timer.expires_after(10ms);
    m_timer.async_wait([self = shared_from_this()](asio::error_code) { self->Read(); });
    return;
  }
  m_socket.async_read_some(asio::buffer(m_piece),
                           [this, self = shared_from_this()](asio::error_code error, std::size_t size) {
                             if (error) return End({m_reader.IsInsideFrame() ? "the link ended inside a frame" : ""});
                             Deliver(ByteView(m_piece).first(size));
                             Read();
                           });
}

void Channel::Deliver(ByteView piece) {
  m_reader.Feed(piece);
  try {
    // Held here, because a handler may close the channel.
    while (const auto handlers = m_handlers) {
      std::optional<Frame> frame = m_reader.Next();
      if (!frame) return;
      handlers->onFrame(std::move(*frame));
    }
  } catch (const std::exception& failure) {
    End({failure.what(), true});
  }
}

void Channel::Send(ByteView frames) {
  m_waiting.insert(m_waiting.end(), frames.begin(), frames.end());
  // One write runs at a time; what is sent meanwhile gathers in `m_waiting` and goes out with the
  // next.
  if (m_writing.empty() && !m_waiting.empty()) Write();
}

void Channel::Write() {
  // `m_writing` is empty here. After the swap it must stay untouched until the write completes, as
  // asio reads straight from it.
  m_writing.swap(m_waiting);
  asio::async_write(m_socket, asio::buffer(m_writing),
                    [this, self = shared_from_this()](asio::error_code error, std::size_t) {
                      m_writing.clear();
                      // The reading side tells of a broken link, after it has delivered what came before the break.
                      if (error) m_waiting.clear();
                      if (!m_waiting.empty()) return Write();
                      if (!m_handlers) CloseSocket();
                    });
}

void Channel::End(Ending ending) {
  // Kept because `Close` clears the member before `onEnd` is called.
  const auto handlers = m_handlers;
  if (!handlers) return;
  Close();
  handlers->onEnd(std::move(ending));
}

void Channel::Close() {
  if (!std::exchange(m_handlers, nullptr)) return;
  if (m_writing.empty()) return CloseSocket();
  // The new expiry cancels a wait for room, whose handler then finds the channel closed. If the
  // last write finishes sooner, it closes the socket itself.
  m_timer.expires_after(1s);
  m_timer.async_wait([self = shared_from_this()](asio::error_code) { self->CloseSocket(); });
}

void Channel::CloseSocket() {
  asio::error_code ignored;
  m_socket.close(ignored);
  m_timer.cancel();
}

}  // namespace Wire
