/*
 * Exposes the screen, input and URL opening to scripts. Screen settings share one object returned
 * by Screen::GetSettings, and small templates produce a getter and a setter for each of its
 * fields. Input values are read from Input when a script asks, so nothing is cached here.
 */
#include "platform/engine/device/device.h"
#include "platform/engine/device/input.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/render/texture.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

// The auto return type drops the reference, so the script gets a copy of the field.
template <auto Member>
auto ReadSetting() {
  return Screen::GetSettings().*Member;
}

// The parameter type is taken from ReadSetting, so it follows the field's type if that changes.
template <auto Member>
void WriteSetting(decltype(ReadSetting<Member>()) value) {
  Screen::GetSettings().*Member = value;
}

template <auto Member>
void BindSetting(State& state, const char* name) {
  // The library is opened by name once per setting and gains one variable each time, so this
  // relies on Library adding to what is already registered.
  state.Library("Engine.Screen").StaticVariable<&ReadSetting<Member>, &WriteSetting<Member>>(name);
}

void BindScreen(State& state) {
  // Each Capture call creates a new Texture from the current screen.
  state.Library("Engine.Screen")
      .Function<[] { return New<Texture>(Screen::Capture(), "Screen"); }>("Capture")
      .StaticVariable<&Screen::Width>("width")
      .StaticVariable<&Screen::Height>("height")
      .Enum<ScreenOrientation>();
  using Settings = Screen::Settings;
  BindSetting<&Settings::orientation>(state, "orientation");
  BindSetting<&Settings::autorotateToPortrait>(state, "autorotateToPortrait");
  BindSetting<&Settings::autorotateToPortraitUpsideDown>(state, "autorotateToPortraitUpsideDown");
  BindSetting<&Settings::autorotateToLandscapeLeft>(state, "autorotateToLandscapeLeft");
  BindSetting<&Settings::autorotateToLandscapeRight>(state, "autorotateToLandscapeRight");
  BindSetting<&Settings::sleepTimeout>(state, "sleepTimeout");
}

Vector2 TouchPosition(int index) {
  // Held by reference to avoid copying the list.
  const std::vector<Touch>& touches = Input::Get().Touches();
  // The vector is indexed with the result of CheckIndex and not with the raw script value, because
  // operator[] does no bounds check of its own.
  return touches[CheckIndex(index, touches.size())].position;
}

void BindInput(State& state) {
  // Key here is the input enum, registered at the end of the chain. touchCount is cast to int from
  // the vector's unsigned size; scripts use it to bound the index for GetTouchPosition.
  state.Library("Engine.Input")
      .Function<[](Key key) { return Input::Get().KeyWentDown(key); }>("KeyWentDown")
      .Function<[](Key key) { return Input::Get().KeyWentUp(key); }>("KeyWentUp")
      .Function<[](Key key) { return Input::Get().IsKeyHeld(key); }>("IsKeyHeld")
      .Function<&TouchPosition>("GetTouchPosition")
      .StaticVariable<[] { return static_cast<int>(Input::Get().Touches().size()); }>("touchCount")
      .StaticVariable<&Input::PointerPosition>("pointerPosition")
      .StaticVariable<&Input::PointerWentDown>("pointerWentDown")
      .StaticVariable<&Input::PointerWentUp>("pointerWentUp")
      .StaticVariable<&Input::IsPointerHeld>("isPointerHeld")
      .StaticVariable<&Input::HasGravitySensor>("hasGravitySensor")
      .StaticVariable<&Input::gravityEnabled>("gravityEnabled")
      .StaticVariable<&Input::Gravity>("gravity")
      .Enum<Key>();
}

}  // namespace

void PlatformBindings::BindDevice(State& state) {
  BindScreen(state);
  BindInput(state);
  // Adds to the library that BindApplication also fills, so neither function may assume it is the
  // only owner of that name.
  state.Library("Engine.Application").Function<&Device::OpenURL>("OpenURL");
}
