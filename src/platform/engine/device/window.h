#pragma once

#include <memory>

#include "platform/engine/device/screen.h"

struct SDL_Window;

namespace Engine {

class RenderTexture;
class WindowEvents;

/// The system's window and its OpenGL ES context. A headless one has the context only.
class Window {
 public:
  /// A failure when there is no OpenGL ES 3.
  explicit Window(bool headless);
  ~Window();

  /// The display's window when it is one that the user can see; else null.
  static Window* Visible();

  /// Passes the game's wishes on to the system, and what has happened on to the application and to `Input`.
  void Poll();
  void Show(RenderTexture& frame);

 private:
  /// The video system, for as long as the window needs it.
  struct System {
    explicit System(bool headless);
    ~System();
  };

  void ApplyWishes();

  System m_system;
  bool m_visible;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
  Screen::Settings m_settings;
  std::unique_ptr<WindowEvents> m_events;
};

}  // namespace Engine
