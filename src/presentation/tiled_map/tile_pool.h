#pragma once

#include <deque>

#include "presentation/tiled_map/tile.h"

namespace Tamrel {

/// Recycled tiles with their hidden scene objects, first in, first out. A tile whose object is gone leaves it.
class TilePool : public Object {
  OBJECT(Object, "Tamrel.TilePool");

  /// The one that all maps use. Setting none starts an empty one.
  static Ref<TilePool> Shared();
  static void SetShared(Ref<TilePool> pool);

  /// A tile that is there already is not added again.
  void Add(Tile& tile);
  /// Null when it is empty.
  Ref<Tile> Take();
  std::size_t Count();
  void DropOrphans();

 private:
  std::deque<Ref<Tile>> m_tiles;
};

}  // namespace Tamrel
