#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/scene/game_settings.h"

namespace Engine {

struct LaunchOptions {
  /// Absolute paths, without a "/" at the end.
  std::string packagePath;
  std::string dataFolder;
  /// Empty when there is no expansion zip.
  std::string expansionPath;
  int width = 1334;
  int height = 750;
  bool headless = true;
  /// Every frame lasts exactly one period, and none sleeps.
  bool fixedTime = false;
};

/// The places in a frame, in order, at which a service can do its work.
enum class Phase {
  Input,       ///< Before any component: events of the window and of the pointers.
  FixedStep,   ///< After the components' fixed step; none or several times a frame.
  Update,      ///< After the components' update and the routines: tweens, animation, finished loads.
  LateUpdate,  ///< After the components' late update.
  Layout,      ///< After deferred destruction: whatever must settle before the picture is drawn.
  Render,      ///< Routines that wait for the end of the frame come right after this.
  Present,
};

/// Owns the engine: the scene, the clock and every service. One exists at a time, and the thread that made it is the
/// main thread. Its destructor tells the components of the quit, destroys them and joins every thread.
class Application {
 public:
  explicit Application(LaunchOptions options = {}, GameSettings settings = {});
  Application(const Application&) = delete;
  ~Application();

  /// A failure when there is no application.
  static Application& Get();

  const LaunchOptions& Options() const { return m_options; }
  const GameSettings& Settings() const { return m_settings; }

  /// Runs one frame that lasts `seconds`.
  void Step(float seconds);
  /// Runs frames at the target rate until `Quit`, or until `frameLimit` of them have run; gives the exit status.
  int Run(std::optional<int> frameLimit = {});
  /// The current frame is the last.
  void Quit(int status = 0);
  /// The next frame is the last, as when the window is closed. Safe in a signal handler, and before there is an
  /// application: the next `Run` then ends after one frame.
  static void QuitSoon();
  bool IsQuitting() const { return m_exitStatus.has_value(); }

  /// Runs `work` in every frame from now on; a service calls this from its constructor. A failure is logged.
  void AddToFrame(Phase phase, std::function<void()> work);

  /// Each tells the components when the state changes.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return m_paused; }
  bool IsFocused() const { return m_focused; }

  /// The length of a frame at the target rate, or at 60 frames a second when there is no limit.
  float FramePeriod() const;

  /// Frames per second; 0 or less sets no limit.
  int targetFrameRate = 60;
  /// Whether frames go on while the application is paused.
  bool runInBackground = false;

 private:
  void RunPhase(Phase phase);
  void RunFixedSteps();

  LaunchOptions m_options;
  GameSettings m_settings;
  std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Present) + 1> m_work;
  std::optional<int> m_exitStatus;
  bool m_paused = false;
  bool m_focused = true;
};

}  // namespace Engine
