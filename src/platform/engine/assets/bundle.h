#pragma once

#include <map>
#include <optional>

#include "platform/base/zip_reader.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/scene/scenes.h"

namespace Engine {

/// An archive of asset files with a JSON index. An asset is made when it is first asked for, and is shared from then
/// on. It goes by its file's name less the extension, in any case; the sprites of a sheet go by their own names.
class Bundle : public Object {
 public:
  static constexpr std::string_view kIndex = "index.json";
  static constexpr std::string_view kFileFolder = "files/";

  /// Reads the index; a failure when that or the archive is malformed. `name` stands for the bundle in messages.
  Bundle(Bytes content, std::string name);

  /// Does the heavy part of making every asset ahead of time. This and the constructor may run on a worker, before the
  /// main thread has the bundle; everything else belongs to the main thread.
  void DecodeAll();

  /// Null when there is no asset of that name and class; a failure that names the file when it cannot be made.
  /// `assets` gives those that it refers to.
  Ref<Asset> Load(const Type& type, std::string_view name, const AssetResolver& assets);
  /// Makes every asset and tries every scene, to find their faults.
  void Check(const AssetResolver& assets);
  std::optional<SceneFile> Scene(const std::string& name, const AssetResolver& assets) const;

  /// Destroys the assets that have been made, whoever still refers to them.
  void Unload();

 private:
  struct File {
    std::string path;
    Json options;
    Importer::Maker decoded;
    Importer::Assets assets;
    bool beingMade = false;
  };

  Bytes Read(const File& file) const;
  Importer::Maker Decode(const File& file) const;
  void Make(File& file, const AssetResolver& assets);

  ZipReader m_archive;
  std::vector<File> m_files;
  std::multimap<std::string, File*> m_filesByAsset;
};

}  // namespace Engine
