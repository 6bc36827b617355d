#pragma once
// The software mixer: sums what every audio source plays, through its filters and mixer group,
// into interleaved float frames for an output, and counts the frames it has rendered; that count
// over the sample rate is the audio clock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.h"

namespace engine {

class AudioPlayback;

class AudioMixer {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  static constexpr int kDefaultChannels = 2;
  static constexpr int kMaxChannels = 8;

  // Makes the groups "Master" and, under it, "BGM", "SFX" and "VO". A bad rate or channel count is
  // a broken caller contract.
  explicit AudioMixer(int sampleRate = kDefaultSampleRate, int channels = kDefaultChannels);
  // Sources still attached fall silent; an output must be closed before its mixer goes.
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }

  // Frames rendered so far, and the audio clock in seconds they make.
  int64_t RenderedFrames() const { return renderedFrames_.load(); }
  double DspTime() const;
  // The frame at which a time on the audio clock falls.
  int64_t FrameAt(double dspTime) const;

  // Renders the next `frames` frames into `out` (frames x Channels() floats) and moves the clock.
  void Render(float* out, int frames);

  // The group of that name; none when there is none.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  std::shared_ptr<AudioMixerGroup> Master() const { return groups_.front(); }
  // Adds a group under `parent` (the master when none); an existing name answers the existing group.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view name,
                                            const std::shared_ptr<AudioMixerGroup>& parent = nullptr);

 private:
  friend class AudioPlayback;

  void Attach(AudioPlayback* playback);
  void Detach(AudioPlayback* playback);

  const int sampleRate_;
  const int channels_;
  std::atomic<int64_t> renderedFrames_{0};
  // Guards the sources and their playback state against the output's thread.
  mutable std::mutex mutex_;
  std::vector<AudioPlayback*> playbacks_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<float> scratch_;
};

}  // namespace engine
