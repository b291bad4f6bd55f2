-- Opens every screen in turn, saves a picture of each in the writable folder, and quits.

local Menu = require("Screens.Menu")
local Screens = require("App.Screens")

local Tour = {}

local function capture(fileName)
  local saved = false
  UIRoot2d.GetInstance():CaptureScreen(fileName, function() saved = true end)
  repeat Yield() until saved
end

local function visit(name, withPicture)
  local view, module = Screens.Open(name)
  WaitForSeconds(0.2)
  if module.Tour then module.Tour(view) end
  if withPicture then capture("tour-" .. name:lower() .. ".png") end
end

function Tour.Start(rounds)
  local finished = false
  local tour = StartRoutine(function()
    for round = 1, rounds do
      visit("Title", round == 1)
      visit("Menu", round == 1)
      for _, place in ipairs(Menu.places) do visit(place.screen, round == 1) end
    end
    finished = true
  end)
  StartRoutine(function()
    Yield(tour)
    Engine.Application.Quit(finished and 0 or 1)
  end)
end

return Tour
