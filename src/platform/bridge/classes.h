#pragma once

#include <deque>
#include <lua.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/type.h"

namespace Bridge {

class State;

/// The tables of a class's description that hold its members.
enum class Section { Methods, Getters, Setters, StaticGetters, StaticSetters };

/// What the scripts know of one class or library.
struct ScriptClass {
  std::string name;
  /// Null for a library.
  const Type* type = nullptr;
  /// Registry numbers. The metatable is made when the first object is pushed.
  int description = LUA_NOREF;
  int metatable = LUA_NOREF;
  /// Binds the class, if that has been put off.
  void (*open)(State&) = nullptr;
  /// Whether it stands in the tree of modules, or will once it is opened; not only as a base or an instance.
  bool registered = false;
};

/// The classes of one interpreter. A class is described when it is first named, as a base too, so that classes can be
/// bound in any order, and an object of a class without a binding shows the members of its bases.
class Classes {
 public:
  explicit Classes(lua_State* L);

  bool IsDescribed(const Type& type) const { return m_byType.contains(&type); }
  /// The full names of the classes and libraries described so far.
  std::vector<std::string> Names() const;
  ScriptClass& Describe(const Type& type);
  /// Each puts the class's table at the path of its name.
  ScriptClass& Publish(const Type& type);
  ScriptClass& PublishLibrary(std::string_view path);
  /// Pops a value and puts it at a dotted path, making the modules on the way.
  void PublishValue(std::string_view path);
  void Preload(const Type& type, void (*open)(State&));

  /// The function's upvalues are its own name and its class's, for the texts of errors.
  void Add(const ScriptClass& owner, Section section, const char* name, lua_CFunction function);
  /// Pops the value.
  void AddConstant(const ScriptClass& owner, std::string_view name);

  /// What the tree of modules offers, in the order of registration.
  std::vector<const ScriptClass*> Registered() const;

  void PushMetatable(lua_State* L, const Type& type);
  /// The class that the value at `index` is the table of; null for any other value.
  const Type* TypeOfTable(lua_State* L, int index) const;

 private:
  ScriptClass& NewClass(std::string_view name, const ScriptClass* base);
  void PublishTable(ScriptClass& published);
  void PushSection(const ScriptClass& owner, Section section);
  void PushHelper(lua_State* L, const char* name) const;
  void Open(const Type* type);
  static int OpenOnRequire(lua_State* L);

  lua_State* m_lua;
  int m_helpers;
  std::deque<ScriptClass> m_classes;
  std::unordered_map<const Type*, ScriptClass*> m_byType;
  std::unordered_map<std::string_view, ScriptClass*> m_libraries;
  std::unordered_map<const void*, const ScriptClass*> m_byTable;
};

}  // namespace Bridge
