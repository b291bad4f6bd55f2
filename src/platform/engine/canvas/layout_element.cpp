/*
 * Binds each stored field name to a getter and setter pair instead of the bare member, so that a
 * value written through a field passes through `Change` like one set from code, and marks the
 * layout only when it differs.
 */
#include "platform/engine/canvas/layout_element.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(LayoutElement);

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Add("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout)
      .Add("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
      .Add("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
      .Add("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
      .Add("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
      .Add("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Add("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
}

}  // namespace Engine
