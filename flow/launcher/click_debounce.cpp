/*
 * CanClick looks up a key and records its first click in a single try_emplace.
 */
#include "flow/launcher/click_debounce.h"

#include "engine/core/time.h"

bool ClickDebounce::CanClick(const std::string& key, float t) {
  const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
  auto [it, first] = lastTimes_.try_emplace(key, now);
  if (first) return true;
  // With t at 0.5 and a click accepted at 10.0, one at 10.4 is refused and one at 10.6 accepted.
  if (now - it->second <= t) return false;
  it->second = now;
  return true;
}

ClickDebounce& ClickDebounce::UnityHelperClicks() {
  static ClickDebounce clicks;
  return clicks;
}
