#pragma once

#include <lua.hpp>
#include <vector>

#include "platform/base/ref.h"

namespace Bridge {

/// The userdata that stands for an object in the scripts. It owns a reference until the object is destroyed, and then
/// stands for the destroyed object (see `Anchor::outlivedBy`).
struct Proxy : ObjectProxy {
  /// Null for any other value.
  static Proxy* At(lua_State* L, int index) {
    auto* proxy = static_cast<Proxy*>(lua_touserdata(L, index));
    return proxy && lua_objlen(L, index) == sizeof(Proxy) && proxy->detach == &Detach ? proxy : nullptr;
  }

  static void Detach(ObjectProxy& proxy);
  static void Grow(ObjectProxy& proxy, std::size_t bytes);

  /// Null once the object is destroyed.
  Object* object;
  const Type* type;
  int slot;
  /// Whether a script has given it fields of its own. They are the userdata's environment table.
  bool hasFields;
  /// It has fields, but is not kept alive for their sake because only the scripts hold the object.
  bool loose;
};

/// Keeps one proxy per object, destroyed or not.
///
/// The collector may take a proxy that no script holds, unless it has fields: then it is pinned for as long as the host
/// holds the object too, or a handle or a reference to the destroyed object, and so could hand it to a script again.
class Proxies {
 public:
  explicit Proxies(lua_State* L);

  /// Pushes nil for null. A destroyed object is nil too, unless `keepsDestroyed`: then it is the value that stood for
  /// it, or a new one of its class that has no object.
  void Push(lua_State* L, Object* object, bool keepsDestroyed);
  /// The same for the destroyed object of that anchor, which is of `type` unless a stand-in tells otherwise.
  void PushOutlived(lua_State* L, Anchor& anchor, const Type& type);
  /// The anchor of the destroyed object that the proxy at `index` stands for, for a handle to keep.
  Anchor& Outlived(lua_State* L, int index, Proxy& proxy);
  /// The host is about to see the object of a loose proxy, and may keep it.
  void Pin(lua_State* L, int index, Proxy& proxy);

  void Collect();
  void DetachAll();

  /// Makes the collector work as if the proxies had taken what their objects have grown by since it last did (see
  /// `Object::Grew`). Each bound call ends with this, since growth may come in the middle of anything.
  static void MakeRoomForGrowth(lua_State* L) {
    if (s_grownBytes >= kStepBytes) MakeRoom(L);
  }

  /// All that the collector has been told that objects hold, as their proxies were made and as they grew, since the
  /// program began.
  static std::size_t ToldBytes() { return s_toldBytes; }

  /// The script functions `(proxy, key)` and `(proxy, key, value)`, and the proxies' finaliser.
  static int GetField(lua_State* L);
  static int SetField(lua_State* L);
  static int Finalise(lua_State* L);

 private:
  friend struct Proxy;

  /// The collector steps by kilobytes.
  static constexpr std::size_t kStepBytes = 1024;
  static inline std::size_t s_grownBytes = 0;
  static inline std::size_t s_toldBytes = 0;
  static void Tell(std::size_t bytes) {
    s_grownBytes += bytes;
    s_toldBytes += bytes;
  }
  static void MakeRoom(lua_State* L);

  void PushNew(lua_State* L, Object& object);
  Proxy& PushEmpty(lua_State* L, const Type& type);
  void Unpin(const Proxy& proxy);
  void LetGo(Proxy& proxy);
  /// Keeps the value at `index` as the stand-in of the destroyed object of that anchor.
  void KeepStandIn(lua_State* L, int index, Proxy& proxy, Anchor& anchor);
  void PinStandIn(lua_State* L, int index, Proxy& proxy);

  lua_State* m_lua;
  /// Registry numbers of the tables from slots to proxies: the weak one of all, and the strong one of those pinned.
  int m_all;
  int m_pinned;
  /// The proxies that have an object; slot 0 is not used.
  std::vector<Proxy*> m_bySlot{nullptr};
  std::vector<int> m_freeSlots;
  /// Pinned proxies whose object the host may stop holding without destroying it.
  std::vector<int> m_watchedSlots;
  /// Registry numbers of the tables from stand-ins' addresses to the stand-ins of destroyed objects: the weak one of
  /// all, and the strong one of those that have fields, which are watched until nothing else keeps their anchor.
  int m_standIns;
  int m_pinnedStandIns;
  std::vector<Proxy*> m_watchedStandIns;
  /// Dropped later, because the collector runs in the middle of anything and a destructor must not.
  std::vector<Ref<Object>> m_dropped;
  bool m_detached = false;
};

}  // namespace Bridge
