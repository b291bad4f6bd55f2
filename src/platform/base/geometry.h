#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x points right, y up and z away from the viewer. Angles are in degrees; a positive turn about z is anticlockwise.

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// Not clamped: `t` outside 0 to 1 goes past the ends.
Color Lerp(const Color& from, const Color& to, float t);

/// Turns about z, then x, then y.
Quaternion FromEulerAngles(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 ToEulerAngles(const Quaternion& rotation);

/// Scales, then rotates, then moves.
Matrix Placement(Vector3 position, const Quaternion& rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix& matrix, Vector3 point) { return matrix * Vector4(point, 1); }
