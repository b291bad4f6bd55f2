/*
 * Keeps a C++ record and a Lua description of each class of one interpreter, and builds the module
 * tree and the metatables from them. Describing a class describes its bases first; publishing or
 * preloading puts it within reach of scripts; `Add` and `AddConstant` fill its sections. The
 * metatable comes last, at the first push of an object, once any postponed binding has run.
 * Helpers from a Lua chunk, run by the constructor, do the table work, so most methods here are
 * exercises in keeping the stack balanced.
 */
#include "platform/bridge/classes.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/bridge/bridge.h"
#include "platform/bridge/classes_lua.h"

namespace Bridge {

Classes::Classes(lua_State* L) : m_lua(L) {
  luaL_loadbuffer(L, kClassesLua.data(), kClassesLua.size(), "=classes");
  lua_pushcfunction(L, Proxies::GetField);
  lua_pushcfunction(L, Proxies::SetField);
  // The two functions arrive in the chunk as `...`, so their order must match `getField, setField`
  // there. The one result is the table of helpers.
  lua_call(L, 2, 1);
  m_helpers = luaL_ref(L, LUA_REGISTRYINDEX);
}

void Classes::PushHelper(lua_State* L, const char* name) const {
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_helpers);
  lua_getfield(L, -1, name);
  lua_replace(L, -2);
}

ScriptClass& Classes::NewClass(std::string_view name, const ScriptClass* base) {
  // The maps keep pointers to this record, and `m_libraries` a view of its name. A deque does not
  // move its elements when it grows at the end, so these stay valid.
  ScriptClass& created = m_classes.emplace_back(ScriptClass{std::string(name)});
  PushHelper(m_lua, "describe");
  Push(m_lua, name);
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, base ? base->description : LUA_REFNIL);
  lua_call(m_lua, 2, 2);
  // `describe` returns the description and then the class table, which is on top. Its address can
  // serve as a key because the description, held in the registry, keeps the table from being
  // collected.
  m_byTable[lua_topointer(m_lua, -1)] = &created;
  lua_pop(m_lua, 1);
  created.description = luaL_ref(m_lua, LUA_REGISTRYINDEX);
  return created;
}

ScriptClass& Classes::Describe(const Type& type) {
  if (const auto found = m_byType.find(&type); found != m_byType.end()) return *found->second;
  // The base is described while the arguments are evaluated, so it stands before the derived class
  // in `m_classes`.
  ScriptClass& created = NewClass(type.Name(), type.Base() ? &Describe(*type.Base()) : nullptr);
  created.type = &type;
  m_byType[&type] = &created;
  return created;
}

std::vector<std::string> Classes::Names() const {
  std::vector<std::string> names;
  for (const ScriptClass& described : m_classes) names.push_back(described.name);
  return names;
}

ScriptClass& Classes::Publish(const Type& type) {
  ScriptClass& described = Describe(type);
  PublishTable(described);
  return described;
}

ScriptClass& Classes::PublishLibrary(std::string_view path) {
  if (const auto found = m_libraries.find(path); found != m_libraries.end()) return *found->second;
  ScriptClass& created = NewClass(path, nullptr);
  // The key views the record's own name, since the caller's `path` may not live as long.
  m_libraries[created.name] = &created;
  PublishTable(created);
  return created;
}

void Classes::PublishTable(ScriptClass& published) {
  published.registered = true;
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, published.description);
  // `isUnbound` in the Lua chunk reads this mark: a published class counts as bound even if it has
  // no members.
  lua_pushboolean(m_lua, true);
  lua_setfield(m_lua, -2, "isPublished");
  lua_getfield(m_lua, -1, "table");
  // Only the class table is left on the stack, for `PublishValue` to pop.
  lua_replace(m_lua, -2);
  PublishValue(published.name);
}

void Classes::PublishValue(std::string_view path) {
  PushHelper(m_lua, "publish");
  Push(m_lua, path);
  lua_pushvalue(m_lua, -3);
  lua_call(m_lua, 2, 0);
  lua_pop(m_lua, 1);
}

void Classes::PushSection(const ScriptClass& owner, Section section) {
  // Indexed by the number of the `Section`, so the order must follow that enumeration.
  constexpr const char* kNames[] = {"methods", "getters", "setters", "staticGetters", "staticSetters"};
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, owner.description);
  lua_getfield(m_lua, -1, kNames[static_cast<int>(section)]);
  lua_replace(m_lua, -2);
}

