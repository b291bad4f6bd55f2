#pragma once

struct lua_State;

/// The module "pb", for protocol buffers: `load(descriptorSet)`, `encode(type, table)` and `decode(type, data)`.
int luaopen_pb(lua_State* L);
