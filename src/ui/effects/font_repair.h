#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/text/font.h"

/// Has every label of a font rebuild its mesh, late in the frame after that font's texture was rebuilt.
class UIFontDirty : public Engine::Component {
  OBJECT(Component, "UIFontDirty");

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void OnTextureRebuilt(const Ref<Engine::Font>& font) { m_rebuiltFont = font; }

  Engine::Font::TextureRebuilt m_listener;
  Handle<Engine::Font> m_rebuiltFont;
};
