-- An upright rectangle, given by its lowest corner and its size.

local Rect = Rect
Rect.__index = Rect

function Rect.New(x, y, width, height)
  return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, Rect)
end

function Rect:Contains(point)
  return point.x >= self.x and point.x < self.x + self.width and point.y >= self.y and point.y < self.y + self.height
end

function Rect.__eq(a, b) return a.x == b.x and a.y == b.y and a.width == b.width and a.height == b.height end
function Rect.__tostring(r) return ("(x %g, y %g, width %g, height %g)"):format(r.x, r.y, r.width, r.height) end
