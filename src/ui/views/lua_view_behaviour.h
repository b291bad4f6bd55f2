#pragma once

#include "ui/views/binding_lists.h"
#include "ui/views/script_link.h"

namespace Zarn {

/// A screen, or a part of one, whose logic is a script. When it wakes with a `luaClassName` it has the global
/// "CreateViewBehaviourFromHost" build its script object, and from then on it reports its life to its handler.
class LuaViewBehaviour : public Engine::Component {
  OBJECT(Component, "Zarn.LuaViewBehaviour");

  using ViewAction = Callback<void(Ref<LuaViewBehaviour>), "Engine.Events.Action_Zarn_LuaViewBehaviour">;

  static void Describe(Engine::Fields<LuaViewBehaviour>& fields);

  /// The view of a new copy of a template, added if that has none. A failure when there is no such template.
  static LuaViewBehaviour& Create(const std::string& path);
  /// The same over frames. Without the template nothing is made and the callback is not raised.
  static void CreateAsyncBehaviour(const std::string& path, ViewAction finishCallback);
  /// The next view fetches the creation function anew.
  static void CleanFunction();

  void SetHandler(Bridge::Function handler) { m_link.SetHandler(std::move(handler)); }
  void Focus(bool isFocus);

  /// Makes each bound object a script field of this component.
  void AllVarBind() const;
  void ClearAllBinding() { m_lists.Clear(); }

  /// Raises the callback after so much scaled time, unless the component ends first.
  void CreateCoroutineFunc(float seconds, Action callback);

  std::string luaClassName;
  /// The path of the template that `Create` made it from.
  std::string prefabName;
  /// Whether the handler hears of the destruction. Waking sets it.
  bool EnableDestoryCallback = true;

 private:
  using Lists = BindingLists<ButtonBind, TextBind, SdfTextBind, EffectTextBind, ImageBind, ToggleBind, InputFieldBind,
                             ScrollRectBind, SliderBind, ScrollbarBind, LuaGridCellBind, VorelScrollerCellViewBind,
                             VorelScrollerBind, LuaViewBind, GridScrollerBind, SceneObjectBind>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  ScriptLink m_link{*this};
  Lists m_lists;
};

}  // namespace Zarn
