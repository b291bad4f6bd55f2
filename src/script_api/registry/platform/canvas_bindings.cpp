/*
 * Exposes canvases, their scaling and grouping, masks, and the image widgets to scripts.
 * BindCanvas splits the work into two helpers, one for the containers and one for what is drawn
 * inside them. Many properties name a getter and a setter, so assigning them from a script runs
 * widget code and does not just store a value. Where only one member is named, no such setter
 * stands between the script and that member.
 */
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/canvas/masks.h"
#include "platform/engine/canvas/mesh_effect.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/raw_image.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

void BindCanvases(State& state) {
  // RenderMode is registered on the state because it is not nested in Canvas, unlike the scaler's
  // enums below.
  state.Enum<RenderMode>();
  // ForceUpdate is a static function and takes no canvas. rootCanvas, isRootCanvas and scaleFactor
  // have no setter here, so a script changes the scale through other means such as CanvasScaler.
  state.Class<Canvas>()
      .Function<&Canvas::ForceUpdate>("ForceUpdate")
      .Variable<&Canvas::RootCanvas>("rootCanvas")
      .Variable<&Canvas::IsRootCanvas>("isRootCanvas")
      .Variable<&Canvas::ScaleFactor>("scaleFactor")
      .Variable<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode")
      .Variable<&Canvas::WorldCamera, &Canvas::SetWorldCamera>("worldCamera")
      .Variable<&Canvas::planeDistance>("planeDistance")
      .Variable<&Canvas::OverridesSorting, &Canvas::SetOverridesSorting>("overrideSorting")
      .Variable<&Canvas::SortingLayerName, &Canvas::SetSortingLayerName>("sortingLayerName")
      .Variable<&Canvas::SortingOrder, &Canvas::SetSortingOrder>("sortingOrder");
  // This scaleFactor is the scaler's own setting and is distinct from the canvas value of the same
  // script name. The two nested enums are registered with the class so that scripts have names for
  // scaleMode and screenMatchMode.
  state.Class<CanvasScaler>()
      .Variable<&CanvasScaler::scaleMode>("scaleMode")
      .Variable<&CanvasScaler::scaleFactor>("scaleFactor")
      .Variable<&CanvasScaler::referenceResolution>("referenceResolution")
      .Variable<&CanvasScaler::screenMatchMode>("screenMatchMode")
      .Variable<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight")
      .Variable<&CanvasScaler::referencePixelsPerUnit>("referencePixelsPerUnit")
      .Enum<CanvasScaler::ScaleMode>()
      .Enum<CanvasScaler::ScreenMatchMode>();
  // Four independent settings; changing alpha through here does not touch interactable or
  // blocksRaycasts.
  state.Class<CanvasGroup>()
      .Variable<&CanvasGroup::alpha>("alpha")
      .Variable<&CanvasGroup::interactable>("interactable")
      .Variable<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
      .Variable<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
  // Registered without members, so scripts can refer to the type but have nothing to set on it.
  state.Class<RectMask>();
  state.Class<Mask>().Variable<&Mask::showMaskGraphic>("showMaskGraphic");
}

void BindGraphics(State& state) {
  // The dirty methods let a script request a rebuild itself. layoutRect, canvas and mainTexture
  // have no setter; a texture is changed on the widget, through sprite on Image or texture on
  // RawImage.
  state.Class<Graphic>()
      .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
      .Method<&Graphic::SetAllDirty>("SetAllDirty")
      .Variable<&Graphic::GetLayoutRect>("layoutRect")
      .Variable<&Graphic::GetCanvas>("canvas")
      .Variable<&Graphic::MainTexture>("mainTexture")
      .Variable<&Graphic::GetColor, &Graphic::SetColor>("color")
      .Variable<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
      .Variable<&Graphic::raycastTarget>("raycastTarget");
  state.Class<MeshEffect>();
  // The C++ Kind appears to scripts as imageType. The fill properties are separate values with
  // separate setters, so a script sets fillMethod, fillOrigin and fillAmount one by one.
  state.Class<Image>()
      .Method<&Image::SetNativeSize>("SetNativeSize")
      .Variable<&Image::GetSprite, &Image::SetSprite>("sprite")
      .Variable<&Image::GetKind, &Image::SetKind>("imageType")
      .Variable<&Image::PreservesAspect, &Image::SetPreservesAspect>("preserveAspect")
      .Variable<&Image::FillsCenter, &Image::SetFillsCenter>("fillCenter")
      .Variable<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
      .Variable<&Image::FillAmount, &Image::SetFillAmount>("fillAmount")
      .Variable<&Image::FillOrigin, &Image::SetFillOrigin>("fillOrigin")
      .Variable<&Image::FillsClockwise, &Image::SetFillsClockwise>("fillClockwise")
      .Variable<&Image::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold")
      .Enum<Image::Kind>()
      .Enum<Image::FillMethod>();
  // Takes a texture directly and selects part of it with uvRect, where Image takes a sprite.
  state.Class<RawImage>()
      .Method<&RawImage::SetNativeSize>("SetNativeSize")
      .Variable<&RawImage::GetTexture, &RawImage::SetTexture>("texture")
      .Variable<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect");
}

}  // namespace

void PlatformBindings::BindCanvas(State& state) {
  BindCanvases(state);
  BindGraphics(state);
}
