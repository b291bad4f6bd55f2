#pragma once

#include "platform/engine/canvas/mesh_effect.h"

namespace Zarn {

/// A mesh effect that changes the colours of the vertices and nothing else.
class RecolorEffect : public Engine::MeshEffect {
  OBJECT(MeshEffect, "Zarn.RecolorEffect");

  void ModifyMesh(Engine::VertexStream& mesh) final;
  virtual void ModifyVertices(std::span<Engine::Vertex> vertices) const = 0;
  /// Call this after changing a setting.
  void Refresh() { SetVerticesDirty(); }
};

/// Multiplies a graphic by a ramp across the box that holds its vertices and its origin. The alpha stays.
class GradientColor : public RecolorEffect {
  OBJECT(RecolorEffect, "Zarn.GradientColor");

  enum class DIRECTION { Vertical, Horizontal, Both };

  static void Describe(Engine::Fields<GradientColor>& fields);

  void ModifyVertices(std::span<Engine::Vertex> vertices) const override;

  DIRECTION direction = DIRECTION::Both;
  Color colorTop{1, 1, 1};
  Color colorBottom{0, 0, 0};
  Color colorLeft{1, 0, 0};
  Color colorRight{0, 0, 1};
};
ENUM_NAMES(GradientColor::DIRECTION, "Zarn.GradientColor.DIRECTION", Vertical, Horizontal, Both);

/// Blends one colour into a graphic. The alpha stays.
class BlendColor : public RecolorEffect {
  OBJECT(RecolorEffect, "Zarn.BlendColor");

  enum class BLEND_MODE { Multiply, Additive, Subtractive, Override };

  static void Describe(Engine::Fields<BlendColor>& fields);

  void ModifyVertices(std::span<Engine::Vertex> vertices) const override;

  BLEND_MODE blendMode = BLEND_MODE::Multiply;
  Color color{0.5f, 0.5f, 0.5f};

 private:
  Color Blend(Color base) const;
};
ENUM_NAMES(BlendColor::BLEND_MODE, "Zarn.BlendColor.BLEND_MODE", Multiply, Additive, Subtractive, Override);

}  // namespace Zarn

/// Fades a label by overwriting the alpha of every vertex, so that the stretches with a colour tag fade too.
class DoRichTextFade : public Zarn::RecolorEffect {
  OBJECT(RecolorEffect, "DoRichTextFade");

  static void Describe(Engine::Fields<DoRichTextFade>& fields);

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha);
  void ModifyVertices(std::span<Engine::Vertex> vertices) const override;

  /// Templates may store it; the tween that moves the alpha has a duration of its own.
  float duration = 1;

 private:
  float m_alpha = 1;
};
