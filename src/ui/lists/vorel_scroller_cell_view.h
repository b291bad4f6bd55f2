#pragma once

#include "platform/engine/scene/component.h"

namespace VorelUI {

/// What a list shows for one cell. The list sets the indices, which count from 0, and `active`.
class VorelScrollerCellView : public Engine::Component {
  OBJECT(Component, "VorelUI.VorelScroller.VorelScrollerCellView");

  static void Describe(Engine::Fields<VorelScrollerCellView>& fields);

  virtual void RefreshCellView() {}

  /// A recycled view is used again only in place of a template with the same identifier.
  std::string cellIdentifier;
  /// Its place among the cells, which in a looping list outnumber the items.
  int cellIndex = 0;
  int dataIndex = 0;
  /// Whether it is among the visible ones.
  bool active = false;
};

}  // namespace VorelUI
