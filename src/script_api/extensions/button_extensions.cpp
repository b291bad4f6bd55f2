/*
 * Gives scripts access to a button's label and click event. The binding at the end exposes the
 * functions as methods and fills in the arguments that a script omits.
 */
#include "script_api/extensions/button_extensions.h"

#include "native/core.h"
#include "platform/engine/widgets/text.h"
#include "presentation/sound/sound_manager.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace Zarn::ButtonLuaExtension {
namespace {

Text* LabelOf(Button& button) {
  const SceneObject* child = button.GetSceneObject().FindChild("Text");
  return child ? &child->RequireComponent<Text>() : nullptr;
}

void PlayClick(Button& button, const OptionalText& sound) {
  // Looked up at the time of the click, so the sound follows whichever "lowPriority" object exists
  // then, or else the button.
  const SceneObject* emitter = SceneObject::Find("lowPriority");
  SoundManager::Instance().Play(sound, emitter ? &emitter->GetTransform() : &button.GetTransform());
}

}  // namespace

void SetText(Button& button, const std::string& text) {
  if (Text* label = LabelOf(button)) label->SetText(text);
}

std::string GetText(Button& button) {
  const Text* label = LabelOf(button);
  return label ? label->GetText() : std::string();
}

void AddClickListener(Button& button, Events::Action callback, bool withSound, OptionalText sound) {
  // Removes native listeners as well as those added by scripts.
  button.onClick->RemoveAllListeners();
  button.onClick->AddListener([owner = Handle(&button), callback, withSound, sound]() mutable {
    // The lambda is mutable so that the default, once fetched, stays in its own `sound`. This
    // happens even while sound is switched off, so a later change of the default does not reach
    // this listener.
    if (withSound && !sound) sound = Core::Values().ButtonSoundEffect;
    if (withSound && Core::Values().GlobalSoundOpen) PlayClick(*owner, sound);
    // A missing callback is accepted when the listener is added and fails at the click, after the
    // sound.
    if (!callback) Fail("the click listener of \"{}\" has no callback", owner->Name());
    callback();
  });
}

}  // namespace Zarn::ButtonLuaExtension

void PlatformBindings::BindButtonExtensions(State& state) {
  using namespace Zarn::ButtonLuaExtension;
  state.Class<Button>()
      .Method<&SetText>("SetText")
      .Method<&GetText>("GetText")
      .Method<[](Button& self, Events::Action callback, Opt<bool> withSound, Opt<OptionalText> sound) {
        // An omitted `withSound` means true, and an omitted `sound` means the default one.
        AddClickListener(self, callback, withSound.value_or(true), sound.value_or(std::nullopt));
      }>("AddClickListener");
}
