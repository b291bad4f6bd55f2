/*
 * Builds a script table from a received wire object by walking it recursively. Each `Push` leaves
 * its finished value on top of the Lua stack, where the table that holds it takes it off again.
 * One writer serves the whole message, so nested tables spend from the same budget.
 */
#include "net/rpc/rpc_data_lua_extension.h"
#include "platform/base/log.h"
#include "platform/bridge/bridge.h"

namespace Zarn {
namespace {

using Wire::WireArray;
using Wire::WireObject;

// Only exactly equal types match, so a type that is not listed is skipped instead of converted.
template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// Each `Push` tells whether it has pushed: null, bytes and the typed arrays not named here are skipped.
class TableWriter {
 public:
  explicit TableWriter(lua_State* state) : L(state) {}

  bool Push(const Ref<WireObject>& held) {
    // An own reference keeps the object alive until its last value has been pushed.
    const Ref<WireObject> object = held;
    NewTable(0, object->Size());
    for (int i = 0; i < object->Size(); ++i) {
      Push(object->Keys()[i]);
      // Of equal keys the last counts, so one that is skipped takes away what an earlier one set.
      if (!PushValue(object->Values()[i])) lua_pushnil(L);
      // The key and the value, or nil, are popped, which leaves the table on top for the next
      // entry.
      lua_rawset(L, -3);
    }
    return true;
  }

 private:
  bool PushValue(const Wire::Value& value) {
    return std::visit([this](const auto& held) { return Push(held); }, value);
  }

  bool Push(const Ref<WireArray>& held) {
    const Ref<WireArray> array = held;
    NewTable(array->Size(), 0);
    for (int i = 0, stored = 0; i < array->Size(); ++i) {
      // Only stored elements advance the index, so a skipped one leaves no hole: of 1, null, 3 the
      // 3 lands at index 2.
      if (PushValue(array->Values()[i])) lua_rawseti(L, -2, ++stored);
    }
    return true;
  }

  template <class T>
  bool Push(const T& value) {
    if constexpr (OneOf<T, std::int16_t, std::int32_t, std::int64_t, float, double>) {
      // A double holds integers exactly up to 2^53.
      lua_pushnumber(L, static_cast<double>(value));
    } else if constexpr (OneOf<T, bool, std::string>) {
      Bridge::Push(L, value);
    } else if constexpr (std::same_as<T, Wire::Text>) {
      Bridge::Push(L, value.text);
    } else if constexpr (OneOf<T, std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<double>,
                               std::vector<std::string>>) {
      NewTable(static_cast<int>(value.size()), 0);
      for (int stored = 0; const auto& element : value) {
        Push(element);
        lua_rawseti(L, -2, ++stored);
      }
    } else {
      return false;
    }
    return true;
  }

  void NewTable(int elements, int entries) {
    // The budget is charged before the table is made, so a size beyond it fails before anything is
    // allocated.
    m_budget.Spend(elements + entries);
    luaL_checkstack(L, 4, "making a table");
    lua_createtable(L, elements, entries);
  }

  lua_State* L;
  Wire::ValueBudget m_budget;
};

}  // namespace

Bridge::Table RPCDataLuaExtension::ToTable(const RPCData& data) {
  if (!data.m_recvData) {
    Log::Warning("RPCData recvData is null");
    return Bridge::Table::Create();
  }
  Bridge::Table table;
  Bridge::State::Get().Protect([&](lua_State* L) {
    TableWriter(L).Push(data.m_recvData);
    // The table is taken while it is still on the stack, inside the protected call.
    table = Bridge::Table(L, -1);
  });
  return table;
}

}  // namespace Zarn
