#include "presentation/tiled_map/cell_renderer.h"

#include "platform/engine/scene/fields.h"

namespace Tamrel {

STORED_TYPE(CellRenderer);

void CellRenderer::Rank(SpriteRenderer& renderer, int cellsInFront) {
  if (auto* cell = As<CellRenderer>(&renderer)) cell->m_cellsInFront = cellsInFront;
}

std::optional<Engine::DrawOrder> CellRenderer::OrderIn(const Engine::View& view) {
  auto order = SpriteRenderer::OrderIn(view);
  if (!order) return std::nullopt;
  // Each cell counts as lying behind the next by just enough for a float to tell.
  const float step = 2 * std::numeric_limits<float>::epsilon() * std::max(std::abs(order->distance), 1.f);
  order->distance += step * m_cellsInFront;
  return order;
}

}  // namespace Tamrel
