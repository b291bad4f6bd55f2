#pragma once

#include <mutex>

#include "platform/engine/scene/service.h"

namespace Zarn {

/// A value of the application that the core writes on its own threads, at any time, and the main thread reads.
/// It begins as `Initial`. What is written while no application has called `Open` is dropped.
template <class Value, auto& Initial>
class Reported {
 public:
  /// Main thread, before the core can write.
  static void Open() { Engine::Service<Holder>(); }

  /// Main thread.
  static Value Get() {
    const Holder& holder = Engine::Service<Holder>();
    const std::scoped_lock guard(s_lock);
    return holder.value;
  }

  static void Set(Value value) {
    const std::scoped_lock guard(s_lock);
    if (s_holder) s_holder->value = std::move(value);
  }

 private:
  struct Holder {
    Holder() { Publish(this); }
    ~Holder() { Publish(nullptr); }

    Value value = Initial;
  };

  static void Publish(Holder* holder) {
    const std::scoped_lock guard(s_lock);
    s_holder = holder;
  }

  // These outlive every application, as the core's threads may.
  static inline constinit std::mutex s_lock;
  static inline Holder* s_holder = nullptr;
};

}  // namespace Zarn
