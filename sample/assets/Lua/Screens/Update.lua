local Config = require("App.Config")
local Release = require("App.Release")
local Updater = require("App.Updater")

local Update = {}

local function check() Updater.Check(Config.webAddress .. "/update") end

-- For each state of the updater: what the screen says, and what its button does.
local states = {
  checking = { text = "Looking for an update..." },
  current = { text = "You have the latest version.", button = "Check again", act = check },
  available = { text = "Version $version is waiting ($size KB).", button = "Update", act = Updater.Install },
  installing = { text = "Updating... $percent%" },
  installed = { text = "Done. Starting the new version..." },
  failed = { text = "The update did not get through.", button = "Try again", act = check },
}

local function show(view)
  local state, offer = states[Updater.state], Updater.offer
  view.status.text = state.text:gsub("%$(%a+)", {
    version = offer and offer.version,
    size = offer and math.ceil(offer.archive.size / 1024),
    percent = math.floor(Updater.progress * 100),
  })
  view.reason.text = Updater.failure or ""
  view.bar.value = Updater.state == "current" and 1 or Updater.progress
  view.button:SetActive(state.button ~= nil)
  view.button:SetText(state.button or "")
end

function Update.Open(view)
  view.version.text = ("Version %d: %s"):format(Zarn.UpdateManager.Instance.Final.Version, Release.name)
  view.notes.text = Release.notes
  view.button:AddClickListener(function()
    states[Updater.state].act()
    show(view)
  end)
  check()
  -- A player who leaves the screen lets the update go on, and gets it on coming back or at the next start.
  view.watch = StartRoutine(function()
    while Updater.state ~= "installed" do
      show(view)
      Yield()
    end
    show(view)
    WaitForSeconds(0.6)
    Updater.Restart()
  end)
end

function Update.Close(view) StopRoutine(view.watch) end

-- It stops short of installing, since the restart would end the tour.
function Update.Tour()
  repeat Yield() until Updater.state ~= "checking"
  assert(Updater.state ~= "failed", Updater.failure)
  Yield()
end

return Update
