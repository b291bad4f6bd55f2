#pragma once

#include <functional>
#include <vector>

#include "platform/packages/tween/motion.h"

namespace Tween {

/// The service that owns the running motions and advances them.
class Player {
 public:
  Player();
  ~Player();

  void Add(Ref<Motion> motion) { m_motions.push_back(std::move(motion)); }
  int KillByTarget(const Object& target);
  int KillById(std::string_view id);

 private:
  void Advance(bool fixedStep);
  int KillIf(const std::function<bool(const Motion&)>& matches);

  std::vector<Ref<Motion>> m_motions;
};

}  // namespace Tween