void Classes::Add(const ScriptClass& owner, Section section, const char* name, lua_CFunction function) {
  PushSection(owner, section);
  lua_pushstring(m_lua, name);
  // One copy of the name becomes the closure's first upvalue, the other stays below as the key for
  // `lua_settable`.
  lua_pushvalue(m_lua, -1);
  Push(m_lua, owner.name);
  lua_pushcclosure(m_lua, function, 2);
  lua_settable(m_lua, -3);
  lua_pop(m_lua, 1);
}

void Classes::AddConstant(const ScriptClass& owner, std::string_view name) {
  PushSection(owner, Section::StaticGetters);
  Push(m_lua, name);
  // Static getters are called when read, so the value is wrapped in a function that returns it.
  // With section, name and helper above it, the value is at -4.
  PushHelper(m_lua, "constant");
  lua_pushvalue(m_lua, -4);
  lua_call(m_lua, 1, 1);
  lua_settable(m_lua, -3);
  lua_pop(m_lua, 2);
}

void Classes::Preload(const Type& type, void (*open)(State&)) {
  ScriptClass& described = Describe(type);
  described.registered = true;
  // If a binder was already waiting, the loader is in place and finds the new binder through the
  // record.
  if (std::exchange(described.open, open)) return;
  lua_getglobal(m_lua, "package");
  lua_getfield(m_lua, -1, "preload");
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, described.description);
  lua_getfield(m_lua, -1, "table");
  lua_pushcclosure(m_lua, Guarded<OpenOnRequire>, 1);
  lua_setfield(m_lua, -3, described.name.c_str());

  // The module that the class will stand in can be required too.
  if (const auto dot = described.name.find('.'); dot != std::string::npos) {
    lua_pushcfunction(m_lua, [](lua_State* L) {
      lua_getglobal(L, luaL_checkstring(L, 1));
      return 1;
    });
    lua_setfield(m_lua, -3, described.name.substr(0, dot).c_str());
  }
  lua_pop(m_lua, 3);
}

int Classes::OpenOnRequire(lua_State* L) {
  Classes& classes = State::Running().GetClasses();
  lua_pushvalue(L, lua_upvalueindex(1));
  classes.Open(classes.TypeOfTable(L, -1));
  return 1;
}

void Classes::Open(const Type* type) {
  for (; type; type = type->Base()) {
    State& state = State::Running();
    // The binder is taken out before it runs, so it runs once even if binding leads back here for
    // the same class.
    if (const auto open = std::exchange(Describe(*type).open, nullptr)) state.Protect([&](lua_State*) { open(state); });
  }
}

void Classes::PushMetatable(lua_State* L, const Type& type) {
  auto found = m_byType.find(&type);
  if (found == m_byType.end() || found->second->metatable == LUA_NOREF) {
    State::Running().Protect([&](lua_State* main) {
      // Has to come before `metatable`, which copies the members into flat tables: those that
      // `Add` enters later would not reach the objects.
      Open(&type);
      ScriptClass& described = Describe(type);
      PushHelper(main, "metatable");
      lua_rawgeti(main, LUA_REGISTRYINDEX, described.description);
      lua_call(main, 1, 2);
      const bool unbound = lua_toboolean(main, -1);
      lua_pop(main, 1);
      lua_pushcfunction(main, Proxies::Finalise);
      lua_setfield(main, -2, "__gc");
      described.metatable = luaL_ref(main, LUA_REGISTRYINDEX);
      if (unbound) Log::Warning("{} has no binding of its own: scripts can only hold it and pass it on", type.Name());
    });
    // `Describe` may have inserted the class, so the earlier iterator cannot be used.
    found = m_byType.find(&type);
  }
  // The metatable was made on the main thread, but the registry is common to all threads of the
  // interpreter, so `L` may be a coroutine.
  lua_rawgeti(L, LUA_REGISTRYINDEX, found->second->metatable);
}

std::vector<const ScriptClass*> Classes::Registered() const {
  std::vector<const ScriptClass*> registered;
  for (const ScriptClass& described : m_classes) {
    if (described.registered) registered.push_back(&described);
  }
  return registered;
}

// A library's table is found as well, but its record has a null type, so it gives null like an
// unknown table.
const Type* Classes::TypeOfTable(lua_State* L, int index) const {
  const auto found = lua_istable(L, index) ? m_byTable.find(lua_topointer(L, index)) : m_byTable.end();
  return found == m_byTable.end() ? nullptr : found->second->type;
}

}  // namespace Bridge
