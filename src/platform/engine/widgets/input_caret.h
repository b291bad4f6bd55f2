#pragma once

#include <vector>

#include "platform/engine/widgets/text.h"

namespace Engine {

/// Draws an input field's caret or selection over its label, while the field has the focus.
class InputCaret : public Graphic {
  OBJECT(Graphic, "Engine.UI.InputCaret");

  /// A new one, on a child of the label.
  static InputCaret& Over(Text& label);

  /// Marks the label's characters from `start` up to `end`; where the two are equal, shows the blinking caret there.
  void Mark(Text& label, int start, int end, Color color);

 private:
  void PopulateMesh(VertexStream& mesh) override;
  void Update() override;

  std::vector<Rect> m_boxes;
  bool m_blinks = false;
  double m_markTime = 0;
};

}  // namespace Engine
