-- The notice board is a web page, so it changes without an update. Its links of the form zarn://open/X open screens.

local Config = require("App.Config")
local Screens = require("App.Screens")

local Notices = {}

local destinations = { Film = true, Settings = true, Update = true }

local function webViewOf(view) return view.board:GetComponentInChildren(typeof(WebView)) end

function Notices.Open(view)
  local panel = view.board:GetComponent(typeof(WebPanelMgr))
  -- Where this machine cannot show web pages at all, the screen says so and stays.
  local opened, failure = pcall(panel.SetUrl, panel, Config.webAddress .. "/notices/index.html")
  if not opened then
    view.unavailable = failure
    view.statusLabel.text = "The notices cannot be shown here."
    return
  end

  local web = webViewOf(view)
  web.onPageErrorReceived = function(_, reason)
    view.failure = reason
    view.statusLabel.text = "The notices cannot be reached."
  end
  web.onMessageReceived = function(message)
    if message == "zarn://ready" then view.ready = true end
    -- A page is not to be trusted with the name of just any module.
    local screen = message:match("^zarn://open/(%a+)$")
    if destinations[screen] then Screens.Open(screen) end
  end
end

function Notices.Tour(view)
  if view.unavailable then return end
  local web = webViewOf(view)
  repeat
    assert(not view.failure, view.failure)
    Yield()
  until web.isShown and view.ready
end

return Notices
