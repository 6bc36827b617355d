#pragma once
// The special state a container is in for its waiting sub-events: paused or stopped by a sub-event
// of a given trigger order and delay.

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

struct SpecialStateCache {
  EventSpecialState State = EventSpecialState::Normal;
  int TriggerIndex = -1;
  float DelayTime = 0.0f;

  SpecialStateCache() = default;
  SpecialStateCache(EventSpecialState state, int triggerIndex, float delayTime)
      : State(state), TriggerIndex(triggerIndex), DelayTime(delayTime) {}

  void Reset() {
    State = EventSpecialState::Normal;
    TriggerIndex = -1;
    DelayTime = 0.0f;
  }
};

}  // namespace QVLibraryUnitySound
