-- Keeps those tiles of an isometric map set up that a rectangle of the interface shows, and no others.

local TileWindow = {}
TileWindow.__index = TileWindow

-- In half cells: how far outside the view a cell can lie while its roof or its cliff reaches in.
local SIDE, ABOVE, BELOW = 1, 4, 5

function TileWindow.New(map, frame)
  return setmetatable({ map = map, frame = frame, shown = {}, count = 0 }, TileWindow)
end

-- The cell under a point of the world.
function TileWindow:CellAt(point)
  local cell = self.map:WorldPointToTileIndex(self.map.MapObject.transform:InverseTransformPoint(point))
  return cell.x, cell.y
end

function TileWindow:Refresh()
  local map, frame, area = self.map, self.frame, self.frame.rect
  local x1, y1 = self:CellAt(frame:TransformPoint(Vector3.New(area.x, area.y + area.height, 0)))
  local x2, y2 = self:CellAt(frame:TransformPoint(Vector3.New(area.x + area.width, area.y, 0)))
  -- On the screen, x - y runs to the right and x + y down.
  local left, right, top, bottom = x1 - y1 - SIDE, x2 - y2 + SIDE, x1 + y1 - ABOVE, x2 + y2 + BELOW

  for key, cell in pairs(self.shown) do
    local across, down = cell.x - cell.y, cell.x + cell.y
    if across < left or across > right or down < top or down > bottom then
      map:DestroyTile(cell.x, cell.y)
      self.shown[key], self.count = nil, self.count - 1
    end
  end
  for y = math.max(0, math.ceil((top - right) / 2)), math.min(map.Height - 1, (bottom - left) / 2) do
    for x = math.max(0, left + y, top - y), math.min(map.Width - 1, right + y, bottom - y) do
      local key = x + y * map.Width
      if not self.shown[key] then
        map:SetupTile(x, y)
        self.shown[key], self.count = { x = x, y = y }, self.count + 1
      end
    end
  end
end

return TileWindow
