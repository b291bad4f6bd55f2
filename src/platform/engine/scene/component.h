#pragma once

#include <cstdint>

#include "platform/engine/scene/engine_object.h"
#include "platform/engine/scene/routine.h"

namespace Engine {

class SceneObject;
class Transform;
template <class T>
class Fields;

/// The callbacks that come again and again.
enum class Beat : std::uint8_t { FixedUpdate, Update, LateUpdate };

/// A behaviour attached to a scene object. Override the callbacks that you need; a failure in one is logged and the
/// frame goes on. A component that templates can name also has a `Describe` and a STORED_TYPE line (see fields.h).
class Component : public EngineObject {
  OBJECT(EngineObject, "Engine.Component");

  Component();
  ~Component() override;
  static void Describe(Fields<Component>& fields);

  /// Not yet available in the constructor.
  SceneObject& GetSceneObject() const;
  Transform& GetTransform() const;

  /// A component bears the name of its scene object.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` until `OnDisable`.
  bool IsActiveAndEnabled() const { return m_running; }

  /// Runs the routine up to its first wait. It ends when the component is destroyed or its object is deactivated;
  /// on an object that is not active, starting one is a failure.
  Ref<RoutineRun> StartRoutine(Routine routine);
  void StartRoutine(RoutineRun& run);
  void StopAllRoutines();

  /// The stored fields have been written from outside: by loading, by copying or by an animation.
  virtual void OnFieldsChanged() {}

 protected:
  /// As soon as the component is on its object, active or not, before its fields are loaded: add what it requires.
  virtual void OnAttach() {}
  /// Once, when the object is first active in the scene, whether or not the component is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first of its per-frame callbacks.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. Its object and the other components are still there.
  virtual void OnDestroy() {}

  /// The object or one above it has a new parent. Comes to inactive objects too, parents first.
  virtual void OnParentChanged() {}
  /// A child has come, gone, changed places or been switched on or off.
  virtual void OnChildrenChanged() {}
  /// The object's layout rectangle has a new size or pivot. Comes to inactive objects too.
  virtual void OnRectChanged() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class LayoutRect;
  friend class SceneObject;
  friend class World;
  friend class TreeBuilder;

  // Private, so that an override cannot call them: these defaults take the component off the list of their beat.
  virtual void FixedUpdate() { Leave(Beat::FixedUpdate); }
  virtual void Update() { Leave(Beat::Update); }
  virtual void LateUpdate() { Leave(Beat::LateUpdate); }

  static constexpr std::uint8_t Bit(Beat beat) { return 1 << static_cast<int>(beat); }
  void Leave(Beat beat) { m_wantedBeats &= ~Bit(beat); }

  /// Raises whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
  void CatchUp();
  /// Raises `OnDisable` and `OnDestroy`.
  void Finish();
  void DestroyNow() override;

  Ref<SceneObject> m_object;
  bool m_enabled = true;
  bool m_awake = false;
  bool m_running = false;
  bool m_started = false;
  bool m_finished = false;
  bool m_hasRoutines = false;
  std::uint8_t m_wantedBeats = 0b111;
  std::uint8_t m_listedBeats = 0;
};

}  // namespace Engine
