#pragma once

#include "platform/base/text.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "platform/packages/tween/change.h"

/// What scripts call as members of a label.
namespace Zarn::TextLuaExtension {

void SetString(Engine::Text& label, const OptionalText& text);
/// Fades the label, its colour tags included, through a `DoRichTextFade` that is added when it has none.
Tween::Change& DoRichTextFade(Engine::Text& label, float endAlpha, float duration);

}  // namespace Zarn::TextLuaExtension

/// What scripts call as members of an image.
namespace Zarn::ImageLuaExtension {

/// Nothing happens unless the image's object has a `Grey`.
void SetGrey(Engine::Image& image, bool grey);

}  // namespace Zarn::ImageLuaExtension
