/*
 * Tests how published sound events are carried out by the play container manager, with fake audio
 * objects in place of real ones. Each test builds a small container tree and its events in world,
 * publishes them, calls Execute and then steps a frame, because the call itself only queues the
 * work and hands out play ids. What happened is read from the fakes in host, from the manager's
 * live records and from the log. A fake plays until the test calls Finish on it, so the tests
 * decide when a sound ends.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "player_test_support.h"
#include "sound/container_player_base.h"
#include "sound/sound_voice_container.h"

using namespace QVLibraryUnitySound;
using sound_test::FakeAudioObject;
using sound_test::PlayerTest;

namespace {

// Gives a configure function for AddSfx or Add that writes the limit settings of a container. A
// count of 0 or less switches the limit off, so Limit(0, discard, true) means no limit of its own
// and none from its parent. The values are captured by copy because the returned function runs
// after this call has ended.
std::function<void(ContainerBase&)> Limit(int count, DiscardType discard, bool ignoreParent = false) {
  return [=](ContainerBase& c) {
    c.mSoundSourceConfig.mAudioLimitBox.limitSound = count > 0;
    c.mSoundSourceConfig.mAudioLimitBox.limitCount = count;
    c.mSoundSourceConfig.mAudioLimitBox.discardType = discard;
    c.mSoundSourceConfig.mAudioLimitBox.ignoreParent = ignoreParent;
  };
}

}  // namespace

class EventExecutionTest : public PlayerTest {};

TEST_F(EventExecutionTest, NothingActsInsideTheCallAndTheRecordHoldsThePlayIds) {
  world->AddSfx("", "Door");
  world->AddSfx("", "Bell");
  world->AddEvent("Ring",
                  {world->Sub(ExecuteSoundType::Play, "Door"), world->Sub(ExecuteSoundType::Play, "Bell")});
  world->Publish();

  std::optional<ExecuteSoundEventReturnData> record = Execute("Ring");
  ASSERT_TRUE(record);
  // Nothing has been spawned yet, but the record already holds ids: they are given out in the
  // call, in the order of the sub-events, so Bell gets the id after Door's.
  EXPECT_TRUE(host.spawned.empty());
  int door = record->GetID("Door");
  int bell = record->GetID("Bell");
  EXPECT_GT(door, 0);
  EXPECT_EQ(bell, door + 1);
  Frame();
  EXPECT_EQ(host.PlayedNames(), (std::vector<std::string>{"Door", "Bell"}));
  ASSERT_EQ(Live("Door"), 1u);
  // The instance started in the frame carries the id promised by the record, which is what lets a
  // later event address it.
  EXPECT_EQ(manager->FindPlayContainerCache("Door")->GetContainerListCacheData()[0]->containerPlayID, door);
}

TEST_F(EventExecutionTest, AProbabilityOfZeroGivesAnEmptyRecordAndPlaysNothing) {
  world->AddSfx("", "Door");
  SubSoundEvent never = world->Sub(ExecuteSoundType::Play, "Door");
  never.mProbability = 0;
  world->AddEvent("Never", {never});
  world->Publish();
  std::optional<ExecuteSoundEventReturnData> record = Execute("Never");
  // The record exists but is empty. An event that cannot run at all, such as one without
  // sub-events, gives no record.
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->Items().empty());
  Frames(3);
  EXPECT_TRUE(host.spawned.empty());
  EXPECT_TRUE(log.Contains("Door 没有触发,触发的概率为0%"));
}

TEST_F(EventExecutionTest, TwoPlaysOfOneContainerRecordTheFirstIdAndBothPlay) {
  world->AddSfx("", "Door");
  world->AddEvent("Twice",
                  {world->Sub(ExecuteSoundType::Play, "Door"), world->Sub(ExecuteSoundType::Play, "Door")});
  world->Publish();
  std::optional<ExecuteSoundEventReturnData> record = Execute("Twice");
  // The record has one entry per container, so the second play of Door adds none. The log reports
  // the doubling, yet both instances are started.
  EXPECT_EQ(record->Items().size(), 1u);
  EXPECT_TRUE(log.Contains("事件中不能包含对同一个容器的多次play"));
  Frame();
  EXPECT_EQ(host.Of("Door").size(), 2u);
}

TEST_F(EventExecutionTest, AStopWithAnEarlierRecordStopsOnlyThatInstance) {
  world->AddSfx("", "Door");
  Event("Open", world->Sub(ExecuteSoundType::Play, "Door"));
  Event("Close", world->Sub(ExecuteSoundType::Stop, "Door"));
  world->Publish();
  std::optional<ExecuteSoundEventReturnData> first = Execute("Open");
  Execute("Open");
  Frame();
  ASSERT_EQ(Live("Door"), 2u);
  // The record limits the stop to the play id it holds for Door, which is the instance spawned
  // first. The later Close carries no record and stops whatever instance of Door is left.
  Execute("Close", &*first);
  Frame();
  ASSERT_EQ(Live("Door"), 1u);
  EXPECT_FALSE(host.Of("Door")[0]->playing);
  EXPECT_TRUE(host.Of("Door")[1]->playing);
  Execute("Close");
  Frame();
  EXPECT_EQ(Live("Door"), 0u);
  EXPECT_FALSE(host.Of("Door")[1]->playing);
}

TEST_F(EventExecutionTest, AnEventWithoutSubEventsOrContainersIsReported) {
  world->AddSfx("", "Door");
  world->AddEvent("Empty", {});
  Event("NoTarget", world->Sub(ExecuteSoundType::Stop, ""));
  Event("Everything", world->Sub(ExecuteSoundType::StopAll, ""));
  SubSoundEvent rootTarget = world->Sub(ExecuteSoundType::Play, "");
  // Sub was given no name, so the reference to the root is filled in by hand, with its id, name
  // and type.
  rootTarget.referenceContainerBox = {1, TreeAsset::kRootName, ContainerType::Root};
  Event("OnRoot", rootTarget);
  world->Publish();
  EXPECT_FALSE(Execute("Empty"));
  EXPECT_TRUE(log.Contains("事件 Empty 没有设置子事件"));
  Execute("NoTarget");
  EXPECT_TRUE(log.Contains("NoTarget 中的Stop事件没有设置容器"));
  Execute("OnRoot");
  EXPECT_TRUE(log.Contains("容器不允许选择根节点Audio_mixer"));
  // Neither rejected sub-event was queued, so the unit counted after Everything can only be the
  // StopAll.
  EXPECT_EQ(manager->GetSubEventCache().UnitCount(), 0u);
  Execute("Everything");
  ASSERT_EQ(manager->GetSubEventCache().UnitCount(), 1u);
  // A sub-event that needs no container is filed under the id -1.
  EXPECT_EQ(manager->GetSubEventCache().SubEventUnits().back().first, -1);
  EXPECT_FALSE(manager->ExecuteSoundEvent(nullptr, nullptr, nullptr));
}

TEST_F(EventExecutionTest, ADelayedPlayPausedByALaterEventPlaysAfterItsRemainingDelay) {
  world->AddSfx("", "Door");
  Event("Later", world->Sub(ExecuteSoundType::Play, "Door", 2.0f));
  Event("Hold", world->Sub(ExecuteSoundType::Pause, "Door"));
  Event("Go", world->Sub(ExecuteSoundType::Resume, "Door"));
  world->Publish();
  // The play is queued with a delay of 2 s. Of these, 0.5 s pass before the pause, and the 3 s
  // spent paused must not count, so 1.5 s are left at the resume.
  Execute("Later");
  Frames(25, 0.02);  // 0.5 s
  Execute("Hold");
  Frames(150, 0.02);  // 3 s later
  EXPECT_TRUE(host.spawned.empty());
  Execute("Go");
  // The wait is measured from here and the loop gives up after 5 s, so a play that got lost fails
  // the test instead of hanging it.
  double resumedAt = clock.RealSeconds();
  while (host.spawned.empty() && clock.RealSeconds() < resumedAt + 5.0) Frame(0.02);
  // About 1.5 s of the delay were left; the pause and resume each take effect one frame late.
  EXPECT_NEAR(clock.RealSeconds() - resumedAt, 1.5, 0.07);
}

TEST_F(EventExecutionTest, AContainerWithoutClipIsNotPlayed) {
  world->Add("", "Silent", ContainerType::SoundSFX, [](ContainerBase& c) {
    dynamic_cast<SoundSfxContainer&>(c).AddEmptyAudioClip();  // reads "null"
  });
  Event("Hush", world->Sub(ExecuteSoundType::Play, "Silent"));
  world->Publish();
  Execute("Hush");
  Frame();
  // The request is dropped when the frame carries it out: no audio object is made and no live
  // record stays behind.
  EXPECT_TRUE(host.spawned.empty());
  EXPECT_EQ(Live("Silent"), 0u);
  EXPECT_TRUE(log.Contains("要播放的容器 Silent 不存在音效资源"));
}

class PlayLimitTest : public PlayerTest {};

TEST_F(PlayLimitTest, DiscardOldestStopsTheFirstAtOnceAndDiscardNewestRefuses) {
  world->AddSfx("", "Oldest", 1.0f, Limit(2, DiscardType::DiscardOldest));
  world->AddSfx("", "Newest", 1.0f, Limit(2, DiscardType::DiscardNewest));
  Event("PlayOldest", world->Sub(ExecuteSoundType::Play, "Oldest"));
  Event("PlayNewest", world->Sub(ExecuteSoundType::Play, "Newest"));
  world->Publish();
  // The first two rounds fill both limits of 2, and the third goes one over. Each round steps its
  // own frame, so the instances have a clear order of age.
  for (int i = 0; i < 3; ++i) {
    Execute("PlayOldest");
    Execute("PlayNewest");
    Frame();
  }
  auto oldest = host.Of("Oldest");
  ASSERT_EQ(oldest.size(), 3u);
  EXPECT_FALSE(oldest[0]->playing);
  // A fade of 0 means the oldest is cut off at once to make room, without fading out.
  EXPECT_EQ(oldest[0]->stopFade, 0.0f);
  EXPECT_TRUE(oldest[1]->playing && oldest[2]->playing);
  EXPECT_EQ(Live("Oldest"), 2u);
  EXPECT_TRUE(log.Contains("Oldest 播放数量超过上限,将停止最早播放的容器(DiscardOldest)"));

  // The third request is refused before an audio object is made, so two were ever spawned. With
  // DiscardOldest there were three.
  EXPECT_EQ(host.Of("Newest").size(), 2u);
  EXPECT_EQ(Live("Newest"), 2u);
  EXPECT_TRUE(log.Contains("Newest 播放数量超过上限,将停止最新播放的容器(DiscardNewest)"));
}

TEST_F(PlayLimitTest, AParentLimitCountsTheInstancesOfTheContainerItself) {
  world->Add("", "Birds", ContainerType::ActorMixer, Limit(3, DiscardType::DiscardNewest));
  world->AddSfx("Birds", "Tweet");
  world->AddSfx("Birds", "Chirp");
  // Free has its own limit off and ignores its parent, so all five plays stay live.
  world->AddSfx("", "Free", 1.0f, Limit(0, DiscardType::DiscardNewest, true));
  Event("Tweet", world->Sub(ExecuteSoundType::Play, "Tweet"));
  Event("Chirp", world->Sub(ExecuteSoundType::Play, "Chirp"));
  Event("Free", world->Sub(ExecuteSoundType::Play, "Free"));
  world->Publish();
  for (int i = 0; i < 5; ++i) {
    Execute("Tweet");
    Execute("Chirp");
    Execute("Free");
    Frame();
  }
  // The limit of 3 set on Birds holds for each child by itself. Tweet and Chirp reach 3 apiece, 6
  // together, and do not share the 3 between them.
  EXPECT_EQ(Live("Tweet"), 3u);
  EXPECT_EQ(Live("Chirp"), 3u);
  EXPECT_EQ(Live("Free"), 5u);
}

TEST_F(PlayLimitTest, ALimitOfZeroOrLessNeverStopsAnEmptyRecordSet) {
  // Content may give such counts; once the first instance has ended the record set is empty.
  struct Case {
    int count;
    DiscardType discard;
  };
  for (const Case& c : {Case{0, DiscardType::DiscardOldest}, Case{-1, DiscardType::DiscardOldest},
                        Case{0, DiscardType::DiscardNewest}}) {
    SCOPED_TRACE(fmt::format("limitCount {} {}", c.count, EnumName(c.discard)));
    // The name is built from both the count and the discard type, so no two cases share a
    // container or its play records.
    std::string name = fmt::format("Pop{}{}", c.count, static_cast<int>(c.discard));
    world->AddSfx("", name, 0.1f, [c](ContainerBase& box) {
      // Written out here because Limit() would switch the limit off for a count of 0 or less, and
      // the case needs it on.
      box.mSoundSourceConfig.mAudioLimitBox.limitSound = true;
      box.mSoundSourceConfig.mAudioLimitBox.limitCount = c.count;
      box.mSoundSourceConfig.mAudioLimitBox.discardType = c.discard;
    });
    Event("Play" + name, world->Sub(ExecuteSoundType::Play, name));
    world->Publish();
    Execute("Play" + name);
    Frame();
    ASSERT_EQ(host.Of(name).size(), 1u);
    // Ending the only instance and stepping a frame empties the record set. The next play then
    // meets a limit that is already reached with no oldest or newest instance to stop.
    host.Of(name)[0]->Finish();
    Frame();
    ASSERT_EQ(Live(name), 0u);
    Execute("Play" + name);
    Frame();
    // The sound still plays: such a count neither refuses it nor makes the manager reach into the
    // empty set.
    EXPECT_EQ(Live(name), 1u);
  }
}

TEST_F(PlayLimitTest, NewMusicIsRefusedWhileOnePlays) {
  world->AddSfx("", "Theme", 60.0f, {}, ContainerType::BGM);
  Event("Music", world->Sub(ExecuteSoundType::Play, "Theme"));
  world->Publish();
  Execute("Music");
  Frame();
  Execute("Music");
  Frame();
  // No limit is set on Theme, so the refusal comes from its BGM type. A SoundSFX container without
  // a limit may play twice at once.
  EXPECT_EQ(host.Of("Theme").size(), 1u);
}

class ValueActionTest : public PlayerTest {
 protected:
  // Builds a sub-event that carries a number. With Relative the value is added to the current
  // setting, with Absolute it replaces it.
  SubSoundEvent Value(ExecuteSoundType type, float value, SetValueType valueType,
                      const std::string& target = "Door") {
    SubSoundEvent sub = world->Sub(type, target);
    sub.mSetData = value;
    sub.valueType = valueType;
    return sub;
  }
};

TEST_F(ValueActionTest, SetVolumeWorksInDecibels) {
  struct Case {
    float start;
    float db;
    SetValueType type;
    float expected;
  };
  // A relative change multiplies the volume by 10^(dB / 20): 0.5 with +6 dB gives 0.5 * 1.9953 =
  // 0.9976. An absolute one ignores the start: -6 dB gives 0.5012, and +3 dB would be 1.41 but is
  // held at 1. A volume of 0 stays 0 under a relative change, since there is nothing to multiply.
  const std::vector<Case> cases = {
      {0.5f, 6.0f, SetValueType::Relative, 0.9976f}, {0.5f, -100.0f, SetValueType::Relative, 0.0f},
      {0.5f, 3.0f, SetValueType::Absolute, 1.0f},    {0.5f, -6.0f, SetValueType::Absolute, 0.5012f},
      {0.0f, 6.0f, SetValueType::Relative, 0.0f},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string name = "V" + std::to_string(n++);
    world->AddSfx("", name, 1.0f,
                  [&](ContainerBase& container) { container.mSoundSourceConfig.mVolume = c.start; });
    Event("Set" + name, Value(ExecuteSoundType::SetVolume, c.db, c.type, name));
  }
  world->Publish();
  // Counting starts again so that the second loop rebuilds the same names V0 to V4 in the same
  // order.
  n = 0;
  for (const Case& c : cases) {
    std::string name = "V" + std::to_string(n++);
    Execute("Set" + name);
    Frame();
    // Nothing is playing here, so the volume is kept for the container itself and not just on a
    // sounding instance.
    EXPECT_NEAR(manager->GetGameSaveCache().GetContainerVolume(sound_test::SoundWorld::Element(name)),
                c.expected, 1e-3)
        << c.start << " " << c.db;
  }
}

TEST_F(ValueActionTest, SetPitchIsLimitedAndOnlyToldWhenItChanges) {
  world->AddSfx("", "Door");
  Event("Play", world->Sub(ExecuteSoundType::Play, "Door"));
  Event("Up", Value(ExecuteSoundType::SetPitch, 5.0f, SetValueType::Relative));
  Event("Same", Value(ExecuteSoundType::SetPitch, 3.0f, SetValueType::Absolute));
  Event("Reset", Value(ExecuteSoundType::ResetPitch, 0.0f, SetValueType::Relative));
  world->Publish();
  Execute("Play");
  Frame();
  auto door = host.Of("Door")[0];
  Execute("Up");
  Frame();
  // Raising the pitch by 5 ends at the upper limit of 3.
  EXPECT_FLOAT_EQ(manager->GetGameSaveCache().GetContainerPitch(sound_test::SoundWorld::Element("Door")),
                  3.0f);
  EXPECT_EQ(std::count(door->calls.begin(), door->calls.end(), "SetPitch"), 1);
  // Setting 3 when the pitch is already 3 changes nothing, so the player is not called again and
  // the count stays at 1.
  Execute("Same");
  Frame();
  EXPECT_EQ(std::count(door->calls.begin(), door->calls.end(), "SetPitch"), 1);
  Execute("Reset");
  Frame();
  EXPECT_TRUE(door->Called("ResetPitch"));
  // The pitch was reset a frame ago, so this second reset finds nothing to undo and the player
  // hears of it once.
  Execute("Reset");
  Frame();
  EXPECT_EQ(std::count(door->calls.begin(), door->calls.end(), "ResetPitch"), 1);
}

TEST_F(ValueActionTest, FiltersAreSetOnlyWhenTheyChangeAndResetOnlyWhenSet) {
  world->AddSfx("", "Door");
  Event("Play", world->Sub(ExecuteSoundType::Play, "Door"));
  Event("Muffle", Value(ExecuteSoundType::SetLPF, 40.0f, SetValueType::Relative));
  Event("More", Value(ExecuteSoundType::SetLPF, 80.0f, SetValueType::Relative));
  Event("Clear", Value(ExecuteSoundType::ResetLPF, 0.0f, SetValueType::Relative));
  world->Publish();
  Execute("Play");
  Frame();
  auto door = host.Of("Door")[0];
  PassFilterCache& filters = manager->GetGameSaveCache().GetPassFilterCache();
  Execute("Muffle");
  Frame();
  EXPECT_EQ(filters.GetLowPassFilter(sound_test::SoundWorld::Element("Door"), false, 0.0f, false).second,
            40.0f);
  Execute("More");
  // The steps add up: 40 and then 80 more would be 120, which is held at 100. The value changed
  // both times, so the player was told twice.
  Frame();
  EXPECT_EQ(filters.GetLowPassFilter(sound_test::SoundWorld::Element("Door"), false, 0.0f, false).second,
            100.0f);
  EXPECT_EQ(std::count(door->calls.begin(), door->calls.end(), "SetLpf"), 2);
  // Both resets are queued before the same frame. The first clears the filter and the second finds
  // none set, so only one call reaches the player.
  Execute("Clear");
  Execute("Clear");
  Frame();
  EXPECT_EQ(std::count(door->calls.begin(), door->calls.end(), "ResetLpf"), 1);
}

TEST_F(ValueActionTest, StoredMutesReachPlayingMusicAndPersist) {
  world->AddSfx("", "Theme", 60.0f, {}, ContainerType::BGM);
  world->AddSfx("", "Door");
  Event("Music", world->Sub(ExecuteSoundType::Play, "Theme"));
  Event("Play", world->Sub(ExecuteSoundType::Play, "Door"));
  Event("Quiet", world->Sub(ExecuteSoundType::MuteBGM, ""));
  world->Publish();
  Execute("Music");
  Execute("Play");
  Frame();
  // The event names no container: it mutes the music group as a whole, so the playing Theme goes
  // silent and Door does not.
  Execute("Quiet");
  Frame();
  EXPECT_TRUE(host.Of("Theme")[0]->muted);
  EXPECT_FALSE(host.Of("Door")[0]->muted);
  EXPECT_TRUE(manager->IsBGMMute());
  // The mute is stored as 0. The default of -1 would show if nothing had been written, so a
  // missing entry cannot pass for a stored one.
  EXPECT_EQ(engine::Prefs::GetInt("QVSOUNDDISKCACHE_BGM", -1), 0);
}

class PauseStopTest : public PlayerTest {};

TEST_F(PauseStopTest, PlayingAPausedContainerResumesItsInstancesAndStartsNone) {
  world->AddSfx("", "Door");
  Event("Play", world->Sub(ExecuteSoundType::Play, "Door"));
  Event("Pause", world->Sub(ExecuteSoundType::Pause, "Door"));
  world->Publish();
  Execute("Play");
  Execute("Play");
  Frame();
  Execute("Pause");
  Frame();
  // Both instances of Door are paused now, which changes what the next Play of this container
  // does.
  EXPECT_TRUE(manager->HasPauseContainerPlayer(sound_test::SoundWorld::Element("Door")));
  Execute("Play");
  Frame();
  // Still the two instances from before the pause: the Play resumed them and started no third.
  EXPECT_EQ(host.Of("Door").size(), 2u);
  for (const auto& door : host.Of("Door")) EXPECT_TRUE(door->Called("Resume"));
  EXPECT_FALSE(manager->HasPauseContainerPlayer(sound_test::SoundWorld::Element("Door")));
}

TEST_F(PauseStopTest, AStopOnAMixerLeavesItsIgnoredBranchPlayingOnce) {
  world->Add("", "Scene", ContainerType::ActorMixer);
  world->Add("Scene", "Birds", ContainerType::ActorMixer);
  world->AddSfx("Birds", "Tweet");
  world->AddSfx("Scene", "Wind");
  Event("Tweet", world->Sub(ExecuteSoundType::Play, "Tweet"));
  Event("Wind", world->Sub(ExecuteSoundType::Play, "Wind"));
  SubSoundEvent stopButBirds = world->Sub(ExecuteSoundType::Stop, "Scene");
  IgnoreContainerElement ignore;
  // Sub is used here only to look up the reference to Birds; the sub-event around it is thrown
  // away.
  ignore.referenceContainerBox = world->Sub(ExecuteSoundType::Stop, "Birds").referenceContainerBox;
  stopButBirds.IgnoreList().push_back(ignore);
  Event("StopButBirds", stopButBirds);
  Event("StopScene", world->Sub(ExecuteSoundType::Stop, "Scene"));
  // A stop whose ignore list names its own target. It leaves Wind playing, because the ignore list
  // wins over the target.
  SubSoundEvent stopSelf = world->Sub(ExecuteSoundType::Stop, "Wind");
  IgnoreContainerElement self;
  self.referenceContainerBox = stopSelf.referenceContainerBox;
  stopSelf.IgnoreList().push_back(self);
  Event("StopWindIgnored", stopSelf);
  world->Publish();
  Execute("Tweet");
  Execute("Wind");
  Frame();
  Execute("StopWindIgnored");
  Frame();
  EXPECT_TRUE(host.Of("Wind")[0]->playing);
  // The stop on Scene goes down the tree to Wind but passes over Birds and what lies below it, so
  // Tweet plays on.
  Execute("StopButBirds");
  Frame();
  EXPECT_FALSE(host.Of("Wind")[0]->playing);
  EXPECT_TRUE(host.Of("Tweet")[0]->playing);
  // The mark that spared the branch lives on the shared tree element and must be taken back once
  // the stop is done. If it stayed set, the plain StopScene below would spare Tweet as well.
  EXPECT_FALSE(sound_test::SoundWorld::Element("Birds")->ignoreStopEvent);
  Execute("StopScene");
  Frame();
  EXPECT_FALSE(host.Of("Tweet")[0]->playing);
}

TEST_F(PauseStopTest, AFadedStopKeepsTheRecordUntilThePlayerEnds) {
  world->AddSfx("", "Door");
  Event("Play", world->Sub(ExecuteSoundType::Play, "Door"));
  SubSoundEvent fade = world->Sub(ExecuteSoundType::Stop, "Door");
  fade.mFade = 1.0f;
  Event("FadeOut", fade);
  world->Publish();
  Execute("Play");
  Frame();
  Execute("FadeOut");
  Frame();
  auto door = host.Of("Door")[0];
  // The player is handed the fade of 1 s and ends by itself later. Until then its record has to
  // stay, or the instance would no longer count as live while it can still be heard.
  EXPECT_EQ(door->stopFade, 1.0f);
  Frames(10);
  EXPECT_EQ(Live("Door"), 1u);
  door->Finish();
  EXPECT_EQ(Live("Door"), 1u);  // until the end of the next frame step
  Frame();
  EXPECT_EQ(Live("Door"), 0u);
}

TEST_F(PauseStopTest, AStopForAnEndedInstanceIsReported) {
  world->AddSfx("", "Door");
  Event("Play", world->Sub(ExecuteSoundType::Play, "Door"));
  Event("Stop", world->Sub(ExecuteSoundType::Stop, "Door"));
  world->Publish();
  std::optional<ExecuteSoundEventReturnData> first = Execute("Play");
  Execute("Play");
  Frame();
  // The first instance ends by itself, but the test still holds its record, so the stop below
  // names an id that no longer plays.
  host.Of("Door")[0]->Finish();
  Frame();
  Execute("Stop", &*first);
  Frame();
  EXPECT_TRUE(log.Contains(fmt::format("id为 {} 的 Door 容器没有处于播放状态", first->GetID("Door"))));
  // The stop does not fall back to another instance of the same container.
  EXPECT_TRUE(host.Of("Door")[1]->playing);
}

class MutexTest : public PlayerTest {};

TEST_F(MutexTest, AMutexLengthOfZeroExcludesWhileAnyInstancePlays) {
  world->AddSfx("", "Door");
  world->AddSfx("", "Bell");
  Event("Door", world->Sub(ExecuteSoundType::Play, "Door"));
  SubSoundEvent bell = world->Sub(ExecuteSoundType::Play, "Bell");
  MutexContainerElement mutex;
  mutex.referenceContainerBox = world->Sub(ExecuteSoundType::Play, "Door").referenceContainerBox;
  // Zero sets no time window: Bell is shut out for as long as an instance of Door is live.
  mutex.mutexLength = 0.0f;
  bell.MutexList().push_back(mutex);
  Event("Bell", bell);
  world->Publish();
  Execute("Door");
  Frame();
  // A hundred more frames pass to show that time alone does not lift the exclusion; only the end
  // of Door does.
  Frames(100);
  Execute("Bell");
  Frame();
  EXPECT_TRUE(host.Of("Bell").empty());
  EXPECT_TRUE(log.Contains("Bell 被互斥掉了"));
  host.Of("Door")[0]->Finish();
  Frame();
  Execute("Bell");
  Frame();
  EXPECT_EQ(host.Of("Bell").size(), 1u);
}

// Where the mutual exclusion is described as the other sound's remaining time, the time test of
// the play records is followed: the other sound excludes while it has played no longer than the
// window.
TEST_F(MutexTest, APositiveMutexLengthExcludesOnlyWhileTheOtherHasJustStarted) {
  // At 3 s Door is longer than the whole test, so it is still playing when Bell is let through.
  world->AddSfx("", "Door", 3.0f);
  world->AddSfx("", "Bell");
  Event("Door", world->Sub(ExecuteSoundType::Play, "Door"));
  SubSoundEvent bell = world->Sub(ExecuteSoundType::Play, "Bell");
  MutexContainerElement mutex;
  mutex.referenceContainerBox = world->Sub(ExecuteSoundType::Play, "Door").referenceContainerBox;
  // After about 0.2 s of play Door is inside the 0.5 s window and Bell is dropped. After about 0.8
  // s it is outside, and Bell plays beside it.
  mutex.mutexLength = 0.5f;
  bell.MutexList().push_back(mutex);
  Event("Bell", bell);
  world->Publish();
  Execute("Door");
  Frame();
  Frames(10);  // the door has played 0.2 s
  Execute("Bell");
  Frame();
  EXPECT_TRUE(host.Of("Bell").empty());
  Frames(30);  // 0.8 s
  Execute("Bell");
  Frame();
  EXPECT_EQ(host.Of("Bell").size(), 1u);
}

TEST_F(MutexTest, PlayingAContainerDirectlySkipsTheMutexTest) {
  world->AddSfx("", "Door");
  world->AddSfx("", "Bell");
  Event("Door", world->Sub(ExecuteSoundType::Play, "Door"));
  world->Publish();
  Execute("Door");
  Frame();
  auto bell = std::make_shared<SubSoundEvent>(world->Sub(ExecuteSoundType::Play, "Bell"));
  MutexContainerElement mutex;
  mutex.referenceContainerBox = world->Sub(ExecuteSoundType::Play, "Door").referenceContainerBox;
  bell->MutexList().push_back(mutex);
  // Bell lists Door as a mutex and Door is playing, yet Bell starts. The mutex list is looked at
  // on the way through an event, so a direct caller has to do without it.
  manager->PlayContainer("direct", bell);
  Frame();
  EXPECT_EQ(host.Of("Bell").size(), 1u);
}
