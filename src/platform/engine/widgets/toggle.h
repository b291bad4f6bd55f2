#pragma once

#include "platform/engine/input/listeners.h"
#include "platform/engine/widgets/selectable.h"

namespace Engine {

class Toggle;

/// Lets at most one of its enabled toggles be on.
class ToggleGroup : public Component {
  OBJECT(Component, "Engine.UI.ToggleGroup");

  static void Describe(Fields<ToggleGroup>& fields);

  /// The toggle that is on; null when none is.
  Toggle* ActiveToggle() const;

  /// Whether the one that is on can be switched off, which leaves none.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> m_toggles;
};

/// A switch that each click turns over.
class Toggle : public Selectable, public ClickHandler {
  OBJECT(Selectable, "Engine.UI.Toggle");

  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return m_on; }
  /// In a group, the toggle that goes off reports before the one that goes on.
  void SetOn(bool on) { Switch(on, true); }
  void SetOnWithoutNotify(bool on) { Switch(on, false); }

  /// The check mark, which shows while the toggle is on.
  Handle<Graphic> GetGraphic() const { return m_graphic; }
  void SetGraphic(Handle<Graphic> graphic);

  Handle<ToggleGroup> Group() const { return m_group; }
  void SetGroup(Handle<ToggleGroup> group);

  void OnPointerClick(PointerEvent& event) override;

  const Ref<Events::BoolEvent> onValueChanged = New<Events::BoolEvent>();

 private:
  void OnEnable() override { JoinGroup(); }
  void OnDisable() override;
  void OnDestroy() override { onValueChanged->RemoveAllListeners(); }

  void Switch(bool on, bool notify);
  bool IsGrouped() const;
  void SwitchOthersOff(bool notify);
  void JoinGroup();
  void LeaveGroup();
  void ShowMark();

  bool m_on = false;
  Handle<Graphic> m_graphic;
  Handle<ToggleGroup> m_group;
};

}  // namespace Engine
