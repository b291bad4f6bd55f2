/*
 * Plays animations on numbered tracks and turns them into a pose. Changes to a track put notices
 * in one queue, `m_notices`, and `RaiseNotices` calls the listeners only once the tracks are
 * settled, so that callbacks may change them. `Advance` moves the playheads, ends fades and starts
 * queued entries, while `Apply` only reads that state to build the pose. An entry goes from the
 * queue to `current`, then to `fading`, and is then retired.
 */
#include "platform/packages/skeleton/animation_state.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace Skeleton {
namespace {

/// Callbacks that set each other off for ever go on in the next frame instead of hanging this one.
constexpr std::size_t kMaxNoticesAtOnce = 1000;

}  // namespace

Ref<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
  Track& track = TrackAt(trackIndex);
  // Made before anything is dropped, so an unknown name fails and leaves what is playing alone.
  const auto entry = NewEntry(trackIndex, name, loop);
  DropQueue(track);
  Begin(track, entry);
  // Callbacks may add tracks and so move them in memory; `track` must not be used after this.
  RaiseNotices();
  return entry;
}

Ref<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
  Track& track = TrackAt(trackIndex);
  // With nothing to wait for, the delay is ignored.
  if (!track.current) return SetAnimation(trackIndex, name, loop);
  const auto entry = NewEntry(trackIndex, name, loop);
  entry->m_delay = delay;
  track.queue.push_back(entry);
  return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
  Track& track = TrackAt(trackIndex);
  Retire(track.fading);
  Retire(track.current);
  DropQueue(track);
  RaiseNotices();
}

void AnimationState::Advance(float seconds) {
  seconds *= timeScale;
  const std::size_t leftOver = m_notices.size();
  for (Track& track : m_tracks) {
    if (track.current) AdvanceTrack(track, seconds > 0 ? seconds : 0);
  }
  // However many events the step has passed, they must not pile up from frame to frame.
  RaiseNotices(m_notices.size() - leftOver);
}

void AnimationState::AdvanceTrack(Track& track, float seconds) {
  TrackEntry& entry = *track.current;
  entry.m_playhead.Advance(seconds * entry.timeScale);
  entry.m_playhead.VisitPassed(entry.m_animation->events, [&](const Engine::AnimationEvent& event) {
    m_notices.push_back({&entry, {}, New<Event>(event)});
  });
  if (entry.m_playhead.JustCompleted()) m_notices.push_back({&entry, Stage::Complete});

  entry.m_mixTime += seconds;
  // Written as a negation so that a NaN duration ends the fade too. A duration of 0 ends it in the
  // first step.
  if (!(entry.m_mixTime < entry.mixDuration)) Retire(track.fading);
  if (track.fading) track.fading->m_playhead.Advance(seconds * track.fading->timeScale);

  if (track.queue.empty()) return;
  const Ref<TrackEntry> next = track.queue.front();
  // Comes before `due` is set, so the step that completes the entry does not count towards the
  // delay. With a delay of 0.5 and steps of 0.25, the next entry begins two steps after that one.
  if (track.due) next->m_delay -= seconds;
  // A loop is due at the end of a pass. Without looping, progress stays at 1, so an entry queued
  // long after the end is due at the next step.
  track.due |= entry.Loops() ? entry.m_playhead.JustCompleted() : entry.m_playhead.Progress() >= 1;
  if (!track.due || next->m_delay > 0) return;
  track.queue.pop_front();
  Begin(track, next);
}

void AnimationState::Apply(Pose& pose) {
  const auto apply = [](const TrackEntry& entry, Pose& onto) {
    entry.m_animation->Apply(entry.m_playhead.Position(), onto);
  };
  pose = m_data->RestPose();
  for (const Track& track : m_tracks) {
    if (!track.current) continue;
    // The fading entry is applied to a copy of what the lower tracks gave, so both sides of the
    // mix start from the same pose.
    if (track.fading) apply(*track.fading, m_fadingPose = pose);
    apply(*track.current, pose);
    if (!track.fading) continue;
    const float share = Clamp01(DivideOr(track.current->m_mixTime, track.current->mixDuration, 1));
    // With 0.05 of 0.2 seconds mixed, the share is 0.25, and a channel going from 10 to 20 stands
    // at 12.5.
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = glm::mix(m_fadingPose[i], pose[i], share);
  }
}

void AnimationState::Abandon() {
  for (Track& track : m_tracks) {
    Retire(track.fading);
    Retire(track.current);
    DropQueue(track);
  }
  // The notices gathered above serve here as the list of entries. Emptying the queue also ends a
  // `RaiseNotices` that is under way.
  for (const Notice& notice : std::exchange(m_notices, {})) notice.entry->ForgetCallbacks();
  ForgetCallbacks();
}

AnimationState::Track& AnimationState::TrackAt(int index) {
  // Grows up to the index and never shrinks: index 3 with one track makes four. References to
  // tracks from before may no longer hold.
  m_tracks.resize(std::max(m_tracks.size(), CheckIndex(index, kTrackCount) + 1));
  return m_tracks[index];
}

Ref<TrackEntry> AnimationState::NewEntry(int trackIndex, const std::string& name, bool loop) const {
  const auto entry = New<TrackEntry>(trackIndex, m_data->AnimationNamed(name), loop);
  entry->mixDuration = defaultMix;
  return entry;
}

void AnimationState::Begin(Track& track, Ref<TrackEntry> entry) {
  // Only one entry can fade at a time, so an older fade is cut short here.
  Retire(track.fading);
  if (track.current) m_notices.push_back({track.current, Stage::Interrupt});
  m_notices.push_back({entry, Stage::Start});
  track.fading = std::exchange(track.current, std::move(entry));
  track.due = false;
}

void AnimationState::Retire(Ref<TrackEntry>& entry) {
  if (!entry) return;
  m_notices.push_back({entry, Stage::End});
  m_notices.push_back({std::exchange(entry, nullptr), Stage::Dispose});
}

void AnimationState::DropQueue(Track& track) {
  // Queued entries have not started, so they get no `End`.
  for (const auto& entry : track.queue) m_notices.push_back({entry, Stage::Dispose});
  track.queue.clear();
}

void AnimationState::RaiseNotices(std::size_t extra) {
  // A call from within a callback leaves its notices to the loop already running, which keeps them
  // in order.
  if (std::exchange(m_raising, true)) return;
  // A callback may let go of the last other reference to this object.
  const Ref<AnimationState> held = this;
  for (std::size_t raised = 0; !m_notices.empty() && raised < kMaxNoticesAtOnce + extra; ++raised) {
    // A copy, because callbacks may add to the queue or empty it.
    const Notice notice = m_notices.front();
    m_notices.pop_front();
    for (EntryCallbacks* listener : std::initializer_list<EntryCallbacks*>{notice.entry.Get(), this}) {
      // Each listener is guarded by itself, so a failure in one neither skips the next nor leaves
      // `m_raising` set.
      Log::Guard([&] {
        notice.event ? listener->OnEvent()(notice.entry, notice.event) : listener->On(notice.stage)(notice.entry);
      });
    }
    if (notice.stage == Stage::Dispose) notice.entry->ForgetCallbacks();
  }
  m_raising = false;
}

}  // namespace Skeleton
