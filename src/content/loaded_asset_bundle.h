#pragma once

#include <atomic>
#include <map>

#include "platform/engine/assets/bundle.h"

namespace Zarn {

/// Where the bytes of a bundle are. Any thread may read them.
struct BundleSource {
  Ref<Engine::Bundle> Open() const { return New<Engine::Bundle>(read(), path); }

  std::string path;
  std::function<Bytes()> read;
};

/// The loader's counted entry for one bundle: loading, loaded, or empty after a load over frames that failed.
class LoadedAssetBundle : public Object {
 public:
  /// Each starts with one reference. This one is empty without a bundle.
  LoadedAssetBundle(std::string name, Ref<Engine::Bundle> bundle);
  /// Reads and decodes on a worker.
  LoadedAssetBundle(std::string name, BundleSource source);

  const std::string& Name() const { return m_name; }

  /// Whether a worker is still busy with this bundle or with one that it depends on.
  bool IsLoading() const;
  /// Takes the worker's result, or does its work now. Null for an empty entry.
  Ref<Engine::Bundle> AssetBundle();
  /// Null when there is none of that name and class, or when it cannot be made, which is logged.
  Ref<Engine::Asset> LoadAsset(const Type& type, std::string_view assetName);
  std::optional<Engine::SceneFile> Scene(const std::string& name);
  /// Destroys the assets and leaves the entry empty.
  void Unload();

  int Count() const { return m_referenceCount; }
  void Retain() { ++m_referenceCount; }
  /// Giving back more than is held logs an error. Only the second form raises the callbacks, on reaching exactly 0.
  void Release();
  void Release(int count);
  void AddReleaseCallback(Callback<void()> callback) { m_releaseCallback += callback; }

  /// The entries on each of which this one holds a reference, by their names in the manifest.
  std::map<std::string, Ref<LoadedAssetBundle>> dependencies;

 private:
  struct Request {
    BundleSource source;
    Ref<Engine::Bundle> bundle;
    std::atomic<bool> done = false;
  };

  bool IsPending() const { return m_request && !m_request->done; }
  Engine::AssetResolver Resolver();

  std::string m_name;
  std::shared_ptr<Request> m_request;
  Ref<Engine::Bundle> m_assetBundle;
  int m_referenceCount = 1;
  Callback<void()> m_releaseCallback;
};

/// Opens a bundle on the main thread; null, with the fault in the log, when that fails.
Ref<Engine::Bundle> OpenOrWarn(const std::string& name, const BundleSource& source);
void WarnOfFailedLoad(const std::string& name);

}  // namespace Zarn
