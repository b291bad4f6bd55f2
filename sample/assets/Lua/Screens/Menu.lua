local Screens = require("App.Screens")

local Menu = { back = "Title" }

Menu.places = {
  { screen = "Town", icon = "map" },
  { screen = "Mail", icon = "mail" },
  { screen = "Bag", icon = "bag" },
  { screen = "Isles", icon = "cards" },
  { screen = "Heroes", icon = "user" },
  { screen = "Workshop", icon = "hand" },
  { screen = "Festival", icon = "spark" },
  { screen = "Chat", icon = "chat" },
  { screen = "Book", icon = "book" },
  { screen = "Film", icon = "film" },
  { screen = "Notices", icon = "news" },
  { screen = "Account", icon = "share" },
  { screen = "Update", icon = "download" },
  { screen = "Settings", icon = "gear" },
}

local COLUMNS = 7

function Menu.Open(view)
  for i, place in ipairs(Menu.places) do
    local tile = Engine.Object.Instantiate(view.tile, view.transform).transform
    local column, row = (i - 1) % COLUMNS, math.floor((i - 1) / COLUMNS)
    tile:SetAnchoredPositionXY((column - (COLUMNS - 1) / 2) * 180, 100 - row * 216)
    tile:Find("Icon"):GetComponent(typeof(Engine.UI.Image)).sprite =
      Zarn.AssetsUtils.LoadSpriteFromAltas("UI/Icons/" .. place.icon)
    local button = tile:GetComponent(typeof(Engine.UI.Button))
    button:SetText(Zarn.Lang.Get(place.screen))
    button:AddClickListener(function() Screens.Open(place.screen) end)
    tile:SetActive(true)
  end
end

function Menu.Close() Zarn.AssetsUtils.Unload("UI/Icons!Altas", #Menu.places) end

return Menu
