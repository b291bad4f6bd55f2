/*
 * Owns the playing motions and steps them from two phases of the frame, each taking those whose
 * clock belongs to it. Ended motions stay in the list until `Advance` erases them after its loop,
 * so callbacks may add or kill motions while a loop by index is under way.
 */
#include "platform/packages/tween/player.h"

#include "platform/base/log.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"

namespace Tween {

Player::Player() {
  Engine::Application::Get().AddToFrame(Engine::Phase::FixedStep, [this] { Advance(true); });
  Engine::Application::Get().AddToFrame(Engine::Phase::Update, [this] { Advance(false); });
}

Player::~Player() {
  for (const auto& motion : m_motions) motion->Drop();
}

void Player::Advance(bool fixedStep) {
  const Engine::Time& time = Engine::Time::Get();
  // Those that a callback adds wait for the next update.
  const std::size_t count = m_motions.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A reference to the motion, not to its place in the list, because a callback that adds one
    // may move the list's storage.
    Motion& motion = *m_motions[i];
    if (motion.m_inSequence || (motion.m_clock == Clock::FixedStep) != fixedStep) continue;
    motion.m_elapsed += motion.m_clock == Clock::Unscaled ? time.unscaledDeltaTime : time.deltaTime;
    // Without the allowance, rounding would give 0.2 seconds an eleventh step of 0.02.
    const bool finished = motion.m_elapsed + 1e-6 >= motion.Length();
    // A failed callback or a lost target ends in `Drop`, without `OnKill`. After a normal end
    // `Kill` has dropped it already, and a second time changes nothing.
    if (!Log::Guard([&] { motion.PlayTo(motion.m_elapsed, finished); }) || !motion.IsActive()) motion.Drop();
  }
  // A motion taken into a sequence leaves the list too; the sequence's step holds its own `Ref`.
  std::erase_if(m_motions, [](const Ref<Motion>& motion) { return motion->m_ended || motion->m_inSequence; });
}

int Player::KillByTarget(const Object& target) {
  return KillIf([&](const Motion& motion) { return motion.m_target == &target; });
}

int Player::KillById(std::string_view id) {
  // Motions without an id have an empty one, so an empty `id` would otherwise match all of those.
  return KillIf([&](const Motion& motion) { return !id.empty() && motion.m_id == id; });
}

int Player::KillIf(const std::function<bool(const Motion&)>& matches) {
  int killed = 0;
  // Motions that an `OnKill` callback adds lie beyond this count and survive, even with the same
  // target or id.
  const std::size_t count = m_motions.size();
  for (std::size_t i = 0; i < count; ++i) {
    Motion& motion = *m_motions[i];
    if (motion.m_inSequence || !matches(motion) || !motion.IsActive()) continue;
    Log::Guard([&] { motion.Kill(); });
    ++killed;
  }
  return killed;
}

}  // namespace Tween
