-- A long list whose rows differ in height. Only the rows in view exist.

require("App.Cells")

local Mail = {}

local COUNT = 500
local LETTERS = {
  { sender = "The harbour master", gift = true, "Your crate of lamp oil has come in on the morning ferry." },
  { sender = "Mirel the witch", "The fox has eaten my star chart again.", "Bring three moon leaves and I shall draw you",
    "a new way to Frost Peak." },
  { sender = "The lantern guild", gift = true, "Forty lanterns lit in a single night!", "Please accept this with our thanks." },
  { sender = "Old Tobin", "Fog on the east bridge. Take a light." },
  { sender = "The festival council", gift = true, "The fireworks begin at dusk on Blossom Isle.", "Here is a token for the stalls." },
}
local SEALED, OPENED = Color.New(1, 0.82, 0.48, 1), Color.New(0.6, 0.56, 0.8, 1)

local claimed = {}

local function letterAt(index) return LETTERS[(index - 1) % #LETTERS + 1] end

local function fill(cell, index)
  local letter = letterAt(index)
  local waiting = letter.gift == true and not claimed[index]
  cell.sender.text = index .. ". " .. letter.sender
  cell.body.text = table.concat(letter, "\n")
  cell.seal.color = waiting and SEALED or OPENED
  cell.claim:SetActive(waiting)
  cell.claim:AddClickListener(function()
    claimed[index] = true
    fill(cell, index)
  end)
  return cell
end

function Mail.Open(view)
  view.list.Delegate = Zarn.LuaVorelScrollerDelegate.Create(
    function() return COUNT end,
    function(_, index) return 70 + 29 * #letterAt(index) end,
    function(list, index) return fill(list:GetCellView(list:GetCellPrefab()), index) end)
end

function Mail.Tour(view)
  local easing = Lib.Enum("VorelUI.VorelScroller.VorelScroller.TweenType", "easeInOutCubic")
  view.list:JumpToDataIndex(250, 0, 0, false, easing, 1)
  repeat Yield() until not view.list.IsTweening
  Yield()
  assert(view.list:GetCellByIndex(250).sender.text:find("^251"), "the list did not reach its letter")
end

return Mail
