/*
 * Sets a label's text, fades its rich text and greys images on behalf of scripts.
 */
#include "script_api/extensions/graphic_extensions.h"

#include "platform/packages/tween/tween.h"
#include "ui/effects/grey.h"
#include "ui/effects/vertex_colors.h"

namespace Zarn {

void TextLuaExtension::SetString(Engine::Text& label, const OptionalText& text) { label.SetText(text.value_or("")); }

// The component is added on first use and reused afterwards. The leading `::` names that type, not
// this method.
Tween::Change& TextLuaExtension::DoRichTextFade(Engine::Text& label, float endAlpha, float duration) {
  using Fade = ::DoRichTextFade;
  return Tween::Property(label.GetSceneObject().GetOrAddComponent<Fade>(), &Fade::Alpha, &Fade::SetAlpha, endAlpha,
                         duration);
}

void ImageLuaExtension::SetGrey(Engine::Image& image, bool grey) {
  // An image without a `Grey` component stays unchanged.
  if (auto* effect = image.GetSceneObject().GetComponent<Grey>()) effect->SetGrey(grey);
}

}  // namespace Zarn
