/*
 * Computes a centered viewport from the ratio of screen to design size.
 */
#include "presentation/screen/camera_match.h"

#include "platform/engine/device/screen.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

// Reads the size when it is created; later fits share that value.
struct FirstScreen {
  Vector2 size = Engine::Screen::Size();
};

}  // namespace

STORED_TYPE(CameraMatch);

void CameraMatch::FitCamera(Engine::Camera& camera) {
  const Vector2 scales = Engine::Service<FirstScreen>().size / Vector2(DevelopWidth, DevelopHeigh);
  // The tighter axis keeps its full share. Scales of (2, 1) give a share of (0.5, 1) and a
  // viewport from x 0.25 to 0.75.
  const Vector2 share = std::min(scales.x, scales.y) / scales;
  camera.rect = {(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y};
}

void CameraMatch::Awake() { FitCamera(GetSceneObject().RequireComponent<Engine::Camera>()); }

}  // namespace Zarn
