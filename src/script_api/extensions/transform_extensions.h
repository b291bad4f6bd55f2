#pragma once

#include <tuple>

#include "platform/engine/canvas/layout_rect.h"
#include "platform/packages/tween/change.h"

/// What scripts call as members of transforms, mostly to spare themselves a vector.
namespace Zarn::TransformExtensions {

using Engine::Transform;
/// Three results.
using XYZ = std::tuple<float, float, float>;

void SetLocalPositionXYZ(Transform& transform, float x, float y, float z);
void SetPositionXYZ(Transform& transform, float x, float y, float z);
void SetLocalRotation(Transform& transform, float x, float y, float z, float w);
void SetLocalEulerAngles(Transform& transform, float x, float y, float z);
void SetLocalScale(Transform& transform, float scale);
void SetLocalScaleXYZ(Transform& transform, float x, float y, float z);

/// The scale along x.
float GetLocalScale(const Transform& transform);
XYZ GetLocalScaleXYZ(const Transform& transform);
XYZ GetPositionXYZ(const Transform& transform);
XYZ GetLocalPositionXYZ(const Transform& transform);
XYZ TransformPointXYZ(const Transform& transform, float x, float y, float z);

/// A failure for a plain transform.
Engine::LayoutRect& GetRectTransform(Transform& transform);
/// The children are still there until the end of the frame.
void RemoveAllChildren(Transform& transform);

/// Each starts a flight (see `Trajectory`), whose time runs with the default easing.
Tween::Change& DoTrajectoryWithTargetSpeedG(Transform& transform, float x, float y, float z, float speed, float g);
Tween::Change& DoTrajectoryWithTargetDurationG(Transform& transform, float x, float y, float z, float duration,
                                               float g);

}  // namespace Zarn::TransformExtensions

/// What scripts call as members of any component.
namespace Zarn::ComponentExtensions {

inline void SetActive(Engine::Component& component, bool active) { component.GetSceneObject().SetActive(active); }
inline bool ActiveSelf(const Engine::Component& component) { return component.GetSceneObject().IsActiveSelf(); }

}  // namespace Zarn::ComponentExtensions
