/*
 * Drives a circle in a material from the whole canvas down to a target image. `Restart` measures
 * both in the canvas's units and sets the starting radius, and `Update` eases it towards the
 * target radius and passes it to the material. The test button calls `Restart` again.
 */
#include "presentation/prototypes/guide.h"

#include "platform/engine/animation/smooth_damp.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"

using namespace Engine;

STORED_TYPE(Guide);

void Guide::Describe(Fields<Guide>& fields) { fields.Add("target", &Guide::target); }

void Guide::Awake() {
  Restart();
  AddTestButton();
}

void Guide::AddTestButton() {
  SceneObject& button = SceneObject::Create("Test", &GetSceneObject());
  Text& label = button.AddComponent<Text>();
  label.SetText("Test");
  LayoutRect& rect = label.GetLayoutRect();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSize({80, 30});
  button.AddComponent<Button>().onClick->AddListener({this, &Guide::Restart});
}

void Guide::Restart() {
  const LayoutRect& canvas = LayoutRect::Of(Require(SceneObject::Find("Canvas")));
  const auto corners = target->GetLayoutRect().WorldCorners();
  // Two opposite corners are enough: their midpoint is the center, and half their distance is the
  // radius that encloses the image.
  const Vector2 low = canvas.InverseTransformPoint(corners[0]), high = canvas.InverseTransformPoint(corners[2]);
  const Vector2 center = (low + high) / 2.f;
  m_targetRadius = glm::distance(low, high) / 2;
  // The distance to the farthest corner of the canvas. For a canvas from (-400, -300) to (400,
  // 300) and a center of (100, 0), the larger gaps are 500 and 300, which gives about 583.
  m_radius = glm::length(glm::max(center - canvas.GetRect().Min(), canvas.GetRect().Max() - center));

  m_material = GetSceneObject().RequireComponent<Image>().GetMaterial();
  m_material->SetVector("_Center", {center, 0, 0});
  m_material->SetFloat("_Silder", m_radius);
}

void Guide::Update() {
  if (!m_material) return;
  m_radius = SmoothDamp(m_radius, m_targetRadius, m_velocity, 0.3f, Time::Get().deltaTime);
  m_material->SetFloat("_Silder", m_radius);
}
