-- The opening film. It plays on a camera of its own, behind the interface, so that the Skip button lies over it.

local Backdrop = require("App.Backdrop")
local Options = require("App.Options")
local Screens = require("App.Screens")

local Film = { back = false }

function Film.Open(view)
  Backdrop.SetVisible(false)
  Zarn.SoundManager.Instance:StopBackground()

  local movie = view.projector:GetComponent(typeof(MoviePlayBehaviour))
  movie.endMovieCallback = function() Screens.Open("Menu") end
  movie:GetComponent(typeof(Engine.Video.VideoPlayer)).volume = Options.Get("music")
  movie:PlayByUrl("Films/opening.mp4")

  local function skip() movie:Skip() end
  view.skipButton:AddClickListener(skip)
  view:GetComponent(typeof(Zarn.UIKeyHandler)).OnUIKeyEscapeCallback = skip
end

function Film.Close()
  Backdrop.SetVisible(true)
  Zarn.SoundManager.Instance:PlayBackground("Sounds/theme", 1, 1, true)
end

function Film.Tour(view)
  local player = view.projector:GetComponent(typeof(Engine.Video.VideoPlayer))
  repeat
    assert(player.isPlaying, "the film has stopped")
    Yield()
  until player.time > 1.5
end

return Film
