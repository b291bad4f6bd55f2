/*
 * Finds the place of a sorting layer by its name, and enters drawables at the stage or takes them
 * out, with `m_slot` telling which of them are in.
 */
#include "platform/engine/render/drawable.h"

#include <algorithm>

#include "platform/engine/render/stage.h"
#include "platform/engine/scene/application.h"

namespace Engine {

int DrawOrder::LayerOf(std::string_view name) {
  const GameSettings& settings = Application::Get().Settings();
  const int layer = settings.SortingLayerIndex(name);
  // Layer 0 serves when even "Default" is missing.
  return layer >= 0 ? layer : std::max(settings.SortingLayerIndex("Default"), 0);
}

void Drawable::Show() {
  if (!m_slot) Stage::Get().Add(*this);
}

void Drawable::Hide() {
  if (m_slot) Stage::Get().Remove(*this);
}

}  // namespace Engine
