#pragma once

#include <string_view>

namespace Bridge {

// The script side of the classes. Member lookup is written in Lua because the compiler can then see through it: a call
// costs no more than one through a plain table of methods.
inline constexpr std::string_view kClassesLua = R"lua(
local getField, setField = ...
local error, getmetatable, next, pairs, setmetatable = error, getmetatable, next, pairs, setmetatable
local tostring, type = tostring, type
local find, sub = string.find, string.sub
local globals = _G
local helpers = {}

-- The members that the objects of a class see, those of its bases included, by class.
local flattened = {}

local function flatten(class, into)
  if class.base then flatten(class.base, into) end
  for name, method in pairs(class.methods) do into.methods[name], into.getters[name], into.setters[name] = method end
  for name, get in pairs(class.getters) do into.getters[name], into.methods[name], into.setters[name] = get end
  for name, set in pairs(class.setters) do into.setters[name], into.methods[name] = set end
  into.methods.New = nil
end

local function inherited(class, section, key)
  return class and (class[section][key] or inherited(class.base, section, key))
end

local function refuse(class, key)
  error(("%s of %s is read-only"):format(tostring(key), class.name), 3)
end

-- Through the class table, `bare` is set: a variable of an object then has no object, and its accessor says so.
local function readClass(class, key, bare)
  local value = class.methods[key]
  if value == nil then value = class.fields[key] end
  if value ~= nil then return value end
  local get = class.staticGetters[key]
  if get then return get() end
  get = bare and (class.getters[key] or class.setters[key])
  if get then return get(nil) end
  if class.base and key ~= "New" then return readClass(class.base, key, bare) end
end

function helpers.describe(name, base)
  local class = {
    name = name, base = base, methods = {}, getters = {}, setters = {}, staticGetters = {}, staticSetters = {},
    fields = {}, -- what scripts have added
  }
  local meta = { class = class }
  function meta.__index(_, key) return readClass(class, key, true) end
  function meta.__newindex(_, key, value)
    local set = inherited(class, "staticSetters", key)
    if set then return set(value) end
    if inherited(class, "staticGetters", key) then refuse(class, key) end
    set = inherited(class, "setters", key) or inherited(class, "getters", key)
    if set then return set(nil, value) end
    if inherited(class, "methods", key) then
      -- A script wraps a bound function: the objects must see its version too.
      class.methods[key] = value
      for other, members in pairs(flattened) do flatten(other, members) end
    else
      class.fields[key] = value
    end
  end
  function meta.__tostring() return name end
  class.table = setmetatable({}, meta)
  return class, class.table
end

-- Whether its objects offer no more than every object does.
local function isUnbound(class)
  if class.isPublished or next(class.methods) or next(class.getters) then return false end
  return not class.base.base or isUnbound(class.base)
end

function helpers.metatable(class)
  local methods, getters, setters = {}, {}, {}
  flattened[class] = { methods = methods, getters = getters, setters = setters }
  flatten(class, flattened[class])
  local getItem, setItem = methods[".geti"], methods[".seti"]

  local function readOther(self, key)
    if getItem and type(key) == "number" then return getItem(self, key) end
    local value = getField(self, key)
    if value ~= nil then return value end
    return readClass(class, key)
  end

  local meta = { __metatable = class.name }
  for name, method in pairs(methods) do
    if type(name) == "string" and name:sub(1, 2) == "__" then meta[name] = method end
  end
  function meta.__index(self, key)
    local method = methods[key]
    if method then return method end
    local get = getters[key]
    if get then return get(self) end
    return readOther(self, key)
  end
  function meta.__newindex(self, key, value)
    local set = setters[key]
    if set then return set(self, value) end
    if setItem and type(key) == "number" then return setItem(self, key, value) end
    set = inherited(class, "staticSetters", key)
    if set then return set(value) end
    if getters[key] or methods[key] or inherited(class, "staticGetters", key) then refuse(class, key) end
    return setField(self, key, value)
  end
  return meta, isUnbound(class)
end

-- Hundreds of names are published at start-up: a plain search for the dots keeps that quick, where a pattern would
-- try every position.
function helpers.publish(path, value)
  local module, start = globals, 1
  while true do
    local dot = find(path, ".", start, true)
    if not dot then break end
    if dot > start then
      local name = sub(path, start, dot - 1)
      if not module[name] then module[name] = {} end
      module = module[name]
    end
    start = dot + 1
  end
  local last = sub(path, start)
  -- What is nested in a class may have come before the class.
  local earlier = rawget(module, last)
  if type(earlier) == "table" and not getmetatable(earlier) then
    for name, nested in pairs(earlier) do value[name] = nested end
  end
  if module == globals then rawset(module, last, value) else module[last] = value end
end

function helpers.constant(value)
  return function() return value end
end

return helpers
)lua";

}  // namespace Bridge
