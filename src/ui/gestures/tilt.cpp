/*
 * Moves objects by the gravity reading, in two independent ways. AccelerationUI reacts to the
 * change since the last frame and is drawn back to its starting place, while GyroscopeMove sets
 * its place directly from the current reading. Both turn the gravity reading on in Start and
 * record the starting place there.
 */
#include "ui/gestures/tilt.h"

#include "platform/engine/animation/smooth_damp.h"
#include "platform/engine/device/input.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

namespace Zarn {

STORED_TYPE(AccelerationUI);

void AccelerationUI::Describe(Fields<AccelerationUI>& fields) {
  fields.Add("sensitive", &AccelerationUI::sensitive)
      .Add("maxOffsetDisX", &AccelerationUI::maxOffsetDisX)
      .Add("maxOffsetDisY", &AccelerationUI::maxOffsetDisY)
      .Add("fTimeScale", &AccelerationUI::fTimeScale)
      .Add("fSmoothTime", &AccelerationUI::fSmoothTime);
}

void AccelerationUI::EnableGyro(bool follow) {
  m_follows = follow;
  if (follow) m_lastGravity = Input::Get().Gravity();
}

void AccelerationUI::Start() {
  Input::Get().gravityEnabled = true;
  m_lastGravity = Input::Get().Gravity();
  tsf = &GetSceneObject().RequireComponent<LayoutRect>();
  initPos = tsf->Position();
}

void AccelerationUI::Update() {
  if (!m_follows || !tsf) return;
  const Vector3 gravity = Input::Get().Gravity();
  const Vector2 tilt = gravity - std::exchange(m_lastGravity, gravity);
  const Vector3 position = tsf->Position();
  const Vector2 rest = initPos, reach(maxOffsetDisX, maxOffsetDisY);
  // At a sensitivity of 300, a change of 0.05 aims 15 units further, and one of 0.2 would aim 60
  // further but stops at 30 from the place of rest.
  const Vector3 target(glm::clamp(Vector2(position) + tilt * sensitive, rest - reach, rest + reach), position.z);

  const float seconds = Time::Get().deltaTime;
  // The share of the way covered grows with the frame time: 0.32 for 0.016 seconds at the default
  // 20, and the whole way from 0.05 seconds on.
  const Vector3 nudged = glm::mix(position, target, Clamp01(fTimeScale * seconds));
  tsf->SetPosition(SmoothDamp(nudged, initPos, m_velocity, fSmoothTime, seconds));
}

}  // namespace Zarn

STORED_TYPE(GyroscopeMove);

void GyroscopeMove::Describe(Fields<GyroscopeMove>& fields) { fields.Add("range", &GyroscopeMove::range); }

void GyroscopeMove::Start() {
  Input::Get().gravityEnabled = true;
  const Transform& transform = GetTransform();
  // Update has to write in the same space that is read here, so both make the same LayoutRect
  // test.
  m_origin = As<LayoutRect>(&transform) ? transform.Position() : transform.LocalPosition();
}

void GyroscopeMove::Update() {
  if (!Input::Get().HasGravitySensor()) return;
  const Vector3 gravity = Input::Get().Gravity();
  // Counted from the origin each time, so nothing adds up. Negative readings become 0 and leave
  // that axis at its origin.
  const Vector2 place = m_origin + Vector2(Clamp01(gravity.x), Clamp01(gravity.y)) * range;
  Transform& transform = GetTransform();
  if (As<LayoutRect>(&transform)) {
    transform.SetPosition({place, transform.Position().z});
  } else {
    transform.SetLocalPosition({place, transform.LocalPosition().z});
  }
}
