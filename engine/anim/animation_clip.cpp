/*
 * Adds events by binary search, which relies on the list being in time order already.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(const AnimationEvent& event) {
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float time, const AnimationEvent& e) { return time < e.time; });
  events.insert(at, event);
}

}  // namespace engine
