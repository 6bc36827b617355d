#include "engine/audio/audio_output_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

// Each test runs in its own process, so the driver choice stays with the test.

// Without a device to open, or without one wanted, the run mixes a frame at a time itself: the
// audio clock moves by what it renders, and only a device that failed says so, in one line.
TEST(AudioOutputChoice, WithoutADeviceTheRunRendersTheMixItself) {
  struct Case {
    const char* what;
    bool useDevice;
    size_t logLines;
  };
  const Case cases[] = {
      {"no device wanted (the fixed clock)", false, 0},
      {"no device opens", true, 1},
  };
  ::setenv("SDL_AUDIODRIVER", "mossfold-no-such-driver", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    engine::AudioMixer mixer;
    engine::AudioOutputChoice output;
    output.Open(mixer, c.useDevice);
    EXPECT_TRUE(output.IsOpen());
    EXPECT_FALSE(output.OnDevice());
    EXPECT_EQ(log.Entries().size(), c.logLines);
    EXPECT_EQ(log.Contains("[Audio] No audio device:"), c.logLines > 0);
    output.Render(800);
    output.Render(800);
    EXPECT_EQ(mixer.RenderedFrames(), 1600);
    output.Close();
    EXPECT_FALSE(output.IsOpen());
    output.Render(800);  // closed: nothing is mixed
    EXPECT_EQ(mixer.RenderedFrames(), 1600);
  }
}

// A device that opens pulls the mix itself: the run renders nothing, and closing stops the pulls.
TEST(AudioOutputChoice, ADeviceThatOpensPlaysTheMix) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::AudioMixer mixer;
  engine::AudioOutputChoice output;
  output.Open(mixer, true);
  if (!output.OnDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  output.Close();
  EXPECT_FALSE(output.IsOpen());
  const int64_t rendered = mixer.RenderedFrames();
  output.Render(800);
  EXPECT_EQ(mixer.RenderedFrames(), rendered) << "a closed output mixes nothing";
  output.Open(mixer, true);  // and again
  EXPECT_TRUE(output.OnDevice());
}
