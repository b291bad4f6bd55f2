/*
 * Runs a program as a child process with its standard output on a pipe, and lets a test read,
 * signal and reap it. The constructor forks, and ReadLine and SkipPast draw on the same pipe. Stop
 * or Wait collects the exit status once; m_ended then bars a second wait. SignalGroup and Others
 * rely on setsid, which makes the child's PID the number of its group and session too.
 */
#include "rig/background_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/base/failure.h"

namespace {

// A program that SIGKILL, signal 9, has ended gives 128 + 9 = 137, as in a shell.
int StatusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& command, const std::string& errorFile,
                                     Session session)
    : m_session(session) {
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  // execvp finds the end of the arguments by this null.
  words.push_back(nullptr);
  int ends[2];
  const int errors = errorFile.empty() ? -1 : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (!errorFile.empty() && errors < 0) Fail("cannot write {}", errorFile);
  // Both ends close at exec; the program keeps only the copy that dup2 makes, which lacks that
  // flag.
  if (pipe2(ends, O_CLOEXEC) != 0 || (m_process = fork()) < 0) Fail("cannot start {}", command.front());
  if (m_process == 0) {
    // The kernel sends this when the thread that forked ends, so that thread must live as long as
    // the program is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (session == Session::Own) setsid();
    dup2(ends[1], STDOUT_FILENO);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    // Whatever started the tests may have had them ignore these, and a program would keep that.
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    execvp(words.front(), words.data());
    // Leaves without the exit handlers and buffered output that the child has copied from the
    // tests.
    _exit(127);
  }
  // While this process held a writing end, reading would not come to an end of the output.
  close(ends[1]);
  if (errors >= 0) close(errors);
  m_output = ends[0];
}

BackgroundProgram::~BackgroundProgram() {
  // Needed even when the program has ended, since what it started may live on in its group.
  if (m_session == Session::Own) SignalGroup(SIGKILL);
  if (!m_ended) Stop(SIGKILL);
  close(m_output);
}

int BackgroundProgram::Stop(int signal) {
  if (m_ended) Fail("the program has ended already");
  kill(m_process, signal);
  int status = 0;
  waitpid(m_process, &status, 0);
  m_ended = true;
  return StatusOf(status);
}

void BackgroundProgram::Signal(int signal) const { kill(m_process, signal); }

void BackgroundProgram::SignalGroup(int signal) const {
  if (m_session != Session::Own) Fail("the program shares the session of the tests");
  kill(-m_process, signal);
}

std::optional<int> BackgroundProgram::Wait(std::chrono::milliseconds limit) {
  if (m_ended) Fail("the program has ended already");
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // Asks before it looks at the clock, so even a limit of zero notices a program that has ended.
  while (waitpid(m_process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  m_ended = true;
  return StatusOf(status);
}

std::vector<std::string> BackgroundProgram::Others() const {
  if (m_session != Session::Own) Fail("the program shares the session of the tests");
  std::vector<std::string> others;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::string stat;
    std::getline(std::ifstream(entry.path() / "stat"), stat);
    // "PID (NAME) STATE PARENT GROUP SESSION ...", where the name may hold anything but the last parenthesis.
    const std::size_t nameEnd = stat.rfind(')');
    // The line is empty when the process has gone since the listing, or the entry has no such
    // file.
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0, group = 0, session = 0;
    fields >> state >> parent >> group >> session;
    if (session == m_process && state != 'Z' && entry.path().filename() != std::to_string(m_process))
      others.push_back(stat.substr(0, nameEnd + 1));
  }
  return others;
}

std::string BackgroundProgram::ReadLine() {
  std::string line;
  // Reading byte by byte takes nothing beyond the line break, so the next call starts at the next
  // line.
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
  // A last line without a line break is not compared.
  return false;
}
