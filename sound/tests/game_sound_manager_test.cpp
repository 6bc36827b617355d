/*
 * Tests the path of a sound request from the game's facade through the installed SoundGate into
 * the library host, and on to the samples the headless mixer records. The fixture installs its own
 * gate for each test, and PublishSounds must run before a test plays anything by name. Requests
 * take effect in the next frame, so the tests step frames between asking and checking. The rest
 * covers the gate's two ambience slots and the generator that turns an audio source into shared
 * level and wave arrays.
 */
#include "sound/game_sound_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/scene_services.h"
#include "host_test_support.h"
#include "sound/audio_map_data_generator.h"
#include "sound/environment_sounds.h"
#include "sound/sound_gate.h"

namespace {

using QVLibraryUnitySound::ExecuteSoundEventReturnData;
using QVLibraryUnitySound::ExecuteSoundType;

// The value counts cycles per second: at 48000 frames per second one cycle takes about 109 frames.
constexpr double kHz = 440.0;

// Frame 0 is exactly 0 and the peak is 0.5. The divisor has to match the 48000 Hz rate that
// MakeClip gives its clips, or the pitch would shift.
float Sine(int i) { return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * kHz * i / 48000.0)); }

// The game's side of sound on the real library host: the facade, the gate the audio system gives
// it, and the headless mixer rendering what passes.
class GameSoundTest : public sound_test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The installed function hands out a pointer to a member of this fixture, so it must not
    // outlive the test. TearDown takes it out before the base fixture is torn down.
    SoundGate::Install([this] { return &gate; });
  }
  void TearDown() override {
    SoundGate::Install(nullptr);
    SceneServices::Reset();
    HostTest::TearDown();
  }

  // "Common_Bounce" plays a half-second sine; "Hum" a one-second constant that "Hum_Stop" stops.
  void PublishSounds() {
    AddLeaf("", "Common_Bounce", sound_test::MakeClip("Common_Bounce", 0.5f, Sine));
    Event("Common_Bounce", world->Sub(ExecuteSoundType::Play, "Common_Bounce"));
    AddLeaf("", "Hum", sound_test::ConstantClip("Hum", 1.0f, 0.25f));
    Event("Hum", world->Sub(ExecuteSoundType::Play, "Hum"));
    Event("Hum_Stop", world->Sub(ExecuteSoundType::Stop, "Hum"));
    // Publishing comes after the last leaf and event are added and before the host starts.
    world->Publish();
    StartHost();
  }

  // The rendered output from the first sounding sample matches the bounce clip sample for sample.
  void ExpectBounceRendered() {
    const std::vector<float>& clip =
        loader->clips.at(sound_test::SoundWorld::ClipPath("Common_Bounce"))->Data();
    const std::vector<float>& rec = output.Recording();
    size_t first = 0;
    while (first < rec.size() && rec[first] == 0.0f) ++first;
    // Also catches a recording with no sound at all: first then equals rec.size() and the
    // assertion ends the helper before first - 1 is used. Otherwise it keeps the read one past the
    // clip, at start + clip.size(), inside the recording.
    ASSERT_LT(first + clip.size(), rec.size());
    // The sine starts at 0, so the first sounding sample is the clip's second.
    size_t start = first - 1;
    // The clip has 24000 frames, so a stride of 997 compares 25 of them. The stride is no multiple
    // of the 109-frame cycle, so the probes land on different phases of the sine.
    for (size_t i = 0; i < clip.size(); i += 997) ASSERT_FLOAT_EQ(rec[start + i], clip[i]) << "frame " << i;
    // The frame right after the clip is silent, so the sound neither loops nor runs over.
    EXPECT_EQ(rec[start + clip.size()], 0.0f);
  }

  SoundGate gate;
};

TEST_F(GameSoundTest, PlaySoundGoesThroughTheGateAndTheLibraryToRenderedSamples) {
  PublishSounds();
  ::SoundManager::PlaySound("Common_Bounce");
  Frame();
  EXPECT_EQ(Live("Common_Bounce"), 1u);
  // One second leaves room for the half-second clip, its start delay and the frame that drops the
  // ended instance.
  RunFor(1.0);
  ExpectBounceRendered();
  EXPECT_EQ(Live("Common_Bounce"), 0u);
}

