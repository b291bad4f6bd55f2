-- Frame.OnUpdate(fn), Frame.OnLateUpdate(fn) and Frame.OnFixedUpdate(fn) call fn in that phase of every frame from
-- then on. Each returns a function that ends the subscription.

local logException, traceback = Engine.Log.Exception, debug.traceback

local Listeners = {}
Listeners.__index = Listeners

function Listeners:Add(fn)
  if type(fn) ~= "function" then error("function expected, got " .. type(fn), 2) end
  local entry = { fn = fn }
  self[#self + 1] = entry
  return function() entry.fn = nil end
end

-- One that fails is logged and the others go on. One that is added meanwhile is called from the next time.
function Listeners:Raise(...)
  for i = 1, #self do
    local fn = self[i].fn
    if fn then
      local ok, message = xpcall(fn, traceback, ...)
      if not ok then logException(tostring(message)) end
    end
  end
  local kept = 0
  for i = 1, #self do
    local entry = self[i]
    self[i] = nil
    if entry.fn then
      kept = kept + 1
      self[kept] = entry
    end
  end
end

local listeners = {
  update = setmetatable({}, Listeners),
  lateUpdate = setmetatable({}, Listeners),
  fixedUpdate = setmetatable({}, Listeners),
}

Frame = {
  OnUpdate = function(fn) return listeners.update:Add(fn) end,
  OnLateUpdate = function(fn) return listeners.lateUpdate:Add(fn) end,
  OnFixedUpdate = function(fn) return listeners.fixedUpdate:Add(fn) end,
}

return listeners
