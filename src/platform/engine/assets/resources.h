#pragma once

#include "platform/engine/assets/bundle.h"

namespace Engine {

/// The assets that are built into the package, which no update replaces. They stay loaded to the application's end.
class Resources {
 public:
  Resources();

  /// The asset at a path such as "Props/Tree", without an extension. Null when there is none of that class, as in an
  /// application without a package; a failure when it cannot be made.
  static Ref<Asset> Load(const Type& type, std::string_view path);
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return static_cast<T*>(Load(T::kType, path).Get());
  }

  /// The `AssetResolver` of the resources themselves and of the package's scenes.
  static Ref<EngineObject> Resolve(const Type& type, const std::string& path);

  /// Takes the resources from `bundle`: for the packer, which has no package yet.
  static void Use(Ref<Bundle> bundle);

 private:
  Ref<Bundle> m_bundle;
};

}  // namespace Engine
