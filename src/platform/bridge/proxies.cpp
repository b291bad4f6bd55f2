#include "platform/bridge/proxies.h"

#include <algorithm>

#include "platform/bridge/bridge.h"
#include "platform/engine/scene/scene_object.h"

namespace Bridge {
namespace {

Proxies& Current() { return State::Running().GetProxies(); }

// Mode "v" lets the collector clear entries whose value nothing else holds; an empty mode makes an
// ordinary, strong table.
int NewTable(lua_State* L, const char* mode) {
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushstring(L, mode);
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Pops the value.
void StoreInSlot(lua_State* L, int table, int slot) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, table);
  lua_insert(L, -2);
  lua_rawseti(L, -2, slot);
  lua_pop(L, 1);
}

// Sets an entry of a table of the registry, keyed by the proxy's address, to the value at `index` (or to nil at 0).
void SetByAddress(lua_State* L, int table, const Proxy& proxy, int index) {
  // Made absolute before the pushes below move the top: with three values on the stack, -1 becomes
  // 3.
  if (index < 0) index += lua_gettop(L) + 1;
  lua_rawgeti(L, LUA_REGISTRYINDEX, table);
  lua_pushlightuserdata(L, const_cast<Proxy*>(&proxy));
  if (index == 0) {
    lua_pushnil(L);
  } else {
    lua_pushvalue(L, index);
  }
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

bool BelongsToScene(const Type& type) {
  return type.IsA(Engine::Component::kType) || type.IsA(Engine::SceneObject::kType);
}

}  // namespace

void Proxy::Detach(ObjectProxy& proxy) { Current().LetGo(static_cast<Proxy&>(proxy)); }

void Proxy::Grow(ObjectProxy&, std::size_t bytes) { Proxies::Tell(bytes); }

// The collector sees only the small proxies: it is made to work as if they had taken all that their objects hold.
void Proxies::MakeRoom(lua_State* L) {
  // The collector counts in 32 bits on some builds.
  constexpr std::size_t kMostKilobytes = 1 << 20;
  const int kilobytes = static_cast<int>(std::min(std::exchange(s_grownBytes, 0) / kStepBytes, kMostKilobytes));
  // A step would run even a stopped collector, so it is left alone. The count is reset either way.
  if (kilobytes > 0 && lua_gc(L, LUA_GCISRUNNING, 0)) lua_gc(L, LUA_GCSTEP, kilobytes);
}

Proxies::Proxies(lua_State* L)
    : m_lua(L),
      m_all(NewTable(L, "v")),
      m_pinned(NewTable(L, "")),
      m_standIns(NewTable(L, "v")),
      m_pinnedStandIns(NewTable(L, "")) {
  s_grownBytes = 0;
}

void Proxies::Push(lua_State* L, Object* object, bool keepsDestroyed) {
  Ref<Object> condemned;
  if (object && object->AttachedProxy()) {
    auto& proxy = static_cast<Proxy&>(*object->AttachedProxy());
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_all);
    lua_rawgeti(L, -1, proxy.slot);
    lua_replace(L, -2);
    if (!lua_isnil(L, -1)) return;
    // The collector has condemned the proxy, but not yet finalised it. An object that ends quietly would end with it.
    lua_pop(L, 1);
    condemned = object;
    LetGo(proxy);
  }
  if (!object || m_detached) return lua_pushnil(L);
  if (object->IsDestroyed()) {
    return keepsDestroyed ? PushOutlived(L, object->OutlivedAnchor(), object->GetType()) : lua_pushnil(L);
  }
  PushNew(L, *object);
}

void Proxies::PushNew(lua_State* L, Object& object) {
  // The allocations below may run finalisers, which could drop the last other reference.
  Ref<Object> held = &object;
  Tell(object.HeldBytes());
  MakeRoomForGrowth(L);
  Proxy& proxy = PushEmpty(L, object.GetType());
  // A script's finaliser may have run during those allocations, and been handed the same object.
  if (object.AttachedProxy()) {
    lua_pop(L, 1);
    return Push(L, &object, false);
  }
  // Destroyed meanwhile: the proxy stays on the stack without an object, as a destroyed one.
  if (object.IsDestroyed()) return;

  if (m_freeSlots.empty()) {
    m_freeSlots.push_back(static_cast<int>(m_bySlot.size()));
    m_bySlot.push_back(nullptr);
  }
  proxy.slot = m_freeSlots.back();
  m_freeSlots.pop_back();
  m_bySlot[proxy.slot] = &proxy;
  proxy.object = &object;
  // Dropped again in LetGo. Collect counts on the proxy owning exactly one.
  object.AddReference();
  object.AttachProxy(&proxy);
  lua_pushvalue(L, -1);
  StoreInSlot(L, m_all, proxy.slot);
}

void Proxies::PushOutlived(lua_State* L, Anchor& anchor, const Type& type) {
  if (m_detached) return lua_pushnil(L);
  const Type* standInType = &type;
  if (const auto* standIn = static_cast<const Proxy*>(anchor.outlivedBy)) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_standIns);
    lua_pushlightuserdata(L, anchor.outlivedBy);
    lua_rawget(L, -2);
    lua_replace(L, -2);
    if (!lua_isnil(L, -1)) return;
    // Condemned, and so held by no script any more.
    lua_pop(L, 1);
    standInType = standIn->type;
  }
  Proxy& proxy = PushEmpty(L, *standInType);
  KeepStandIn(L, lua_gettop(L), proxy, anchor);
}

Anchor& Proxies::Outlived(lua_State* L, int index, Proxy& proxy) {
  if (!proxy.outlived) KeepStandIn(L, index, proxy, *new Anchor{nullptr, 0});
  return *proxy.outlived;
}

