/*
 * Measures the children that take part, totals their sizes and gives each a slot, which `Place`
 * turns into anchors, size and position. Along the main axis the slots follow one another; across
 * it each child has the full breadth to itself. `Measure` reports the same totals to whatever lays
 * out the group, so groups can nest. The layout pass runs axis 0 before axis 1, so heights are
 * measured when the widths are already in place.
 */
#include "platform/engine/canvas/layout_group.h"

#include "platform/engine/canvas/layout_element.h"
#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

template <auto Member>
void AddSetting(Fields<LayoutGroup>& fields, std::string_view name) {
  fields.Add(name, &LayoutGroup::Get<Member>, &LayoutGroup::Set<Member>);
}

// The ignore flag counts only while its element is enabled; disabling the element brings the child
// back into the row or column.
bool TakesPart(const SceneObject& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return child.IsActiveInHierarchy() && !(element && element->IsEnabled() && element->IgnoresLayout());
}

Vector2 With(Vector2 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

STORED_BASE(LayoutGroup);
STORED_TYPE(HorizontalLayoutGroup);
STORED_TYPE(VerticalLayoutGroup);

Padding Padding::FromJson(const Json& json) {
  const auto sides = json.Floats(4, 4);
  return {ToInt(sides[0]), ToInt(sides[1]), ToInt(sides[2]), ToInt(sides[3])};
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  AddSetting<&Settings::padding>(fields, "padding");
  AddSetting<&Settings::spacing>(fields, "spacing");
  AddSetting<&Settings::childAlignment>(fields, "childAlignment");
  AddSetting<&Settings::childControlWidth>(fields, "childControlWidth");
  AddSetting<&Settings::childControlHeight>(fields, "childControlHeight");
  AddSetting<&Settings::childForceExpandWidth>(fields, "childForceExpandWidth");
  AddSetting<&Settings::childForceExpandHeight>(fields, "childForceExpandHeight");
}

LayoutSizes LayoutGroup::Measure(int axis) { return Total(MeasureChildren(axis), axis); }

void LayoutGroup::Arrange(int axis) {
  const std::vector<Child> children = MeasureChildren(axis);
  const float size = LayoutRect::Of(*this).Size()[axis];
  float inset = static_cast<float>(axis == 0 ? m_settings.padding.left : m_settings.padding.top);

  if (axis != m_mainAxis) {
    const float room = size - PaddingAlong(axis);
    for (const auto& [rect, sizes] : children) {
      // The minimum wins even over the room. With a room of 100, a preferred 140 is cut to 100,
      // but a minimum of 120 stays 120 and the child sticks out.
      const float slot = std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
      Place(*rect, axis, inset + Lead(axis, room - slot), slot);
    }
    return;
  }

  const LayoutSizes total = Total(children, axis);
  const float surplus = std::max(0.f, size - total.preferred);
  // Both totals contain the same padding and gaps, so these cancel out. With a minimum of 50, a
  // preferred 100 and a size of 75, every child gets half of the way to its preferred size. Below
  // the total minimum this stays 0 and the children overflow.
  const float towardPreferred = Clamp01(DivideOr(size - total.min, total.preferred - total.min, 0));
  const float perShare = DivideOr(surplus, total.flexible, 0);
  // Flexible children use up the surplus themselves, so only without them is there anything left
  // to align.
  if (total.flexible == 0) inset += Lead(axis, surplus);
  for (const auto& [rect, sizes] : children) {
    const float slot = sizes.min + (sizes.preferred - sizes.min) * towardPreferred + sizes.flexible * perShare;
    Place(*rect, axis, inset, slot);
    inset += slot + m_settings.spacing;
  }
}

bool LayoutGroup::ControlsSize(int axis) const {
  return axis == 0 ? m_settings.childControlWidth : m_settings.childControlHeight;
}

float LayoutGroup::PaddingAlong(int axis) const {
  const Padding& padding = m_settings.padding;
  return axis == 0 ? static_cast<float>(padding.left) + padding.right
                   : static_cast<float>(padding.top) + padding.bottom;
}

std::vector<LayoutGroup::Child> LayoutGroup::MeasureChildren(int axis) const {
  const bool expands = axis == 0 ? m_settings.childForceExpandWidth : m_settings.childForceExpandHeight;
  std::vector<Child> children;
  for (const auto& object : GetSceneObject().Children()) {
    auto* rect = As<LayoutRect>(&object->GetTransform());
    if (!rect || !TakesPart(*object)) continue;
    const float own = rect->SizeDelta()[axis];
    // A child that keeps its own size has it as both minimum and preferred, so a tight group
    // cannot shrink its slot.
    LayoutSizes sizes = ControlsSize(axis) ? Layout::Measure(*object, axis) : LayoutSizes{own, own, 0};
    // Raises the share to at least 1; a child that asks for 3 keeps its 3.
    if (expands) sizes.flexible = std::max(sizes.flexible, 1.f);
    children.push_back({rect, sizes});
  }
  return children;
}

// Children of 40 and 60 with a spacing of 10 and a padding of 5 on either side come to 120 in
// line, but to 70 across.
LayoutSizes LayoutGroup::Total(const std::vector<Child>& children, int axis) const {
  const bool inLine = axis == m_mainAxis;
  const auto combine = [inLine](float sum, float size) { return inLine ? sum + size : std::max(sum, size); };
  LayoutSizes total{0, 0, 0};
  for (const auto& [rect, sizes] : children) {
    total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
             combine(total.flexible, sizes.flexible)};
  }
  // The count is unsigned, so without the check for an empty list the subtraction would wrap
  // around.
  const float gaps = inLine && !children.empty() ? m_settings.spacing * static_cast<float>(children.size() - 1) : 0;
  const float around = PaddingAlong(axis) + gaps;
  return {total.min + around, total.preferred + around, total.flexible};
}

void LayoutGroup::Place(LayoutRect& child, int axis, float inset, float slot) const {
  const Vector2 upperLeft(0, 1);
  // With both anchors on one point the box between them has no size, so the size delta read below
  // is the child's actual size. This has to precede the sizing.
  child.SetAnchors(upperLeft, upperLeft);
  if (ControlsSize(axis)) child.SetSizeAlong(axis, slot);
  const float size = child.SizeDelta()[axis], pivot = child.Pivot()[axis];
  inset += Lead(axis, slot - size);
  // Insets grow downwards but y grows upwards. An inset of 10, a size of 40 and a pivot of 0.25
  // give x = 20, or y = -40.
  const float position = axis == 0 ? inset + size * pivot : -inset - size * (1 - pivot);
  child.SetAnchoredPosition(With(child.AnchoredPosition(), axis, position));
}

float LayoutGroup::Lead(int axis, float surplus) const {
  const Vector2 place = PivotOf(m_settings.childAlignment);
  return surplus * (axis == 0 ? place.x : 1 - place.y);
}

}  // namespace Engine
