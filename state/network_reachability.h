#pragma once
// Whether the device can reach a network, and by which kind of link.

#include <string_view>

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

// The member name ("NotReachable"); "NotReachable" for a value outside the list.
std::string_view NetworkReachabilityName(NetworkReachability reachability);
