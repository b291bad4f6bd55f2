/*
 * Keeps a link to the server on one network thread and passes data to and from the caller through
 * a locked outbox and inbox. Dialling leads to a greeting, and the server's welcome opens the
 * link. When an open link drops, it redials until the session is resumed or its time runs out.
 * Public calls touch the locked members and post steps; the connection's state belongs to the
 * network thread alone.
 */
#include "platform/packages/server_client/link.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <mutex>
#include <thread>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"
#include "platform/packages/server_client/channel.h"

namespace Wire {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kRedialPause{200};

class TcpLink final : public Link, public std::enable_shared_from_this<TcpLink> {
 public:
  TcpLink(std::shared_ptr<asio::io_context> context, std::string host, int port)
      : m_context(std::move(context)), m_host(std::move(host)), m_port(port) {}

  void Start() { Post(&TcpLink::Dial); }

  bool Send(Bytes frame) override {
    const std::scoped_lock guard(m_lock);
    if (m_ended) return false;
    // Tested before the frame is added, so the outbox may pass the limit by one frame.
    if (m_outbox.size() > Channel::kMaxBacklog) Fail("too much is waiting to be sent to the game server");
    // One flush is posted when the outbox stops being empty, and later frames ride along with it.
    // The lock keeps that flush from taking the outbox before the frame is in.
    if (m_outbox.empty()) Post(&TcpLink::Flush);
    m_outbox.insert(m_outbox.end(), frame.begin(), frame.end());
    return true;
  }

  std::deque<Arrival> TakeArrivals() override {
    const std::scoped_lock guard(m_lock);
    return std::exchange(m_inbox, {});
  }

  void Forget(const Arrival& arrival) override {
    const std::scoped_lock guard(m_lock);
    // The `min` keeps the unsigned size from wrapping below zero.
    m_inboxSize -= std::min(SizeOf(arrival), m_inboxSize);
  }

  void Close() override {
    const std::scoped_lock guard(m_lock);
    m_inbox.clear();
    // A link that has already ended is finished by `GiveUp`, so nothing is posted for it.
    if (!std::exchange(m_ended, true)) Post(&TcpLink::Finish);
  }

 private:
  enum class State { Opening, Open, Resuming, Finished };

  // The bound pointer keeps the link alive until the step has run.
  void Post(void (TcpLink::*step)()) { asio::post(*m_context, std::bind(step, shared_from_this())); }

  // From here on, everything runs on the network thread.

  /// A completion handler that keeps the link alive, and is skipped when the link has finished meanwhile.
  template <class Next>
  auto Then(Next next) {
    return [self = shared_from_this(), next](auto... results) -> std::invoke_result_t<Next, decltype(results)...> {
      if (self->m_state != State::Finished) next(std::move(results)...);
    };
  }

  // Resolves, connects and greets in turn. An error on the way goes to `OnEnd` without a fault, as
  // a dropped link does.
  void Dial() {
    const auto connected = Then([this](asio::error_code error, tcp::endpoint) { error ? OnEnd({}) : Greet(); });
    const auto resolved = Then([this, connected](asio::error_code error, tcp::resolver::results_type addresses) {
      if (error) return OnEnd({});
      asio::async_connect(m_dialling, addresses, connected);
    });
    m_resolver.async_resolve(m_host, std::to_string(m_port), tcp::resolver::numeric_service, resolved);
  }

  void Greet() {
    // The move leaves `m_dialling` as a fresh socket, ready for another dial.
    m_channel = std::make_shared<Channel>(std::move(m_dialling));
    m_channel->Start(
        {Then([this](Frame frame) { m_state == State::Open ? Queue(std::move(frame)) : OnWelcome(frame); }),
         [this] { return HasRoom(); }, Then([this](Channel::Ending ending) { OnEnd(ending); })});
    // The session is empty on the first greeting; afterwards it names the one to resume.
    m_channel->Send(EncodeFrame(FrameType::Hello, {{"version", kProtocolVersion}, {"session", m_session}}));
  }

  void OnWelcome(const Frame& frame) {
    const Ref<WireObject> fields = frame.type == FrameType::Welcome ? frame.Fields() : nullptr;
    // Thrown inside the channel's frame handler, this comes back through `OnEnd` as a violation,
    // and the link gives up.
    if (!fields) Fail("the first frame is no welcome");
    const bool resuming = m_state == State::Resuming;
    // Another session means that the old one was not resumed. It is compared before `m_session` is
    // overwritten.
    if (resuming && fields->Get<std::string>("session") != m_session) return GiveUp();

    m_session = fields->Get<std::string>("session");
    m_resumeTime = std::chrono::milliseconds(fields->Get<int>("resumeMillis"));
    // `Flush` does nothing unless the state is `Open`, so this has to come before it.
    m_state = State::Open;
    m_deadline.cancel();
    Queue(resuming ? Change::Resumed : Change::Opened);
    Flush();
  }

