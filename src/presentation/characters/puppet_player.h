#pragma once

#include "platform/base/text.h"
#include "presentation/characters/puppet_model.h"

namespace Zarn {

/// Shows one layered character in the raw image on its object. A private camera, which sees that character and nothing
/// else, draws it into a square texture.
class PuppetPlayer : public Engine::Component {
  OBJECT(Engine::Component, "Zarn.PuppetPlayer");

  static void Describe(Engine::Fields<PuppetPlayer>& fields);

  /// Shows the model template at that asset path; a failure, which changes nothing, when it is none.
  /// Before the component has started, this and the next are remembered until it does.
  void Play(const std::string& path);
  void UpdateMotion(const std::string& fileName);

  float cameraDepth = -1500;
  /// Read when the component wakes.
  int textureSize = 750;
  Vector3 modelPosition{0, 0, -1335};

 private:
  void Awake() override;
  void OnEnable() override { SetShown(true); }
  void OnDisable() override { SetShown(false); }
  void Start() override;
  void OnDestroy() override;

  /// A hidden player costs no drawing.
  void SetShown(bool shown);
  void ReplaceModel(const std::string& path);

  Handle<Engine::Camera> m_camera;
  float m_orthographicSize = 3.75f;
  Handle<PuppetModel> m_simpleModel;
  std::string m_shownPath;
  bool m_start = false;
  OptionalText m_earlyPath;
  OptionalText m_earlyMotion;
};

}  // namespace Zarn
