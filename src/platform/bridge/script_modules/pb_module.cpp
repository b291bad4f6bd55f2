/*
 * Converts between script tables and protocol buffer messages whose types are loaded at run time.
 * `Load` adds the files of a descriptor set to the pool of the `Schema` that the opener leaves in
 * the registry; `Encode` and `Decode` look a type up there by name and make a dynamic message of
 * it. `FillMessage` and `StoreValue` call each other to turn nested tables into messages, and
 * `PushMessage` and `PushValue` do the reverse. The storing functions read the top of the stack
 * and leave it in place; the pushing ones add exactly one value.
 */
#include "platform/bridge/script_modules/pb_module.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "platform/bridge/bridge.h"
#include "platform/bridge/script_modules/module_table.h"

namespace Bridge {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

// The parser has the same limit, which bounds the recursion of decoding.
constexpr int kMaxDepth = 100;
constexpr const char* kSchemaKey = "pb.schema";

/// The message types that one interpreter has loaded.
struct Schema : Object {
  OBJECT(Object, "Lib.Schema");

  static Schema& Of(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kSchemaKey);
    auto& schema = Check<Schema&>(L, -1);
    // The reference outlives this pop because the registry still holds the proxy, which owns the
    // object.
    lua_pop(L, 1);
    return schema;
  }

  // Takes the full name, package included. The message depends on the factory's type data, so it
  // must be gone before the schema is.
  std::unique_ptr<pb::Message> NewMessage(const std::string& typeName) {
    const pb::Descriptor* type = pool.FindMessageTypeByName(typeName);
    if (!type) Fail("no message type \"{}\" has been loaded", typeName);
    return std::unique_ptr<pb::Message>(factory.GetPrototype(type)->New());
  }

  // The factory's prototypes refer to descriptors that the pool owns. Members are destroyed in
  // reverse order, so the pool has to stay declared first.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
};

void FillMessage(lua_State* L, pb::Message& message, int depth);

// Takes a name or a number. Only a real string is looked up, so the text "1" counts as a name and
// not as the number 1.
int CheckEnumValue(lua_State* L, const Field& field) {
  if (lua_type(L, -1) != LUA_TSTRING) return Check<int>(L, -1);
  const auto* value = field.enum_type()->FindValueByName(Check<std::string>(L, -1));
  if (!value) Fail("\"{}\" is no value of {}", lua_tostring(L, -1), field.enum_type()->full_name());
  return value->number();
}

// Sets the field to the value on top of the stack, or adds that to it.
void StoreValue(lua_State* L, pb::Message& message, const Field& field, int depth) {
  using R = pb::Reflection;
  const R& reflection = *message.GetReflection();
  const auto store = [&](auto add, auto set, auto value) {
    (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return store(&R::AddInt32, &R::SetInt32, Check<int>(L, -1));
    case Field::CPPTYPE_UINT32: return store(&R::AddUInt32, &R::SetUInt32, Check<std::uint32_t>(L, -1));
    case Field::CPPTYPE_INT64: return store(&R::AddInt64, &R::SetInt64, Check<std::int64_t>(L, -1));
    // Read as signed, so the upper half of the range is given by negative numbers: -1 is stored as
    // 2^64 - 1.
    case Field::CPPTYPE_UINT64: return store(&R::AddUInt64, &R::SetUInt64, Check<std::int64_t>(L, -1));
    case Field::CPPTYPE_FLOAT: return store(&R::AddFloat, &R::SetFloat, Check<float>(L, -1));
    case Field::CPPTYPE_DOUBLE: return store(&R::AddDouble, &R::SetDouble, Check<double>(L, -1));
    case Field::CPPTYPE_BOOL: return store(&R::AddBool, &R::SetBool, Check<bool>(L, -1));
    case Field::CPPTYPE_ENUM: return store(&R::AddEnumValue, &R::SetEnumValue, CheckEnumValue(L, field));
    case Field::CPPTYPE_STRING: return store(&R::AddString, &R::SetString, Check<std::string>(L, -1));
    case Field::CPPTYPE_MESSAGE:
      // Either call creates the nested message in place, so even an empty table makes the field
      // present.
      return FillMessage(
          L,
          field.is_repeated() ? *reflection.AddMessage(&message, &field) : *reflection.MutableMessage(&message, &field),
          depth + 1);
  }
}

void StoreField(lua_State* L, pb::Message& message, const Field& field, int depth) {
  if (!field.is_repeated()) return StoreValue(L, message, field, depth);
  if (!lua_istable(L, -1)) RefuseValue(L, -1, "table");
  if (field.is_map()) {
    // Each turn ends with the key, the value and a copy of the key on the stack. Popping two
    // leaves the original key, from which `lua_next` goes on.
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 2)) {
      // Reflection shows a map as a repeated field of entry messages, each with a key and a value
      // field.
      pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
      // The value goes first because it is on top now. The entry is no table of its own, so the
      // depth stays the same.
      StoreValue(L, entry, *field.message_type()->map_value(), depth);
      // A copy, because reading a number as a text would change the key under the traversal.
      lua_pushvalue(L, -2);
      StoreValue(L, entry, *field.message_type()->map_key(), depth);
    }
    return;
  }
  // Only the keys from 1 to the table's length are read, in that order; other keys are ignored.
  for (int i = 1, count = static_cast<int>(lua_objlen(L, -1)); i <= count; ++i, lua_pop(L, 1)) {
    lua_rawgeti(L, -1, i);
    StoreValue(L, message, field, depth);
  }
}

