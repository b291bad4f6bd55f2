/*
 * Stores a cell view's identifier alone; the indices and `active` are set while the list runs.
 */
#include "ui/lists/vorel_scroller_cell_view.h"

#include "platform/engine/scene/fields.h"

namespace VorelUI {

STORED_TYPE(VorelScrollerCellView);

void VorelScrollerCellView::Describe(Engine::Fields<VorelScrollerCellView>& fields) {
  fields.Add("cellIdentifier", &VorelScrollerCellView::cellIdentifier);
}

}  // namespace VorelUI
