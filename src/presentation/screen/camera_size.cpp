/*
 * Fits the camera to the reference area and fills the remaining bands with border images. `Awake`
 * takes the reference values from the interface root's scaler, so it must run before
 * `ResizeOrthographicSize`. That method finds which pair of sides has space left and lets
 * `FitPair` hide or build its borders, which live in the root's low priority layer. `m_borders`
 * and `kEdges` are both indexed by `Side`, and each existing border stands for one loaded
 * reference to its sprite.
 */
#include "presentation/screen/camera_size.h"

#include "content/assets_utils.h"
#include "native/device_util.h"
#include "platform/base/log.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/widgets/image.h"
#include "presentation/screen/ui_root_2d.h"

namespace Zarn {

using namespace Engine;

namespace {

// Describes how a border lies along one side: the anchors stretch it over the whole side, and
// `inward` points from there to the middle of the screen.
struct Edge {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 inward;

  std::string SpritePath() const { return std::string("UI/Border/") + name; }
};

/// In the order of `CameraSize::Side`.
const Edge kEdges[] = {{"border_top", {0, 1}, {1, 1}, {0, -1}},
                       {"border_bottom", {0, 0}, {1, 0}, {0, 1}},
                       {"border_left", {0, 0}, {0, 1}, {1, 0}},
                       {"border_right", {1, 0}, {1, 1}, {-1, 0}}};

}  // namespace

STORED_TYPE(CameraSize);

void CameraSize::Describe(Fields<CameraSize>& fields) {
  fields.Add("enableLeftRightBlackEdge", &CameraSize::enableLeftRightBlackEdge)
      .Add("enableTopBottomBlackEdge", &CameraSize::enableTopBottomBlackEdge)
      .Add("camera", &CameraSize::camera);
}

void CameraSize::Awake() {
  Log::Info("CPU={}", NameOf(DeviceUtil::CPU()));
  const CanvasScaler& scaler = UIRoot2d::Scaler();
  m_referenceResolution = scaler.referenceResolution;
  m_referencePixelsPerUnit = scaler.referencePixelsPerUnit;
}

void CameraSize::ResizeOrthographicSize() {
  if (!enableLeftRightBlackEdge && !enableTopBottomBlackEdge) {
    DisplayLeftImage(false);
    DisplayTopImage(false);
    return;
  }

  // In doubles and multiplied first, so that a screen of the reference's shape leaves a band of exactly 0.
  const glm::dvec2 screen = Screen::Size(), reference = m_referenceResolution;
  double visibleHeight = reference.y;
  // Compares the shapes by cross multiplication, without a division. A screen that is relatively
  // narrower than the reference shows more height. With a reference of 1000 by 500 and a screen of
  // 1000 by 1000, the visible height is 1000 and each band is 250 thick.
  if (screen.x * reference.y <= reference.x * screen.y) {
    visibleHeight = reference.x * screen.y / screen.x;
    FitPair({Top, Bottom}, enableTopBottomBlackEdge, static_cast<float>(visibleHeight - reference.y) / 2);
  } else {
    // The relatively wider screen keeps the reference's height. With the same reference, a screen
    // of 1500 by 500 shows a width of 1500, which leaves 250 on each side.
    const double visibleWidth = reference.y * screen.x / screen.y;
    FitPair({Left, Right}, enableLeftRightBlackEdge, static_cast<float>(visibleWidth - reference.x) / 2);
  }

  Camera& fitted = *camera;
  // The orthographic size is half the visible height in world units: 1000 at 100 pixels per unit
  // gives 5. With 0 pixels per unit it falls back to 1.
  fitted.orthographicSize = DivideOr(static_cast<float>(visibleHeight), 2 * m_referencePixelsPerUnit, 1);
  if (!fitted.orthographic) fitted.farClipPlane = 2000;
  Log::Info("{:.7g}", fitted.orthographicSize);
}

void CameraSize::DisplayLeftImage(bool shown) { DisplayPair({Left, Right}, shown); }
void CameraSize::DisplayTopImage(bool shown) { DisplayPair({Top, Bottom}, shown); }

void CameraSize::RefreshBorderImage() {
  for (Side side : {Top, Bottom, Left, Right}) {
    Image* image = m_borders[side] ? m_borders[side]->GetComponent<Image>() : nullptr;
    if (!image) continue;
    // Released before it is loaded again, so that the border still holds one reference and the
    // load can bring in new art.
    AssetsUtils::Unload(kEdges[side].SpritePath());
    image->SetSprite(AssetsUtils::LoadSprite(kEdges[side].SpritePath()));
  }
}

void CameraSize::FitPair(std::array<Side, 2> sides, bool enabled, float thickness) {
  if (!enabled) return DisplayPair(sides, false);
  // With no band to cover, the pair is left as it is: nothing is built, and existing borders are
  // neither resized nor hidden. The negated test also turns away a thickness that is not a number.
  if (!(thickness > 0)) return;
  for (Side side : sides) MakeBorder(side, thickness);
}

void CameraSize::DisplayPair(std::array<Side, 2> sides, bool shown) {
  for (Side side : sides) {
    if (m_borders[side]) m_borders[side]->SetActive(shown);
  }
}

// Builds the border from scratch each time and replaces an earlier one for that side. The new
// sprite is loaded before the old reference is released, so the shared art stays in use
// throughout.
void CameraSize::MakeBorder(Side side, float thickness) {
  const Edge& edge = kEdges[side];
  SceneObject& layer = *Require(UIRoot2d::GetInstance()).lowPriorityLayer;
  const Ref<Sprite> sprite = AssetsUtils::LoadSprite(edge.SpritePath());
  // One reference for each border, or `RefreshBorderImage` could never free the old art.
  if (m_borders[side]) AssetsUtils::Unload(edge.SpritePath());
  Destroy(m_borders[side].Get());

  SceneObject& border = SceneObject::Create(edge.name, &layer);
  m_borders[side] = &border;
  border.AddComponent<Image>().SetSprite(sprite);
  LayoutRect& rect = LayoutRect::Of(border);
  rect.SetAnchors(edge.anchorMin, edge.anchorMax);
  // The anchors already span the side's length, so only the thickness is added. A top band of 250
  // gets a size delta of (0, 250) and a position of (0, -125), half its thickness inward.
  rect.SetSizeDelta(glm::abs(edge.inward) * thickness);
  rect.SetAnchoredPosition(edge.inward * thickness / 2.f);
  AssetsUtils::SetLayerName(border, "UI");
}

}  // namespace Zarn
