/*
 * Registers buttons, toggles, sliders, scrollbars, scroll views and input fields with the script
 * state. BindWidgets runs four helpers, one for each family of widgets. Values whose change needs
 * extra work are bound as getter and setter pairs, plain options as fields, and events as
 * read-only entries that scripts subscribe to but do not replace.
 */
#include "platform/engine/render/sprite.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/input_field.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/slider.h"
#include "platform/engine/widgets/text.h"
#include "platform/engine/widgets/toggle.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

void BindButtons(State& state) {
  // IsInteractable is a call and interactable is the stored option, so the two are bound
  // separately. The colours, sprites and fade duration sit on Selectable and are not repeated for
  // Button or Toggle below.
  state.Class<Selectable>()
      .Method<&Selectable::IsInteractable>("IsInteractable")
      .Variable<&Selectable::interactable>("interactable")
      .Variable<&Selectable::transition>("transition")
      .Variable<&Selectable::targetGraphic>("targetGraphic")
      .Variable<&Selectable::normalColor>("normalColor")
      .Variable<&Selectable::pressedColor>("pressedColor")
      .Variable<&Selectable::disabledColor>("disabledColor")
      .Variable<&Selectable::fadeDuration>("fadeDuration")
      .Variable<&Selectable::pressedSprite>("pressedSprite")
      .Variable<&Selectable::disabledSprite>("disabledSprite")
      .Enum<Selectable::Transition>();

  // The event is read-only, so a script adds its listeners to the existing onClick and cannot swap
  // the event object for another.
  state.Class<Button>().ReadOnly<&Button::onClick>("onClick");

  // Assigning isOn goes through SetOn, while SetOnWithoutNotify is a separate method for setting
  // the state without notification. A script that updates a toggle from inside its own
  // onValueChanged handler can use the latter to avoid calling itself again.
  state.Class<Toggle>()
      .Method<&Toggle::SetOnWithoutNotify>("SetOnWithoutNotify")
      .Variable<&Toggle::IsOn, &Toggle::SetOn>("isOn")
      .Variable<&Toggle::GetGraphic, &Toggle::SetGraphic>("graphic")
      .Variable<&Toggle::Group, &Toggle::SetGroup>("group")
      .ReadOnly<&Toggle::onValueChanged>("onValueChanged");

  // The active toggle has no setter here; a script changes it by switching a toggle of the group.
  state.Class<ToggleGroup>()
      .Variable<&ToggleGroup::allowSwitchOff>("allowSwitchOff")
      .Variable<&ToggleGroup::ActiveToggle>("activeToggle");
}

void BindTracks(State& state) {
  // Holds the value, direction, handle and change event in one place, so Slider and Scrollbar
  // below list only what they add. As with toggles, the value can be set through the variable or
  // through the variant without notification.
  state.Class<Track>()
      .Method<&Track::SetValueWithoutNotify>("SetValueWithoutNotify")
      .Variable<&Track::Value, &Track::SetValue>("value")
      .Variable<&Track::GetDirection, &Track::SetDirection>("direction")
      .Variable<&Track::HandleRect, &Track::SetHandleRect>("handleRect")
      .ReadOnly<&Track::onValueChanged>("onValueChanged")
      .Enum<Track::Direction>();

  // Scripts can set a slider by value or by normalizedValue. In a range from 0 to 200, a
  // normalized value of 0.25 corresponds to 50. The limits and the whole-number option have
  // setters, so changing them can also affect the current value.
  state.Class<Slider>()
      .Variable<&Slider::MinValue, &Slider::SetMinValue>("minValue")
      .Variable<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
      .Variable<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
      .Variable<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
      .Variable<&Slider::FillRect, &Slider::SetFillRect>("fillRect");

  state.Class<Scrollbar>().Variable<&Scrollbar::Size, &Scrollbar::SetSize>("size");
}

void BindScrollView(State& state) {
  // The drag and scroll handlers are exposed as ordinary methods, so a script can forward pointer
  // events it received elsewhere, for example from a nested view. A forwarded drag should keep the
  // order initialize, begin, drag, end.
  state.Class<ScrollView>()
      .Method<&ScrollView::StopMovement>("StopMovement")
      .Method<&ScrollView::OnInitializePotentialDrag>("OnInitializePotentialDrag")
      .Method<&ScrollView::OnBeginDrag>("OnBeginDrag")
      .Method<&ScrollView::OnDrag>("OnDrag")
      .Method<&ScrollView::OnEndDrag>("OnEndDrag")
      .Method<&ScrollView::OnScroll>("OnScroll")
      .Variable<&ScrollView::content>("content")
      .Variable<&ScrollView::viewport>("viewport")
      .Variable<&ScrollView::horizontal>("horizontal")
      .Variable<&ScrollView::vertical>("vertical")
      .Variable<&ScrollView::movementType>("movementType")
      .Variable<&ScrollView::elasticity>("elasticity")
      .Variable<&ScrollView::inertia>("inertia")
      .Variable<&ScrollView::decelerationRate>("decelerationRate")
      .Variable<&ScrollView::scrollSensitivity>("scrollSensitivity")
      .Variable<&ScrollView::velocity>("velocity")
      .Variable<&ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition>("normalizedPosition")
      .Variable<&ScrollView::HorizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition>(
          "horizontalNormalizedPosition")
      .Variable<&ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition>(
          "verticalNormalizedPosition")
      .Variable<&ScrollView::HorizontalScrollbar, &ScrollView::SetHorizontalScrollbar>("horizontalScrollbar")
      .Variable<&ScrollView::VerticalScrollbar, &ScrollView::SetVerticalScrollbar>("verticalScrollbar")
      .ReadOnly<&ScrollView::onValueChanged>("onValueChanged")
      .Enum<ScrollView::MovementType>();
}

void BindInputField(State& state) {
  // SetTextWithoutNotify stands beside the text variable for changes made by the script itself.
  // Focus is changed by calling Focus or Unfocus, as isFocused has no setter. Submitting and
  // ending an edit are separate events, so a script interested in both needs a listener on each.
  state.Class<InputField>()
      .Method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify")
      .Method<&InputField::Focus>("Focus")
      .Method<&InputField::Unfocus>("Unfocus")
      .Variable<&InputField::GetText, &InputField::SetText>("text")
      .Variable<&InputField::GetContentType, &InputField::SetContentType>("contentType")
      .Variable<&InputField::IsMultiLine, &InputField::SetMultiLine>("multiLine")
      .Variable<&InputField::CharacterLimit, &InputField::SetCharacterLimit>("characterLimit")
      .Variable<&InputField::TextComponent, &InputField::SetTextComponent>("textComponent")
      .Variable<&InputField::Placeholder, &InputField::SetPlaceholder>("placeholder")
      .Variable<&InputField::CaretPosition, &InputField::SetCaretPosition>("caretPosition")
      .Variable<&InputField::selectionColor>("selectionColor")
      .Variable<&InputField::IsFocused>("isFocused")
      .ReadOnly<&InputField::onValueChanged>("onValueChanged")
      .ReadOnly<&InputField::onSubmit>("onSubmit")
      .ReadOnly<&InputField::onEndEdit>("onEndEdit")
      .Enum<ContentType>();
}

}  // namespace

// The helpers each bind different classes, so a new widget belongs in the helper of its family or
// in a new one called from here.
void PlatformBindings::BindWidgets(State& state) {
  BindButtons(state);
  BindTracks(state);
  BindScrollView(state);
  BindInputField(state);
}
