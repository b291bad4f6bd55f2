#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "net/rpc/rpc_wrapper.h"
#include "platform/base/log.h"
#include "platform/packages/server_client/binary_form.h"
#include "platform/packages/server_client/connection.h"
#include "platform/packages/server_client/frame.h"

using namespace Wire;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What the client does, from the first byte of the input.
enum Moves : std::uint8_t {
  kLogsIn = 1,          ///< Once connected.
  kAsksAgain = 2,       ///< After each answer.
  kLeavesOnAnswer = 4,  ///< Disconnects from inside a listener.
  kHangsUpAtOnce = 8,   ///< The server hangs up after the first half.
};

/// A server on loopback for one input: it sends the input's bytes, in two pieces, and hangs up.
class Peer {
 public:
  Peer() : m_listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener, generic, size) || listen(m_listener, 4) || getsockname(m_listener, generic, &size)) {
      std::abort();
    }
    m_port = ntohs(address.sin_port);
  }
  ~Peer() {
    HangUp();
    close(m_listener);
  }

  int Port() const { return m_port; }

  /// Whether a client came within the time.
  bool Accept(std::chrono::milliseconds patience) {
    HangUp();
    pollfd waiting{m_listener, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(patience.count())) != 1) return false;
    m_client = accept(m_listener, nullptr, nullptr);
    return m_client >= 0;
  }

  void Send(ByteView bytes) {
    if (m_client >= 0 && !bytes.empty()) send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }

  void HangUp() {
    if (m_client < 0) return;
    shutdown(m_client, SHUT_WR);
    close(std::exchange(m_client, -1));
  }

 private:
  int m_listener;
  int m_port = 0;
  int m_client = -1;
};

/// The client's side: it answers as a game would, and checks that nothing follows the end.
struct Client {
  Client(int port, std::uint8_t chosen) : connection(New<Connection>("127.0.0.1", port)), moves(chosen) {
    const auto hear = [this](Event event, auto then) {
      connection->Listen(event, [this, event, then](const Ref<WireObject>& parameters) {
        if (ended) std::abort();
        ++heard;
        if (event == Event::Connection && ++connections > 1) std::abort();
        then(parameters);
      });
    };
    const auto answer = [this](const Ref<WireObject>& parameters) {
      if (moves & kLeavesOnAnswer) return Leave();
      if (moves & kAsksAgain) connection->SendRequest("again", parameters ? parameters : New<WireObject>());
    };
    hear(Event::Connection, [this](const Ref<WireObject>& parameters) {
      if (!parameters->Get<bool>("success")) return void(ended = true);
      if (moves & kLogsIn) connection->SendLogin("ann", "hunter2", "zone", New<WireObject>());
    });
    hear(Event::ConnectionRetrying, [](const Ref<WireObject>&) {});
    hear(Event::ConnectionResumed, [](const Ref<WireObject>&) {});
    hear(Event::ConnectionLost, [this](const Ref<WireObject>&) { ended = true; });
    hear(Event::Login, answer);
    hear(Event::LoginError, answer);
    hear(Event::PublicMessage, [](const Ref<WireObject>&) {});
    hear(Event::Response, [answer](const Ref<WireObject>& parameters) {
      if (parameters) Zarn::RPCWrapper::Unpack(parameters->Get<Ref<WireObject>>("params"));
      answer(parameters);
    });
  }

  void Leave() {
    connection->Disconnect();
    ended = true;
  }

  /// Lets the events come for a while, or until the link has ended.
  void Pump(std::chrono::milliseconds time) {
    for (const auto until = Clock::now() + time; !ended && Clock::now() < until;) {
      connection->ProcessEvents();
      std::this_thread::sleep_for(1ms);
    }
  }

  Ref<Connection> connection;
  std::uint8_t moves;
  bool ended = false;
  int heard = 0;
  int connections = 0;
};

/// Frames as a stream, cut anywhere: each is read, written again and read back alike, and unpacked as the RPC client
/// does.
void ReadAsStream(ByteView stream) {
  FrameReader reader;
  try {
    for (const ByteView piece : {stream.first(stream.size() / 2), stream.subspan(stream.size() / 2)}) {
      reader.Feed(piece);
      while (const auto frame = reader.Next()) {
        const Ref<WireObject> fields = frame->Fields();
        if (!fields) continue;
        if (FromBinary(ToBinary(*fields), WireObject::NewEnvelope())->Dump() != fields->Dump()) std::abort();
        Zarn::RPCWrapper::Unpack(fields->Get<Ref<WireObject>>("params"));
      }
    }
  } catch (const std::exception&) {
  }
}

/// The same bytes from a server to the real client: the first half before and while the link opens, the second after
/// the client has answered what it could, then a hang-up; a link that resumes gets what is left on its new socket.
void Converse(std::uint8_t moves, ByteView stream) {
  Peer peer;
  Client client(peer.Port(), moves);
  const std::size_t half = stream.size() / 2;
  if (peer.Accept(1s)) {
    peer.Send(stream.first(half));
    if (moves & kHangsUpAtOnce) peer.HangUp();
    client.Pump(5ms);
    peer.Send(stream.subspan(half));
    client.Pump(5ms);
    peer.HangUp();
    client.Pump(20ms);
    // A welcome that allowed a resumption brings the client back.
    if (!client.ended && peer.Accept(300ms)) {
      peer.Send(stream);
      peer.HangUp();
    }
    client.Pump(20ms);
  }
  if (!client.ended) client.Leave();
  client.connection->ProcessEvents();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetOutput([](LogType, std::string_view) {});
  return 0;
}

// The input is a byte for the client's moves and what a game server sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ByteView stream(data + 1, size - 1);
  ReadAsStream(stream);
  Converse(data[0], stream);
  return 0;
}
