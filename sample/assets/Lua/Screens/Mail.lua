-- A long list whose rows differ in height. Only the rows in view exist.

require("App.Cells")
local Server = require("App.Server")

local Mail = {}

local SEALED, OPENED = Color.New(1, 0.82, 0.48, 1), Color.New(0.6, 0.56, 0.8, 1)

local claimed = {}

local function fill(cell, letter, index)
  local waiting = letter.gift and not claimed[index]
  cell.sender.text = index .. ". " .. letter.sender
  cell.body.text = table.concat(letter.lines, "\n")
  cell.seal.color = waiting and SEALED or OPENED
  cell.claim:SetActive(waiting)
  cell.claim:AddClickListener(function()
    claimed[index] = true
    fill(cell, letter, index)
  end)
  return cell
end

local function show(view, mail)
  local letters = mail.letters
  view.list.Delegate = Zarn.LuaVorelScrollerDelegate.Create(
    function() return #letters end,
    function(_, index) return 70 + 29 * #letters[index].lines end,
    function(list, index) return fill(list:GetCellView(list:GetCellPrefab()), letters[index], index) end)
end

function Mail.Open(view) view.fetch = Server.Fill(view, "mail", show) end

function Mail.Tour(view)
  Yield(view.fetch)
  WaitForSeconds(0.1)
  local easing = Lib.Enum("VorelUI.VorelScroller.VorelScroller.TweenType", "easeInOutCubic")
  view.list:JumpToDataIndex(250, 0, 0, false, easing, 1)
  repeat Yield() until not view.list.IsTweening
  Yield()
  assert(view.list:GetCellByIndex(250).sender.text:find("^251"), "the list did not reach its letter")
end

return Mail
