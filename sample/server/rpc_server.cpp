/*
 * Runs the sample's game server. A Listener accepts sockets on a thread of its own and gives each
 * to a Channel, whose frames Answer turns into one reply apiece. The first frame must be a hello,
 * for which OpenSession finds or makes a session; logins and requests may follow. Connections
 * share m_sessionEnds, which lets a client that has lost its connection resume its session within
 * a short time.
 */
#include "rpc_server.h"

#include <map>
#include <random>
#include <thread>

#include "game_data.h"
#include "platform/base/cipher.h"
#include "platform/base/compression.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/packages/server_client/binary_form.h"
#include "platform/packages/server_client/channel.h"

namespace Sample {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace Wire;

// Both the promise in the welcome frame and the expiry in Serve use this value, so the two agree.
constexpr int kResumeMillis = 2000;

Ref<WireObject> ObjectOf(std::string_view key, Value value) {
  const auto object = New<WireObject>();
  object->Put(key, std::move(value));
  return object;
}

// Undoes the steps in the order opposite to the sender's: a payload that is both encrypted and
// compressed was encrypted first, so it is decompressed first. The answer is compressed when the
// request was, but not encrypted. Absent or plain parameters go back as they came.
Ref<WireObject> Echo(const Ref<WireObject>& parameters, std::string_view aesKey) {
  const bool compressed = parameters && parameters->Get<bool>("lz4");
  const bool encrypted = parameters && parameters->Get<bool>("aes");
  if (!compressed && !encrypted) return parameters;

  Bytes payload = parameters->Get<Bytes>("compress");
  if (compressed) payload = Compression::DecompressLz4(payload, kMaxSize);
  if (encrypted) payload = Cipher::DecryptAes(payload, AsBytes(aesKey));
  const Ref<WireObject> own = FromBinary(payload);
  if (!compressed) return own;

  const auto wrapper = ObjectOf("lz4", true);
  wrapper->Put("compress", Compression::CompressLz4(ToBinary(*own)));
  return wrapper;
}

// A failure of the command becomes an "error" field in an ordinary response, so it does not end
// the connection. Reading "cmd" lies outside the try block, and a failure there goes on to the
// caller.
Bytes AnswerRequest(const WireObject& request, std::string_view aesKey) {
  const auto command = request.Get<std::string>("cmd");
  Ref<WireObject> answer;
  try {
    answer = command == "echo" ? Echo(request.Get<Ref<WireObject>>("params"), aesKey) : GameData(command);
  } catch (const std::exception& failure) {
    answer = ObjectOf("error", std::string(failure.what()));
  }
  return EncodeFrame(FrameType::Response, {{"cmd", command}, {"params", answer}});
}

// A refusal is a reply like any other, so the client can send another login on the same
// connection.
Bytes AnswerLogin(const WireObject& login) {
  const auto name = login.Get<std::string>("name");
  if (name.empty()) {
    return EncodeFrame(FrameType::LoginRefused, {{"errorCode", 1}, {"errorMessage", "the user name is empty"}});
  }
  const auto data = ObjectOf("name", name);
  data->Put("zone", login.Get<std::string>("zone"));
  return EncodeFrame(FrameType::LoginAccepted, {{"data", data}});
}

}  // namespace

class RpcServer::Listener {
 public:
  Listener(int port, std::string aesKey)
      : m_aesKey(std::move(aesKey)),
        m_acceptor(m_context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}),
        m_port(m_acceptor.local_endpoint().port()) {
    // The first accept must be pending before the thread starts, since run() returns at once when
    // a context has no work. The thread comes last, when all it uses has been made.
    Accept();
    m_thread = std::thread([this] { Log::Guard([this] { m_context.run(); }); });
  }

  ~Listener() {
    // Stopping makes run() return even though an accept is still pending. The join must follow
    // before the members go, as the handlers use them, and destroying a thread that is still
    // joinable ends the program.
    m_context.stop();
    m_thread.join();
  }

  int Port() const { return m_port; }

 private:
  // Each accept starts the next one, whether or not it failed, so one bad connection does not stop
  // the server.
  void Accept() {
    m_acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error) Serve(*std::make_shared<Channel>(std::move(socket)));
      Accept();
    });
  }

  void Serve(Channel& channel) {
    // This connection's session id, empty until its hello. The frame and ending callbacks share
    // it, so the second sees what the first has stored. They hold the channel by plain reference
    // and do not keep it alive.
    const auto session = std::make_shared<std::string>();
    channel.Start({[=, this, &channel](Frame frame) { channel.Send(Answer(frame, *session)); },
                   [&channel] { return channel.Backlog() < Channel::kMaxBacklog; },
                   [=, this](Channel::Ending ending) {
                     if (!ending.fault.empty()) Log::Warning("game server: {}", ending.fault);
                     // A connection that ends before its hello makes an entry under the empty id,
                     // which OpenSession sweeps out.
                     m_sessionEnds[*session] = Clock::now() + std::chrono::milliseconds(kResumeMillis);
                   }});
  }

  Bytes Answer(const Frame& frame, std::string& session) {
    const Ref<WireObject> fields = frame.Fields();
    // The two sides differ in both wrong cases: another frame while there is no session yet, and a
    // second hello once there is one.
    if (session.empty() != (frame.type == FrameType::Hello)) Fail("a hello must come first, and only once");
    switch (frame.type) {
      case FrameType::Hello:
        session = OpenSession(*fields);
        return EncodeFrame(FrameType::Welcome, {{"session", session}, {"resumeMillis", kResumeMillis}});
      case FrameType::Login: return AnswerLogin(*fields);
      case FrameType::Request: return AnswerRequest(*fields, m_aesKey);
      default: Fail("a frame has the unexpected type {}", static_cast<int>(frame.type));
    }
  }

  /// The session that the hello asks for when that still exists, or else a new one.
  std::string OpenSession(const WireObject& hello) {
    if (hello.Get<int>("version") != kProtocolVersion) Fail("the client speaks another version of the protocol");
    // The sweep must come before the lookup. It drops expired sessions, and also the empty id,
    // which would otherwise count as a session to resume and leave the connection without one.
    // With 2000 ms, a session that ended at 10 s is still found at 11.5 s but not at 12.5 s.
    std::erase_if(m_sessionEnds, [](const auto& entry) { return entry.first.empty() || entry.second < Clock::now(); });
    auto session = hello.Get<std::string>("session");
    if (!m_sessionEnds.contains(session)) {
      std::random_device random;
      session = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    }
    // No time is later than this, so the entry outlasts every sweep until the ending callback in
    // Serve writes a real one.
    m_sessionEnds[session] = Clock::time_point::max();
    return session;
  }

  const std::string m_aesKey;
  // There is no lock, so only code that runs on m_thread may touch this. Declared before
  // m_context, it is still there while the context destroys its remaining handlers.
  std::map<std::string, Clock::time_point> m_sessionEnds;
  asio::io_context m_context;
  tcp::acceptor m_acceptor;
  // Fixed during construction, so that Port() can be called from other threads without touching
  // the acceptor.
  const int m_port;
  std::thread m_thread;
};

RpcServer::RpcServer(int port, std::string aesKey) : m_listener(std::make_unique<Listener>(port, std::move(aesKey))) {}
// Defined here because the unique_ptr can delete a Listener only where that class is complete.
RpcServer::~RpcServer() = default;

int RpcServer::Port() const { return m_listener->Port(); }

}  // namespace Sample
