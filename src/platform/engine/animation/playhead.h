#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/json.h"

namespace Engine {

/// A moment of an animation at which it has something to tell.
struct AnimationEvent {
  /// Reads `[{"time": 0.5, "name": "Step", "text": "left"}]`, and sorts it by time.
  static std::vector<AnimationEvent> ListFromJson(const Json& json);

  float time;
  std::string name;
  std::string text;
};

/// The length that an animation's JSON gives as "length"; without one, that of its `content`, but a moment at least.
float AnimationLength(const Json& animation, float content);

/// How far an animation has played. It only moves forward.
class Playhead {
 public:
  Playhead() = default;
  Playhead(float length, bool loop) : m_length(length), m_loop(loop) {}

  /// A step that is negative or no number counts as 0.
  void Advance(float seconds);

  bool Loops() const { return m_loop; }
  /// Seconds since the start, which go on past the end; and the same in lengths.
  double Elapsed() const { return m_elapsed; }
  double Progress() const { return m_elapsed / m_length; }
  /// The time at which to read the keys.
  float Position() const;
  /// Whether the last step reached the end, or that of a round.
  bool JustCompleted() const;

  /// Visits the events that the last step passed, in order; of a step over many rounds, only those of the last few.
  template <class Visit>
  void VisitPassed(const std::vector<AnimationEvent>& events, Visit&& visit) const {
    const double last = RoundAt(m_elapsed);
    for (int back = static_cast<int>(std::min(last - RoundAt(m_previous), kMaxRoundsBack)); back >= 0; --back) {
      for (const AnimationEvent& event : events) {
        const double time = (last - back) * m_length + event.time;
        if (time > m_previous && time <= m_elapsed) visit(event);
      }
    }
  }

 private:
  static constexpr double kMaxRoundsBack = 4;

  double RoundAt(double time) const { return m_loop && time > 0 ? std::floor(time / m_length) : 0; }

  float m_length = 1;
  bool m_loop = false;
  bool m_moved = false;
  double m_elapsed = 0;
  /// Before 0 through the first step, which thereby passes the events at 0.
  double m_previous = -1;
};

}  // namespace Engine
