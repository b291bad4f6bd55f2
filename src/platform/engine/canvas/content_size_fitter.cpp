/*
 * Sets its own rectangle, one axis at a time, to the minimum or preferred size that
 * Layout::Measure() finds for its object.
 */
#include "platform/engine/canvas/content_size_fitter.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(ContentSizeFitter);

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
  fields.Add("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
      .Add("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
  m_fits[axis] = mode;
  SetDirty();
}

void ContentSizeFitter::Arrange(int axis) {
  // An unconstrained axis keeps the size it has, so the two axes can be fitted independently.
  if (m_fits[axis] == FitMode::Unconstrained) return;
  const LayoutSizes sizes = Layout::Measure(GetSceneObject(), axis);
  LayoutRect::Of(*this).SetSizeAlong(axis, m_fits[axis] == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace Engine
