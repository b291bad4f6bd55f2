/*
 * Failures reach the shared hooks by two paths: `Notify`, from a handler that caught the
 * exception, and the terminate handler, which is installed for the lifetime of an `Uncaught`. Both
 * end in `Tell`, which runs the hooks on the failing thread.
 */
#include "platform/base/uncaught.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/base/log.h"

namespace {

template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

constinit std::mutex lock;
Uncaught::Hook hooks;

void Tell(const std::type_info& type, const std::string& message, const std::string& stackTrace) {
  std::unique_lock guard(lock);
  // The hooks run from a copy with the lock released, so that one of them can call `Add` or
  // `Remove` without a deadlock.
  const Uncaught::Hook all = hooks;
  guard.unlock();
  Log::Guard([&] { all(Uncaught::ClassName(type), message, stackTrace); });
}

/// An exception of any other class makes this terminate anew, and the second time round it has no message.
std::string CurrentMessage() noexcept {
  thread_local bool asked = false;
  if (std::exchange(asked, true)) return {};
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

/// The stack has not been unwound yet, so it still shows where the exception was thrown.
[[noreturn]] void OnTerminate() {
  if (const std::type_info* type = abi::__cxa_current_exception_type()) {
    const std::string message = CurrentMessage();
    // From here a further failure aborts instead of coming back to this handler. It has to follow
    // `CurrentMessage`, which relies on coming back when the exception is not a `std::exception`.
    std::set_terminate(std::abort);
    Tell(*type, message, Uncaught::StackTrace());
    fmt::print(stderr, "uncaught {}: {}\n", Uncaught::ClassName(*type), message);
  }
  std::abort();
}

}  // namespace

Uncaught::Uncaught() : m_previous(std::set_terminate(OnTerminate)) {}

Uncaught::~Uncaught() {
  std::set_terminate(m_previous);
  const std::scoped_lock guard(lock);
  hooks = nullptr;
}

void Uncaught::Add(const Hook& hook) {
  const std::scoped_lock guard(lock);
  hooks += hook;
}

void Uncaught::Remove(const Hook& hook) {
  const std::scoped_lock guard(lock);
  hooks -= hook;
}

std::string Uncaught::ClassName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence the `free`. It is null when demangling
  // fails, and then the raw name serves.
  const Allocated<char> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

void Uncaught::Notify(const std::exception& failure) { Tell(typeid(failure), failure.what(), {}); }

std::string Uncaught::StackTrace() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  // One block holds the pointers and the texts, so a single `free` releases both. When it is null,
  // the trace stays empty.
  const Allocated<char*> lines(backtrace_symbols(frames, count), std::free);
  std::string text;
  for (int i = 0; lines && i < count; ++i) text += fmt::format("{}\n", lines.get()[i]);
  return text;
}
