/*
 * Turns the files of a game's bundle folder into one archive per bundle name, plus a manifest of
 * their dependencies. MakeBundles merges the atlases, sorts the files into drafts and passes each
 * draft to MakeBundle, which writes an archive with its index. The trial then loads the archives
 * and checks them against each other; the manifest comes last because it needs the results of all
 * those checks.
 */
#include "pack/bundles.h"

#include <fmt/format.h>

#include <set>

#include "pack/atlases.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/assets/bundle_manifest.h"

namespace Pack {
namespace {

using Engine::Bundle;

constexpr std::string_view kOptions = ".import";

bool IsHidden(std::string_view path) { return Files::Name(path).starts_with('.'); }

/// The bundles of a game, which are loaded to learn what they ask of each other.
class Trial {
 public:
  void Add(const std::string& name, const Bytes& content, const std::string& folder) {
    m_bundles[name] = New<Bundle>(content, folder);
  }

  /// The text of the manifest.
  std::string Run() {
    for (const auto& [name, bundle] : m_bundles) bundle->Check(ResolverOf(name));
    std::vector<std::string> lines;
    // The checks above fill m_needs, so this loop must follow them. A bundle that needs no other
    // has no entry and gets no line.
    for (const auto& [name, direct] : m_needs) {
      std::vector<std::string> chain, all;
      Collect(name, chain, all);
      lines.push_back(fmt::format("  {}: [{}]", Quote(name), fmt::join(all, ", ")));
    }
    return fmt::format("{{\"dependencies\": {{\n{}\n}}}}\n", fmt::join(lines, ",\n"));
  }

 private:
  // The resolver records a need for the bundle that asks. Nested loads get a resolver of their
  // own: if a uses an asset of b that uses one of c, this notes a to b and b to c, and Collect
  // joins them.
  Engine::AssetResolver ResolverOf(const std::string& asker) {
    return [this, asker](const Type& type, const std::string& path) {
      return Engine::ResolveAsset(type, path, [&](const std::string& name, std::string_view assetName) {
        const auto found = m_bundles.find(name);
        const auto asset = found == m_bundles.end() ? nullptr : found->second->Load(type, assetName, ResolverOf(name));
        if (asset && name != asker) m_needs[asker].insert(name);
        return asset;
      });
    };
  }

  // Walks depth first and adds a name after its own needs, so a to b to c gives c, b for a.
  // `chain` holds the path that is still open and `all` the quoted names already done; meeting a
  // name of `chain` again means a circle.
  void Collect(const std::string& name, std::vector<std::string>& chain, std::vector<std::string>& all) const {
    if (std::ranges::count(chain, name)) Fail("bundles need each other in a circle: {}", fmt::join(chain, ", "));
    const auto needs = m_needs.find(name);
    if (needs == m_needs.end()) return;
    chain.push_back(name);
    for (const std::string& needed : needs->second) {
      if (std::ranges::count(all, Quote(needed))) continue;
      Collect(needed, chain, all);
      all.push_back(Quote(needed));
    }
    chain.pop_back();
  }

  std::map<std::string, Ref<Bundle>> m_bundles;
  std::map<std::string, std::set<std::string>> m_needs;
};

}  // namespace

Bytes MakeBundle(GameFiles files, const std::string& folder) {
  GameFiles entries;
  std::vector<std::string> index;
  for (auto& [path, content] : files) {
    if (IsHidden(path)) continue;
    if (path.ends_with(kOptions)) {
      // The owner's key is still found after its content has been moved out, since moving a value
      // leaves the map's keys alone.
      if (files.contains(std::string(Engine::WithoutExtension(path)))) continue;
      Fail("{}: there is no file that these options belong to", Files::Join(folder, path));
    }
    std::string options;
    if (const auto found = files.find(path + std::string(kOptions)); found != files.end()) {
      options = ", \"options\": " + Concerning(Files::Join(folder, found->first),
                                               [&] { return Json::Parse(AsText(found->second)).Dump(); });
    }
    index.push_back(fmt::format("  {{\"path\": {}{}}}", Quote(path), options));
    entries[std::string(Bundle::kFileFolder) + path] = std::move(content);
  }
  entries[std::string(Bundle::kIndex)] = ToBytes(fmt::format("{{\"files\": [\n{}\n]}}\n", fmt::join(index, ",\n")));
  return Zip(std::move(entries));
}

GameFiles MakeBundles(GameFiles files, const std::string& folder) {
  MergeAtlases(files, folder);
  struct Draft {
    std::string folder;
    GameFiles files;
  };
  std::map<std::string, Draft> drafts;
  for (auto& [path, content] : files) {
    if (IsHidden(path)) continue;
    // Without the suffix, "a.png.import" and "a.png" get the same bundle name and so meet in one
    // draft.
    const std::string_view file = path.ends_with(kOptions) ? Engine::WithoutExtension(path) : path;
    Draft& draft = drafts[Engine::BundleNameOf(Engine::WithoutExtension(file))];
    draft.folder = Files::Join(folder, Files::Folder(path));
    // The template of an atlas goes by its folder's plain name.
    if (!draft.files.emplace(ReplaceAll(Files::Name(path), "!Altas", ""), std::move(content)).second) {
      Fail("{}: another file has the same path but for its case", Files::Join(folder, path));
    }
  }

  GameFiles bundles;
  Trial trial;
  for (auto& [name, draft] : drafts) {
    bundles[name] = MakeBundle(std::move(draft.files), draft.folder);
    trial.Add(name, bundles[name], draft.folder);
  }
  const std::string manifest = fmt::format("{}.json", Engine::BundleManifest::kAssetName);
  bundles["assetbundle"] = MakeBundle({{manifest, ToBytes(trial.Run())}}, folder);
  return bundles;
}

}  // namespace Pack
