#pragma once

#include <vector>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/scene/service.h"

namespace Engine {

/// The service that knows the enabled cameras and all that is shown, and makes a frame's picture of them.
class Stage {
 public:
  static Stage& Get() { return Service<Stage>(); }
  ~Stage();

  /// In the order in which they were enabled.
  const std::vector<Camera*>& Cameras() const { return m_cameras; }

  /// Draws every camera, then the overlay.
  void Draw(RenderTexture& screen);

 private:
  friend class Camera;
  friend class Drawable;

  struct Queued {
    DrawOrder order;
    std::size_t slot;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  void CloseGaps();
  void QueueCameras();
  void DrawCamera(Camera& camera, RenderTexture& screen);
  void DrawView(const View& view, RenderTexture& target, const Rect& viewport, std::optional<Color> background);

  std::vector<Camera*> m_cameras;
  /// In the order shown; one that was hidden leaves a null until the gaps are closed.
  std::vector<Drawable*> m_shown;
  std::size_t m_gaps = 0;
  // Members only so that their memory serves every frame.
  std::vector<Camera*> m_cameraQueue;
  /// Empty except while a view is drawn, when the slots must stay as they are.
  std::vector<Queued> m_queue;
};

}  // namespace Engine
