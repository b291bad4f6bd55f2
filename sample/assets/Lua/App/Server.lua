-- The link to the game server. It connects and logs in when it is first needed, and again after it was lost.
--
--   local profile, failure = Server.Ask("profile")   -- inside a routine

local Config = require("App.Config")

local Server = {}

local PATIENCE = 10 -- seconds
local UNREACHABLE = "The game server cannot be reached just now."

local user, password = "guest", ""
local link -- { client, isReady, failure, waiting: the requests sent, whose answers come in the same order }

local function drop(failure)
  if not link then return end
  local client = link.client
  link.failure, link = failure, nil
  client.OnConnectResultCallback, client.OnLoginResultCallback = nil, nil
  client.OnOneRPCDataFinishCallback, client.OnDisconnectCallback = nil, nil
  client:Destory()
end

local function connect()
  local client = Zarn.RPCClient.New()
  link = { client = client, waiting = {} }
  client.ConnectTimeout = 3600 -- PATIENCE bounds the whole request instead.
  client.OnConnectResultCallback = function(ok)
    if ok then client:Login(user, password, "isles", Zarn.RPCData.New()) else drop(UNREACHABLE) end
  end
  client.OnLoginResultCallback = function(ok, data)
    if ok then link.isReady = true else drop(data.ErrorMessage) end
  end
  client.OnOneRPCDataFinishCallback = function(data)
    local oldest = link.waiting[1]
    if oldest and oldest.command == data.Cmd then table.remove(link.waiting, 1).answer = data:ToTable() or {} end
  end
  -- An answer may have been lost with the link, so the next request starts afresh.
  client.OnDisconnectCallback = function() drop(UNREACHABLE) end
  client:Connect(Config.gameHost, Config.gamePort)
end

-- Gives the answer, or nil and a reason that a player can read.
function Server.Ask(command, parameters)
  if not link then connect() end
  local own, deadline = link, os.time() + PATIENCE
  local function waitFor(isThere)
    while not isThere() and not own.failure do
      if os.time() > deadline then drop(UNREACHABLE) else Yield() end
    end
  end

  waitFor(function() return own.isReady end)
  if own.failure then return nil, own.failure end
  local request, data = { command = command }, Zarn.RPCData.New()
  data.Cmd = command
  data:FromTable(parameters or {})
  own.client:SendData(data)
  table.insert(own.waiting, request)

  waitFor(function() return request.answer end)
  if not request.answer then return nil, own.failure end
  if request.answer.error then return nil, request.answer.error end
  return request.answer
end

-- For a screen with a label `notice`, which tells of the wait or the failure. `show(view, answer)` is called only if
-- the screen is still open. Gives the routine.
function Server.Fill(view, command, show)
  view.notice.text = "One moment..."
  return StartRoutine(function()
    local answer, failure = Server.Ask(command)
    if not Engine.Object.IsAlive(view) then return end
    view.notice.text = failure or ""
    if answer then show(view, answer) end
  end)
end

function Server.Close() drop(UNREACHABLE) end

-- Later requests are made as this user.
function Server.SetUser(name, secret)
  if name ~= user or secret ~= password then Server.Close() end
  user, password = name, secret
end

return Server
