#pragma once

#include "platform/base/failure.h"
#include "platform/engine/render/texture.h"

// A character's parts lie side by side on a texture, and are given as an image editor shows them: in pixels from the
// upper left corner.

namespace Engine {

inline Vector2 SheetUv(const Texture& sheet, Vector2 pixel) {
  return {pixel.x / sheet.Size().x, 1 - pixel.y / sheet.Size().y};
}

/// A failure unless the image of the part `name` has an area and lies on the sheet.
inline void CheckOnSheet(const Texture& sheet, const Rect& image, std::string_view name) {
  if (std::min(image.x, image.y) < 0 || std::min(image.width, image.height) <= 0 ||
      glm::any(glm::greaterThan(image.Max(), sheet.Size()))) {
    Fail("the image of \"{}\" lies outside its texture of {} x {}", name, sheet.Width(), sheet.Height());
  }
}

}  // namespace Engine
