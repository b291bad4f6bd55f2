#pragma once

#include "platform/engine/render/sprite_renderer.h"

namespace Tamrel {

/// The sprite renderer of a tile. The tiles of a layer share one sorting order and one depth, and are set up in
/// whatever order they come into view; this makes them cover each other in the map's render order all the same.
class CellRenderer : public Engine::SpriteRenderer {
  OBJECT(SpriteRenderer, "Tamrel.CellRenderer");

  /// Says how many cells of its layer are drawn after this one.
  static void Rank(SpriteRenderer& renderer, int cellsInFront);

  std::optional<Engine::DrawOrder> OrderIn(const Engine::View& view) override;

 private:
  int m_cellsInFront = 0;
};

}  // namespace Tamrel
