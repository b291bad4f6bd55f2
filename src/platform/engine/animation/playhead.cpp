/*
 * Keeps an animation's elapsed time now and before the last step, from which follow the position,
 * the completion and the passed events, and reads events and lengths from JSON.
 */
#include "platform/engine/animation/playhead.h"

#include <utility>

namespace Engine {
namespace {

constexpr float kShortestLength = 0.001f;
constexpr float kLongestStep = 3600;

}  // namespace

std::vector<AnimationEvent> AnimationEvent::ListFromJson(const Json& json) {
  std::vector<AnimationEvent> events;
  for (const Json& event : json.Elements()) {
    event.AllowOnly({"time", "name", "text"});
    if (event["time"].Float() < 0) event["time"].Refuse("a time from 0 on");
    events.push_back({event["time"].Float(), event["name"].Text(), event["text"].TextOr("")});
  }
  // Stable, so that events at the same time keep the order in which they were written.
  std::ranges::stable_sort(events, {}, &AnimationEvent::time);
  return events;
}

float AnimationLength(const Json& animation, float content) {
  const float length = animation["length"].FloatOr(content);
  if (length < 0) animation["length"].Refuse("a length from 0 on");
  // The playhead divides by the length, which must not be 0.
  return std::max(length, kShortestLength);
}

void Playhead::Advance(float seconds) {
  if (std::exchange(m_moved, true)) m_previous = m_elapsed;
  if (seconds > 0) m_elapsed += std::min(seconds, kLongestStep);
}

float Playhead::Position() const {
  return static_cast<float>(m_loop ? std::fmod(m_elapsed, m_length) : std::min<double>(m_elapsed, m_length));
}

bool Playhead::JustCompleted() const {
  // With a length of 2, a looping step from 1.5 to 4.5 goes from round 0 to round 2 and counts
  // once.
  return m_loop ? RoundAt(m_elapsed) > RoundAt(m_previous) : m_previous < m_length && m_elapsed >= m_length;
}

}  // namespace Engine
