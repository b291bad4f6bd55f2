/*
 * A script's data task downloads from a local server whose body has no end, so only the client's
 * own cap can finish the transfer. The server runs on its own thread while the test steps the
 * application until the callback has fired. The growth of the peak resident memory is then
 * compared with the cap.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "bench.h"
#include "platform/base/http/exchange.h"
#include "rig/process_measures.h"

namespace {

/// Answers one request on the loopback with a body that never ends, in chunks of 1 MiB, until the client hangs up.
class EndlessServer {
 public:
  EndlessServer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free port, which getsockname reads back for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    listen(m_listener, 1);
    m_thread = std::thread([this] { Serve(); });
  }
  ~EndlessServer() {
    // The shutdown wakes a thread that still waits in accept, as join would otherwise never
    // return. The descriptor is closed after the join, so that the thread never uses a number that
    // was given away.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/endless", m_port); }

 private:
  void Serve() const {
    const int connection = accept(m_listener, nullptr, nullptr);
    if (connection < 0) return;
    std::string request(4096, '\0');
    // The blank line that ends the headers may arrive split, so all that was received is searched
    // each time. Once the buffer is full, recv is asked for 0 bytes, returns 0 and ends the loop.
    for (std::size_t got = 0; request.substr(0, got).find("\r\n\r\n") == std::string::npos;) {
      const ssize_t read = recv(connection, request.data() + got, request.size() - got, 0);
      if (read <= 0) break;
      got += static_cast<std::size_t>(read);
    }
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
    // The size line reads 100000, which is 1 MiB in hexadecimal. The empty chunk that would end
    // the body is never sent.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 20, std::string(1 << 20, 'x'));
    // MSG_NOSIGNAL turns a hang-up into a failed send; the signal would end the whole process.
    bool open = send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    while (open) open = send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
    close(connection);
  }

  int m_listener;
  int m_port = 0;
  std::thread m_thread;
};

TEST_F(HostTest, DataTaskOnAnEndlessBody) {
  const EndlessServer server;
  Lua("collectgarbage()");
  Step();
  ProcessMeasures::ForgetPeak();
  const long before = ProcessMeasures::PeakResidentKiB();
  Lua(fmt::format(R"(done = false
                     local task = Zarn.HttpDataTask.New()
                     task.OnTaskFinishCallback = function(_, text, err) done = true failed = text == nil and err ~= nil end
                     task:Start(Zarn.HttpRequest.New("{}")))",
                  server.Url()));
  for (; Eval("done") != "true"; Step(8)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(Eval("failed"), "true");
  const double added = static_cast<double>(ProcessMeasures::PeakResidentKiB() - before) * 1024;
  ReportAtMost("peak memory that a data task adds on an endless body / its cap of 256 MiB",
               added / static_cast<double>(Http::BufferedExchange::kMaxBody), 1.25);
}

}  // namespace
