#pragma once
// A per-key click debounce: a key's first click is accepted; a later one only when more than the
// interval has passed since the last accepted one (a refused click does not restart the wait).
// Times are the real time since start-up.

#include <map>
#include <string>

class ClickDebounce {
 public:
  bool CanClick(const std::string& key, float t);
  void Clear() { lastTimes_.clear(); }

  // The screen helpers' own clicks, which the web variant of the facade shares.
  static ClickDebounce& UnityHelperClicks();

 private:
  std::map<std::string, float> lastTimes_;
};
