/*
 * Plays generated clips through the whole sound system on a stepped host and judges the result by
 * the recorded output, the live instances, the pool lists and the properties of sources and
 * filters. Tests add containers and events first, then publish, start the host and execute events
 * by name. Ramps advance once per frame, so tests let some frames pass after an event and compare
 * levels in mid-ramp with a tolerance. Times are measured on the audio clock, from the start of a
 * sound or from the current DSP time.
 */
#include "sound/audio_object.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "host_test_support.h"
#include "sound/random_container.h"

using namespace QVLibraryUnitySound;
using sound_test::ClipInfoOf;
using sound_test::ConstantClip;
using sound_test::HostTest;
using sound_test::MakeClip;
using sound_test::RampClip;
using sound_test::SoundWorld;

namespace {

// Captures by value because the returned function runs after this call has ended.
std::function<void(ContainerBase&)> Fades(float fadeIn, float fadeOut) {
  return [=](ContainerBase& c) {
    AudioClipInfo& info = ClipInfoOf(c);
    info.fadeInTime = fadeIn;
    info.fadeOutTime = fadeOut;
  };
}

}  // namespace

class AudioObjectTest : public HostTest {
 protected:
  // The default value type is Relative; Absolute makes `value` the target itself, as in the pitch
  // event below that must lead to exactly 2.0.
  SubSoundEvent Sub(ExecuteSoundType type, const std::string& container, float fade = 0.0f,
                    float value = 0.0f) const {
    SubSoundEvent sub = world->Sub(type, container);
    sub.mFade = fade;
    sub.mSetData = value;
    sub.valueType = SetValueType::Absolute;
    return sub;
  }
  // The time of the first sample that sounds.
  double FirstSound() const {
    // Index 0 of the recording is frame RecordingStartFrame of the output, so that offset is added
    // before dividing by the rate. Leading zero samples in a clip would shift the result, so the
    // clip must begin with a sample other than zero.
    const std::vector<float>& rec = output.Recording();
    for (size_t i = 0; i < rec.size(); ++i)
      if (rec[i] != 0.0f)
        return static_cast<double>(static_cast<int64_t>(i) + output.RecordingStartFrame()) / kRate;
    ADD_FAILURE() << "nothing sounded";
    return 0.0;
  }
  // The clip's own sample at a time within it.
  static float ClipAt(const engine::AudioClip& clip, double seconds) {
    // Rounding matters, since a product such as 3 s minus one frame may land just below its whole
    // index and truncation would pick the sample before.
    return clip.Data().at(static_cast<size_t>(std::llround(seconds * kRate)));
  }
};

TEST_F(AudioObjectTest, ATwoSecondClipFadesInAndOutOnTheAudioClockAndGoesBackToThePool) {
  AddLeaf("", "Chime", ConstantClip("Chime", 2.0f), Fades(0.5f, 0.5f));
  Event("Chime", world->Sub(ExecuteSoundType::Play, "Chime"));
  world->Publish();
  StartHost();
  Execute("Chime");
  Frames(3);
  // Held from here on, so that the object found in the pool later can be compared with the one
  // that played.
  std::shared_ptr<AudioObject> object = AudioObjectOf("Chime");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Owner()->Name(), "Chime");
  double start = StartOf("Chime");
  RunUntil(start + 2.1);

  // The volume follows the fade once per frame, so a level may lag its curve by a frame.
  struct Case {
    double t;
    float level;
    float tolerance;
  };
  // A quarter second into the half-second fade-in gives 0.25 / 0.5 = 0.5. The fade-out starts at
  // 2.0 - 0.5 = 1.5 s, so 1.75 s gives 0.5 again. Silent and full-level points must match exactly.
  for (const Case& c : std::vector<Case>{{-0.01, 0.0f, 0.0f},
                                         {0.25, 0.5f, 0.04f},
                                         {0.6, 1.0f, 0.0f},
                                         {1.4, 1.0f, 0.0f},
                                         {1.75, 0.5f, 0.04f},
                                         {2.0 + kFrame, 0.0f, 0.0f}})
    EXPECT_NEAR(At(start + c.t), c.level, c.tolerance) << "at " << c.t << " s";
  EXPECT_EQ(Live("Chime"), 0u);
  ASSERT_EQ(script->Pool()->InactiveList().size(), 1u);
  EXPECT_EQ(script->Pool()->InactiveList()[0], object);
  // Back in the pool, the object has the idle name and no longer refers to the clip.
  EXPECT_EQ(object->Owner()->Name(), AudioObject::kIdleName);
  EXPECT_EQ(object->GetAudioSource()->clip(), nullptr);
}

