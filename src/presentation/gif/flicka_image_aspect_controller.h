#pragma once

#include "platform/engine/canvas/layout_rect.h"

/// Keeps its layout rectangle in the shape of a picture: the side that was changed stays, and the other follows.
class FlickaImageAspectController : public Engine::Component {
  OBJECT(Component, "FlickaImageAspectController");

  static void Describe(Engine::Fields<FlickaImageAspectController>& fields);

  Engine::LayoutRect& GetRectTransform() const { return Engine::LayoutRect::Of(*this); }
  /// Two sides above 0 are the new shape, which is taken at once by keeping the width.
  void FixAspectRatio(int originalWidth = -1, int originalHeight = -1);

  /// 0 until known.
  int m_originalWidth = 0;
  int m_originalHeight = 0;
  bool m_fixOnUpdate = false;

 private:
  void Update() override;

  Vector2 m_lastSize{0};
};
