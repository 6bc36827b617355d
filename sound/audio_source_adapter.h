#pragma once
// The clip fade state machine's view of an engine audio source component: the source is held by a
// checked reference, so a destroyed source reads as gone and its calls do nothing.

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "sound/sound_audio_source.h"

namespace QVLibraryUnitySound {

class AudioSourceAdapter : public ISoundAudioSource {
 public:
  explicit AudioSourceAdapter(engine::AudioSource* source) : source_(source) {}

  engine::AudioSource* Get() const { return source_.Get(); }

  bool Exists() const override { return static_cast<bool>(source_); }
  float GetVolume() const override;
  void SetVolume(float volume) override;
  float GetPitch() const override;
  void SetPitch(float pitch) override;
  bool GetMute() const override;
  void SetMute(bool mute) override;
  float GetTime() const override;
  void SetTime(float seconds) override;
  void Play() override;
  void Stop() override;
  void PlayScheduled(double dspTime) override;
  void SetScheduledStartTime(double dspTime) override;
  void SetScheduledEndTime(double dspTime) override;
  // A second audio source component on the same scene object; the object's filters process it too.
  std::shared_ptr<ISoundAudioSource> AddCopy() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace QVLibraryUnitySound
