#pragma once

#include "platform/base/ref.h"

struct lua_State;

namespace Bridge {

class State;

/// A script value that the host holds on to. It knows its interpreter: once that is closed the value counts as absent.
/// It may be dropped on any thread. Using one takes "platform/bridge/bridge.h".
class Reference {
 public:
  Reference() = default;
  /// Refers to the value at a position of the stack; nil gives an absent reference.
  Reference(lua_State* L, int index);

  explicit operator bool() const;
  /// Whether a value was given, even if its interpreter has been closed since.
  bool WasSet() const { return static_cast<bool>(m_slot); }
  /// The same for every reference to one script value; null for an absent one.
  const void* Identity() const;
  bool operator==(const Reference& other) const { return Identity() == other.Identity(); }

  /// Pushes nil for an absent reference.
  void Push(lua_State* L) const;

 private:
  struct Slot;

  Ref<Slot> m_slot;
};

class Function : public Reference {
 public:
  using Reference::Reference;

  /// Calls the function in protected mode and checks its first result, if one is asked for. A script error is a failure
  /// that carries its text and traceback; so is calling an absent function.
  template <class Result = void, class... Args>
  Result Call(const Args&... args) const;

 private:
  State& Interpreter() const;
};

class Table : public Reference {
 public:
  using Reference::Reference;

  /// A new, empty table in the open interpreter.
  static Table Create();

  /// Both go past the table's metatable.
  template <class Key, class Mapped>
  void Set(const Key& key, const Mapped& value) const;
  template <class Result, class Key>
  Result Get(const Key& key) const;
};

}  // namespace Bridge
