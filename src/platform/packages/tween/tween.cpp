/*
 * Makes the ready-made tweens and hands them to the shared `Player`, whose list keeps them alive;
 * callers get a reference to chain options on. The property tweens pass through `Property` and
 * `To` into `Start`, and differ in their getter, setter and type of value.
 */
#include "platform/packages/tween/tween.h"

#include "platform/engine/canvas/graphic.h"
#include "platform/engine/scene/service.h"
#include "platform/packages/tween/player.h"

namespace Tween {

using Engine::Graphic;
using Engine::LayoutRect;
using Engine::Service;
using Engine::Transform;

Change& Start(Object* target, Change::Read read, Change::Write write, Vector4 end, float seconds) {
  const auto change = New<Change>(std::move(read), std::move(write), end, seconds);
  change->SetTarget(target);
  Service<Player>().Add(change);
  return *change;
}

Sequence& NewSequence() {
  const auto sequence = New<Sequence>();
  // Its length is 0 until something is added, so one left empty ends the first time the player
  // advances it, and adding to it then fails.
  Service<Player>().Add(sequence);
  return *sequence;
}

// The position is read at the first step after any delay, not here, so the move begins from
// wherever the transform is by then.
Change& LocalPosition(Transform& transform, Vector3 end, float seconds) {
  return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Change& LocalScale(Transform& transform, Vector3 end, float seconds) {
  return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Change& AnchoredPosition(LayoutRect& rect, Vector2 end, float seconds) {
  return Property(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, end, seconds);
}

Change& GraphicColor(Graphic& graphic, Color end, float seconds) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Change& Alpha(Graphic& graphic, float end, float seconds) {
  const auto set = [](Graphic& owner, float alpha) {
    // Read anew at each write; a colour kept from the start would undo what others do to red,
    // green and blue meanwhile.
    Color color = owner.GetColor();
    color.a = alpha;
    owner.SetColor(color);
  };
  return Property(
      graphic, [](const Graphic& owner) { return owner.GetColor().a; }, set, end, seconds);
}

int KillByTarget(const Object& target) { return Service<Player>().KillByTarget(target); }
int KillById(const std::string& id) { return Service<Player>().KillById(id); }

}  // namespace Tween
