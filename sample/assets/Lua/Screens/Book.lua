-- A book of five chapters. The template lists its papers; the tabs turn to them.

local Book = {}

local TURNS = { "OnMouseOnePage", "OnMouseTwoPage", "OnMouseThreePage", "OnMouseFourPage", "OnMouseFivePage" }
local LIT, DIM = Color.New(1, 1, 1, 1), Color.New(0.72, 0.62, 0.66, 1)

local function lightOpenTab(view)
  for chapter = 1, #TURNS do
    view["tab" .. chapter]:GetComponent(typeof(Engine.UI.Image)).color = chapter == view.book.CurrentPaper and LIT or DIM
  end
end

function Book.Open(view)
  local book = view.pages:GetComponent(typeof(Curlix))
  view.book = book
  for chapter, turn in ipairs(TURNS) do
    view["tab" .. chapter]:AddClickListener(function() book[turn](book) end)
  end
  book.OnFlip:AddListener(function() lightOpenTab(view) end)
  lightOpenTab(view)
end

function Book.Tour(view)
  for _, chapter in ipairs({ 5, 2 }) do
    view["tab" .. chapter].onClick:Invoke()
    WaitForSeconds(0.5)
    assert(view.book.CurrentPaper == chapter, "the book did not turn")
  end
  -- Ends with a page in the air, for the picture.
  view.tab3.onClick:Invoke()
  WaitForSeconds(0.05)
end

return Book
