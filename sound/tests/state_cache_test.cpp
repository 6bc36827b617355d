/*
 * Checks how a container's volume, pitch, pass filter and delay are worked out from its own
 * settings and those of the levels above it, and how mutes and temporary values change the result.
 * The tests publish a small tree and query a cache with the elements read back from it. Mute flags
 * for music and for other sounds are kept in the preferences and reached through static calls,
 * while temporary changes are made on a cache object and leave the authored settings alone.
 */
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "sound/code_event_manager.h"
#include "sound/game_save_cache.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;
using sound_test::SoundTest;
using sound_test::SoundWorld;

namespace {

// Returns a configure function for one level's volume. It captures by value, since it runs after
// this call has returned.
std::function<void(ContainerBase&)> Volume(float volume, float addMin = 0.0f, float addMax = 0.0f) {
  return [=](ContainerBase& c) {
    c.mSoundSourceConfig.mVolume = volume;
    c.mSoundSourceConfig.volumeAdd.addMin = addMin;
    c.mSoundSourceConfig.volumeAdd.addMax = addMax;
    // With the default range of 0 to 0 no draw is made and the volume stays fixed, which the exact
    // comparisons rely on.
    c.mSoundSourceConfig.volumeAdd.isRandom = addMax > addMin;
  };
}

}  // namespace

class StateCacheTest : public SoundTest {};

TEST_F(StateCacheTest, StoredMuteFlagsReadUnmutedWhenAbsentAndPersist) {
  EXPECT_FALSE(DiskGameCache::IsBGMMute());
  EXPECT_FALSE(DiskGameCache::IsOtherMute());
  DiskGameCache::MuteOther();
  DiskGameCache::MuteBGM();
  // Muting and then unmuting leaves a stored value, unlike the start of the test where the key is
  // absent.
  DiskGameCache::UnMuteBGM();
  // The stored number means sound on: 0 is muted and 1 is not. The default of -1 would reveal a
  // key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("QVSOUNDDISKCACHE_OTHER", -1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("QVSOUNDDISKCACHE_BGM", -1), 1);
  ASSERT_TRUE(engine::Prefs::Save());
  // Reopening reads the file saved above, so the flags below come from disk.
  engine::Prefs::Open(folder / "prefs.json");  // the next run
  EXPECT_TRUE(DiskGameCache::IsOtherMute());
  EXPECT_FALSE(DiskGameCache::IsBGMMute());

  struct Case {
    ContainerType type;
    bool muted;
  };
  // Other sounds are muted here and music is not. Effects and voices follow the first flag, while
  // an empty sound and an actor mixer are not covered by it.
  for (const Case& c : std::vector<Case>{{ContainerType::SoundSFX, true},
                                         {ContainerType::SoundVoice, true},
                                         {ContainerType::BGM, false},
                                         {ContainerType::SoundEmpty, false},
                                         {ContainerType::ActorMixer, false}})
    EXPECT_EQ(DiskGameCache::IsMute(c.type), c.muted) << EnumName(c.type);
}

TEST_F(StateCacheTest, MutingOtherSoundsSilencesEffectsAndVoicesButNotMusic) {
  SoundWorld world(*loader);
  world.AddSfx("", "Click", 1.0f, Volume(0.5f));
  world.AddSfx("", "Hello", 1.0f, Volume(0.5f), ContainerType::SoundVoice);
  world.AddSfx("", "Theme", 1.0f, Volume(0.5f), ContainerType::BGM);
  world.Publish();
  GameSaveCache cache;
  // A static call, yet the cache made before it sees the change at its next query.
  GameSaveCache::MuteOther();
  EXPECT_EQ(cache.GetVolume(SoundWorld::Element("Click")), 0.0f);
  EXPECT_EQ(cache.GetVolume(SoundWorld::Element("Theme")), 0.5f);
  GameSaveCache::UnMuteOther();
  GameSaveCache::MuteBGM();
  // The authored 0.5 is back, so muting masks the volume and does not overwrite it.
  EXPECT_EQ(cache.GetVolume(SoundWorld::Element("Click")), 0.5f);
  EXPECT_EQ(cache.GetVolume(SoundWorld::Element("Theme")), 0.0f);
  EXPECT_TRUE(GameSaveCache::IsBGMMute());
}

