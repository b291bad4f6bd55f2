/*
 * Routes each frame's input events to one `Gesture` per pressed pointer, and keeps track of which
 * object has the focus. The state is held by the `Router` service, which runs in the input phase;
 * `EventSystem` components merely enter and leave its list. With the list empty, input is dropped
 * and open gestures are cancelled.
 */
#include "platform/engine/input/event_system.h"

#include <map>

#include "platform/engine/device/input.h"
#include "platform/engine/input/dispatch.h"
#include "platform/engine/input/gesture.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

/// The gestures live here and not in the component, which any handler may disable or destroy.
struct Router {
  Router() {
    Input::Get();
    Application::Get().AddToFrame(Phase::Input, [this] { Run(); });
  }

  // The list of systems is checked again for each event, because a handler may disable the last
  // one midway. The guard confines a failure to the event that caused it.
  void Run() {
    for (const InputEvent& input : Input::Get().Events()) {
      if (!systems.empty()) Log::Guard([&] { Route(input); });
    }
    while (systems.empty() && !gestures.empty()) gestures.extract(gestures.begin()).mapped().Cancel();
  }

  void Route(const InputEvent& input) {
    using enum InputEvent::Kind;
    if (input.kind == PointerDown) return Press(input);
    if (input.kind == Wheel) return Scroll(input);
    const auto gesture = gestures.find(input.pointer);
    if (gesture == gestures.end()) return;
    if (input.kind == PointerMove || input.kind == PointerUp) {
      // A release moves the gesture first, so that handlers see the final position and a last
      // movement can still begin a drag.
      gesture->second.Move(input.position, systems.front()->dragThreshold);
    }
    // Taken out of the map before its handlers run, so they no longer find this pointer among
    // those that are down.
    if (input.kind == PointerUp) gestures.extract(gesture).mapped().Release();
    if (input.kind == PointerCancel) gestures.extract(gesture).mapped().Cancel();
  }

  void Press(const InputEvent& input) {
    Gesture& gesture = gestures.insert_or_assign(input.pointer, Gesture(input.pointer, input.position)).first->second;
    // The focus moves before `OnPointerDown` is sent. A press on nothing selectable selects null,
    // which takes the focus from whoever had it.
    EventSystem::Select(FindHandler<SelectHandler>(gesture.Event().hitObject.Get()));
    gesture.Press();
  }

  // The temporary gesture serves only to find what is under the pointer. It is not pressed or
  // stored, so it causes no hover events.
  static void Scroll(const InputEvent& input) {
    const Gesture wheel(input.pointer, input.position);
    PointerEvent& event = wheel.Event();
    event.scrollDelta = input.scroll;
    Dispatch(FindHandler<ScrollHandler>(event.hitObject.Get()), &ScrollHandler::OnScroll, event);
  }

  std::vector<Handle<EventSystem>> systems;
  std::map<int, Gesture> gestures;
  Handle<SceneObject> selected;
};

}  // namespace

STORED_TYPE(EventSystem);

void EventSystem::Describe(Fields<EventSystem>& fields) { fields.Add("dragThreshold", &EventSystem::dragThreshold); }

EventSystem* EventSystem::Current() {
  const auto& systems = Service<Router>().systems;
  return systems.empty() ? nullptr : systems.front().Get();
}

SceneObject* EventSystem::Selected() { return Service<Router>().selected.Get(); }

void EventSystem::Select(SceneObject* object) {
  auto& selected = Service<Router>().selected;
  if (selected == object) return;
  // The new object is stored before the old one is told. If A's `OnDeselect` selects C while B is
  // being selected, C keeps the focus and B gets no `OnSelect`.
  Dispatch(std::exchange(selected, object).Get(), &SelectHandler::OnDeselect);
  // Whoever lost the focus may have given it elsewhere.
  if (selected == object) Dispatch(object, &SelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverObject() {
  return std::ranges::any_of(Service<Router>().gestures,
                             [](const auto& entry) { return static_cast<bool>(entry.second.Event().hitObject); });
}

void EventSystem::OnEnable() { Service<Router>().systems.emplace_back(this); }

void EventSystem::OnDisable() {
  // Does nothing when there is no router. Open gestures are not cancelled here, but at the end of
  // the next `Run` that finds no system.
  if (auto* router = FindService<Router>()) std::erase(router->systems, this);
}

}  // namespace Engine
