-- Channels run from 0 to 1.

local Color = Color
Color.__index = Color

function Color.New(r, g, b, a) return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color) end

function Color.Lerp(from, to, t)
  t = math.min(math.max(t, 0), 1)
  local function mix(channel) return from[channel] + (to[channel] - from[channel]) * t end
  return Color.New(mix("r"), mix("g"), mix("b"), mix("a"))
end

function Color.__eq(a, b) return a.r == b.r and a.g == b.g and a.b == b.b and a.a == b.a end
function Color.__tostring(c) return ("RGBA(%g, %g, %g, %g)"):format(c.r, c.g, c.b, c.a) end

-- A new colour each time, since a script may change it.
local named = {
  white = { 1, 1, 1 }, black = { 0, 0, 0 }, clear = { 0, 0, 0, 0 },
  red = { 1, 0, 0 }, green = { 0, 1, 0 }, blue = { 0, 0, 1 },
}
setmetatable(Color, { __index = function(_, key) return named[key] and Color.New(unpack(named[key])) end })
