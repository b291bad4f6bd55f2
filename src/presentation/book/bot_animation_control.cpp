/*
 * Passes open and close requests to an animator as triggers, and finds that animator in Start when
 * none is set.
 */
#include "presentation/book/bot_animation_control.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/scene_object.h"

using namespace Engine;

STORED_TYPE(BotAnimationControl);

void BotAnimationControl::Describe(Fields<BotAnimationControl>& fields) {
  fields.Add("anim", &BotAnimationControl::anim)
      .Message("Open", &BotAnimationControl::Open)
      .Message("Close", &BotAnimationControl::Close);
}

void BotAnimationControl::Start() {
  if (!anim) anim = GetSceneObject().GetComponent<Animator>();
}

void BotAnimationControl::Open() {
  // A trigger stays set until a transition uses it, so a pending "Close" could otherwise fire
  // after this.
  anim->ResetTrigger("Close");
  anim->SetTrigger("Open");
}

void BotAnimationControl::Close() {
  anim->ResetTrigger("Open");
  anim->SetTrigger("Close");
}
