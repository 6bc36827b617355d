#pragma once
// The game's audio system: the gate every sound request of the game passes (held back while a
// loading curtain covers the screen, but for the curtain's own sounds), the ration of character
// voices, and the flags of the scene's music players. Once initialised it is the gate the sound
// facade finds.

#include "engine/arch/abstract_system.h"
#include "sound/sound_gate.h"

class AudioSystem : public engine::arch::AbstractSystem, public SoundGate {
 public:
  ~AudioSystem() override;

  // Clears both music flags; the loading curtain calls it when its progress reaches 1.
  void ResetBGM();
  // True, and counted as a voice played, when at least maxVoiceInterval unscaled seconds have
  // passed since the last voice allowed (or since the system was initialised).
  bool CanPlayVoice();

  // Whether the scene's first and second music tracks play; set by the scene's audio generator.
  bool isBgm1Playing = false;
  bool isBgm2Playing = false;
  // Unscaled seconds since start-up when a character voice was last allowed.
  float npcPlayVoiceTime = 0.0f;
  // The shortest time between two character voices, in seconds.
  float maxVoiceInterval = 8.0f;

 protected:
  void OnInit() override;
};
