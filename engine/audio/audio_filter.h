#pragma once
// A low-pass or high-pass filter: a second-order section with a cut-off frequency, applied to
// every playback it is attached to. The filtering state is kept per playback, so one filter can
// serve several sources on one object. The filter components build on it.

#include <atomic>
#include <vector>

namespace engine {

class AudioPlayback;

class AudioFilter {
 public:
  enum class Kind { LowPass, HighPass };

  static constexpr float kMinCutoff = 10.0f;
  static constexpr float kMaxCutoff = 22000.0f;
  // The resonance of both kinds: a mild peak at the cut-off.
  static constexpr double kResonanceQ = 1.0;

  // Normalised biquad coefficients (a0 = 1).
  struct Coefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  };

  // Open by default: the cut-off at the top of the audible range for a low-pass, at the bottom
  // for a high-pass.
  explicit AudioFilter(Kind kind);
  AudioFilter(Kind kind, float cutoff);
  AudioFilter(const AudioFilter&) = delete;
  AudioFilter& operator=(const AudioFilter&) = delete;
  // Detaches from every playback.
  virtual ~AudioFilter();

  Kind kind() const { return kind_; }
  float cutoffFrequency() const { return cutoff_.load(); }
  // Limited to 10..22000 Hz; a cut-off at or above half the output rate is taken just below it.
  void SetCutoffFrequency(float hz);
  // A filter that does not process lets the sound through unchanged.
  bool IsProcessing() const { return processing_.load(); }
  void SetProcessing(bool on) { processing_.store(on); }

  Coefficients Design(int sampleRate) const;

  // The field list that copies a filter.
  template <class V>
  void VisitFields(V& v) {
    v("cutoffFrequency", cutoff_);
  }

 private:
  friend class AudioPlayback;

  // The output's thread reads the cut-off while the main thread may set it; a copy takes the value.
  struct SharedFloat {
    std::atomic<float> value;
    explicit SharedFloat(float v) : value(v) {}
    SharedFloat(const SharedFloat& other) : value(other.load()) {}
    SharedFloat& operator=(const SharedFloat& other) {
      value.store(other.load());
      return *this;
    }
    float load() const { return value.load(); }
    void store(float v) { value.store(v); }
  };

  const Kind kind_;
  SharedFloat cutoff_;
  std::atomic<bool> processing_{true};
  // The playbacks this filter is attached to; kept by AudioPlayback under its mixer's lock.
  std::vector<AudioPlayback*> playbacks_;
};

}  // namespace engine
