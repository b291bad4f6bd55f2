/*
 * Registers layout rectangles, layout groups, layout elements and the content size fitter with the
 * script state. LayoutRect is filled from two entry points: BindLayout adds its accessors and
 * layout helpers, and BindLayoutRectExtensions adds the free extension functions. Group settings
 * go through a template keyed by a member pointer, and the other layout values are mostly getter
 * and setter pairs.
 */
#include "core/layout_rect_extensions.h"
#include "platform/engine/canvas/content_size_fitter.h"
#include "platform/engine/canvas/layout_element.h"
#include "platform/engine/canvas/layout_group.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

using Settings = LayoutGroup::Settings;

// Mixes members of LayoutRect with two lambdas that adapt free functions to a method call on the
// rect. The rect entry has a getter only, so scripts change the rectangle through anchors, pivot,
// offsets, size or position.
void BindLayoutRect(State& state) {
  state.Class<LayoutRect>()
      .Method<&LayoutRect::Stretch>("Stretch")
      .Method<[](LayoutRect& rect) { Layout::RebuildNow(rect.GetSceneObject()); }>("RebuildLayout")
      .Method<[](LayoutRect& rect, Vector2 point, Camera* camera) {
        // The camera pointer is passed on unchanged, null included, so the called function decides
        // what a missing camera means.
        return ScreenPointToLocalPoint(rect, point, camera);
      }>("ScreenPointToLocalPoint")
      .Variable<&LayoutRect::GetRect>("rect")
      .Variable<&LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin>("anchorMin")
      .Variable<&LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax>("anchorMax")
      .Variable<&LayoutRect::Pivot, &LayoutRect::SetPivot>("pivot")
      .Variable<&LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta>("sizeDelta")
      .Variable<&LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition>("anchoredPosition")
      .Variable<&LayoutRect::OffsetMin, &LayoutRect::SetOffsetMin>("offsetMin")
      .Variable<&LayoutRect::OffsetMax, &LayoutRect::SetOffsetMax>("offsetMax");
}

// Member picks both the getter and the setter at compile time, so one script name cannot read one
// setting and write another. With &Settings::spacing it binds Get<&Settings::spacing> together
// with Set<&Settings::spacing>.
template <auto Member>
void BindSetting(Bridge::ClassBinding<LayoutGroup>& group, const char* name) {
  group.Variable<&LayoutGroup::Get<Member>, &LayoutGroup::Set<Member>>(name);
}

// Writes the four sides with a single Set call instead of one call per side. The argument order is
// left, right, top, bottom, so 8, 6, 4, 2 is stored as the list {8, 6, 4, 2}; changing the order
// here would silently move values for existing scripts.
void SetPadding(LayoutGroup& group, int left, int right, int top, int bottom) {
  group.Set<&Settings::padding>({left, right, top, bottom});
}

void BindGroups(State& state) {
  state.Enum<Alignment>();
  // The binding is held in a named variable because BindSetting takes it by non-const reference
  // and adds one entry to it per call.
  auto group = state.Class<LayoutGroup>().Method<&SetPadding>("SetPadding");
  BindSetting<&Settings::spacing>(group, "spacing");
  BindSetting<&Settings::childAlignment>(group, "childAlignment");
  BindSetting<&Settings::childControlWidth>(group, "childControlWidth");
  BindSetting<&Settings::childControlHeight>(group, "childControlHeight");
  BindSetting<&Settings::childForceExpandWidth>(group, "childForceExpandWidth");
  BindSetting<&Settings::childForceExpandHeight>(group, "childForceExpandHeight");
  // The settings are bound once, on LayoutGroup; the horizontal and vertical classes are
  // registered without entries of their own.
  state.Class<HorizontalLayoutGroup>();
  state.Class<VerticalLayoutGroup>();
}

}  // namespace

void PlatformBindings::BindLayout(State& state) {
  BindLayoutRect(state);
  BindGroups(state);
  // Each size goes through a setter rather than a raw field, so a script assignment runs whatever
  // the setter does besides storing the value.
  state.Class<LayoutElement>()
      .Variable<&LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout>("ignoreLayout")
      .Variable<&LayoutElement::MinWidth, &LayoutElement::SetMinWidth>("minWidth")
      .Variable<&LayoutElement::MinHeight, &LayoutElement::SetMinHeight>("minHeight")
      .Variable<&LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth>("preferredWidth")
      .Variable<&LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight>("preferredHeight")
      .Variable<&LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth>("flexibleWidth")
      .Variable<&LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight>("flexibleHeight");
  state.Class<ContentSizeFitter>()
      .Variable<&ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit>("horizontalFit")
      .Variable<&ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit>("verticalFit")
      .Enum<ContentSizeFitter::FitMode>();
}

// The using directive stays inside the body, so short names such as GetSize and SetWidth do not
// spill into the rest of the source. LayoutRect is also bound by BindLayoutRect; the two lists
// share no script name, and a new entry should keep them distinct.
void PlatformBindings::BindLayoutRectExtensions(State& state) {
  using namespace LayoutRectExtensions;
  state.Class<LayoutRect>()
      .Method<&SetDefaultScale>("SetDefaultScale")
      .Method<&SetPivotAndAnchors>("SetPivotAndAnchors")
      .Method<&GetSize>("GetSize")
      .Method<&GetWidth>("GetWidth")
      .Method<&GetHeight>("GetHeight")
      .Method<&SetPositionOfPivot>("SetPositionOfPivot")
      .Method<&SetLeftBottomPosition>("SetLeftBottomPosition")
      .Method<&SetLeftTopPosition>("SetLeftTopPosition")
      .Method<&SetRightBottomPosition>("SetRightBottomPosition")
      .Method<&SetRightTopPosition>("SetRightTopPosition")
      .Method<&SetSize>("SetSize")
      .Method<&SetWidth>("SetWidth")
      .Method<&SetHeight>("SetHeight")
      .Method<&SetAnchoredPositionXY>("SetAnchoredPositionXY")
      .Method<&GetAnchoredPositionXY>("GetAnchoredPositionXY")
      .Method<&ModifyPivot>("ModifyPivot");
}
