/*
 * Accepts connections in one coroutine and starts a detached one for each, all on the caller's
 * context.
 */
#include "listener.h"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/redirect_error.hpp>
#include <asio/use_awaitable.hpp>

namespace {

using asio::ip::tcp;

asio::awaitable<void> Accept(tcp::acceptor acceptor, Session session) {
  while (true) {
    std::error_code error;
    // The error is caught in a variable because a thrown one would end the loop, and with it all
    // further accepting.
    tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
    if (error) continue;
    socket.set_option(tcp::no_delay(true), error);
    asio::co_spawn(acceptor.get_executor(), session(std::move(socket)), asio::detached);
  }
}

}  // namespace

std::uint16_t Listen(asio::io_context& context, std::uint16_t port, Session session) {
  // Binding happens here, not in the coroutine, so that a port that cannot be had throws to the
  // caller. The port is read before the acceptor is moved away.
  tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), port});
  const std::uint16_t chosen = acceptor.local_endpoint().port();
  asio::co_spawn(context, Accept(std::move(acceptor), std::move(session)), asio::detached);
  return chosen;
}
