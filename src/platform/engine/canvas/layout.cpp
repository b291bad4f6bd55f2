#include "platform/engine/canvas/layout.h"

#include <algorithm>
#include <limits>

#include "platform/base/log.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

/// The tops of the layouts that are marked.
struct PendingLayouts {
  PendingLayouts() { Application::Get().AddToFrame(Phase::Layout, Layout::Settle); }

  std::vector<Handle<SceneObject>> tops;
  /// The changes that a layout makes must not mark it again.
  const SceneObject* rebuilding = nullptr;
};

/// The strongest opinion on one of the sizes.
struct Opinion {
  void Hear(float proposal, int itsPriority) {
    if (!(proposal >= 0) || itsPriority < priority) return;
    size = itsPriority > priority ? proposal : std::max(size, proposal);
    priority = itsPriority;
  }

  float size = 0;
  int priority = std::numeric_limits<int>::min();
};

LayoutController* FindController(const SceneObject& object, bool ofChildren) {
  for (const auto& component : object.Components()) {
    auto* controller = As<LayoutController>(component.Get());
    if (controller && controller->IsActiveAndEnabled() && controller->ArrangesChildren() == ofChildren) {
      return controller;
    }
  }
  return nullptr;
}

void Arrange(SceneObject& object, int axis) {
  if (LayoutController* fitter = FindController(object, false)) fitter->Arrange(axis);
  LayoutController* group = FindController(object, true);
  if (!group) return;
  group->Arrange(axis);
  for (std::size_t i = 0; i < object.Children().size(); ++i) Arrange(*object.Children()[i], axis);
}

/// The outermost of the groups that nest directly around the object, or else the object.
SceneObject& TopOf(SceneObject& object) {
  SceneObject* parent = object.Parent();
  return parent && FindController(*parent, true) ? TopOf(*parent) : object;
}

}  // namespace

void LayoutController::SetDirty() { Layout::MarkDirty(GetSceneObject()); }

LayoutSizes Layout::Measure(const SceneObject& object, int axis) {
  Opinion min, preferred, flexible;
  for (const auto& component : object.Components()) {
    auto* source = component->IsActiveAndEnabled() ? dynamic_cast<LayoutSource*>(component.Get()) : nullptr;
    if (!source) continue;
    const LayoutSizes sizes = source->Measure(axis);
    min.Hear(sizes.min, source->LayoutPriority());
    preferred.Hear(sizes.preferred, source->LayoutPriority());
    flexible.Hear(sizes.flexible, source->LayoutPriority());
  }
  return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void Layout::MarkDirty(SceneObject& object) {
  SceneObject& top = TopOf(object);
  if (!FindController(top, true) && !FindController(top, false)) return;
  auto& pending = Service<PendingLayouts>();
  if (pending.rebuilding != &top && std::find(pending.tops.begin(), pending.tops.end(), &top) == pending.tops.end()) {
    pending.tops.emplace_back(&top);
  }
}

void Layout::RebuildNow(SceneObject& object) {
  auto& pending = Service<PendingLayouts>();
  const SceneObject* outer = std::exchange(pending.rebuilding, &object);
  Log::Guard([&] {
    Arrange(object, 0);
    Arrange(object, 1);
  });
  pending.rebuilding = outer;
}

void Layout::Settle() {
  // One layout can resize another further down. Two that disturb each other for ever go on in the next frame.
  constexpr int kMaxRounds = 16;
  auto& pending = Service<PendingLayouts>();
  for (int round = 0; round < kMaxRounds && !pending.tops.empty(); ++round) {
    for (const auto& top : std::exchange(pending.tops, {})) {
      if (top) RebuildNow(TopOf(*top));
    }
  }
}

}  // namespace Engine
