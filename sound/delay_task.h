#pragma once
// One callback waiting a number of seconds on the sound library's delay clock.

#include <functional>
#include <memory>
#include <string>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

struct DelayTask {
  float startTime = 0.0f;
  float seconds = 0.0f;
  float endTime = 0.0f;
  // Kept for the caller; the timer does not read them.
  bool fromContainer = false;
  std::string subEventName;
  std::string containerNmae;
  std::function<void()> onFinish;
  std::function<void(const std::shared_ptr<DelayTask>&)> onFinishCache;
  TimeDelayState timeDelayState = TimeDelayState::NoStart;
};

}  // namespace QVLibraryUnitySound
