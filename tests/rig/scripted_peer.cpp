/*
 * Plays the server's side of the protocol over blocking sockets, with one client at a time. Accept
 * comes first: it takes the client and reads its first frame, and the other calls then use that
 * link. The reader keeps the bytes of a frame that has only partly arrived.
 */
#include "rig/scripted_peer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/failure.h"

using namespace Wire;

ScriptedPeer::ScriptedPeer() : m_listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // Accepted sockets inherit the limit.
  const timeval patience{20, 0};
  setsockopt(m_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address names no port, so `bind` picks a free one and `getsockname` writes it back into
  // the same address.
  if (bind(m_listener, generic, size) || listen(m_listener, 8) || getsockname(m_listener, generic, &size)) {
    Fail("cannot listen on loopback");
  }
  m_port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  StopListening();
  if (m_client >= 0) close(m_client);
}

void ScriptedPeer::StopListening() {
  // The -1 left behind lets the destructor call this again without closing the descriptor twice.
  if (m_listener >= 0) close(std::exchange(m_listener, -1));
}

Ref<WireObject> ScriptedPeer::Accept() {
  if (m_client >= 0) close(m_client);
  m_client = accept(m_listener, nullptr, nullptr);
  if (m_client < 0) Fail("no client came");
  // Half a frame from the previous client must not be joined to the bytes of the new one.
  m_reader = {};
  return Receive();
}

void ScriptedPeer::Welcome(const std::string& session, int resumeMillis) {
  Send(FrameType::Welcome, {{"session", session}, {"resumeMillis", resumeMillis}});
}

void ScriptedPeer::Send(ByteView bytes) {
  // Without the flag, a closed link would raise SIGPIPE and end the test program.
  if (send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) Fail("the client is gone");
}

int ScriptedPeer::SendUntilRefused(ByteView bytes, int most) {
  const timeval patience{0, 500'000};
  // After half a second without room `send` fails or takes only a part; either ends the loop, and
  // a part is not counted. The limit stays on this link.
  setsockopt(m_client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  int count = 0;
  while (count < most && send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes)) ++count;
  return count;
}

void ScriptedPeer::Respond(const std::string& command, Value parameters) {
  Send(FrameType::Response, {{"cmd", command}, {"params", std::move(parameters)}});
}

Ref<WireObject> ScriptedPeer::Receive() {
  while (true) {
    // One read can bring several frames, so those at hand go out before the socket is asked again.
    if (const auto frame = m_reader.Next()) return frame->Fields();
    std::uint8_t piece[4096];
    const ssize_t size = recv(m_client, piece, sizeof piece, 0);
    // A client that closes with data still unread resets the link, which counts as closing too.
    if (size == 0 || (size < 0 && errno == ECONNRESET)) return nullptr;
    if (size < 0) Fail("the client sent nothing");
    m_reader.Feed(ByteView(piece, size));
  }
}

void ScriptedPeer::HangUp() {
  // Only the sending side ends, so the client's last frames can still arrive, to be read and
  // dropped here.
  shutdown(m_client, SHUT_WR);
  while (Receive()) continue;
}
