/*
 * Binds the view and behaviour classes and the small records that tie a name to a widget. The
 * records share one shape, so `BindRecord` handles them from what each record type declares about
 * itself. The behaviours are bound member by member, and loading a view asynchronously goes
 * through a lambda that adapts its result.
 */
#include "script_api/registry/wraps.h"
#include "ui/lists/grid_scroller.h"
#include "ui/lists/lua_cells.h"
#include "ui/views/lua_behaviour.h"
#include "ui/views/lua_view_behaviour.h"

using namespace Zarn;

namespace {

template <class Record>
void BindRecord(State& state) {
  // A record type needs a default constructor, a `target` member and a `kField` string, which is
  // the name scripts use for `target`. The extra `template` keywords are required because the
  // binding's type depends on `Record`.
  state.Class<Record>().template Constructor<>().template Variable<&Record::target>(Record::kField);
}

}  // namespace

void Zarn_VarBindInfoWrap::Register(State& state) {
  // Written out by hand because it exposes `name` where the other records expose a target.
  state.Class<VarBindInfo>().Constructor<>().Variable<&VarBindInfo::name>("name");
}

void Zarn_ButtonBindWrap::Register(State& state) { BindRecord<ButtonBind>(state); }
void Zarn_TextBindWrap::Register(State& state) { BindRecord<TextBind>(state); }
void Zarn_ScrollRectBindWrap::Register(State& state) { BindRecord<ScrollRectBind>(state); }
void Zarn_ToggleBindWrap::Register(State& state) { BindRecord<ToggleBind>(state); }
void Zarn_ImageBindWrap::Register(State& state) { BindRecord<ImageBind>(state); }
void Zarn_SliderBindWrap::Register(State& state) { BindRecord<SliderBind>(state); }
void Zarn_InputFieldBindWrap::Register(State& state) { BindRecord<InputFieldBind>(state); }
void Zarn_ScrollbarBindWrap::Register(State& state) { BindRecord<ScrollbarBind>(state); }
void Zarn_SceneObjectBindWrap::Register(State& state) { BindRecord<SceneObjectBind>(state); }
void Zarn_GridScrollerBindWrap::Register(State& state) { BindRecord<GridScrollerBind>(state); }
void Zarn_VorelScrollerBindWrap::Register(State& state) { BindRecord<VorelScrollerBind>(state); }
void Zarn_VorelScrollerCellViewBindWrap::Register(State& state) { BindRecord<VorelScrollerCellViewBind>(state); }
void Zarn_LuaGridCellBindWrap::Register(State& state) { BindRecord<LuaGridCellBind>(state); }
void Zarn_LuaViewBindWrap::Register(State& state) { BindRecord<LuaViewBind>(state); }

void Zarn_LuaBehaviourWrap::Register(State& state) {
  state.Class<LuaBehaviour>()
      .Method<&LuaBehaviour::SetHandler>("SetHandler")
      .Variable<&LuaBehaviour::luaClassName>("luaClassName");
}

void Zarn_LuaViewBehaviourWrap::Register(State& state) {
  using View = LuaViewBehaviour;
  // `Create` and `CreateAsyncBehaviour` are called without a view; `Focus` and `SetHandler` need
  // one.
  state.Class<View>()
      .Function<&View::CleanFunction>("CleanFunction")
      .Method<&View::CreateCoroutineFunc>("CreateCoroutineFunc")
      .Function<[](const std::string& path, View::ViewAction callback) {
        // The path and the callback are handed on, and the loaded view is not this call's result.
        View::CreateAsyncBehaviour(path, callback);
        // The explicit null gives the call a return value, so a script must not use it as the
        // view.
        return nullptr;
      }>("CreateAsyncBehaviour")
      .Function<&View::Create>("Create")
      .Method<&View::Focus>("Focus")
      .Method<&View::SetHandler>("SetHandler")
      .Method<&View::AllVarBind>("AllVarBind")
      .Method<&View::ClearAllBinding>("ClearAllBinding")
      .Variable<&View::luaClassName>("luaClassName")
      .Variable<&View::prefabName>("prefabName")
      .Variable<&View::EnableDestoryCallback>("EnableDestoryCallback")
      .Kind<View::ViewAction>();
}
