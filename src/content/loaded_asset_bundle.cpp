#include "content/loaded_asset_bundle.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/assets/bundle_manifest.h"

namespace Zarn {

using Engine::Asset;
using Engine::Bundle;

void WarnOfFailedLoad(const std::string& name) {
  Log::Warning("AssetBundleLoader LoadAssetBundle load {} failed", name);
}

Ref<Bundle> OpenOrWarn(const std::string& name, const BundleSource& source) {
  Ref<Bundle> bundle;
  if (!Log::Guard([&] { bundle = source.Open(); })) WarnOfFailedLoad(name);
  return bundle;
}

LoadedAssetBundle::LoadedAssetBundle(std::string name, Ref<Bundle> bundle)
    : m_name(std::move(name)), m_assetBundle(std::move(bundle)) {}

LoadedAssetBundle::LoadedAssetBundle(std::string name, BundleSource source)
    : m_name(std::move(name)), m_request(std::make_shared<Request>()) {
  m_request->source = std::move(source);
  Engine::Service<ThreadPool>().Run([request = m_request](std::stop_token) {
    try {
      request->bundle = request->source.Open();
      request->bundle->DecodeAll();
    } catch (const std::exception&) {
      // The main thread tries once more, and reports the fault where the scripts' log hooks see it.
    }
    request->done = true;
  });
}

bool LoadedAssetBundle::IsLoading() const {
  return IsPending() || std::ranges::any_of(dependencies, [](const auto& held) { return held.second->IsPending(); });
}

Ref<Bundle> LoadedAssetBundle::AssetBundle() {
  if (const auto request = std::exchange(m_request, nullptr)) {
    // Moved out, so that the worker's end of the request is never the last to hold engine objects.
    m_assetBundle = request->done && request->bundle ? std::move(request->bundle) : OpenOrWarn(m_name, request->source);
  }
  return m_assetBundle;
}

Engine::AssetResolver LoadedAssetBundle::Resolver() {
  return [self = Ref(this)](const Type& type, const std::string& path) {
    return Engine::ResolveAsset(type, path, [&](const std::string& bundleName, std::string_view name) -> Ref<Asset> {
      const auto held = self->dependencies.find(bundleName);
      const Ref<LoadedAssetBundle> entry = held != self->dependencies.end() ? held->second
                                           : bundleName == self->m_name     ? self
                                                                            : nullptr;
      const Ref<Bundle> bundle = entry ? entry->AssetBundle() : nullptr;
      return bundle ? bundle->Load(type, name, entry->Resolver()) : nullptr;
    });
  };
}

Ref<Asset> LoadedAssetBundle::LoadAsset(const Type& type, std::string_view assetName) {
  Ref<Asset> asset;
  if (const Ref<Bundle> bundle = AssetBundle()) Log::Guard([&] { asset = bundle->Load(type, assetName, Resolver()); });
  return asset;
}

std::optional<Engine::SceneFile> LoadedAssetBundle::Scene(const std::string& name) {
  return m_assetBundle ? m_assetBundle->Scene(name, Resolver()) : std::nullopt;
}

void LoadedAssetBundle::Unload() {
  m_request = nullptr;
  m_releaseCallback = nullptr;
  dependencies.clear();
  if (const Ref<Bundle> bundle = std::exchange(m_assetBundle, nullptr)) bundle->Unload();
}

void LoadedAssetBundle::Release() {
  if (m_referenceCount <= 0) return Log::Error("LoadedAssetBundle release error {}", m_referenceCount);
  --m_referenceCount;
}

void LoadedAssetBundle::Release(int count) {
  if (count < 0) Fail("{} references cannot be given back", count);
  const int held = m_referenceCount;
  if (held < 1) return Log::Error("LoadedAssetBundle release 100 error {} {}", held, count);
  m_referenceCount = std::max(held - count, 0);
  if (count > held) return Log::Error("LoadedAssetBundle release error {} {}", held, count);
  if (count == held) std::exchange(m_releaseCallback, nullptr)();
}

}  // namespace Zarn
