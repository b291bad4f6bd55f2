#pragma once

#include "platform/base/ref.h"
#include "platform/base/text.h"

namespace Zarn {

/// The framework's global values.
class Core : public Object {
  OBJECT(Object, "Zarn.Core");

  struct Statics {
    /// The asset path of the sound of a button's click, which plays only while `GlobalSoundOpen` is set.
    OptionalText ButtonSoundEffect;
    bool GlobalSoundOpen = false;
  };
  static Statics& Values();

  static std::string Version() { return {}; }
  static std::string iOSIdentifier() { return {}; }
  /// Asks the platform, each time, whether the device is an emulator.
  static bool IsEmulateStatus();
};

}  // namespace Zarn
