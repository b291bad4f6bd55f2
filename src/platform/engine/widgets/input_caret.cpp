/*
 * Turns a range of a label's characters into boxes and draws each as a quad. Mark computes the
 * boxes from the label's layout and restarts the blinking; Update then shows or hides them through
 * the tint alone.
 */
#include "platform/engine/widgets/input_caret.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

}  // namespace

STORED_TYPE(InputCaret);

InputCaret& InputCaret::Over(Text& label) {
  auto& caret = SceneObject::Create("Caret", &label.GetSceneObject()).AddComponent<InputCaret>();
  caret.GetSceneObject().SetLayer(label.GetSceneObject().Layer());
  caret.raycastTarget = false;
  return caret;
}

void InputCaret::Mark(Text& label, int start, int end, Color color) {
  // So that the two have the same space.
  GetLayoutRect().SetPivot(label.GetLayoutRect().Pivot());
  GetLayoutRect().Stretch();

  const TextLayout& layout = label.GetLayout();
  const auto addBox = [&](int index, float left, float width) {
    const LaidLine& line = layout.Lines()[layout.LineOf(index)];
    m_boxes.push_back({left, line.top - line.height, width, line.height});
  };
  m_boxes.clear();
  m_blinks = start == end;
  if (m_blinks) addBox(start, layout.CaretPosition(start).x - kCaretWidth / 2, kCaretWidth);
  // The range counts from the label's first character, and a selection may begin before or end
  // after what the label holds. A range of -2 to 3 marks characters 0 to 2.
  for (int index = std::max(start, 0); index < end && index < std::ssize(layout.Characters()); ++index) {
    addBox(index, layout.Characters()[index].cursor.x, layout.Characters()[index].width);
  }

  m_markTime = Time::Get().unscaledTime;
  SetTint({});
  SetColor(color);
  SetVerticesDirty();
}

void InputCaret::PopulateMesh(VertexStream& mesh) {
  for (const Rect& box : m_boxes) mesh.AddQuad(box, Color32::From(GetColor()));
}

void InputCaret::Update() {
  // Counted from the last Mark, so a caret that has just moved is lit for its first half second.
  const bool dark = m_blinks && std::fmod(Time::Get().unscaledTime - m_markTime, kBlinkPeriod) > kBlinkPeriod / 2;
  SetTint({1, 1, 1, dark ? 0.f : 1.f});
}

}  // namespace Engine
