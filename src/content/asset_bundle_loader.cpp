/*
 * Loads asset bundles together with their dependencies, counts the references to them and unloads
 * those that nobody holds. A bundle already stored is shared; for a new one Locate finds the
 * source, and Store records the entry and loads its dependencies by recursion. Road::AtOnce opens
 * the bundle during the call and chooses language variants, while Road::OverFrames stores an entry
 * that may still be loading and leaves a routine to wait for it. Remove undoes Store: it gives
 * back each dependency and removes those whose count has run out.
 */
#include "content/asset_bundle_loader.h"

#include <fmt/format.h>

#include "content/file_utils.h"
#include "content/i18n_utils.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/stack_room.h"
#include "platform/base/stopwatch.h"
#include "platform/engine/scene/application.h"

namespace Zarn {
namespace {

using Entry = Ref<LoadedAssetBundle>;

constexpr std::string_view kAssetBundleDirectory = "assetbundle";

std::string WithSlashes(std::string_view path) { return ReplaceAll(path, "\\", "/"); }
std::string BundleName(std::string_view path) { return Engine::BundleNameOf(WithSlashes(path)); }
// "ui/icons!Altas" asks for the asset "icons".
std::string AssetName(std::string_view path) { return ReplaceAll(Files::Name(WithSlashes(path)), "!Altas", ""); }

const std::string& ExpansionPath() { return Engine::Application::Get().Options().expansionPath; }

}  // namespace

AssetBundleLoader::AssetBundleLoader(Engine::Component& owner) : m_owner(owner) {
  if (!Files::IsFile(ExpansionPath())) return;
  // An expansion that cannot be read is logged, and the loader goes on with m_zipFile empty.
  Log::Guard([this] {
    const Stopwatch stopwatch;
    m_zipFile = ZipReader::FromFile(ExpansionPath());
    Log::Info("LoadObb {}", stopwatch.Seconds());
  });
}

// Looks along the content roots for the lower-case path first, then in the expansion for the path
// as given and in lower case. For "UI/Main" these are "assetbundle/UI/Main" and
// "assetbundle/ui/main". The source only says how to read the bytes; nothing is read here.
std::optional<BundleSource> AssetBundleLoader::Locate(const std::string& name, Road road) const {
  FileUtils& files = FileUtils::Instance();
  const std::string path = fmt::format("{}/{}", kAssetBundleDirectory, name);
  const std::string lowerPath = ToLower(path);
  if (const std::string full = files.FullPathForFilename(lowerPath); !full.empty()) {
    return BundleSource{full, [full] { return FileUtils::ReadFullPath(full); }};
  }
  // A file found only under its mixed-case spelling counts as a failed load on this road, and the
  // expansion is not tried.
  if (road == Road::AtOnce && path != lowerPath && files.IsFileExists(path)) {
    WarnOfFailedLoad(name);
    return {};
  }
  if (road == Road::AtOnce && !ExpansionPath().empty()) {
    Log::Info("ObbZip Path:{}", ExpansionPath());
    Log::Info("strSubFile FullPath:{}", path);
    Log::Info("strSubFile SubPath:{}", path);
  }
  for (const std::string& entryName : {path, lowerPath}) {
    if (const ZipEntry* entry = m_zipFile ? m_zipFile->Find(entryName) : nullptr) {
      return BundleSource{Files::Join(ExpansionPath(), entryName),
                          [zip = *m_zipFile, entry] { return zip.Read(*entry); }};
    }
  }
  return {};
}

void AssetBundleLoader::InitManifest() {
  if (m_manifest) return;
  // The manifest is the bundle named like its folder, so this looks for "assetbundle/assetbundle".
  const auto source = Locate(std::string(kAssetBundleDirectory), Road::AtOnce);
  if (!source) Fail("there is no bundle manifest {0}/{0}", kAssetBundleDirectory);
  try {
    const Ref<Engine::Bundle> bundle = source->Open();
    Concerning(source->path, [&] { m_manifest.emplace(*bundle); });
  } catch (const Failure& failure) {
    // A manifest that exists but cannot be opened or read is reported with its path, unlike a
    // missing one, which is a plain failure.
    throw FaultyFile(source->path, failure.what());
  }
}

Entry AssetBundleLoader::Find(const std::string& name) const {
  const auto found = m_loadedAssetBundle.find(name);
  return found == m_loadedAssetBundle.end() ? nullptr : found->second;
}

Entry AssetBundleLoader::FindLocalised(const std::string& name) const {
  // Falls back to the plain name, because the plain bundle can be loaded while a variant is the
  // remembered choice, as when that variant depends on it.
  const Entry variant = Find(I18nUtils::Instance().GetLangPath(name).value_or(name));
  return variant ? variant : Find(name);
}

void AssetBundleLoader::Store(const Entry& entry, Road road) {
  // Dependencies are loaded by recursion, and an update may bring a manifest with any chain of them.
  CheckStackRoom();
  // Comes before the entry is recorded, so a failure here leaves nothing to undo.
  InitManifest();
  // Recorded before its dependencies are loaded, so that a circle finds this entry and reaches the
  // check in StoreDependencies instead of recursing without end.
  m_loadedAssetBundle[entry->Name()] = entry;
  m_storing.push_back(entry->Name());
  std::exception_ptr failure;
  try {
    StoreDependencies(*entry, road);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  m_storing.pop_back();
  if (!failure) return;
  // Outside the handler, since destroying assets runs their callbacks. Each entry on the way gives back what it took,
  // so a manifest that an update broke leaves nothing behind.
  Remove(entry);
  std::rethrow_exception(failure);
}

void AssetBundleLoader::StoreDependencies(LoadedAssetBundle& entry, Road road) {
  for (const std::string& name : m_manifest->Dependencies(entry.Name())) {
    // A bundle never holds itself, and a name listed twice takes only one reference.
    if (name == entry.Name() || entry.dependencies.contains(name)) continue;
    const Entry held = road == Road::AtOnce ? LoadI18nAssetBundle(name, entry.Name()) : LoadAssetBundleAsync(name);
    if (!held) continue;
    // Noted before the circle check, so that when the check fails, Remove gives back the reference
    // just taken.
    entry.dependencies[name] = held;
    // Entries that held each other would never be given back.
    if (const auto start = std::ranges::find(m_storing, held->Name()); start != m_storing.end()) {
      // If A needs B and B needs A, m_storing is A, B when A turns up again, and the message lists
      // A, B, A.
      Fail("bundles need each other in a circle: {}, {}", fmt::join(start, m_storing.end(), ", "), held->Name());
    }
  }
}

Entry AssetBundleLoader::LoadAssetBundle(const std::string& name) {
  if (const Entry entry = Find(name)) {
    // Every load of a stored bundle takes a reference of its own, to be given back through Unload.
    entry->Retain();
    entry->AssetBundle();
    return entry;
  }
  const auto source = Locate(name, Road::AtOnce);
  const Ref<Engine::Bundle> bundle = source ? OpenOrWarn(name, *source) : nullptr;
  // The bundle is opened before an entry exists, so a failed load leaves nothing in the map.
  if (!bundle) return nullptr;
  const auto entry = New<LoadedAssetBundle>(name, bundle);
  Store(entry, Road::AtOnce);
  return entry;
}

// The asker is the bundle whose dependency is being loaded. Should "ui_fr" be a variant of "ui"
// and depend on it, choosing the variant again would hand "ui_fr" to itself, so it gets the plain
// "ui".
Entry AssetBundleLoader::LoadI18nAssetBundle(const std::string& name, std::string_view asker) {
  const std::vector<std::string> variants = I18nUtils::Instance().Variants(name);
  if (const OptionalText remembered = I18nUtils::Instance().GetLangPath(name); remembered && !variants.empty()) {
    return LoadAssetBundle(*remembered == asker ? name : *remembered);
  }
  for (const std::string& variant : variants) {
    if (variant == asker) return LoadAssetBundle(name);
    if (const Entry entry = LoadAssetBundle(variant)) {
      // Remembered only once it has loaded, so later loads go straight to this variant and
      // FindLocalised can find it.
      I18nUtils::Instance().AddLangPath(name, variant);
      return entry;
    }
  }
  // With no variant to be had, the name stands for itself, which spares later loads from trying
  // the variants again.
  I18nUtils::Instance().AddLangPath(name, name);
  return LoadAssetBundle(name);
}

Entry AssetBundleLoader::LoadLoadedAssetBundle(const std::string& path) {
  return LoadI18nAssetBundle(BundleName(path));
}

Ref<Engine::Asset> AssetBundleLoader::Load(const Type& type, const std::string& path) {
  const Entry entry = LoadLoadedAssetBundle(path);
  return entry ? entry->LoadAsset(type, AssetName(path)) : nullptr;
}

Entry AssetBundleLoader::GetLoadedAssetBundle(const std::string& path) const {
  const Entry entry = FindLocalised(BundleName(path));
  if (!entry) Fail("the bundle {} is not loaded", BundleName(path));
  return entry;
}

Entry AssetBundleLoader::LoadAssetBundleAsync(const std::string& name) {
  if (const Entry entry = Find(name)) {
    entry->Retain();
    return entry;
  }
  const auto source = Locate(name, Road::OverFrames);
  // Without a source an entry is stored all the same, so the caller gets one to wait on and
  // release, and its dependencies are still counted.
  const auto entry = source ? New<LoadedAssetBundle>(name, *source) : New<LoadedAssetBundle>(name, nullptr);
  Store(entry, Road::OverFrames);
  if (!source) Log::Error("LoadAssetBundleAsync request {} Exception:", name);
  return entry;
}

int AssetBundleLoader::LoadAsync(const Type& type, const std::string& path, LoadAysncFinished callback) {
  return StartAsync(&type, path, std::move(callback));
}

int AssetBundleLoader::LoadSceneAsync(const std::string& path, LoadAysncFinished callback) {
  return StartAsync(nullptr, path, std::move(callback));
}

int AssetBundleLoader::StartAsync(const Type* type, const std::string& path, LoadAysncFinished callback) {
  const Entry present = Find(BundleName(path));
  const Entry entry = present ? present : LoadAssetBundleAsync(BundleName(path));
  const int id = ++m_asyncId;
  // Registered before the routine starts: for a scene whose entry is present and loaded the
  // routine has nothing to wait for, and may look for the callback at once.
  m_asyncTask[id] = std::move(callback);
  m_owner.StartRoutine(RunAsync(id, type, path, entry, !present));
  return id;
}

// The path and the entry are taken by value because the routine outlives the call that started it.
// The type is a bare pointer and must stay valid until the end.
Engine::Routine AssetBundleLoader::RunAsync(int id, const Type* type, std::string path, Entry entry, bool isNew) {
  if (type || isNew) co_await Engine::NextFrame{};
  while (entry->IsLoading()) co_await Engine::NextFrame{};
  // Taken out of the map before it runs, so a callback is called at most once and can start
  // further loads.
  const auto task = m_asyncTask.extract(id);
  entry->AssetBundle();
  // While the routine waited, the entry may have been unloaded, or replaced by a new one of the
  // same name. The callback is then dropped without being called.
  if (!task || Find(entry->Name()) != entry) co_return;
  task.mapped()(type ? entry->LoadAsset(*type, AssetName(path)) : nullptr);
}

std::optional<Engine::SceneFile> AssetBundleLoader::Scene(const std::string& name) const {
  for (const auto& stored : m_loadedAssetBundle) {
    if (auto scene = stored.second->Scene(name)) return scene;
  }
  return {};
}

void AssetBundleLoader::Unload(const std::string& path, int count) {
  const Entry entry = FindLocalised(Engine::BundleNameOf(path));
  if (!entry) return;
  entry->Release(count);
  if (entry->Count() == 0) Remove(entry);
}

void AssetBundleLoader::Remove(const Entry& entry) {
  // Another entry may by now be stored under this name, and that one must stay.
  if (Find(entry->Name()) == entry) m_loadedAssetBundle.erase(entry->Name());
  // Copied, because the list is needed after Unload, which may change the entry's own.
  const auto dependencies = entry->dependencies;
  entry->Unload();
  for (const auto& [name, held] : dependencies) {
    // A script may have given back references that were not its own.
    if (Find(held->Name()) != held) continue;
    held->Release();
    // Other bundles or callers still hold this one; otherwise the recursion goes on down to its
    // own dependencies.
    if (held->Count() > 0) continue;
    Remove(held);
    Log::Info("unload {}", held->Name());
  }
}

void AssetBundleLoader::UnloadAll() {
  // The map is emptied first, so code that runs during the unloading finds no entry that is half
  // gone. Counts are ignored, since every entry goes.
  for (const auto& stored : std::exchange(m_loadedAssetBundle, {})) stored.second->Unload();
  // The next Store reads the manifest anew.
  m_manifest.reset();
}

}  // namespace Zarn
