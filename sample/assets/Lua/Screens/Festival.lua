-- Particles, a reward burst and the camera effects. Each effect is an object below the inactive "Patterns", and plays
-- when a copy of it wakes on the stage.

local Festival = {}

-- For how many seconds each is kept. A lens is a camera that draws nothing and reworks the picture so far.
local LENSES = { Ripple = 2, Glitch = 1, Warp = 2, Glow = 2, Mist = 2 }

local function play(view, name)
  return Engine.Object.Instantiate(view.patterns.transform:Find(name), view.stage.transform).sceneObject
end

-- The icons fly to a point of the burst's camera, "Aim", which sees only the coin on the purse.
local function openChest(view)
  Engine.Object.Destroy(play(view, "Reward"), 2)
  view.owned = view.owned + 120
  local function get() return tonumber(view.coins.text) end
  local function set(count) view.coins.text = tostring(math.floor(count + 0.5)) end
  Tween.Value(get, set, view.owned, 0.5):SetDelay(0.7):SetTarget(view)
end

-- It removes itself when its last spark has died.
local function launchFirework(view)
  local firework = play(view, "Firework")
  firework.transform:SetAnchoredPositionXY(math.random(-480, 200), math.random(100, 200))
  return firework
end

local function lookThrough(view, name)
  Engine.Object.Destroy(view.lens)
  view.lens = play(view, name)
  if name == "Warp" then view.lens:SendMessage("StartPassThoughEffect") end
  Engine.Object.Destroy(view.lens, LENSES[name])
end

function Festival.Open(view)
  view.owned = 0
  view.chestButton:AddClickListener(function() openChest(view) end)
  view.fireworkButton:AddClickListener(function() launchFirework(view) end)
  for name in pairs(LENSES) do
    local button = view.bar.transform:Find(name):GetComponent(typeof(Engine.UI.Button))
    button:AddClickListener(function() lookThrough(view, name) end)
  end
end

function Festival.Tour(view)
  for name in pairs(LENSES) do
    lookThrough(view, name)
    WaitForSeconds(0.05)
  end
  Engine.Object.Destroy(view.lens)
  local firework = launchFirework(view)
  openChest(view)
  WaitForSeconds(0.6)
  assert(firework:GetComponent(typeof(Engine.ParticleSystem)).particleCount > 0, "the firework has no sparks")
  assert(view.stage.transform:Find("Reward").childCount > 0, "no coins are under way")
end

return Festival
