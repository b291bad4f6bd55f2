/*
 * Keeps one set of wished sizes per axis, which `Layout::Measure` weighs against those of the
 * object's other components. The setters go through `Change`, which marks the layout only for a
 * new value, while enabling and disabling mark it regardless, because the wishes then begin or
 * cease to count.
 */
#pragma once

#include "platform/engine/canvas/layout.h"

namespace Engine {

/// Tells a layout group what size its object wants, overruling the image or text there. A negative size says nothing.
class LayoutElement : public Component, public LayoutSource {
  OBJECT(Component, "Engine.UI.LayoutElement");

  static void Describe(Fields<LayoutElement>& fields);

  float MinWidth() const { return m_sizes[0].min; }
  float MinHeight() const { return m_sizes[1].min; }
  float PreferredWidth() const { return m_sizes[0].preferred; }
  float PreferredHeight() const { return m_sizes[1].preferred; }
  float FlexibleWidth() const { return m_sizes[0].flexible; }
  float FlexibleHeight() const { return m_sizes[1].flexible; }
  void SetMinWidth(float width) { Change(m_sizes[0].min, width); }
  void SetMinHeight(float height) { Change(m_sizes[1].min, height); }
  void SetPreferredWidth(float width) { Change(m_sizes[0].preferred, width); }
  void SetPreferredHeight(float height) { Change(m_sizes[1].preferred, height); }
  void SetFlexibleWidth(float share) { Change(m_sizes[0].flexible, share); }
  void SetFlexibleHeight(float share) { Change(m_sizes[1].flexible, share); }

  /// The parent's group leaves such an object alone.
  bool IgnoresLayout() const { return m_ignoresLayout; }
  void SetIgnoresLayout(bool ignores) { Change(m_ignoresLayout, ignores); }

  LayoutSizes Measure(int axis) override { return m_sizes[axis]; }
  // Beats the default of 0: a minimum of 50 here wins over an image's 80, whereas -1 is passed
  // over and lets the 80 stand.
  int LayoutPriority() const override { return 1; }

 private:
  template <class Value>
  void Change(Value& member, Value value) {
    if (std::exchange(member, value) != value) Layout::MarkDirty(GetSceneObject());
  }

  void OnAttach() override { LayoutRect::Of(*this); }
  void OnEnable() override { Layout::MarkDirty(GetSceneObject()); }
  void OnDisable() override { Layout::MarkDirty(GetSceneObject()); }

  // Index 0 holds widths and 1 heights, matching the axis numbers.
  LayoutSizes m_sizes[2];
  bool m_ignoresLayout = false;
};

}  // namespace Engine
