/*
 * Lays motions out as steps on one time line and plays them by handing each its own time less the
 * step's start. `Insert` makes all its checks before it changes anything, then keeps the total
 * length and the nesting height up to date.
 */
#include "platform/packages/tween/sequence.h"

#include <cmath>

#include "platform/base/failure.h"
#include "platform/packages/tween/change.h"

namespace Tween {

Sequence& Sequence::Append(Motion& motion) {
  // Kept because `Insert` raises the length. After appending 0.25 and then 0.5 seconds the last
  // start is 0.25 and the length 0.75; joining 1 second then makes the length 1.25.
  const float start = m_length;
  Insert(start, motion);
  m_lastStart = start;
  return *this;
}

Sequence& Sequence::Join(Motion& motion) {
  Insert(m_lastStart, motion);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  CheckAlone();
  // The interval counts as the last thing appended, so a `Join` after it starts where the interval
  // starts, not where it ends.
  m_lastStart = std::exchange(m_length, m_length + CheckSeconds(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  // The callback is the completion of a change that takes no time, so it comes in its turn among
  // the other steps.
  return Append(New<Change>(nullptr, nullptr, Vector4(0), 0)->OnComplete(std::move(callback)));
}

void Sequence::Insert(float start, Motion& motion) {
  CheckAlone();
  motion.CheckAlone();
  if (m_ended) Fail("the sequence has ended");
  if (&motion == this) Fail("a sequence cannot hold itself");
  if (motion.m_elapsed > 0) Fail("a sequence cannot take a tween that has begun to play");
  if (std::isinf(motion.Length())) Fail("a sequence cannot take a tween that never ends");
  if (motion.m_height >= kMaxHeight) Fail("sequences cannot be nested more than {} deep", kMaxHeight);

  motion.m_inSequence = true;
  m_steps.push_back({start, &motion});
  m_height = std::max(m_height, motion.m_height + 1);
  m_length = std::max(m_length, start + motion.Length());
}

void Sequence::Show(double seconds, bool finished) {
  // By index and by copy, because a step's callback may add steps or kill the sequence.
  const std::size_t count = m_steps.size();
  for (std::size_t i = 0; i < count && !m_ended; ++i) {
    const Step step = m_steps[i];
    if (step.motion->m_ended || (seconds < step.start && !finished)) continue;
    if (HasLostTarget()) return;
    // A step can finish before the sequence does: one of 0.5 seconds that starts at 0.25 is given
    // 0.35 at time 0.6, and is finished from 0.75 on.
    step.motion->PlayTo(seconds - step.start, finished || seconds >= step.start + step.motion->Length());
  }
}

bool Sequence::HasLostTarget() const {
  return Motion::HasLostTarget() ||
         std::ranges::any_of(m_steps, [](const Step& step) { return step.motion->HasLostTarget(); });
}

void Sequence::Drop() {
  Motion::Drop();
  // Steps are dropped, not killed, so those cut short get no `OnKill`. The member is emptied
  // first, which leaves the loop a list that nothing else can change.
  for (const Step& step : std::exchange(m_steps, {})) step.motion->Drop();
}

}  // namespace Tween
