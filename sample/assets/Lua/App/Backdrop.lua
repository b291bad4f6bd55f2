-- The sky behind every screen, with lanterns rising through it.

local Backdrop = {}

local sky

local function release(pattern, number)
  local lantern = Engine.Object.Instantiate(pattern, sky.transform)
  local x, scale = (number * 277) % 1240 - 620, 0.4 + number % 4 * 0.15
  lantern:SetLocalScale(scale)
  lantern:SetAnchoredPositionXY(x, -430)
  lantern:SetActive(true)
  Tween.AnchoredPosition(lantern, Vector2.New(x + 60, 430), 16 / scale)
    :SetEasing(Engine.Easing.Linear)
    :SetDelay(number * 1.5)
    :SetLoops(-1, false)
end

function Backdrop.Create()
  local layer = UIRoot2d.GetInstance().lowPriorityLayer.transform
  sky = Engine.Object.Instantiate(Zarn.AssetsUtils.Load("UI/Backdrop"), layer)
  for number = 0, 11 do release(sky.transform:Find("Lantern"), number) end
end

-- A screen that shows the scene behind the interface hides the sky meanwhile.
function Backdrop.SetVisible(visible) sky:SetActive(visible) end

function Backdrop.Destroy() Engine.Object.Destroy(sky) end

return Backdrop
