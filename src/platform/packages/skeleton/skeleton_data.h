#pragma once

#include "platform/engine/animation/keyframes.h"
#include "platform/engine/animation/playhead.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/stored_type.h"

namespace Skeleton {

/// Everything that an animation can change, a value to each channel: for each bone how far it is moved, turned and
/// scaled from its rest, and then each slot's colour.
using Pose = std::vector<Vector4>;

class Animation : public Object {
  OBJECT(Object, "Skeleton.Animation");

  struct Timeline {
    std::size_t channel;
    Engine::Keyframes keys;
  };

  /// Overwrites the channels that it has keys for.
  void Apply(float time, Pose& pose) const;

  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
  std::vector<Engine::AnimationEvent> events;
};

/// Bones, the images that hang on them and their animations, from a ".skeleton" file; docs/characters.md has the
/// format.
class SkeletonData : public Engine::Asset {
  OBJECT(Engine::Asset, "Skeleton.SkeletonData");

  struct Bone {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    Vector2 position;
    float rotation;
    Vector2 scale;
  };

  struct Slot {
    std::string name;
    std::size_t bone;
    /// Pixels from the texture's upper left corner; the pivot, which sits on the bone, from the image's own.
    Rect image;
    Vector2 pivot;
  };

  SkeletonData(const Json& json, const Engine::AssetResolver& assets);

  Engine::Texture* GetTexture() const { return m_texture.Get(); }
  /// From the back to the front.
  const std::vector<Slot>& Slots() const { return m_slots; }
  /// Sorted by name.
  const std::vector<Ref<Animation>>& Animations() const { return m_animations; }
  /// A failure that lists the animations when there is none of that name.
  const Ref<Animation>& AnimationNamed(std::string_view name) const;

  const Pose& RestPose() const { return m_restPose; }
  /// Gives each bone's place in the skeleton's space.
  void PlaceBones(const Pose& pose, std::vector<Matrix>& places) const;
  Color SlotColor(const Pose& pose, std::size_t slot) const;

 private:
  enum BoneChannel { kMove, kTurn, kScale, kChannelsPerBone };

  std::size_t SlotChannel(std::size_t slot) const { return m_bones.size() * kChannelsPerBone + slot; }
  void AddBone(const Json& json);
  void AddSlot(const Json& json);
  void AddAnimation(const std::string& name, const Json& json);

  Ref<Engine::Texture> m_texture;
  std::vector<Bone> m_bones;
  std::vector<Slot> m_slots;
  std::vector<Ref<Animation>> m_animations;
  Pose m_restPose;
};

}  // namespace Skeleton
