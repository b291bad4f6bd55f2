#pragma once

#include <vector>

#include "platform/packages/tween/motion.h"

namespace Tween {

/// Plays motions and callbacks along one time line, by its own clock. Made by `NewSequence`.
/// It ends without another call as soon as the target of any of its motions is destroyed.
class Sequence : public Motion {
  OBJECT(Motion, "Tween.Sequence");

  /// Starts `motion` when everything so far has ended. It must have an end, and not have begun to play.
  Sequence& Append(Motion& motion);
  /// Starts `motion` together with the one appended last.
  Sequence& Join(Motion& motion);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);

 private:
  struct Step {
    float start;
    Ref<Motion> motion;
  };

  static constexpr int kMaxHeight = 32;

  void Insert(float start, Motion& motion);

  float PlayLength() const override { return m_length; }
  void Show(double seconds, bool finished) override;
  bool HasLostTarget() const override;
  void Drop() override;

  std::vector<Step> m_steps;
  float m_lastStart = 0;
  float m_length = 0;
};

}  // namespace Tween
