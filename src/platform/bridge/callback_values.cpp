/*
 * Turns what a script offers as a callback into a `CallbackList` of one kind, and back again.
 * `CheckCallback` and `PushCallback` are the two ends, and the script's constructors, `+` and `-`
 * are built on them. Plain functions become entries through the factory of the running
 * interpreter's `Adapters`.
 */
#include "platform/bridge/callback_values.h"

#include "platform/base/numbers.h"
#include "platform/bridge/bridge.h"

namespace Bridge {
namespace {

Adapters& CurrentAdapters() { return State::Running().GetAdapters(); }

const CallbackObject* FindCallback(lua_State* L, int index) {
  return static_cast<CallbackObject*>(FindObject(L, index, CallbackObject::kType));
}

// Its upvalues are its name and the kind's number among those declared.
int Construct(lua_State* L) {
  const auto& kinds = CurrentAdapters().Declared();
  const CallbackKind& kind = *kinds[CheckIndex(ToInt(lua_tonumber(L, lua_upvalueindex(2))), kinds.size())];
  // The arguments are counted, not tested, so an explicit nil in second place still counts as a
  // self and goes through the table check.
  const bool withSelf = lua_gettop(L) > 1;
  const auto function = Check<Function>(L, 1);
  const Table self = withSelf ? Check<Table>(L, 2) : Table();
  PushCallback(L, kind, CurrentAdapters().GetFactory().create(kind, function, self, withSelf));
  return 1;
}

// Lua calls this when either operand is a callback object, so the left one may be a plain function
// or nil. The kind then comes from the right one, and both sides are checked against it.
int Combine(lua_State* L) {
  const CallbackObject* left = FindCallback(L, 1);
  const CallbackKind& kind = (left ? *left : Check<CallbackObject&>(L, 2)).kind;
  const CallbackList first = CheckCallback(L, 1, kind);
  PushCallback(L, kind, first.With(CheckCallback(L, 2, kind)));
  return 1;
}

int TakeApart(lua_State* L) {
  const auto& from = Check<CallbackObject&>(L, 1);
  const auto& factory = CurrentAdapters().GetFactory();
  PushCallback(L, from.kind,
               lua_isfunction(L, 2) ? factory.removeFunction(from.list, Function(L, 2))
                                    : factory.removeCallback(from.list, CheckCallback(L, 2, from.kind)));
  return 1;
}

// Empties the adapters in place and leaves the list as it is. An adapter is held by reference, so
// any other list with the same entry loses its function too. Entries of the host's own have no
// adapter and are passed over.
void ReleaseAdapters(CallbackObject& callback) {
  for (const auto& entry : callback.list.Entries()) {
    if (auto* adapter = const_cast<Adapter*>(AdapterOf(*entry))) {
      adapter->function = {};
      adapter->self = {};
    }
  }
}

}  // namespace

bool IsCallback(lua_State* L, int index, const CallbackKind& kind) {
  const CallbackObject* callback = FindCallback(L, index);
  // Kinds are compared by address: two kinds with equal signatures are still different kinds.
  return callback ? &callback->kind == &kind : lua_isfunction(L, index) || lua_isnil(L, index);
}

CallbackList CheckCallback(lua_State* L, int index, const CallbackKind& kind) {
  if (!IsCallback(L, index, kind)) RefuseValue(L, index, kind.name);
  if (lua_isfunction(L, index)) return CurrentAdapters().GetFactory().create(kind, Function(L, index), {}, false);
  return lua_isnil(L, index) ? CallbackList() : FindCallback(L, index)->list;
}

void PushCallback(lua_State* L, const CallbackKind& kind, const CallbackList& list) {
  // An empty list goes out as a null object, not as an empty `CallbackObject`, so taking away the
  // last entry leaves a script with nothing to call.
  Push(L, list ? New<CallbackObject>(kind, list) : nullptr);
}

void DeclareKind(State& state, const CallbackKind& kind) {
  lua_State* L = state.MainThread();
  // For "Lib.Foo.Bar" this is "Bar". Without a dot, `rfind` gives `npos`, which plus one is 0, so
  // the whole name is kept.
  Push(L, kind.name.substr(kind.name.rfind('.') + 1));
  // The count before `Declare` is the index that the kind is about to get: with three kinds
  // declared, the new one is number 3. Declaring first would make the constructor look one place
  // too far.
  Push(L, state.GetAdapters().Declared().size());
  lua_pushcclosure(L, Guarded<Construct>, 2);
  state.GetAdapters().Declare(kind);
  state.GetClasses().PublishValue(kind.name);
}

void BindCallbackObject(State& state) {
  state.Class<CallbackObject>()
      .Method<&ReleaseAdapters>("Destroy")
      .Method<&Combine>("__add")
      .Method<&TakeApart>("__sub")
      .Method<[](CallbackObject& a, CallbackObject& b) { return &a.kind == &b.kind && a.list == b.list; }>("__eq");
}

}  // namespace Bridge
