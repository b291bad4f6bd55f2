/*
 * Pairs names with objects, so that a component can hand parts of its tree to the scripts as
 * fields. VarBindInfo holds the name and VarBind adds a typed target. Each alias at the end fixes
 * one kind by its type name, the name of its target field and the name of its list. BindingLists
 * uses the list names to store a component's records, and later sets one script field from each
 * record's name and target.
 */
#pragma once

#include "platform/base/callback.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/input_field.h"
#include "platform/engine/widgets/raw_image.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/scrollbar.h"
#include "platform/engine/widgets/slider.h"
#include "platform/engine/widgets/toggle.h"
#include "platform/packages/rich_text/effect_text.h"
#include "platform/packages/rich_text/sdf_text.h"

namespace VorelUI {
class VorelScroller;
class VorelScrollerCellView;
}  // namespace VorelUI

namespace Zarn {

// LuaViewBehaviour has to be declared ahead: its own header reaches this one through
// binding_lists.h, so including it here would make a circle.
class GridScroller;
class LuaGridCell;
class LuaViewBehaviour;

/// Gives one object of a script-bound component's tree the name by which the scripts reach it.
class VarBindInfo : public Object {
  OBJECT(Object, "Zarn.VarBindInfo");

  static void Describe(Engine::Fields<VarBindInfo>& fields);

  // The script field that the target is assigned to. Records left with this default all claim the
  // field "name", and the last one assigned with a target keeps it.
  std::string name = "name";
};

/// The record for one kind of object. Templates and scripts know `target` as `Field`, and a component's list of such
/// records is its stored field `List`.
template <class Target, KindName Name, KindName Field, KindName List>
class VarBind : public VarBindInfo {
  OBJECT(VarBindInfo, Name.text);

  // For ButtonBind this is "button" and kList is "m_buttonList". Both are names in stored data, so
  // changing one cuts off the templates that use it.
  static constexpr const char* kField = Field.text;
  static constexpr const char* kList = List.text;

  // Adds the target only, since the name is described by VarBindInfo.
  static void Describe(Engine::Fields<VarBind>& fields) { fields.Add(kField, &VarBind::target); }

  // May be empty; AssignBinding then sets no field for this record.
  Handle<Target> target;
};

using ButtonBind = VarBind<Engine::Button, "Zarn.ButtonBind", "button", "m_buttonList">;
using TextBind = VarBind<Engine::Text, "Zarn.TextBind", "text", "m_textList">;
using SdfTextBind = VarBind<RichText::SdfText, "Zarn.SdfTextBind", "sdfText", "m_sdfTextList">;
using EffectTextBind = VarBind<RichText::EffectText, "Zarn.EffectTextBind", "effectText", "m_effectTextList">;
using ImageBind = VarBind<Engine::Image, "Zarn.ImageBind", "image", "m_imageList">;
using RawImageBind = VarBind<Engine::RawImage, "Zarn.RawImageBind", "rawImage", "m_rawImageList">;
using ToggleBind = VarBind<Engine::Toggle, "Zarn.ToggleBind", "toggle", "m_toggleList">;
using InputFieldBind = VarBind<Engine::InputField, "Zarn.InputFieldBind", "inputField", "m_inputFieldList">;
using ScrollRectBind = VarBind<Engine::ScrollView, "Zarn.ScrollRectBind", "scrollRect", "m_scrollRectList">;
using SliderBind = VarBind<Engine::Slider, "Zarn.SliderBind", "slider", "m_sliderList">;
using ScrollbarBind = VarBind<Engine::Scrollbar, "Zarn.ScrollbarBind", "scrollbar", "m_scrollbarList">;
using LuaGridCellBind = VarBind<LuaGridCell, "Zarn.LuaGridCellBind", "luaGridCell", "m_luaGridCellList">;
using VorelScrollerCellViewBind = VarBind<VorelUI::VorelScrollerCellView, "Zarn.VorelScrollerCellViewBind",
                                          "vorelScrollerCellView", "m_vorelScrollerCellList">;
using VorelScrollerBind =
    VarBind<VorelUI::VorelScroller, "Zarn.VorelScrollerBind", "vorelScroller", "m_vorelScrollerList">;
using GridScrollerBind = VarBind<GridScroller, "Zarn.GridScrollerBind", "gridScroller", "m_gridScrollerList">;
using LuaViewBind = VarBind<LuaViewBehaviour, "Zarn.LuaViewBind", "luaView", "m_luaViewList">;
using SceneObjectBind = VarBind<Engine::SceneObject, "Zarn.SceneObjectBind", "sceneObject", "m_sceneObjectList">;

}  // namespace Zarn
