/*
 * Keeps script values in the interpreter's registry on the host's behalf. Copies of a `Reference`
 * share one slot, whose destructor has its `State` release the registry number. Each use first
 * asks whether that state is still open, so a reference that outlives its interpreter acts as an
 * absent one.
 */
#include "platform/bridge/reference.h"

#include <lua.hpp>

#include "platform/base/failure.h"
#include "platform/bridge/state.h"

namespace Bridge {

struct Reference::Slot : Object {
  ~Slot() override { state->Release(number); }

  Ref<State> state = &State::Running();
  int number = LUA_NOREF;
  const void* identity = nullptr;
};

Reference::Reference(lua_State* L, int index) {
  if (lua_isnoneornil(L, index)) return;
  m_slot = New<Slot>();
  m_slot->identity = lua_topointer(L, index);
  lua_pushvalue(L, index);
  // Pops the copy pushed above, so the caller's stack stays as it was.
  m_slot->number = luaL_ref(L, LUA_REGISTRYINDEX);
}

Reference::operator bool() const { return m_slot && m_slot->state->IsOpen(); }

const void* Reference::Identity() const { return *this ? m_slot->identity : nullptr; }

void Reference::Push(lua_State* L) const {
  if (*this) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_slot->number);
  } else {
    lua_pushnil(L);
  }
}

State& Function::Interpreter() const {
  if (!*this) Fail("the script function has been released");
  return State::Get();
}

Table Table::Create() {
  Table table;
  State::Get().Protect([&](lua_State* L) {
    lua_newtable(L);
    table = Table(L, -1);
  });
  return table;
}

}  // namespace Bridge
