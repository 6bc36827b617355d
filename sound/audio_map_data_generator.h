#pragma once
// Samples the spectrum and waveform of one playing audio source each frame for a music visualiser:
// the levels and samples, mapped to 0..1, go into arrays shared by every instance.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_spectrum.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class AudioMapDataGenerator : public engine::Behaviour {
 public:
  static constexpr int SAMPLECOUNT = 64;

  // Spectrum levels smoothed for display, in 0..1.
  static inline std::vector<float> dBs;
  // Waveform samples mapped from -1..1 to 0..1.
  static inline std::vector<float> waves;
  // The arrays hold a sample.
  static inline bool isReady = false;
  static inline std::vector<float> _spectrum;
  // The source to sample, set by the scene action that starts the music.
  static inline engine::Ref<engine::AudioSource> audioSource;

  float multiplyer = 40.0f;
  engine::FFTWindow fftWindowMode = engine::FFTWindow::BlackmanHarris;

  // Allocates the shared arrays.
  void Awake() override;
  // Samples channel 0 of the source; without a source the arrays stay as they are.
  void Update() override;
  void OnDestroy() override { isReady = false; }

  // One spectrum value mapped to 0..1: 144 dB of range, scaled by `multiplyer`. The index plays no part.
  float SpectrumToDB(float s, int index) const;

  template <class V>
  void VisitFields(V& v) {
    v("multiplyer", multiplyer);
    v("fftWindowMode", fftWindowMode);
  }
};
