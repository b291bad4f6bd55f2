#pragma once

#include <optional>
#include <string_view>

#include "platform/base/geometry.h"

namespace Engine {

class Camera;
class Painter;

/// What is being drawn: the picture of a camera, or after all cameras the overlay, whose world is the screen's pixels
/// counted from its lowest corner.
struct View {
  /// Whether the camera's culling mask has that layer; false for the overlay.
  bool Shows(int layer) const { return cullingMask >> layer & 1; }
  /// How far in front of the camera a point of the world lies.
  float DistanceTo(Vector3 point) const { return glm::dot(point - position, forward); }

  /// Null for the overlay.
  const Camera* camera = nullptr;
  Matrix worldToClip{1};
  unsigned cullingMask = 0;
  Vector3 position{0};
  Vector3 forward{0, 0, 1};
};

/// Lower layers are drawn first; within one, lower orders; then the more distant; then what was shown first.
struct DrawOrder {
  /// The place of a sorting layer; a name that the game's settings lack stands for "Default".
  static int LayerOf(std::string_view name);

  int sortingLayer = 0;
  int sortingOrder = 0;
  float distance = 0;
};

/// Something that takes part in the picture between `Show` and `Hide`: a renderer, a canvas, a film.
/// Neither of its operations may run a script or change the scene; do that in `Phase::Layout`.
class Drawable {
 public:
  Drawable() = default;
  Drawable(const Drawable&) = delete;

  /// Its place in that view's order, or nothing when it does not appear there.
  virtual std::optional<DrawOrder> OrderIn(const View& view) = 0;
  virtual void Draw(Painter& painter, const View& view) = 0;

  /// Among those that are shown, in the order in which they were: what settles a tie in the drawing order.
  std::size_t ShownPlace() const { return m_slot.value_or(0); }

 protected:
  ~Drawable() { Hide(); }

  /// From `OnEnable` and `OnDisable`; repeating either does nothing.
  void Show();
  void Hide();

 private:
  friend class Stage;

  std::optional<std::size_t> m_slot;
};

}  // namespace Engine
