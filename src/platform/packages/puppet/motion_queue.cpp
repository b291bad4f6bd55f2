/*
 * Plays one motion at a time over a set of parameters and fades from the pose at hand into a newly
 * started motion. Start only sets up the playhead and the pose to fade from; Advance moves time on
 * and computes the values.
 */
#include "platform/packages/puppet/motion_queue.h"

namespace Puppet {

Motion::Motion(std::string_view file) {
  const Json json = Json::Parse(file);
  json.AllowOnly({"length", "fadeIn", "curves"});
  float end = 0;
  for (const auto& [name, keys] : json["curves"].Members()) {
    curves[name] = Engine::AnimationCurve::FromJson(keys);
    end = std::max(end, curves[name].keys.EndTime());
  }
  length = Engine::AnimationLength(json, end);
  fadeIn = json["fadeIn"].FloatOr(0);
}

void MotionQueue::Start(Ref<Motion> motion) {
  // Starting the finished motion again is a loop: 2.1 seconds elapsed of a length of 2 carry 0.1
  // into the next round.
  const bool goesRound = motion == m_motion && IsFinished();
  const double overshoot = goesRound ? std::fmod(m_playhead.Elapsed(), motion->length) : 0;
  m_playhead = {motion->length, false};
  m_playhead.Advance(static_cast<float>(overshoot));
  // An empty pose means no fade, so a loop runs on without one.
  m_fadeFrom = goesRound ? Parameters() : m_parameters;
  m_motion = std::move(motion);
}

const Parameters& MotionQueue::Advance(float seconds, const Parameters& rest) {
  if (m_parameters.empty()) m_parameters = rest;
  if (!m_motion) return m_parameters;

  m_playhead.Advance(seconds);
  const float share = DivideOr(static_cast<float>(m_playhead.Elapsed()), m_motion->fadeIn, 1);
  for (auto& [name, value] : m_parameters) {
    const auto curve = m_motion->curves.find(name);
    // A parameter without a curve returns to its rest value and does not keep what an earlier
    // motion left.
    value = curve == m_motion->curves.end() ? rest.at(name) : curve->second.Evaluate(m_playhead.Position());
    if (!m_fadeFrom.empty() && share >= 0 && share < 1) value = glm::mix(m_fadeFrom.at(name), value, share);
  }
  return m_parameters;
}

}  // namespace Puppet
