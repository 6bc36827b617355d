/*
 * Passes the fade's calls on to an engine audio source, testing the reference each time so that a
 * destroyed source gives neutral values and ignores changes.
 */
#include "sound/audio_source_adapter.h"

namespace QVLibraryUnitySound {

float AudioSourceAdapter::GetVolume() const { return source_ ? source_->volume() : 0.0f; }
void AudioSourceAdapter::SetVolume(float volume) {
  if (source_) source_->SetVolume(volume);
}

// 1 is normal speed, so a lost source reads as unpitched, while its volume and time read as 0.
float AudioSourceAdapter::GetPitch() const { return source_ ? source_->pitch() : 1.0f; }
void AudioSourceAdapter::SetPitch(float pitch) {
  if (source_) source_->SetPitch(pitch);
}

bool AudioSourceAdapter::GetMute() const { return source_ && source_->mute(); }
void AudioSourceAdapter::SetMute(bool mute) {
  if (source_) source_->SetMute(mute);
}

float AudioSourceAdapter::GetTime() const { return source_ ? source_->time() : 0.0f; }
void AudioSourceAdapter::SetTime(float seconds) {
  if (source_) source_->SetTime(seconds);
}

void AudioSourceAdapter::Play() {
  if (source_) source_->Play();
}

void AudioSourceAdapter::Stop() {
  if (source_) source_->Stop();
}

void AudioSourceAdapter::PlayScheduled(double dspTime) {
  if (source_) source_->PlayScheduled(dspTime);
}

void AudioSourceAdapter::SetScheduledStartTime(double dspTime) {
  if (source_) source_->SetScheduledStartTime(dspTime);
}

void AudioSourceAdapter::SetScheduledEndTime(double dspTime) {
  if (source_) source_->SetScheduledEndTime(dspTime);
}

// Copies the settings that shape the sound, so a loop's passes match on either source; mute and
// play position are not copied. The scene object owns the new component and the adapter only
// refers to it, so dropping the adapter does not remove it. Returns null when the source is gone.
std::shared_ptr<ISoundAudioSource> AudioSourceAdapter::AddCopy() {
  engine::AudioSource* source = source_.Get();
  if (!source) return nullptr;
  auto* copy = source->gameObject()->AddComponent<engine::AudioSource>();
  // The copy must stay silent until it is started explicitly.
  copy->SetPlayOnAwake(false);
  copy->SetSpatialBlend(source->spatialBlend());
  copy->SetMinDistance(source->minDistance());
  copy->SetMaxDistance(source->maxDistance());
  copy->SetRolloffMode(source->rolloffMode());
  copy->SetSpread(source->spread());
  copy->SetOutputAudioMixerGroup(source->outputAudioMixerGroup());
  copy->SetDopplerLevel(source->dopplerLevel());
  copy->SetClip(source->clip());
  copy->SetVolume(source->volume());
  copy->SetPitch(source->pitch());
  return std::make_shared<AudioSourceAdapter>(copy);
}

}  // namespace QVLibraryUnitySound
