/*
 * Tests the audio source as a component: how the enabled flag, the object's active state, filters
 * on the same object, destruction and copying affect what reaches the mix. The fixture joins a
 * headless mixer with a test host for game objects. A test builds an object, adds its components,
 * plays and then checks either single samples or the level over a stretch of rendered sound.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_high_pass_filter.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"

using audiotest::ConstantClip;
using audiotest::kRate;
using audiotest::Rms;
using audiotest::SineClip;
using engine::AudioSource;
using engine::GameObject;

class AudioSourceComponent : public audiotest::HeadlessMixer {
 protected:
  // What the source plays over the next 100 ms, as RMS after the filters have settled.
  double Level() {
    // Each call renders 4800 new frames and measures the last 2400, so the clock and the sources
    // move on between calls. Those 50 ms hold 5 full cycles at 100 Hz and 250 at 5000 Hz, which
    // keeps the RMS of a sine steady.
    output.ClearRecording();
    RenderFrames(kRate / 10);
    const auto& rec = output.Recording();
    return Rms(rec, rec.size() / 2, rec.size());
  }
  AudioSource* AddSource(GameObject* go, std::shared_ptr<engine::AudioClip> clip) {
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    // Looping keeps a one-second clip from running out over several measurements.
    source->SetLoop(true);
    return source;
  }

  // As a member of the derived class, the host is destroyed before the base fixture's members.
  engine::testing::TestHost host;
};

TEST_F(AudioSourceComponent, PlaysOnlyWhileEnabledOnAnActiveObject) {
  engine::LogCapture log;
  auto* go = GameObject::Create("Speaker");
  auto* source = AddSource(go, ConstantClip(kRate, 0.5f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(output.Render(10)[0], 0.5f);

  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains("[Audio] Cannot play a disabled audio source"));

  source->SetEnabled(true);
  source->Play();
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(output.Render(10)[0], 0.0f);
}

TEST_F(AudioSourceComponent, PlayOnAwakeStartsWithTheObject) {
  auto* go = GameObject::Create("Speaker");
  // The object stays inactive while clips and flags are set, so they are in place when activation
  // starts the sources.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(ConstantClip(kRate));
  auto* quiet = go->AddComponent<AudioSource>();
  quiet->SetClip(ConstantClip(kRate));
  quiet->SetPlayOnAwake(false);
  EXPECT_FALSE(source->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
  // Without a clip there is nothing to start, and nothing to complain about.
  engine::LogCapture log;
  GameObject::Create("Empty")->AddComponent<AudioSource>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioSourceComponent, FiltersOfTheObjectProcessEverySourceOnIt) {
  auto* go = GameObject::Create("Speaker");
  auto* low = go->AddComponent<engine::AudioLowPassFilter>();  // before the sources
  low->SetCutoffFrequency(500);
  auto* first = AddSource(go, SineClip(kRate, 5000));
  auto* second = AddSource(go, SineClip(kRate, 100));
  auto* high = go->AddComponent<engine::AudioHighPassFilter>();  // after them
  high->SetCutoffFrequency(1000);
  // The RMS of a full-scale sine, about 0.707; the limits below are fractions of it.
  const double full = std::sqrt(0.5);

  first->Play();
  EXPECT_LT(Level(), 0.05 * full);  // above the low-pass
  first->Stop();
  second->Play();
  EXPECT_LT(Level(), 0.05 * full);  // below the high-pass

  high->SetEnabled(false);
  // Only the low-pass at 500 Hz is left, and the 100 Hz tone passes it almost unchanged.
  EXPECT_NEAR(Level(), full, 0.02);
  GameObject::DestroyImmediate(high);
  GameObject::DestroyImmediate(low);
  first->Play();
  // The second source was never stopped, so both sound. The powers of different tones add, 0.5 +
  // 0.5, giving an RMS of 1.
  EXPECT_NEAR(Level(), std::sqrt(2 * 0.5), 0.05);  // both tones, unfiltered
}

TEST_F(AudioSourceComponent, FiltersElsewhereDoNotApply) {
  auto* go = GameObject::Create("Speaker");
  auto* other = GameObject::Create("Other");
  // A 100 Hz cutoff would all but silence the 5000 Hz tone if it reached the other object.
  other->AddComponent<engine::AudioLowPassFilter>()->SetCutoffFrequency(100);
  auto* source = AddSource(go, SineClip(kRate, 5000));
  source->Play();
  EXPECT_NEAR(Level(), std::sqrt(0.5), 0.02);
}

TEST_F(AudioSourceComponent, DestroyedSourceLeavesTheMix) {
  auto* go = GameObject::Create("Speaker");
  AddSource(go, ConstantClip(kRate))->Play();
  EXPECT_EQ(output.Render(10)[0], 1.0f);
  GameObject::Destroy(go);
  // The step lets the requested destruction take place before the next render.
  host.Step();
  EXPECT_EQ(output.Render(10)[0], 0.0f);
}

TEST_F(AudioSourceComponent, CopiesKeepSettingsButNotPlayback) {
  auto* go = GameObject::Create("Speaker");
  auto* source = AddSource(go, ConstantClip(kRate, 0.5f));
  // With this off, the copy has no cause to start by itself, so isPlaying on it shows only whether
  // playback was copied.
  source->SetPlayOnAwake(false);
  source->SetVolume(0.5f);
  source->SetPitch(2.0f);
  source->SetSpatialBlend(1.0f);
  source->SetOutputAudioMixerGroup(mixer.FindGroup("SFX"));
  go->AddComponent<engine::AudioLowPassFilter>()->SetCutoffFrequency(300);
  source->Play();

  GameObject* copy = GameObject::Instantiate(go);
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  // The copy refers to the same clip object; the samples are not duplicated.
  EXPECT_EQ(copied->clip(), source->clip());
  EXPECT_EQ(copied->volume(), 0.5f);
  EXPECT_EQ(copied->pitch(), 2.0f);
  EXPECT_TRUE(copied->loop());
  EXPECT_FALSE(copied->playOnAwake());
  EXPECT_EQ(copied->spatialBlend(), 1.0f);
  EXPECT_EQ(copied->outputAudioMixerGroup(), mixer.FindGroup("SFX"));
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copy->GetComponent<engine::AudioLowPassFilter>()->cutoffFrequency(), 300.0f);
}
