-- Lantern Isles, the sample game. The host runs this file and calls Main, at start-up and again after an update.

local Backdrop = require("App.Backdrop")
local Config = require("App.Config")
local Options = require("App.Options")
local Screens = require("App.Screens")
local Server = require("App.Server")

function Main()
  Options.Apply()
  Zarn.Core.ButtonSoundEffect = "Sounds/click"
  Zarn.SoundManager.Instance:PlayBackground("Sounds/theme", 1, 1, true)
  Backdrop.Create()
  Screens.Open(Zarn.UpdateManager.Instance.IsFromLastUpdate and "Update" or "Title")
  if Config.tourRounds then require("App.Tour").Start(Config.tourRounds) end
end

-- Scene objects outlive the scripts that made them, so these scripts clear away theirs before the next ones start.
function OnApplicationQuit()
  Screens.Close()
  Backdrop.Destroy()
  Server.Close()
end

function OnLevelWasLoaded() end

function OnApplicationPause(paused) Engine.Time.timeScale = paused and 0 or 1 end
