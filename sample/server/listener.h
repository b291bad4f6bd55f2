#pragma once

#include <asio/awaitable.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <functional>

/// Serves one connection. A failure ends that connection only.
using Session = std::function<asio::awaitable<void>(asio::ip::tcp::socket)>;

/// Accepts connections on loopback for as long as `context` runs, and tells the port; 0 asks for a free one.
std::uint16_t Listen(asio::io_context& context, std::uint16_t port, Session session);
