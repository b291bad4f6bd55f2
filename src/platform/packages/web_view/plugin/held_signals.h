#pragma once

#include <pthread.h>

#include <csignal>

namespace Web {

/// Holds back, in this thread and while it lives, the signals by which a terminal or `kill` ends a program; one that
/// comes meanwhile goes to another thread, or waits for the end. What WebKit starts meanwhile, threads and processes,
/// keeps them held back for good. A Ctrl-C reaches the terminal's whole group, and a sandbox tool that it ends half-way
/// leaves its page's process, or WebKit itself, waiting for ever; so only the host hears it, and ends the pages itself.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &m_before);
  }
  HeldSignals(const HeldSignals&) = delete;
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }

 private:
  sigset_t m_before;
};

}  // namespace Web
