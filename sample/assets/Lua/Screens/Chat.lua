-- A chat with the ferry's keeper. What the player types passes the word filter, whose list is Lang/badwords.txt.

local Chat = {}

local MAX_ROWS = 30
local REPLIES = {
  "Mind your tongue near the lanterns. They blush.",
  "The fox says hello. He also says you owe him a plum.",
  "Fair winds tonight. We sail at moonrise!",
}

-- Adds a copy of one of the template's hidden rows, and scrolls to it.
local function addRow(view, pattern, text)
  local rows = view.log.content
  if rows.childCount >= MAX_ROWS then Engine.Object.DestroyImmediate(rows:GetChild(0).sceneObject) end
  local row = Engine.Object.Instantiate(pattern, rows)
  row:SetActive(true)
  if text then row:GetComponentInChildren(typeof(Engine.UI.Text)).text = text end
  Engine.Canvas.ForceUpdate()
  view.log.verticalNormalizedPosition = 0
  return row
end

local function send(view)
  local typed = view.input.text
  if not typed:find("%S") then return end
  view.input.text = ""
  view.lastSent = Zarn.WordFilter.Filter(typed)
  addRow(view, view.myRow, view.lastSent)
  addRow(view, view.theirRow, REPLIES[view.lastSent ~= typed and 1 or math.random(2, #REPLIES)])
end

local function sendSticker(view)
  local sticker = addRow(view, view.stickerRow):GetComponentInChildren(typeof(FlickaImage))
  sticker:SetGifFromUrl("Stickers/lantern.gif")
  return sticker
end

function Chat.Open(view)
  view.sendButton:AddClickListener(function() send(view) end)
  view.stickerButton:AddClickListener(function() sendSticker(view) end)
  view.input.onSubmit:AddListener(function()
    send(view)
    view.input:Focus()
  end)
  addRow(view, view.theirRow, "Welcome aboard the cloud ferry, traveller! How was the crossing?")
end

function Chat.Tour(view)
  view.input.text = "Lovely, until a stupid gull took my hat."
  view.sendButton.onClick:Invoke()
  assert(view.lastSent == "Lovely, until a ** gull took my hat.", "the word filter let a word through")

  local sticker = sendSticker(view)
  while tostring(sticker.nowState) == "Loading" do Yield() end
  assert(tostring(sticker.nowState) == "Playing", "the sticker does not play")
  WaitForSeconds(0.45)
end

return Chat
