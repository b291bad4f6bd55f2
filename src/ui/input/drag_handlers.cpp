/*
 * Registers both drag reporters and passes clicks on as screen coordinates, provided that OnClick
 * is set.
 */
#include "ui/input/drag_handlers.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"

namespace Zarn {

STORED_TYPE(UIDragHandler);
STORED_TYPE(Drag);

void Drag::Describe(Engine::Fields<Drag>& fields) { fields.Add("drag_icon", &Drag::drag_icon); }

void Drag::OnPointerClick(Engine::PointerEvent& event) {
  Log::Info("OnPointerClick");
  if (!OnClick) return;
  Log::Info("X::: {}:::Y::: {}", event.position.x, event.position.y);
  OnClick(event.position.x, event.position.y);
}

}  // namespace Zarn
