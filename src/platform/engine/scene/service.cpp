#include "platform/engine/scene/service.h"

#include <vector>

#include "platform/base/log.h"

namespace Engine {
namespace {

// A service is entered once it is whole, so those that its constructor used are older and outlive it.
std::vector<Services::Kind*> byAge;

}  // namespace

void* Services::Create(Kind& kind) {
  void* instance = kind.create();
  kind.instance = instance;
  byAge.push_back(&kind);
  return instance;
}

void Services::EndAll() {
  for (std::size_t i = byAge.size(); i-- > 0;) Log::Guard([i] { byAge[i]->stop(byAge[i]->instance); });
  while (!byAge.empty()) {
    Kind& kind = *byAge.back();
    byAge.pop_back();
    kind.destroy(kind.instance);
    kind.instance = nullptr;
  }
  byAge.shrink_to_fit();
}

}  // namespace Engine
