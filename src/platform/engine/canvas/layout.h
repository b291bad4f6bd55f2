#pragma once

#include "platform/base/enum_names.h"
#include "platform/engine/canvas/layout_rect.h"

namespace Engine {

/// What an object asks for along one axis. A negative number leaves the matter to the object's other components.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  /// Its share of the room that is left when all have what they prefer.
  float flexible = -1;
};

/// A component that has a say in how large its object should be: a text, an image, a layout element or group.
class LayoutSource {
 public:
  /// Widths are settled before heights are asked for, so a height may depend on the rectangle's width.
  virtual LayoutSizes Measure(int axis) = 0;
  /// Of those that have an opinion, the highest priority wins, and among equals the largest number.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

/// A component that sizes its own rectangle or places those of its children.
class LayoutController : public Component {
  OBJECT(Component, "Engine.UI.LayoutController");

  virtual void Arrange(int axis) = 0;
  /// Those that do not are run first.
  virtual bool ArrangesChildren() const = 0;

  void OnFieldsChanged() override { SetDirty(); }

 protected:
  void SetDirty();

  void OnAttach() override { LayoutRect::Of(*this); }
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectChanged() override { SetDirty(); }
};

namespace Layout {

/// What the enabled components of the object ask for. No number is negative, and `preferred` is at least `min`.
LayoutSizes Measure(const SceneObject& object, int axis);
/// Has the layout that the object takes part in, if any, worked out anew before the next picture.
void MarkDirty(SceneObject& object);
/// Works out the layout of the object and of the groups within it.
void RebuildNow(SceneObject& object);
/// Works out every layout that is marked.
void Settle();

}  // namespace Layout

/// A place within a rectangle.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
ENUM_NAMES(Alignment, "Engine.Alignment", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

/// The place as a pivot: (0, 1) for the upper left.
inline Vector2 PivotOf(Alignment alignment) {
  const int place = static_cast<int>(alignment);
  return {place % 3 / 2.f, 1 - place / 3 / 2.f};
}

}  // namespace Engine
