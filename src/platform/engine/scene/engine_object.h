#pragma once

#include <string>

#include "platform/base/ref.h"

namespace Engine {

/// An object that can be destroyed while others still refer to it: a scene object, a component or an asset.
///
/// Destruction empties its handles at once, but its memory stays until the frame is over. A plain pointer or reference
/// is therefore safe for the length of a call, whatever a callback does meanwhile; ask `IsDestroyed()` after one.
class EngineObject : public Object {
  OBJECT(Object, "Engine.Object");

  virtual const std::string& Name() const { return m_name; }
  virtual void SetName(std::string name) { m_name = std::move(name); }
  std::string ToString() const override;

 protected:
  /// Marks the object destroyed and keeps its memory for the rest of the frame.
  void Retire();

 private:
  friend void DestroyImmediate(EngineObject* object);
  friend class World;

  virtual void DestroyNow() = 0;
  /// Called when the frame of the destruction is over, to break the cycles that were kept for its sake.
  virtual void Unlink() {}

  std::string m_name;
};

/// Content that scene objects share: a texture, a sound, a template. It lives while a `Ref` holds it, or until it is
/// destroyed, as by unloading its bundle; whoever uses one asks `IsAlive` and then treats it as absent.
class Asset : public EngineObject {
  OBJECT(EngineObject, "Engine.Asset");

  /// An independent copy; a failure for the kinds that cannot be copied.
  virtual Ref<Asset> Clone() const;

 private:
  /// Frees the heavy part now. The destructor must do the same for an asset that is merely dropped.
  virtual void OnDestroy() {}
  void DestroyNow() final;
};

template <class T>
bool IsAlive(const Ref<T>& object) {
  return object && !object.Get()->IsDestroyed();
}

/// Destroys the object after the late update, once `delay` seconds of scaled time have passed. Null is ignored.
void Destroy(EngineObject* object, float delay = 0);
/// Destroys the object now, with everything that it owns. Null, and an object on its way out, are ignored.
void DestroyImmediate(EngineObject* object);

}  // namespace Engine
