/*
 * Gives scripts objects for values that Lua has no type of its own for: types, enumeration values
 * and 64-bit integers. Types and enumeration values are interned, so pushing one twice gives the
 * same object, while each 64-bit integer pushed is a new object that compares by value through
 * `__eq`. The Check functions turn a script's value back into the C++ one and refuse whatever does
 * not fit. BindValueObjects makes all of it known to a state.
 */
#include "platform/bridge/object_values.h"

#include <charconv>
#include <map>

#include "platform/base/numbers.h"
#include "platform/bridge/bridge.h"
#include "platform/engine/scene/service.h"

namespace Bridge {
namespace {

struct TypeObject : Object {
  OBJECT(Object, "Lib.Type");
  explicit TypeObject(const Type& described) : type(described) {}
  std::string ToString() const override { return std::string(type.Name()); }

  const Type& type;
};

struct EnumObject : Object {
  OBJECT(Object, "Lib.EnumValue");
  EnumObject(const EnumNames& enumeration, int number) : names(enumeration), value(number) {}
  std::string ToString() const override {
    // A number without a name, such as a combination of flags, is shown as its digits.
    const std::string_view name = names.NameOf(value);
    return name.empty() ? std::to_string(value) : std::string(name);
  }

  const EnumNames& names;
  const int value;
};

struct Int64Object : Object {
  OBJECT(Object, "Lib.Int64");
  explicit Int64Object(std::int64_t number) : value(number) {}
  std::string ToString() const override { return std::to_string(value); }

