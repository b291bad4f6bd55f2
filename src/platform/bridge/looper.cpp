/*
 * Runs the script library's functions in the phases of a frame, fetched once by the constructor,
 * and lets the bridge collect after Update.
 */
#include "platform/bridge/looper.h"

#include "platform/base/log.h"
#include "platform/bridge/bridge.h"
#include "platform/engine/scene/time.h"

namespace Bridge {

using Engine::Time;

Table Looper::LoadLibrary(State& state) { return state.Require("Support.Library"); }

Looper::Looper(const Table& library)
    : m_fixedUpdate(library.Get<Function>("FixedUpdate")),
      m_update(library.Get<Function>("Update")),
      m_lateUpdate(library.Get<Function>("LateUpdate")),
      m_endOfFrame(library.Get<Function>("EndOfFrame")) {}

void Looper::OnEnable() {
  // Without this, enabling a second time could leave two routines waiting, and the end of each
  // frame would be called twice.
  StopAllRoutines();
  StartRoutine(FollowFrameEnds());
}

void Looper::FixedUpdate() { m_fixedUpdate.Call(Time::kFixedDeltaTime); }

void Looper::Update() {
  Log::Guard([this] { m_update.Call(Time::Get().deltaTime, Time::Get().unscaledDeltaTime); });
  // State::Find may give null, and nothing is collected then.
  if (State* state = State::Find()) state->Collect();
}

void Looper::LateUpdate() { m_lateUpdate.Call(); }

Engine::Routine Looper::FollowFrameEnds() {
  while (true) {
    co_await Engine::EndOfFrame{};
    Log::Guard([this] { m_endOfFrame.Call(); });
  }
}

}  // namespace Bridge
