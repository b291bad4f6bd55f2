#include "platform/base/log.h"
#include "platform/engine/animation/easing.h"
#include "platform/engine/scene/time.h"
#include "ui/lists/vorel_scroller.h"

using namespace Engine;

namespace VorelUI {
namespace {

/// Distances below this are rounding.
constexpr float kTolerance = 0.01f;

static_assert(static_cast<int>(TweenType::easeInOutElastic) == static_cast<int>(Easing::InOutElastic));

/// The container's anchored position grows with the scroll position when that runs downwards, and else falls.
float Sense(int axis) { return axis == 1 ? 1 : -1; }

/// From the container's start edge to its pivot.
float PivotInset(const LayoutRect& container, int axis) {
  return container.Size()[axis] * (axis == 1 ? 1 - container.Pivot().y : container.Pivot().x);
}

}  // namespace

float VorelScroller::Clamped(float position) const {
  const float most = ScrollSize() > 0 ? m_strip.PositionOf(m_strip.CellCount() - 1) : 0;
  return std::max(0.f, std::min(position, most));
}

// These two go by the container's place: a normalised position has too few digits for a long list.
void VorelScroller::ReadPosition() {
  const float position =
      Clamped(Sense(m_axis) * m_container->AnchoredPosition()[m_axis] + PivotInset(*m_container, m_axis));
  if (std::abs(position - m_position) > kTolerance) m_position = position;
}

void VorelScroller::MoveTo(float position) {
  m_position = Clamped(position);
  // Content that fits is aligned by its pivot.
  if (ScrollSize() == 0) return m_view->SetNormalizedPosition({0, 1});
  Vector2 place = m_container->AnchoredPosition();
  place[m_axis] = Sense(m_axis) * (m_position - PivotInset(*m_container, m_axis));
  m_container->SetAnchoredPosition(place);
}

void VorelScroller::SetScrollPosition(float position) {
  Settle();
  Place(position);
}

void VorelScroller::Place(float position) {
  position = Clamped(position);
  if (!IsReady() || position == m_position) return;
  MoveTo(position);
  SetLinearVelocity(0);
}

void VorelScroller::SetVelocity(Vector2 velocity) {
  m_view->velocity = velocity;
  m_snapDue = velocity[m_axis] != 0;
}

void VorelScroller::SetLinearVelocity(float speed) { SetVelocity(m_axis == 1 ? Vector2(0, speed) : Vector2(speed, 0)); }

void VorelScroller::Follow(Vector2 normalized) {
  if (!IsReady()) return;
  ReadPosition();
  scrollerScrolled(this, normalized, m_position);
  if (!IsReady()) return;
  SnapIfDue();
  if (!IsReady()) return;
  RefreshActive();
}

void VorelScroller::WatchMotion() {
  if (!IsReady()) return;
  // A list that lies still reports nothing, so the lift of a finger that has stopped is seen here.
  SnapIfDue();
  if (!IsReady()) return;
  const bool scrolling = LinearVelocity() != 0;
  if (std::exchange(m_scrolling, scrolling) != scrolling) scrollerScrollingChanged(this, scrolling);
}

void VorelScroller::JumpToDataIndex(int dataIndex, const Jump& jump) { TravelTo(TargetOf(dataIndex, jump), jump); }

float VorelScroller::TargetOf(int dataIndex, const Jump& jump) {
  float offset = -jump.scrollerOffset * ScrollRectSize();
  if (jump.cellOffset != 0) {
    const int gaps = !jump.useSpacing ? 0 : dataIndex >= 1 && dataIndex < m_strip.ItemCount() - 1 ? 2 : 1;
    offset += (AskSize(dataIndex) + gaps * spacing) * jump.cellOffset;
  }
  if (jump.scrollerOffset == 1) offset += padding.bottom;

  const auto targetAt = [&](std::int64_t cellsOn) { return m_strip.PositionOf(dataIndex + cellsOn) + offset; };
  float target = targetAt(jump.loopJumpDirection == LoopJumpDirectionEnum::Down ? 2 * m_strip.SetSize() : 0);
  if (jump.loopJumpDirection == LoopJumpDirectionEnum::Closest) {
    for (int cellsOn = 0; cellsOn < 3 * m_strip.SetSize(); cellsOn += m_strip.ItemCount()) {
      if (std::abs(targetAt(cellsOn) - m_position) <= std::abs(target - m_position)) target = targetAt(cellsOn);
    }
  }
  return Clamped(Clamped(target) - (jump.useSpacing ? spacing : 0));
}

void VorelScroller::TravelTo(float target, const Jump& jump) {
  if (target == m_position) return jump.jumpComplete();
  const bool eased = jump.tweenType != TweenType::immediate && jump.tweenTime != 0;
  if (eased && IsReady() && GetSceneObject().IsActiveInHierarchy()) {
    StartRoutine(Tween(m_position, target, jump));
  } else {
    Arrive(target, jump.jumpComplete);
  }
}

// The callbacks are guarded so that a failing one cannot leave the list tweening for ever.
Routine VorelScroller::Tween(float from, float to, Jump jump) {
  const int id = ++m_lastTween;
  m_tweens.push_back({id, to, jump.jumpComplete, std::exchange(m_startingSnap, false)});
  const auto cancelled = [&] {
    HeedHands();
    return std::ranges::count(m_tweens, id, &Tweening::id) == 0;
  };
  SetVelocity(Vector2(0));
  m_tweening = true;
  Log::Guard([this] { scrollerTweeningChanged(this, true); });
  // The finger whose tap started the jump is still down until the tap has been handled.
  for (m_tweenElapsed = 0; m_tweenElapsed < jump.tweenTime;) {
    if (m_tweenElapsed > 0 && cancelled()) co_return;
    const float share = Ease(static_cast<Easing>(jump.tweenType), m_tweenElapsed / jump.tweenTime);
    Place(m_strip.Wrapped(from + (to - from) * share));
    m_tweenElapsed += Time::Get().unscaledDeltaTime;
    co_await NextFrame{};
  }
  if (cancelled()) co_return;
  std::erase_if(m_tweens, [id](const Tweening& tween) { return tween.id == id; });
  Arrive(to, [&] { Log::Guard(jump.jumpComplete); });
}

void VorelScroller::Arrive(float target, const Action& jumpComplete) {
  // Past the end of a loop's third set the scroll view would spring back before the list wraps.
  Place(target > ScrollSize() ? m_strip.Wrapped(target) : target);
  jumpComplete();
  m_tweening = false;
  if (!IsDestroyed()) scrollerTweeningChanged(this, false);
}

void VorelScroller::CancelTweens(bool snapOnly) {
  std::erase_if(m_tweens, [snapOnly](const Tweening& tween) { return !snapOnly || tween.snap; });
  EndSnap();
  if (m_tweens.empty() && std::exchange(m_tweening, false)) {
    Log::Guard([this] { scrollerTweeningChanged(this, false); });
  }
}

void VorelScroller::Settle() {
  CancelTweens();
  m_snapDue = false;
  if (IsReady()) SetLinearVelocity(0);
}

void VorelScroller::FinishTweens() {
  for (const Tweening& tween : std::exchange(m_tweens, {})) Arrive(tween.target, [&] { Log::Guard(tween.done); });
  EndSnap();
  m_tweening = false;
}

// A finger on the list takes it from whatever moves it, and has it snap once the last finger has gone. A script that
// switches the scroll view off stops the list where it is.
void VorelScroller::HeedHands() {
  if (!IsReady()) return;
  const bool enabled = m_view->IsActiveAndEnabled();
  if (std::exchange(m_viewEnabled, enabled) && !enabled) return Settle();
  if (!m_view->IsHeld()) return;
  if (m_view->IsDragged() || !m_tweens.empty()) m_snapDue = true;
  CancelTweens();
}

void VorelScroller::SnapIfDue() {
  HeedHands();
  if (!snapping) {
    m_snapDue = false;
  } else if (m_snapDue && !m_view->IsHeld() && m_tweens.empty() &&
             std::abs(LinearVelocity()) <= snapVelocityThreshold) {
    m_snapDue = false;
    Snap();
  }
}

void VorelScroller::Snap() {
  if (m_strip.IsEmpty()) return;
  const int cell = m_strip.CellAt(m_position + ScrollRectSize() * Clamp01(snapWatchOffset));
  const int dataIndex = cell % m_strip.ItemCount();
  const Jump jump{snapJumpToOffset,
                  snapCellCenterOffset,
                  snapUseCellSpacing,
                  snapTweenType,
                  snapTweenTime,
                  [this, cell, dataIndex] {
                    EndSnap();
                    scrollerSnapped(this, cell, dataIndex, FindShown(&CellView::dataIndex, dataIndex));
                  }};
  const float target = TargetOf(dataIndex, jump);
  if (!IsReady()) return;

  // A snap replaces the one under way, and leaves the jumps of scripts alone.
  CancelTweens(true);
  SetLinearVelocity(0);
  m_inertiaBeforeSnap = m_view->inertia;
  m_view->inertia = false;
  m_startingSnap = true;
  TravelTo(target, jump);
  m_startingSnap = false;
}

void VorelScroller::EndSnap() {
  const auto inertia = std::exchange(m_inertiaBeforeSnap, std::nullopt);
  if (inertia && m_view) m_view->inertia = *inertia;
}

}  // namespace VorelUI
