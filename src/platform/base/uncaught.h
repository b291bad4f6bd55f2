#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "platform/base/callback.h"

/// While it lives, tells its hooks of each exception that ends a worker's job or the process. One exists at a time.
class Uncaught {
 public:
  /// Receives the exception's class, its message and the stack where that is known, on the thread that failed.
  using Hook = Callback<void(std::string className, std::string message, std::string stackTrace)>;

  Uncaught();
  Uncaught(const Uncaught&) = delete;
  ~Uncaught();

  void Add(const Hook& hook);
  void Remove(const Hook& hook);

  /// Any thread, inside the handler that takes the exception. A hook's own failure is logged and not told again.
  static void Notify(const std::exception& failure);
  /// The calling thread's frames, one to a line.
  static std::string StackTrace();
  /// As hooks receive it: "std::exception", say.
  static std::string ClassName(const std::type_info& type);

 private:
  std::terminate_handler m_previous;
};
