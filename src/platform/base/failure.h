#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

/// What every operation throws when it cannot do its work. The text is written for the script author who will read it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Failure(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `work`, and puts "`subject`: " in front of the text of any failure: the way to name the file that was bad.
template <class Work>
decltype(auto) Concerning(std::string_view subject, Work&& work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    Fail("{}: {}", subject, failure.what());
  }
}
