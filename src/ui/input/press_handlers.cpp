/*
 * Small components that turn engine input into callbacks: clicks, the escape key, and presses on a
 * collider. Only the click handler can send its event further.
 */
#include "ui/input/press_handlers.h"

#include "platform/engine/device/input.h"
#include "platform/engine/scene/fields.h"
#include "ui/input/event_passing.h"

namespace Zarn {

using namespace Engine;

STORED_TYPE(UIClickHandler);
STORED_TYPE(UIKeyHandler);
STORED_TYPE(SpriteTouch);

void UIClickHandler::Describe(Fields<UIClickHandler>& fields) {
  fields.Add("enableEventPass", &UIClickHandler::enableEventPass).Add("EnablePassAll", &UIClickHandler::EnablePassAll);
}

void UIClickHandler::OnPointerClick(PointerEvent& event) {
  // Runs first, so the callback can still change `enableEventPass` for this very click.
  OnUIClick(&event);
  if (!enableEventPass) return;
  EventPassing passing(*this, event, &ClickHandler::OnPointerClick);
  for (SceneObject* object : passing.ObjectsBeneath()) {
    // Objects without a click handler give false and are skipped: of a label, a button and a
    // panel, the button ends the loop unless all are wanted.
    if (passing.HandTo(*object) && !EnablePassAll) return;
  }
}

void UIKeyHandler::Update() {
  if (Input::Get().KeyWentDown(Key::Escape)) OnUIKeyEscapeCallback();
}

void SpriteTouch::Start() {
  m_collider = &GetSceneObject().GetOrAddComponent<BoxCollider2D>();
  m_collider->SetEnabled(true);
}

void SpriteTouch::OnEnable() {
  // Empty until `Start` has run.
  if (m_collider) m_collider->SetEnabled(true);
}

}  // namespace Zarn
