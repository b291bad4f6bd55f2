/*
 * Plays a skeleton in three steps a frame: `Update` advances the animation state, `LateUpdate`
 * samples it into a scratch pose, and `PopulateMesh` samples it again to place the bones and add a
 * quad for each visible slot. Comparing the scratch pose with the one last drawn spares a rebuild
 * while nothing moves. `State()` makes the state on demand, and it is abandoned when the data
 * changes or the graphic goes.
 */
#include "platform/packages/skeleton/skeleton_graphic.h"

#include "platform/engine/animation/sheet.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Skeleton {

using namespace Engine;

STORED_TYPE(SkeletonGraphic);

SkeletonGraphic::~SkeletonGraphic() {
  if (m_state) m_state->Abandon();
}

void SkeletonGraphic::Describe(Fields<SkeletonGraphic>& fields) {
  fields.Add("data", &SkeletonGraphic::Data, &SkeletonGraphic::SetData)
      .Add("startingAnimation", &SkeletonGraphic::startingAnimation)
      .Add("startingLoop", &SkeletonGraphic::startingLoop);
}

void SkeletonGraphic::SetData(Ref<SkeletonData> data) {
  // The state was made from the old data, so it goes before that is replaced; `State()` makes the
  // next one when it is asked for.
  if (m_state) std::exchange(m_state, nullptr)->Abandon();
  m_data = std::move(data);
  SetVerticesDirty();
}

AnimationState& SkeletonGraphic::State() {
  if (!m_state) {
    m_state = New<AnimationState>(&*m_data);
    if (!startingAnimation.empty()) m_state->SetAnimation(0, startingAnimation, startingLoop);
  }
  return *m_state;
}

void SkeletonGraphic::Update() {
  if (IsAlive(m_data)) State().Advance(Time::Get().deltaTime);
}

void SkeletonGraphic::LateUpdate() {
  // Without live data this stays empty, which differs from what a filled mesh shows and so has it
  // rebuilt once, as nothing.
  m_pose.clear();
  if (IsAlive(m_data)) State().Apply(m_pose);
  if (m_pose != m_shownPose) SetVerticesDirty();
}

void SkeletonGraphic::PopulateMesh(VertexStream& mesh) {
  m_shownPose.clear();
  if (!IsAlive(m_data) || !MainTexture()) return;
  State().Apply(m_shownPose);
  m_data->PlaceBones(m_shownPose, m_bonePlaces);

  const auto& slots = m_data->Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SkeletonData::Slot& slot = slots[i];
    const Color32 color = Color32::From(GetColor() * m_data->SlotColor(m_shownPose, i));
    const auto corner = [&](float right, float down) {
      const Vector2 offset = slot.image.Size() * Vector2(right, down);
      // Image offsets run down while bone space runs up. With a 40 by 20 image and pivot (20, 20),
      // the upper left corner lands on (-20, 20) and the lower right on (20, 0).
      const Vector3 onBone(offset.x - slot.pivot.x, slot.pivot.y - offset.y, 0);
      return Vertex{MultiplyPoint(m_bonePlaces[slot.bone], onBone), color,
                    SheetUv(*MainTexture(), slot.image.Min() + offset)};
    };
    if (color.a > 0) mesh.AddPolygon(std::array{corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
  }
}

}  // namespace Skeleton
