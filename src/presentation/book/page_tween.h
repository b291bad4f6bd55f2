#pragma once

#include "platform/base/callback.h"
#include "platform/engine/scene/scene_object.h"

/// Eases a point from one place to another, slowing towards the end, and reports it in every frame.
class PageTween : public Engine::Component {
  OBJECT(Component, "PageTween");

  using PointAction = Callback<void(Vector3)>;

  /// An object has one tween: this takes the place of one that is running.
  static void ValueTo(Engine::SceneObject& object, Vector3 from, Vector3 to, float duration, PointAction update,
                      Action finish);

 private:
  void Update() override;

  Vector3 m_from{0};
  Vector3 m_to{0};
  float m_duration = 0;
  float m_elapsed = 0;
  bool m_working = false;
  PointAction m_update;
  Action m_finish;
};
