/*
 * Turns one value per axis into a filled shape around a centre point. UpdateDate stores the lists
 * and calls Refresh, which works out the points and marks the graphic dirty; ModifyMesh then draws
 * the stored points as a fan of triangles.
 */
#include "ui/effects/radar.h"

#include "platform/engine/scene/fields.h"

namespace {

template <class Element>
Element& At(std::vector<Element>& list, std::size_t index) {
  return list[CheckIndex(index, list.size())];
}

}  // namespace

STORED_TYPE(UIDrawRadar);

void UIDrawRadar::Describe(Engine::Fields<UIDrawRadar>& fields) {
  fields.Add("maxPoints", &UIDrawRadar::maxPoints)
      .Add("meshColor", &UIDrawRadar::meshColor)
      .Add("maxValue", &UIDrawRadar::m_maxValue)
      .Add("values", &UIDrawRadar::m_values)
      .Add("vertexes", &UIDrawRadar::m_vertexes);
}

void UIDrawRadar::UpdateDate(std::vector<float> limit, std::vector<float> property) {
  m_maxValue = std::move(limit);
  m_values = std::move(property);
  // One more than the values, for the centre: 5 values make 6 points.
  if (m_vertexes.empty()) m_vertexes.resize(m_values.size() + 1);
  Refresh();
}

void UIDrawRadar::Refresh() {
  At(m_vertexes, 0) = {0, 0};
  for (std::size_t axis = 0; axis < maxPoints.size(); ++axis) {
    const float share = DivideOr(At(m_values, axis), At(m_maxValue, axis), 0);
    // A value of 30 with a full value of 60 lands halfway to the tip.
    At(m_vertexes, axis + 1) = maxPoints[axis]->AnchoredPosition() * share;
  }
  // Each value needs a point of its own, after the centre.
  CheckIndex(m_values.size(), m_vertexes.size());
  if (Engine::Graphic* graphic = GetGraphic()) graphic->SetAllDirty();
}

void UIDrawRadar::ModifyMesh(Engine::VertexStream& mesh) {
  // Without points the graphic keeps its own mesh.
  if (m_vertexes.empty()) return;
  mesh.Clear();
  for (Vector2 point : m_vertexes) mesh.AddVertex({{point, 0}, Engine::Color32::From(meshColor)});
  const auto last = static_cast<std::uint32_t>(m_vertexes.size() - 1);
  // The remainder closes the ring: with 5 corners the last triangle is 0, 5, 1.
  for (std::uint32_t corner = 1; corner <= last; ++corner) mesh.AddTriangle(0, corner, corner % last + 1);
}
