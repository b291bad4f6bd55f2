/*
 * Makes script-driven views from templates and passes their life events to the script through
 * m_link. Awake builds the script object, the other events go to the handler, and OnDestroy ends
 * the link before it drops the bindings.
 */
#include "ui/views/lua_view_behaviour.h"

#include "content/assets_utils.h"
#include "platform/bridge/bridge.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/instantiate.h"
#include "ui/lists/grid_scroller.h"
#include "ui/lists/lua_cells.h"

namespace Zarn {
namespace {

constexpr const char* kCreateFunction = "CreateViewBehaviourFromHost";

LuaViewBehaviour& CreateFrom(const Engine::SceneObject& prefab, const std::string& path) {
  // A view added here has an empty luaClassName, so its Awake builds no script object.
  auto& view = Engine::Instantiate(prefab).GetOrAddComponent<LuaViewBehaviour>();
  view.SetEnabled(true);
  // Set after the copy is made, so whatever runs inside Instantiate does not see this path yet.
  view.prefabName = path;
  return view;
}

// The parameters are taken by value because the routine outlives the call that starts it.
Engine::Routine CallAfter(float seconds, Action callback) {
  co_await Engine::Seconds(seconds);
  callback();
}

}  // namespace

STORED_TYPE(LuaViewBehaviour);

void LuaViewBehaviour::Describe(Engine::Fields<LuaViewBehaviour>& fields) {
  fields.Add("luaClassName", &LuaViewBehaviour::luaClassName).Add("prefabName", &LuaViewBehaviour::prefabName);
  Lists::AddTo(fields, &LuaViewBehaviour::m_lists);
}

LuaViewBehaviour& LuaViewBehaviour::Create(const std::string& path) {
  const Engine::SceneObject* prefab = AssetsUtils::Load(path);
  if (!prefab) Fail("there is no template \"{}\"", path);
  return CreateFrom(*prefab, path);
}

void LuaViewBehaviour::CreateAsyncBehaviour(const std::string& path, ViewAction finishCallback) {
  AssetsUtils::LoadAsync(path, [path, finishCallback](const Ref<Engine::SceneObject>& prefab) {
    if (prefab) finishCallback(&CreateFrom(*prefab, path));
  });
}

void LuaViewBehaviour::CleanFunction() { ScriptLink::ForgetConstructor(kCreateFunction); }

void LuaViewBehaviour::Focus(bool isFocus) { m_link.Send(HandlerEvent::Focus, isFocus); }

void LuaViewBehaviour::AllVarBind() const { m_lists.AssignTo(*this); }

void LuaViewBehaviour::CreateCoroutineFunc(float seconds, Action callback) {
  StartRoutine(CallAfter(seconds, std::move(callback)));
}

void LuaViewBehaviour::Awake() {
  // A script that wants no destroy event must clear this after the view has woken, as an earlier
  // value is lost here.
  EnableDestoryCallback = true;
  if (!luaClassName.empty()) m_link.CreateScriptObject(ScriptLink::CachedConstructor(kCreateFunction), kCreateFunction);
}

void LuaViewBehaviour::OnEnable() { m_link.Send(HandlerEvent::Enable); }
void LuaViewBehaviour::Start() { m_link.Send(HandlerEvent::Start); }
void LuaViewBehaviour::OnDisable() { m_link.Send(HandlerEvent::Disable); }

void LuaViewBehaviour::OnDestroy() {
  // The bindings are cleared last, so a handler told of the destruction can still call AllVarBind.
  m_link.End(EnableDestoryCallback);
  m_lists.Clear();
}

}  // namespace Zarn
