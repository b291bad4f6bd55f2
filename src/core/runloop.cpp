#include "core/runloop.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "core/singleton.h"
#include "platform/base/log.h"

namespace Zarn {
namespace {

using Queue = std::deque<Ref<RunloopObserver>>;

struct Mailbox {
  Mailbox();
  ~Mailbox();
  void Stop();

  Queue posted;
  std::unordered_map<std::type_index, Queue> recycled;
};

// The lock outlives every application, because a native thread may post at any time. It guards `mailbox` and what is
// in it. Items are never run or released under it.
constinit std::mutex lock;
Mailbox* mailbox = nullptr;

Mailbox::Mailbox() {
  const std::scoped_lock guard(lock);
  mailbox = this;
}

Mailbox::~Mailbox() { Stop(); }

void Mailbox::Stop() {
  Queue dropped;
  std::unordered_map<std::type_index, Queue> kept;
  const std::scoped_lock guard(lock);
  if (mailbox == this) mailbox = nullptr;
  // Let go of the items once the lock is released, as their ends may post.
  dropped.swap(posted);
  kept.swap(recycled);
}

Ref<RunloopObserver> PopFront(Queue& queue) {
  if (queue.empty()) return nullptr;
  Ref<RunloopObserver> item = std::move(queue.front());
  queue.pop_front();
  return item;
}

Ref<RunloopObserver> TakePosted() {
  const std::scoped_lock guard(lock);
  return mailbox ? PopFront(mailbox->posted) : nullptr;
}

class FunctionItem : public RunloopObserver {
 public:
  explicit FunctionItem(std::function<void()> work) : m_work(std::move(work)) {}
  void Operate() override { m_work(); }

 private:
  std::function<void()> m_work;
};

}  // namespace

void Runloop::Open() { Engine::Service<Mailbox>(); }

Runloop& Runloop::Instance() {
  Open();
  return Singleton<Runloop>::Instance("Runloop");
}

bool Runloop::IsOpen() {
  const std::scoped_lock guard(lock);
  return mailbox != nullptr;
}

void Runloop::Add(Ref<RunloopObserver> item) {
  const std::scoped_lock guard(lock);
  if (mailbox && item) mailbox->posted.push_back(std::move(item));
}

void Runloop::Add(std::function<void()> work) { Add(New<FunctionItem>(std::move(work))); }

Ref<RunloopObserver> Runloop::TakeRecycled(std::type_index type) {
  const std::scoped_lock guard(lock);
  return mailbox ? PopFront(mailbox->recycled[type]) : nullptr;
}

void Runloop::RecycleObserver(Ref<RunloopObserver> item) {
  const RunloopObserver& object = *item;
  const auto poolWithRoom = [&]() -> Queue* {
    Queue* pool = mailbox ? &mailbox->recycled[typeid(object)] : nullptr;
    return pool && pool->size() < MaxRecycle ? pool : nullptr;
  };
  std::unique_lock guard(lock);
  if (!poolWithRoom()) return;
  guard.unlock();
  item->Reset();
  guard.lock();
  if (Queue* pool = poolWithRoom()) pool->push_back(std::move(item));
}

void Runloop::Update() {
  for (int count = 0; count < MaxOperateCount; ++count) {
    const Ref<RunloopObserver> item = TakePosted();
    if (!item) return;
    Log::Guard([&] { item->Operate(); });
  }
}

void Runloop::OnApplicationQuit() { Engine::Service<Mailbox>().Stop(); }

void Runloop::OnDestroy() {
  // Nothing reads the queue any more, so nothing is let in.
  if (Mailbox* open = Engine::FindService<Mailbox>()) open->Stop();
}

}  // namespace Zarn
