/*
 * Plays a clip as a state machine that control calls and the mixer's render both drive under the
 * mixer's mutex. Play and PlayScheduled only arm a start frame; MixInto reaches it while
 * rendering, resamples the clip into scratch, filters and scales it, adds it to the mix and
 * records it in a ring that GetOutputData and GetSpectrumData read. The mutex is not recursive, so
 * StartLocked, StopLocked, CopyHistory and everything under MixInto expect it to be held already.
 */
#include "engine/audio/audio_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_filter.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";
// The largest frame number, so the end test in RenderFrames does not fire unless an end was
// scheduled.
constexpr int64_t kNoEnd = std::numeric_limits<int64_t>::max();

}  // namespace

AudioPlayback::AudioPlayback(AudioMixer& mixer) : mixer_(&mixer) { mixer.Attach(this); }

AudioPlayback::~AudioPlayback() {
  std::vector<FilterSlot> filters;
  {
    auto lock = Lock();
    filters.swap(filters_);
    for (FilterSlot& slot : filters) std::erase(slot.filter->playbacks_, this);
  }
  // Detach takes the same mutex, so the block above has to release it first.
  if (mixer_) mixer_->Detach(this);
}

std::unique_lock<std::mutex> AudioPlayback::Lock() const {
  // Once the mixer is gone the returned lock owns nothing, and the setters still work.
  return mixer_ ? std::unique_lock<std::mutex>(mixer_->mutex_) : std::unique_lock<std::mutex>();
}

void AudioPlayback::SetClip(std::shared_ptr<AudioClip> clip) {
  auto lock = Lock();
  // Setting the clip already in use must not interrupt it.
  if (clip == clip_) return;
  StopLocked();
  clip_ = std::move(clip);
}

float AudioPlayback::volume() const {
  auto lock = Lock();
  return volume_;
}

void AudioPlayback::SetVolume(float volume) {
  auto lock = Lock();
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioPlayback::pitch() const {
  auto lock = Lock();
  return pitch_;
}

void AudioPlayback::SetPitch(float pitch) {
  auto lock = Lock();
  // The lower limit of 0 means the position never runs backwards; RenderFrames checks only the
  // clip's end.
  pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
}

bool AudioPlayback::mute() const {
  auto lock = Lock();
  return mute_;
}

void AudioPlayback::SetMute(bool mute) {
  auto lock = Lock();
  mute_ = mute;
}

bool AudioPlayback::loop() const {
  auto lock = Lock();
  return loop_;
}

void AudioPlayback::SetLoop(bool loop) {
  auto lock = Lock();
  loop_ = loop;
}

bool AudioPlayback::IsPlayable() const {
  auto lock = Lock();
  return playable_;
}

void AudioPlayback::SetPlayable(bool playable) {
  auto lock = Lock();
  playable_ = playable;
  if (!playable) StopLocked();
}

std::shared_ptr<AudioMixerGroup> AudioPlayback::outputAudioMixerGroup() const {
  auto lock = Lock();
  return group_;
}

void AudioPlayback::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
  auto lock = Lock();
  group_ = std::move(group);
}

// Rendering does not read these five settings, so their setters take no lock.
void AudioPlayback::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }
void AudioPlayback::SetMinDistance(float distance) { minDistance_ = std::max(distance, 0.0f); }
void AudioPlayback::SetMaxDistance(float distance) { maxDistance_ = std::max(distance, 0.0f); }
void AudioPlayback::SetSpread(float degrees) { spread_ = std::clamp(degrees, 0.0f, 360.0f); }
void AudioPlayback::SetDopplerLevel(float level) { dopplerLevel_ = std::clamp(level, 0.0f, 5.0f); }

void AudioPlayback::Play() {
  ENGINE_FAIL_COND_MSG(!mixer_, Tagged(kTag, "Cannot play: the source's mixer is gone"));
  auto lock = Lock();
  StartLocked(mixer_->RenderedFrames());
}

