#pragma once

#include <array>

#include "platform/base/callback.h"
#include "platform/packages/skeleton/skeleton_data.h"

namespace Skeleton {

class TrackEntry;

/// A named moment of an animation, such as a footstep.
class Event : public Object {
  OBJECT(Object, "Skeleton.Event");

  explicit Event(const Engine::AnimationEvent& event) : name(event.name), text(event.text), time(event.time) {}

  std::string name;
  std::string text;
  float time;
};

using EntryCallback = Callback<void(Ref<TrackEntry>), "Skeleton.EntryCallback">;
using EventCallback = Callback<void(Ref<TrackEntry>, Ref<Event>), "Skeleton.EventCallback">;

/// The steps in the life of a track entry.
enum class Stage {
  Start,      ///< It has become its track's current entry.
  Interrupt,  ///< Another has taken its place; it may still be fading out.
  End,        ///< It moves the skeleton no longer.
  Complete,   ///< It has reached its end; a looping one, at each round.
  Dispose,    ///< The last that is heard of it, also when it never started.
};

/// The callbacks that an entry has for itself and an animation state for all its entries.
class EntryCallbacks {
 public:
  EntryCallback& On(Stage stage) { return m_stages[static_cast<int>(stage)]; }
  EventCallback& OnEvent() { return m_event; }
  void ForgetCallbacks() { *this = {}; }

 private:
  std::array<EntryCallback, static_cast<int>(Stage::Dispose) + 1> m_stages;
  EventCallback m_event;
};

/// One playing of an animation on a track.
class TrackEntry : public Object, public EntryCallbacks {
  OBJECT(Object, "Skeleton.TrackEntry");

  TrackEntry(int trackIndex, Ref<Animation> animation, bool loop)
      : m_trackIndex(trackIndex), m_animation(std::move(animation)), m_playhead(m_animation->duration, loop) {}

  int TrackIndex() const { return m_trackIndex; }
  const Ref<Animation>& GetAnimation() const { return m_animation; }
  bool Loops() const { return m_playhead.Loops(); }
  /// Seconds played, which go on past the end.
  double TrackTime() const { return m_playhead.Elapsed(); }

  float timeScale = 1;
  /// The seconds over which it takes over from the entry before it.
  float mixDuration = 0;

 private:
  friend class AnimationState;

  int m_trackIndex;
  Ref<Animation> m_animation;
  Engine::Playhead m_playhead;
  /// While it is queued: the seconds left to wait once the entry before it has completed.
  float m_delay = 0;
  float m_mixTime = 0;
};

}  // namespace Skeleton
