-- The host asks for a script object when a cell of a list, or an item of a grid, wakes. Here they need nothing but the
-- widgets that their templates bind.

local function bind(cell)
  cell:AllVarBind()
  return {}
end

CreateVorelScrollerCellViewFromHost = bind
CreateGridCellFromHost = bind
