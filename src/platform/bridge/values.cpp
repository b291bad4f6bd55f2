/*
 * Reads numbers, strings and tables of named numbers from scripts, and builds such tables for
 * them. `Fits` and `Read` share `TryRead`, so choosing an overload and converting its argument
 * accept the same tables.
 */
#include "platform/bridge/values.h"

#include <cmath>

namespace Bridge {
namespace {

// Raw, so that reading an argument never runs a script.
void PushRawField(lua_State* L, int table, const char* key) {
  lua_pushstring(L, key);
  // The pushed key shifts relative indices: a table at -1 is at -2 by now.
  lua_rawget(L, table < 0 ? table - 1 : table);
}

bool TryRead(const Shape& shape, lua_State* L, int index, float* numbers) {
  if (!lua_istable(L, index)) return false;
  for (int i = 0; i < shape.count; ++i) {
    PushRawField(L, index, shape.keys[i]);
    const int kind = lua_type(L, -1);
    if (kind == LUA_TNUMBER) numbers[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    // A missing optional key leaves its number as the caller set it; a wrong type is refused even
    // there.
    if (kind != LUA_TNUMBER && (kind != LUA_TNIL || i < shape.required)) return false;
  }
  return true;
}

}  // namespace

std::int64_t CheckWhole(int index, double number, double least, double most) {
  const double whole = std::trunc(number);
  // Negated so that NaN fails too. Truncation comes first, so -0.5 passes a lower bound of 0.
  if (!(whole >= least && whole <= most)) {
    throw ValueError(index, fmt::format("number from {} to {} expected, got {}", least, most, number));
  }
  return static_cast<std::int64_t>(whole);
}

std::string_view Value<std::string_view>::Check(lua_State* L, int index) {
  std::size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  if (!text && !lua_isnil(L, index)) RefuseValue(L, index, "string");
  return text ? std::string_view(text, length) : std::string_view("");
}

bool Shape::Fits(lua_State* L, int index) const {
  float numbers[4];
  return TryRead(*this, L, index, numbers);
}

void Shape::Read(lua_State* L, int index, float* numbers) const {
  if (!TryRead(*this, L, index, numbers)) RefuseValue(L, index, name);
}

void Shape::Push(lua_State* L, const float* numbers) const {
  lua_createtable(L, 0, count);
  for (int i = 0; i < count; ++i) {
    lua_pushnumber(L, numbers[i]);
    lua_setfield(L, -2, keys[i]);
  }
  // Attached last, so filling the table cannot trigger a metamethod.
  luaL_getmetatable(L, name);
  lua_setmetatable(L, -2);
}

}  // namespace Bridge
