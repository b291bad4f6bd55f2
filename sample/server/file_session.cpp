/*
 * Answers the requests of one connection in turn: it reads a head, has ReplyTo decide, then sends
 * the reply's head and the file's bytes in chunks. A read or write error, including the client's
 * hanging up, is thrown and so ends the coroutine.
 */
#include "file_session.h"

#include <asio/read_until.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <fstream>
#include <vector>

#include "file_reply.h"

namespace {

constexpr std::size_t kLongestHead = 16 << 10;
constexpr std::int64_t kChunkSize = 128 << 10;

}  // namespace

asio::awaitable<void> ServeFiles(asio::ip::tcp::socket socket, std::string root) {
  std::string received;
  std::vector<char> chunk(kChunkSize);
  for (bool closes = false; !closes;) {
    // A head that does not end within kLongestHead bytes is an error too. The read may take in
    // more than one head.
    const std::size_t headLength = co_await asio::async_read_until(socket, asio::dynamic_buffer(received, kLongestHead),
                                                                   "\r\n\r\n", asio::use_awaitable);
    const FileReply reply = ReplyTo(std::string_view(received).substr(0, headLength), root);
    // Only this head is dropped, since what follows it may be the start of the next request.
    received.erase(0, headLength);
    co_await asio::async_write(socket, asio::buffer(reply.head), asio::use_awaitable);

    std::ifstream file(reply.path, std::ios::binary);
    file.seekg(reply.offset);
    for (std::int64_t left = reply.length; left > 0; left -= file.gcount()) {
      // The announced length can no longer be met when the file yields less, so the connection has
      // to end here.
      if (!file.read(chunk.data(), std::min(left, kChunkSize))) co_return;
      co_await asio::async_write(socket, asio::buffer(chunk.data(), file.gcount()), asio::use_awaitable);
    }
    closes = reply.closes;
  }
}
