/*
 * Offers a real nginx, a server thread that plays prepared replies, and a server that the test
 * drives by hand, all on loopback ports that the system picks. The scripted server's replies and
 * requests are shared between the test's thread and its own under one lock. A reply has to be
 * queued before the request for it has been read, or that connection stalls. HeldServer needs Take
 * before Answer.
 */
#include "rig/web_servers.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "platform/base/failure.h"
#include "platform/base/stopwatch.h"
#include "rig/programs.h"

namespace {

using namespace std::chrono_literals;

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Port 0 lets the system choose, and PortOf tells the choice. The socket does not listen yet, so
// connections are refused until the caller calls `listen`.
int BindFreePort() {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Fail("there is no free port");
  // A proxy in the environment must not stand between a test and its server.
  static const int direct [[maybe_unused]] = setenv("no_proxy", "*", 1);
  return listener;
}

int PortOf(int listener) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

bool Accepts(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(port);
  const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return connected;
}

// Going byte by byte, it stops exactly at the empty line and then takes as many bytes as
// Content-Length says. If the client closes or the socket's time limit passes, it returns what has
// come so far, so an empty result means that nothing came.
std::string ReadRequest(int connection) {
  std::string request;
  const auto readByte = [&] {
    char byte;
    // The comma appends the byte and makes the result true; when nothing was received, `&&` skips
    // it.
    return recv(connection, &byte, 1, 0) == 1 && (request += byte, true);
  };
  while (!request.ends_with("\r\n\r\n") && readByte()) continue;
  constexpr std::string_view kLength = "Content-Length:";
  const std::size_t header = request.find(kLength);
  // `atoi` skips the space after the colon, so "Content-Length: 12" gives 12. Without the header
  // no body is awaited.
  int left = header == request.npos ? 0 : std::atoi(&request[header + kLength.size()]);
  while (left > 0 && readByte()) --left;
  return request;
}

// This is a format string: doubled braces come out single, and the bare pairs take the port, the
// secure port, the root and the locations, in that order. Relative paths lead into the temporary
// folder. Without daemon and master, the process that was started is the one that serves.
constexpr std::string_view kConfiguration = R"(
daemon off; master_process off; pid nginx.pid; error_log stderr crit;
events {{}}
http {{
  access_log off; sendfile on;
  client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
  server {{
    listen 127.0.0.1:{}; listen 127.0.0.1:{} ssl; root "{}";
    ssl_certificate certificate.pem; ssl_certificate_key key.pem;
    {}
  }}
}})";

}  // namespace

// The socket is closed before the number is returned, so that the caller can bind the port itself.
int FreePort() {
  const int listener = BindFreePort();
  const int port = PortOf(listener);
  close(listener);
  return port;
}

// Each port is released before the next is drawn, so the same number can come twice; the loop
// draws until they differ. The certificate must exist before nginx starts, as the configuration
// names it. The constructor returns only when both ports accept connections.
Nginx::Nginx(const std::string& root, std::string_view locations) {
  while (m_securePort == m_port) m_securePort = FreePort();
  // `-nodes` leaves the key without a password, which nginx would otherwise need. The address is
  // in the certificate as an alternative name because clients compare it with the one in the URL.
  RunCommand(
      fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                  "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}'",
                  m_folder / "key.pem", Certificate()));
  const std::string file =
      m_folder.Write("nginx.conf", fmt::format(kConfiguration, m_port, m_securePort, root, locations));
  m_program.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", m_folder.Path(), "-c", file});
  for (const Stopwatch waited; !Accepts(m_port) || !Accepts(m_securePort); std::this_thread::sleep_for(2ms)) {
    if (waited.Seconds() > 20) Fail("nginx did not start");
  }
}

std::string Nginx::Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", m_port, path); }

std::string Nginx::SecureUrl(std::string_view path) const {
  return fmt::format("https://127.0.0.1:{}{}", m_securePort, path);
}

ScriptedServer::ScriptedServer() : m_listener(BindFreePort()) {
  // Listening begins before the thread does, so a client can connect as soon as the constructor is
  // done.
  listen(m_listener, SOMAXCONN);
  m_thread = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
  // This makes the waiting `accept4` fail, which ends the loop in Serve. The descriptor is closed
  // only after the join, so the thread cannot use a number that has since been given to something
  // else.
  shutdown(m_listener, SHUT_RDWR);
  m_thread.join();
  close(m_listener);
}

void ScriptedServer::Reply(std::string_view status, std::initializer_list<std::string_view> headers,
                           std::string_view body, Then then) {
  std::string head = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n", status);
  for (const std::string_view header : headers) head += fmt::format("{}\r\n", header);
  // Head and body form one piece, so they go out without a pause. No length is added: unless a
  // header gives one, the body ends where the connection does.
  ReplyRaw({fmt::format("{}\r\n{}", head, body)}, then);
}

void ScriptedServer::ReplyRaw(std::vector<std::string> pieces, Then then) {
  const std::scoped_lock lock(m_lock);
  m_scripts.push_back({std::move(pieces), then});
}

std::string ScriptedServer::HostWithPort() const { return fmt::format("127.0.0.1:{}", PortOf(m_listener)); }
std::string ScriptedServer::Url(std::string_view path) const {
  return fmt::format("http://{}{}", HostWithPort(), path);
}

std::vector<std::string> ScriptedServer::Requests() {
  const std::scoped_lock lock(m_lock);
  return m_requests;
}

// The request is recorded before its reply is sent, so a client that has its answer will find its
// request in Requests.
ScriptedServer::Script ScriptedServer::Take(std::string request) {
  const std::scoped_lock lock(m_lock);
  m_requests.push_back(std::move(request));
  // The default script has no pieces and stalls.
  if (m_scripts.empty()) return {};
  Script script = std::move(m_scripts.front());
  m_scripts.pop_front();
  return script;
}

// Serves one connection at a time, in the order of arrival, so a reply with pauses holds up the
// next client.
void ScriptedServer::Serve() {
  std::vector<int> stalled;
  for (int connection; (connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    // A client that sends no complete request must not block the thread for good.
    const timeval patience{.tv_sec = 2};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const Script script = Take(ReadRequest(connection));
    for (const std::string& piece : script.pieces) {
      // Comparing addresses finds the first piece, which goes out at once; three pieces take 600
      // ms.
      if (&piece != &script.pieces.front()) std::this_thread::sleep_for(300ms);
      send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
    }
    if (script.then == Then::Stall) {
      // The descriptor is kept open, so the client sees no end of the connection until the server
      // is destroyed.
      stalled.push_back(connection);
    } else {
      close(connection);
    }
  }
  for (const int connection : stalled) close(connection);
}

HeldServer::HeldServer() : m_listener(BindFreePort()) {
  const timeval patience{.tv_sec = 20};
  // The limit holds for accepting, and the accepted socket inherits it for reading the request.
  setsockopt(m_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  listen(m_listener, 1);
}

HeldServer::~HeldServer() {
  if (m_client >= 0) close(m_client);
  close(m_listener);
}

std::string HeldServer::Url() const { return fmt::format("http://127.0.0.1:{}/file", PortOf(m_listener)); }

// The system completes the connection by itself, so the client may connect and send before this is
// called.
void HeldServer::Take() {
  m_client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (m_client < 0 || ReadRequest(m_client).empty()) Fail("no request came");
}

void HeldServer::Answer(std::string_view body) {
  const std::string reply =
      fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
  send(m_client, reply.data(), reply.size(), MSG_NOSIGNAL);
  // The -1 keeps the destructor from closing the connection again.
  close(std::exchange(m_client, -1));
}