void AudioPlayback::PlayScheduled(double time) {
  ENGINE_FAIL_COND_MSG(!mixer_, Tagged(kTag, "Cannot play: the source's mixer is gone"));
  auto lock = Lock();
  StartLocked(mixer_->FrameAt(time));
}

void AudioPlayback::StartLocked(int64_t startFrame) {
  ENGINE_FAIL_COND_MSG(!playable_, Tagged(kTag, "Cannot play a disabled audio source"));
  ENGINE_FAIL_COND_MSG(!clip_, Tagged(kTag, "Cannot play: the audio source has no clip"));
  // Play on a source sounding at 3 s goes back to 0, but after SetTime(5) it goes on from 5 s. A
  // source paused after it began to sound is still in the Playing state, so it rewinds too.
  if (state_ == State::Playing && !seeked_) position_ = 0.0;
  seeked_ = false;
  paused_ = false;
  state_ = State::Scheduled;
  startFrame_ = startFrame;
  endFrame_ = kNoEnd;
  // Rebuilding each slot zeroes its delay state, so the tail of the earlier sound does not leak
  // into the new start.
  for (FilterSlot& slot : filters_) slot = FilterSlot{slot.filter};
}

void AudioPlayback::SetScheduledStartTime(double time) {
  auto lock = Lock();
  if (mixer_ && state_ == State::Scheduled) startFrame_ = mixer_->FrameAt(time);
}

void AudioPlayback::SetScheduledEndTime(double time) {
  auto lock = Lock();
  // Starting and stopping both reset the end frame, so an end has to be set after Play or
  // PlayScheduled.
  if (mixer_ && state_ != State::Stopped) endFrame_ = mixer_->FrameAt(time);
}

void AudioPlayback::Stop() {
  auto lock = Lock();
  StopLocked();
}

void AudioPlayback::StopLocked() {
  state_ = State::Stopped;
  paused_ = false;
  seeked_ = false;
  position_ = 0.0;
  endFrame_ = kNoEnd;
}

void AudioPlayback::Pause() {
  auto lock = Lock();
  if (state_ != State::Stopped) paused_ = true;
}

void AudioPlayback::UnPause() {
  auto lock = Lock();
  paused_ = false;
}

bool AudioPlayback::isPlaying() const {
  auto lock = Lock();
  return state_ != State::Stopped && !paused_;
}

float AudioPlayback::time() const {
  auto lock = Lock();
  return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.0f;
}

void AudioPlayback::SetTime(float seconds) {
  auto lock = Lock();
  if (!clip_) return;
  // The last frame is the upper limit, so ReadFrame's index stays inside the clip. The inner max
  // keeps the range valid for an empty clip, where samples() - 1 would be below the lower limit.
  position_ = std::clamp(static_cast<double>(seconds) * clip_->frequency(), 0.0,
                         static_cast<double>(std::max(clip_->samples() - 1, 0)));
  // Makes the next start keep this position instead of rewinding.
  seeked_ = true;
}

int AudioPlayback::timeSamples() const {
  auto lock = Lock();
  return static_cast<int>(position_);
}

void AudioPlayback::SetTimeSamples(int samples) {
  auto lock = Lock();
  if (!clip_) return;
  position_ = std::clamp(samples, 0, std::max(clip_->samples() - 1, 0));
  seeked_ = true;
}

void AudioPlayback::AddFilter(AudioFilter& filter) {
  auto lock = Lock();
  if (std::ranges::any_of(filters_, [&](const FilterSlot& s) { return s.filter == &filter; })) return;
  filters_.push_back(FilterSlot{&filter});
  filter.playbacks_.push_back(this);
}

void AudioPlayback::RemoveFilter(AudioFilter& filter) {
  auto lock = Lock();
  std::erase_if(filters_, [&](const FilterSlot& s) { return s.filter == &filter; });
  std::erase(filter.playbacks_, this);
}

