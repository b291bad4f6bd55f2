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
  ObjectProxy* proxy = std::exchange(m_proxy, nullptr);
  // The anchor stays with the object, so that whoever still holds either can find the stand-in.
  if (m_anchor) m_anchor->object = nullptr;
  if (proxy) {
    proxy->Outlive(OutlivedAnchor());
    proxy->detach(*proxy);
  }
}

Anchor& Object::OutlivedAnchor() const {
  if (!m_anchor) m_anchor = new Anchor{nullptr, 1};
  return *m_anchor;
}

void Object::CutHandles() {
  if (!m_anchor) return;
  m_anchor->object = nullptr;
  if (--m_anchor->users == 0) delete m_anchor;
  m_anchor = nullptr;
}

void ObjectProxy::Outlive(Anchor& anchor) {
  if (outlived == &anchor) return;
  LetGoOfAnchor();
  outlived = &anchor;
  anchor.outlivedBy = this;
  ++anchor.users;
}

void ObjectProxy::LetGoOfAnchor() {
  Anchor* anchor = std::exchange(outlived, nullptr);
  if (!anchor) return;
  if (anchor->outlivedBy == this) anchor->outlivedBy = nullptr;
  if (--anchor->users == 0) delete anchor;
}

HandleBase::HandleBase(Anchor& outlived) : m_anchor(&outlived) { ++m_anchor->users; }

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
