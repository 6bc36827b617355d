#pragma once
// What the clip fade state machine needs of an engine audio source: volume, pitch, mute, playback
// position, and plays and ends scheduled on the audio clock. The engine's audio layer adapts its
// sources to it.

#include <memory>

namespace QVLibraryUnitySound {

class ISoundAudioSource {
 public:
  virtual ~ISoundAudioSource() = default;
  // False once the source (or its scene object) was destroyed.
  virtual bool Exists() const = 0;
  virtual float GetVolume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float GetPitch() const = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual bool GetMute() const = 0;
  virtual void SetMute(bool mute) = 0;
  // Playback position within the clip, seconds.
  virtual float GetTime() const = 0;
  virtual void SetTime(float seconds) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Starts at an audio-clock time; a time already past starts at once.
  virtual void PlayScheduled(double dspTime) = 0;
  virtual void SetScheduledStartTime(double dspTime) = 0;
  virtual void SetScheduledEndTime(double dspTime) = 0;
  // A second source on the same object, copied from this one: not playing, the same spatial blend,
  // distances, roll-off, spread, mixer group, Doppler level, clip, volume and pitch.
  virtual std::shared_ptr<ISoundAudioSource> AddCopy() = 0;
};

}  // namespace QVLibraryUnitySound