TEST_F(StateCacheTest, VolumeIsTheProductOfEveryLevelWithANewDrawEachTime) {
  SoundWorld world(*loader);
  world.Add("", "Scene", ContainerType::ActorMixer, Volume(0.8f));
  world.AddSfx("Scene", "Door", 1.0f, Volume(0.5f));
  world.AddSfx("Scene", "Bird", 1.0f, Volume(0.5f, 0.2f, 0.4f));
  world.Publish();
  GameSaveCache cache;
  // Scene 0.8 times Door 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(cache.GetVolume(SoundWorld::Element("Door")), 0.4f);
  std::set<float> seen;
  for (int i = 0; i < 50; ++i) {
    float v = cache.GetVolume(SoundWorld::Element("Bird"));
    // The draw adds 0.2 to 0.4 to Bird's 0.5, giving 0.7 to 0.9; times Scene's 0.8 that is 0.56 to
    // 0.72. The small margin allows for float rounding.
    EXPECT_GE(v, 0.56f - 1e-5f);
    EXPECT_LE(v, 0.72f + 1e-5f);
    seen.insert(v);
  }
  // A draw kept from the first query would leave a single value in the set.
  EXPECT_GT(seen.size(), 10u);
  // No element gives 1, the factor that changes nothing in a product.
  EXPECT_EQ(cache.GetVolume(nullptr), 1.0f);
}

TEST_F(StateCacheTest, PitchIsAProductToo) {
  SoundWorld world(*loader);
  world.Add("", "Scene", ContainerType::ActorMixer,
            [](ContainerBase& c) { c.mSoundSourceConfig.mPitch = 2.0f; });
  world.AddSfx("Scene", "Door", 1.0f, [](ContainerBase& c) { c.mSoundSourceConfig.mPitch = 0.75f; });
  world.Publish();
  GameSaveCache cache;
  // Scene 2.0 times Door 0.75 gives 1.5.
  EXPECT_FLOAT_EQ(cache.GetPitch(SoundWorld::Element("Door")), 1.5f);
  // The temporary pitch takes the place of the authored 2.0, giving 1.0 times 0.75. Multiplying it
  // in would have left 1.5.
  cache.SetVaryPitchTemporary(SoundWorld::Element("Scene"), 1.0f);
  EXPECT_FLOAT_EQ(cache.GetPitch(SoundWorld::Element("Door")), 0.75f);
  cache.MuteVolumeTemporary(SoundWorld::Element("Door"));
  EXPECT_FLOAT_EQ(cache.GetPitch(SoundWorld::Element("Door")), 0.75f);  // mute leaves the pitch
}

TEST_F(StateCacheTest, ATemporarilyMutedParentSilencesItsBranchUntilUnmuted) {
  SoundWorld world(*loader);
  world.Add("", "Scene", ContainerType::ActorMixer, Volume(0.8f));
  world.AddSfx("Scene", "Door", 1.0f, Volume(0.5f));
  world.Publish();
  GameSaveCache cache;
  // A muted level counts as a factor of 0, so everything below it falls silent although Door
  // itself is untouched.
  cache.MuteVolumeTemporary(SoundWorld::Element("Scene"));
  EXPECT_EQ(cache.GetVolume(SoundWorld::Element("Door")), 0.0f);
  cache.UnMuteVolumeTemporary(SoundWorld::Element("Scene"));
  EXPECT_FLOAT_EQ(cache.GetVolume(SoundWorld::Element("Door")), 0.4f);
  cache.MuteVolumeTemporary(SoundWorld::Element("Door"));
  // Lifts the mutes without being told which containers have one.
  cache.UnMuteVolumeAllTemporary();
  EXPECT_FLOAT_EQ(cache.GetVolume(SoundWorld::Element("Door")), 0.4f);
}

TEST_F(StateCacheTest, ResetRestoresTheVolumeAuthoredAtRegistration) {
  SoundWorld world(*loader);
  world.AddSfx("", "Door", 1.0f, Volume(0.5f));
  world.Publish();
  GameSaveCache cache;
  auto door = SoundWorld::Element("Door");
  // The first temporary change registers the door and takes its authored 0.5 as the base; the
  // second only replaces the current value, so 0.9 is read back.
  cache.SetVaryVolumeTemporary(door, 0.2f);
  cache.SetVaryVolumeTemporary(door, 0.9f);
  EXPECT_FLOAT_EQ(cache.GetContainerVolume(door), 0.9f);
  door->referenceContainer()->mSoundSourceConfig.mVolume = 0.1f;  // the base was taken at registration
  // Goes back to the base of 0.5, neither to the 0.1 now in the settings nor to the earlier 0.2.
  cache.ResetVolumeTemporary(door);
  EXPECT_FLOAT_EQ(cache.GetVolume(door), 0.5f);
  // The settings still say 0.1, so getting 0.5 again after the second reset shows that the base
  // outlives a reset.
  cache.SetVaryVolumeTemporary(door, 0.3f);
  cache.RecursionResetVolumeAllTemporary();
  EXPECT_FLOAT_EQ(cache.GetContainerVolume(door), 0.5f);
}

