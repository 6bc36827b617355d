#include "engine/audio/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

// Each test runs in its own process, so the driver choice stays with the test.

TEST(SdlAudioOutput, FailsWithALogLineWithoutADevice) {
  ::setenv("SDL_AUDIODRIVER", "mossfold-no-such-driver", 1);
  engine::LogCapture log;
  engine::AudioMixer mixer;
  engine::SdlAudioOutput output;
  EXPECT_FALSE(output.Open(mixer));
  EXPECT_FALSE(output.IsOpen());
  EXPECT_TRUE(log.Contains("[Audio] No audio device:"));
  output.Close();  // closing what never opened is harmless
}

TEST(SdlAudioOutput, OpensAndClosesOnTheDummyDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::LogCapture log;
  engine::AudioMixer mixer;
  engine::SdlAudioOutput output;
  if (!output.Open(mixer)) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_TRUE(output.IsOpen());
  EXPECT_TRUE(log.Contains("[Audio] Audio device open: dummy"));
  output.Close();
  EXPECT_FALSE(output.IsOpen());
  EXPECT_TRUE(output.Open(mixer));  // and again
}
