#pragma once

#include <string>

#include "platform/base/object.h"
#include "platform/base/text.h"

namespace Zarn {

/// The game's texts by key: "Lang/lang.json", completed by "Lang/lang_extra.json". The first lookup reads them.
class Lang : public Object {
  OBJECT(Object, "Zarn.Lang");

  Lang() = delete;

  /// Empty when there is no such key. The case of ASCII letters does not matter.
  static std::string Get(const OptionalText& key);
  /// The next lookup reads the files again.
  static void Unload();

  /// A flag for the scripts. The host only sets it, when "Lang/lang.json" is missing or unreadable.
  static bool EnableArabic();
  static void SetEnableArabic(bool enabled);
};

}  // namespace Zarn
