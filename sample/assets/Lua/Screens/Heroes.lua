-- A skeleton, a layered character, and a speech bubble that an animator shows and hides.

local Heroes = {}

local WITCH, IDLE, LAUGH = "Characters/Witch/Witch", "Characters/Witch/Idle", "Characters/Witch/Laugh"

local function setUpFox(view)
  local fox = Engine.Object.Instantiate(view.foxPattern, view.stand.transform)
  local state = fox:GetComponent(typeof(Skeleton.SkeletonGraphic)).state
  state.defaultMix = 0.15
  view.walkButton:AddClickListener(function() state:SetAnimation(0, "Walk", true) end)
  view.restButton:AddClickListener(function() state:SetAnimation(0, "Idle", true) end)
  view.jumpButton:AddClickListener(function()
    state:SetAnimation(0, "Jump", false)
    state:AddAnimation(0, "Walk", true, 0)
  end)
  view.foxState = state
end

local function setUpWitch(view)
  local player = view.portrait:GetComponent(typeof(Zarn.PuppetPlayer))
  player:Play(WITCH)
  player:UpdateMotion(IDLE)
  view.laughButton:AddClickListener(function()
    player:UpdateMotion(LAUGH)
    -- A motion that has been played before waits for its turn.
    player:UpdateMotion(IDLE)
  end)
end

local function setUpBubble(view)
  local bubble = view.bubble:GetComponent(typeof(AnimatorCtrl))
  bubble.OnShowEnd = function() view.isTalking = true end
  bubble.OnHideEnd = function() view.isTalking = false end
  view.talkButton:AddClickListener(function()
    if view.isTalking then bubble:StartHideAnim() else bubble:StartShowAnim() end
  end)
end

function Heroes.Open(view)
  setUpFox(view)
  setUpWitch(view)
  setUpBubble(view)
end

-- The player keeps what it has loaded until it is given back.
function Heroes.Close()
  for _, path in ipairs({ WITCH, IDLE, LAUGH }) do Zarn.AssetsUtils.Unload(path, 1) end
end

function Heroes.Tour(view)
  view.jumpButton.onClick:Invoke()
  view.laughButton.onClick:Invoke()
  for _, talks in ipairs({ true, false, true }) do
    view.talkButton.onClick:Invoke()
    WaitForSeconds(0.5)
    assert(view.isTalking == talks, "the bubble does not follow its button")
  end
  assert(view.foxState:GetCurrent(0).animation.name == "Walk", "the fox does not walk on after its jump")
end

return Heroes
