/*
 * Sends both sounds through the static routine PlaySound, run on a host chosen by the caller. The
 * enable sound runs on the sandbox object, or on this component with noSandboxObj; the disable
 * sound runs on the world, as this component is just being switched off. isPlaying and data carry
 * what the enable sound left behind to the disable that follows.
 */
#include "effects/triggers/play_sound_on_enable.h"

#include <utility>

#include "engine/core/game_object.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/audio_system.h"

void PlaySoundOnEnable::OnEnable() {
  if (noSandboxObj) {
    StartCoroutine(PlaySound(this, soundEventNamePlayOnEnable, true, std::nullopt));
  } else if (Sandbox::SandboxObject* obj = sandboxObject.Get()) {
    if (obj->gameObject()->ActiveInHierarchy())
      startCur = obj->StartCoroutine(PlaySound(this, soundEventNamePlayOnEnable, true, std::nullopt));
  }
}

void PlaySoundOnEnable::OnDisable() {
  Sandbox::SandboxObject* obj = sandboxObject.Get();
  // With stopSelf, only an enable sound that got as far as playing calls for the disable sound.
  // Without it, a named sound is enough while the sandbox object is active; if that object was
  // hidden as well, stopIfParentDisable must be set.
  const bool play = (stopSelf && isPlaying) ||
                    (!stopSelf && obj && !soundEventNamePlayOnDisable.empty() &&
                     (obj->gameObject()->ActiveInHierarchy() || stopIfParentDisable));
  if (!play) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (!world || !world->gameObject()->ActiveInHierarchy()) return;
  world->StartCoroutine(PlaySound(this, soundEventNamePlayOnDisable, false, stopSelf ? data : std::nullopt));
}

engine::Routine PlaySoundOnEnable::PlaySound(engine::Ref<PlaySoundOnEnable> self, std::string eventName, bool isStart,
                                             SoundRecord tempData) {
  if (!self) co_return;
  // A pending enable sound is cancelled by whatever plays next.
  if (Sandbox::SandboxObject* obj = self->sandboxObject.Get(); obj && self->startCur.IsRunning())
    obj->StopCoroutine(self->startCur);
  if (isStart) {
    co_await engine::WaitForSeconds{self->delayTime};
    if (!self) co_return;
  }
  if (self->playAfterLoaded) {
    // The wait also ends when the component is gone, as it could otherwise never finish; the test
    // after it then leaves.
    co_await engine::WaitUntil{[self] {
      const AudioSystem* audio = self ? self->GetSystem<AudioSystem>() : nullptr;
      return !self || (audio && audio->SceneLoadedCanPlaySound);
    }};
    if (!self) co_return;
  } else if (!self->noSandboxObj) {
    // Without a sandbox object (noSandboxObj) nothing gates the sound but its delay.
    const Sandbox::SandboxObject* obj = self->sandboxObject.Get();
    // Not loaded yet means the sound is dropped, not postponed.
    if (!obj || !obj->isLoaded()) co_return;
  }
  // Set only after the waits and tests, so a pending sound doesn't count as playing; the disable
  // sound sets it back to false.
  self->isPlaying = isStart;
  if (self->stopSelf)
    self->data = SoundManager::PlaySound(eventName, tempData, self->soundsTF);
  else
    SoundManager::PlaySound(eventName, self->soundsTF);
}
