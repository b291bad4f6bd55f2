#include "content/i18n_utils.h"

#include "core/singleton.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/fields.h"

void I18nSetting::Load() { Zarn::I18nUtils::Instance().loadSetting(); }

namespace Zarn {

STORED_TYPE(I18nUtils);

I18nUtils& I18nUtils::Instance() { return Singleton<I18nUtils>::Instance("I18nUtils"); }

void I18nUtils::Awake() { Singleton<I18nUtils>::Record(this); }

void I18nUtils::loadSetting() {
  const auto resource = Engine::Resources::Load<Engine::TextAsset>("I18nSetting");
  if (!resource || resource->Text().empty()) return;
  m_setting = Concerning("I18nSetting", [&] {
    const Json json = Json::Parse(resource->Text());
    const auto setting = New<I18nSetting>();
    // A text that holds no object, such as "null", stands for a setting with neither list nor language.
    if (!json) return setting;
    setting->allLang = New<StringList>();
    for (const Json& name : json["allLang"].Elements()) setting->allLang->items.push_back(name.Text());
    if (json["lang"]) setting->lang = json["lang"].Text();
    return setting;
  });
}

OptionalText I18nUtils::GetLangPath(const std::string& path) const {
  const auto found = m_langPaths.find(path);
  return found == m_langPaths.end() ? OptionalText() : found->second;
}

std::vector<std::string> I18nUtils::Variants(const std::string& path) const {
  if (!m_setting || m_setting->IsDefault() || Contains(path, *m_setting->lang)) return {};
  const std::string folder = *m_setting->lang + "/";
  std::vector<std::string> variants = {folder + path};
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/') variants.push_back(std::string(path).insert(i + 1, folder));
  }
  return variants;
}

}  // namespace Zarn
