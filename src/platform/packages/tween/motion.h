#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/base/enum_names.h"

namespace Tween {

/// What drives a motion.
enum class Clock {
  Scaled,     ///< Each frame, by the game's time.
  Unscaled,   ///< Each frame, whatever the time scale.
  FixedStep,  ///< At each fixed step.
};
ENUM_NAMES(Clock, "Tween.Clock", Scaled, Unscaled, FixedStep);

/// A tween: one change of a value, or a sequence. It plays by itself from the next update on, and is kept alive until
/// it ends; hold a `Ref` to one only to ask about it or kill it later. The options return it, to be chained.
///
/// When its target is destroyed it ends without another call, so its callbacks may point at that target freely.
/// A failure in a callback is logged and ends it in the same way.
class Motion : public Object {
  OBJECT(Object, "Tween.Motion");

  Motion& SetDelay(float seconds);
  Motion& SetClock(Clock clock);
  /// The object with which it ends, and by which `KillByTarget` finds it.
  Motion& SetTarget(Object* target);
  Motion& SetId(std::string id);

  /// After each step, the last included.
  Motion& OnUpdate(Action callback);
  /// When it has played to its end.
  Motion& OnComplete(Action callback);
  /// When it is killed, and after `OnComplete`.
  Motion& OnKill(Action callback);

  /// False once it has ended, in whichever way.
  bool IsActive() const { return !m_ended && !HasLostTarget(); }
  /// Leaves the value where it is.
  void Kill();

  /// Seconds from its start to its end, the delay included.
  float Length() const { return m_delay + PlayLength(); }

 protected:
  /// A failure unless `seconds` is a finite number; less than 0 counts as 0.
  static float CheckSeconds(float seconds);
  /// A failure once it is part of a sequence, which has counted on its length.
  void CheckAlone() const;

  virtual bool HasLostTarget() const { return m_hasTarget && !m_target; }
  /// Ends it without a call. Letting go of the callbacks breaks any cycle through them.
  virtual void Drop();

 private:
  friend class Player;
  friend class Sequence;

  virtual float PlayLength() const = 0;
  /// Brings about the state at `seconds` after the delay. The time never goes back.
  virtual void Show(double seconds, bool finished) = 0;

  void PlayTo(double seconds, bool finished);

  Handle<Object> m_target;
  std::string m_id;
  Action m_onUpdate, m_onComplete, m_onKill;
  double m_elapsed = 0;
  float m_delay = 0;
  Clock m_clock = Clock::Scaled;
  /// How many levels of sequences there are from here down.
  int m_height = 0;
  bool m_hasTarget = false;
  bool m_inSequence = false;
  bool m_ended = false;
};

}  // namespace Tween
