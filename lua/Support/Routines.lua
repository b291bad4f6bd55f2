-- Work spread over frames: StartRoutine(fn, ...) runs fn up to its first wait, and the waits below go on from there.

local Time, logException = Engine.Time, Engine.Log.Exception

local Routine = {} -- the metatable that marks what StartRoutine returns

local routines = {} -- in the order started
local byThread = {}
local pass = 0

local function step(routine, ...)
  -- A bare coroutine.yield() waits for the next frame.
  routine.moment, routine.deadline = "update", 0
  local ok, message = coroutine.resume(routine.thread, ...)
  routine.frame, routine.pass = Time.frameCount, pass
  if not ok then logException(debug.traceback(routine.thread, tostring(message))) end
  if not ok or coroutine.status(routine.thread) == "dead" then routine.isDone = true end
end

function StartRoutine(fn, ...)
  local routine = setmetatable({ thread = coroutine.create(fn), isDone = false }, Routine)
  routines[#routines + 1], byThread[routine.thread] = routine, routine
  step(routine, ...)
  return routine
end

-- A routine that stops itself goes on until its next wait.
function StopRoutine(routine)
  if getmetatable(routine) == Routine then routine.isDone = true end
end

local function wait(moment, deadline)
  local routine = byThread[coroutine.running() or false]
  if not routine then error("only a function that StartRoutine started can wait", 3) end
  routine.moment, routine.deadline = moment, deadline or 0
  coroutine.yield()
end

function WaitForSeconds(seconds) wait("update", Time.time + seconds) end

function WaitForFixedStep() wait("fixedStep") end

function WaitForEndOfFrame() wait("endOfFrame") end

-- Waits for the next frame and then, given a routine or a load, until that is done.
function Yield(operation)
  local hasEnd = type(operation) == "table" or type(operation) == "userdata"
  repeat
    wait("update")
  until not hasEnd or operation.isDone ~= false
end

local function isDue(routine, moment)
  if routine.isDone or routine.moment ~= moment or routine.pass == pass then return false end
  return moment ~= "update" or (routine.frame < Time.frameCount and not (Time.time < routine.deadline))
end

return function(moment)
  pass = pass + 1
  for i = 1, #routines do
    if isDue(routines[i], moment) then step(routines[i]) end
  end
  local kept = 0
  for i = 1, #routines do
    local routine = routines[i]
    routines[i] = nil
    if routine.isDone then
      byThread[routine.thread] = nil
    else
      kept = kept + 1
      routines[kept] = routine
    end
  end
end
