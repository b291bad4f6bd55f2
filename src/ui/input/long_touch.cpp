/*
 * Runs two clocks for one press: a fixed time at which the enter handler is due, and an elapsed
 * sum that paces the execute handler. `Press` starts both, `Update` advances them each frame, and
 * `Leave` stops them before it reports the exit. The Lua delegate forwards the same three calls to
 * those of its functions that are present.
 */
#include "ui/input/long_touch.h"

#include "platform/bridge/bridge.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Zarn {

using namespace Engine;

Ref<LuaUILongTouchDelegate> LuaUILongTouchDelegate::Create(Bridge::Function enter, Bridge::Function execute,
                                                           Bridge::Function exit) {
  auto created = New<LuaUILongTouchDelegate>();
  created->m_enter = std::move(enter);
  created->m_execute = std::move(execute);
  created->m_exit = std::move(exit);
  return created;
}

void LuaUILongTouchDelegate::OnLongClickExectute(SceneObject* object) {
  if (m_execute) m_execute.Call(object);
}

void LuaUILongTouchDelegate::OnLongClickEnter(SceneObject* object) {
  if (m_enter) m_enter.Call(object);
}

void LuaUILongTouchDelegate::OnLongClickExit(SceneObject* object, int count) {
  if (m_exit) m_exit.Call(object, count);
}

STORED_TYPE(UILongTouch);

void UILongTouch::Describe(Fields<UILongTouch>& fields) {
  fields.Add("longPressTime", &UILongTouch::longPressTime)
      .Add("startLongPressTime", &UILongTouch::startLongPressTime)
      .Add("pressInterval", &UILongTouch::pressInterval);
}

void UILongTouch::Press() {
  m_held = m_waitsToRepeat = true;
  m_enterTime = Time::Get().time + longPressTime;
}

void UILongTouch::Leave() {
  // Stopped before the handlers run, so that a handler which calls `Press` does not have its new
  // press undone.
  Stop();
  onLongClickExitHandler(&GetSceneObject(), m_enterCount);
  if (const auto listener = Delegate) listener->OnLongClickExit(&GetSceneObject(), m_enterCount);
}

void UILongTouch::Stop() {
  m_held = m_waitsToRepeat = false;
  m_enterTime.reset();
}

void UILongTouch::Update() {
  if (m_enterTime && Time::Get().time >= *m_enterTime) {
    // Cleared before the handlers, so that one press enters once and a handler may set a new time.
    m_enterTime.reset();
    ++m_enterCount;
    onLongClickEnterHandler(&GetSceneObject());
    if (const auto listener = Delegate) listener->OnLongClickEnter(&GetSceneObject());
  }
  // Read after the enter handlers, which may have stopped the press.
  if (!m_held) return;

  m_elapsed += Time::Get().deltaTime;
  const float wait = m_waitsToRepeat ? startLongPressTime : pressInterval;
  if (!(m_elapsed >= wait)) return;
  m_elapsed -= wait;
  // The first wait that runs out only switches to the short interval. With 1 and 0.2, the wait
  // ends at 1 second and the first call comes at 1.2. One step is taken per frame, and what a long
  // frame leaves over counts towards the next.
  if (std::exchange(m_waitsToRepeat, false)) return;
  onLongClickExectuteHandler(&GetSceneObject());
  if (const auto listener = Delegate) listener->OnLongClickExectute(&GetSceneObject());
}

}  // namespace Zarn
