#pragma once
// A global gate of clicks: clicks are refused while any lock handle in `lockers` is alive. Parts
// take a handle with Lock while clicks must wait and drop it (or Unlock it) afterwards; a handle
// that is destroyed with its holder releases its lock, so a lost holder never keeps the gate shut.
// A page change empties the list, which opens the gate whatever handles are still held.
//
//   ButtonClickable::Locker lock = ButtonClickable::Lock();   // ... clicks wait ...
//   ButtonClickable::Unlock(lock);                             // or let `lock` go out of scope

#include <memory>
#include <vector>

class ButtonClickable {
 public:
  // One lock of the gate; an empty handle holds none.
  using Locker = std::shared_ptr<const void>;

  // The gate's lock handles, held weakly: an expired entry no longer locks.
  static inline std::vector<std::weak_ptr<const void>> lockers;

  static bool canClick();
  // A new handle that keeps the gate shut while it lives.
  [[nodiscard]] static Locker Lock();
  // Drops the handle's lock (the handle is emptied).
  static void Unlock(Locker& locker) { locker.reset(); }
};
