/*
 * Fits the layout rectangle to a stored width and height, comparing its size with the one left by
 * the last correction to find which side leads.
 */
#include "presentation/gif/flicka_image_aspect_controller.h"

#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(FlickaImageAspectController);

void FlickaImageAspectController::Describe(Fields<FlickaImageAspectController>& fields) {
  fields.Add("m_originalWidth", &FlickaImageAspectController::m_originalWidth)
      .Add("m_originalHeight", &FlickaImageAspectController::m_originalHeight)
      .Add("m_fixOnUpdate", &FlickaImageAspectController::m_fixOnUpdate);
}

void FlickaImageAspectController::FixAspectRatio(int originalWidth, int originalHeight) {
  const bool forced = originalWidth > 0 && originalHeight > 0;
  if (forced) {
    m_originalWidth = originalWidth;
    m_originalHeight = originalHeight;
  }
  if (m_originalWidth <= 0 || m_originalHeight <= 0) return;

  LayoutRect& rect = GetRectTransform();
  Vector2 size = rect.Size();
  // The width wins when both sides have changed. For a 200 x 100 picture, a width of 300 gives a
  // height of 300 / 200 * 100 = 150.
  if (forced || size.x != m_lastSize.x) {
    size.y = size.x / m_originalWidth * m_originalHeight;
  } else if (size.y != m_lastSize.y) {
    size.x = size.y / m_originalHeight * m_originalWidth;
  } else {
    return;
  }
  rect.SetSize(size);
  // Read back from the rectangle, so that the next call compares like with like.
  m_lastSize = rect.Size();
}

void FlickaImageAspectController::Update() {
  if (m_fixOnUpdate) FixAspectRatio();
}
