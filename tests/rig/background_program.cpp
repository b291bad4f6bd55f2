#include "rig/background_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/base/failure.h"

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& command) {
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (m_process = fork()) < 0) Fail("cannot start {}", command.front());
  if (m_process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    execvp(words.front(), words.data());
    _exit(127);
  }
  close(ends[1]);
  m_output = ends[0];
}

BackgroundProgram::~BackgroundProgram() {
  kill(m_process, SIGKILL);
  waitpid(m_process, nullptr, 0);
  close(m_output);
}

std::string BackgroundProgram::ReadLine() {
  std::string line;
  for (char letter; read(m_output, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}
