#pragma once

#include <exception>

#include "platform/base/text.h"

/// Runs `work` and gives the text of its failure, if any: logging it inside the handler could run a script there.
template <class Work>
OptionalText FailureText(const Work& work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}
