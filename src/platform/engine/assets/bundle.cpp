/*
 * Finds asset files in an archive by name, and makes their assets in two stages: decoding, which
 * needs only the file, and making, which may ask the resolver for other assets. Decoding can be
 * done ahead for all files; otherwise it happens on the first load. Made assets stay in their
 * file's list and are handed out again until they are destroyed or the bundle is unloaded. Scenes
 * share the name index, but are given out as text.
 */
#include "platform/engine/assets/bundle.h"

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/scene/template.h"

namespace Engine {
namespace {

/// Marks a file while its assets are made, which happens by recursion into the files that it names.
class Making {
 public:
  // Both checks come before any change: when a constructor throws, its destructor does not run,
  // and nothing would take the mark or the count back. The count is shared by all files being
  // made, so 32 may be nested and the next one fails.
  explicit Making(bool& mark) : m_mark(mark) {
    if (mark) Fail("it refers to itself");
    if (Service<Depth>().files == kMaxDepth) Fail("assets refer to each other more than {} deep", kMaxDepth);
    mark = true;
    ++Service<Depth>().files;
  }
  ~Making() {
    m_mark = false;
    --Service<Depth>().files;
  }

 private:
  static constexpr int kMaxDepth = 32;
  struct Depth {
    int files = 0;
  };

  bool& m_mark;
};

bool IsScene(std::string_view path) { return ExtensionOf(path) == ".scene"; }

/// The only asset of a file may bear a name of its own, as a shader does.
Ref<Asset> Pick(const Importer::Assets& assets, const Type& type, std::string_view lowerName) {
  const auto found = std::ranges::find_if(assets, [&](const Ref<Asset>& asset) {
    return asset->GetType().IsA(type) && (assets.size() == 1 || ToLower(asset->Name()) == lowerName);
  });
  return found == assets.end() ? nullptr : *found;
}

}  // namespace

Bundle::Bundle(Bytes content, std::string name)
    : m_archive(ZipReader::FromMemory(std::move(content), std::move(name))) {
  const Bytes index = m_archive.Read(kIndex);
  Concerning(Files::Join(m_archive.Name(), kIndex), [&] {
    for (const Json& file : Json::Parse(AsText(index))["files"].Elements()) {
      m_files.push_back({file["path"].Text(), file["options"]});
    }
  });
  // A second loop, since the index points to the elements of the vector, which must have stopped
  // growing.
  for (File& file : m_files) {
    m_filesByAsset.emplace(ToLower(WithoutExtension(file.path)), &file);
    Concerning(Files::Join(m_archive.Name(), file.path), [&] {
      for (const auto& sprite : file.options["sprites"].Members()) {
        // Several files may share a key, such as an image and a scene of the same name; the
        // lookups go through them all.
        m_filesByAsset.emplace(ToLower(Files::Join(Files::Folder(file.path), sprite.first)), &file);
      }
    });
  }
}

Bytes Bundle::Read(const File& file) const { return m_archive.Read(std::string(kFileFolder) + file.path); }

Importer::Maker Bundle::Decode(const File& file) const {
  return Importer::Of(file.path).Decode(
      {std::string(WithoutExtension(Files::Name(file.path))), Read(file), file.options});
}

void Bundle::DecodeAll() {
  for (File& file : m_files) {
    try {
      if (!IsScene(file.path)) file.decoded = Decode(file);
    } catch (const std::exception& failure) {
      // Kept for whoever asks for the asset.
      file.decoded = [text = std::string(failure.what())](const AssetResolver&) -> Importer::Assets {
        throw Failure(text);
      };
    }
  }
}

void Bundle::Make(File& file, const AssetResolver& assets) {
  Concerning(Files::Join(m_archive.Name(), file.path), [&] {
    // Held while the maker runs, because the maker can come back through the resolver to this very
    // file.
    const Making making(file.beingMade);
    // What was decoded ahead serves once and is then let go; to make the file again, it is read
    // from the archive anew.
    const Importer::Maker maker = file.decoded ? std::exchange(file.decoded, nullptr) : Decode(file);
    std::erase_if(file.assets, [](const Ref<Asset>& asset) { return !IsAlive(asset); });
    for (const Ref<Asset>& asset : maker(assets)) {
      // Only assets without a name take the file's, so that those that brought their own keep it.
      if (asset->Name().empty()) asset->SetName(std::string(WithoutExtension(Files::Name(file.path))));
      file.assets.push_back(asset);
    }
  });
}

Ref<Asset> Bundle::Load(const Type& type, std::string_view name, const AssetResolver& assets) {
  const std::string key = ToLower(name);
  for (auto [match, end] = m_filesByAsset.equal_range(key); match != end; ++match) {
    File& file = *match->second;
    if (IsScene(file.path) || !Importer::Of(file.path).Makes(type)) continue;
    // The key may have folders, but assets are compared by the last part alone: "UI/Coin" finds
    // its file as "ui/coin" and its asset as "coin".
    Ref<Asset> asset = Pick(file.assets, type, Files::Name(key));
    // A template that has lost its root is of no more use. Destroying it here, before the test
    // below, has it made anew like any destroyed asset.
    if (auto* tree = As<Template>(asset.Get()); tree && !tree->HasRoot()) DestroyImmediate(tree);
    // An asset that a script has destroyed is made anew.
    if (file.assets.empty() || (asset && !IsAlive(asset))) {
      Make(file, assets);
      asset = Pick(file.assets, type, Files::Name(key));
    }
    if (asset) return asset;
  }
  return nullptr;
}

void Bundle::Check(const AssetResolver& assets) {
  for (File& file : m_files) {
    if (IsScene(file.path)) {
      Scenes::Check(
          {Files::Join(m_archive.Name(), WithoutExtension(file.path)), std::string(AsText(Read(file))), assets});
    } else if (file.assets.empty()) {
      Make(file, assets);
    }
  }
}

std::optional<SceneFile> Bundle::Scene(const std::string& name, const AssetResolver& assets) const {
  for (auto [match, end] = m_filesByAsset.equal_range(ToLower(name)); match != end; ++match) {
    const File& file = *match->second;
    if (IsScene(file.path)) return SceneFile{name, std::string(AsText(Read(file))), assets};
  }
  return {};
}

void Bundle::Unload() {
  for (File& file : m_files) {
    file.decoded = nullptr;
    // The list is emptied before the first asset is destroyed, so the loop runs over its own copy,
    // and a later load finds nothing made and starts afresh.
    for (const Ref<Asset>& asset : std::exchange(file.assets, {})) DestroyImmediate(asset.Get());
  }
}

}  // namespace Engine
