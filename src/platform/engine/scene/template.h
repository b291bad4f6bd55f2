#pragma once

#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// An asset that holds a tree of objects outside the scene, to be copied into it. Scripts are handed its root.
class Template : public Asset {
  OBJECT(Asset, "Engine.Template");

  /// `json` describes one object, which is called `name` unless it says otherwise. A failure names the object and the
  /// field at fault, and leaves nothing behind.
  Template(std::string name, const Json& json, const AssetResolver& assets);
  ~Template() override;

  SceneObject& Root() const { return *m_root; }
  /// False once a script has destroyed the root.
  bool HasRoot() const { return static_cast<bool>(m_root); }
  /// What a script is handed for an asset of any class.
  static Ref<EngineObject> RootOrSelf(const Ref<Asset>& asset);

 private:
  void OnDestroy() override;

  Handle<SceneObject> m_root;
};

}  // namespace Engine
