/*
 * Draws a frame: first the cameras that have a texture of their own as target, then those of the
 * screen by depth, and at last the overlay. For each view it asks every shown drawable for its
 * order, sorts the answers and draws them through the painter. Drawables are known by their slot
 * in one list, which the queue of a view refers to, so slots must not move while a view is drawn.
 * A failure in one effect, drawable or camera is logged and the rest goes on.
 */
#include "platform/engine/render/stage.h"

#include <algorithm>
#include <tuple>

#include "platform/base/log.h"
#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/painter.h"

namespace Engine {
namespace {

constexpr Color kBlack{0, 0, 0, 1};

/// Sorting needs an order, which non-numbers lack.
float Comparable(float value) { return std::isnan(value) ? 0 : value; }

View ViewOf(const Camera& camera) {
  const Transform& transform = camera.GetTransform();
  return {&camera, camera.WorldToClip(), static_cast<unsigned>(camera.cullingMask), transform.Position(),
          transform.Rotation() * Vector3(0, 0, 1)};
}

// Maps the screen's pixels to clip space, from the lowest corner at (-1, -1). On a screen 200
// wide, x 150 becomes 150 * 2 / 200 - 1 = 0.5.
View OverlayOf(const Texture& screen) {
  return {.worldToClip = Placement({-1, -1, 0}, Quaternion(1, 0, 0, 0), Vector3(2.f / screen.Size(), 0))};
}

ImageEffect* AsRunningEffect(const Ref<Component>& component) {
  return component->IsActiveAndEnabled() ? As<ImageEffect>(component.Get()) : nullptr;
}

Ref<RenderTexture> TemporaryLike(const RenderTexture& model, Vector2 size) {
  return RenderTexture::Temporary(ToInt(size.x), ToInt(size.y), model.GetFormat());
}

Ref<RenderTexture> ApplyEffects(const SceneObject& owner, Ref<RenderTexture> picture) {
  // By index, since an effect may end by changing its object.
  for (std::size_t i = 0; i < owner.Components().size(); ++i) {
    ImageEffect* effect = AsRunningEffect(owner.Components()[i]);
    if (!effect) continue;
    const Ref<RenderTexture> result = TemporaryLike(*picture, picture->Size());
    // An effect that fails is left out: the next one gets the picture from before it.
    if (Log::Guard([&] { effect->RenderImage(*picture, *result); })) picture = result;
  }
  return picture;
}

}  // namespace

Stage::~Stage() {
  for (Drawable* drawable : m_shown) {
    // A drawable may outlive the stage, and must not keep a slot in a list that is gone.
    if (drawable) drawable->m_slot.reset();
  }
}

void Stage::Add(Drawable& drawable) {
  // Closing gaps renumbers the slots, so it waits until no queue refers to them. With 10 slots it
  // takes 6 gaps, not 5.
  if (m_gaps > m_shown.size() / 2 && m_queue.empty()) CloseGaps();
  drawable.m_slot = m_shown.size();
  m_shown.push_back(&drawable);
}

void Stage::Remove(Drawable& drawable) {
  // Nulled and not erased, so that the other drawables' slots stay right, even in the middle of a
  // view.
  m_shown[*drawable.m_slot] = nullptr;
  drawable.m_slot.reset();
  ++m_gaps;
}

void Stage::CloseGaps() {
  std::erase(m_shown, nullptr);
  for (std::size_t slot = 0; slot < m_shown.size(); ++slot) m_shown[slot]->m_slot = slot;
  m_gaps = 0;
}

void Stage::Draw(RenderTexture& screen) {
  Painter::Get().ResetDrawCallCount();
  QueueCameras();

  const auto first =
      std::ranges::find_if(m_cameraQueue, [](Camera* camera) { return !IsAlive(camera->targetTexture); });
  // The black ground is needed unless the first camera of the screen will paint all of it with its
  // own colour.
  const bool cameraClearsAll = first != m_cameraQueue.end() && (*first)->PixelRect() == screen.Area() &&
                               (*first)->clearFlags == Camera::ClearFlags::SolidColor;
  if (!cameraClearsAll) {
    Painter::Get().Begin(screen, screen.Area(), Matrix(1));
    Painter::Get().Clear(kBlack);
  }
  for (Camera* camera : m_cameraQueue) {
    // The queue was filled before the first camera drew, so each is asked again whether it is
    // still active.
    if (camera->IsActiveAndEnabled()) Log::Guard([&] { DrawCamera(*camera, screen); });
  }
  DrawView(OverlayOf(screen), screen, screen.Area(), std::nullopt);
}

// By insertion: cameras are few, equal ones keep their order, and nothing is allocated.
void Stage::QueueCameras() {
  // False sorts before true, so cameras with a texture as target come first, and the screen's
  // cameras can show their pictures in the same frame.
  const auto key = [](Camera* camera) { return std::pair(!IsAlive(camera->targetTexture), Comparable(camera->depth)); };
  m_cameraQueue.clear();
  for (Camera* camera : m_cameras)
    m_cameraQueue.insert(std::ranges::upper_bound(m_cameraQueue, key(camera), {}, key), camera);
}

void Stage::DrawCamera(Camera& camera, RenderTexture& screen) {
  const Ref<RenderTexture> target = IsAlive(camera.targetTexture) ? camera.targetTexture.Get() : &screen;
  const Rect viewport = camera.PixelRect();
  if (viewport.width < 1 || viewport.height < 1) return;
  std::optional<Color> background;
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) background = camera.backgroundColor;

