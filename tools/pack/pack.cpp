/*
 * Packs a game folder by reading it, building its resources, checking its scenes and building its
 * bundles before one archive is written. The application made in PackGame holds the settings and
 * must exist before the steps that use it. The resources must be in use before the scenes are
 * checked, since scenes resolve their assets through them.
 */
#include "pack/pack.h"

#include "pack/bundles.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/application.h"

namespace Pack {
namespace {

using Engine::Package;
using Engine::Resources;

Bytes MakeResources(GameFiles files, const std::string& folder) {
  Bytes content = MakeBundle(std::move(files), folder);
  const auto bundle = New<Engine::Bundle>(content, folder);
  // Check resolves through Resources, so the bundle has to be in use first.
  Resources::Use(bundle);
  bundle->Check(Resources::Resolve);
  return content;
}

void CheckScenes(const GameFiles& files, const GameFiles& stock, const std::string& gameFolder) {
  for (const std::string& name : Engine::Application::Get().Settings().scenes) {
    const std::string path = "scenes/" + name + ".scene";
    if (!files.contains(path))
      Fail("{}: the settings list this scene, but it is missing", Files::Join(gameFolder, path));
  }
  for (const auto& [path, content] : files) {
    if (!path.starts_with("scenes/") || !path.ends_with(".scene")) continue;
    // A stock scene is passed over only while its bytes are unchanged; a game's own version under
    // the same path is checked.
    if (stock.contains(path) && stock.at(path) == content) continue;
    Engine::Scenes::Check(
        {Files::Join(gameFolder, Engine::WithoutExtension(path)), std::string(AsText(content)), Resources::Resolve});
  }
}

}  // namespace

void PackGame(const std::string& gameFolder, const std::string& outZip) {
  const auto inGame = [&](std::string_view path) { return Files::Join(gameFolder, path); };
  const GameFiles stock = StockFiles();
  GameFiles files = ReadGameFolder(gameFolder);
  // insert keeps entries that exist, so the game's own files win over the stock.
  files.insert(stock.begin(), stock.end());

  const Engine::Application application(
      {}, Concerning(inGame(Package::kSettings), [&] {
        return Engine::GameSettings::FromJson(Json::Parse(AsText(files.at(std::string(Package::kSettings)))));
      }));
  // Taking the folder out keeps the loose files from being packed beside the archive made of them.
  files[std::string(Package::kResources)] = MakeResources(TakeFolder(files, "resources"), inGame("resources"));
  CheckScenes(files, stock, gameFolder);
  for (auto& [name, content] : MakeBundles(TakeFolder(files, "bundles"), inGame("bundles"))) {
    const std::string path = "assets/assetbundle/" + name;
    if (!files.emplace(path, std::move(content)).second) Fail("{}: the packer makes this file itself", inGame(path));
  }
  Files::Replace(outZip, Zip(std::move(files)));
}

}  // namespace Pack
