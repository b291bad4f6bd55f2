#pragma once

#include <functional>

#include "platform/engine/scene/field_values.h"
#include "platform/packages/tween/change.h"
#include "platform/packages/tween/sequence.h"

namespace Engine {
class Graphic;
class LayoutRect;
}  // namespace Engine

/// Values that move by themselves:
///
///     Tween::NewSequence()
///         .Append(Tween::LocalPosition(content, goal, 0.25f).SetEasing(Tween::Easing::Linear))
///         .Join(Tween::Member(*this, &Lens::zoom, 2.f, 0.25f))
///         .AppendCallback({this, &Lens::OnArrival});
namespace Tween {

Change& Start(Object* target, Change::Read read, Change::Write write, Vector4 end, float seconds);
Sequence& NewSequence();

/// A float, a vector or a colour behind `get()` and `set(value)`. It ends with `target`, which may be null.
template <class Value, class Get, class Set>
Change& To(Object* target, Get get, Set set, Value end, float seconds) {
  using Numbers = Engine::FieldNumbers<Value>;
  return Start(
      target, [get] { return Numbers::Of(get()); }, [set](Vector4 numbers) { set(Numbers::Make(numbers)); },
      Numbers::Of(end), seconds);
}

/// A value behind two member functions of `target`.
template <ObjectClass Target, class Value, class Get, class Set>
Change& Property(Target& target, Get get, Set set, Value end, float seconds) {
  const Handle<Target> owner = &target;
  return To(
      &target, [owner, get] { return std::invoke(get, *owner); },
      [owner, set](Value value) { std::invoke(set, *owner, value); }, end, seconds);
}

/// A data member of `target`.
template <ObjectClass Target, class Value>
Change& Member(Target& target, Value Target::*member, std::type_identity_t<Value> end, float seconds) {
  return Property(
      target, member, [member](Target& owner, Value value) { owner.*member = value; }, end, seconds);
}

Change& LocalPosition(Engine::Transform& transform, Vector3 end, float seconds);
Change& LocalScale(Engine::Transform& transform, Vector3 end, float seconds);
Change& AnchoredPosition(Engine::LayoutRect& rect, Vector2 end, float seconds);
Change& GraphicColor(Engine::Graphic& graphic, Color end, float seconds);
/// Each step leaves red, green and blue as it finds them.
Change& Alpha(Engine::Graphic& graphic, float end, float seconds);

/// Each tells how many it killed. The motions inside a sequence do not count: give the sequence the target or the id.
int KillByTarget(const Object& target);
int KillById(const std::string& id);

}  // namespace Tween
