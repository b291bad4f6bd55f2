/*
 * Runs the engine's frames and owns the order in which things happen in them. Run paces the loop
 * and calls Step, which advances the clock and then alternates between the components, the waiting
 * routines and the work that services have added for each phase. Quitting only records a status,
 * so the frame under way is finished before the loop ends. The destructor takes things down in a
 * fixed order: components, then the services' work, then the services.
 */
#include "platform/engine/scene/application.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/routine_scheduler.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

Application* current = nullptr;

// Set by a signal handler, so a lock-free atomic and nothing more.
std::atomic<bool> quitAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

Application::Application(LaunchOptions options, GameSettings settings)
    : m_options(std::move(options)), m_settings(std::move(settings)) {
  if (current) Fail("there is an application already");
  current = this;
  Log::Reset();
  // The oldest services, which every other may use to its end.
  Service<Time>();
  Service<World>();
  Service<RoutineScheduler>();
}

Application::~Application() {
  // Components must find the application quitting while they are shut down. A status set earlier
  // stays.
  Quit();
  World::Get().Shutdown();
  Log::Hooks() = nullptr;
  // The work may refer to the services that added it, so it goes before they end.
  m_work = {};
  Services::EndAll();
  Log::Reset();
  current = nullptr;
}

Application& Application::Get() {
  if (!current) Fail("there is no application");
  return *current;
}

void Application::Step(float seconds) {
  World& world = World::Get();
  auto& routines = Service<RoutineScheduler>();
  Time::Get().Advance(seconds);

  RunPhase(Phase::Input);
  RunFixedSteps();

  world.Beat(Beat::Update);
  routines.Resume(Moment::Update);
  RunPhase(Phase::Update);

  world.Beat(Beat::LateUpdate);
  RunPhase(Phase::LateUpdate);
  world.DestroyDue();

  RunPhase(Phase::Layout);
  RunPhase(Phase::Render);
  routines.Resume(Moment::EndOfFrame);
  RunPhase(Phase::Present);

  // A second time, for what drawing and the end-of-frame routines have marked since.
  world.DestroyDue();
  world.FreeDestroyed();
}

void Application::RunFixedSteps() {
  Time& time = Time::Get();
  // Code in a fixed step sees the fixed length as its deltaTime; the frame's own length is put
  // back afterwards.
  const float frameTime = std::exchange(time.deltaTime, Time::kFixedDeltaTime);
  // What does not fill a step is carried over. If a step were 0.02 and the first frame 0.05, two
  // steps would run and 0.01 would wait for the next frame.
  while (time.fixedTime + Time::kFixedDeltaTime <= time.time) {
    time.fixedTime += Time::kFixedDeltaTime;
    World::Get().Beat(Beat::FixedUpdate);
    RunPhase(Phase::FixedStep);
    Service<RoutineScheduler>().Resume(Moment::FixedStep);
  }
  time.deltaTime = frameTime;
}

int Application::Run(std::optional<int> frameLimit) {
  auto previous = Clock::now();
  auto due = previous;
  for (int frames = 0; !IsQuitting() && frames != frameLimit;) {
    // Taking the request also clears it. The rest of this pass still runs, which makes it the last
    // frame.
    if (quitAsked.exchange(false)) Quit();
    const auto now = Clock::now();
    // Measured while paused too, so the first frame after a pause does not last as long as the
    // pause did.
    const float elapsed = Duration(now - std::exchange(previous, now)).count();
    if (m_paused && !runInBackground) {
      RunPhase(Phase::Input);
    } else {
      // The first frame has none before it to measure, so it lasts one period.
      Step(m_options.fixedTime || frames == 0 ? FramePeriod() : elapsed);
      ++frames;
    }
    // A paused loop always sleeps, or it would spin without drawing anything.
    const bool paced = m_paused || (!m_options.fixedTime && targetFrameRate > 0);
    if (paced && !IsQuitting() && frames != frameLimit) {
      // Counting from when the frame was due keeps the average rate; a late frame is not made up for.
      due = std::max(due + std::chrono::duration_cast<Clock::duration>(Duration(FramePeriod())), Clock::now());
      std::this_thread::sleep_until(due);
    }
  }
  return m_exitStatus.value_or(0);
}

void Application::Quit(int status) {
  // The first status wins: Quit(3) followed by Quit() exits with 3.
  if (!m_exitStatus) m_exitStatus = status;
}

void Application::QuitSoon() { quitAsked = true; }

void Application::AddToFrame(Phase phase, std::function<void()> work) {
  m_work[static_cast<int>(phase)].push_back(std::move(work));
}

void Application::RunPhase(Phase phase) {
  const auto& work = m_work[static_cast<int>(phase)];
  // By index, since work may add more to its own phase. That runs in the same pass, and a deque
  // that grows at its end leaves the running function in place.
  for (std::size_t i = 0; i < work.size(); ++i) Log::Guard(work[i]);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(m_paused, paused) != paused) World::Get().NotifyPause(paused);
}

void Application::SetFocused(bool focused) {
  if (std::exchange(m_focused, focused) != focused) World::Get().NotifyFocus(focused);
}

float Application::FramePeriod() const { return 1.f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 60); }

}  // namespace Engine
