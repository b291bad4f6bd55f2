#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/launch.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/base/zip_reader.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/device/display.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/device/window.h"
#include "platform/engine/scene/application.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;
constexpr int kMaxScreenSide = 8192;

struct Arguments {
  Engine::LaunchOptions launch{.headless = false};
  std::optional<int> frames;
  std::string screenshot;
};

void ParseSize(const std::string& text, Engine::LaunchOptions& launch) {
  const auto sides = Split(text, 'x');
  const auto side = [&](std::size_t index) {
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kMaxScreenSide) {
      throw CLI::ValidationError("--size", fmt::format("WIDTHxHEIGHT expected, each from 1 to {}", kMaxScreenSide));
    }
    return pixels;
  };
  launch.width = side(0);
  launch.height = side(1);
}

int ParseFrames(const std::string& text) {
  const std::optional<int> frames = ParseInt(text);
  if (!frames || *frames < 0) {
    throw CLI::ValidationError("--frames",
                               "the number of frames to play before quitting is expected, a whole number "
                               "from 0 up");
  }
  return *frames;
}

void Declare(CLI::App& command, Arguments& arguments) {
  Engine::LaunchOptions& launch = arguments.launch;
  command.add_option("package", launch.packagePath, "The game, as zarn-pack made it")->required();
  command.add_option("--data", launch.dataFolder, "The writable folder (default: the game's, under XDG_DATA_HOME)")
      ->check([](const std::string& folder) {
        return folder.empty() ? "an empty path names no folder; leave --data out for the game's own under XDG_DATA_HOME"
                              : "";
      });
  command.add_option("--expansion", launch.expansionPath, "A zip with the bundles that the package lacks");
  command.add_option_function<std::string>(
      "--size", [&](const std::string& text) { ParseSize(text, launch); }, "The screen in pixels (default: 1334x750)");
  command.add_flag("--headless", launch.headless, "Draw without a window");
  command
      .add_option_function<std::string>(
          "--frames", [&](const std::string& text) { arguments.frames = ParseFrames(text); },
          "Quit after so many frames")
      ->type_name("INT");
  command.add_flag("--fixed-time", launch.fixedTime, "Advance every frame by exactly one period, without sleeping");
  command.add_option("--screenshot", arguments.screenshot, "Save the last frame as a PNG file");
}

std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  std::string absolute = std::filesystem::absolute(path).lexically_normal();
  if (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
  return absolute;
}

std::string UserDataFolder() {
  const char* configured = std::getenv("XDG_DATA_HOME");
  if (configured && *configured) return configured;
  const char* home = std::getenv("HOME");
  return Files::Join(home ? home : ".", ".local/share");
}

/// The system keeps only the lowest byte of a status, which would let `Quit(256)` end as a success.
int ExitStatus(int status) {
  if (status >= 0 && status <= 255) return status;
  Log::Warning("Quit({}): an exit status is from 0 to 255, so the host ends with {}", status, kFailed);
  return kFailed;
}

/// Without a window a run shows nothing, so it says once how it will end.
void TellHowAWindowlessRunEnds(const Arguments& arguments) {
  if (arguments.launch.headless && arguments.frames) return;
  const std::string frames =
      arguments.frames ? fmt::format("after {} frames", *arguments.frames) : "after N frames with --frames N";
  fmt::print(stderr, "zarn-host: {} runs without a window. It ends when the game quits, on Ctrl-C, or {}.\n",
             arguments.launch.headless ? "the game" : "there is no display, so the game", frames);
  std::fflush(stderr);
}

/// Ctrl-C, `kill` and closing the terminal end the run as closing the window does: the scripts hear of the quit and
/// the last frame is saved. A second signal ends the process at once, should a script never let the frame end. One
/// that the caller ignores, as a shell does Ctrl-C for a job in the background, stays ignored. A call into a library
/// that the signal comes in the middle of goes on, since some libraries take an interrupted call for a failure.
void QuitOnStopSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { Engine::Application::QuitSoon(); };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction inherited = {};
    if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
      sigaction(signal, &action, nullptr);
  }
}

/// A game that cannot write its folder would run on, but keep nothing and never install an update.
void OpenDataFolder(const std::string& folder) {
  Files::CreateFolder(folder);
  if (access(folder.c_str(), W_OK | X_OK) != 0) Fail("cannot write in the folder {}: {}", folder, std::strerror(errno));
}

/// What is wrong with the files named, said plainly, before they are read.
void CheckGameFiles(const Engine::LaunchOptions& launch) {
  if (Files::IsFolder(launch.packagePath)) {
    std::string folder = launch.packagePath;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    Fail(
        "{0} is a game folder, and zarn-host plays a package: pack it with `zarn-pack {0} {0}.zip` and play that, "
        "or pack and play it at once with `./run.sh {0}`",
        folder);
  }
  if (!launch.expansionPath.empty())
    Concerning("--expansion", [&] { ZipReader::FromMappedFile(launch.expansionPath); });
}

int Play(const Arguments& arguments) {
  CheckGameFiles(arguments.launch);
  Engine::LaunchOptions launch = arguments.launch;
  const Engine::GameSettings settings = Engine::Package::ReadSettings(launch.packagePath);
  if (launch.dataFolder.empty()) launch.dataFolder = Files::Join(UserDataFolder(), settings.identifier);
  for (std::string* path : {&launch.packagePath, &launch.dataFolder, &launch.expansionPath}) *path = Absolute(*path);
  OpenDataFolder(launch.dataFolder);

  Engine::Application application(launch, settings);
  Engine::Service<Engine::Display>();
  if (!Engine::Window::Visible()) TellHowAWindowlessRunEnds(arguments);
  if (!Zarn::LaunchGame()) return kFailed;
  const int status = ExitStatus(application.Run(arguments.frames));
  if (!arguments.screenshot.empty()) Engine::Screen::SaveScreenshot(arguments.screenshot);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App command("Runs a game.", "zarn-host");
  Declare(command, arguments);
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return command.exit(error) == 0 ? 0 : kBadArguments;
  }

  // A peer that hangs up is an error of that one write.
  std::signal(SIGPIPE, SIG_IGN);
  QuitOnStopSignals();
  int status = kFailed;
  Log::Guard([&] { status = Play(arguments); });
  return status;
}