TEST_F(GameSoundTest, TheClickBounceOfTheSceneHelpersSoundsThroughTheFacade) {
  // This connects the scene helpers to the facade. TearDown resets SceneServices so that the
  // connection does not reach the next test.
  PublishSounds();
  ::SoundManager::ServeSceneHelpers();
  engine::GameObject* button = engine::GameObject::Create("Button");
  AnimationCurveAsset* curve = engine::ScriptableObject::CreateInstance<AnimationCurveAsset>();
  curve->curve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // The test asks only for the button animation. The bounce is a side effect of the helper, and
  // the rendered output is what shows it.
  EXPECT_FLOAT_EQ(Function::PlayQAction(button->transform(), engine::Vector3::Zero(), curve), 0.4f);
  RunFor(1.0);
  ExpectBounceRendered();
}

TEST_F(GameSoundTest, TheGatePassesLoadingSoundsAlwaysAndOthersOnlyWhileTheSceneAllowsSound) {
  PublishSounds();
  struct Case {
    bool sceneAllows;
    bool isLoadingSound;
    bool plays;
  };
  // A sound passes when the scene allows sound or when it is a loading sound, so only the pair
  // false, false is refused. Both forms of PlaySound are tried in each case.
  for (const Case& c : std::vector<Case>{
           {true, false, true}, {true, true, true}, {false, false, false}, {false, true, true}}) {
    gate.SceneLoadedCanPlaySound = c.sceneAllows;
    std::optional<ExecuteSoundEventReturnData> record =
        ::SoundManager::PlaySound("Hum", std::nullopt, {}, c.isLoadingSound);
    ::SoundManager::PlaySound("Common_Bounce", {}, c.isLoadingSound);
    Frame();
    EXPECT_EQ(record.has_value(), c.plays) << c.sceneAllows << c.isLoadingSound;
    if (record) {
      EXPECT_GT(record->GetID("Hum"), 0);
    }
    EXPECT_EQ(Live("Hum"), c.plays ? 1u : 0u) << c.sceneAllows << c.isLoadingSound;
    EXPECT_EQ(Live("Common_Bounce"), c.plays ? 1u : 0u) << c.sceneAllows << c.isLoadingSound;
    // A dropped request is not queued: opening the gate later plays nothing.
    gate.SceneLoadedCanPlaySound = true;
    // Hum lasts a second, so an instance that passed is still live here, and a late start of a
    // refused one would show as a count of 1 instead of 0.
    Frame();
    EXPECT_EQ(Live("Hum"), c.plays ? 1u : 0u);
    // Clears the instances before the next case, whose counts assume that nothing is left playing.
    script->StopAllSound();
    Frames(2);
  }
}

TEST_F(GameSoundTest, AnEarlierRecordReachesTheLibraryAndAddressesOnlyItsInstance) {
  PublishSounds();
  // The record identifies this one instance. The second Hum is played without keeping its record,
  // so the stop below has one instance to hit and one to spare.
  std::optional<ExecuteSoundEventReturnData> first = ::SoundManager::PlaySound("Hum", std::nullopt);
  ::SoundManager::PlaySound("Hum");
  Frame();
  ASSERT_TRUE(first);
  ASSERT_EQ(Live("Hum"), 2u);
  ::SoundManager::PlaySound("Hum_Stop", first);
  Frame();
  EXPECT_EQ(Live("Hum"), 1u);
}

TEST_F(GameSoundTest, EmptyNamesMissingEventsAndAMissingGateAnswerNone) {
  PublishSounds();
  // Notes each name before passing the request on, which shows where a request ended. An empty
  // name never reaches the gate, while the unknown "Boing" does and gets no record back.
  struct CountingGate : SoundGate {
    std::optional<ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
      requests.push_back(info.eventName);
      return SoundGate::PlaySound(info);
    }
    std::vector<std::string> requests;
  } counting;
  SoundGate::Install([&] { return &counting; });
  ::SoundManager::PlaySound("");
  EXPECT_FALSE(::SoundManager::PlaySound("", std::nullopt));
  EXPECT_TRUE(counting.requests.empty());
  EXPECT_FALSE(::SoundManager::PlaySound("Boing", std::nullopt));
  EXPECT_EQ(counting.requests, std::vector<std::string>{"Boing"});

  SoundGate::Install(nullptr);
  // Emptied first so that the message checked below can only come from the call without a gate.
  log.Clear();
  EXPECT_FALSE(::SoundManager::PlaySound("Hum", std::nullopt));
  EXPECT_TRUE(log.Contains("no audio system to play Hum"));
  Frame();
  EXPECT_EQ(Live("Hum"), 0u);
}

