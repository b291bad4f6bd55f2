/*
 * Keeps a toggle's state, its check mark and its group in step. Changes of state go through
 * Switch, which may refuse, then shows the mark, turns the group's other toggles off and reports
 * last. A group lists its toggles only while they are enabled: they join on enabling and leave on
 * disabling.
 */
#include "platform/engine/widgets/toggle.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(ToggleGroup);
STORED_TYPE(Toggle);

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) { fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

Toggle* ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(m_toggles, [](const Handle<Toggle>& toggle) { return toggle->IsOn(); });
  return found == m_toggles.end() ? nullptr : found->Get();
}

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Add("isOn", &Toggle::IsOn, &Toggle::SetOnWithoutNotify)
      .Add("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic)
      .Add("group", &Toggle::Group, &Toggle::SetGroup);
}

void Toggle::SetGraphic(Handle<Graphic> graphic) {
  m_graphic = std::move(graphic);
  ShowMark();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  // Must come before the assignment, since it takes the toggle off the list of the group that
  // m_group still names.
  LeaveGroup();
  m_group = std::move(group);
  if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsOperable()) SetOn(!m_on);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  LeaveGroup();
}

void Toggle::Switch(bool on, bool notify) {
  if (on == m_on) return;
  // So a click on the toggle that is on does nothing in such a group.
  if (!on && IsGrouped() && !m_group->allowSwitchOff) return;
  m_on = on;
  ShowMark();
  if (on) SwitchOthersOff(notify);
  // A listener of another toggle may have chosen anew.
  if (notify && m_on == on) onValueChanged->Invoke(on);
}

bool Toggle::IsGrouped() const { return IsActiveAndEnabled() && m_group && m_group->IsEnabled(); }

void Toggle::SwitchOthersOff(bool notify) {
  if (!IsGrouped()) return;
  // Walks a copy, because a listener may enable, disable or regroup toggles and so change the
  // list. The loop does nothing more once a listener has switched this toggle off.
  for (const Handle<Toggle>& other : std::vector(m_group->m_toggles)) {
    // Writes the state directly, since Switch would refuse to turn the other off where
    // allowSwitchOff is false.
    if (!m_on || !other || other == this || !std::exchange(other->m_on, false)) continue;
    other->ShowMark();
    if (notify) Log::Guard([&] { other->onValueChanged->Invoke(false); });
  }
}

void Toggle::JoinGroup() {
  if (!m_group) return;
  m_group->m_toggles.emplace_back(this);
  // The newcomer wins over a toggle that was already on.
  if (m_on) SwitchOthersOff(true);
}

void Toggle::LeaveGroup() {
  if (m_group) std::erase(m_group->m_toggles, this);
}

void Toggle::ShowMark() {
  if (m_graphic) m_graphic->SetTint({1, 1, 1, m_on ? 1.f : 0.f});
}

}  // namespace Engine
