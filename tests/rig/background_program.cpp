#include "rig/background_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "platform/base/failure.h"

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& command, const std::string& errorFile) {
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  int ends[2];
  const int errors = errorFile.empty() ? -1 : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (!errorFile.empty() && errors < 0) Fail("cannot write {}", errorFile);
  if (pipe2(ends, O_CLOEXEC) != 0 || (m_process = fork()) < 0) Fail("cannot start {}", command.front());
  if (m_process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    // Whatever started the tests may have had them ignore these, and a program would keep that.
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    execvp(words.front(), words.data());
    _exit(127);
  }
  close(ends[1]);
  if (errors >= 0) close(errors);
  m_output = ends[0];
}

BackgroundProgram::~BackgroundProgram() {
  if (!m_ended) Stop(SIGKILL);
  close(m_output);
}

int BackgroundProgram::Stop(int signal) {
  if (m_ended) Fail("the program has ended already");
  kill(m_process, signal);
  int status = 0;
  waitpid(m_process, &status, 0);
  m_ended = true;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string BackgroundProgram::ReadLine() {
  std::string line;
  for (char letter; read(m_output, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

bool BackgroundProgram::SkipPast(std::string_view wanted) {
  std::string line;
  for (char letter; read(m_output, &letter, 1) == 1;) {
    if (letter != '\n') {
      line += letter;
    } else if (std::exchange(line, {}) == wanted) {
      return true;
    }
  }
  return false;
}
