#pragma once

#include "platform/base/collections.h"
#include "platform/base/text.h"

/// The game's languages, as the built-in resource "I18nSetting" names them.
class I18nSetting : public Object {
  OBJECT(Object, "I18nSetting");

  /// The step of start-up: makes `Zarn::I18nUtils` and has it read the setting.
  static void Load();

  bool IsDefault() const { return !lang || lang->empty(); }

  /// The folders of the package that are searched before its assets folder, in order.
  Ref<StringList> allLang;
  /// The folder name of the current language.
  OptionalText lang;
};
