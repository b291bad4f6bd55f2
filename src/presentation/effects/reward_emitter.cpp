/*
 * Throws reward icons out from a starting point, then draws them to a goal and reports each
 * arrival. `Create` copies a prefab and lets a callback set it up; `Show` uses that to fill in
 * positions, sprite and callbacks. From then on `FixedUpdate` emits, ages and moves the particles
 * in `m_particles`. They pass from Burst through Flight, and leave the list when near their goal
 * or Finished. Outside edit mode the emitter removes itself once all icons are out and the list is
 * empty.
 */
#include "presentation/effects/reward_emitter.h"

#include "content/assets_utils.h"
#include "platform/base/failure.h"
#include "platform/base/random.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/widgets/image.h"
#include "presentation/screen/ui_root_2d.h"

using namespace Engine;
using enum RewardParticle::Phase;

namespace {

/// The number in the next emitter's name. It starts anew whenever an emitter ends.
struct NextEmitter {
  int id = 0;
};

}  // namespace

STORED_TYPE(RewardEmitter);

void RewardEmitter::Describe(Fields<RewardEmitter>& fields) {
  fields.Add("uiCamera", &RewardEmitter::uiCamera)
      .Add("worldCamera", &RewardEmitter::worldCamera)
      .Add("rewardImg", &RewardEmitter::rewardImg)
      .Add("m_itemSprite", &RewardEmitter::itemSprite)
      .Add("endPosition", &RewardEmitter::endPosition)
      .Add("m_editMode", &RewardEmitter::editMode)
      .Add("m_particleTotalCount", &RewardEmitter::totalCount)
      .Add("m_particleMinCount", &RewardEmitter::minCount)
      .Add("m_particleMaxCount", &RewardEmitter::maxCount)
      .Add("m_minStartAngle", &RewardEmitter::minStartAngle)
      .Add("m_maxStartAngle", &RewardEmitter::maxStartAngle)
      .Add("m_minStartVelocity", &RewardEmitter::minStartVelocity)
      .Add("m_maxStartVelocity", &RewardEmitter::maxStartVelocity)
      .Add("m_minStartAcceleration", &RewardEmitter::minStartAcceleration)
      .Add("m_maxStartAcceleration", &RewardEmitter::maxStartAcceleration)
      .Add("m_minLife", &RewardEmitter::minLife)
      .Add("m_maxLife", &RewardEmitter::maxLife)
      .Add("m_minArriveVectority", &RewardEmitter::minArriveVelocity)
      .Add("m_maxArriveVectority", &RewardEmitter::maxArriveVelocity)
      .Add("m_minArriveAcceleration", &RewardEmitter::minArriveAcceleration)
      .Add("m_maxArriveAcceleration", &RewardEmitter::maxArriveAcceleration);
}

void RewardEmitter::Create(const SceneObject& prefab, const std::function<void(RewardEmitter&)>& callback) {
  // Checked on the prefab, so that a wrong one fails before a copy is made.
  prefab.RequireComponent<RewardEmitter>();
  SceneObject& layer = *Require(UIRoot2d::GetInstance()).lowPriorityLayer;
  SceneObject& object = Zarn::AssetsUtils::NewSceneObject(prefab);
  object.SetName(fmt::format("RewardEmit_{}", Service<NextEmitter>().id++));
  object.SetParent(&layer, false);
  RewardEmitter& emitter = object.RequireComponent<RewardEmitter>();
  emitter.editMode = false;
  // Runs before the copy's first fixed step, so what it sets holds for the first icon too.
  if (callback) callback(emitter);
}

void RewardEmitter::Show(const SceneObject& prefab, const Camera* worldCamera, Camera& uiCamera, Vector3 startPos,
                         Vector3 endPos, Ref<Sprite> sprite, CountCallback onFirstArrived, CountCallback onArrived,
                         CountCallback onTotal) {
  const Transform& canvas = Require(SceneObject::Find("2dUICanvas")).GetTransform();
  // From the world to the screen through the world camera, then into the canvas through the
  // interface camera.
  const auto start = ScreenPointToLocalPoint(canvas, Require(worldCamera).WorldToScreenPoint(startPos), &uiCamera);

  Create(prefab, [&](RewardEmitter& emitter) {
    // A camera set in the prefab takes precedence. `Init` needs one, so this must come before it.
    if (!emitter.uiCamera) emitter.uiCamera = &uiCamera;
    emitter.Init(endPos, std::move(sprite));
    emitter.totalCount = Service<Random>().Integer(emitter.minCount, emitter.maxCount);
    // A start that cannot be converted becomes the canvas's local origin.
    emitter.GetTransform().SetLocalPosition({start.value_or(Vector2(0)), 0});
    emitter.m_onFirstArrived = std::move(onFirstArrived);
    emitter.m_onArrived = std::move(onArrived);
    // The total is told at once, before any icon exists.
    onTotal(emitter.totalCount);
  });
}

void RewardEmitter::ShowFromUI(const SceneObject& prefab, const Camera*, Camera& uiCamera, Vector3 startPos,
                               Vector3 endPos, Ref<Sprite> sprite, CountCallback onFirstArrived,
                               CountCallback onArrived, CountCallback onTotal) {
  // The start lies in the interface here, so the interface camera also serves as the world camera,
  // and the camera passed second is not used.
  Show(prefab, &uiCamera, uiCamera, startPos, endPos, std::move(sprite), std::move(onFirstArrived),
       std::move(onArrived), std::move(onTotal));
}

void RewardEmitter::Init(Vector3 endPos, Ref<Sprite> sprite) {
  // Takes a world position but keeps a screen point, which `SampleBackedParam` converts to local
  // space for each icon.
  endPosition = uiCamera->WorldToScreenPoint(endPos);
  itemSprite = std::move(sprite);
}