TEST_F(AudioObjectTest, LoopPointsOneToThreeRepeatTheMiddleWithoutAGap) {
  std::shared_ptr<engine::AudioClip> clip = RampClip("Wave", 4.0f);
  AddLeaf("", "Wave", clip, [](ContainerBase& c) {
    sound_test::Loop(c);
    AudioClipInfo& info = ClipInfoOf(c);
    info.overrideWavLoopPoints = true;
    info.loopStart = 1.0f;
    info.loopEnd = 3.0f;
  });
  Event("Wave", world->Sub(ExecuteSoundType::Play, "Wave"));
  world->Publish();
  StartHost();
  Execute("Wave");
  RunFor(7.5);
  double start = FirstSound();
  // The first pass plays 0 to 3 s of the clip, every later one 1 to 3 s, sample after sample.
  struct Case {
    double t;
    double clipTime;
  };
  // Checking the last frame before a jump and the frame after it proves the join exact to one
  // sample.
  const double lastFrame = 1.0 / kRate;
  // The first pass lasts 3 s and later ones 2 s, so the jumps fall at 3, 5 and 7 s. At 4.0 s the
  // second pass has run for 1 s from loop start 1.0, which gives clip time 2.0.
  for (const Case& c : std::vector<Case>{{0.0, 0.0},
                                         {1.5, 1.5},
                                         {3.0 - lastFrame, 3.0 - lastFrame},
                                         {3.0, 1.0},
                                         {4.0, 2.0},
                                         {5.0 - lastFrame, 3.0 - lastFrame},
                                         {5.0, 1.0},
                                         {7.0, 1.0}})
    EXPECT_FLOAT_EQ(At(start + c.t), ClipAt(*clip, c.clipTime)) << "at " << c.t << " s";
  size_t silent = 0;
  // Counts samples that are exactly zero up to 7.2 s, a range that spans all three jumps; a gap of
  // a single sample would show.
  for (size_t i = FrameIndex(start); i < FrameIndex(start + 7.2); ++i)
    silent += output.Recording()[i] == 0.0f;
  EXPECT_EQ(silent, 0u);
  EXPECT_EQ(AudioObjectOf("Wave")->Owner()->GetComponents<engine::AudioSource>().size(), 2u);
}

TEST_F(AudioObjectTest, AStopWithAFadeRampsToSilenceAndOnlyThenEndsThePlayer) {
  AddLeaf("", "Hum", ConstantClip("Hum", 5.0f, 0.8f));
  Event("Hum", world->Sub(ExecuteSoundType::Play, "Hum"));
  Event("Hush", Sub(ExecuteSoundType::Stop, "Hum", 0.5f));
  world->Publish();
  StartHost();
  Execute("Hum");
  RunFor(1.0);
  Execute("Hush");
  Frames(2);
  double stopped = DspTime();
  RunFor(0.25);
  // Half a frame before the current time is already recorded. Half of the 0.5 s ramp has run, so
  // 0.8 has dropped to about 0.4, and the player must still be live.
  EXPECT_NEAR(At(DspTime() - kFrame / 2), 0.4f, 0.05f);
  EXPECT_EQ(Live("Hum"), 1u);
  // Brings the total to 0.55 s, just past the end of the ramp.
  RunFor(0.3);
  EXPECT_EQ(Live("Hum"), 0u);
  EXPECT_EQ(At(DspTime() - kFrame / 2), 0.0f);
  // The later sample must be the quieter one, which rules out a level that merely drops once and
  // holds.
  EXPECT_GT(At(stopped + 0.1), At(stopped + 0.4));
  EXPECT_EQ(script->Pool()->InactiveList().size(), 1u);
}

