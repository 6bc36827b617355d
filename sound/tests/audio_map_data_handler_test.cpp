/*
 * Checks how the handler eases its stored levels toward the generator's values and when it
 * publishes them to the renderer's material. The fixture fills the generator's static arrays and
 * ready flag by hand, so no audio is needed; tests then step frames and read preDBs or the
 * material's arrays.
 */
#include "sound/audio_map_data_handler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/test_host.h"
#include "sound/audio_map_data_generator.h"

namespace {

class AudioMapDataHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioMapDataGenerator::dBs.assign(64, 0.0f);
    AudioMapDataGenerator::waves.assign(64, 0.0f);
    AudioMapDataGenerator::isReady = true;
    engine::GameObject* go = engine::GameObject::Create("Visualiser");
    renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&material);
    handler = go->AddComponent<AudioMapDataHandler>();
    handler->meshRenderer = renderer;
  }
  // The flag is static and would otherwise stay true for later tests in the same process.
  void TearDown() override { AudioMapDataGenerator::isReady = false; }

  // Steps until the frame count is a multiple of the handler's sample offset.
  void StepToUpdateFrame() {
    // Steps at least once, so a call made on an update frame runs on to the next one: with an
    // offset of 5, frame 10 leads to 15.
    do host.Step();
    while (engine::Time::FrameCount() % handler->sampleOffset != 0);
  }

  engine::testing::TestHost host;
  engine::Material material{nullptr};
  engine::MeshRenderer* renderer = nullptr;
  AudioMapDataHandler* handler = nullptr;
};

TEST_F(AudioMapDataHandlerTest, LevelsRiseFastFallSlowlyAndArePublishedEverySampleOffsetFrames) {
  ASSERT_EQ(handler->preDBs.size(), 64u);
  handler->BeginPlay = true;
  AudioMapDataGenerator::dBs[0] = 1.0f;
  AudioMapDataGenerator::waves[0] = 0.8f;
  StepToUpdateFrame();
  const engine::Material* published = renderer->material();
  ASSERT_EQ(published->GetFloatArray("_Spectrum").size(), 64u);
  // A rise covers half the gap in one update: 0 toward 1.0 gives 0.5, and 0 toward 0.8 gives 0.4.
  EXPECT_FLOAT_EQ(published->GetFloatArray("_Spectrum")[0], 0.5f);
  EXPECT_FLOAT_EQ(published->GetFloatArray("_Waves")[0], 0.4f);

  // The frames between two update frames change nothing.
  AudioMapDataGenerator::dBs[0] = 0.0f;
  host.Step();
  EXPECT_FLOAT_EQ(handler->preDBs[0], 0.5f);

  StepToUpdateFrame();
  // A fall covers only 2 percent of the gap: 0.5 toward 0 loses 0.01 and leaves 0.49.
  EXPECT_FLOAT_EQ(handler->preDBs[0], 0.5f - 0.5f * 0.02f);
  EXPECT_FLOAT_EQ(renderer->material()->GetFloatArray("_Spectrum")[0], 0.49f);
}

TEST_F(AudioMapDataHandlerTest, NothingHappensUntilPlayingAndSampled) {
  struct Case {
    bool beginPlay;
    bool ready;
  };
  // Each case leaves exactly one of the two conditions unmet, so either alone must block the
  // update.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    handler->BeginPlay = c.beginPlay;
    AudioMapDataGenerator::isReady = c.ready;
    AudioMapDataGenerator::dBs[3] = 1.0f;
    StepToUpdateFrame();
    EXPECT_FLOAT_EQ(handler->preDBs[3], 0.0f);
    EXPECT_TRUE(renderer->material()->GetFloatArray("_Spectrum").empty());
  }
}

}  // namespace
