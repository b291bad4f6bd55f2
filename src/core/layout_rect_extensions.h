#pragma once

#include <tuple>

#include "platform/engine/canvas/layout_rect.h"

/// What scripts call as members of layout rectangles.
namespace LayoutRectExtensions {

using Engine::LayoutRect;

void SetDefaultScale(LayoutRect& rect);
void SetPivotAndAnchors(LayoutRect& rect, Vector2 place);

Vector2 GetSize(const LayoutRect& rect);
float GetWidth(const LayoutRect& rect);
float GetHeight(const LayoutRect& rect);
/// The rectangle grows and shrinks around its pivot.
void SetSize(LayoutRect& rect, Vector2 size);
void SetWidth(LayoutRect& rect, float width);
void SetHeight(LayoutRect& rect, float height);

/// Each puts that point of the rectangle at a position in the parent's space, and keeps the depth.
void SetPositionOfPivot(LayoutRect& rect, Vector2 position);
void SetLeftBottomPosition(LayoutRect& rect, Vector2 position);
void SetLeftTopPosition(LayoutRect& rect, Vector2 position);
void SetRightBottomPosition(LayoutRect& rect, Vector2 position);
void SetRightTopPosition(LayoutRect& rect, Vector2 position);

void SetAnchoredPositionXY(LayoutRect& rect, float x, float y);
std::tuple<float, float> GetAnchoredPositionXY(const LayoutRect& rect);

/// Moves the pivot and leaves a rectangle that is not stretched where it is. Its depth becomes 0.
void ModifyPivot(LayoutRect& rect, Vector2 pivot);

}  // namespace LayoutRectExtensions