TEST_F(AudioObjectTest, AStopWithAFadeOnALoopFadesThePassThatIsPlaying) {
  // The two engine sources of a loop take turns; the fade must follow the one of the current pass.
  struct Case {
    const char* name;
    double playFor;
  };
  // With a clip of 1 s these times place the stop within the first, second and third pass, so the
  // fade is tried on each of the two sources and again on the first after it has been reused.
  const Case cases[] = {{"Pass1", 0.5}, {"Pass2", 1.5}, {"Pass3", 2.5}};
  for (const Case& c : cases) {
    AddLeaf("", c.name, ConstantClip(c.name, 1.0f, 0.8f), [](ContainerBase& box) { sound_test::Loop(box); });
    Event(std::string("Play") + c.name, world->Sub(ExecuteSoundType::Play, c.name));
    Event(std::string("Hush") + c.name, Sub(ExecuteSoundType::Stop, c.name, 0.5f));
  }
  world->Publish();
  StartHost();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute(std::string("Play") + c.name);
    RunFor(c.playFor);
    EXPECT_NEAR(At(DspTime() - kFrame / 2), 0.8f, 0.01f);
    Execute(std::string("Hush") + c.name);
    Frames(2);
    RunFor(0.25);
    // A fade applied to the source that is not sounding would leave 0.8 here instead of about 0.4.
    EXPECT_NEAR(At(DspTime() - kFrame / 2), 0.4f, 0.06f);
    RunFor(0.4);
    EXPECT_EQ(Live(c.name), 0u);
    EXPECT_EQ(At(DspTime() - kFrame / 2), 0.0f);
  }
}

TEST_F(AudioObjectTest, AnElementWithoutAClipItemEndsAndIsReleasedAtOnce) {
  world->Add("", "Empty", ContainerType::SoundSFX);
  world->Publish();
  StartHost();
  std::shared_ptr<ContainerTreeElement> element = SoundWorld::Element("Empty");
  auto config = std::dynamic_pointer_cast<QVSoundConfig>(element->referenceContainer());
  // Spawned directly rather than through an event, so that the test can supply its own end
  // callback and count its calls.
  auto object = std::static_pointer_cast<AudioObject>(script->SpawnAudioObject({}, false));
  int ended = 0;
  object->SetAudioObjectInfo(
      element, config, [&] { ++ended; }, &script->ContainerManager()->GetGameSaveCache());
  object->Play();
  // No frame is stepped after Play, so the end callback and the return to the pool must both
  // happen inside that call. The expected log text says that no AudioClipInfo was found for the
  // container.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("没有获取到该容器的AudioClipInfo"));
  EXPECT_TRUE(script->Pool()->ActiveList().empty());
  EXPECT_EQ(script->Pool()->InactiveList(), std::vector<std::shared_ptr<AudioObject>>{object});
}

TEST_F(AudioObjectTest, ALimitOfOneIsFreeAgainOnceAnInstanceThatCannotSoundHasEnded) {
  // A grouping container stopped with a fade during its start delay, and music whose clip is
  // missing: neither holds its record.
  world->Add("", "Music", ContainerType::RandomContainer, [](ContainerBase& c) {
    auto& random = dynamic_cast<RandomContainer&>(c);
    random.mPlayModeType = PlayModeType::Step;
    random.SetContainerDelay(1.0f);
    // With a limit of one and the newest discarded, a record left behind by the first play would
    // block the second.
    random.mSoundSourceConfig.mAudioLimitBox = AudioLimitBox{false, true, 1, DiscardType::DiscardNewest};
  });
  AddLeaf("Music", "Theme", ConstantClip("Theme", 3.0f), {}, ContainerType::BGM);
  world->AddSfx("", "Lost", 2.0f, {}, ContainerType::BGM);
  // The container keeps its clip path, but the loader no longer has anything to give for it.
  loader->clips.erase(SoundWorld::ClipPath("Lost"));
  Event("Music", world->Sub(ExecuteSoundType::Play, "Music"));
  Event("Quiet", Sub(ExecuteSoundType::Stop, "Music", 0.5f));
  Event("Lost", world->Sub(ExecuteSoundType::Play, "Lost"));
  world->Publish();
  StartHost();

  Execute("Music");
  Frames(2);
  // Arrives two frames after the start, well within the container's 1 s delay, so no child is
  // sounding yet and there is nothing to fade.
  Execute("Quiet");
  Frames(2);
  EXPECT_EQ(Live("Music"), 0u);
  Execute("Music");
  Frames(2);
  EXPECT_EQ(Live("Music"), 1u);
  // The two delays add up to about 2 s, so after 2.2 s more the 3 s clip has started and is still
  // playing.
  RunFor(2.2);  // the container's delay, then the clip's own, which includes it
  EXPECT_EQ(Live("Theme"), 1u);
  EXPECT_EQ(At(DspTime() - kFrame / 2), 1.0f);

  // The second round shows that a failed load can be repeated without leaving a live instance.
  for (int play = 0; play < 2; ++play) {
    Execute("Lost");
    RunFor(0.2);
    EXPECT_EQ(Live("Lost"), 0u) << "play " << play;
  }
  // The text reports a play count above the limit, so its absence shows that no play here was
  // turned down for that reason.
  EXPECT_FALSE(log.Contains("播放数量超过上限"));
}

