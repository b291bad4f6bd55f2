#pragma once

#include <unordered_map>

#include "content/i18n_setting.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// Holds the locale setting, and remembers the path under which each piece of localised content was found.
class I18nUtils : public Engine::Component {
  OBJECT(Component, "Zarn.I18nUtils");

  static I18nUtils& Instance();

  /// Null until `loadSetting` has found the resource; the default language applies meanwhile.
  Ref<I18nSetting> Setting() const { return m_setting; }
  void loadSetting();

  /// The first mapping of a path stays.
  void AddLangPath(const std::string& path, const std::string& langPath) { m_langPaths.try_emplace(path, langPath); }
  OptionalText GetLangPath(const std::string& path) const;

  /// Where the current language's version of `path` may be, in the order to try: for "ui/a.png", "ar/ui/a.png" and
  /// "ui/ar/a.png". None under the default language, or when the path contains the language's name already.
  std::vector<std::string> Variants(const std::string& path) const;

 private:
  void Awake() override;

  Ref<I18nSetting> m_setting;
  std::unordered_map<std::string, std::string> m_langPaths;
};

}  // namespace Zarn
