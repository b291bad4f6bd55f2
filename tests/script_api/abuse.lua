-- Calls every bound function and variable of a class with wrong, nil, destroyed and extreme arguments. The signatures
-- are learnt from the bindings' own error texts. The process has to survive, and every object parameter has to let nil
-- through to its member: the faults are kept for the test to show.

local Abuse = {}

local NAN = 0 / 0
local NUMBERS = { 1, 0, -1, 0.5, 3, 1000, 2 ^ 31 - 1, -2 ^ 31, 1e30, -1e30, 1e300, math.huge, -math.huge, NAN, 1e-30 }
-- No text is a path that leads out of the working folder, or the address of another machine.
local TEXTS = { "a", "", "UI/Thing", "\0", "\255\254", "<b><size=1e9>{0}%s", ("x"):rep(70000) }
local SHAPES = { Vector2 = Vector2, Vector3 = Vector3, Vector4 = Vector4, Quaternion = Quaternion, Color = Color, Rect = Rect }
local HOSTS_ONLY = { ["Zarn.RPCClient.Connect"] = "127.0.0.1" }

local classes = {} -- descriptions by name
local faults = {} -- what went wrong, one line each
local pool = {} -- objects by the name of each class that they are of
local made = {} -- scene objects to clear away

local function discover(module, seen)
  for _, value in pairs(module) do
    if type(value) == "table" and not seen[value] then
      seen[value] = true
      local meta = getmetatable(value)
      local class = type(meta) == "table" and rawget(meta, "class")
      if class then classes[class.name] = class end
      discover(class and class.fields or value, seen)
    end
  end
end

