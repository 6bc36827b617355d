#pragma once
// The playback of one clip through the mixer: volume, pitch, mute, loop, a mixer group, attached
// filters, plays now or at a time on the audio clock, a scheduled end and a playback position.
// The AudioSource component builds on it; it also serves on its own where no scene object is.

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_spectrum.h"

namespace engine {

class AudioClip;
class AudioFilter;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioPlayback {
 public:
  // Frames of recent output kept for GetOutputData and GetSpectrumData.
  static constexpr int kHistoryFrames = 2 * AudioSpectrum::kMaxBands;
  static constexpr float kMaxPitch = 3.0f;

  explicit AudioPlayback(AudioMixer& mixer = AudioSettings::Mixer());
  virtual ~AudioPlayback();
  AudioPlayback(const AudioPlayback&) = delete;
  AudioPlayback& operator=(const AudioPlayback&) = delete;

  // A new clip stops the source and rewinds it.
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  // Linear gain, limited to 0..1.
  float volume() const;
  void SetVolume(float volume);
  // Playback speed, limited to 0..3; it changes the pitch and the length alike.
  float pitch() const;
  void SetPitch(float pitch);
  // A muted source goes on playing, silently.
  bool mute() const;
  void SetMute(bool mute);
  bool loop() const;
  void SetLoop(bool loop);
  // A playback that may not play stops and refuses to play (a disabled source component).
  bool IsPlayable() const;
  void SetPlayable(bool playable);
  // Where the source sends its sound; the master group when none is set.
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const;
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

  // Placement of the sound in space (0 is 2D, 1 is fully 3D) and its distance model. The mixer
  // renders every source in 2D; these settings travel with the source.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);
  AudioRolloffMode rolloffMode() const { return rolloffMode_; }
  void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
  float spread() const { return spread_; }
  void SetSpread(float degrees);
  float dopplerLevel() const { return dopplerLevel_; }
  void SetDopplerLevel(float level);

  // Starts from the playback position; a source that is already sounding starts again from the
  // clip's beginning unless its position was set since.
  void Play();
  // As Play, with the first frame at `time` on the audio clock; a time already past starts with
  // the next rendered frame. Any earlier scheduled end is dropped.
  void PlayScheduled(double time);
  // Moves the start of a scheduled source that has not started yet.
  void SetScheduledStartTime(double time);
  // The playing or scheduled source stops at `time` on the audio clock, the frame at that time
  // being the first one silent.
  void SetScheduledEndTime(double time);
  // Stops and rewinds.
  void Stop();
  // Holds playback and position; a scheduled start or end whose time passes meanwhile takes effect
  // at UnPause.
  void Pause();
  void UnPause();
  // Playing or scheduled, and not paused.
  bool isPlaying() const;

  // Playback position in clip seconds and in clip frames.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);

  // Filters process this source's sound in the order attached; a filter serves every source it is
  // attached to and detaches itself when it goes.
  void AddFilter(AudioFilter& filter);
  void RemoveFilter(AudioFilter& filter);

  // The latest samples of one output channel, after this source's filters, volume and mute but
  // before its mixer group, oldest first. Recording starts with the first request, so earlier
  // frames read as silence.
  void GetOutputData(std::span<float> samples, int channel);
  // Band magnitudes of the latest output of one channel; the band count is a power of two from 64
  // to 8192.
  void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window);

  // The settings that copy a playback; its playing state is not among them.
  template <class V>
  void VisitFields(V& v) {
    v("clip", clip_);
    v("volume", volume_);
    v("pitch", pitch_);
    v("mute", mute_);
    v("loop", loop_);
    v("outputAudioMixerGroup", group_);
    v("spatialBlend", spatialBlend_);
    v("minDistance", minDistance_);
    v("maxDistance", maxDistance_);
    v("rolloffMode", rolloffMode_);
    v("spread", spread_);
    v("dopplerLevel", dopplerLevel_);
  }

 private:
  friend class AudioMixer;

  enum class State { Stopped, Scheduled, Playing };
  struct FilterSlot {
    AudioFilter* filter;
    double z1[AudioMixer::kMaxChannels] = {};
    double z2[AudioMixer::kMaxChannels] = {};
  };

  std::unique_lock<std::mutex> Lock() const;
  void StartLocked(int64_t startFrame);
  void StopLocked();
  // Called by the mixer under its lock: renders this source into `scratch` and adds it to `out`.
  void MixInto(float* out, float* scratch, int frames, int64_t firstFrame);
  // Renders the source's own samples; the number of frames from the first that carry sound.
  int RenderFrames(float* scratch, int frames, int64_t firstFrame);
  void ReadFrame(float* dst) const;
  void ApplyFilters(float* scratch, int frames);
  void Remember(const float* scratch, int frames);
  bool CopyHistory(std::span<float> samples, int channel);

  AudioMixer* mixer_;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool playable_ = true;
  std::shared_ptr<AudioMixerGroup> group_;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  float spread_ = 0.0f;
  float dopplerLevel_ = 1.0f;

  State state_ = State::Stopped;
  bool paused_ = false;
  bool seeked_ = false;
  int64_t startFrame_ = 0;
  int64_t endFrame_ = std::numeric_limits<int64_t>::max();
  double position_ = 0.0;
  std::vector<FilterSlot> filters_;
  std::vector<float> history_;
  size_t historyNext_ = 0;
};

}  // namespace engine
