/*
 * Serves built-in assets by path from one bundle, which the constructor reads from the package or
 * `Use` hands in. `Load` gives the bundle `Resolve` as its resolver, so assets named by other
 * assets are sought here as well; `Resolve` calls `Load` in turn and makes a failure of a null
 * result.
 */
#include "platform/engine/assets/resources.h"

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/scene/application.h"

namespace Engine {

Resources::Resources() {
  // Must come before `Package::Get`, which makes the service and so opens an archive at this path.
  if (Application::Get().Options().packagePath.empty()) return;
  const ZipReader& package = Package::Get().Archive();
  if (const ZipEntry* entry = package.Find(Package::kResources)) {
    m_bundle = New<Bundle>(package.Read(*entry), Files::Join(package.Name(), entry->name));
  }
}

Ref<Asset> Resources::Load(const Type& type, std::string_view path) {
  const Ref<Bundle> bundle = Service<Resources>().m_bundle;
  return bundle ? bundle->Load(type, path, Resolve) : nullptr;
}

Ref<EngineObject> Resources::Resolve(const Type& type, const std::string& path) {
  const Ref<Asset> asset = Load(type, path);
  if (!asset) Fail("there is no {} \"{}\" among the built-in resources", type.Name(), path);
  return asset;
}

void Resources::Use(Ref<Bundle> bundle) { Service<Resources>().m_bundle = std::move(bundle); }

}  // namespace Engine
