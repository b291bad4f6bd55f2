#include "script_api/extensions/transform_extensions.h"

#include "platform/packages/tween/tween.h"
#include "presentation/effects/trajectory.h"

namespace Zarn::TransformExtensions {
namespace {

XYZ Apart(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

Tween::Change& Fly(Transform& transform, const Trajectory& planned) {
  const auto flight = std::make_shared<Trajectory>(planned);
  const auto place = [flight](float elapsed) {
    flight->elapseTime = elapsed;
    flight->Update();
  };
  return Tween::To(
      &transform, [flight] { return flight->elapseTime; }, place, flight->time, flight->time);
}

}  // namespace

void SetLocalPositionXYZ(Transform& transform, float x, float y, float z) { transform.SetLocalPosition({x, y, z}); }
void SetPositionXYZ(Transform& transform, float x, float y, float z) { transform.SetPosition({x, y, z}); }
void SetLocalRotation(Transform& transform, float x, float y, float z, float w) {
  transform.SetLocalRotation(Quaternion(w, x, y, z));
}
void SetLocalEulerAngles(Transform& transform, float x, float y, float z) { transform.SetLocalEulerAngles({x, y, z}); }
void SetLocalScale(Transform& transform, float scale) { transform.SetLocalScale(Vector3(scale)); }
void SetLocalScaleXYZ(Transform& transform, float x, float y, float z) { transform.SetLocalScale({x, y, z}); }

float GetLocalScale(const Transform& transform) { return transform.LocalScale().x; }
XYZ GetLocalScaleXYZ(const Transform& transform) { return Apart(transform.LocalScale()); }
XYZ GetPositionXYZ(const Transform& transform) { return Apart(transform.Position()); }
XYZ GetLocalPositionXYZ(const Transform& transform) { return Apart(transform.LocalPosition()); }
XYZ TransformPointXYZ(const Transform& transform, float x, float y, float z) {
  return Apart(transform.TransformPoint({x, y, z}));
}

Engine::LayoutRect& GetRectTransform(Transform& transform) {
  return transform.GetSceneObject().RequireComponent<Engine::LayoutRect>();
}

void RemoveAllChildren(Transform& transform) {
  for (const auto& child : transform.GetSceneObject().Children()) Engine::Destroy(child.Get());
}

Tween::Change& DoTrajectoryWithTargetSpeedG(Transform& transform, float x, float y, float z, float speed, float g) {
  Trajectory flight;
  flight.InitWithTargetSpeedG(transform, {x, y, z}, speed, g);
  return Fly(transform, flight);
}

Tween::Change& DoTrajectoryWithTargetDurationG(Transform& transform, float x, float y, float z, float duration,
                                               float g) {
  Trajectory flight;
  flight.InitWithTargetDurationG(transform, {x, y, z}, duration, g);
  return Fly(transform, flight);
}

}  // namespace Zarn::TransformExtensions
