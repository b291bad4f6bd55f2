#include "platform/packages/web_view/plugin/processes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Web {
namespace {

using Clock = std::chrono::steady_clock;

/// A process, told apart from a later one with its number by when it started.
struct Process {
  pid_t id;
  std::string start;

  bool operator==(const Process&) const = default;
};

/// Processes that are ending, for the browser to wait for at its end. The pages note them too.
std::vector<Process> noted;

/// Its state and when it started; nothing when it is gone.
std::optional<std::pair<char, std::string>> Stat(pid_t process) {
  std::string stat;
  std::getline(std::ifstream(fmt::format("/proc/{}/stat", process)), stat);
  // "PID (NAME) STATE" and 19 fields more, the last of them when it started; the name may hold anything.
  const std::size_t nameEnd = stat.rfind(") ");
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  char state = 0;
  fields >> state;
  for (int i = 0; i < 19; ++i) fields >> field;
  return std::pair(state, field);
}

bool HasEnded(const Process& process) {
  const auto stat = Stat(process.id);
  return !stat || stat->second != process.start || stat->first == 'Z' || stat->first == 'X';
}

std::vector<pid_t> ChildrenOf(const std::string& process) {
  std::vector<pid_t> children;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + process + "/task", error)) {
    std::ifstream file(task.path() / "children");
    for (pid_t child = 0; file >> child;) children.push_back(child);
  }
  return children;
}

/// Whether it runs the sandbox tool or one of WebKit's programs, which are in a folder of their own.
bool IsWebKits(pid_t process) {
  std::error_code error;
  const std::string program = std::filesystem::read_symlink(fmt::format("/proc/{}/exe", process), error);
  return program == "/usr/bin/bwrap" || program.find("/wpe-webkit-") != std::string::npos;
}

/// The host's children that are WebKit's; a child's number is not another's until the child is reaped.
std::vector<pid_t> WebKitsChildren() {
  std::vector<pid_t> children = ChildrenOf("self");
  std::erase_if(children, [](pid_t child) { return !IsWebKits(child); });
  return children;
}

}  // namespace

std::optional<std::string> WhyFails(const char* const command[]) {
  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) return std::strerror(errno);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, errors[1], STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = 0;
  const int failure = posix_spawn(&child, command[0], &files, &attributes, const_cast<char**>(command), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  close(errors[1]);
  if (failure != 0) {
    close(errors[0]);
    return fmt::format("cannot start {}: {}", command[0], std::strerror(failure));
  }

  const auto end = Clock::now() + kLongestWait;
  std::string text;
  pollfd output = {errors[0], POLLIN, 0};
  siginfo_t exit = {};
  bool ended = false;
  while (!(ended && output.fd < 0) && Clock::now() < end) {
    if (output.fd >= 0 && poll(&output, 1, 10) > 0) {
      char bytes[512];
      const ssize_t size = read(output.fd, bytes, sizeof bytes);
      if (size > 0) text.append(bytes, size);
      if (size <= 0) output.fd = -1;
    } else if (output.fd < 0) {
      usleep(1000);
    }
    // Left unreaped, so that its group cannot be another's yet.
    ended = ended || (waitid(P_PID, child, &exit, WEXITED | WNOHANG | WNOWAIT) == 0 && exit.si_pid == child);
  }
  close(errors[0]);
  kill(-child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!ended) return fmt::format("{} did not end within {} s", command[0], kLongestWait.count());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  text = text.substr(0, text.find('\n'));
  return text.empty() ? fmt::format("{} failed", command[0]) : text;
}

void NoteWebKitsProcesses() {
  std::erase_if(noted, HasEnded);
  std::vector<pid_t> all = WebKitsChildren();
  for (std::size_t next = 0; next < all.size(); ++next)
    std::ranges::copy(ChildrenOf(std::to_string(all[next])), std::back_inserter(all));
  for (const pid_t process : all) {
    if (const auto stat = Stat(process);
        stat && std::ranges::find(noted, Process{process, stat->second}) == noted.end())
      noted.push_back({process, stat->second});
  }
}

void EndWebKitsProcesses() {
  NoteWebKitsProcesses();
  for (const pid_t child : WebKitsChildren()) kill(child, SIGKILL);
  const auto end = Clock::now() + kLongestWait;
  while (!std::ranges::all_of(noted, HasEnded) && Clock::now() < end) usleep(1000);
  noted.clear();
}

}  // namespace Web