TEST_F(AudioObjectTest, A3DSoundTakesItsDistancesOnlyUnderAnOutsideTransform) {
  auto threeD = [](ContainerBase& c) {
    auto& config = dynamic_cast<QVSoundConfig&>(c);
    config.mSoundSourceConfig3D.mIsSound3D = true;
    config.mSoundSourceConfig3D.mMinDistance = 2.0f;
    config.mSoundSourceConfig3D.mMaxDistance = 50.0f;
    config.mSoundSourceConfig3D.mSpread = 90.0f;
  };
  AddLeaf("", "Bee", ConstantClip("Bee", 5.0f), threeD);
  AddLeaf("", "Flat", ConstantClip("Flat", 5.0f));
  Event("Bee", world->Sub(ExecuteSoundType::Play, "Bee"));
  Event("Flat", world->Sub(ExecuteSoundType::Play, "Flat"));
  world->Publish();
  StartHost();
  engine::GameObject* flower = engine::GameObject::Create("Flower");

  struct Case {
    const char* event;
    bool underFlower;
    bool outside;
    float minDistance;
    float maxDistance;
    float spread;
  };
  // Blend and distances need both a 3D container and a transform passed in from outside. Bee
  // without a transform stays under the script at 1 and 500 but keeps its spread of 90; Flat stays
  // there even when a transform is given.
  for (const Case& c : std::vector<Case>{{"Bee", true, true, 2.0f, 50.0f, 90.0f},
                                         {"Bee", false, false, 1.0f, 500.0f, 90.0f},
                                         {"Flat", true, false, 1.0f, 500.0f, 0.0f}}) {
    Execute(c.event, c.underFlower ? flower->transform() : nullptr);
    Frames(2);
    engine::AudioSource* source = AudioObjectOf(c.event)->GetAudioSource();
    std::string what = std::string(c.event) + (c.underFlower ? " under the flower" : "");
    EXPECT_EQ(source->transform()->Parent(), c.outside ? flower->transform() : script->transform()) << what;
    EXPECT_EQ(source->spatialBlend(), c.outside ? 1.0f : 0.0f) << what;
    EXPECT_EQ(source->minDistance(), c.minDistance) << what;
    EXPECT_EQ(source->maxDistance(), c.maxDistance) << what;
    EXPECT_EQ(source->spread(), c.spread) << what;
    EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Linear) << what;
    EXPECT_EQ(source->dopplerLevel(), 0.0f) << what;
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer.FindGroup("Master")) << what;
  }
}

TEST_F(AudioObjectTest, DestroyingTheOutsideParentEndsThePlayAndThePoolDropsTheDeadObject) {
  AddLeaf("", "Bee", ConstantClip("Bee", 5.0f),
          [](ContainerBase& c) { dynamic_cast<QVSoundConfig&>(c).mSoundSourceConfig3D.mIsSound3D = true; });
  Event("Bee", world->Sub(ExecuteSoundType::Play, "Bee"));
  world->Publish();
  StartHost();
  engine::GameObject* flower = engine::GameObject::Create("Flower");
  Execute("Bee", flower->transform());
  Frames(3);
  // This reference keeps the AudioObject itself alive after its engine object has gone, so
  // MakeSureObject can still be asked and has to answer false.
  std::shared_ptr<AudioObject> object = AudioObjectOf("Bee");
  ASSERT_TRUE(object);
  // The playing source sits below the flower, so it is destroyed along with it.
  engine::Object::Destroy(flower);
  Frames(2);
  EXPECT_EQ(Live("Bee"), 0u);
  EXPECT_FALSE(object->MakeSureObject());
  EXPECT_EQ(At(DspTime() - kFrame / 2), 0.0f);
  // The dead object still goes to the inactive list; it is dropped only when the next play looks
  // for an object to reuse.
  ASSERT_EQ(script->Pool()->InactiveList().size(), 1u);

  Execute("Bee");
  Frames(3);
  EXPECT_TRUE(script->Pool()->InactiveList().empty());
  ASSERT_EQ(script->Pool()->ActiveList().size(), 1u);
  // A new object must be playing, and the empty inactive list above shows that the dead one was
  // discarded rather than kept.
  EXPECT_NE(script->Pool()->ActiveList()[0], object);
  EXPECT_EQ(At(DspTime() - kFrame / 2), 1.0f);
}

