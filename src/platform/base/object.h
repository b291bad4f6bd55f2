#pragma once

#include <atomic>
#include <concepts>
#include <string>

#include "platform/base/type.h"

class Object;
struct ObjectProxy;

/// What the handles of one object share. It outlives the object for as long as a handle, or its stand-in, does.
struct Anchor {
  /// Null once the object is destroyed.
  Object* object;
  int users;
  /// The stand-in that the object had in the interpreter when it was destroyed, for as long as that lasts: every
  /// handle, and the object itself, then give the scripts that same value back.
  ObjectProxy* outlivedBy = nullptr;
};

/// An object's stand-in inside the interpreter, which lets go of the object when that is destroyed.
struct ObjectProxy {
  void (*detach)(ObjectProxy&);
  void (*grow)(ObjectProxy&, std::size_t bytes);
  /// The anchor of the destroyed object that it stands for, which it keeps; null while it has a living object.
  Anchor* outlived = nullptr;

  /// Stands for the destroyed object of that anchor from now on, in place of any stand-in before it.
  void Outlive(Anchor& anchor);
  /// Lets go of the anchor, as the stand-in ends.
  void LetGoOfAnchor();
};

/// The counted base of everything that a script can hold. Make one with `New<T>()` and keep it in a `Ref<T>`.
/// Counting is safe from any thread; handles, proxies and destruction belong to the main thread.
class Object {
 public:
  static constexpr Type kType{"Lib.Object", nullptr};

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// How many objects there are now, of every class: what a leak of any of them makes grow.
  static long LiveCount();

  virtual const Type& GetType() const { return kType; }
  /// What `tostring` gives a script; the class's name unless overridden.
  virtual std::string ToString() const;
  /// About how many bytes the object keeps beyond its own, such as a buffer or a tree of values. A script's collector
  /// weighs the object's proxy by them, since it would otherwise let any amount pile up behind dropped proxies.
  virtual std::size_t HeldBytes() const { return 0; }
  /// Tells the collector of the script that holds the object, if one does, that it holds `bytes` more than it did.
  /// The proxy was weighed when it was made, so whatever fills, loads or appends to an object afterwards calls this,
  /// or the collector would let dropped objects pile up behind proxies that seem to weigh nothing. Main thread only.
  void Grew(std::size_t bytes) const {
    if (m_proxy && bytes > 0) m_proxy->grow(*m_proxy, bytes);
  }
  /// Whether its end only gives back memory, without a callback or any other object's end, so that it may come in the
  /// middle of anything. Such an object ends as soon as the collector takes its proxy.
  virtual bool EndsQuietly() const { return false; }

  /// Whether the object has ended although its memory is still there. Only engine objects end that way.
  bool IsDestroyed() const { return m_destroyed; }
  /// The anchor that the handles of a destroyed object share, made if there is none: what its stand-in keeps. Only
  /// for a destroyed object.
  Anchor& OutlivedAnchor() const;

  void AddReference() const { m_references.fetch_add(1, std::memory_order_relaxed); }
  void DropReference() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int ReferenceCount() const { return m_references.load(std::memory_order_relaxed); }

  ObjectProxy* AttachedProxy() const { return m_proxy; }
  void AttachProxy(ObjectProxy* proxy) const { m_proxy = proxy; }

 protected:
  /// Empties every handle and takes the object away from the scripts, whose stand-in for it outlives it. The caller
  /// holds a reference meanwhile.
  void MarkDestroyed();

 private:
  friend class HandleBase;

  void CutHandles();

  mutable std::atomic<int> m_references = 0;
  bool m_destroyed = false;
  mutable Anchor* m_anchor = nullptr;
  mutable ObjectProxy* m_proxy = nullptr;
};

/// Weighs an object before and after a change that may make it hold more, and tells of the growth when it ends. An
/// object that no script holds is not weighed.
class GrowthWatch {
 public:
  explicit GrowthWatch(const Object& object)
      : m_object(object), m_before(object.AttachedProxy() ? object.HeldBytes() : 0) {}
  GrowthWatch(const GrowthWatch&) = delete;
  GrowthWatch& operator=(const GrowthWatch&) = delete;
  ~GrowthWatch() {
    if (!m_object.AttachedProxy()) return;
    const std::size_t after = m_object.HeldBytes();
    if (after > m_before) m_object.Grew(after - m_before);
  }

 private:
  const Object& m_object;
  std::size_t m_before;
};

/// What an object that another holds adds to that one's weight: all it holds while no script holds it, since only then
/// does no proxy of its own weigh it.
inline std::size_t UnseenBytes(const Object* object) {
  return object && !object->AttachedProxy() ? object->HeldBytes() : 0;
}

template <class T>
concept ObjectClass = std::derived_from<T, Object>;

/// The object as a `T`, or null when it is none.
template <ObjectClass T>
T* As(Object* object) {
  static_assert(std::same_as<decltype(&T::GetType), const Type& (T::*)() const>, "the class needs an OBJECT line");
  return object && object->GetType().IsA(T::kType) ? static_cast<T*>(object) : nullptr;
}
template <ObjectClass T>
const T* As(const Object* object) {
  return As<T>(const_cast<Object*>(object));
}