TEST_F(StateCacheTest, ClearingTheTemporaryCacheForgetsEventSetValues) {
  SoundWorld world(*loader);
  world.AddSfx("", "Door", 1.0f, Volume(0.5f));
  world.Publish();
  GameSaveCache cache;
  auto door = SoundWorld::Element("Door");
  cache.SetVaryVolumeTemporary(door, 0.2f);
  // The cache is not called directly: it reacts to this code event, so it has to exist before the
  // event is sent.
  CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::ClearTempCache, nullptr);
  // The entry is removed by container id, after which the volume comes from the authored settings
  // again.
  EXPECT_FALSE(cache.GetTemporaryGameCache().Contains(door->m_ID));
  EXPECT_FLOAT_EQ(cache.GetVolume(door), 0.5f);
}

TEST_F(StateCacheTest, EffectiveFilterTakesTheStrongestLevelThatIsOn) {
  struct Case {
    bool childAuthored;
    float expected;
  };
  // Door is authored with 60 percent in both cases, but that counts only when its switch is on.
  // Then 60 beats Scene's 30; otherwise Scene's 30 is all that is left.
  for (const Case& c : std::vector<Case>{{true, 60.0f}, {false, 30.0f}}) {
    SoundWorld world(*loader);
    world.Add("", "Scene", ContainerType::ActorMixer);
    world.AddSfx("Scene", "Door", 1.0f, [&](ContainerBase& container) {
      container.mSoundSourceConfig.mAudioPassFilter.useLowPassFilter = c.childAuthored;
      container.mSoundSourceConfig.mAudioPassFilter.cutOffHighPercent = 60.0f;
    });
    world.Publish();
    PassFilterCache filters;
    filters.SetLowPassFilter("Scene", 30.0f);
    auto [use, percent] = filters.GetLowPassFilter(SoundWorld::Element("Door"), false, 0.0f, true);
    EXPECT_TRUE(use);
    EXPECT_EQ(percent, c.expected);
    // With false as the last argument the filter set on Scene does not count, and the answer
    // follows Door's own switch.
    auto [alone, alonePercent] = filters.GetLowPassFilter(SoundWorld::Element("Door"), false, 0.0f, false);
    EXPECT_EQ(alone, c.childAuthored);
    // Takes away only what was set on Scene; Door's authored filter still decides the next query.
    filters.ResetLowPassFilter("Scene");
    EXPECT_FALSE(filters.ContainerHasSetLpf("Scene"));
    EXPECT_EQ(filters.GetLowPassFilter(SoundWorld::Element("Door"), false, 0.0f, true).first,
              c.childAuthored);
    // No level turned a high-pass filter on, and the low-pass settings do not leak into it.
    EXPECT_FALSE(filters.GetHighPassFilter(SoundWorld::Element("Door"), false, 0.0f, true).first);
  }
}

TEST_F(StateCacheTest, DelayAddsTheDelaysOfEveryLevelBelowTheRoot) {
  SoundWorld world(*loader);
  world.Add("", "Scene", ContainerType::ActorMixer, [](ContainerBase& c) { c.SetContainerDelay(0.5f); });
  world.AddSfx("Scene", "Door", 1.0f, [](ContainerBase& c) { c.SetContainerDelay(0.2f); });
  world.Publish();
  GameSaveCache cache;
  // Scene 0.5 plus Door 0.2 gives 0.7; the second argument is added on top, so 1.0 makes it 1.7.
  EXPECT_FLOAT_EQ(cache.GetDelay(SoundWorld::Element("Door"), 0.0f), 0.7f);
  EXPECT_FLOAT_EQ(cache.GetDelay(SoundWorld::Element("Door"), 1.0f), 1.7f);
  // Without an element the answer is 0, and even the delay passed in is dropped.
  EXPECT_EQ(cache.GetDelay(nullptr, 1.0f), 0.0f);
}
