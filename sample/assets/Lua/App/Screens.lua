-- Shows one screen at a time. The screen X is the template "Screens/X" and the module Screens.X, a table with:
--
--   Open(view)    called once the view is in place and the widgets that its template binds are fields of it
--   Close(view)   optional: called when it is taken away
--   Tour(view)    optional: a routine that shows the screen off, for App.Tour
--   back          the screen that the header's button leads to: "Menu" unless given, and false for no header

local Screens = {}

local current -- { name, view, header }

-- The host asks for this when a view wakes.
function CreateViewBehaviourFromHost(view)
  view:AllVarBind()
  return require("Screens." .. view.luaClassName)
end

local function createHeader(name, back, parent)
  local header = Engine.Object.Instantiate(Zarn.AssetsUtils.Load("UI/Header"), parent).transform
  local function goBack() Screens.Open(back) end
  header:Find("Title"):GetComponent(typeof(Engine.UI.Text)).text = Zarn.Lang.Get(name)
  header:Find("Back"):GetComponent(typeof(Engine.UI.Button)):AddClickListener(goBack)
  header:GetComponent(typeof(Zarn.UIKeyHandler)).OnUIKeyEscapeCallback = goBack
  return header.sceneObject
end

function Screens.Close()
  if not current then return end
  local closing, module = current, require("Screens." .. current.name)
  current = nil
  if module.Close then module.Close(closing.view) end
  Engine.Object.DestroyImmediate(closing.view.sceneObject)
  Zarn.AssetsUtils.Unload("Screens/" .. closing.name, 1)
  if closing.header then
    Engine.Object.DestroyImmediate(closing.header)
    Zarn.AssetsUtils.Unload("UI/Header", 1)
  end
end

-- Returns the screen's view and its module.
function Screens.Open(name)
  Screens.Close()
  local module, root = require("Screens." .. name), UIRoot2d.GetInstance()
  local view = Zarn.LuaViewBehaviour.Create("Screens/" .. name)
  view.transform:SetParent(root.midPriorityLayer.transform, false)
  current = { name = name, view = view }
  if module.back ~= false then current.header = createHeader(name, module.back or "Menu", root.highPriorityLayer.transform) end
  module.Open(view)
  print("Opened " .. name)
  return view, module
end

return Screens
