#pragma once
// The calls asset delivery makes out of its own layer: the free-space check, the analytics
// tracking hook and the network time-out. The asset-delivery facade and the start-up flow install
// them; until then space is always granted, nothing is tracked and the time-out is 30 s.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/addressable_enums.h"

namespace OSTREL::Addressable {

class AddressableHooks {
 public:
  using SpaceCheck = std::function<bool(int64_t bytes)>;
  using Tracker = std::function<void(const std::string& eventName, EHotUpdateAction action,
                                     const std::string& fileName, const std::string& reason, int64_t byteCount)>;

  static void SetRequireSpace(SpaceCheck check);
  // True when `bytes` more bytes may be written to storage.
  static bool RequireSpace(int64_t bytes);

  static void SetTrack(Tracker tracker);
  static void Track(const std::string& eventName, EHotUpdateAction action, const std::string& fileName,
                    const std::string& reason, int64_t byteCount);

  // Seconds without progress after which a download counts as stalled.
  static double Timeout();
  static void SetTimeout(double seconds);
};

}  // namespace OSTREL::Addressable
