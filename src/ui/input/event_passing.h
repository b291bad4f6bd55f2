#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/input/dispatch.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

/// Lives while a component passes an event on. Receivers may pass it further; in the whole chain no object gets it
/// twice, and no passer gets it back.
template <class Handler>
class EventPassing {
 public:
  using Receive = void (Handler::*)(Engine::PointerEvent&);

  EventPassing(const Engine::Component& passer, Engine::PointerEvent& event, Receive receive)
      : m_event(event), m_receive(receive) {
    m_chain.reached.push_back({&passer.GetSceneObject(), receive});
    ++m_chain.passers;
  }
  EventPassing(const EventPassing&) = delete;
  ~EventPassing() {
    if (--m_chain.passers == 0) m_chain.reached.clear();
  }

  /// Those under the pointer but for the one that it hits first, from the front.
  std::vector<Engine::SceneObject*> ObjectsBeneath() const {
    std::vector<Engine::SceneObject*> objects;
    for (const Engine::RaycastHit& hit : Engine::RaycastAll(m_event.position)) {
      if (m_event.hitObject != hit.object) objects.push_back(hit.object);
    }
    return objects;
  }

  /// Tells whether the object got the event and has a handler for it.
  bool HandTo(Engine::SceneObject& object) {
    const Delivery delivery{&object, m_receive};
    if (std::ranges::count(m_chain.reached, delivery) > 0) return false;
    m_chain.reached.push_back(delivery);
    return Engine::Dispatch(&object, m_receive, m_event);
  }

 private:
  using Delivery = std::pair<const Engine::SceneObject*, Receive>;

  struct Chain {
    std::vector<Delivery> reached;
    int passers = 0;
  };

  Chain& m_chain = Engine::Service<Chain>();
  Engine::PointerEvent& m_event;
  Receive m_receive;
};

}  // namespace Zarn