void Proxies::KeepStandIn(lua_State* L, int index, Proxy& proxy, Anchor& anchor) {
  proxy.Outlive(anchor);
  SetByAddress(L, m_standIns, proxy, index);
  if (proxy.hasFields) PinStandIn(L, index, proxy);
}

void Proxies::PinStandIn(lua_State* L, int index, Proxy& proxy) {
  SetByAddress(L, m_pinnedStandIns, proxy, index);
  if (std::ranges::find(m_watchedStandIns, &proxy) == m_watchedStandIns.end()) m_watchedStandIns.push_back(&proxy);
}

Proxy& Proxies::PushEmpty(lua_State* L, const Type& type) {
  State::Running().GetClasses().PushMetatable(L, type);
  // Built before it gets its metatable, so that Finalise cannot meet raw memory.
  auto* proxy = new (lua_newuserdata(L, sizeof(Proxy))) Proxy{{&Proxy::Detach, &Proxy::Grow}, nullptr, &type};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  return *proxy;
}

void Proxies::Pin(lua_State* L, int index, Proxy& proxy) {
  proxy.loose = false;
  if (!proxy.object) {
    if (proxy.outlived) PinStandIn(L, index, proxy);
    return;
  }
  lua_pushvalue(L, index);
  StoreInSlot(L, m_pinned, proxy.slot);
  // Objects of the scene are not watched: their pin stays until LetGo.
  if (!BelongsToScene(*proxy.type)) m_watchedSlots.push_back(proxy.slot);
}

void Proxies::Unpin(const Proxy& proxy) {
  lua_pushnil(m_lua);
  StoreInSlot(m_lua, m_pinned, proxy.slot);
}

void Proxies::LetGo(Proxy& proxy) {
  // Cleared first, so that a later call, such as the finaliser's after a destruction, takes the
  // branch below.
  Object* object = std::exchange(proxy.object, nullptr);
  if (!object) {
    proxy.LetGoOfAnchor();
    // The userdata may be about to be freed, so no pointer to it may stay behind.
    std::erase(m_watchedStandIns, &proxy);
    return;
  }
  // Destroyed: the same value goes on standing for the object, unless the collector has already condemned it.
  if (proxy.outlived) {
    lua_rawgeti(m_lua, LUA_REGISTRYINDEX, m_all);
    lua_rawgeti(m_lua, -1, proxy.slot);
    if (lua_isnil(m_lua, -1)) {
      proxy.LetGoOfAnchor();
    } else {
      KeepStandIn(m_lua, lua_gettop(m_lua), proxy, *proxy.outlived);
    }
    lua_pop(m_lua, 2);
  }
  // Has to come before the slot is free for another proxy.
  if (proxy.hasFields) Unpin(proxy);
  m_bySlot[proxy.slot] = nullptr;
  m_freeSlots.push_back(proxy.slot);
  object->AttachProxy(nullptr);
  // This second reference keeps the object alive past the drop below, so that its end waits for
  // Collect instead of running inside a finaliser.
  if (!object->EndsQuietly()) m_dropped.emplace_back(object);
  object->DropReference();
}

void Proxies::Collect() {
  std::erase_if(m_watchedSlots, [this](int slot) {
    Proxy* proxy = m_bySlot[slot];
    if (!proxy || !proxy->hasFields) return true;
    // A count of 1 is the proxy's own reference: only scripts can reach the object. Its pin goes,
    // and FindObject pins it again if a script still uses it. At 2 or more the host could push it
    // again and expect the fields.
    proxy->loose = proxy->object->ReferenceCount() == 1;
    if (proxy->loose) Unpin(*proxy);
    return proxy->loose;
  });
  std::erase_if(m_watchedStandIns, [this](Proxy* proxy) {
    // Nothing but the stand-in keeps the anchor: the host can no longer hand it to a script.
    if (proxy->outlived && proxy->outlived->users > 1) return false;
    SetByAddress(m_lua, m_pinnedStandIns, *proxy, 0);
    return true;
  });
  while (!m_dropped.empty()) {
    // Taken off the list before it ends, since its end may put further objects there.
    const Ref<Object> object = std::move(m_dropped.back());
    m_dropped.pop_back();
  }
}

void Proxies::DetachAll() {
  // Set first: releasing objects may run code that pushes others, and a new proxy would change the
  // list being walked.
  m_detached = true;
  for (Proxy* proxy : m_bySlot) {
    if (proxy) LetGo(*proxy);
  }
}

int Proxies::GetField(lua_State* L) {
  const Proxy* proxy = Proxy::At(L, 1);
  // Without fields of its own, a userdata has the environment it was created with, which other
  // values share.
  if (!proxy || !proxy->hasFields) return 0;
  lua_settop(L, 2);
  lua_getfenv(L, 1);
  lua_insert(L, 2);
  lua_rawget(L, 2);
  return 1;
}

int Proxies::SetField(lua_State* L) {
  Proxy* proxy = Proxy::At(L, 1);
  if (!proxy) return 0;
  lua_settop(L, 3);
  if (!proxy->hasFields) {
    lua_newtable(L);
    lua_setfenv(L, 1);
    proxy->hasFields = true;
    // Were the proxy collected while the host keeps the object, the next Push would make one
    // without these fields.
    Current().Pin(L, 1, *proxy);
  }
  lua_getfenv(L, 1);
  // The stack is now proxy, fields, key, value, as lua_rawset needs it.
  lua_insert(L, 2);
  lua_rawset(L, 2);
  return 0;
}

int Proxies::Finalise(lua_State* L) {
  if (Proxy* proxy = Proxy::At(L, 1)) Current().LetGo(*proxy);
  return 0;
}

}  // namespace Bridge