TEST_F(AudioObjectTest, ALowPassOfFiftyPercentRampsFromOpenToElevenKilohertzAndBack) {
  AddLeaf("", "Rain", ConstantClip("Rain", 5.0f));
  Event("Rain", world->Sub(ExecuteSoundType::Play, "Rain"));
  Event("Muffle", Sub(ExecuteSoundType::SetLPF, "Rain", 1.0f, 50.0f));
  Event("Clear", Sub(ExecuteSoundType::ResetLPF, "Rain", 0.5f));
  world->Publish();
  StartHost();
  Execute("Rain");
  Frames(3);
  engine::AudioLowPassFilter* filter = AudioObjectOf("Rain")->LowPassFilter();
  // The filter stays off until an event needs it.
  EXPECT_FALSE(filter->Enabled());
  Execute("Muffle");
  Frames(2);
  EXPECT_TRUE(filter->Enabled());
  RunFor(0.5);
  // Fifty percent maps to 11000 Hz, so halfway through the 1 s ramp the cut-off is 22000 - 5500 =
  // 16500. The tolerance of 400 Hz equals about 36 ms of this ramp.
  EXPECT_NEAR(filter->cutoffFrequency(), 16500.0f, 400.0f);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 11000.0f);

  // The reset ramps back to open and switches the filter off at the end.
  Execute("Clear");
  Frames(2);
  RunFor(0.25);
  // The way back covers the same 11000 Hz in half the time, so 0.25 s is again the midpoint; the
  // steeper slope needs the wider tolerance.
  EXPECT_NEAR(filter->cutoffFrequency(), 16500.0f, 600.0f);
  EXPECT_TRUE(filter->Enabled());
  RunFor(0.3);
  EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 22000.0f);
  EXPECT_FALSE(filter->Enabled());
}

TEST_F(AudioObjectTest, APauseEndsARunningFilterRampAtItsTargetOnceReached) {
  AddLeaf("", "Rain", ConstantClip("Rain", 5.0f));
  Event("Rain", world->Sub(ExecuteSoundType::Play, "Rain"));
  Event("Muffle", Sub(ExecuteSoundType::SetLPF, "Rain", 2.0f, 50.0f));
  Event("Hold", Sub(ExecuteSoundType::Pause, "Rain", 0.2f));
  world->Publish();
  StartHost();
  Execute("Rain");
  Frames(3);
  engine::AudioLowPassFilter* filter = AudioObjectOf("Rain")->LowPassFilter();
  Execute("Muffle");
  RunFor(0.5);
  Execute("Hold");
  Frames(2);
  // About a quarter of the 2 s ramp has run, which puts the cut-off near 19250 Hz. A value above
  // 15000 shows that the pause did not jump to the target when it began.
  EXPECT_GT(filter->cutoffFrequency(), 15000.0f);
  RunFor(0.25);
  EXPECT_TRUE(AudioObjectOf("Rain")->Fade()->IsPause());
  // Only some 0.8 s of the 2 s ramp have passed, yet the filter is at its target: completing the
  // 0.2 s pause fade also completes the filter ramp.
  EXPECT_FLOAT_EQ(filter->cutoffFrequency(), 11000.0f);
  EXPECT_FALSE(AudioObjectOf("Rain")->GetAudioSource()->isPlaying());
}

