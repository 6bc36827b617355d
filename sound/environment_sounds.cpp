/*
 * Puts a scene's ambience component into the current audio gate: the first to wake takes
 * environmentSounds, the second environmentSounds2; without a gate it only logs.
 */
#include "sound/environment_sounds.h"

#include "engine/core/log.h"
#include "sound/sound_gate.h"

void EnvironmentSounds::Awake() {
  SoundGate* gate = SoundGate::Current();
  ENGINE_FAIL_COND_MSG(gate == nullptr,
                       engine::Tagged("EnvironmentSounds", "no audio system to register the ambience with"));
  if (!gate->environmentSounds)
    gate->environmentSounds = this;
  else if (!gate->environmentSounds2)
    gate->environmentSounds2 = this;
}