  const std::int64_t value;
};

/// One object per value, so that scripts can compare them and use them as keys.
struct Interned {
  std::map<const Type*, Ref<TypeObject>> types;
  std::map<std::pair<const EnumNames*, int>, Ref<EnumObject>> enums;
};

const Ref<EnumObject>& Intern(const EnumNames& names, int value) {
  // The lookup inserts an empty Ref when the pair is new. A map's elements stay in place when
  // others are added, so the reference returned remains valid.
  auto& object = Engine::Service<Interned>().enums[{&names, value}];
  if (!object) object = New<EnumObject>(names, value);
  return object;
}

template <class T>
T* Find(lua_State* L, int index) {
  return static_cast<T*>(FindObject(L, index, T::kType));
}

int TypeOf(lua_State* L) {
  const Proxy* proxy = Proxy::At(L, 1);
  // The argument may be an object, even a destroyed one, since its proxy keeps the type, or else a
  // class table.
  const Type* type = proxy ? proxy->type : State::Running().GetClasses().TypeOfTable(L, 1);
  if (!type) RefuseValue(L, 1, "class");
  Push(L, type);
  return 1;
}

int ObjectToString(lua_State* L) {
  const Proxy* proxy = Proxy::At(L, 1);
  if (!proxy) return 0;
  Push(L, proxy->object ? proxy->object->ToString() : fmt::format("destroyed {}", proxy->type->Name()));
  return 1;
}

std::int64_t Int64FromText(std::string_view text) {
  const auto number = ParseInt64(text);
  if (!number) Fail("\"{}\" is no 64-bit integer", text);
  return *number;
}

// Arithmetic wraps around, as it does on the servers that these numbers come from.
template <class Operation>
std::int64_t Wrapping(std::int64_t a, std::int64_t b) {
  // Signed overflow is undefined in C++, unsigned is not: the largest value plus 1 becomes 2^63 as
  // unsigned, which converts back to the smallest value.
  return static_cast<std::int64_t>(Operation()(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
}

std::int64_t Divide(std::int64_t a, std::int64_t b) {
  if (b == 0) Fail("division by zero");
  // The smallest value divided by -1 does not fit and would be undefined, so -1 negates by
  // wrapping and gives the smallest value again. Other quotients are cut towards zero: -7 / 2 is
  // -3.
  return b == -1 ? Wrapping<std::minus<>>(0, a) : a / b;
}

void BindInt64(State& state) {
  using std::int64_t;
  // ToNumber rounds beyond 2^53, where a double no longer holds every integer. Lua passes the
  // operand of `__unm` twice, hence its ignored second parameter.
  state.Class<Int64Object>()
      .Function<[](int64_t value) { return value; }, &Int64FromText>("New")
      .Method<[](int64_t value) { return static_cast<double>(value); }>("ToNumber")
      .Method<&Wrapping<std::plus<>>>("__add")
      .Method<&Wrapping<std::minus<>>>("__sub")
      .Method<&Wrapping<std::multiplies<>>>("__mul")
      .Method<&Divide>("__div")
      .Method<[](int64_t a, int64_t b) {
        // The remainder takes the sign of `a`, unlike Lua's own `%`: for -7 and 3, Divide gives
        // -2, times 3 is -6, and -1 is left. A zero divisor fails in Divide.
        return Wrapping<std::minus<>>(a, Wrapping<std::multiplies<>>(Divide(a, b), b));
      }>("__mod")
      .Method<[](int64_t a, Opt<Any>) { return Wrapping<std::minus<>>(0, a); }>("__unm")
      .Method<[](int64_t a, int64_t b) { return a == b; }>("__eq")
      .Method<[](int64_t a, int64_t b) { return a < b; }>("__lt")
      .Method<[](int64_t a, int64_t b) { return a <= b; }>("__le");
}

/// The interpreter's type of its foreign data, which its headers do not name.
constexpr int kForeignData = 10;

/// The value of a 64-bit integer literal such as 5LL or 5ULL, or of such foreign data made otherwise; the bits of an
/// unsigned one. Nothing for any other value.
std::optional<std::int64_t> ForeignInteger(lua_State* L, int index) {
  // luaL_callmeta pushes a result only when it succeeds, so this early return leaves the stack as
  // it was.
  if (lua_type(L, index) != kForeignData || !luaL_callmeta(L, index, "__tostring")) return std::nullopt;
  // Of all foreign data, only these two types are shown as their number with such a suffix.
  std::size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  std::string_view shown(text ? text : "", text ? length : 0);
  std::optional<std::int64_t> value;
  // Tested before "LL", which "5ULL" ends with too. The largest unsigned value keeps its bits and
  // comes out as -1.
  if (shown.ends_with("ULL")) {
    shown.remove_suffix(3);
    std::uint64_t bits = 0;
    if (std::from_chars(shown.data(), shown.data() + shown.size(), bits).ptr == shown.data() + shown.size()) {
      value = static_cast<std::int64_t>(bits);
    }
  } else if (shown.ends_with("LL")) {
    shown.remove_suffix(2);
    std::int64_t number = 0;
    if (std::from_chars(shown.data(), shown.data() + shown.size(), number).ptr == shown.data() + shown.size()) {
      value = number;
    }
  }
  lua_pop(L, 1);
  return value;
}

}  // namespace

bool IsObjectOrNil(lua_State* L, int index, const Type& type) {
  const Proxy* proxy = Proxy::At(L, index);
  return proxy ? proxy->type->IsA(type) : lua_isnil(L, index);
}

bool IsDestroyed(lua_State* L, int index, const Type& type) {
  const Proxy* proxy = Proxy::At(L, index);
  return proxy && !proxy->object && proxy->type->IsA(type);
}

bool Value<std::int64_t>::Is(lua_State* L, int index) {
  // The exact type is asked for, so a string such as "12" does not pass, though Lua would convert
  // it.
  return lua_type(L, index) == LUA_TNUMBER || Find<Int64Object>(L, index) || ForeignInteger(L, index);
}

std::int64_t Value<std::int64_t>::Check(lua_State* L, int index) {
  if (const auto* object = Find<Int64Object>(L, index)) return object->value;
  if (const std::optional<std::int64_t> value = ForeignInteger(L, index)) return *value;
  if (!Is(L, index)) RefuseValue(L, index, "long");
  // Only a plain number gets here. Doubles just below 2^63 are 1024 apart, so the upper bound is
  // the largest one that still fits; 2^63 itself would overflow.
  return CheckWhole(index, lua_tonumber(L, index), -0x1p63, 0x1p63 - 1024);
}

void Value<std::int64_t>::Push(lua_State* L, std::int64_t value) { Bridge::Push(L, New<Int64Object>(value)); }

bool Value<const Type*>::Is(lua_State* L, int index) { return Value<TypeObject*>::Is(L, index); }

const Type* Value<const Type*>::Check(lua_State* L, int index) {
  const TypeObject* object = Value<TypeObject*>::Check(L, index);
  return object ? &object->type : nullptr;
}

void Value<const Type*>::Push(lua_State* L, const Type* type) {
  // A null type leaves its entry empty, and the empty Ref is pushed as nil.
  auto& object = Engine::Service<Interned>().types[type];
  if (type && !object) object = New<TypeObject>(*type);
  Bridge::Push(L, object);
}

const Type& Value<const Type&>::Check(lua_State* L, int index) { return Value<TypeObject&>::Check(L, index).type; }

bool IsEnum(lua_State* L, int index, const EnumNames& names) {
  const auto* object = Find<EnumObject>(L, index);
  // Enumerations are told apart by the address of their names, so an equal number from another one
  // is refused.
  return object && &object->names == &names;
}

int CheckEnum(lua_State* L, int index, const EnumNames& names) {
  if (!IsEnum(L, index, names)) RefuseValue(L, index, names.TypeName());
  return Find<EnumObject>(L, index)->value;
}

void PushEnum(lua_State* L, const EnumNames& names, int value) { Push(L, Intern(names, value)); }

void BindValueObjects(State& state) {
  state.Library("Lib").Function<[](std::string_view typeName, std::string_view member) {
    const EnumNames& names = EnumNames::Find(typeName);
    return Intern(names, names.ValueOf(member));
  }>("Enum");
  state.Class<Object>().Method<&ObjectToString>("__tostring").Method<&ObjectToString>("ToString");
  state.Class<TypeObject>().Variable<&TypeObject::ToString>("name");
  state.Class<EnumObject>().Method<[](EnumObject& self) { return self.value; }>("ToInt");
  BindInt64(state);
  // TypeOf throws when it refuses its argument, and Guarded makes a script error of that.
  SetGlobal(state, "typeof", Guarded<TypeOf>);
}

}  // namespace Bridge
