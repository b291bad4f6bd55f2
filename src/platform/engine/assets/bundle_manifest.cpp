/*
 * Reads from a text asset which bundles each bundle depends on, and finds an asset by its path
 * through a loader that the caller provides.
 */
#include "platform/engine/assets/bundle_manifest.h"

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/engine/assets/text_asset.h"

namespace Engine {

BundleManifest::BundleManifest(Bundle& bundle) {
  const Ref<Asset> asset = bundle.Load(TextAsset::kType, kAssetName, {});
  if (!asset) Fail("the manifest's bundle holds no {}", kAssetName);
  Concerning(kAssetName, [&] {
    for (const auto& [name, needed] : Json::Parse(As<TextAsset>(asset.Get())->Text())["dependencies"].Members()) {
      // A bundle with an empty list gets no entry here, and the lookup answers the same for it as
      // for an unknown one: no dependencies.
      for (const Json& dependency : needed.Elements()) m_dependencies[name].push_back(dependency.Text());
    }
  });
}

std::vector<std::string> BundleManifest::Dependencies(const std::string& bundleName) const {
  const auto found = m_dependencies.find(ToLower(bundleName));
  return found == m_dependencies.end() ? std::vector<std::string>() : found->second;
}

std::string BundleNameOf(std::string_view assetPath) { return "rawassets/" + ToLower(assetPath); }

Ref<Asset> ResolveAsset(const Type& type, std::string_view path,
                        const std::function<Ref<Asset>(const std::string&, std::string_view)>& load) {
  // For "Atlas/Coin", asks for "Coin" in "rawassets/atlas/coin" first, then in "rawassets/atlas".
  // The asset's own bundle thus wins over its folder's.
  for (const std::string_view bundlePath : {path, Files::Folder(path)}) {
    if (Ref<Asset> asset = load(BundleNameOf(bundlePath), Files::Name(path))) return asset;
  }
  Fail("there is no {} \"{}\"", type.Name(), path);
}

}  // namespace Engine
