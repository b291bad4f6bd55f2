#include "rig/programs.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/failure.h"
#include "platform/base/files.h"

std::string ProgramPath(std::string_view name) { return Files::Join(Files::ProgramFolder(), name); }

std::string RepositoryPath(std::string_view name) {
  return (std::filesystem::path(ProgramPath(REPOSITORY_FROM_PROGRAMS)) / name).lexically_normal();
}

CommandResult RunCommand(const std::string& command) {
  std::FILE* pipe = popen(fmt::format("exec 2>&1 </dev/null; {}", command).c_str(), "r");
  if (!pipe) Fail("cannot run {}", command);
  std::string output;
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}
