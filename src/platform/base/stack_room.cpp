#include "platform/base/stack_room.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/failure.h"

void CheckStackRoom() {
  // A small part of the stack, since what runs after the last check needs room too.
  constexpr std::uintptr_t kBudget = 1 << 20;
  thread_local std::uintptr_t shallowest = 0;
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  shallowest = std::max(shallowest, here);
  if (shallowest - here > kBudget) Fail("stack overflow");
}
