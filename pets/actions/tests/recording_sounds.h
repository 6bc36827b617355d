#pragma once
// A sound gate for the actions' tests that keeps the names of the sounds played.

#include <optional>
#include <string>
#include <vector>

#include "sound/sound_gate.h"

namespace actions_test {

class RecordingSounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

}  // namespace actions_test
