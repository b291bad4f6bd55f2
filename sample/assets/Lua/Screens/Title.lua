local Release = require("App.Release")
local Screens = require("App.Screens")

local Title = { back = false }

-- The very first game begins with the film.
local function play()
  local seen = Engine.Preferences.HasKey("filmSeen")
  Engine.Preferences.SetInt("filmSeen", 1)
  Screens.Open(seen and "Menu" or "Film")
end

function Title.Open(view)
  view.versionLabel.text = Engine.Application.version .. " " .. Release.name
  view.playButton:AddClickListener(play)
  view.settingsButton:AddClickListener(function() Screens.Open("Settings") end)
  Tween.LocalScale(view.playButton.transform, Vector3.New(1.04, 1.04, 1), 0.9)
    :SetEasing(Engine.Easing.InOutSine)
    :SetLoops(-1, true)
end

return Title
