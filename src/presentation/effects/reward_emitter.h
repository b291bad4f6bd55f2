#pragma once

#include "platform/base/callback.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite.h"

/// One icon on its way, in the emitter's space. It bursts out, flies to the end point, and is finished.
struct RewardParticle {
  enum class Phase { Burst, Flight, Finished };

  Phase phase = Phase::Burst;
  Vector3 position{0};
  Vector3 endPosition{0};
  /// These four are those of the present phase.
  Vector3 velocity{0};
  Vector3 acceleration{0};
  float age = 0;
  float life = 0;
  Handle<Engine::SceneObject> icon;
};

/// Icons that burst out of a point of the interface, one in each fixed step, and then fly to another. When the last has
/// arrived the component removes itself; its object stays.
class RewardEmitter : public Engine::Component {
  OBJECT(Component, "RewardEmitter");

  using CountCallback = Callback<void(int)>;

  /// The callbacks of a burst. The first two are told how many icons were under way when the step began.
  struct Listeners {
    /// When the oldest icon under way arrives, before `onArrived`.
    CountCallback onFirstArrived;
    CountCallback onArrived;
    /// At once, with the number of icons that there will be.
    CountCallback onTotal;
  };

  static void Describe(Engine::Fields<RewardEmitter>& fields);

  /// A copy of the template in the interface's lowest layer, with its edit mode off.
  static RewardEmitter& Create(const Engine::SceneObject& prefab);
  /// A burst from a point that `worldCamera` sees to a point of the interface. A template that has no interface camera
  /// of its own takes the one given.
  static void Show(const Engine::SceneObject& prefab, const Engine::Camera& worldCamera, Engine::Camera& uiCamera,
                   Vector3 startPos, Vector3 endPos, Ref<Engine::Sprite> sprite, Listeners listeners);
  /// The same from a point of the interface.
  static void ShowFromUI(const Engine::SceneObject& prefab, Engine::Camera& uiCamera, Vector3 startPos, Vector3 endPos,
                         Ref<Engine::Sprite> sprite, Listeners listeners);

  /// `endPos` is a point of the world, as `uiCamera` sees it.
  void Init(Vector3 endPos, Ref<Engine::Sprite> sprite);

  const std::vector<RewardParticle>& Particles() const { return m_particles; }

  /// Without it, or without an image on the emitter's object, the icons arrive where their burst ends.
  Handle<Engine::Camera> uiCamera;
  Handle<Engine::Camera> worldCamera;
  /// The object, with an image, of which each icon is a copy.
  Handle<Engine::SceneObject> rewardImg;
  Ref<Engine::Sprite> itemSprite;
  /// In pixels of the screen.
  Vector2 endPosition{0};
  /// A preview, which keeps `totalCount` icons under way for ever.
  bool editMode = true;

  int totalCount = 8;
  /// `Show` draws the total from these, short of the greater.
  int minCount = 8, maxCount = 8;
  /// The burst: degrees, units per second, and milliseconds.
  float minStartAngle = 135, maxStartAngle = 360;
  float minStartVelocity = 800, maxStartVelocity = 1500;
  Vector3 minStartAcceleration{0, 1000, 0}, maxStartAcceleration{0, 1000, 0};
  float minLife = 150, maxLife = 250;
  /// The flight.
  float minArriveVelocity = 800, maxArriveVelocity = 1500;
  float minArriveAcceleration = 800, maxArriveAcceleration = 1500;

 private:
  void Start() override;
  void FixedUpdate() override;

  void EmitReward();
  void Aging(float seconds);
  void Kinematics(float seconds);
  /// Begins the icon's flight.
  void SampleBackedParam(RewardParticle& particle);

  Listeners m_listeners;
  /// In the order of their emission.
  std::vector<RewardParticle> m_particles;
  int m_emitted = 0;
};
