#pragma once

#include <map>

#include "content/i18n_setting.h"
#include "core/runloop.h"
#include "pack/pack.h"
#include "platform/base/files.h"
#include "platform/engine/render/image_codec.h"
#include "rig/engine_test.h"

/// An engine on a packed game, without a scene or scripts.
class PackedTest : public EngineTest {
 protected:
  using Game = std::map<std::string, std::string>;

  static std::string Png(int width, int height, Engine::Color32 color = {}) {
    return std::string(AsText(Engine::EncodePng(Engine::Bitmap::Filled(width, height, color))));
  }

  /// Ends the application, and gives the path of the package.
  std::string PackAs(const std::string& name, const Game& game) {
    application.reset();
    Files::CreateFolder(folder / name);
    for (const auto& [path, content] : game) folder.Write(name + "/" + path, content);
    Pack::PackGame(folder / name, folder / (name + ".zip"));
    return folder / (name + ".zip");
  }

  void Play(const Game& game, const std::string& name = "game") {
    options.packagePath = PackAs(name, game);
    application.emplace(options);
    Zarn::Runloop::Open();
    Zarn::Runloop::Instance();
    I18nSetting::Load();
  }
};