  void OnEnd(const Channel::Ending& ending) {
    // The fault goes first, since `Queue` drops whatever follows the final change.
    if (!ending.fault.empty()) Queue(Fault{ending.fault});
    if (m_state == State::Opening || ending.violation || m_resumeTime.count() <= 0) return GiveUp();

    // The deadline is set on leaving `Open`, and failed redials do not extend it. With a
    // `resumeMillis` of 5000, dials go on 200 ms after each failure until five seconds from the
    // drop.
    if (std::exchange(m_state, State::Resuming) == State::Open) {
      Queue(Change::Retrying);
      m_deadline.expires_after(m_resumeTime);
      m_deadline.async_wait(Then([this](asio::error_code cancelled) {
        // The state is tested too, because a wait that had already expired when it was cancelled
        // still arrives without an error.
        if (!cancelled && m_state == State::Resuming) GiveUp();
      }));
    }
    m_redial.expires_after(kRedialPause);
    m_redial.async_wait(Then([this](asio::error_code) { Dial(); }));
  }

  /// Hands the outbox to the channel, once that has got rid of most of what it was given before.
  void Flush() {
    // Frames stay in the outbox meanwhile, and `OnWelcome` flushes them.
    if (m_state != State::Open) return;
    if (m_channel->Backlog() < kMaxSize) return m_channel->Send(TakeOutbox());
    // A new expiry cancels the earlier wait, so repeated flushes leave one retry pending.
    m_congestion.expires_after(std::chrono::milliseconds(10));
    m_congestion.async_wait(Then([this](asio::error_code cancelled) {
      if (!cancelled) Flush();
    }));
  }

  Bytes TakeOutbox() {
    const std::scoped_lock guard(m_lock);
    return std::exchange(m_outbox, {});
  }

  bool HasRoom() {
    const std::scoped_lock guard(m_lock);
    return m_inboxSize < Channel::kMaxBacklog;
  }

  static std::size_t SizeOf(const Arrival& arrival) {
    const Frame* frame = std::get_if<Frame>(&arrival);
    // The fixed part makes arrivals without a body count as well, so many tiny ones still fill the
    // inbox.
    return sizeof arrival + (frame ? frame->body.size() : 0);
  }

  void Queue(Arrival arrival) {
    // This points into `arrival`, so it must be read before the move below.
    const Change* change = std::get_if<Change>(&arrival);
    const std::scoped_lock guard(m_lock);
    if (m_ended) return;
    // Set under the same lock that queues the final change, so nothing can be queued after it.
    m_ended = change && (*change == Change::NotOpened || *change == Change::Lost);
    m_inboxSize += SizeOf(arrival);
    m_inbox.push_back(std::move(arrival));
  }

  void GiveUp() {
    // The state tells which change to report, and `Finish` overwrites it.
    Queue(m_state == State::Opening ? Change::NotOpened : Change::Lost);
    Finish();
  }

  void Finish() {
    // Set first: operations cancelled below still complete, and `Then` skips their handlers
    // because of this.
    m_state = State::Finished;
    asio::error_code ignored;
    m_dialling.close(ignored);
    m_resolver.cancel();
    for (asio::steady_timer* timer : {&m_redial, &m_deadline, &m_congestion}) timer->cancel();
    // The channel's handlers hold the link while the link holds the channel; closing it breaks
    // that cycle.
    if (m_channel) std::exchange(m_channel, nullptr)->Close();
  }

  const std::shared_ptr<asio::io_context> m_context;
  const std::string m_host;
  const int m_port;

  /// Guards the four below, which both threads use. What the main thread has taken counts until it is forgotten.
  std::mutex m_lock;
  Bytes m_outbox;
  std::deque<Arrival> m_inbox;
  std::size_t m_inboxSize = 0;
  bool m_ended = false;

  State m_state = State::Opening;
  std::string m_session;
  std::chrono::milliseconds m_resumeTime{0};
  tcp::resolver m_resolver{*m_context};
  tcp::socket m_dialling{*m_context};
  std::shared_ptr<Channel> m_channel;
  asio::steady_timer m_redial{*m_context};
  asio::steady_timer m_deadline{*m_context};
  asio::steady_timer m_congestion{*m_context};
};

/// The one thread of all links, so that closing a link never waits for a slow name lookup.
class NetworkThread {
 public:
  ~NetworkThread() { Stop(); }

  std::shared_ptr<Link> Open(std::string host, int port) {
    const auto link = std::make_shared<TcpLink>(m_context, std::move(host), port);
    std::erase_if(m_links, [](const auto& old) { return old.expired(); });
    m_links.push_back(link);
    link->Start();
    return link;
  }

  // The links are closed first, since their open sockets and timers would keep `run` busy.
  // Dropping the work guard then lets it return, and the thread can be joined.
  void Stop() {
    for (const auto& weak : m_links) {
      if (const auto link = weak.lock()) link->Close();
    }
    m_work.reset();
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  std::shared_ptr<asio::io_context> m_context = std::make_shared<asio::io_context>();
  asio::executor_work_guard<asio::io_context::executor_type> m_work{m_context->get_executor()};
  // Weak, so that a link's life is left to its callers and its pending operations.
  std::vector<std::weak_ptr<Link>> m_links;
  // Declared last, so the context and its work guard exist before the thread starts. A failure
  // that escapes a handler leaves `run`, and the loop enters it again; running out of work stops
  // the context and ends the loop.
  std::thread m_thread{[this] {
    while (!m_context->stopped()) Log::Guard([this] { m_context->run(); });
  }};
};

}  // namespace

std::shared_ptr<Link> Link::Open(std::string host, int port) {
  return Engine::Service<NetworkThread>().Open(std::move(host), port);
}

}  // namespace Wire
