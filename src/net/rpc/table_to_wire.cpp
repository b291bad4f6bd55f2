#include "net/rpc/rpc_data_lua_extension.h"
#include "platform/base/log.h"
#include "platform/bridge/bridge.h"

namespace Zarn {
namespace {

using Wire::Value;
using Wire::WireArray;
using Wire::WireObject;

/// The fraction is dropped and the rest is cut to 32 bits. What is no finite number gives 0.
std::int32_t CutToInt(double number) {
  if (!(std::abs(number) < 0x1p62)) number = std::isfinite(number) ? std::fmod(number, 0x1p32) : 0;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(number));
}

/// Each member reads the value on top of the stack and leaves it there.
class TableReader {
 public:
  explicit TableReader(lua_State* state) : L(state) {}

  void ToWireObject(WireObject& object) {
    luaL_checkstack(L, 4, "reading a table");
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
      std::optional<Value> value = Read<std::string>();
      if (!value) continue;
      // The number of entries is not known beforehand, and most objects are small records.
      if (object.Size() == 0) object.Reserve(8);
      if (lua_type(L, -2) == LUA_TSTRING) {
        object.Append(TextAt(-2), std::move(*value));
      } else if (const OptionalText key = NumericKey()) {
        object.Append(*key, std::move(*value));
      } else {
        continue;
      }
      FillNested(object.Values().back());
    }
  }

 private:
  void ToWireArray(WireArray& array) {
    luaL_checkstack(L, 4, "reading a table");
    const std::size_t length = lua_objlen(L, -1);
    // Holes count too: a sparse table can have a vast length.
    if (length > Wire::kMaxValues) m_budget.Spend(length);
    array.Reserve(length);
    for (int index = 1; index <= static_cast<int>(length); ++index, lua_pop(L, 1)) {
      lua_rawgeti(L, -1, index);
      std::optional<Value> value = Read<Wire::Text>();
      if (!value) continue;
      array.Add(std::move(*value));
      FillNested(array.Values().back());
    }
  }

  /// A nested container is filled once it is in its holder, which refuses too deep a nesting: so a table that contains
  /// itself ends in a failure.
  void FillNested(const Value& value) {
    if (const auto* object = std::get_if<Ref<WireObject>>(&value)) ToWireObject(**object);
    if (const auto* array = std::get_if<Ref<WireArray>>(&value)) ToWireArray(**array);
  }

  /// Nothing for a value that is skipped.
  template <class StringType>
  std::optional<Value> Read() {
    m_budget.Spend(1);
    switch (lua_type(L, -1)) {
      case LUA_TBOOLEAN: return lua_toboolean(L, -1) != 0;
      case LUA_TNUMBER: return CutToInt(lua_tonumber(L, -1));
      case LUA_TSTRING: return StringType{std::string(TextAt(-1))};
      case LUA_TTABLE: return lua_objlen(L, -1) > 0 ? Value(New<WireArray>()) : Value(New<WireObject>());
      case LUA_TUSERDATA:
        if (!Bridge::Value<std::int64_t>::Is(L, -1)) Fail("long expected, got userdata");
        return Bridge::Check<std::int64_t>(L, -1);
      default:
        // Of the interpreter's own data, its 64-bit integers.
        if (Bridge::Value<std::int64_t>::Is(L, -1)) return Bridge::Check<std::int64_t>(L, -1);
        return std::nullopt;
    }
  }

  /// A text that is held many times over is copied each time, so the copies are counted.
  std::string_view TextAt(int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    if ((m_textSize += length) > Wire::kMaxSize) Fail("a message is longer than {} bytes", Wire::kMaxSize);
    return {text, length};
  }

  /// The text of the key below the top, or nothing when the table also has that text itself as a key.
  OptionalText NumericKey() {
    if (lua_type(L, -2) != LUA_TNUMBER) Fail("a key must be a string or a number, not a {}", luaL_typename(L, -2));
    // A copy is converted, because the traversal goes on from the key itself.
    lua_pushvalue(L, -2);
    std::string key(TextAt(-1));
    lua_rawget(L, -4);
    const bool shadowed = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return shadowed ? std::nullopt : OptionalText(std::move(key));
  }

  lua_State* L;
  Wire::ValueBudget m_budget;
  std::size_t m_textSize = 0;
};

}  // namespace

void RPCDataLuaExtension::FromTable(RPCData& data, const Bridge::Table& table) {
  if (!table) Fail("table expected, got nil");
  Ref<WireObject> object;
  Bridge::State::Get().Protect([&](lua_State* L) {
    table.Push(L);
    if (lua_objlen(L, -1) > 0) return;
    object = New<WireObject>();
    TableReader(L).ToWireObject(*object);
  });
  if (!object) return Log::Warning("The send data can not array");
  data.m_sendData = object;
  if (data.AttachedProxy()) data.Grew(sizeof(*object) + object->HeldBytes());
}

}  // namespace Zarn
