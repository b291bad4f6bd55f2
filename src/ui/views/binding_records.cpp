/*
 * Registers the binding records as stored types and stores the name they share. The headers of
 * lists and views are included here because binding_records.h only declares their classes ahead. A
 * new kind of record needs its line below as well as its alias there.
 */
#include "ui/views/binding_records.h"

#include "platform/engine/scene/fields.h"
#include "ui/lists/grid_scroller.h"
#include "ui/lists/lua_cells.h"
#include "ui/views/lua_view_behaviour.h"

namespace Zarn {

STORED_BASE(VarBindInfo);
STORED_TYPE(ButtonBind);
STORED_TYPE(TextBind);
STORED_TYPE(SdfTextBind);
STORED_TYPE(EffectTextBind);
STORED_TYPE(ImageBind);
STORED_TYPE(RawImageBind);
STORED_TYPE(ToggleBind);
STORED_TYPE(InputFieldBind);
STORED_TYPE(ScrollRectBind);
STORED_TYPE(SliderBind);
STORED_TYPE(ScrollbarBind);
STORED_TYPE(LuaGridCellBind);
STORED_TYPE(VorelScrollerCellViewBind);
STORED_TYPE(VorelScrollerBind);
STORED_TYPE(GridScrollerBind);
STORED_TYPE(LuaViewBind);
STORED_TYPE(SceneObjectBind);

void VarBindInfo::Describe(Engine::Fields<VarBindInfo>& fields) { fields.Add("name", &VarBindInfo::name); }

}  // namespace Zarn
