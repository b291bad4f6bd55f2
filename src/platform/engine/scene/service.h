#pragma once

#include <atomic>

namespace Engine {

/// The singletons of one application. See `Service`.
class Services {
 public:
  struct Kind {
    void* (*create)();
    void (*stop)(void*);
    void (*destroy)(void*);
    std::atomic<void*> instance = nullptr;
  };

  template <class T>
  static inline constinit Kind kind{[]() -> void* { return new T(); },
                                    []([[maybe_unused]] void* service) {
                                      if constexpr (requires(T & t) { t.Stop(); }) static_cast<T*>(service)->Stop();
                                    },
                                    [](void* service) { delete static_cast<T*>(service); }};

  static void* Create(Kind& kind);
  /// Calls `Stop()` on those that have one, then destroys all; both from the youngest to the oldest.
  static void EndAll();
};

/// The application's one `T`, made at its first use and destroyed with the application, so that nothing is left for the
/// next. State that would otherwise be a static variable lives in a service.
///
/// A service that owns threads has a `Stop()` that joins them: it is called before any service is destroyed.
/// The first use must be on the main thread.
template <class T>
T& Service() {
  void* instance = Services::kind<T>.instance.load(std::memory_order_acquire);
  return *static_cast<T*>(instance ? instance : Services::Create(Services::kind<T>));
}

/// The service if it exists; this never makes one.
template <class T>
T* FindService() {
  return static_cast<T*>(Services::kind<T>.instance.load(std::memory_order_acquire));
}

}  // namespace Engine
