#include "state/audio_system.h"

#include "engine/core/time.h"

AudioSystem::~AudioSystem() {
  // The facade must not find a gate that is gone (a container is only dropped by tests).
  if (SoundGate::Current() == this) SoundGate::Install(nullptr);
}

void AudioSystem::OnInit() {
  npcPlayVoiceTime = engine::Time::UnscaledTimeSinceStart();
  SoundGate::Install([this] { return this; });
}

void AudioSystem::ResetBGM() {
  isBgm1Playing = false;
  isBgm2Playing = false;
}

bool AudioSystem::CanPlayVoice() {
  const float now = engine::Time::UnscaledTimeSinceStart();
  if (now - npcPlayVoiceTime < maxVoiceInterval) return false;
  npcPlayVoiceTime = now;
  return true;
}
