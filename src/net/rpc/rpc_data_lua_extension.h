#pragma once

#include "net/rpc/rpc_data.h"
#include "platform/bridge/reference.h"

namespace Zarn {

/// Between script tables and wire objects; docs/game_server.md has the two tables of types. Metatables play no part.
struct RPCDataLuaExtension {
  /// Makes `table` the request's parameters. A sequence gives a warning and a table beyond the protocol's limits a
  /// failure; either leaves the record as it was.
  static void FromTable(RPCData& data, const Bridge::Table& table);
  /// The response's parameters as a new table; an empty one, after a warning, when there are none.
  static Bridge::Table ToTable(const RPCData& data);
};

}  // namespace Zarn
