/*
 * Opens SDL's video system, a window and its OpenGL ES context, and connects them to the game.
 * `Poll` first passes changed wishes to SDL and then gathers events, while `Show` copies a
 * finished frame into the window. Under the "offscreen" driver the window is hidden, and both do
 * almost nothing.
 */
#include "platform/engine/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/base/failure.h"
#include "platform/engine/device/display.h"
#include "platform/engine/device/input.h"
#include "platform/engine/device/window_events.h"
#include "platform/engine/scene/application.h"

#ifdef __SANITIZE_ADDRESS__
// SDL loses one error record of the message bus on a desktop that has none.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace Engine {
namespace {

SDL_Window* CreateWindow(bool visible) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The window only receives a copy of the finished picture and needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // Frames are drawn into a texture, so a window that nobody sees needs no size.
  SDL_Window* window =
      SDL_CreateWindow(Application::Get().Settings().identifier.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       visible ? Screen::Width() : 1, visible ? Screen::Height() : 1,
                       SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
  if (!window) Fail("the window cannot be opened: {}", SDL_GetError());
  return window;
}

// Builds the list that SDL expects, names separated by spaces. A fixed `Portrait` gives "Portrait
// " whatever the switches say; `AutoRotation` with only the landscape switches on gives
// "LandscapeLeft LandscapeRight ".
std::string AllowedOrientations(const Screen::Settings& settings) {
  using enum ScreenOrientation;
  const std::pair<ScreenOrientation, bool> rotations[] = {{Portrait, settings.autorotateToPortrait},
                                                          {PortraitUpsideDown, settings.autorotateToPortraitUpsideDown},
                                                          {LandscapeLeft, settings.autorotateToLandscapeLeft},
                                                          {LandscapeRight, settings.autorotateToLandscapeRight}};
  std::string names;
  for (const auto& [orientation, turnsTo] : rotations) {
    if (settings.orientation == orientation || (settings.orientation == AutoRotation && turnsTo))
      names += fmt::format("{} ", NameOf(orientation));
  }
  return names;
}

/// The graphics driver keeps tables for the life of the process. Were it unloaded with the window, they would be lost
/// each time, and a leak checker would blame the host.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<decltype(paths)*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  // The callback only notes the names; the libraries are reopened once the walk over the loader's
  // list is over.
  dl_iterate_phdr(note, &paths);
  // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE marks what is already loaded to stay.
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::System::System(bool headless) {
  // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL would otherwise keep the screen awake from the start.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Fingers and the mouse are both followed, so neither need imitate the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The override priority beats a driver chosen through the environment.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("the display cannot be opened: {}", SDL_GetError());
}

// `m_system` is the window's first member and so is destroyed last, after the context and the SDL
// window.
Window::System::~System() { SDL_Quit(); }

// Visibility follows the driver that SDL really chose, not `headless`, so "offscreen" picked
// through the environment counts as well. The members initialise in the order of their
// declaration, each needing the ones before it.
Window::Window(bool headless)
    : m_system(headless),
      m_visible(std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen"),
      m_window(CreateWindow(m_visible), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
  if (!m_context) Fail("there is no OpenGL ES 3: {}", SDL_GetError());
  // Must follow the creation of the context, by when the graphics driver is loaded.
  KeepLibrariesLoaded();
  // `m_events` stays null from here on, which is why `Poll` returns early for such a window.
  if (!m_visible) return;
  // The application paces its frames itself.
  SDL_GL_SetSwapInterval(0);
  m_events = std::make_unique<WindowEvents>();
}

Window::~Window() = default;

Window* Window::Visible() {
  // Only looks the display up, so asking whether a window is visible does not open one.
  const Display* display = FindService<Display>();
  return display && display->GetWindow().m_visible ? &display->GetWindow() : nullptr;
}

void Window::Poll() {
  if (!m_visible) return;
  ApplyWishes();
  m_events->Poll();
}

void Window::ApplyWishes() {
  // Compared with SDL's own state, so text input is switched only when it has to change.
  if (const bool wanted = Input::Get().wantsText; wanted != (SDL_IsTextInputActive() == SDL_TRUE))
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();

  // Stores the current settings and compares the previous ones with them. Wishes still at their
  // defaults on the first call change nothing, which suits the screen saver already allowed at the
  // start.
  if (std::exchange(m_settings, Screen::GetSettings()) == Screen::GetSettings()) return;
  SDL_SetHint(SDL_HINT_ORIENTATIONS, AllowedOrientations(m_settings).c_str());
  // Any timeout other than `kNeverSleep` leaves sleeping to the system.
  m_settings.sleepTimeout == Screen::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Show(RenderTexture& frame) {
  if (!m_visible) return glFlush();
  int width = 0, height = 0;
  // The size in pixels, which can differ from the window's size on a dense display.
  SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
  frame.BindAsTarget();
  // Redirects only drawing to the window; the frame bound just before remains the source of the
  // copy.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Stretches the picture if the sizes differ, as they may while the window is being resized.
  glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  SDL_GL_SwapWindow(m_window.get());
}

}  // namespace Engine
