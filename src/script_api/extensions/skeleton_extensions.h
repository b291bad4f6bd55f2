#pragma once

#include "platform/packages/skeleton/skeleton_graphic.h"
#include "platform/packages/tween/tween.h"

/// What scripts call as members of an animation state or a track entry, the `Owner`: `Add<Stage::Start>` is their
/// `AddStart`, and so on. Each `Set` first takes the same callback away, so that it is raised just once.
namespace Zarn::SkeletonEventExtension {

template <class Kind>
void KeepOnce(Kind& listeners, const Kind& handler) {
  while (listeners - handler != listeners) listeners -= handler;
  listeners += handler;
}

template <Skeleton::Stage When, class Owner>
void Add(Owner& owner, const Skeleton::EntryCallback& handler) {
  owner.On(When) += handler;
}

template <Skeleton::Stage When, class Owner>
void Set(Owner& owner, const Skeleton::EntryCallback& handler) {
  KeepOnce(owner.On(When), handler);
}

template <class Owner>
void AddEvent(Owner& owner, const Skeleton::EventCallback& handler) {
  owner.OnEvent() += handler;
}

template <class Owner>
void SetEvent(Owner& owner, const Skeleton::EventCallback& handler) {
  KeepOnce(owner.OnEvent(), handler);
}

}  // namespace Zarn::SkeletonEventExtension

/// What scripts call as members of a skeleton graphic.
namespace Zarn::UISkeletonExtension {

inline Tween::Change& DoFade(Skeleton::SkeletonGraphic& graphic, float endAlpha, float duration) {
  return Tween::Alpha(graphic, endAlpha, duration);
}

inline Tween::Change& DoColor(Skeleton::SkeletonGraphic& graphic, Color endColor, float duration) {
  return Tween::GraphicColor(graphic, endColor, duration);
}

inline std::vector<Ref<Skeleton::Animation>> GetAnimations(const Skeleton::SkeletonGraphic& graphic) {
  return graphic.Data()->Animations();
}

}  // namespace Zarn::UISkeletonExtension
