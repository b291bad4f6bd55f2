#pragma once

#include "platform/engine/canvas/layout.h"

namespace Engine {

/// Keeps its rectangle as large as the text, image or layout group on its object asks for.
class ContentSizeFitter : public LayoutController {
  OBJECT(LayoutController, "Engine.UI.ContentSizeFitter");

  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  static void Describe(Fields<ContentSizeFitter>& fields);

  FitMode HorizontalFit() const { return m_fits[0]; }
  FitMode VerticalFit() const { return m_fits[1]; }
  void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
  void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

  void Arrange(int axis) override;
  bool ArrangesChildren() const override { return false; }

 private:
  void SetFit(int axis, FitMode mode);

  FitMode m_fits[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

ENUM_NAMES(ContentSizeFitter::FitMode, "Engine.UI.ContentSizeFitter.FitMode", Unconstrained, MinSize, PreferredSize);

}  // namespace Engine
