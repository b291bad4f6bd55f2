/*
 * Gives scripts access to the components that react to clicks, drags, drops and long touches. The
 * bindings mostly pair handler methods, which take the pointer event, with callback variables that
 * a script can reach, and list the delegate types of those callbacks through `Kind`. Two function
 * templates adapt calls whose script form differs from the C++ one: `WithoutEvent` drops an
 * unneeded event, and `PointToLocalPoint` turns an event position into two numbers. Since scripts
 * look members up by string, the odd spellings in the names are part of the interface.
 */
#include "script_api/registry/wraps.h"
#include "ui/input/click_effect.h"
#include "ui/input/drag_and_drop.h"
#include "ui/input/drag_handlers.h"
#include "ui/input/long_press_or_click.h"
#include "ui/input/long_touch.h"
#include "ui/input/main_camera_point.h"
#include "ui/input/press_handlers.h"

using namespace Engine;
using namespace Zarn;

namespace {

/// A handler that has no use for the event, which a script may therefore leave out.
template <auto Handle>
void WithoutEvent(UILongTouch& touch, PointerEvent*) {
  (touch.*Handle)();
}

// `Self` only lets the same function be bound to different classes; the instance itself is not
// consulted. The last two parameters are unnamed, so whatever a script passes there has no effect
// on the result, which comes back as the returned pair.
template <class Self>
std::tuple<float, float> PointToLocalPoint(Self&, PointerEvent& event, LayoutRect& rect, Bridge::Any, Bridge::Any) {
  // The event and the rectangle are taken by reference because both are needed here, unlike the
  // event in `WithoutEvent`, which may be null. A converted point of (12, -3) is returned as 12
  // and then -3.
  const Vector2 point = MainCameraPoint(rect, event.position);
  return {point.x, point.y};
}

}  // namespace

void LongPressOrClickEventTriggerWrap::Register(State& state) {
  using Trigger = LongPressOrClickEventTrigger;
  // Some names differ only in the case of their first letter: `onClick` and `OnClick` are bound to
  // two separate members, so a script that sets one leaves the other as it was. Keep both
  // spellings exact when editing this list.
  state.Class<Trigger>()
      .Method<&Trigger::OnPointerDown>("OnPointerDown")
      .Method<&Trigger::OnPointerUp>("OnPointerUp")
      .Method<&Trigger::OnPointerExit>("OnPointerExit")
      .Method<&Trigger::OnPointerClick>("OnPointerClick")
      .Variable<&Trigger::durationThreshold>("durationThreshold")
      .Variable<&Trigger::onLongPress>("onLongPress")
      .Variable<&Trigger::onClick>("onClick")
      .Variable<&Trigger::onLongPressExit>("onLongPressExit")
      .Variable<&Trigger::OnLongPressBegin>("OnLongPressBegin")
      .Variable<&Trigger::OnClick>("OnClick")
      .Variable<&Trigger::OnLongPressExit>("OnLongPressExit")
      .Kind<Trigger::OnLongPressExitDelegate>()
      .Kind<Trigger::OnClickDelegate>()
      .Kind<Trigger::OnLongPressDelegate>();
}

void Zarn_DragWrap::Register(State& state) {
  // Handlers and callbacks have similar names: `OnBeginDrag` is a method that takes part in the
  // drag, while `OnDragBegin` is the variable that holds a callback. `OnDrop` has no callback
  // variable of its own in this list.
  state.Class<Drag>()
      .Method<&Drag::OnDrag>("OnDrag")
      .Method<&Drag::OnBeginDrag>("OnBeginDrag")
      .Method<&Drag::OnEndDrag>("OnEndDrag")
      .Method<&Drag::OnDrop>("OnDrop")
      .Method<&Drag::OnPointerClick>("OnPointerClick")
      .Variable<&Drag::OnDraging>("OnDraging")
      .Variable<&Drag::OnDragBegin>("OnDragBegin")
      .Variable<&Drag::OnDragEnd>("OnDragEnd")
      .Variable<&Drag::OnClick>("OnClick")
      .Kind<Drag::OnClickDelegate>()
      .Kind<Drag::OnDragEndDelegate>()
      .Kind<Drag::OnDragBeginDelegate>()
      .Kind<Drag::OnDragingDelegate>();
}

void Zarn_UIDragHandlerWrap::Register(State& state) {
  // `PointToLocalPoint` is instantiated with this class so that the call is accepted on a drag
  // handler. Its script name is the longer `PointToLocalPointInRectangle`.
  state.Class<UIDragHandler>()
      .Method<&UIDragHandler::OnBeginDrag>("OnBeginDrag")
      .Method<&UIDragHandler::OnDrag>("OnDrag")
      .Method<&UIDragHandler::OnEndDrag>("OnEndDrag")
      .Method<&PointToLocalPoint<UIDragHandler>>("PointToLocalPointInRectangle")
      .Variable<&UIDragHandler::OnUIBeginDrag>("OnUIBeginDrag")
      .Variable<&UIDragHandler::OnUIDrag>("OnUIDrag")
      .Variable<&UIDragHandler::OnUIEndDrag>("OnUIEndDrag")
      .Kind<UIDragHandler::OnUIEndDragDelegate>()
      .Kind<UIDragHandler::OnUIDragDelegate>()
      .Kind<UIDragHandler::OnUIBeginDragDelegate>();
}

