#pragma once

#include "platform/base/text.h"
#include "platform/engine/widgets/button.h"

/// What scripts call as members of a button.
namespace Zarn::ButtonLuaExtension {

/// Of the label on its child "Text". Without that child nothing is set, and the text is empty.
void SetText(Engine::Button& button, const std::string& text);
std::string GetText(Engine::Button& button);

/// Makes `callback` the only listener. With `withSound` a click first plays `sound`, or else the sound that
/// `Core` had for buttons when this one was first clicked.
void AddClickListener(Engine::Button& button, Engine::Events::Action callback, bool withSound, OptionalText sound);

}  // namespace Zarn::ButtonLuaExtension
