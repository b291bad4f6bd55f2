/*
 * Ties list rows and grid items to script objects. Each cell gets its script object from a named
 * constructor function, sends it start and refresh events through `m_link`, and ends the link when
 * it is destroyed. A cell whose `luaClassName` is empty asks for none. The list cell does this in
 * `Init`, which its first enabling also calls, while the grid item does it on waking and takes its
 * constructor from a cache.
 */
#include "ui/lists/lua_cells.h"

#include "content/assets_utils.h"
#include "platform/base/failure.h"
#include "platform/bridge/bridge.h"
#include "platform/engine/scene/fields.h"
#include "ui/lists/grid_scroller.h"
#include "ui/views/lua_view_behaviour.h"

namespace Zarn {
namespace {

constexpr const char* kListCellFunction = "CreateVorelScrollerCellViewFromHost";
constexpr const char* kGridCellFunction = "CreateGridCellFromHost";

template <class Cell>
Cell* CreateCell(const std::string& prefabName) {
  const Engine::SceneObject* prefab = AssetsUtils::Load(prefabName);
  // The list cell's `Create` hands this null to its caller; the grid item's turns it into a
  // failure.
  if (!prefab) return nullptr;
  Engine::SceneObject& object = AssetsUtils::NewSceneObject(*prefab);
  object.SetName(prefabName);
  // The template need not carry the component: it is added to the new object if it is not there.
  Cell& cell = object.GetOrAddComponent<Cell>();
  cell.prefabName = prefabName;
  return &cell;
}

}  // namespace

STORED_TYPE(LuaVorelScrollerCellView);
STORED_TYPE(LuaGridCell);

void LuaVorelScrollerCellView::Describe(Engine::Fields<LuaVorelScrollerCellView>& fields) {
  using Cell = LuaVorelScrollerCellView;
  fields.Add("luaClassName", &Cell::luaClassName).Add("prefabName", &Cell::prefabName);
  Lists::AddTo(fields, &Cell::m_lists);
}

LuaVorelScrollerCellView* LuaVorelScrollerCellView::Create(const std::string& prefabName) {
  return CreateCell<LuaVorelScrollerCellView>(prefabName);
}

void LuaVorelScrollerCellView::Init() {
  // Makes a second call harmless: `Init` can be called directly as well as from `OnEnable`, and a
  // row must not get two script objects.
  if (luaClassName.empty() || m_link.HasHadScriptObject()) return;
  m_link.RequireScriptObject(ScriptLink::Constructor(kListCellFunction), kListCellFunction);
}

// Both indexes are sent, since in a looping list several cells show the same data.
void LuaVorelScrollerCellView::RefreshCellView() { m_link.Send(HandlerEvent::Refresh, DataIndex(), CellIndex()); }

void LuaVorelScrollerCellView::AllVarBind() const { m_lists.AssignTo(*this); }

void LuaVorelScrollerCellView::OnEnable() {
  // A reused row that is shown again keeps its script object, and no second start is sent from
  // here.
  if (m_link.HasHadScriptObject()) return;
  Init();
  Start();
}

void LuaVorelScrollerCellView::Start() { m_link.Send(HandlerEvent::Start); }

void LuaVorelScrollerCellView::OnDestroy() {
  // Ended while the lists are still filled, so that whatever runs at the end of the link can still
  // use them.
  m_link.End();
  m_lists.Clear();
}

void LuaGridCell::Describe(Engine::Fields<LuaGridCell>& fields) {
  fields.Add("luaClassName", &LuaGridCell::luaClassName).Add("prefabName", &LuaGridCell::prefabName);
  Lists::AddTo(fields, &LuaGridCell::m_lists);
}

LuaGridCell& LuaGridCell::Create(const std::string& prefabName) {
  LuaGridCell* item = CreateCell<LuaGridCell>(prefabName);
  if (!item) Fail("there is no template \"{}\"", prefabName);
  return *item;
}

// Must name the same function as `Awake`, or the constructor that waking items use would stay in
// the cache.
void LuaGridCell::CleanFunction() { ScriptLink::ForgetConstructor(kGridCellFunction); }

void LuaGridCell::RefreshGridCell() { m_link.Send(HandlerEvent::Refresh, GridIndex()); }

void LuaGridCell::AllVarBind() const { m_lists.AssignTo(*this); }

void LuaGridCell::Awake() {
  // The name has to be on the item by the time it wakes; one that is set later makes no script
  // object here.
  if (!luaClassName.empty())
    m_link.RequireScriptObject(ScriptLink::CachedConstructor(kGridCellFunction), kGridCellFunction);
}

void LuaGridCell::Start() { m_link.Send(HandlerEvent::Start); }

void LuaGridCell::OnDestroy() {
  m_link.End();
  m_lists.Clear();
}

}  // namespace Zarn
