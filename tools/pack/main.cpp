/*
 * Hands the two arguments to PackGame and exits with 0, with 1 after an exception or with 2 for
 * wrong usage.
 */
#include <fmt/core.h>

#include <exception>

#include "pack/pack.h"

int main(int count, char** arguments) {
  if (count != 3) {
    fmt::print(stderr, "usage: zarn-pack GAME_DIR OUT.zip\n");
    return 2;
  }
  try {
    Pack::PackGame(arguments[1], arguments[2]);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zarn-pack: {}\n", failure.what());
    return 1;
  }
}
