#pragma once

#include <functional>
#include <typeindex>

#include "platform/engine/scene/component.h"

namespace Zarn {

/// A piece of work for the main thread.
class RunloopObserver : public Object {
  OBJECT(Object, "Zarn.RunloopObserver");

  virtual void Operate() {}
  /// Clears the item before it is kept for reuse.
  virtual void Reset() {}
};

/// The only road from other threads to the main thread. Items run in the order posted, at most two in a frame; one
/// that fails is logged and counts as run.
///
/// Any thread may post, also before the component exists. From the application's quit on, or once the component has
/// been destroyed, posts are dropped and `Create` gives null.
class Runloop : public Engine::Component {
  OBJECT(Component, "Zarn.Runloop");

  static constexpr int MaxOperateCount = 2;
  static constexpr std::size_t MaxRecycle = 64;

  /// Lets the application's threads post. Start-up calls this before anything else.
  static void Open();
  static Runloop& Instance();

  static void Add(Ref<RunloopObserver> item);
  static void Add(std::function<void()> work);

  /// A recycled item of exactly that class, or else a new one; null once the run loop is gone.
  template <class T>
  static Ref<T> Create() {
    if (!IsOpen()) return nullptr;
    const Ref<RunloopObserver> recycled = TakeRecycled(typeid(T));
    return recycled ? Ref<T>(static_cast<T*>(recycled.Get())) : New<T>();
  }
  /// Resets the item and keeps it for `Create`, unless enough of its class are kept.
  static void RecycleObserver(Ref<RunloopObserver> item);

 private:
  static bool IsOpen();
  static Ref<RunloopObserver> TakeRecycled(std::type_index type);

  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

}  // namespace Zarn
