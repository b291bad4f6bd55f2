/*
 * Gives scripts typed access to wire objects and arrays. Each Typed instantiation joins a type's
 * suffix to Put, Get and Add and binds the results on both containers, so the method name a script
 * picks settles the stored type. Reads on either container end in the same variant check, which
 * yields no value instead of converting.
 */
#include "platform/packages/server_client/wire_value.h"
#include "script_api/registry/wraps.h"

using namespace Wire;

namespace {

/// The members for one wire type, which scripts give and get as a `Plain`.
template <class Type, class Plain = Type>
struct Typed {
  // std::get_if takes a null pointer and gives null back, so a null value and a value of another
  // type both read as no value. A number put with PutInt is therefore not found by GetLong.
  static std::optional<Plain> Read(const Value* value) {
    const Type* held = std::get_if<Type>(value);
    if (!held) return std::nullopt;
    // Text keeps its string in a member, so it has to be unwrapped here; scripts get a plain
    // string for it, just as for String.
    if constexpr (std::same_as<Type, Text>) {
      return held->text;
    } else {
      return *held;
    }
  }

  static void Put(WireObject& object, std::string_view key, Plain value) { object.Put(key, Type{std::move(value)}); }
  static std::optional<Plain> Get(WireObject& object, std::string_view key) { return Read(object.Find(key)); }
  static void Add(WireArray& array, Plain value) { array.Add(Type{std::move(value)}); }
  static std::optional<Plain> At(WireArray& array, int index) {
    return Read(&array.Values()[CheckIndex(index, array.Values().size())]);
  }

  static void Bind(State& state, const std::string& name) {
    state.Class<WireObject>().Method<&Put>(("Put" + name).c_str()).template Method<&Get>(("Get" + name).c_str());
    state.Class<WireArray>().Method<&Add>(("Add" + name).c_str()).template Method<&At>(("Get" + name).c_str());
  }
};

}  // namespace

void PlatformBindings::BindWire(State& state) {
  state.Class<Container>().Method<&Container::Size>("Size").Method<&Container::Dump>("Dump").Method<&Container::ToJson>(
      "ToJson");
  state.Class<WireObject>().Constructor<>().Method<&WireObject::Keys>("GetKeys");
  state.Class<WireArray>().Constructor<>();

  Typed<bool>::Bind(state, "Bool");
  Typed<std::int32_t>::Bind(state, "Int");
  Typed<std::int64_t>::Bind(state, "Long");
  Typed<float>::Bind(state, "Float");
  Typed<double>::Bind(state, "Double");
  Typed<std::string>::Bind(state, "String");
  Typed<Text, std::string>::Bind(state, "Text");
  Typed<Bytes>::Bind(state, "ByteArray");
  Typed<Ref<WireObject>>::Bind(state, "WireObject");
  Typed<Ref<WireArray>>::Bind(state, "WireArray");
}
