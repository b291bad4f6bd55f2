#pragma once

#include "platform/engine/canvas/layout.h"

class Json;

namespace Engine {

/// Margins inside a rectangle. Stored as [left, right, top, bottom].
struct Padding {
  static Padding FromJson(const Json& json);
  bool operator==(const Padding&) const = default;

  int left = 0, right = 0, top = 0, bottom = 0;
};

/// Puts its active children in a row or a column. Each gets its minimum size; as room allows, its preferred size; and
/// then its flexible share of the rest.
class LayoutGroup : public LayoutController, public LayoutSource {
  OBJECT(LayoutController, "Engine.UI.LayoutGroup");

  struct Settings {
    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    /// Where this is off, the children keep their own size.
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Every child counts as flexible.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
  };

  static void Describe(Fields<LayoutGroup>& fields);

  /// One of the settings: `group.Set<&LayoutGroup::Settings::spacing>(8)`.
  template <auto Member>
  auto Get() const {
    return m_settings.*Member;
  }
  template <auto Member>
  void Set(std::remove_cvref_t<decltype(std::declval<Settings>().*Member)> value) {
    if (std::exchange(m_settings.*Member, value) != value) SetDirty();
  }

  LayoutSizes Measure(int axis) override;
  void Arrange(int axis) override;
  bool ArrangesChildren() const override { return true; }

 protected:
  explicit LayoutGroup(int mainAxis) : m_mainAxis(mainAxis) {}

 private:
  struct Child {
    LayoutRect* rect;
    LayoutSizes sizes;
  };

  void OnChildrenChanged() override { SetDirty(); }

  bool ControlsSize(int axis) const;
  float PaddingAlong(int axis) const;
  std::vector<Child> MeasureChildren(int axis) const;
  LayoutSizes Total(const std::vector<Child>& children, int axis) const;
  /// Puts the child into a slot that starts `inset` from the left or the top.
  void Place(LayoutRect& child, int axis, float inset, float slot) const;
  /// How much of `surplus` lies to the left of, or above, what is aligned.
  float Lead(int axis, float surplus) const;

  const int m_mainAxis;
  Settings m_settings;
};

class HorizontalLayoutGroup : public LayoutGroup {
  OBJECT(LayoutGroup, "Engine.UI.HorizontalLayoutGroup");

  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
  OBJECT(LayoutGroup, "Engine.UI.VerticalLayoutGroup");

  VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace Engine
