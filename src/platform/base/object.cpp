#include "platform/base/object.h"

#include <utility>

#include "platform/base/failure.h"
#include "platform/base/ref.h"

namespace {

constinit std::atomic<long> liveObjects = 0;

}  // namespace

Object::Object() { liveObjects.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() {
  CutHandles();
  liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

long Object::LiveCount() { return liveObjects.load(std::memory_order_relaxed); }

std::string Object::ToString() const { return std::string(GetType().Name()); }

void Object::MarkDestroyed() {
  m_destroyed = true;
  CutHandles();
  if (ObjectProxy* proxy = std::exchange(m_proxy, nullptr)) proxy->detach(*proxy);
}

void Object::CutHandles() {
  if (!m_anchor) return;
  m_anchor->object = nullptr;
  if (--m_anchor->users == 0) delete m_anchor;
  m_anchor = nullptr;
}

HandleBase::HandleBase(const Object* object) {
  if (!object || object->IsDestroyed()) return;
  if (!object->m_anchor) object->m_anchor = new Anchor{const_cast<Object*>(object), 1};
  m_anchor = object->m_anchor;
  ++m_anchor->users;
}

HandleBase::~HandleBase() {
  if (m_anchor && --m_anchor->users == 0) delete m_anchor;
}

void FailAbsent(const Type& type) { Fail("the {} is missing or has been destroyed", type.Name()); }
