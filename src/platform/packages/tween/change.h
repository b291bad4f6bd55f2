#pragma once

#include "platform/base/geometry.h"
#include "platform/engine/animation/easing.h"
#include "platform/packages/tween/motion.h"

namespace Tween {

using Engine::Easing;

/// Takes up to four numbers from what they are when it begins to play to an end value. Made by `To` and its kin.
class Change : public Motion {
  OBJECT(Motion, "Tween.Change");

  using Read = Callback<Vector4()>;
  using Write = Callback<void(Vector4)>;

  Change(Read read, Write write, Vector4 end, float seconds);

  /// `OutQuad` unless set.
  Change& SetEasing(Easing easing);
  /// Plays `count` times, or without end when that is negative; with `backAndForth` every second time backwards.
  Change& SetLoops(int count, bool backAndForth);

 private:
  float PlayLength() const override;
  void Show(double seconds, bool finished) override;
  void Drop() override;

  Read m_read;
  Write m_write;
  Vector4 m_start{0};
  Vector4 m_end;
  float m_duration;
  Easing m_easing = Easing::OutQuad;
  int m_loops = 1;
  bool m_backAndForth = false;
};

}  // namespace Tween