void Zarn_UIDragableWrap::Register(State& state) {
  // `OnPointerEnter` is bound to an empty lambda, so a script may call it with or without a real
  // event and nothing happens.
  state.Class<UIDragable>()
      .Method<&UIDragable::OnBeginDrag>("OnBeginDrag")
      .Method<&UIDragable::OnDrag>("OnDrag")
      .Method<&UIDragable::OnEndDrag>("OnEndDrag")
      .Method<[](UIDragable&, PointerEvent*) {}>("OnPointerEnter")
      .Variable<&UIDragable::copyPrefab>("copyPrefab")
      .Variable<&UIDragable::container>("container")
      .Variable<&UIDragable::renderCam>("renderCam")
      .Variable<&UIDragable::beginHandler>("beginHandler")
      .Variable<&UIDragable::endHandler>("endHandler")
      .Kind<UIDragable::VoidDelegate>();
}

void Zarn_UIDropableWrap::Register(State& state) {
  // `VoidDelegate` is nested in this class and is a separate entry from the one of the same name
  // listed for `UIDragable`.
  state.Class<UIDropable>()
      .Method<&UIDropable::OnPointerEnter>("OnPointerEnter")
      .Method<&UIDropable::OnDrop>("OnDrop")
      .Method<&UIDropable::OnPointerExit>("OnPointerExit")
      .Variable<&UIDropable::enterHandler>("enterHandler")
      .Variable<&UIDropable::exitHandler>("exitHandler")
      .Variable<&UIDropable::dropHandler>("dropHandler")
      .Kind<UIDropable::VoidDelegate>();
}

void Zarn_UIClickHandlerWrap::Register(State& state) {
  state.Class<UIClickHandler>()
      .Method<&UIClickHandler::OnPointerClick>("OnPointerClick")
      .Method<&PointToLocalPoint<UIClickHandler>>("PointToLocalPointInRectangle")
      .Variable<&UIClickHandler::enableEventPass>("enableEventPass")
      .Variable<&UIClickHandler::OnUIClick>("OnUIClick")
      .Variable<&UIClickHandler::EnablePassAll>("EnablePassAll")
      .Kind<UIClickHandler::OnUIClickDelegate>();
}

void Zarn_UIKeyHandlerWrap::Register(State& state) {
  // No method is bound here; scripts reach just the escape callback and its delegate type.
  state.Class<UIKeyHandler>()
      .Variable<&UIKeyHandler::OnUIKeyEscapeCallback>("OnUIKeyEscapeCallback")
      .Kind<UIKeyHandler::OnUIKeyEscape>();
}

void Zarn_UILongTouchWrap::Register(State& state) {
  // The script names follow the pointer events while the C++ work is done by differently named
  // methods: `OnPointerDown` runs `Press`, `OnPointerUp` runs `Lift` and `OnPointerExit` runs
  // `Leave`. The method is a template argument, so each binding gets a function of its own with
  // nothing to look up at run time.
  state.Class<UILongTouch>()
      .Method<&WithoutEvent<&UILongTouch::Press>>("OnPointerDown")
      .Method<&WithoutEvent<&UILongTouch::Lift>>("OnPointerUp")
      .Method<&WithoutEvent<&UILongTouch::Leave>>("OnPointerExit")
      .Variable<&UILongTouch::longPressTime>("longPressTime")
      .Variable<&UILongTouch::onLongClickEnterHandler>("onLongClickEnterHandler")
      .Variable<&UILongTouch::onLongClickExectuteHandler>("onLongClickExectuteHandler")
      .Variable<&UILongTouch::onLongClickExitHandler>("onLongClickExitHandler")
      .Variable<&UILongTouch::pressInterval>("pressInterval")
      .Variable<&UILongTouch::startLongPressTime>("startLongPressTime")
      .Variable<&UILongTouch::Delegate>("Delegate");
}

void Zarn_LuaUILongTouchDelegateWrap::Register(State& state) {
  state.Class<LuaUILongTouchDelegate>()
      .Function<&LuaUILongTouchDelegate::Create>("Create")
      .Method<&LuaUILongTouchDelegate::OnLongClickExectute>("OnLongClickExectute")
      .Method<&LuaUILongTouchDelegate::OnLongClickEnter>("OnLongClickEnter")
      .Method<&LuaUILongTouchDelegate::OnLongClickExit>("OnLongClickExit");
}

void Zarn_SpriteTouchWrap::Register(State& state) {
  // The variables speak of touches and the delegate types of the mouse: `OnTouchDown` stands
  // beside `OnMouseDownDelegate`, and `OnTouchUp` beside `OnMouseUpDelegate`.
  state.Class<SpriteTouch>()
      .Variable<&SpriteTouch::OnTouchDown>("OnTouchDown")
      .Variable<&SpriteTouch::OnTouchUp>("OnTouchUp")
      .Kind<SpriteTouch::OnMouseUpDelegate>()
      .Kind<SpriteTouch::OnMouseDownDelegate>();
}

void UIClickEffectWrap::Register(State& state) {
  state.Class<UIClickEffect>().Variable<&UIClickEffect::canvas>("canvas");
}