  const SceneObject& owner = camera.GetSceneObject();
  if (std::ranges::none_of(owner.Components(), AsRunningEffect))
    return DrawView(ViewOf(camera), *target, viewport, background);

  Painter& painter = Painter::Get();
  Ref<RenderTexture> picture = TemporaryLike(*target, viewport.Size());
  if (!background) {
    // Without a background the camera draws over what is already there, so that part is copied
    // into the temporary picture first. A viewport from 50 to 150 on a target 200 wide is the part
    // from 0.25 to 0.75.
    const Rect beneath = Rect::Between(viewport.Min() / target->Size(), viewport.Max() / target->Size());
    painter.Blit(*target, *picture, nullptr, 0, beneath);
  }
  DrawView(ViewOf(camera), *picture, picture->Area(), background);
  painter.Blit(*ApplyEffects(owner, std::move(picture)), *target, nullptr, 0, {0, 0, 1, 1}, viewport);
}

void Stage::DrawView(const View& view, RenderTexture& target, const Rect& viewport, std::optional<Color> background) {
  m_queue.clear();
  for (std::size_t slot = 0; slot < m_shown.size(); ++slot) {
    auto order = m_shown[slot] ? m_shown[slot]->OrderIn(view) : std::nullopt;
    if (!order) continue;
    order->distance = Comparable(order->distance);
    m_queue.push_back({*order, slot});
  }
  const auto key = [](const Queued& queued) {
    // The distance is negated to draw the farthest first: of 5 and 2, -5 sorts before -2. The slot
    // settles ties by the order shown, which also makes the result certain although the sort is
    // not stable.
    return std::tuple(queued.order.sortingLayer, queued.order.sortingOrder, -queued.order.distance, queued.slot);
  };
  if (!std::ranges::is_sorted(m_queue, {}, key)) std::ranges::sort(m_queue, {}, key);

  Painter& painter = Painter::Get();
  painter.Begin(target, viewport, view.worldToClip);
  if (background) painter.Clear(*background);
  for (const Queued& queued : m_queue) {
    // Logging a failure can reach a script, which may hide what is still to come.
    if (Drawable* drawable = m_shown[queued.slot]) Log::Guard([&] { drawable->Draw(painter, view); });
  }
  painter.End();
  // Lets Add close gaps again.
  m_queue.clear();
}

}  // namespace Engine
