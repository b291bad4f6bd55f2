#pragma once

#include "platform/base/zip_reader.h"
#include "platform/engine/scene/game_settings.h"
#include "platform/engine/scene/service.h"

namespace Engine {

/// The service that holds the game's package open. Making it lets `Scenes` find the package's scenes.
class Package {
 public:
  static constexpr std::string_view kSettings = "settings.json";
  static constexpr std::string_view kResources = "resources.bundle";

  /// A failure that names the file when it is missing, truncated or no package.
  static GameSettings ReadSettings(const std::string& packagePath);

  /// Opens the application's package.
  Package();
  static Package& Get() { return Service<Package>(); }

  const ZipReader& Archive() const { return m_archive; }
  /// The package's path followed by "/assets": the name of a folder that exists inside the archive only.
  const std::string& StreamingAssetsPath() const { return m_assetsPath; }

 private:
  ZipReader m_archive;
  std::string m_assetsPath;
};

}  // namespace Engine