local function sortedKeys(...)
  local keys = {}
  for _, set in ipairs({ ... }) do
    for key in pairs(set) do keys[#keys + 1] = key end
  end
  table.sort(keys)
  return keys
end

local function derives(class, name) return class and (class.name == name or derives(class.base, name)) end

-- What calls return serves as arguments later. Objects of the scene do not, or the host's own would soon be destroyed.
local function keep(ok, ...)
  for i = 1, ok and select("#", ...) or 0 do
    local value = select(i, ...)
    local name = type(value) == "userdata" and getmetatable(value)
    if type(name) == "string" and name ~= "Engine.SceneObject" and not derives(classes[name], "Engine.Transform") then
      local class = classes[name] or { name = name }
      while class do
        pool[class.name] = pool[class.name] or {}
        if #pool[class.name] < 3 then table.insert(pool[class.name], value) end
        class = class.base
      end
    end
  end
  return ok, ...
end

local function newHolder()
  local holder = Engine.SceneObject.New("Holder")
  made[#made + 1] = holder
  pcall(function() holder.transform:SetParent(UIRoot2d.GetInstance().transform, false) end)
  return holder
end

-- A new object of the class or of one derived from it, or else one that a call has returned.
local function make(name)
  local class = classes[name]
  if name == "Engine.SceneObject" or name == "Engine.Object" then return newHolder() end
  if name == "Engine.Transform" then return newHolder().transform end
  if derives(class, "Engine.Component") then
    for _, other in ipairs(class.concrete) do
      local holder = newHolder()
      local ok, component = pcall(holder.AddComponent, holder, typeof(other.table))
      if ok then return component end
    end
  end
  local ok, object = pcall(class and class.methods.New or error)
  return ok and object or pool[name] and pool[name][1]
end

local function list(...) return { n = select("#", ...), ... } end

-- The values to try where `expected` is asked for; the first is a harmless one.
local function candidates(expected)
  if expected:find("^number") or expected == "long" then return list(unpack(NUMBERS)) end
  if expected:find("^string") then return list(TEXTS[1], nil, unpack(TEXTS, 2)) end
  if expected == "boolean" then return list(true, false) end
  if expected == "Lib.Type" then return list(typeof(Engine.Transform), typeof(Engine.Object), typeof(Zarn.Error), nil) end
  local shape = SHAPES[expected]
  if shape then
    local values = list()
    for i, n in ipairs(NUMBERS) do values.n, values[i] = i, shape.New(n, n, n, n) end
    return values
  end
  local loop = {}
  loop.self, loop[1] = loop, loop
  if expected == "table" or expected == "array" then return list({}, { 1, NAN, 1e30 }, { "a", "" }, loop, nil) end
  local class = classes[expected]
  if class and not class.base and expected ~= "Lib.Object" then
    local values = list()
    for i, name in ipairs(sortedKeys(class.staticGetters)) do values.n, values[i] = i, class.table[name] end
    return values
  end
  if class or pool[expected] then
    local doomed = derives(class, "Engine.Object") and not derives(class, "Engine.Asset") and make(expected) or nil
    pcall(function() Engine.Object.DestroyImmediate(doomed.sceneObject) end)
    return list(make(expected), nil, doomed)
  end
  -- A callback, or an object that no script can get.
  return list(function() end, function() error("a callback that fails") end, function() return NAN end, nil)
end

local function complaint(message)
  local position, expected = tostring(message):match("bad argument #(%d+) to '[^']*' %((.-) expected, got")
  return tonumber(position), expected
end

-- Type handles and the operands of the operators are no parameters of a member.
local function isObject(expected)
  if expected == "Lib.Type" then return false end
  local class = classes[expected]
  if class then return class.base ~= nil or expected == "Lib.Object" end
  return pool[expected] ~= nil
end

-- Nil given for an object arrives as no object, which the member may not need: refusing it at the door is a fault.
local function passedNil(ok, message, position, where)
  local line = not ok and tostring(message):match("^[^\n]*") or ""
  local complained, expected = complaint(line)
  if not complained then
    complained, expected = position, line:match("bad value for '[^']*' %((.-) expected, got")
  end
  if complained == position and expected and isObject(expected) and line:find("expected, got nil", 1, true) then
    faults[#faults + 1] = where .. ": " .. line
  end
end

local function fitsCount(message)
  return not tostring(message):find("no overload for method") and not tostring(message):find("invalid arguments to")
end

-- Replaces stand-ins by harmless values until the checks pass, and gives what each position expects.
local function learn(fn, arguments)
  local expected = {}
  while true do
    local ok, message = keep(pcall(fn, unpack(arguments, 1, arguments.n)))
    local position, kind = complaint(not ok and message)
    if not position or expected[position] then return expected, ok or fitsCount(message) end
    expected[position] = kind
    arguments[position] = candidates(kind)[1]
  end
end

local WRONG = coroutine.create(function() end)

local function abuseFunction(class, name, veteran)
  local fn, host = class.methods[name], HOSTS_ONLY[class.name .. "." .. name]
  local guesses = list(1, NAN, 1e30, -1, "a", true, Vector3.New(NAN, 1e30, 0), nil, function() end, {})
  for count = 0, 10 do
    local arguments = { n = count }
    for i = 1, count do arguments[i] = WRONG end
    if host then arguments[2] = host end
    local expected, taken = learn(fn, arguments)
    for position, kind in pairs(expected) do
      local values, harmless = candidates(kind), arguments[position]
      for i = 1, values.n do
        arguments[position] = values[i]
        local where = values[i] == nil and name:sub(1, 2) ~= "__" and class.name .. "." .. name
        local ok, message = keep(pcall(fn, unpack(arguments, 1, count)))
        if where then passedNil(ok, message, position, where) end
        if position > 1 and expected[1] == class.name then
          ok, message = pcall(fn, veteran, unpack(arguments, 2, count))
          if where then passedNil(ok, message, position, where) end
        end
      end
      arguments[position] = harmless
    end
    -- Overloads of one length refuse without saying what they want.
    for _ = 1, not taken and not host and count <= 5 and 12 or 0 do
      for i = 1, count do arguments[i] = guesses[math.random(guesses.n)] end
      if math.random(2) == 1 then arguments[1] = veteran end
      keep(pcall(fn, unpack(arguments, 1, count)))
    end
  end
end

local function abuseVariable(class, name, owners)
  local function write(owner, value) return pcall(function() owner[name] = value end) end
  local function read(owner) keep(pcall(function() return owner[name] end)) end
  local _, message = write(owners(), WRONG)
  local expected = tostring(message):match("bad value for '[^']*' %((.-) expected, got")
  local values = expected and candidates(expected) or list()
  read(owners())
  -- Backwards, so that a static variable ends on the harmless value.
  for i = values.n, 1, -1 do
    for _, owner in ipairs({ owners() }) do
      local ok, message = write(owner, values[i])
      if values[i] == nil then passedNil(ok, message, 2, class.name .. "." .. name) end
      read(owner)
    end
  end
end

-- What a member has left behind lives through whole frames.
local function settle(veteran)
  coroutine.yield()
  coroutine.yield()
  local spared = select(2, pcall(function() return veteran.sceneObject end))
  for i = #made, 1, -1 do
    if made[i] ~= spared then Engine.Object.Destroy(table.remove(made, i)) end
  end
end

function Abuse.ClassNames()
  for name in pairs(package.preload) do pcall(require, name) end
  discover(_G, {})
  local names = sortedKeys(classes)
  for _, name in ipairs(names) do
    local class = classes[name]
    class.concrete = { class }
    for _, other in ipairs(names) do
      if other ~= name and derives(classes[other], name) then table.insert(class.concrete, classes[other]) end
    end
    for variable in pairs(class.staticGetters) do keep(pcall(function() return class.table[variable] end)) end
    for method, fn in pairs(class.methods) do
      if method:find("^Get") then keep(pcall(fn)) end
    end
  end
  return names
end

-- The faults found so far, one line each, and forgets them.
function Abuse.Faults()
  local found = table.concat(faults, "\n")
  faults = {}
  return found
end

-- A function to call between frames until it returns "done".
function Abuse.Steps(className)
  if not next(classes) then Abuse.ClassNames() end
  local class = classes[className]
  return coroutine.wrap(function()
    if class.methods.New then abuseFunction(class, "New") end
    local veteran = make(className)
    for _, name in ipairs(sortedKeys(class.staticGetters, class.getters, class.setters, class.methods)) do
      if class.methods[name] then
        abuseFunction(class, name, veteran)
      elseif class.staticGetters[name] then
        abuseVariable(class, name, function() return class.table end)
      elseif veteran then
        abuseVariable(class, name, function() return make(className), veteran end)
      end
      if not class.staticGetters[name] or class.staticSetters[name] then settle(veteran) end
    end
    settle()
    return "done"
  end)
end

return Abuse
