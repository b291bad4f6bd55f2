#pragma once

#include "platform/engine/widgets/image.h"

/// For development scenes: a spotlight that narrows from the whole of the object "Canvas" onto one image. The material
/// of the image beside it gets the middle as "_Center" and the radius as "_Silder", both in the canvas's units.
/// A button "Test" in its upper left corner runs it again.
class Guide : public Engine::Component {
  OBJECT(Component, "Guide");

  static void Describe(Engine::Fields<Guide>& fields);

  Handle<Engine::Image> target;

 private:
  void Awake() override;
  void Update() override;

  void AddTestButton();
  void Restart();

  Ref<Engine::Material> m_material;
  float m_radius = 0;
  float m_targetRadius = 0;
  float m_velocity = 0;
};
