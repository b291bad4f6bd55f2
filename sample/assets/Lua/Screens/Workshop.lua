-- Three pages under tabs: a chart to zoom, charms to drag onto a lantern, and a long press that lights it.

local Workshop = {}

local FULL = { 10, 10, 10, 10, 10 } -- glow, lift, luck, guard and calm: the radar's axes
local PLAIN = { 3, 3, 3, 3, 3 }
local CHARMS = {
  potion = { 4, 2, 0, 0, 0 },
  leaf = { 0, 4, 0, 0, 2 },
  star = { 2, 0, 4, 0, 0 },
  shield = { 0, 0, 1, 5, 0 },
  heart = { 0, 0, 1, 1, 4 },
}

local function imageOf(object) return object.transform:Find("Icon"):GetComponent(typeof(Engine.UI.Image)) end

-- The pager turns one page at a time, so a far tab is reached in steps.
local function followTabs(view)
  local page = view.pager:LuaCurPage()
  if page == view.wantedPage then view.wantedPage = nil end
  if not view.wantedPage then
    view["tab" .. page]:SetOnWithoutNotify(true)
  elseif view.wantedPage > page then
    view.pager:NextPage()
  else
    view.pager:PreviousPage()
  end
end

local function openTabs(view)
  view.pager = view.pages:GetComponent(typeof(Zarn.ScrollPage))
  view.pager.OnPageChange = function() followTabs(view) end
  for page = 1, 3 do
    view["tab" .. page].onValueChanged:AddListener(function(isOn)
      if not isOn then return end
      view.wantedPage = page
      followTabs(view)
    end)
  end
end

-- Two fingers zoom by themselves; the buttons are for a mouse.
local function openChart(view)
  local chart = view.chart
  local function zoom(factor)
    chart:SceneShrink(math.max(chart.MinScale, math.min(chart.content.localScale.x * factor, chart.MaxScale)), 0.2)
  end
  view.zoomIn:AddClickListener(function() zoom(1.5) end)
  view.zoomOut:AddClickListener(function() zoom(1 / 1.5) end)
end

local function drawRadar(view)
  view.values = { unpack(PLAIN) }
  for _, charm in pairs(view.fitted) do
    for axis, bonus in ipairs(CHARMS[charm]) do view.values[axis] = math.min(view.values[axis] + bonus, FULL[axis]) end
  end
  view.radar:GetComponent(typeof(UIDrawRadar)):UpdateDate(FULL, view.values)
end

local function fit(view, socket, charm)
  local icon = imageOf(socket)
  icon.sprite, icon.enabled = imageOf(charm).sprite, true
  view.fitted[socket.name] = charm.name
  drawRadar(view)
end

local function openCharms(view)
  view.fitted = {}
  drawRadar(view)
  for _, charm in ipairs(view.charms:GetComponentsInChildren(typeof(Zarn.UIDragable)):ToTable()) do
    charm.renderCam = UIRoot2d.GetInstance().uiCamera
    charm.beginHandler = function(copy) copy:SetActive(true) end
    charm.endHandler = function(copy) Engine.Object.Destroy(copy) end
  end
  for _, socket in ipairs(view.sockets:GetComponentsInChildren(typeof(Zarn.UIDropable)):ToTable()) do
    socket.enterHandler = function(dragged) socket.transform:SetLocalScale(CHARMS[dragged.name] and 1.15 or 1) end
    socket.exitHandler = function() socket.transform:SetLocalScale(1) end
    socket.dropHandler = function(dragged)
      socket.transform:SetLocalScale(1)
      if CHARMS[dragged.name] then fit(view, socket, dragged) end
    end
  end
end

-- The blur captures the screen when it is switched on, so the card stays away until that is done.
local function showPopup(view)
  view.card:SetActive(false)
  view.blur:GetComponent(typeof(UIEffects.CapturedBlurImage)).OnEndUpdateRT = function()
    view.verdict.text = ("It rises with a glow of %d and a lift of %d."):format(view.values[1], view.values[2])
    view.card:SetActive(true)
    view.card.transform:SetLocalScale(0.7)
    Tween.LocalScale(view.card.transform, Vector3.New(1, 1, 1), 0.25):SetEasing(Engine.Easing.OutBack)
  end
  view.popup:SetActive(true)
end

local function openFlame(view)
  local press = view.flame:GetComponent(typeof(LongPressOrClickEventTrigger))
  press.OnLongPressBegin = function()
    if view.popup.activeSelf then return end
    view.ring.fillAmount = view.ring.fillAmount + Engine.Time.deltaTime
    if view.ring.fillAmount >= 1 then showPopup(view) end
  end
  press.OnLongPressExit = function() view.ring.fillAmount = 0 end
  view.closeButton:AddClickListener(function() view.popup:SetActive(false) end)
end

function Workshop.Open(view)
  openTabs(view)
  openChart(view)
  openCharms(view)
  openFlame(view)
end

function Workshop.Tour(view)
  view.zoomIn.onClick:Invoke()
  showPopup(view)
  WaitForSeconds(0.3)
  assert(view.card.activeSelf, "the pop-up did not appear")
  view.closeButton.onClick:Invoke()
  view.tab2.isOn = true
  for number, charm in ipairs({ "potion", "shield" }) do
    fit(view, view.sockets.transform:GetChild(number - 1), view.charms.transform:Find(charm))
  end
  WaitForSeconds(0.5)
  assert(view.pager:LuaCurPage() == 2, "the page did not turn")
end

return Workshop
