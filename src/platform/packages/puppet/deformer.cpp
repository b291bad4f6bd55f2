/*
 * Turns one parameter value into a movement, a turn, a scale and an opacity, and applies the first
 * three to points. SetValue samples the keys once and stores the result, which Apply then uses for
 * any number of points, so it has to run before them whenever the parameter changes.
 */
#include "platform/packages/puppet/deformer.h"

namespace Puppet {

using Engine::Keyframes;

Deformer::Deformer(const Json& json)
    : m_parameter(json["parameter"].Text()),
      m_pivot(json["pivot"] ? json["pivot"].ToVector2() : Vector2(0)),
      m_reach(json["reach"].FloatOr(0)),
      m_moveKeys(Keyframes::FromJson(json["move"], 2)),
      m_turnKeys(Keyframes::FromJson(json["turn"], 1)),
      m_scaleKeys(Keyframes::FromJson(json["scale"], 2)),
      m_opacityKeys(Keyframes::FromJson(json["opacity"], 1)) {
  json.AllowOnly({"parameter", "pivot", "reach", "move", "turn", "scale", "opacity"});
}

void Deformer::SetValue(float value) {
  m_move = m_moveKeys.At(value);
  m_radians = glm::radians(m_turnKeys.At(value).x);
  m_scale = m_scaleKeys.At(value, Vector4(1));
  m_opacity = m_opacityKeys.At(value, Vector4(1)).x;
}

Vector2 Deformer::Apply(Vector2 point) const {
  const Vector2 offset = point - m_pivot;
  // With a reach of 100, a point at the pivot has weight 0, one 50 away 0.5, and one 100 or more
  // away 1.
  const float weight = m_reach > 0 ? glm::smoothstep(0.f, m_reach, glm::length(offset)) : 1;
  const Vector2 scaled = offset * glm::mix(Vector2(1), m_scale, weight);
  // Weighting the angle and not the turned point keeps the distance from the pivot, so a bend does
  // not shrink the layer. A full quarter turn takes the offset (10, 0) to (0, -10), which is up.
  const float sine = std::sin(m_radians * weight);
  const float cosine = std::cos(m_radians * weight);
  // The canvas's y points down, and a positive turn still looks anticlockwise.
  return m_pivot + m_move * weight + Vector2(scaled.x * cosine + scaled.y * sine, scaled.y * cosine - scaled.x * sine);
}

}  // namespace Puppet