// From the table on top of the stack.
void FillMessage(lua_State* L, pb::Message& message, int depth) {
  if (!lua_istable(L, -1)) RefuseValue(L, -1, "table");
  // The outermost table has depth 0, so a table that contains itself is stopped at depth 101. The
  // stack needs new room at each level because the outer tables stay on it.
  if (depth > kMaxDepth || !lua_checkstack(L, LUA_MINSTACK)) Fail("the table is nested too deeply, or contains itself");
  const pb::Descriptor& type = *message.GetDescriptor();
  // Goes by the type's fields and not by the table's keys, so a key that names no field is
  // ignored. If a table sets two members of a oneof, the one declared later replaces the other.
  for (int i = 0; i < type.field_count(); ++i, lua_pop(L, 1)) {
    const Field& field = *type.field(i);
    Push(L, field.name());
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) Concerning(field.name(), [&] { StoreField(L, message, field, depth); });
  }
}

void PushMessage(lua_State* L, const pb::Message& message);

// `index` picks the element of a repeated field and has no effect on a single one.
void PushValue(lua_State* L, const pb::Message& message, const Field& field, int index = 0) {
  using R = pb::Reflection;
  const R& reflection = *message.GetReflection();
  const auto get = [&](auto repeated, auto single) {
    return field.is_repeated() ? (reflection.*repeated)(message, &field, index) : (reflection.*single)(message, &field);
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return Push(L, get(&R::GetRepeatedInt32, &R::GetInt32));
    case Field::CPPTYPE_UINT32: return Push(L, get(&R::GetRepeatedUInt32, &R::GetUInt32));
    case Field::CPPTYPE_INT64: return PushExact(L, get(&R::GetRepeatedInt64, &R::GetInt64));
    case Field::CPPTYPE_UINT64:
      // Reverses what `StoreValue` does: 2^64 - 1 comes back as -1.
      return PushExact(L, static_cast<std::int64_t>(get(&R::GetRepeatedUInt64, &R::GetUInt64)));
    case Field::CPPTYPE_FLOAT: return Push(L, get(&R::GetRepeatedFloat, &R::GetFloat));
    case Field::CPPTYPE_DOUBLE: return Push(L, get(&R::GetRepeatedDouble, &R::GetDouble));
    case Field::CPPTYPE_BOOL: return Push(L, get(&R::GetRepeatedBool, &R::GetBool));
    case Field::CPPTYPE_STRING: return Push(L, get(&R::GetRepeatedString, &R::GetString));
    case Field::CPPTYPE_ENUM: {
      // Read as a number because an open enum can hold one that has no name. Such a number is
      // pushed as it is, and `CheckEnumValue` takes either form back.
      const int number = get(&R::GetRepeatedEnumValue, &R::GetEnumValue);
      const auto* value = field.enum_type()->FindValueByNumber(number);
      return value ? Push(L, value->name()) : Push(L, number);
    }
    case Field::CPPTYPE_MESSAGE:
      return PushMessage(L, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                                : reflection.GetMessage(message, &field));
  }
}

