-- A tiled map that is larger than the screen. One finger pans it, and two fingers or the buttons zoom it.

local Backdrop = require("App.Backdrop")
local TileWindow = require("App.TileWindow")

local Town = {}

local function loadMap(isle)
  local loader = isle:GetComponent(typeof(Zarn.TiledMapComponent))
  loader:LoadMap("Town/Map")
  local map = loader.TiledMap
  isle.transform.localPosition = Vector3.New(-map.PixelWidth / 2, map.PixelHeight / 2, 0)
  -- Between the sky, which sorts at -10, and the interface at 0.
  map:GetLayer("Ground").SortingOrderStart = -2
  map:GetLayer("Buildings").SortingOrderStart = -1
  return map
end

local function zoom(scroll, step)
  local scale = scroll.content.localScale.x + step
  scroll:SceneShrink(math.max(scroll.MinScale, math.min(scroll.MaxScale, scale)), 0.25)
end

-- Names the building at a point of the content.
local function inspect(view, x, y)
  local column, row = view.window:CellAt(view.scroll.content:TransformPoint(Vector3.New(x, y, 0)))
  local buildings = view.window.map:GetLayer("Buildings")
  -- A tap on a wall or a roof lands on a cell behind the building.
  for nearer = 0, 1 do
    local title = buildings:GetProperty(column + nearer, row + nearer, "title")
    if title ~= "" then
      view.caption.text = title
      return
    end
  end
end

function Town.Open(view)
  Backdrop.SetVisible(false)
  local scroll = view.scroll
  local window = TileWindow.New(loadMap(view.isle), scroll.viewport)
  view.window = window
  window:Refresh()

  scroll.onValueChanged:AddListener(function() window:Refresh() end)
  scroll.OnClick = function(x, y) inspect(view, x, y) end
  view.zoomIn:AddClickListener(function() zoom(scroll, 0.2) end)
  view.zoomOut:AddClickListener(function() zoom(scroll, -0.2) end)
end

function Town.Close() Backdrop.SetVisible(true) end

function Town.Tour(view)
  local scroll, window = view.scroll, view.window
  local nearCount = window.count
  zoom(scroll, -0.2)
  WaitForSeconds(0.4)
  assert(window.count > nearCount, "zooming out showed no more tiles")
  inspect(view, 0, 0)
  assert(view.caption.text == "Fountain", "the fountain is not in the middle")
  scroll:ScrollWithInternal(330, 170)
  WaitForSeconds(0.2)
  assert(not window.map:GetLayer("Ground"):GetTile(21, 10), "a tile out of view is still set up")
end

return Town
