-- Timer.New(fn, seconds, loop, unscaled):Start() calls fn every so many seconds: `loop` times (once unless given), or
-- until Stop() when that is negative.

Timer = {}
Timer.__index = Timer

function Timer.New(fn, seconds, loop, unscaled)
  return setmetatable({ fn = fn, seconds = seconds, loop = loop or 1, unscaled = unscaled }, Timer)
end

function Timer:Start()
  self:Stop()
  local left, firings = self.seconds, 0
  self.unsubscribe = Frame.OnUpdate(function(deltaTime, unscaledDeltaTime)
    left = left - (self.unscaled and unscaledDeltaTime or deltaTime)
    if left > 0 then return end
    left, firings = left + self.seconds, firings + 1
    if self.loop >= 0 and firings >= self.loop then self:Stop() end
    self.fn()
  end)
  return self
end

function Timer:Stop()
  if self.unsubscribe then self.unsubscribe() end
  self.unsubscribe = nil
end
