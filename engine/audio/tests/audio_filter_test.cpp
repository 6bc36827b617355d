/*
 * Measures filters by ear, so to speak: Gain plays a full-scale sine through a source on the
 * headless mixer and compares the loudness of the recording with that of the plain sine. The tests
 * then vary the filter's kind, cut-off and attachment and expect a gain near 1 for what passes and
 * near 0 for what is cut.
 */
#include "engine/audio/audio_filter.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio_fixture.h"
#include "engine/audio/audio_playback.h"

using audiotest::HeadlessMixer;
using audiotest::kRate;
using audiotest::Rms;
using audiotest::SineClip;
using engine::AudioPlayback;

using engine::AudioFilter;
using Kind = engine::AudioFilter::Kind;

class AudioFilters : public HeadlessMixer {
 protected:
  // The RMS of a full-scale sine of `hz` after the settling of the filters, over the recording's
  // second half, relative to the unfiltered sine's.
  double Gain(AudioPlayback& source, double hz) {
    // Clip and recording are replaced on every call, so one source can be measured repeatedly with
    // changed filters or frequencies.
    source.SetClip(SineClip(kRate, hz));
    output.ClearRecording();
    source.Play();
    // Renders 24000 frames of a 48000-frame clip, so the sound does not end within the
    // measurement.
    RenderFrames(kRate / 2);
    source.Stop();
    const auto& rec = output.Recording();
    // The window is frames 12000 to 24000, a quarter of a second, which holds 25 whole periods
    // even at 100 Hz. A full-scale sine has an RMS of sqrt(0.5), so an untouched one gives 1.
    return Rms(rec, rec.size() / 2, rec.size()) / std::sqrt(0.5);
  }
};

TEST_F(AudioFilters, AttenuateBeyondTheCutoff) {
  struct Case {
    Kind kind;
    float cutoff;
    double hz;
    double minGain, maxGain;
  } cases[] = {
      {Kind::LowPass, 1000, 100, 0.98, 1.02},    // well below: passes
      {Kind::LowPass, 1000, 8000, 0.0, 0.03},    // three octaves above: about -36 dB
      {Kind::LowPass, 1000, 1000, 0.9, 1.1},     // at the cut-off Q = 1 gives about unity
      {Kind::LowPass, 220, 2200, 0.0, 0.02},     // a strong low-pass (99 %)
      {Kind::HighPass, 1000, 8000, 0.98, 1.02},  // well above: passes
      {Kind::HighPass, 1000, 100, 0.0, 0.02},    // below: attenuated
      {Kind::HighPass, 10, 100, 0.98, 1.02},     // the open high-pass
      {Kind::LowPass, 22000, 8000, 0.98, 1.1},   // the open low-pass
  };
  for (const Case& c : cases) {
    AudioPlayback source;
    // Declared after the source and therefore destroyed before it, so a filter goes away here
    // while still attached.
    AudioFilter filter(c.kind, c.cutoff);
    source.AddFilter(filter);
    double gain = Gain(source, c.hz);
    EXPECT_GE(gain, c.minGain) << (c.kind == Kind::LowPass ? "low" : "high") << " " << c.cutoff << " "
                               << c.hz;
    EXPECT_LE(gain, c.maxGain) << (c.kind == Kind::LowPass ? "low" : "high") << " " << c.cutoff << " "
                               << c.hz;
  }
}

TEST_F(AudioFilters, LowAndHighPassTogetherLeaveABand) {
  AudioPlayback source;
  AudioFilter low(Kind::LowPass, 2000);
  AudioFilter high(Kind::HighPass, 500);
  source.AddFilter(low);
  source.AddFilter(high);
  // 1000 Hz lies an octave above the high-pass cut-off and an octave below the low-pass one; the
  // other two tones each fall well outside one of them.
  EXPECT_GT(Gain(source, 1000), 0.8);
  EXPECT_LT(Gain(source, 100), 0.05);
  EXPECT_LT(Gain(source, 10000), 0.05);
}

TEST_F(AudioFilters, DisabledFilterAndChangedCutoff) {
  AudioPlayback source;
  AudioFilter low(Kind::LowPass, 500);
  source.AddFilter(low);
  source.AddFilter(low);  // attached once only
  EXPECT_LT(Gain(source, 5000), 0.05);
  low.SetProcessing(false);
  // With processing off the filter stays attached but the sine passes unchanged.
  EXPECT_NEAR(Gain(source, 5000), 1.0, 1e-3);
  low.SetProcessing(true);
  low.SetCutoffFrequency(20000);
  EXPECT_GT(Gain(source, 5000), 0.98);
  EXPECT_EQ(AudioFilter(Kind::LowPass).cutoffFrequency(), AudioFilter::kMaxCutoff);
  EXPECT_EQ(AudioFilter(Kind::HighPass).cutoffFrequency(), AudioFilter::kMinCutoff);
  // Values outside the range are limited to its ends, not refused.
  low.SetCutoffFrequency(1.0f);
  EXPECT_EQ(low.cutoffFrequency(), AudioFilter::kMinCutoff);
  low.SetCutoffFrequency(1e6f);
  EXPECT_EQ(low.cutoffFrequency(), AudioFilter::kMaxCutoff);
}

TEST_F(AudioFilters, OneFilterServesTwoSourcesAndDetachesWhenGone) {
  AudioPlayback a, b;
  auto low = std::make_unique<AudioFilter>(Kind::LowPass, 500);
  a.AddFilter(*low);
  b.AddFilter(*low);
  EXPECT_LT(Gain(a, 5000), 0.05);
  EXPECT_LT(Gain(b, 5000), 0.05);
  // Destroying the filter must detach it from both sources, or they would go on using freed
  // memory; both then play at full level.
  low.reset();
  EXPECT_NEAR(Gain(a, 5000), 1.0, 1e-3);
  // The temporary filter lives until the end of this statement, so the reference stays valid
  // during the call.
  b.RemoveFilter(*std::make_unique<AudioFilter>(Kind::HighPass));  // never attached: nothing
  EXPECT_NEAR(Gain(b, 5000), 1.0, 1e-3);
}

TEST_F(AudioFilters, ASourceGoingFirstLeavesTheFilterUsable) {
  AudioFilter high(Kind::HighPass, 1000);
  {
    // The reverse order of destruction: the source ends with this block while the filter lives on
    // and must still work on another source.
    AudioPlayback gone;
    gone.AddFilter(high);
  }
  AudioPlayback source;
  source.AddFilter(high);
  EXPECT_LT(Gain(source, 100), 0.02);
}