void AudioPlayback::GetOutputData(std::span<float> samples, int channel) {
  // Cleared before the checks, so a refused request leaves silence in the caller's buffer.
  std::fill(samples.begin(), samples.end(), 0.0f);
  ENGINE_FAIL_COND_MSG(samples.size() > static_cast<size_t>(kHistoryFrames),
                       Tagged(kTag, "GetOutputData: at most " + std::to_string(kHistoryFrames) + " samples"));
  auto lock = Lock();
  CopyHistory(samples, channel);
}

void AudioPlayback::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) {
  std::fill(samples.begin(), samples.end(), 0.0f);
  ENGINE_FAIL_COND_MSG(
      !AudioSpectrum::ValidBandCount(static_cast<int>(samples.size())),
      Tagged(kTag, "GetSpectrumData: the band count must be a power of two from 64 to 8192"));
  // The transform takes two samples per band: 64 bands need the latest 128.
  std::vector<float> recent(samples.size() * 2);
  {
    auto lock = Lock();
    if (!CopyHistory(recent, channel)) return;
  }
  // Runs after the lock is released, so the transform does not hold up rendering.
  AudioSpectrum::Compute(recent, window, samples);
}

bool AudioPlayback::CopyHistory(std::span<float> samples, int channel) {
  ENGINE_FAIL_COND_V_MSG(!mixer_ || channel < 0 || channel >= mixer_->Channels(), false,
                         Tagged(kTag, "No output channel " + std::to_string(channel) + " on this source"));
  const size_t channels = static_cast<size_t>(mixer_->Channels());
  if (history_.empty()) {
    // Allocated on the first request; until then Remember returns at once and the source pays
    // nothing for recording.
    history_.assign(kHistoryFrames * channels, 0.0f);
    historyNext_ = 0;
  }
  // The ring holds kHistoryFrames frames; historyNext_ is the oldest.
  size_t frame = (historyNext_ + kHistoryFrames - samples.size()) % kHistoryFrames;
  // With historyNext_ at 10, a request for 4 samples reads frames 6 to 9, the newest last. Adding
  // kHistoryFrames before subtracting keeps the unsigned value from wrapping, provided the request
  // is no longer than the ring.
  for (float& s : samples) {
    s = history_[frame * channels + channel];
    frame = (frame + 1) % kHistoryFrames;
  }
  return true;
}

void AudioPlayback::MixInto(float* out, float* scratch, int frames, int64_t firstFrame) {
  const int channels = mixer_->Channels();
  // RenderFrames skips the frames before a start and after a stop, so they must already be silent.
  std::fill(scratch, scratch + static_cast<size_t>(frames) * channels, 0.0f);
  int sounding = RenderFrames(scratch, frames, firstFrame);
  if (sounding > 0) {
    ApplyFilters(scratch, sounding);
    // Muting acts only here, after the position has advanced, so a muted source keeps its place.
    float gain = mute_ ? 0.0f : volume_;
    for (int i = 0; i < sounding * channels; ++i) scratch[i] *= gain;
    float groupGain = (group_ ? group_ : mixer_->Master())->EffectiveVolume();
    // The group gain goes into the sum but not into scratch, which keeps the recorded history free
    // of it.
    for (int i = 0; i < sounding * channels; ++i) out[i] += scratch[i] * groupGain;
  }
  // The whole block is recorded, silence included, so the history keeps pace with the clock even
  // while the source is paused or stopped.
  Remember(scratch, frames);
}

