/*
 * Walks the machine's network interfaces and keeps the best kind of connection among them. The
 * walk sits behind a replaceable function in a service and runs anew at each call.
 */
#include "platform/engine/device/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

/// How drivers name the interfaces of mobile modems.
constexpr std::array<std::string_view, 4> kCarrierPrefixes = {"ww", "rmnet", "ccmni", "ppp"};

bool LeadsOut(const ifaddrs& interface) {
  // Masks three flags and compares with two, so the interface must be up and running and must not
  // be the loopback.
  if ((interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) != (IFF_UP | IFF_RUNNING)) return false;
  const sockaddr* address = interface.ifa_addr;
  // getifaddrs also lists interfaces that have no address.
  if (!address) return false;
  // Entries of other families, such as Linux's packet entries, do not show an IP connection.
  if (address->sa_family != AF_INET6) return address->sa_family == AF_INET;
  // Every interface gives itself a link-local address, connected or not.
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

NetworkReachability QueryInterfaces() {
  using enum NetworkReachability;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NotReachable;
  NetworkReachability best = NotReachable;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    if (!LeadsOut(*interface)) continue;
    const std::string_view name = interface->ifa_name;
    // "wwan0" starts with "ww" and counts as a carrier; "wlan0" and "eth0" match no prefix.
    const bool carrier = std::ranges::any_of(kCarrierPrefixes, [&](auto prefix) { return name.starts_with(prefix); });
    // Relies on the order of the enumerators: with "wwan0" and "eth0" both up, the local network
    // wins.
    best = std::max(best, carrier ? ViaCarrierDataNetwork : ViaLocalAreaNetwork);
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace

Network::Network() : query(QueryInterfaces) {}

NetworkReachability InternetReachability() { return Service<Network>().query(); }

}  // namespace Engine
