/*
 * Reads a game's settings from its package and, as a service, holds the archive open and offers
 * its scenes to `Scenes`. `ReadSettings` opens the archive for itself, so it needs neither the
 * service nor an application, while the constructor takes the path from the application's options.
 */
#include "platform/engine/assets/package.h"

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/application.h"

namespace Engine {

GameSettings Package::ReadSettings(const std::string& packagePath) {
  const Bytes text = ZipReader::FromMappedFile(packagePath).Read(kSettings);
  return Concerning(Files::Join(packagePath, kSettings),
                    [&] { return GameSettings::FromJson(Json::Parse(AsText(text))); });
}

Package::Package()
    : m_archive(ZipReader::FromMappedFile(Application::Get().Options().packagePath)),
      m_assetsPath(m_archive.Name() + "/assets") {
  // The source captures `this`, so it must not be called after the package is gone. The scene
  // "Menu" is looked up as "scenes/Menu.scene", and an absent entry gives an empty result instead
  // of a failure.
  Scenes::Get().AddSource([this](const std::string& name) -> std::optional<SceneFile> {
    const ZipEntry* entry = m_archive.Find("scenes/" + name + ".scene");
    if (!entry) return {};
    return SceneFile{name, std::string(AsText(m_archive.Read(*entry))), Resources::Resolve};
  });
}

}  // namespace Engine
