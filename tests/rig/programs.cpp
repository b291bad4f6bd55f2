/*
 * Builds paths from the folder of the programs, runs shell commands, and finds a user whom file
 * modes stop. The user's checks go through RunCommand with the prefix in front; an empty prefix
 * means the user who runs the tests.
 */
#include "rig/programs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/failure.h"
#include "platform/base/files.h"

std::string ProgramPath(std::string_view name) { return Files::Join(Files::ProgramFolder(), name); }

std::string RepositoryPath(std::string_view name) {
  return (std::filesystem::path(ProgramPath(REPOSITORY_FROM_PROGRAMS)) / name).lexically_normal();
}

CommandResult RunCommand(const std::string& command) {
  // The redirections of `exec` change the shell itself, so they hold for a command of several
  // parts too, and one that reads its input meets the end at once.
  std::FILE* pipe = popen(fmt::format("exec 2>&1 </dev/null; {}", command).c_str(), "r");
  if (!pipe) Fail("cannot run {}", command);
  std::string output;
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
  const int status = pclose(pipe);
  // A shell that signal 9 killed gives 137, as shells themselves report it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

namespace {

constexpr unsigned kNobody = 65534;

}  // namespace

std::optional<KeptOutUser> KeptOutUser::Find(std::string& whyNot) {
  if (geteuid() != 0) return KeptOutUser{};
  KeptOutUser nobody{fmt::format("setpriv --reuid={0} --regid={0} --clear-groups", kNobody)};
  // This test is true for anyone, so it fails only when setpriv does.
  if (nobody.Can("-z ''")) return nobody;
  whyNot = "the tests run as root, whom no mode keeps out, and setpriv cannot make them the user nobody";
  return std::nullopt;
}

void KeptOutUser::Own(const std::string& folder) const {
  if (prefix.empty()) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // A link is changed itself, not its target, which may lie outside the folder.
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) Fail("cannot give {} to nobody", entry.path().native());
  }
  // The iterator does not yield the folder it starts from.
  if (chown(folder.c_str(), kNobody, kNobody) != 0) Fail("cannot give {} to nobody", folder);
}

bool KeptOutUser::Can(const std::string& test) const {
  return RunCommand(fmt::format("{} test {}", prefix, test)).status == 0;
}
