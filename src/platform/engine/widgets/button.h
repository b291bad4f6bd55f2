/*
 * Makes a selectable widget that can be clicked, with an event whose listeners are removed when
 * the button is destroyed.
 */
#pragma once

#include "platform/engine/input/listeners.h"
#include "platform/engine/widgets/selectable.h"

namespace Engine {

class Button : public Selectable, public ClickHandler {
  OBJECT(Selectable, "Engine.UI.Button");

  void OnPointerClick(PointerEvent& event) override;

  const Ref<Events::Event> onClick = New<Events::Event>();

 private:
  void OnDestroy() override { onClick->RemoveAllListeners(); }
};

}  // namespace Engine
