#pragma once

#include <deque>

#include "platform/packages/skeleton/track_entry.h"

namespace Skeleton {

/// What a skeleton is playing: tracks, each with a current entry and a queue. A higher track's keys win.
///
/// Callbacks come after the change that they tell of is complete, the entry's own first, and may change anything.
/// A failure in one is logged.
class AnimationState : public Object, public EntryCallbacks {
  OBJECT(Object, "Skeleton.AnimationState");

  static constexpr int kTrackCount = 16;

  explicit AnimationState(Ref<SkeletonData> data) : m_data(std::move(data)) {}

  /// Plays the animation now, in place of the track's current entry and its queue.
  Ref<TrackEntry> SetAnimation(int trackIndex, const std::string& name, bool loop);
  /// Plays it `delay` seconds after the entry before it completes, or now on an empty track.
  Ref<TrackEntry> AddAnimation(int trackIndex, const std::string& name, bool loop, float delay);
  void ClearTrack(int trackIndex);
  /// Null for an empty track. An entry that has completed stays, and holds its last pose.
  Ref<TrackEntry> GetCurrent(int trackIndex) { return TrackAt(trackIndex).current; }

  void Advance(float seconds);
  /// Overwrites `pose` with the present one.
  void Apply(Pose& pose);
  /// Drops every entry and callback without a call.
  void Abandon();

  float timeScale = 1;
  /// The `mixDuration` that new entries get.
  float defaultMix = 0;

 private:
  struct Track {
    Ref<TrackEntry> current;
    Ref<TrackEntry> fading;
    std::deque<Ref<TrackEntry>> queue;
    /// Whether `current` has completed while the queue's first entry was waiting for it.
    bool due = false;
  };

  struct Notice {
    Ref<TrackEntry> entry;
    Stage stage;
    /// When there is one, the stage means nothing.
    Ref<Event> event;
  };

  Track& TrackAt(int index);
  Ref<TrackEntry> NewEntry(int trackIndex, const std::string& name, bool loop) const;
  void Begin(Track& track, Ref<TrackEntry> entry);
  void Retire(Ref<TrackEntry>& entry);
  void DropQueue(Track& track);
  void AdvanceTrack(Track& track, float seconds);
  /// Up to a limit, and `extra` more.
  void RaiseNotices(std::size_t extra = 0);

  Ref<SkeletonData> m_data;
  std::vector<Track> m_tracks;
  std::deque<Notice> m_notices;
  Pose m_fadingPose;
  bool m_raising = false;
};

}  // namespace Skeleton
