#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "rig/background_program.h"
#include "rig/temp_folder.h"

/// A loopback port on which nothing listens.
int FreePort();

/// Debian's nginx on loopback, serving a folder over HTTP and, with a certificate that nobody trusts, over HTTPS.
class Nginx {
 public:
  /// `locations` is added to the server block: "location /old { return 302 /new; }".
  explicit Nginx(const std::string& root, std::string_view locations = "");

  /// `path` starts with "/".
  std::string Url(std::string_view path) const;
  std::string SecureUrl(std::string_view path) const;
  /// The file to put in SSL_CERT_FILE so that the server is trusted.
  std::string Certificate() const { return m_folder / "certificate.pem"; }

 private:
  TempFolder m_folder;
  int m_port = FreePort();
  int m_securePort = FreePort();
  std::optional<BackgroundProgram> m_program;
};

/// Answers each connection with the next of the replies that it was given, byte for byte: for what no sound server
/// does.
class ScriptedServer {
 public:
  enum class Then { Close, Stall };

  ScriptedServer();
  ~ScriptedServer();

  /// The status line's end, such as "200 OK", then the headers and the body: `Reply("200 OK", {"Content-Length: 2"},
  /// "hi")`.
  void Reply(std::string_view status, std::initializer_list<std::string_view> headers, std::string_view body = "",
             Then then = Then::Close);
  /// The pieces go out 300 ms apart. A connection for which no reply is left stalls.
  void ReplyRaw(std::vector<std::string> pieces, Then then = Then::Close);

  std::string HostWithPort() const;
  std::string Url(std::string_view path = "/file") const;
  /// Each with its head and its body.
  std::vector<std::string> Requests();

 private:
  struct Script {
    std::vector<std::string> pieces;
    Then then = Then::Stall;
  };

  void Serve();
  Script Take(std::string request);

  int m_listener;
  std::mutex m_lock;
  std::deque<Script> m_scripts;
  std::vector<std::string> m_requests;
  std::thread m_thread;
};

/// Takes one request and answers it only when the test says so, on the test's own thread: for an answer that must come
/// after something else has happened. Each wait fails after 20 seconds.
class HeldServer {
 public:
  HeldServer();
  HeldServer(const HeldServer&) = delete;
  ~HeldServer();

  std::string Url() const;
  /// Waits for the request.
  void Take();
  /// A "200 OK" with this body; then the connection ends.
  void Answer(std::string_view body);

 private:
  int m_listener;
  int m_client = -1;
};
