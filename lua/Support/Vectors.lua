-- Vector2, Vector3 and Vector4 are plain tables of numbers. The host copies them as they cross, so changing one that
-- was read from an object does not change the object.

local setmetatable, sqrt, type = setmetatable, math.sqrt, type
local Vector2, Vector3, Vector4 = Vector2, Vector3, Vector4

function Vector2.New(x, y) return setmetatable({ x = x or 0, y = y or 0 }, Vector2) end
function Vector3.New(x, y, z) return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vector3) end
function Vector4.New(x, y, z, w) return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, Vector4) end

-- Written once for four numbers: a shorter vector reads 0 for those that it lacks, and its New ignores them.
local function define(class, format)
  local New = class.New
  local function unpack(v) return v.x, v.y, v.z or 0, v.w or 0 end

  local function scale(v, factor)
    local x, y, z, w = unpack(v)
    return New(x * factor, y * factor, z * factor, w * factor)
  end

  local function addScaled(a, b, factor)
    local x, y, z, w = unpack(a)
    local bx, by, bz, bw = unpack(b)
    return New(x + bx * factor, y + by * factor, z + bz * factor, w + bw * factor)
  end

  class.__index = class
  function class.__add(a, b) return addScaled(a, b, 1) end
  function class.__sub(a, b) return addScaled(a, b, -1) end
  function class.__unm(v) return scale(v, -1) end
  function class.__div(v, divisor) return scale(v, 1 / divisor) end
  function class.__mul(a, b) return type(a) == "number" and scale(b, a) or scale(a, b) end
  function class.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z and a.w == b.w end
  function class.__tostring(v) return format:format(unpack(v)) end

  function class.Dot(a, b)
    local x, y, z, w = unpack(a)
    local bx, by, bz, bw = unpack(b)
    return x * bx + y * by + z * bz + w * bw
  end
  function class.Magnitude(v) return sqrt(class.Dot(v, v)) end
  function class.Distance(a, b) return addScaled(a, b, -1):Magnitude() end
  function class.Lerp(a, b, t) return addScaled(a, addScaled(b, a, -1), math.min(math.max(t, 0), 1)) end
  function class.Normalized(v)
    local length = class.Magnitude(v)
    return scale(v, length > 0 and 1 / length or 0)
  end

  -- A new vector each time, since a script may change it.
  local constants = { zero = 0, one = 1 }
  setmetatable(class, {
    __index = function(_, key)
      local n = constants[key]
      return n and New(n, n, n, n)
    end,
  })
end

define(Vector2, "(%g, %g)")
define(Vector3, "(%g, %g, %g)")
define(Vector4, "(%g, %g, %g, %g)")

function Vector3.Cross(a, b) return Vector3.New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end
