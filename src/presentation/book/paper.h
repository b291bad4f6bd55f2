#pragma once

#include "platform/engine/scene/scene_object.h"

/// One sheet of a book. Each side is an image with a canvas group, pivoted at its lower left corner.
class Paper : public Object {
  OBJECT(Object, "Paper");

  static void Describe(Engine::Fields<Paper>& fields);

  Handle<Engine::SceneObject> Front;
  Handle<Engine::SceneObject> Back;
};

namespace BookUtility {

/// A page is hidden by its canvas group, so that what is on it stays active.
void ShowPage(Engine::SceneObject& page);
/// Also moves it behind its siblings.
void HidePage(Engine::SceneObject& page);
/// The world position, the world rotation and the local scale.
void CopyTransform(const Engine::Transform& from, Engine::Transform& to);

}  // namespace BookUtility
