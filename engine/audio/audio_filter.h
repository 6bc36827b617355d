#pragma once
// The common part of the engine's low-pass and high-pass filters: a second-order section with a
// cut-off frequency, applied to every audio source the filter is attached to. The filtering state
// is kept per source, so one filter can serve several sources on one object.

#include <atomic>
#include <vector>

namespace engine {

class AudioSource;

class AudioFilter {
 public:
  static constexpr float kMinCutoff = 10.0f;
  static constexpr float kMaxCutoff = 22000.0f;
  // The resonance of both filter kinds: a mild peak at the cut-off.
  static constexpr double kResonanceQ = 1.0;

  // Normalised biquad coefficients (a0 = 1).
  struct Coefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  };

  AudioFilter(const AudioFilter&) = delete;
  AudioFilter& operator=(const AudioFilter&) = delete;
  virtual ~AudioFilter();

  bool enabled() const { return enabled_.load(); }
  void SetEnabled(bool on) { enabled_.store(on); }
  float cutoffFrequency() const { return cutoff_.load(); }
  // Limited to 10..22000 Hz; a cut-off at or above half the output rate is taken just below it.
  void SetCutoffFrequency(float hz);

  Coefficients Design(int sampleRate) const;

 protected:
  AudioFilter(float cutoff, bool enabled);
  virtual Coefficients DesignAt(double cutoff, int sampleRate) const = 0;

  // The terms both filter kinds share, at the cut-off's angular frequency.
  struct Section {
    double cosw, alpha, a0;
  };
  static Section SectionAt(double cutoff, int sampleRate);

 private:
  friend class AudioSource;

  std::atomic<bool> enabled_;
  std::atomic<float> cutoff_;
  // The sources this filter is attached to; kept by AudioSource under its mixer's lock.
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