int AudioPlayback::RenderFrames(float* scratch, int frames, int64_t firstFrame) {
  if (state_ == State::Stopped || paused_ || !clip_) return 0;
  const int channels = mixer_->Channels();
  const int length = clip_->samples();
  // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz mixer advances 0.91875.
  const double step = static_cast<double>(pitch_) * clip_->frequency() / mixer_->SampleRate();
  int last = 0;
  for (int i = 0; i < frames; ++i) {
    const int64_t frame = firstFrame + i;
    if (state_ == State::Scheduled) {
      // A start can fall inside a block: with firstFrame 480 and startFrame_ 500, the first sound
      // lands at i = 20.
      if (frame < startFrame_) continue;
      state_ = State::Playing;
    }
    // Tested before reading, so the end frame itself is silent and an empty clip is never indexed.
    // An end that lies before the start stops the source as soon as the start is reached.
    if (frame >= endFrame_ || length == 0) {
      StopLocked();
      break;
    }
    ReadFrame(scratch + static_cast<size_t>(i) * channels);
    // Counted from the start of the block, so it includes any silence before a scheduled start.
    last = i + 1;
    position_ += step;
    if (position_ >= length) {
      if (!loop_) {
        StopLocked();
        break;
      }
      // Keeping the overshoot holds the loop in time: in a 100-frame clip, 100.5 becomes 0.5. The
      // remainder also copes with a step longer than the clip.
      position_ = std::fmod(position_, length);
    }
  }
  return last;
}

// Needs a position from 0 to below the clip's length. It blends two neighbouring frames linearly:
// position 10.25 takes three quarters of frame 10 and one quarter of frame 11.
void AudioPlayback::ReadFrame(float* dst) const {
  const AudioClip& clip = *clip_;
  const int channels = mixer_->Channels();
  const int clipChannels = clip.channels();
  const int length = clip.samples();
  const int i0 = static_cast<int>(position_);
  const float frac = static_cast<float>(position_ - i0);
  // After the last frame comes the clip's start when looping; otherwise the last frame holds.
  const int i1 = i0 + 1 < length ? i0 + 1 : (loop_ ? 0 : i0);
  const float* data = clip.Data().data();
  auto sample = [&](int c) {
    float a = data[static_cast<size_t>(i0) * clipChannels + c];
    float b = data[static_cast<size_t>(i1) * clipChannels + c];
    return a + (b - a) * frac;
  };
  // A mono output gets the average of the clip's channels, so none of them is lost.
  if (channels == 1) {
    float sum = 0.0f;
    for (int c = 0; c < clipChannels; ++c) sum += sample(c);
    dst[0] = sum / clipChannels;
    return;
  }
  // Clip channels repeat across the output: a mono clip fills every channel, and a stereo clip on
  // four channels gives 0, 1, 0, 1.
  for (int c = 0; c < channels; ++c) dst[c] = sample(c % clipChannels);
}

void AudioPlayback::ApplyFilters(float* scratch, int frames) {
  const int channels = mixer_->Channels();
  for (FilterSlot& slot : filters_) {
    if (!slot.filter->IsProcessing()) continue;
    AudioFilter::Coefficients k = slot.filter->Design(mixer_->SampleRate());
    for (int c = 0; c < channels; ++c) {
      // Samples are interleaved, so each channel needs its own delay pair, carried from block to
      // block to avoid a jump at the boundary.
      double z1 = slot.z1[c], z2 = slot.z2[c];
      for (int i = 0; i < frames; ++i) {
        float& s = scratch[static_cast<size_t>(i) * channels + c];
        double x = s;
        double y = k.b0 * x + z1;
        // This needs the previous z2, so z1 has to be updated before z2.
        z1 = k.b1 * x - k.a1 * y + z2;
        z2 = k.b2 * x - k.a2 * y;
        s = static_cast<float>(y);
      }
      slot.z1[c] = z1;
      slot.z2[c] = z2;
    }
  }
}

void AudioPlayback::Remember(const float* scratch, int frames) {
  if (history_.empty()) return;
  const size_t channels = static_cast<size_t>(mixer_->Channels());
  for (int i = 0; i < frames; ++i) {
    // A block longer than the ring overwrites its own earliest frames, leaving the latest
    // kHistoryFrames.
    std::copy_n(scratch + i * channels, channels, history_.begin() + historyNext_ * channels);
    historyNext_ = (historyNext_ + 1) % kHistoryFrames;
  }
}

}  // namespace engine
