#pragma once

#include <map>

#include "platform/engine/assets/bundle.h"

namespace Engine {

/// Which bundles a build has to load before each of its bundles. It travels in a bundle of its own.
class BundleManifest {
 public:
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  /// A failure when the bundle holds no manifest, or a malformed one.
  explicit BundleManifest(Bundle& bundle);

  /// The direct and the indirect ones, each after those that it needs itself.
  std::vector<std::string> Dependencies(const std::string& bundleName) const;

 private:
  std::map<std::string, std::vector<std::string>> m_dependencies;
};

/// "rawassets/" and the asset's path in lower case.
std::string BundleNameOf(std::string_view assetPath);

/// The asset that a file names by its path: in the bundle of that path, or else in the one of its folder, as a sprite
/// of an atlas is. `load` gives an asset of a bundle, or null. A failure when there is no such asset.
Ref<Asset> ResolveAsset(
    const Type& type, std::string_view path,
    const std::function<Ref<Asset>(const std::string& bundleName, std::string_view assetName)>& load);

}  // namespace Engine
