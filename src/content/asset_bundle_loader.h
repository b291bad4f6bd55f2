#pragma once

#include <unordered_map>

#include "content/loaded_asset_bundle.h"
#include "platform/engine/assets/bundle_manifest.h"

namespace Zarn {

/// Turns an asset's path into the asset: it finds the bundle on the content roots or in the expansion zip, and keeps
/// one counted entry for each bundle. An entry holds one reference on each of its dependencies for as long as it lasts.
class AssetBundleLoader {
 public:
  using LoadAysncFinished = Callback<void(Ref<Engine::Asset>)>;

  /// `owner` runs the routines. This opens the expansion zip.
  explicit AssetBundleLoader(Engine::Component& owner);

  /// Loads the manifest unless one is held.
  void InitManifest();

  /// Each adds a reference to the bundle, or to its variant for the current language. Null when there is none.
  Ref<LoadedAssetBundle> LoadLoadedAssetBundle(const std::string& path);
  Ref<Engine::Asset> Load(const Type& type, const std::string& path);
  /// A failure when the bundle is not loaded.
  Ref<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& path) const;

  /// Each gives the load's id. They know no language variants, and add no reference to a bundle that is there already.
  /// The callback is not raised when the bundle is unloaded meanwhile.
  int LoadAsync(const Type& type, const std::string& path, LoadAysncFinished callback);
  int LoadSceneAsync(const std::string& path, LoadAysncFinished callback);
  /// The loading goes on.
  void CancelAsync(int asyncId) { m_asyncTask.erase(asyncId); }

  /// A scene of one of the loaded bundles.
  std::optional<Engine::SceneFile> Scene(const std::string& name) const;

  /// Gives back references; with the last one the bundle's assets are destroyed.
  void Unload(const std::string& path, int count);
  /// Whatever the counts, and the manifest too.
  void UnloadAll();

 private:
  enum class Road { AtOnce, OverFrames };

  std::optional<BundleSource> Locate(const std::string& name, Road road) const;
  Ref<LoadedAssetBundle> Find(const std::string& name) const;
  Ref<LoadedAssetBundle> FindLocalised(const std::string& name) const;

  Ref<LoadedAssetBundle> LoadAssetBundle(const std::string& name);
  /// Never gives `asker`: a variant may depend on its own original.
  Ref<LoadedAssetBundle> LoadI18nAssetBundle(const std::string& name, std::string_view asker = {});
  Ref<LoadedAssetBundle> LoadAssetBundleAsync(const std::string& name);
  /// A failure gives back everything that the entry took, and removes it.
  void Store(const Ref<LoadedAssetBundle>& entry, Road road);
  void StoreDependencies(LoadedAssetBundle& entry, Road road);
  void Remove(const Ref<LoadedAssetBundle>& entry);

  /// Without a `type`, only the bundle is wanted.
  int StartAsync(const Type* type, const std::string& path, LoadAysncFinished callback);
  Engine::Routine RunAsync(int id, const Type* type, std::string path, Ref<LoadedAssetBundle> entry, bool isNew);

  Engine::Component& m_owner;
  std::optional<ZipReader> m_zipFile;
  std::optional<Engine::BundleManifest> m_manifest;
  std::map<std::string, Ref<LoadedAssetBundle>> m_loadedAssetBundle;
  /// The entries whose dependencies are being loaded, each needed by the one before it.
  std::vector<std::string> m_storing;
  int m_asyncId = 0;
  std::unordered_map<int, LoadAysncFinished> m_asyncTask;
};

}  // namespace Zarn
