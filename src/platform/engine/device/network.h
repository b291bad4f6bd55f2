#pragma once

#include <functional>

#include "platform/base/enum_names.h"

namespace Engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
ENUM_NAMES(NetworkReachability, "Engine.NetworkReachability", NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork);

/// The best way out that the machine's network interfaces offer at this moment. It promises no route to any server.
NetworkReachability InternetReachability();

/// The service behind `InternetReachability`; a test puts a query of its own here.
struct Network {
  Network();

  std::function<NetworkReachability()> query;
};

}  // namespace Engine
