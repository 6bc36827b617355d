#pragma once
// The player of a sound-bearing leaf (effect, voice, empty pause): one pooled audio object plays
// the container's clip; the player ends when the audio object has played out or was stopped.

#include "sound/container_player_base.h"

namespace QVLibraryUnitySound {

class SoundContainerPlayer : public ContainerPlayerBase {
 public:
  float ContainerPlayerTimeLength() const override;
  // A leaf with nothing to play ends at once instead of holding its record for the rest of the run.
  void PlayContainer() override;
  void StopContainer(const SubEventDataArg& arg) override;
  void OnUpdate(float deltaSeconds) override;

 protected:
  void AudioObjectOver();

  // The music player never plays in 3D and has no English fall-back.
  bool mAlwaysUnderHost = false;
};

class SoundSFXPlayer : public SoundContainerPlayer {};
class SoundVoicePlayer : public SoundContainerPlayer {};
class SoundEmptyPlayer : public SoundContainerPlayer {};

// Background music: a sound player that always plays under the host, never in 3D.
class BGMPlayer : public SoundContainerPlayer {
 public:
  BGMPlayer() { mAlwaysUnderHost = true; }
};

}  // namespace QVLibraryUnitySound
