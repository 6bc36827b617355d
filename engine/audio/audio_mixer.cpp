/*
 * Renders the attached playbacks block by block and advances the audio clock by the frames made.
 * Attach, Detach and Render take the same mutex, so the playback list cannot change in the middle
 * of a block.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_playback.h"

namespace engine {

AudioMixer::AudioMixer(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {
  if (sampleRate <= 0 || channels < 1 || channels > kMaxChannels) {
    throw std::invalid_argument("AudioMixer: bad sample rate or channel count");
  }
  // Must come first: Master() answers the front group, and AddGroup uses it as the default parent.
  groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
  for (const char* name : {"BGM", "SFX", "VO"}) AddGroup(name);
}

AudioMixer::~AudioMixer() {
  std::lock_guard lock(mutex_);
  // With this pointer cleared, a playback that outlives the mixer takes no lock, refuses to play
  // and skips Detach.
  for (AudioPlayback* playback : playbacks_) playback->mixer_ = nullptr;
  playbacks_.clear();
}

double AudioMixer::DspTime() const { return static_cast<double>(RenderedFrames()) / sampleRate_; }

// Rounding to the nearest frame absorbs floating-point error, so a time taken from DspTime maps
// back to its own frame.
int64_t AudioMixer::FrameAt(double dspTime) const { return std::llround(dspTime * sampleRate_); }

void AudioMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  const size_t count = static_cast<size_t>(frames) * channels_;
  std::fill(out, out + count, 0.0f);
  std::lock_guard lock(mutex_);
  if (scratch_.size() < count) scratch_.resize(count);
  const int64_t first = renderedFrames_.load();
  // All playbacks get the same first frame, so sources scheduled for one time start on the same
  // sample.
  for (AudioPlayback* playback : playbacks_) playback->MixInto(out, scratch_.data(), frames, first);
  if (const float volume = AudioListener::volume(); volume != 1.0f) {
    for (size_t i = 0; i < count; ++i) out[i] *= volume;
  }
  // Stored while the lock is held, so a Play that waited for this block starts at the frame after
  // it.
  renderedFrames_.store(first + frames);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  auto it = std::ranges::find_if(groups_, [&](const auto& g) { return g->name() == name; });
  return it == groups_.end() ? nullptr : *it;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
  if (auto existing = FindGroup(name)) return existing;
  groups_.push_back(std::make_shared<AudioMixerGroup>(std::string(name), parent ? parent : Master()));
  return groups_.back();
}

void AudioMixer::Attach(AudioPlayback* playback) {
  std::lock_guard lock(mutex_);
  playbacks_.push_back(playback);
}

void AudioMixer::Detach(AudioPlayback* playback) {
  std::lock_guard lock(mutex_);
  std::erase(playbacks_, playback);
}

}  // namespace engine