TEST_F(GameSoundTest, AmbienceComponentsFillTheTwoSlotsUntilTheNextLoadingCurtain) {
  auto ambience = [](const char* name) {
    return engine::GameObject::Create(name)->AddComponent<EnvironmentSounds>();
  };
  EnvironmentSounds* first = ambience("Wind");
  EnvironmentSounds* second = ambience("Birds");
  // Both slots are taken by now, so a third component changes neither. No frame is stepped: a slot
  // is filled while the component is being added.
  ambience("Crickets");
  EXPECT_EQ(gate.environmentSounds, first);
  EXPECT_EQ(gate.environmentSounds2, second);

  gate.StartLoadingCurtain();
  EXPECT_FALSE(gate.SceneLoadedCanPlaySound);
  EXPECT_FALSE(gate.environmentSounds);
  EXPECT_FALSE(gate.environmentSounds2);

  EnvironmentSounds* next = ambience("Sea");
  EXPECT_EQ(gate.environmentSounds, next);
  EXPECT_FALSE(gate.environmentSounds2);
  // A destroyed component leaves its slot free for the next one.
  engine::Object::DestroyImmediate(next->gameObject());
  EnvironmentSounds* after = ambience("Rain");
  EXPECT_EQ(gate.environmentSounds, after);
}

TEST(AudioMapDataGenerator, SpectrumValuesMapToZeroToOneOver144Decibels) {
  AudioMapDataGenerator generator;
  struct Case {
    float spectrum;
    float level;
  };
  // The expected levels follow (144 - 40 * |log10(spectrum)|) / 144, held at 0 from below. For 0.1
  // that is 104 / 144; for 10^-3.7 it is -4 / 144, which becomes 0. The distance from 1 counts in
  // both directions, so 10 gives the same level as 0.1.
  for (const Case& c : std::vector<Case>{{1.0f, 1.0f},
                                         {0.0f, 0.0f},
                                         {0.1f, 104.0f / 144.0f},
                                         {std::pow(10.0f, -3.0f), 24.0f / 144.0f},
                                         {std::pow(10.0f, -3.7f), 0.0f},
                                         {1e-6f, 0.0f},
                                         {10.0f, 104.0f / 144.0f}})
    EXPECT_NEAR(generator.SpectrumToDB(c.spectrum, 0), c.level, 1e-5f) << c.spectrum;
}

TEST_F(GameSoundTest, TheGeneratorSamplesItsSourceIntoTheSharedArraysUntilDestroyed) {
  engine::GameObject* player = engine::GameObject::Create("Player");
  engine::AudioSource* source = player->AddComponent<engine::AudioSource>();
  source->SetClip(sound_test::MakeClip("Tune", 2.0f, Sine));
  AudioMapDataGenerator* generator =
      engine::GameObject::Create("Visualiser")->AddComponent<AudioMapDataGenerator>();
  ASSERT_EQ(AudioMapDataGenerator::dBs.size(), 64u);
  Frames(2);
  EXPECT_FALSE(AudioMapDataGenerator::isReady);  // no source yet: nothing sampled

  // The source is a static field shared by all generators, so it is set on the class and not on
  // the component.
  AudioMapDataGenerator::audioSource = source;
  source->Play();
  Frames(8);
  ASSERT_TRUE(AudioMapDataGenerator::isReady);
  const std::vector<float>& dBs = AudioMapDataGenerator::dBs;
  const std::vector<float>& waves = AudioMapDataGenerator::waves;
  float loudest = 0.0f;
  for (int i = 0; i < 64; ++i) {
    EXPECT_GE(dBs[i], 0.0f);
    EXPECT_LE(dBs[i], 1.0f);
    EXPECT_GE(waves[i], 0.0f);
    EXPECT_LE(waves[i], 1.0f);
    loudest = std::max(loudest, dBs[i]);
  }
  // The range checks above would pass for all zeros; this one needs real signal in the spectrum.
  EXPECT_GT(loudest, 0.5f);
  // The last level is not measured on its own but is four fifths of its neighbour.
  EXPECT_FLOAT_EQ(dBs[63], dBs[62] * 0.8f);
  // At least one wave value must leave the middle of the 0 to 1 range, so a flat line fails.
  EXPECT_TRUE(std::any_of(waves.begin(), waves.end(), [](float w) { return std::fabs(w - 0.5f) > 0.1f; }));

  engine::Object::DestroyImmediate(generator->gameObject());
  EXPECT_FALSE(AudioMapDataGenerator::isReady);
  // The static reference would otherwise carry over into later tests.
  AudioMapDataGenerator::audioSource.Reset();
}

}  // namespace
