/*
 * Passes the start of a custom drag on to the sound manager, using none of the hook's three
 * arguments.
 */
#include "effects/triggers/play_sound_on_start_drag.h"

#include "sound/game_sound_manager.h"

void PlaySoundOnStartDrag::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                 Sandbox::SandboxBehaviour*) {
  if (!soundEventNamePlayOnStartDrag.empty()) SoundManager::PlaySound(soundEventNamePlayOnStartDrag, soundsTF);
}
