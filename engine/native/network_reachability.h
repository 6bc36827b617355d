#pragma once
// Whether the device can reach the network, and how, as the platform reports it. A desktop is
// taken as reachable through its local network unless told otherwise.

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Network {
 public:
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
