#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/widgets/scrollbar.h"

namespace Engine {

/// Moves a content rectangle behind a viewport: by dragging, by the wheel, by its scrollbars and by its own inertia.
/// It clips nothing; a mask on the viewport does that. It moves and reports in the late update, by unscaled time.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
  OBJECT(Component, "Engine.UI.ScrollView");

  /// What happens at the content's edges.
  enum class MovementType { Unrestricted, Elastic, Clamped };

  static void Describe(Fields<ScrollView>& fields);

  /// `viewport`, or else the view's own rectangle.
  LayoutRect& ViewRect() const { return viewport ? *viewport : LayoutRect::Of(*this); }

  /// (0, 0) with the content's lower left corner in view and (1, 1) with its upper right; beyond those while it is
  /// pulled past an edge. Setting it stops the movement along an axis that changes, and ignores a non-number.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

  Handle<Scrollbar> HorizontalScrollbar() const { return m_scrollbars[0]; }
  Handle<Scrollbar> VerticalScrollbar() const { return m_scrollbars[1]; }
  void SetHorizontalScrollbar(Handle<Scrollbar> scrollbar) { SetScrollbar(0, std::move(scrollbar)); }
  void SetVerticalScrollbar(Handle<Scrollbar> scrollbar) { SetScrollbar(1, std::move(scrollbar)); }

  /// A finger drags the content.
  bool IsDragged() const { return !m_drags.empty(); }
  /// A finger is down on the view, dragging or not, other than that of `besides`. The content neither coasts nor
  /// springs back until the last lifts.
  bool IsHeld(const PointerEvent* besides = nullptr);
  void StopMovement() { velocity = m_dragged = Vector2(0); }

  /// Of several fingers, the last to begin moves the content; when it lifts, the one before it goes on.
  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

  Handle<LayoutRect> content;
  Handle<LayoutRect> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// About the seconds that the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed that the content keeps after a second.
  float decelerationRate = 0.135f;
  /// Units per notch of the wheel.
  float scrollSensitivity = 40;
  /// Of the content, in units per second. Exactly 0 at rest.
  Vector2 velocity{0};

  /// Gets the normalised position, once in each frame in which the content or the viewport moved or changed size.
  const Ref<Events::Vector2Event> onValueChanged = New<Events::Vector2Event>();

 protected:
  /// Lets go of the content without a fling.
  void CancelDrag();

  void OnAttach() override { LayoutRect::Of(*this); }
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  /// Both in the viewport's space. Content that is smaller than the view counts as grown to it, about its pivot.
  struct Extents {
    /// The move that would bring the content's edges out of the view again, were it first moved by `shift`.
    Vector2 Correction(Vector2 shift) const;
    Vector2 Normalized() const;
    bool operator==(const Extents&) const = default;

    Rect view, content;
  };

  struct Drag {
    int pointerId;
    /// In the viewport's space.
    Vector2 lastPoint;
  };

  Extents Measure() const;
  /// `Extents::Correction` along the axes that have edges.
  Vector2 Correction(const Extents& extents, Vector2 shift = Vector2(0)) const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void MoveContent(Vector2 shift);
  void SetNormalizedAlong(int axis, float position);
  void SetScrollbar(int axis, Handle<Scrollbar> scrollbar);
  void Coast(float seconds);
  void Report();

  std::array<Handle<Scrollbar>, 2> m_scrollbars;
  std::array<Events::FloatAction, 2> m_scrollbarListeners;
  /// The fingers that are down on the view, as long as their gestures last.
  std::vector<Ref<PointerEvent>> m_fingers;
  /// In the order in which they began.
  std::vector<Drag> m_drags;
  /// How far the finger has moved the content since the last late update.
  Vector2 m_dragged{0};
  std::optional<Extents> m_reported;
};

ENUM_NAMES(ScrollView::MovementType, "Engine.UI.ScrollView.MovementType", Unrestricted, Elastic, Clamped);

}  // namespace Engine
