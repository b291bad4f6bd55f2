#pragma once

#include "platform/engine/animation/keyframes.h"

namespace Puppet {

/// Scales, turns, moves and fades the layers that name it, by keys over the value of one parameter.
class Deformer {
 public:
  explicit Deformer(const Json& json);

  const std::string& Parameter() const { return m_parameter; }
  void SetValue(float value);

  /// Where a point of the canvas goes.
  Vector2 Apply(Vector2 point) const;
  float Opacity() const { return m_opacity; }

 private:
  std::string m_parameter;
  Vector2 m_pivot;
  /// The distance from the pivot over which the effect grows from nothing to full: a bend. 0 for a rigid motion.
  float m_reach;
  Engine::Keyframes m_moveKeys, m_turnKeys, m_scaleKeys, m_opacityKeys;

  Vector2 m_move{0};
  float m_radians = 0;
  Vector2 m_scale{1};
  float m_opacity = 1;
};

}  // namespace Puppet
