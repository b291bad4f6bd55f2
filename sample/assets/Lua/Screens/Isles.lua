-- A carousel: a list that loops, and that snaps a card to its middle. Its template holds the settings for both.

require("App.Cells")

local Isles = {}

local ISLES = {
  { picture = "harbour", name = "Lantern Harbour", about = "Every voyage begins under the old lighthouse." },
  { picture = "blossom", name = "Blossom Isle", about = "It has been spring here for three hundred years." },
  { picture = "frost", name = "Frost Peak", about = "So cold that the lanterns burn blue." },
  { picture = "ember", name = "Ember Rock", about = "Where the first flame was borrowed, and never given back." },
  { picture = "crystal", name = "Crystal Reach", about = "It hums at night, and drifts a little higher each year." },
}

local function travel(view, index, seconds)
  view.list:JumpToDataIndex(index - 1, 0.5, 0.5, false, view.list.snapTweenType, seconds)
  view.caption.text = ISLES[index].about
end

function Isles.Open(view)
  for _, isle in ipairs(ISLES) do isle.sprite = Zarn.AssetsUtils.LoadSpriteFromAltas("UI/Isles/" .. isle.picture) end

  local function card(list, index)
    local cell = list:GetCellView(list:GetCellPrefab())
    cell.title.text, cell.picture.sprite = ISLES[index].name, ISLES[index].sprite
    cell.button:AddClickListener(function() travel(view, index, 0.3) end)
    return cell
  end
  view.list.Delegate = Zarn.LuaVorelScrollerDelegate.Create(function() return #ISLES end, function() return 340 end, card)
  view.list.scrollerSnapped = function(_, _, dataIndex) view.caption.text = ISLES[dataIndex + 1].about end

  -- Loads now rather than in the next frame, so that there is something to jump to.
  view.list:SetForceReload()
  view.list:ReloadData(0.5)
  travel(view, 1, 0)
end

function Isles.Close() Zarn.AssetsUtils.Unload("UI/Isles!Altas", #ISLES) end

function Isles.Tour(view)
  view.list.LinearVelocity = -1800
  WaitForSeconds(1.5)
  assert(view.caption.text == ISLES[3].about, "the carousel did not snap to the third isle")
end

return Isles
