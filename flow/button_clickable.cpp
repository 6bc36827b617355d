#include "flow/button_clickable.h"

#include <algorithm>

bool ButtonClickable::canClick() {
  return std::all_of(lockers.begin(), lockers.end(), [](const std::weak_ptr<const void>& l) { return l.expired(); });
}

ButtonClickable::Locker ButtonClickable::Lock() {
  // Every handle gets its own identity; the entries of dropped ones are swept as new ones come.
  std::erase_if(lockers, [](const std::weak_ptr<const void>& l) { return l.expired(); });
  Locker locker = std::make_shared<char>();
  lockers.push_back(locker);
  return locker;
}