TEST_F(AudioObjectTest, VolumeResetsLeaveASourceAtFullVolumeAlone) {
  AddLeaf("", "Hum", ConstantClip("Hum", 5.0f));
  Event("Hum", world->Sub(ExecuteSoundType::Play, "Hum"));
  world->Publish();
  StartHost();
  Execute("Hum");
  Frames(3);
  std::shared_ptr<AudioObject> object = AudioObjectOf("Hum");
  SubEventDataArg reset;
  reset.timeLength = 1.0f;
  // One target below and one above the current volume of 1; neither may start a ramp.
  for (float target : {0.5f, 2.0f}) {
    reset.setData = target;
    object->ResetVolume(reset);
    // The state is read straight after the call, so no frame can have started or finished a ramp
    // in between.
    EXPECT_EQ(object->Fade()->RampState(), OtherSoundState::Default) << target;
  }
  // Below full volume the same reset to 0.5 does start a ramp, which shows that the current volume
  // decides, not the target.
  object->GetAudioSource()->SetVolume(0.8f);
  reset.setData = 0.5f;
  object->ResetVolume(reset);
  EXPECT_EQ(object->Fade()->RampState(), OtherSoundState::ResetVolume);
}

TEST_F(AudioObjectTest, AReusedObjectCarriesNoRampOfItsLastPlay) {
  AddLeaf("", "Blip", ConstantClip("Blip", 0.3f));
  AddLeaf("", "Long", ConstantClip("Long", 3.0f));
  Event("Blip", world->Sub(ExecuteSoundType::Play, "Blip"));
  Event("Long", world->Sub(ExecuteSoundType::Play, "Long"));
  Event("Fade", Sub(ExecuteSoundType::Stop, "Blip", 1.0f));
  Event("Up", Sub(ExecuteSoundType::SetPitch, "Long", 0.0f, 2.0f));
  Event("Down", world->Sub(ExecuteSoundType::ResetPitch, "Long"));
  world->Publish();
  StartHost();

  // A stop ramp still running when its clip ends by itself must not stop the next play.
  Execute("Blip");
  // The stop begins 0.1 s into a 0.3 s clip with a fade of 1 s, so the clip runs out while the
  // ramp is still far from its end.
  RunFor(0.1);
  Execute("Fade");
  RunFor(0.4);
  EXPECT_EQ(Live("Blip"), 0u);
  Execute("Long");
  // Longer than the 1 s stop ramp, so a ramp carried over from Blip would have ended Long by now.
  RunFor(1.2);
  EXPECT_EQ(Live("Long"), 1u);
  // One object in both lists together proves that Long reused the one that had played Blip;
  // otherwise the test would show nothing.
  EXPECT_EQ(script->Pool()->ActiveList().size() + script->Pool()->InactiveList().size(), 1u);
  EXPECT_GT(At(DspTime() - kFrame / 2), 0.0f);

  // A pitch reset of the last play must not refuse the first reset of the next one.
  for (const char* event : {"Up", "Down"}) {
    Execute(event);
    Frames(3);
  }
  // Sends the object back to the pool right after its pitch reset, the state that the next play
  // must not inherit.
  script->StopAllSound();
  Frames(2);
  Execute("Up");  // nothing plays: only the stored pitch changes
  Frames(2);
  Execute("Long");
  Frames(3);
  std::shared_ptr<AudioObject> object = AudioObjectOf("Long");
  // The new play starts with the stored pitch of 2.0, which gives the following reset something to
  // undo.
  EXPECT_FLOAT_EQ(object->GetAudioSource()->pitch(), 2.0f);
  Execute("Down");
  Frames(3);
  EXPECT_FLOAT_EQ(object->GetAudioSource()->pitch(), 1.0f);
}

// Needs no host, since both conversions are static functions.
TEST(AudioObjectCutOff, PercentsMapToCutOffFrequencies) {
  struct Case {
    float percent;
    float lowPass;
    float highPass;
  };
  // Between the ends the low-pass is 22000 * (1 - p / 100) and the high-pass 22000 * p / 100: 99
  // percent gives 220 and 21780. Neither goes below 10 Hz, and percentages outside 0 to 100 give
  // the same result as the nearer end.
  for (const Case& c : std::vector<Case>{{-5.0f, 22000.0f, 10.0f},
                                         {0.0f, 22000.0f, 10.0f},
                                         {50.0f, 11000.0f, 11000.0f},
                                         {99.0f, 220.0f, 21780.0f},
                                         {100.0f, 10.0f, 22000.0f},
                                         {150.0f, 10.0f, 22000.0f}}) {
    EXPECT_NEAR(AudioObject::PercentToCutOffHighFrequency(c.percent), c.lowPass, 0.01f) << c.percent;
    EXPECT_NEAR(AudioObject::PercentToCutOffLowFrequency(c.percent), c.highPass, 0.01f) << c.percent;
  }
}
