#include "platform/base/geometry.h"

#include <cmath>

Color Lerp(const Color& from, const Color& to, float t) {
  return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

Quaternion FromEulerAngles(Vector3 degrees) {
  const Vector3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  Vector3 angles(std::asin(glm::clamp(-m[2][1], -1.f, 1.f)), 0, 0);
  if (std::abs(m[2][1]) < 0.999999f) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  Vector3 degrees = glm::degrees(angles);
  for (int axis = 0; axis < 3; ++axis)
    degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
  return degrees;
}

Matrix Placement(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  Matrix matrix = glm::mat4_cast(rotation);
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vector4(position, 1);
  return matrix;
}
