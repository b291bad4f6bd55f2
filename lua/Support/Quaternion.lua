local Quaternion, Vector3 = Quaternion, Vector3
Quaternion.__index = Quaternion

function Quaternion.New(x, y, z, w) return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion) end

function Quaternion.AngleAxis(degrees, axis)
  local half = math.rad(degrees) / 2
  local v = Vector3.Normalized(axis) * math.sin(half)
  return Quaternion.New(v.x, v.y, v.z, math.cos(half))
end

-- Turns about z, then x, then y, in degrees.
function Quaternion.Euler(x, y, z)
  return Quaternion.AngleAxis(y, Vector3.New(0, 1, 0))
    * Quaternion.AngleAxis(x, Vector3.New(1, 0, 0))
    * Quaternion.AngleAxis(z, Vector3.New(0, 0, 1))
end

-- The rotation b followed by a; or the vector b, rotated.
function Quaternion.__mul(a, b)
  local u, v = Vector3.New(a.x, a.y, a.z), Vector3.New(b.x, b.y, b.z)
  if not b.w then return v + 2 * u:Cross(u:Cross(v) + a.w * v) end
  local w = a.w * v + b.w * u + u:Cross(v)
  return Quaternion.New(w.x, w.y, w.z, a.w * b.w - u:Dot(v))
end

function Quaternion.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z and a.w == b.w end
function Quaternion.__tostring(q) return ("(%g, %g, %g, %g)"):format(q.x, q.y, q.z, q.w) end

setmetatable(Quaternion, { __index = function(_, key) return key == "identity" and Quaternion.New() or nil end })
