#pragma once

#include "platform/engine/widgets/text.h"
#include "rig/engine_test.h"
#include "rig/picture.h"

/// An engine with an overlay canvas, one pixel to the unit, on which to put labels.
class LabelTest : public EngineTest {
 protected:
  LabelTest();

  /// A white label around the middle of the screen.
  template <class Label = Engine::Text>
  Label& AddLabel(std::string text, Vector2 size = {400, 200}, int fontSize = 24) {
    auto& label = Engine::SceneObject::Create("Label", canvas.Get()).AddComponent<Label>();
    label.GetLayoutRect().SetSize(size);
    label.SetFontSize(fontSize);
    label.SetText(std::move(text));
    return label;
  }

  /// Puts an object that is described as in a template on the canvas.
  Engine::SceneObject& Load(std::string_view json);

  static Picture Shoot() { return Picture::OfNextFrame(kFrame); }

  Handle<Engine::SceneObject> canvas;
};
