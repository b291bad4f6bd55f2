/*
 * Replaces the world's objects with those of a scene described in JSON. The new tree is built
 * completely in a `TreeBuilder` before an old object is destroyed, so a malformed file fails while
 * the present scene is intact. `Load` does this at once; `LoadAsync` queues the file, and a
 * callback in the input phase takes one from the queue each frame.
 */
#include "platform/engine/scene/scenes.h"

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/tree_builder.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

void Build(const SceneFile& file, TreeBuilder& builder) {
  Concerning(file.name + ".scene", [&] {
    const Json json = Json::Parse(file.text);
    json.AllowOnly({"objects"});
    builder.Load(json["objects"].Elements(), "Object", file.assets);
  });
}

}  // namespace

Scenes::Scenes() {
  Application::Get().AddToFrame(Phase::Input, [this] { LoadNextPending(); });
}

SceneFile Scenes::Open(const std::string& name) const {
  for (const Source& source : m_sources) {
    if (auto file = source(name)) return std::move(*file);
  }
  Fail("there is no scene \"{}\"", name);
}

void Scenes::Load(const std::string& name) { Replace(Open(name)); }

Ref<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  auto load = New<SceneLoad>();
  // Opened before it is queued, so an unknown name leaves nothing pending.
  load->m_file = Open(name);
  m_pending.push_back(load);
  return load;
}

void Scenes::LoadNextPending() {
  // The first frame belongs to the start scene, whose components may yet ask to be kept when they start.
  if (m_pending.empty() || Time::Get().frameCount <= 1) return;
  const Ref<SceneLoad> load = std::move(m_pending.front());
  // Removed before it is loaded, so a scene that fails is not tried again.
  m_pending.pop_front();
  load->m_failed = !Log::Guard([&] { Replace(std::exchange(load->m_file, {})); });
  load->m_done = true;
}

void Scenes::Check(const SceneFile& file) {
  TreeBuilder builder;
  Build(file, builder);
}

void Scenes::Replace(const SceneFile& file) {
  TreeBuilder builder;
  Build(file, builder);

  // Loops over a copy, as destruction changes the list of roots. A callback may also have put a
  // later root under another object, whose fate it then shares.
  for (const auto& root : SceneObjects(World::Get().Roots())) {
    if (!root->Parent() && !root->IsKeptAcrossScenes()) DestroyImmediate(root.Get());
  }
  // Set before `Enter`, so that waking components see the new name.
  m_activeName = file.name;
  builder.Enter();
  // Guarded, so that a failing listener does not mark the load as failed.
  Log::Guard([this] { loaded(ActiveBuildIndex()); });
}

int Scenes::ActiveBuildIndex() const {
  const auto& names = Application::Get().Settings().scenes;
  const auto found = std::ranges::find(names, m_activeName);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace Engine
