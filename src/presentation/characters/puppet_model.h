#pragma once

#include "platform/engine/assets/text_asset.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/packages/puppet/motion_queue.h"

namespace Zarn {

/// Draws a layered character and repeats its current motion. The longer side of the character's canvas spans -1 to 1
/// in the object's space. Malformed data is logged, and nothing is drawn.
class PuppetModel : public Engine::Renderer {
  OBJECT(Engine::Renderer, "Zarn.PuppetModel");

  static void Describe(Engine::Fields<PuppetModel>& fields);

  /// Makes the motion at that asset path the one that repeats. It starts at once the first time, and later when the one
  /// playing has finished. With a missing motion, none repeats.
  void UpdateMotion(const std::string& path);
  /// From now on that camera draws it, whatever its culling mask, and no other does.
  void ShowOnlyTo(Engine::Camera& camera) { m_onlyCamera = &camera; }

  std::optional<Engine::DrawOrder> OrderIn(const Engine::View& view) override;
  void Draw(Engine::Painter& painter, const Engine::View& view) override;

  Ref<Engine::TextAsset> mocFile;
  std::vector<std::string> texturePathes;
  /// A player adds this to its model position.
  Vector3 modelOffset{0};

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  std::vector<Ref<Engine::Texture>> m_textures;
  /// The paths whose textures did load, whatever has become of `texturePathes` since.
  std::vector<std::string> m_heldPaths;
  std::optional<Puppet::Model> m_model;
  std::optional<Handle<Engine::Camera>> m_onlyCamera;
  Puppet::MotionQueue m_queue;
  Ref<Puppet::Motion> m_motion;
  std::map<std::string, Ref<Puppet::Motion>> m_motionCache;
};

}  // namespace Zarn
