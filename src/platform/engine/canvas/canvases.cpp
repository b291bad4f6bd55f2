/*
 * Keeps the list of enabled canvases and, in the layout phase of a frame or on demand, fits them,
 * settles the layouts and builds the dirty meshes, in rounds until one builds nothing or the
 * rounds run out.
 */
#include "platform/engine/canvas/canvases.h"

#include "platform/base/log.h"
#include "platform/engine/canvas/canvas_batch.h"
#include "platform/engine/canvas/layout.h"
#include "platform/engine/scene/application.h"

namespace Engine {

Canvases::Canvases() {
  Application::Get().AddToFrame(Phase::Layout, [this] { Update(); });
}

void Canvases::Add(Canvas& canvas) {
  if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end()) m_canvases.emplace_back(&canvas);
}

void Canvases::Update() {
  // A call that arrives while an update is running, such as through Canvas::ForceUpdate(), returns
  // at once.
  if (std::exchange(m_updating, true)) return;
  std::erase_if(m_canvases, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->IsActiveAndEnabled(); });
  Log::Guard([this] {
    // By index, because Add() can grow the list meanwhile.
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
      if (Canvas* canvas = m_canvases[i].Get()) canvas->Fit();
    }
    // Building one mesh can spoil others, as when a font's texture fills up.
    constexpr int kMaxRounds = 4;
    for (int round = 0; round < kMaxRounds; ++round) {
      Layout::Settle();
      if (!BuildMeshes()) break;
    }
  });
  m_updating = false;
}

bool Canvases::BuildMeshes() {
  bool built = false;
  for (std::size_t i = 0; i < m_canvases.size(); ++i) {
    Canvas* canvas = m_canvases[i].Get();
    if (canvas && &canvas->SortingCanvas() == canvas && canvas->IsShown()) built |= canvas->m_batch->BuildMeshes();
  }
  return built;
}

}  // namespace Engine
