#pragma once

#include "platform/engine/animation/playhead.h"
#include "platform/packages/puppet/model.h"

namespace Puppet {

/// Curves of parameters over time; docs/characters.md has the format.
class Motion : public Object {
 public:
  /// A failure for malformed data.
  explicit Motion(std::string_view file);

  float length;
  /// The seconds over which it takes over from the pose that it finds.
  float fadeIn;
  std::map<std::string, Engine::AnimationCurve> curves;
};

/// Plays one motion at a time on a model's parameters.
class MotionQueue {
 public:
  /// Takes over from whatever is playing. A motion that follows itself goes round without a fade.
  void Start(Ref<Motion> motion);
  /// True also before the first motion.
  bool IsFinished() const { return !m_motion || m_playhead.Progress() >= 1; }

  /// Moves on, and gives the model's parameters: at rest where the motion has no curve.
  const Parameters& Advance(float seconds, const Parameters& rest);

 private:
  Ref<Motion> m_motion;
  Engine::Playhead m_playhead;
  Parameters m_parameters;
  /// Empty when there is no fade.
  Parameters m_fadeFrom;
};

}  // namespace Puppet
