#pragma once

struct lua_State;

/// The module "struct": `pack(format, ...)`, `unpack(format, data [, position])` and `size(format)`.
/// docs/scripting.md gives the letters of a format.
int luaopen_struct(lua_State* L);
