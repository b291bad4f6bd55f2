/*
 * Drains the system's event queue and then reads the motion sensor, passing the results to
 * `Input`, `Application` and `Screen`. Mouse and touch input meet in `PushPointer`, which gives
 * each pressed finger a small number, its place in `m_fingers`, that stays the same until the
 * release. Window events set the screen size that pointer positions are computed with, so events
 * have to be translated in the order they arrive. Losing the focus cancels all numbers at once.
 */
#include "platform/engine/device/window_events.h"

#include <algorithm>
#include <utility>

#include "platform/engine/device/screen.h"
#include "platform/engine/scene/application.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};

// Several system keys may share one `Key`, such as both Enter keys. A key that is not listed
// pushes no key event; typed characters arrive separately as `SDL_TEXTINPUT`.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RETURN, Key::Return},
                                                 {SDLK_KP_ENTER, Key::Return},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_a, Key::A},
                                                 {SDLK_c, Key::C},
                                                 {SDLK_v, Key::V},
                                                 {SDLK_x, Key::X}};

/// The system counts rows from the top; this is the middle of that pixel.
Vector2 OnScreen(int x, int y) { return Vector2(x, Screen::Height() - 1 - y) + 0.5f; }

// The modifiers are those recorded in the event itself, and either the left or the right one
// counts.
void PushKey(Kind kind, const SDL_Keysym& symbol) {
  for (const auto& [code, key] : kKeys) {
    if (code != symbol.sym) continue;
    Input::Get().Push(
        {.kind = kind, .key = key, .shift = (symbol.mod & KMOD_SHIFT) != 0, .control = (symbol.mod & KMOD_CTRL) != 0});
  }
}

}  // namespace

void WindowEvents::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
  ReadGravity();
}

void WindowEvents::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Get().Quit();
    case SDL_APP_WILLENTERBACKGROUND: return Application::Get().SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return Application::Get().SetPaused(false);
    case SDL_WINDOWEVENT: return TranslateWindow(event.window);

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons would share the mouse's one pointer number and disturb a press of the left
      // button.
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, kMouse,
                         OnScreen(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Kept even while no button is down, when `PushPointer` drops the move, because the wheel
      // case takes its position from here.
      m_mousePosition = OnScreen(event.motion.x, event.motion.y);
      return PushPointer(Kind::PointerMove, kMouse, m_mousePosition);
    case SDL_MOUSEWHEEL:
      return Input::Get().Push(
          {.kind = Kind::Wheel, .position = m_mousePosition, .scroll = {event.wheel.preciseX, event.wheel.preciseY}});

    case SDL_FINGERDOWN: return TranslateFinger(Kind::PointerDown, event.tfinger);
    case SDL_FINGERMOTION: return TranslateFinger(Kind::PointerMove, event.tfinger);
    case SDL_FINGERUP: return TranslateFinger(Kind::PointerUp, event.tfinger);

    case SDL_KEYDOWN: return PushKey(Kind::KeyDown, event.key.keysym);
    case SDL_KEYUP: return PushKey(Kind::KeyUp, event.key.keysym);
    case SDL_TEXTINPUT: return Input::Get().PushText(event.text.text);
  }
}

void WindowEvents::TranslateWindow(const SDL_WindowEvent& event) {
  Application& application = Application::Get();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A side of 0 becomes 1, so the screen has at least one pixel each way.
      return Screen::SetSize(std::clamp(event.data1, 1, Bitmap::kMaxSide),
                             std::clamp(event.data2, 1, Bitmap::kMaxSide));
    case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
    // The cancels are pushed before the application hears of the loss.
    case SDL_WINDOWEVENT_FOCUS_LOST: CancelFingers(); return application.SetFocused(false);
  }
}

void WindowEvents::TranslateFinger(Kind kind, const SDL_TouchFingerEvent& event) {
  // A touch pad moves the mouse, and its fingers are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touch positions as fractions of the window with y growing downwards. On a screen of
  // 800 by 600, (0.25, 0.25) becomes (0.25, 0.75) and then (200, 450).
  PushPointer(kind, {event.touchId, event.fingerId}, Vector2(event.x, 1 - event.y) * Screen::Size());
}

// Numbers are reused, lowest first: the mouse goes down as 0 and a finger as 1; once the mouse is
// released, the next finger to go down is 0 again.
void WindowEvents::PushPointer(Kind kind, Finger finger, Vector2 position) {
  auto place = std::find(m_fingers.begin(), m_fingers.end(), finger);
  if (place == m_fingers.end()) {
    // Drops the moves of a mouse with no button down, and whatever a finger still does after
    // `CancelFingers` until it is pressed anew.
    if (kind != Kind::PointerDown) return;
    place = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
    // `emplace` may move the whole array, so `place` must be taken from its result.
    if (place == m_fingers.end()) place = m_fingers.emplace(place);
    *place = finger;
  }
  Input::Get().PushPointer(kind, position, static_cast<int>(place - m_fingers.begin()));
  // The place is emptied and not erased, since erasing would shift the numbers of the fingers
  // after it. This comes after the push, which still needs the number.
  if (kind == Kind::PointerUp) place->reset();
}

// Here as well as by the raw input, which misses a focus that is lost and back within one long frame.
void WindowEvents::CancelFingers() {
  // Free numbers get a cancel too; the event system ignores one for a pointer that has no gesture.
  for (int pointer = 0; pointer < std::ssize(m_fingers); ++pointer) Input::Get().Push({Kind::PointerCancel, pointer});
  m_fingers.clear();
}

void WindowEvents::ReadGravity() {
  // The search happens on the first call only; a device without an accelerometer is not asked
  // again.
  if (!std::exchange(m_soughtSensor, true) && SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors() && !m_sensor; ++i) {
      // If opening fails, `m_sensor` stays null and the loop tries the next sensor.
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) m_sensor.reset(SDL_SensorOpen(i));
    }
  }
  // At rest the sensor feels the force that holds the device up, which is the opposite of gravity.
  Vector3 force(0);
  // SDL writes three floats from `force.x` on, so the members of `Vector3` must lie next to each
  // other. The result is in units of g: a phone held upright at rest reads about (0, 9.8, 0) and
  // gives (0, -1, 0). When the read fails, no new gravity is set.
  if (m_sensor && SDL_SensorGetData(m_sensor.get(), &force.x, 3) == 0)
    Input::Get().SetGravity(-force / SDL_STANDARD_GRAVITY);
}

}  // namespace Engine
