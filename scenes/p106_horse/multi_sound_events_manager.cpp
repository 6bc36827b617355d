/*
 * Shares one water sound among several taps. A SinkTap flips its water object and then notifies
 * the manager, which counts the active objects in `sinkOpenGOs` and starts or stops the sound.
 */
#include "scenes/p106_horse/multi_sound_events_manager.h"

#include "sandbox/sandbox_slot.h"

#include "sound/game_sound_manager.h"

void MultiSoundEventsManager::Awake() { instance = this; }

int MultiSoundEventsManager::CountOpen() const {
  int open = 0;
  // Each active sink adds 1; an empty reference adds 0.
  for (const engine::Ref<engine::GameObject>& sink : sinkOpenGOs) open += sink && sink->ActiveSelf();
  return open;
}

void MultiSoundEventsManager::CheckSoundCountWhenOpen() {
  // With the sound already running, a second tap opened must not start it again.
  if (_isPlayingSound) return;
  currentSoundCount = CountOpen();
  if (currentSoundCount < 1) return;
  SoundManager::PlaySound(soundEventName, soundsTf);
  _isPlayingSound = true;
}

void MultiSoundEventsManager::CheckSoundCountWhenClose() {
  currentSoundCount = CountOpen();
  // Of two running sinks, closing one leaves a count of 1 and the sound goes on.
  if (currentSoundCount > 0) return;
  SoundManager::PlaySound(stopSoundEventName, soundsTf);
  _isPlayingSound = false;
}

void MultiSoundEventsManager::SinkOpened() {
  if (MultiSoundEventsManager* manager = instance.Get()) manager->CheckSoundCountWhenOpen();
}

void MultiSoundEventsManager::SinkClosed() {
  if (MultiSoundEventsManager* manager = instance.Get()) manager->CheckSoundCountWhenClose();
}

void SinkTap::Awake() {
  if (Sandbox::SandboxSlot* tap = slot.Get()) _clickId = tap->onClick().AddListener([this] { Toggle(); });
}

void SinkTap::OnDestroy() {
  if (Sandbox::SandboxSlot* tap = slot.Get(); tap && _clickId >= 0) tap->onClick().RemoveListener(_clickId);
}

void SinkTap::Toggle() {
  engine::GameObject* running = water.Get();
  if (running == nullptr) return;
  // Must happen before the manager is told, since it counts by the objects' active state.
  running->SetActive(!running->ActiveSelf());
  if (running->ActiveSelf())
    MultiSoundEventsManager::SinkOpened();
  else
    MultiSoundEventsManager::SinkClosed();
}