void RewardEmitter::Reset() {
  Service<NextEmitter>().id = 0;
  for (const RewardParticle& particle : std::exchange(m_particles, {})) Destroy(particle.icon.Get());
  m_emitted = 0;
  totalCount = kUsualTotal;
}

float RewardEmitter::SampleNumber(float from, float to) { return Service<Random>().Between(from, to); }

Vector3 RewardEmitter::SampleDirection(float begin, float end) {
  // In radians: 0 points right, and a quarter turn points up.
  const float angle = SampleNumber(begin, end);
  return {std::cos(angle), std::sin(angle), 0};
}

void RewardEmitter::Start() { GetSceneObject().SetSiblingIndex(0); }

void RewardEmitter::FixedUpdate() {
  EmitReward();
  Aging(Time::kFixedDeltaTime);
  Kinematics(Time::kFixedDeltaTime);
  // `m_emitted` alone is not enough, as the last icons are still under way when it reaches the
  // total.
  if (editMode || m_emitted < totalCount || !m_particles.empty()) return;
  Reset();
  DestroyImmediate(this);
}

void RewardEmitter::EmitReward() {
  // One icon at most comes out per step. In edit mode the total limits the icons present at one
  // time, so those that end are replaced; otherwise it limits all that are ever emitted.
  if ((editMode ? std::ssize(m_particles) : m_emitted) >= totalCount) return;
  if (!rewardImg || !rewardImg->GetComponent<Image>()) {
    // Disabled first, so that the failure does not return at every step.
    SetEnabled(false);
    Fail("the rewardImg of \"{}\" is no object with an image", Name());
  }
  SceneObject& icon = Zarn::AssetsUtils::NewSceneObject(*rewardImg);
  icon.RequireComponent<Image>().SetSprite(itemSprite);
  icon.SetParent(&GetSceneObject(), false);

  RewardParticle& particle = m_particles.emplace_back(RewardParticle{.icon = &icon});
  particle.velocity = SampleDirection(AngleToRadians(minStartAngle), AngleToRadians(maxStartAngle));
  particle.velocity *= SampleNumber(minStartVelocity, maxStartVelocity);
  for (int axis = 0; axis < 3; ++axis)
    particle.acceleration[axis] = SampleNumber(minStartAcceleration[axis], maxStartAcceleration[axis]);
  // The limits are in milliseconds: 800 becomes 0.8 seconds.
  particle.life = SampleNumber(minLife, maxLife) / 1000;
  if (!editMode) ++m_emitted;
}

void RewardEmitter::Aging(float seconds) {
  // Counted before any removal, so if two of five icons arrive in one step, both are reported with
  // 5.
  const int underWay = static_cast<int>(m_particles.size());
  // A callback may destroy the emitter, which ends the loop. After a removal `i` stays, because
  // the next particle has moved into its place.
  for (std::size_t i = 0; i < m_particles.size() && !IsDestroyed();) {
    RewardParticle& particle = m_particles[i];
    const bool isNear =
        glm::distance(particle.position, particle.endPosition) < glm::length(particle.acceleration) * seconds;
    if (particle.phase == Finished || (particle.phase == Flight && isNear)) {
      Destroy(particle.icon.Get());
      m_particles.erase(m_particles.begin() + i);
      // Index 0 is the oldest particle still listed, so this can be called more than once in a
      // run.
      if (i == 0) m_onFirstArrived(underWay);
      m_onArrived(underWay);
      continue;
    }
    ++i;
    particle.age += seconds;
    if (particle.age < particle.life) continue;
    if (particle.phase == Burst) {
      SampleBackedParam(particle);
    } else {
      // Removal waits for the next step, so `Kinematics` first places the icon exactly on its
      // goal.
      particle.phase = Finished;
      particle.position = particle.endPosition;
    }
  }
}

void RewardEmitter::SampleBackedParam(RewardParticle& particle) {
  const Vector3 position = particle.position;
  // Starts the particle afresh for its flight, keeping only its place and its icon.
  particle = {.phase = Flight, .position = position, .endPosition = position, .icon = particle.icon};
  // Without a camera, or an image on the emitter's own object, the goal remains the place where
  // the icon already is.
  if (!uiCamera || !GetSceneObject().GetComponent<Image>()) return;

  particle.endPosition = {ScreenPointToLocalPoint(GetTransform(), endPosition, uiCamera.Get()).value_or(position), 0};
  const Vector2 way = particle.endPosition - position;
  const float distance = glm::length(way);
  // An icon already at its goal gets no direction instead of a division by zero.
  const Vector3 direction(way * DivideOr(1, distance, 0), 0);
  particle.acceleration = direction * SampleNumber(minArriveAcceleration, maxArriveAcceleration);
  particle.velocity = direction * SampleNumber(minArriveVelocity, maxArriveVelocity);
  // The distance over the mean speed, which holds without acceleration too.
  const float speed = glm::length(particle.velocity);
  // The speed on arrival under constant acceleration. With a distance of 400, a speed of 300 and
  // an acceleration of 200 it is 500; the mean is 400, so the life is 1 second.
  const float lastSpeed = std::sqrt(2 * glm::length(particle.acceleration) * distance + speed * speed);
  particle.life = DivideOr(distance, (speed + lastSpeed) / 2, 0);
}

void RewardEmitter::Kinematics(float seconds) {
  for (RewardParticle& particle : m_particles) {
    if (particle.phase != Finished) {
      particle.position += particle.velocity * seconds;
      particle.velocity += particle.acceleration * seconds;
    }
    // Finished particles are placed too, which shows them at the goal; an icon destroyed elsewhere
    // is passed over.
    if (particle.icon) particle.icon->GetTransform().SetLocalPosition(particle.position);
  }
}
