/*
 * Keeps one process-wide reachability value in an atomic, so threads may set and read it without a
 * lock.
 */
#include "engine/native/network_reachability.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<NetworkReachability> g_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}

NetworkReachability Network::InternetReachability() { return g_reachability.load(); }
void Network::SetInternetReachability(NetworkReachability reachability) { g_reachability.store(reachability); }

}  // namespace engine
