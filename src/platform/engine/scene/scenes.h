#pragma once

#include <deque>
#include <optional>

#include "platform/base/callback.h"
#include "platform/engine/scene/service.h"
#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// The text of a scene, {"objects": [...]}, and where the assets that it names are found.
struct SceneFile {
  std::string name;
  std::string text;
  AssetResolver assets;
};

/// A scene that is loaded in a later frame.
class SceneLoad : public Object {
  OBJECT(Object, "Engine.Scenes.SceneLoad");

  /// Also after a load that failed, which is logged.
  bool IsDone() const { return m_done; }
  bool HasFailed() const { return m_failed; }
  float Progress() const { return m_done ? 1 : 0; }

 private:
  friend class Scenes;

  SceneFile m_file;
  bool m_done = false;
  bool m_failed = false;
};

/// The service that replaces the objects of the world by those of a scene, sparing the ones kept across scenes.
class Scenes {
 public:
  /// Gives the scene of that name, or nothing when it has none.
  using Source = std::function<std::optional<SceneFile>(const std::string& name)>;

  Scenes();
  static Scenes& Get() { return Service<Scenes>(); }

  /// Later sources are asked first, so a scene in a bundle stands in for the package's own.
  void AddSource(Source source) { m_sources.push_front(std::move(source)); }

  /// A failure names the scene; a malformed one leaves the present scene as it is.
  void Load(const std::string& name);
  /// Loads at the beginning of a later frame, one scene a frame. An unknown name is a failure at once.
  Ref<SceneLoad> LoadAsync(const std::string& name);

  /// Fails as loading the scene would, and leaves the world as it is.
  static void Check(const SceneFile& file);

  const std::string& ActiveName() const { return m_activeName; }
  /// The active scene's place in the game's list of scenes; -1 for one that is not listed.
  int ActiveBuildIndex() const;

  /// Raised with the build index, after the new scene's components have woken.
  Callback<void(int)> loaded;

 private:
  SceneFile Open(const std::string& name) const;
  void Replace(const SceneFile& file);
  void LoadNextPending();

  std::deque<Source> m_sources;
  std::deque<Ref<SceneLoad>> m_pending;
  std::string m_activeName;
};

}  // namespace Engine
