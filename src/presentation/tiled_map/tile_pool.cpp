/*
 * Keeps recycled tiles in a queue for reuse, with a tile's `m_pool` marking it as queued.
 */
#include "presentation/tiled_map/tile_pool.h"

#include "platform/engine/scene/service.h"

namespace Tamrel {
namespace {

struct SharedPool {
  Ref<TilePool> pool = New<TilePool>();
};

}  // namespace

Ref<TilePool> TilePool::Shared() { return Engine::Service<SharedPool>().pool; }

void TilePool::SetShared(Ref<TilePool> pool) { Engine::Service<SharedPool>().pool = pool ? pool : New<TilePool>(); }

void TilePool::Add(Tile& tile) {
  // A tile that any pool holds is refused, so it cannot be handed out twice.
  if (!tile.TileSceneObject || tile.m_pool) return;
  tile.m_pool = this;
  m_tiles.push_back(&tile);
}

Ref<Tile> TilePool::Take() {
  while (!m_tiles.empty()) {
    const Ref<Tile> tile = std::move(m_tiles.front());
    m_tiles.pop_front();
    // Clearing the mark lets the tile be added again later; tiles without a scene object are
    // dropped on the way.
    tile->m_pool = nullptr;
    if (tile->TileSceneObject) return tile;
  }
  return nullptr;
}

std::size_t TilePool::Count() {
  DropOrphans();
  return m_tiles.size();
}

void TilePool::DropOrphans() {
  std::erase_if(m_tiles, [](const Ref<Tile>& tile) {
    if (!tile->TileSceneObject) tile->m_pool = nullptr;
    return !tile->m_pool;
  });
}

}  // namespace Tamrel
