/*
 * Listens for rebuilt font textures from Awake to OnDestroy, holds the latest font in one handle,
 * and refreshes the labels that use it in LateUpdate.
 */
#include "ui/effects/font_repair.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/widgets/text.h"

STORED_TYPE(UIFontDirty);

void UIFontDirty::Awake() {
  m_listener = {this, &UIFontDirty::OnTextureRebuilt};
  Engine::Font::OnTextureRebuilt() += m_listener;
}

void UIFontDirty::OnDestroy() { Engine::Font::OnTextureRebuilt() -= m_listener; }

void UIFontDirty::LateUpdate() {
  // Reading the handle also empties it, so later frames do not refresh the labels again.
  const Engine::Font* font = std::exchange(m_rebuiltFont, nullptr).Get();
  if (!font) return;
  for (Engine::Text* label : Engine::World::Get().FindComponents<Engine::Text>()) {
    if (&label->ActiveFont() == font) label->FontTextureChanged();
  }
}
