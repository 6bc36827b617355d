#pragma once
// A global gate of clicks: any object in `lockers` refuses them. Parts add themselves while
// clicks must wait and remove themselves afterwards; a page change empties the list.

#include <algorithm>
#include <vector>

struct ButtonClickable {
  static inline std::vector<const void*> lockers;

  static bool canClick() { return lockers.empty(); }
  static void Lock(const void* locker) { lockers.push_back(locker); }
  // Removes one entry of the locker.
  static void Unlock(const void* locker) {
    auto found = std::find(lockers.begin(), lockers.end(), locker);
    if (found != lockers.end()) lockers.erase(found);
  }
};
