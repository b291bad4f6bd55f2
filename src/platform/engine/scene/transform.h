#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/engine/scene/component.h"

namespace Engine {

/// Where a scene object stands relative to its parent. Every object has exactly one.
class Transform : public Component {
  OBJECT(Component, "Engine.Transform");

  static void Describe(Fields<Transform>& fields);

  /// The transform of the parent object; null at the top.
  Transform* Parent() const;

  Vector3 LocalPosition() const { return m_position; }
  Quaternion LocalRotation() const { return m_rotation; }
  Vector3 LocalEulerAngles() const { return ToEulerAngles(m_rotation); }
  Vector3 LocalScale() const { return m_scale; }
  /// Virtual for transforms that keep their position in other terms as well.
  virtual void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
  /// The product of the scales from the top down, which is exact unless a parent is both turned and stretched.
  Vector3 LossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEulerAngles(degrees)); }
  void SetLossyScale(Vector3 scale);

  const Matrix& LocalToWorld() const;
  /// An axis whose scale is 0 maps to 0.
  Matrix WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }

  /// Differs from an earlier reading whenever `LocalToWorld()` may: how a renderer sees that it can keep its vertices.
  std::uint32_t WorldVersion() const;

 private:
  friend class SceneObject;

  void Invalidate();

  Vector3 m_position{0};
  Quaternion m_rotation{1, 0, 0, 0};
  Vector3 m_scale{1};
  mutable Matrix m_localToWorld{1};
  mutable std::uint32_t m_worldVersion = 0;
  /// When this is set, it is set on everything below too.
  mutable bool m_stale = true;
};

}  // namespace Engine
