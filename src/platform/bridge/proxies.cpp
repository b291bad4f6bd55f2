#include "platform/bridge/proxies.h"

#include "platform/bridge/bridge.h"
#include "platform/engine/scene/scene_object.h"

namespace Bridge {
namespace {

Proxies& Current() { return State::Running().GetProxies(); }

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
  if (kilobytes > 0 && lua_gc(L, LUA_GCISRUNNING, 0)) lua_gc(L, LUA_GCSTEP, kilobytes);
}

Proxies::Proxies(lua_State* L) : m_lua(L), m_all(NewTable(L, "v")), m_pinned(NewTable(L, "")) { s_grownBytes = 0; }

void Proxies::Push(lua_State* L, Object* object) {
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
  if (!object || m_detached || (object->IsDestroyed() && As<Engine::Component>(object))) return lua_pushnil(L);
  PushNew(L, *object);
}

void Proxies::PushNew(lua_State* L, Object& object) {
  Ref<Object> held = &object;
  Tell(object.HeldBytes());
  MakeRoomForGrowth(L);
  Proxy& proxy = PushEmpty(L, object.GetType());
  // A script's finaliser may have run during those allocations, and been handed the same object.
  if (object.AttachedProxy()) {
    lua_pop(L, 1);
    return Push(L, &object);
  }
  if (object.IsDestroyed()) return;

  if (m_freeSlots.empty()) {
    m_freeSlots.push_back(static_cast<int>(m_bySlot.size()));
    m_bySlot.push_back(nullptr);
  }
  proxy.slot = m_freeSlots.back();
  m_freeSlots.pop_back();
  m_bySlot[proxy.slot] = &proxy;
  proxy.object = &object;
  object.AddReference();
  object.AttachProxy(&proxy);
  lua_pushvalue(L, -1);
  StoreInSlot(L, m_all, proxy.slot);
}

void Proxies::PushDestroyed(lua_State* L, const Type& type) {
  if (m_detached) return lua_pushnil(L);
  PushEmpty(L, type);
}

Proxy& Proxies::PushEmpty(lua_State* L, const Type& type) {
  State::Running().GetClasses().PushMetatable(L, type);
  auto* proxy = new (lua_newuserdata(L, sizeof(Proxy))) Proxy{{&Proxy::Detach, &Proxy::Grow}, nullptr, &type};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  return *proxy;
}

void Proxies::Pin(lua_State* L, int index, Proxy& proxy) {
  proxy.loose = false;
  if (!proxy.object) return;
  lua_pushvalue(L, index);
  StoreInSlot(L, m_pinned, proxy.slot);
  if (!BelongsToScene(*proxy.type)) m_watchedSlots.push_back(proxy.slot);
}

void Proxies::Unpin(const Proxy& proxy) {
  lua_pushnil(m_lua);
  StoreInSlot(m_lua, m_pinned, proxy.slot);
}

void Proxies::LetGo(Proxy& proxy) {
  Object* object = std::exchange(proxy.object, nullptr);
  if (!object) return;
  if (proxy.hasFields) Unpin(proxy);
  m_bySlot[proxy.slot] = nullptr;
  m_freeSlots.push_back(proxy.slot);
  object->AttachProxy(nullptr);
  if (!object->EndsQuietly()) m_dropped.emplace_back(object);
  object->DropReference();
}

void Proxies::Collect() {
  std::erase_if(m_watchedSlots, [this](int slot) {
    Proxy* proxy = m_bySlot[slot];
    if (!proxy || !proxy->hasFields) return true;
    proxy->loose = proxy->object->ReferenceCount() == 1;
    if (proxy->loose) Unpin(*proxy);
    return proxy->loose;
  });
  while (!m_dropped.empty()) {
    const Ref<Object> object = std::move(m_dropped.back());
    m_dropped.pop_back();
  }
}

void Proxies::DetachAll() {
  m_detached = true;
  for (Proxy* proxy : m_bySlot) {
    if (proxy) LetGo(*proxy);
  }
}

int Proxies::GetField(lua_State* L) {
  const Proxy* proxy = Proxy::At(L, 1);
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
    Current().Pin(L, 1, *proxy);
  }
  lua_getfenv(L, 1);
  lua_insert(L, 2);
  lua_rawset(L, 2);
  return 0;
}

int Proxies::Finalise(lua_State* L) {
  if (Proxy* proxy = Proxy::At(L, 1)) Current().LetGo(*proxy);
  return 0;
}

}  // namespace Bridge
