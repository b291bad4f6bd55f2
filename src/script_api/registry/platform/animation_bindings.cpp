/*
 * Exposes animator control and skeleton animation to scripts. Skeleton playback runs from a
 * SkeletonGraphic to its AnimationState and on to the TrackEntry objects, which hold per-track
 * settings. Animation and Event are read-only descriptions.
 */
#include "platform/engine/animation/animator.h"
#include "platform/packages/skeleton/skeleton_graphic.h"
#include "script_api/registry/wraps.h"

using namespace Engine;
using namespace Skeleton;

void PlatformBindings::BindAnimation(State& state) {
  // Registered without members, so a script can pass a machine to Animator.machine but cannot look
  // inside it.
  state.Class<StateMachine>();
  state.Class<Animator>()
      .Method<&Animator::SetTrigger>("SetTrigger")
      .Method<&Animator::Play>("Play")
      .Method<&Animator::StateName>("GetStateName")
      .Method<&Animator::NormalizedTime>("GetNormalizedTime")
      .Variable<&Animator::Machine, &Animator::SetMachine>("machine")
      .Variable<&Animator::speed>("speed");
}

void PlatformBindings::BindSkeleton(State& state) {
  // These delegate types are registered on the state itself, not on a class.
  state.Kind<EntryCallback>().Kind<EventCallback>();
  state.Class<SkeletonData>();
  state.Class<Animation>().ReadOnly<&Animation::name>("name").ReadOnly<&Animation::duration>("duration");
  state.Class<Event>().ReadOnly<&Event::name>("name").ReadOnly<&Event::text>("text").ReadOnly<&Event::time>("time");
  // No setter is given for animation, trackIndex, loop or trackTime; a script picks the animation
  // through AnimationState.
  state.Class<TrackEntry>()
      .Variable<&TrackEntry::GetAnimation>("animation")
      .Variable<&TrackEntry::TrackIndex>("trackIndex")
      .Variable<&TrackEntry::Loops>("loop")
      .Variable<&TrackEntry::TrackTime>("trackTime")
      .Variable<&TrackEntry::timeScale>("timeScale")
      .Variable<&TrackEntry::mixDuration>("mixDuration");
  // This timeScale is separate from the one on each TrackEntry.
  state.Class<AnimationState>()
      .Method<&AnimationState::SetAnimation>("SetAnimation")
      .Method<&AnimationState::AddAnimation>("AddAnimation")
      .Method<&AnimationState::ClearTrack>("ClearTrack")
      .Method<&AnimationState::GetCurrent>("GetCurrent")
      .Variable<&AnimationState::timeScale>("timeScale")
      .Variable<&AnimationState::defaultMix>("defaultMix");
  // Data is assigned through SetData, while state has no setter here.
  state.Class<SkeletonGraphic>()
      .Variable<&SkeletonGraphic::Data, &SkeletonGraphic::SetData>("data")
      .Variable<&SkeletonGraphic::State>("state");
}
