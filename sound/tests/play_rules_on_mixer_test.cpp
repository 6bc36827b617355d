// The play rules as they sound: mutual exclusion, play limits, volume in decibels and pause and
// resume, through the host's real audio objects and the headless mixer.

#include <gtest/gtest.h>

#include "host_test_support.h"

using namespace QVLibraryUnitySound;
using sound_test::ConstantClip;
using sound_test::HostTest;
using sound_test::MakeClip;
using sound_test::RampClip;

class PlayRulesOnMixerTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    StartHost();
  }
  // Adds a leaf without a parent and a Play event of the same name, so Execute(name) starts it.
  // Nothing is published here: the test calls world->Publish() once all its events are in.
  void Playable(const std::string& name, std::shared_ptr<engine::AudioClip> clip,
                const std::function<void(ContainerBase&)>& configure = {}) {
    AddLeaf("", name, std::move(clip), configure);
    Event(name, world->Sub(ExecuteSoundType::Play, name));
  }
  SubSoundEvent Sub(ExecuteSoundType type, const std::string& container, float value = 0.0f) const {
    SubSoundEvent sub = world->Sub(type, container);
    sub.mSetData = value;
    return sub;
  }
  // Reads half a frame behind the audio clock, a point inside the last recorded frame rather than
  // on its edge.
  float Now() const { return At(DspTime() - kFrame / 2); }
  // The time and value of the last sample that sounded.
  std::pair<double, float> LastSound() const {
    const std::vector<float>& rec = output.Recording();
    // The test comes before the decrement, so index 0 is still visited, the unsigned index never
    // wraps inside the loop, and an empty recording falls through to zeros.
    for (size_t i = rec.size(); i-- > 0;)
      if (rec[i] != 0.0f)
        return {static_cast<double>(static_cast<int64_t>(i) + output.RecordingStartFrame()) / kRate, rec[i]};
    return {0.0, 0.0f};
  }
};

TEST_F(PlayRulesOnMixerTest, AMutexKeepsASoundOutOnlyWhileTheOtherHasJustStarted) {
  AddLeaf("", "Meow", ConstantClip("Meow", 3.0f, 0.5f));
  AddLeaf("", "Bark", ConstantClip("Bark", 3.0f, 0.25f));
  Event("Meow", world->Sub(ExecuteSoundType::Play, "Meow"));
  SubSoundEvent bark = world->Sub(ExecuteSoundType::Play, "Bark");
  MutexContainerElement mutex;
  mutex.referenceContainerBox.referenceID = world->Id("Meow");
  mutex.mutexLength = 0.5f;
  // The rule hangs on Bark's own sub-event, so it is checked when Bark starts and Meow needs no
  // setting.
  bark.mMutexList.push_back(mutex);
  Event("Bark", bark);
  world->Publish();

  Execute("Meow");
  Frames(3);
  Execute("Bark");
  Frames(3);
  EXPECT_EQ(Live("Bark"), 0u);
  EXPECT_TRUE(log.Contains("Bark 被互斥掉了"));
  // 0.5 is Meow alone; with Bark let in the mix would read 0.75.
  EXPECT_EQ(Now(), 0.5f);
  // This passes the 0.5 s mutex length while the 3 s Meow still sounds, so the 0.75 below shows
  // that the time since Meow's start counts, not whether it is live.
  RunFor(0.6);
  Execute("Bark");
  Frames(3);
  EXPECT_EQ(Live("Bark"), 1u);
  EXPECT_EQ(Now(), 0.75f);
}

TEST_F(PlayRulesOnMixerTest, ALimitOfTwoStopsTheOldestAtOnce) {
  Playable("Step", ConstantClip("Step", 3.0f, 0.25f), [](ContainerBase& c) {
    c.mSoundSourceConfig.mAudioLimitBox = AudioLimitBox{false, true, 2, DiscardType::DiscardOldest};
  });
  world->Publish();
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    ids.push_back(Execute("Step")->GetID("Step"));
    Frames(3);
    // The levels add up: 0.25, then 0.5. The third play leaves 0.5 only if the oldest is already
    // silent after three frames; otherwise it would be 0.75.
    EXPECT_EQ(Now(), i == 0 ? 0.25f : 0.5f) << "play " << i;
  }
  const auto& records =
      script->ContainerManager()->FindPlayContainerCache("Step")->GetContainerListCacheData();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->containerPlayID, ids[1]);
  EXPECT_EQ(records[1]->containerPlayID, ids[2]);
  EXPECT_EQ(script->Pool()->ActiveList().size(), 2u);
}

TEST_F(PlayRulesOnMixerTest, SixDecibelsMoreOnHalfVolumeSoundsAtAlmostFull) {
  Playable("Hum", ConstantClip("Hum", 3.0f, 1.0f), [](ContainerBase& c) { c.SetBasicContainerVolume(0.5f); });
  Event("Louder", Sub(ExecuteSoundType::SetVolume, "Hum", 6.0f));
  world->Publish();
  Execute("Hum");
  Frames(3);
  EXPECT_EQ(Now(), 0.5f);
  Execute("Louder");
  Frames(3);
  // 6 dB is a factor of 10^(6/20) = 1.9953, applied to the container's own volume: 0.5 * 1.9953 =
  // 0.9976.
  EXPECT_NEAR(Now(), 0.9976f, 1e-4f);
}

TEST_F(PlayRulesOnMixerTest, AClipResumedAfterAThreeSecondPauseGoesOnWhereItStoppedAndEndsThreeSecondsLater) {
  std::shared_ptr<engine::AudioClip> clip = RampClip("Tune", 4.0f);
  Playable("Tune", clip);
  Event("Hold", world->Sub(ExecuteSoundType::Pause, "Tune"));
  Event("Go", world->Sub(ExecuteSoundType::Resume, "Tune"));
  world->Publish();
  Execute("Tune");
  Frames(3);
  double start = StartOf("Tune");
  RunFor(1.0);
  Execute("Hold");
  Frames(3);
  // The output is silent once the pause holds, so the level is taken from the last sample that was
  // not zero.
  float held = LastSound().second;
  EXPECT_NEAR(held, 0.25f,
              4 * kFrame / 4.0);  // a quarter into the four-second ramp, and the frames of the request
  RunFor(3.0);
  EXPECT_EQ(Now(), 0.0f);
  Execute("Go");
  Frames(3);
  // It goes on from where it was held: the ramp's value has moved on by the frames since.
  EXPECT_NEAR(At(DspTime() - kFrame), held, 2 * kFrame / 4.0);
  // The 4 s clip plus the 3 s pause ends at start + 7; the extra half second lets the finished
  // play leave the live list.
  RunUntil(start + 7.5);
  EXPECT_EQ(Live("Tune"), 0u);
  EXPECT_NEAR(LastSound().first, start + 7.0, 0.1);
}
