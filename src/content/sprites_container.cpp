#include "content/sprites_container.h"

#include "platform/base/failure.h"
#include "platform/engine/scene/fields.h"

STORED_TYPE(SpritesContainer);

void SpritesInfo::Describe(Engine::Fields<SpritesInfo>& fields) {
  fields.Add("name", &SpritesInfo::name).Add("sprite", &SpritesInfo::sprite);
}

void SpritesContainer::Describe(Engine::Fields<SpritesContainer>& fields) {
  fields.Add("spriteList", &SpritesContainer::spriteList);
}

void SpritesContainer::Setup() {
  m_infoDic.clear();
  for (const auto& [name, sprite] : spriteList) {
    if (!m_infoDic.emplace(name, sprite).second) Fail("the atlas {} has two sprites named \"{}\"", Name(), name);
  }
  hasSetUp = true;
}

Ref<Engine::Sprite> SpritesContainer::GetSpriteByName(const std::string& name) const {
  const auto found = m_infoDic.find(name);
  return found != m_infoDic.end() && IsAlive(found->second) ? found->second : nullptr;
}

void SpritesContainer::Clear() {
  spriteList.clear();
  m_infoDic.clear();
  hasSetUp = false;
}
