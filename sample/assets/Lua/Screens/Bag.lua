-- An inventory: a grid that fills its items as their rows come into view.

require("App.Cells")
local Server = require("App.Server")

local Bag = {}

local KINDS = {
  { icon = "potion", name = "Ember tonic", about = "Warms a traveller through a night of fog." },
  { icon = "gem", name = "Sky crystal", about = "The isles float on these. Do not drop it upwards." },
  { icon = "leaf", name = "Moon leaf", about = "Witches pay well for them, and foxes eat them." },
  { icon = "coin", name = "Ferry token", about = "Good for one crossing, in fair weather." },
  { icon = "sword", name = "Wick trimmer", about = "Rather longer than the work calls for." },
  { icon = "key", name = "Lighthouse key", about = "Old Tobin has been looking for this." },
  { icon = "shield", name = "Storm guard", about = "Keeps a flame alight in any wind." },
}
local PLAIN, CHOSEN = Color.New(0.24, 0.21, 0.47, 1), Color.New(0.55, 0.42, 0.75, 1)

local function kindAt(view, index) return KINDS[view.items[index].kind] end

local function choose(view, index)
  local former, kind = view.chosen and view.grid:GetGridByLuaIndex(view.chosen), kindAt(view, index)
  if former then former.card.color = PLAIN end
  local item = view.grid:GetGridByLuaIndex(index)
  if item then item.card.color = CHOSEN end
  view.chosen, view.title.text, view.about.text = index, kind.name, kind.about
  view.icon.sprite = kind.sprite
end

local function show(view, bag)
  view.items, view.icon.enabled = bag.items, true
  choose(view, 1)

  local function count() return #view.items end
  view.grid.GridScrollerDelegate = Zarn.LuaGridScrollerDelegate.Create(count, function(grid, index)
    local item = grid:GetGridByPrefab("Prefabs/BagItem")
    item.icon.sprite = kindAt(view, index).sprite
    item.amount.text = view.items[index].amount
    item.card.color = index == view.chosen and CHOSEN or PLAIN
    item.button:AddClickListener(function() choose(view, index) end)
  end)
  view.grid:ReloadData()
end

function Bag.Open(view)
  for _, kind in ipairs(KINDS) do kind.sprite = Zarn.AssetsUtils.LoadSpriteFromAltas("UI/Icons/" .. kind.icon) end
  view.icon.enabled = false
  view.fetch = Server.Fill(view, "bag", show)
end

function Bag.Close()
  Zarn.AssetsUtils.Unload("UI/Icons!Altas", #KINDS)
  -- The grid has loaded these two.
  Zarn.AssetsUtils.Unload("Prefabs/BagItem", 1)
  Zarn.AssetsUtils.Unload("Prefabs/Ext/GridScrollerCell", 1)
end

function Bag.Tour(view)
  Yield(view.fetch)
  WaitForSeconds(0.1)
  view.grid:JumpToLuaGridIndex(121)
  WaitForSeconds(0.3)
  view.grid:GetGridByLuaIndex(129).button.onClick:Invoke()
  assert(view.title.text == kindAt(view, 129).name, "the item was not chosen")
end

return Bag
