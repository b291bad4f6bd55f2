#pragma once

#include "platform/engine/canvas/graphic.h"
#include "platform/packages/skeleton/animation_state.h"

namespace Skeleton {

/// Plays a skeleton and draws it in a canvas, with its origin on the pivot and one unit to a pixel of its texture.
class SkeletonGraphic : public Engine::Graphic {
  OBJECT(Engine::Graphic, "Skeleton.SkeletonGraphic");

  ~SkeletonGraphic() override;
  static void Describe(Engine::Fields<SkeletonGraphic>& fields);

  const Ref<SkeletonData>& Data() const { return m_data; }
  /// The animation state is made anew, without the old one's callbacks.
  void SetData(Ref<SkeletonData> data);
  /// A failure without data. At the first call it is made, and `startingAnimation`, if any, is set on track 0.
  AnimationState& State();

  Engine::Texture* MainTexture() const override { return m_data ? m_data->GetTexture() : nullptr; }

  std::string startingAnimation;
  bool startingLoop = true;

 private:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { SetData(nullptr); }
  void PopulateMesh(Engine::VertexStream& mesh) override;

  Ref<SkeletonData> m_data;
  Ref<AnimationState> m_state;
  Pose m_pose;
  /// What the mesh shows; empty when that is nothing.
  Pose m_shownPose;
  std::vector<Matrix> m_bonePlaces;
};

}  // namespace Skeleton
