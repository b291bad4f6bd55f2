/*
 * Keeps a local position, rotation and scale, and derives the world values by walking up the
 * parents. A setter that changes something marks this transform and everything below it as stale;
 * a matrix is rebuilt only when it is next read. The world setters convert into the parent's terms
 * and end in the local setters.
 */
#include "platform/engine/scene/transform.h"

#include "platform/base/numbers.h"
#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

Vector3 Divide(Vector3 dividend, Vector3 divisor, Vector3 fallback) {
  for (int axis = 0; axis < 3; ++axis) dividend[axis] = DivideOr(dividend[axis], divisor[axis], fallback[axis]);
  return dividend;
}

}  // namespace

STORED_TYPE(Transform);

void Transform::Describe(Fields<Transform>& fields) {
  fields.Add("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Add("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Add("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform* Transform::Parent() const {
  const SceneObject* parent = GetSceneObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
  // The exchange stores the new value and returns the old one, so setting an equal value keeps the
  // cached matrices.
  if (std::exchange(m_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (std::exchange(m_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(m_scale, scale) != scale) Invalidate();
}

Quaternion Transform::Rotation() const { return Parent() ? Parent()->Rotation() * m_rotation : m_rotation; }
Vector3 Transform::LossyScale() const { return Parent() ? Parent()->LossyScale() * m_scale : m_scale; }

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  // The conjugate undoes the parent's rotation only as long as rotations are unit quaternions.
  SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetLossyScale(Vector3 scale) {
  // Under a parent scale of 2, a wanted 6 becomes a local 3. An axis that the parent flattens to 0
  // keeps its present local scale.
  SetLocalScale(Parent() ? Divide(scale, Parent()->LossyScale(), m_scale) : scale);
}

const Matrix& Transform::LocalToWorld() const {
  if (m_stale) {
    m_localToWorld = Placement(m_position, m_rotation, m_scale);
    // Reading the parent's matrix freshens the parent too, so nothing fresh ever lies below
    // something stale.
    if (const Transform* parent = Parent()) m_localToWorld = parent->LocalToWorld() * m_localToWorld;
    m_stale = false;
    ++m_worldVersion;
  }
  return m_localToWorld;
}

Matrix Transform::WorldToLocal() const {
  const Quaternion still(1, 0, 0, 0);
  // Undoes the placement in reverse: position first, then rotation, then scale.
  const Matrix undo = Placement(Vector3(0), still, Divide(Vector3(1), m_scale, Vector3(0))) *
                      glm::mat4_cast(glm::conjugate(m_rotation)) * Placement(-m_position, still, Vector3(1));
  return Parent() ? undo * Parent()->WorldToLocal() : undo;
}

std::uint32_t Transform::WorldVersion() const {
  // Only a rebuild raises the version, so a pending one must happen first.
  LocalToWorld();
  return m_worldVersion;
}

void Transform::Invalidate() {
  // What lies below a stale transform is stale already, so repeated changes between two reads cost
  // one walk.
  if (std::exchange(m_stale, true)) return;
  for (const auto& child : GetSceneObject().Children()) child->GetTransform().Invalidate();
}

}  // namespace Engine
