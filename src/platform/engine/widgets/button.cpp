/*
 * Raises a button's `onClick` for a pointer's click while it is operable.
 */
#include "platform/engine/widgets/button.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(Button);

void Button::OnPointerClick(PointerEvent&) {
  if (IsOperable()) onClick->Invoke();
}

}  // namespace Engine
