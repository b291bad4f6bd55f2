-- The bridge's script library. The host requires this module before the main script, and calls the entry points that
-- it returns in every frame.

require("Support.Vectors")
require("Support.Quaternion")
require("Support.Color")
require("Support.Rect")
local listeners = require("Support.Frame")
local resume = require("Support.Routines")
require("Support.Timer")

return {
  FixedUpdate = function(fixedDeltaTime)
    listeners.fixedUpdate:Raise(fixedDeltaTime)
    resume("fixedStep")
  end,
  Update = function(deltaTime, unscaledDeltaTime)
    listeners.update:Raise(deltaTime, unscaledDeltaTime)
    resume("update")
  end,
  LateUpdate = function() listeners.lateUpdate:Raise() end,
  EndOfFrame = function() resume("endOfFrame") end,
}
