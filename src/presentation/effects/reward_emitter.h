#pragma once

#include <functional>

#include "platform/base/callback.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite.h"

/// One icon on its way, in the emitter's space. It bursts out, flies to the end point, and is finished.
struct RewardParticle {
  enum class Phase { Burst, Flight, Finished };

  void Reset() { *this = {}; }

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

  static constexpr int kUsualTotal = 8;

  using CountCallback = Callback<void(int)>;

  static void Describe(Engine::Fields<RewardEmitter>& fields);

  /// Puts a copy of the template, with its edit mode off, in the interface's lowest layer and hands it to `callback`.
  static void Create(const Engine::SceneObject& prefab, const std::function<void(RewardEmitter&)>& callback);
  /// A burst from a point that `worldCamera` sees to a point of the interface. A template that has no interface camera
  /// of its own takes the one given.
  ///
  /// `onTotal` is told at once how many icons there will be. `onArrived` comes with each arrival, after
  /// `onFirstArrived` if it is that of the oldest icon under way; both are told how many were when the step began.
  static void Show(const Engine::SceneObject& prefab, const Engine::Camera* worldCamera, Engine::Camera& uiCamera,
                   Vector3 startPos, Vector3 endPos, Ref<Engine::Sprite> sprite, CountCallback onFirstArrived,
                   CountCallback onArrived, CountCallback onTotal);
  /// The same from a point of the interface; `worldCamera` is not used.
  static void ShowFromUI(const Engine::SceneObject& prefab, const Engine::Camera* worldCamera, Engine::Camera& uiCamera,
                         Vector3 startPos, Vector3 endPos, Ref<Engine::Sprite> sprite, CountCallback onFirstArrived,
                         CountCallback onArrived, CountCallback onTotal);

  /// `endPos` is a point of the world, as `uiCamera` sees it.
  void Init(Vector3 endPos, Ref<Engine::Sprite> sprite);
  /// Removes the icons under way and begins again with the usual total. The emitters' names start anew too.
  void Reset();

  /// What each fixed step does, in this order: emit an icon if one is due, end phases, and move.
  void EmitReward();
  void Aging(float seconds);
  void Kinematics(float seconds);
  /// Begins the icon's flight.
  void SampleBackedParam(RewardParticle& particle);

  static float AngleToRadians(float degrees) { return glm::radians(degrees); }
  /// Their chances come from the application's shared `Random`. The direction's bounds are in radians.
  static float SampleNumber(float from, float to);
  static Vector3 SampleDirection(float begin, float end);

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

  int totalCount = kUsualTotal;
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

  CountCallback m_onFirstArrived, m_onArrived;
  /// In the order of their emission.
  std::vector<RewardParticle> m_particles;
  int m_emitted = 0;
};