void PushRepeated(lua_State* L, const pb::Message& message, const Field& field) {
  lua_newtable(L);
  for (int i = 0, count = message.GetReflection()->FieldSize(message, &field); i < count; ++i) {
    if (field.is_map()) {
      const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
      PushValue(L, entry, *field.message_type()->map_key());
      PushValue(L, entry, *field.message_type()->map_value());
    } else {
      Push(L, i + 1);
      PushValue(L, message, field, i);
    }
    // Both branches leave a key and a value above the table, which is therefore at -3.
    lua_rawset(L, -3);
  }
}

void PushMessage(lua_State* L, const pb::Message& message) {
  // Each level keeps its unfinished tables on the stack while the inner ones are built, so room is
  // asked for at every level.
  if (!lua_checkstack(L, LUA_MINSTACK)) Fail("the message is nested too deeply");
  const pb::Descriptor& type = *message.GetDescriptor();
  lua_createtable(L, 0, type.field_count());
  for (int i = 0; i < type.field_count(); ++i) {
    const Field& field = *type.field(i);
    // An unset field that has presence is left out and reads as nil. Repeated fields and plain
    // proto3 scalars have none, so they are always given, as an empty table or a default value if
    // need be. `HasField` must not be asked about a repeated field.
    if (field.has_presence() && !message.GetReflection()->HasField(message, &field)) continue;
    field.is_repeated() ? PushRepeated(L, message, field) : PushValue(L, message, field);
    lua_setfield(L, -2, field.name().c_str());
  }
}

int Load(lua_State* L) {
  // One mistake in a file can lead to a chain of errors; the first is the one to report.
  struct FirstError : pb::DescriptorPool::ErrorCollector {
    void AddError(const std::string&, const std::string&, const pb::Message*, ErrorLocation,
                  const std::string& text) override {
      if (message.empty()) message = text;
    }
    std::string message;
  } error;

  pb::FileDescriptorSet set;
  if (!set.ParseFromString(Check<std::string>(L, 1))) Fail("the data is no descriptor set");
  // A file must come after those it imports, since the pool has to know them already. Files built
  // before a failing one stay loaded.
  for (const auto& file : set.file()) {
    if (!Schema::Of(L).pool.BuildFileCollectingErrors(file, &error)) Fail("{}: {}", file.name(), error.message);
  }
  return 0;
}

int Encode(lua_State* L) {
  const auto message = Schema::Of(L).NewMessage(Check<std::string>(L, 1));
  // Puts the table on top, where `FillMessage` reads it. A missing second argument becomes nil and
  // is refused there.
  lua_settop(L, 2);
  FillMessage(L, *message, 0);
  // Only types with proto2's required fields can fail this. Asking before serialising lets the
  // error name the fields.
  if (!message->IsInitialized()) Fail("required fields are missing: {}", message->InitializationErrorString());
  Push(L, message->SerializeAsString());
  return 1;
}

int Decode(lua_State* L) {
  const auto message = Schema::Of(L).NewMessage(Check<std::string>(L, 1));
  // Parsing also fails if a required field is missing, not just on malformed data.
  if (!message->ParseFromString(Check<std::string>(L, 2))) Fail("the data is no {}", message->GetTypeName());
  PushMessage(L, *message);
  return 1;
}

}  // namespace
}  // namespace Bridge

int luaopen_pb(lua_State* L) {
  using namespace Bridge;
  // Whatever the library would print is reported as a script error.
  pb::SetLogHandler(nullptr);
  State::Running().Class<Schema>();
  Push(L, New<Schema>());
  // Keeps the schema alive with the interpreter. Opening the module again would put an empty one
  // in its place.
  lua_setfield(L, LUA_REGISTRYINDEX, kSchemaKey);
  return PushModule(L, {{"load", Guarded<Load>}, {"encode", Guarded<Encode>}, {"decode", Guarded<Decode>}});
}
