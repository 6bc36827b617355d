/*
 * Checks containers as plain objects, without running players: defaults, limits, child picks, clip
 * lists, language choice, JSON form and mixer groups. Containers come from Make, which creates and
 * initialises them by type. Input is scripted through the fixture: loader maps paths or names to
 * clips, assets and mixer groups, and random holds queued draws. The RuntimeUtils tests need no
 * fixture, because they pass plain values to static functions.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "sound/bgm_container.h"
#include "sound/random_container.h"
#include "sound/runtime_utils.h"
#include "sound/sequence_container.h"
#include "sound/sound_empty_container.h"
#include "sound/sound_manager.h"
#include "sound/sound_sfx_container.h"
#include "sound/sound_voice_container.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;
using sound_test::MixerGroup;
using sound_test::SilentClip;
using sound_test::SoundTest;

namespace {

// T has to fit the class that Create builds for type; otherwise the cast gives null and Init is
// called through it. ContainerBase fits each type, which the table of defaults relies on.
template <class T>
std::shared_ptr<T> Make(ContainerType type) {
  auto container = std::dynamic_pointer_cast<T>(ContainerBase::Create(type));
  container->Init(type);
  return container;
}

}  // namespace

class ContainerTest : public SoundTest {};

TEST_F(ContainerTest, NewContainersLimitVoicesAndMusicAndLoopMusicForever) {
  struct Case {
    ContainerType type;
    bool limited;
    DiscardType discard;
  };
  const std::vector<Case> cases = {
      {ContainerType::BGM, true, DiscardType::DiscardNewest},
      {ContainerType::SoundVoice, true, DiscardType::DiscardOldest},
      {ContainerType::SoundSFX, false, DiscardType::DiscardOldest},
      {ContainerType::RandomContainer, false, DiscardType::DiscardOldest},
      {ContainerType::ActorMixer, false, DiscardType::DiscardOldest},
  };
  for (const Case& c : cases) {
    auto container = Make<ContainerBase>(c.type);
    const AudioLimitBox& limit = container->mSoundSourceConfig.GetAudioLimitBox();
    EXPECT_EQ(limit.limitSound, c.limited) << EnumName(c.type);
    EXPECT_EQ(limit.limitCount, 1);
    if (c.limited) {
      EXPECT_EQ(limit.discardType, c.discard) << EnumName(c.type);
    }
    EXPECT_EQ(container->GetVolumeNew(), 1.0f);
    EXPECT_EQ(container->GetPitchNew(), 1.0f);
    EXPECT_EQ(container->GetVolumeAdd().mMaxValue, 1.0f);
    EXPECT_EQ(container->GetPitchAdd().mMinValue, -3.0f);
  }
  auto music = Make<BGMContainer>(ContainerType::BGM);
  int passes = 0;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(music->GetIsLoop(passes));
  EXPECT_FALSE(Make<SoundSfxContainer>(ContainerType::SoundSFX)->IsLoop());
  auto random = Make<RandomContainer>(ContainerType::RandomContainer);
  EXPECT_EQ(random->GetRandomMode(), RandomMode::DisableRepeats);
  // -1 stands for no pick yet, so the first step in order lands on child 0.
  EXPECT_EQ(random->CurPlayChildIndex(), -1);
}

TEST_F(ContainerTest, SettersKeepValuesWithinTheirLimits) {
  auto sfx = Make<SoundSfxContainer>(ContainerType::SoundSFX);
  sfx->SetBasicContainerVolume(1.5f);
  EXPECT_EQ(sfx->BasicContainerVolume(), 1.0f);
  sfx->SetBasicContainerPitch(-5.0f);
  EXPECT_EQ(sfx->BasicContainerPitch(), -3.0f);
  sfx->SetContainerDelay(90.0f);
  EXPECT_EQ(sfx->ContainerDelay(), 90.0f);  // the delay is not clamped
  sfx->SetMinDistance(0.0f);
  EXPECT_FLOAT_EQ(sfx->mSoundSourceConfig3D.mMinDistance, 0.1f);
  // A maximum of 0.5 is raised to 1.1, although it already exceeds the minimum of 0.1.
  sfx->SetMaxDistance(0.5f);
  EXPECT_FLOAT_EQ(sfx->mSoundSourceConfig3D.mMaxDistance, 1.1f);
  sfx->SetMinDistance(3.0f);
  // The setters do not force an order on each other: with a minimum of 3, a maximum of 2 is stored
  // as given and the conflict is logged. The text says that the maximum distance must be greater
  // than the minimum.
  sfx->SetMaxDistance(2.0f);
  EXPECT_FLOAT_EQ(sfx->mSoundSourceConfig3D.mMaxDistance, 2.0f);
  EXPECT_TRUE(log.Contains("设置音效3d属性时,最大距离的值必须大于最小距离"));

  auto empty = Make<SoundEmptyContainer>(ContainerType::SoundEmpty);
  empty->mEmptyLength = -2.0f;
  // The getter also corrects the field: reading a length of -2 returns 0 and writes 0 back.
  EXPECT_EQ(empty->GetClipLength(), 0.0f);
  EXPECT_EQ(empty->mEmptyLength, 0.0f);
}

TEST_F(ContainerTest, A2DContainerAnswersDefaultDistancesWhateverItStores) {
  auto sfx = Make<SoundSfxContainer>(ContainerType::SoundSFX);
  sfx->mSoundSourceConfig3D.mMinDistance = 4.0f;
  sfx->mSoundSourceConfig3D.mMaxDistance = 40.0f;
  sfx->mSoundSourceConfig3D.mSpread = 90.0f;
  // While mIsSound3D is false the getters answer 1, 500 and 0 but leave the stored values alone,
  // so setting the flag is enough to bring back 4, 40 and 90.
  EXPECT_EQ(sfx->GetMinDistance(), 1.0f);
  EXPECT_EQ(sfx->GetMaxDistance(), 500.0f);
  EXPECT_EQ(sfx->GetSpread(), 0.0f);
  sfx->mSoundSourceConfig3D.mIsSound3D = true;
  EXPECT_EQ(sfx->GetMinDistance(), 4.0f);
  EXPECT_EQ(sfx->GetMaxDistance(), 40.0f);
  EXPECT_EQ(sfx->GetSpread(), 90.0f);
}

TEST_F(ContainerTest, RandomAdditionsFollowTheirRange) {
  struct Case {
    float min, max;
    bool random;
    float expected;
  };
  const std::vector<Case> cases = {
      {0.2f, 0.4f, false, 0.0f},     // not random
      {0.4f, 0.2f, true, 0.0f},      // inverted range
      {0.2f, 0.205f, true, 0.205f},  // a range of 0.01 or less gives its maximum
  };
  for (const Case& c : cases) {
    AdditionBasicData add(c.min, c.max, 0.0f, 1.0f);
    add.isRandom = c.random;
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(add.GetAddition(), c.expected);
  }
  AdditionBasicData add(0.2f, 0.4f, 0.0f, 1.0f);
  add.isRandom = true;
  // The draw is returned unscaled: 0.33 is already a value between 0.2 and 0.4. The hundred calls
  // after it are checked against the bounds alone.
  random->floats = {0.33f};
  EXPECT_FLOAT_EQ(add.GetAddition(), 0.33f);
  for (int i = 0; i < 100; ++i) {
    float v = add.GetAddition();
    EXPECT_GE(v, 0.2f);
    EXPECT_LE(v, 0.4f);
  }
}

TEST_F(ContainerTest, NumberOfLoopsCountsPassesInAll) {
  LoopModeBox box;
  box.mIsLoop = true;
  box.mLoopsType = LoopsType::NoOfLoops;
  box.mLoopsCount = 3;
  int counter = 0;
  // Each call counts one pass and then compares: with a limit of 3 the counter reaches 1 and 2,
  // which allow another pass, then 3, which does not. A count of 1 therefore means no repeat. With
  // looping off the counter is not touched.
  EXPECT_TRUE(box.GetIsLoop(counter));
  EXPECT_TRUE(box.GetIsLoop(counter));
  EXPECT_FALSE(box.GetIsLoop(counter));
  EXPECT_EQ(counter, 3);
  box.mLoopsCount = 1;
  counter = 0;
  EXPECT_FALSE(box.GetIsLoop(counter));
  box.mIsLoop = false;
  counter = 0;
  EXPECT_FALSE(box.GetIsLoop(counter));
  EXPECT_EQ(counter, 0);
}

TEST_F(ContainerTest, ChildPicksFollowTheModesAndRememberTheLastPick) {
  auto sequence = Make<SequenceContainer>(ContainerType::SequenceContainer);
  std::vector<int> reverse;
  // The argument is the number of children. With no earlier pick, reverse order begins at the last
  // index, 3 of four children, and wraps from 0 back to 3.
  for (int i = 0; i < 5; ++i) reverse.push_back(sequence->ReverseIndex(4));
  EXPECT_EQ(reverse, (std::vector<int>{3, 2, 1, 0, 3}));

  // A fresh container is needed, because the last pick is kept inside it and would shift the
  // starting point.
  auto ordered = Make<SequenceContainer>(ContainerType::SequenceContainer);
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) order.push_back(ordered->OrderIndex(3));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));

  auto random = Make<RandomContainer>(ContainerType::RandomContainer);
  int first = random->RandomNotRepeat(2);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(random->RandomNotRepeat(2), (first + i) % 2);
  // With one child a repeat cannot be avoided, so index 0 comes back instead of an endless redraw.
  EXPECT_EQ(random->RandomNotRepeat(1), 0);
  EXPECT_EQ(random->RandomNotRepeat(1), 0);
  // The local container hides the fixture's random, hence this->. With 2 as the last pick, the
  // three queued 2s are rejected and the 0 is taken.
  this->random->ints = {2, 2, 2, 0};
  random->mCurPlayChildIndex = 2;
  EXPECT_EQ(random->RandomNotRepeat(3), 0);  // redrawn until it differs from the last pick
  this->random->ints = {1};
  EXPECT_EQ(random->RandomRepeat(3), 1);
  EXPECT_EQ(random->CurPlayChildIndex(), 1);
}

TEST_F(ContainerTest, ClipBoxesKeepTheirIndexInRange) {
  ReferenceAudioClipBox box;
  box.AddEmpty();
  box.AddEmpty();
  box.AddEmpty();
  box.clipInfoList[2].nameStr = "door";
  box.SetUseIndex(7);
  EXPECT_EQ(box.useIndex, 0);
  box.SetUseIndex(2);
  EXPECT_EQ(box.GetAudioClipName(), "door");
  // Removing the selected last entry leaves index 2 out of range, so the box returns to entry 0,
  // whose name is the "null" that AddEmpty gives.
  box.RemoveByIndex(2);
  EXPECT_EQ(box.useIndex, 0);
  EXPECT_EQ(box.GetAudioClipName(), "null");
  EXPECT_EQ(box.GetAudioClipName(5), "");
  // -1 resolves to entry 0, which is also the one in use; in an empty box it gives a null pointer.
  EXPECT_EQ(box.GetAudioClipItemInfo(-1), &box.clipInfoList[0]);
  // An entry named "null" does not count as a set clip, yet a search for that literal name finds
  // it.
  EXPECT_FALSE(box.HasSetAudioClip());
  EXPECT_TRUE(box.HasThisAudioClip("null"));
  EXPECT_EQ(ReferenceAudioClipBox().GetAudioClipItemInfo(-1), nullptr);
}

TEST_F(ContainerTest, ClipTimingFillsZeroEndsWithTheClipLength) {
  loader->clips["clips/door.wav"] = SilentClip("door", 2.5f);
  ReferenceAudioClipItemInfo item;
  item.audioClipFullPath = "clips/door.wav";
  // The reference points into the item, so the changes made through it below alter what
  // GetActualLength returns.
  AudioClipInfo& info = item.GetAudioClipInfo();
  EXPECT_EQ(info.endTime, 2.5f);
  EXPECT_EQ(info.loopEnd, 2.5f);
  EXPECT_EQ(info.fadeInEase, CurveEase::Linear);
  EXPECT_EQ(item.GetActualLength(), 2.5f);
  info.startTime = 0.5f;
  info.endTime = 2.0f;
  // End minus start gives 2.0 - 0.5 = 1.5, while ClipLength keeps the full 2.5.
  EXPECT_EQ(item.GetActualLength(), 1.5f);
  EXPECT_EQ(item.GetAudioClipInfo(true).ClipLength, 2.5f);

  ReferenceAudioClipItemInfo unloadable;
  unloadable.audioClipFullPath = "clips/missing.wav";
  EXPECT_EQ(unloadable.GetAudioClipLength(), 0.0f);
  EXPECT_EQ(unloadable.GetActualLength(), 0.0f);
  EXPECT_EQ(ReferenceAudioClipItemInfo().GetReferenceClip(), nullptr);
}

TEST_F(ContainerTest, VoicesFollowTheLanguageAndFallBackToEnglishOnlyInPlay) {
  loader->clips["vo/hello_en.wav"] = SilentClip("hello_en", 1.0f);
  std::string language = "French";
  SoundEnvironment::SetLanguageProvider([&] { return language; });
  // The language has to be set before Make, because a new voice gets one clip list, for the
  // language current at that moment.
  SoundEnvironment::SetVoiceLanguage(SoundSystemLanguage::French);
  auto voice = Make<SoundVoiceContainer>(ContainerType::SoundVoice);
  ASSERT_EQ(voice->mReferenceMultiAudioClipBox.clipInfoList.size(), 1u);
  EXPECT_EQ(voice->mReferenceMultiAudioClipBox.clipInfoList[0].language, SoundSystemLanguage::French);
  // Adds the English list, which must exist before the lookup below, as its result is dereferenced
  // at once.
  voice->mReferenceMultiAudioClipBox.Init(SoundSystemLanguage::English);
  auto& english =
      *voice->mReferenceMultiAudioClipBox.GetReferenceAudioClipBoxByLanguage(SoundSystemLanguage::English);
  english.AddEmpty();
  english.clipInfoList[0].nameStr = "hello_en";
  english.clipInfoList[0].audioClipFullPath = "vo/hello_en.wav";

  ASSERT_TRUE(voice->GetClip());
  EXPECT_EQ(voice->GetClip()->name(), "hello_en");
  // GetClip falls back to English by itself in play, but GetClipName does so only after
  // SetUseEnglishVoice.
  EXPECT_EQ(voice->GetClipName(), "");  // the French list is empty
  EXPECT_EQ(voice->GetEnglishClipName(), "hello_en");
  // Outside play the fall-back is off. This state is global, so it is set back before the other
  // checks.
  engine::Application::SetIsPlaying(false);
  EXPECT_EQ(voice->GetClip(), nullptr);
  engine::Application::SetIsPlaying(true);

  voice->SetUseEnglishVoice(true);
  EXPECT_TRUE(voice->HasUseEnglishVoice());
  EXPECT_EQ(voice->GetClipName(), "hello_en");
  language = "German";  // a new language forgets the fall-back
  EXPECT_FALSE(voice->HasUseEnglishVoice());
  EXPECT_EQ(SoundEnvironment::VoiceLanguage(), SoundSystemLanguage::German);
  // The raw field is read last, since it changes only once a call above has noticed the new
  // language.
  EXPECT_FALSE(voice->_useEnglishVoice);
}

TEST_F(ContainerTest, ContainersRoundTripThroughTheirJsonAssets) {
  auto original = Make<SoundSfxContainer>(ContainerType::SoundSFX);
  original->mSoundSourceConfig.mDelay = 0.25f;
  original->mSoundSourceConfig.mAudioPassFilter.useLowPassFilter = true;
  original->mSoundSourceConfig.mAudioPassFilter.cutOffHighPercent = 40.0f;
  original->mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName = "SFX";
  original->mLoopModeBox.mIsLoop = true;
  original->AddEmptyAudioClip();
  original->mReferenceAudioClipBox.clipInfoList[0].nameStr = "door";
  original->mReferenceAudioClipBox.clipInfoList[0].audioClipInfo = AudioClipInfo{};
  original->mReferenceAudioClipBox.clipInfoList[0].audioClipInfo->fadeInTime = 0.5f;
  loader->assets["x/Door.asset"] = original->WriteJson().dump();

  auto loaded =
      std::dynamic_pointer_cast<SoundSfxContainer>(SoundManager::LoadAsset<ContainerBase>("x/Door.asset"));
  ASSERT_TRUE(loaded);
  // The test sets no name, so it comes from the asset path without folder and extension.
  EXPECT_EQ(loaded->GetName(), "Door");
  EXPECT_EQ(loaded->ContainerDelay(), 0.25f);
  EXPECT_TRUE(loaded->mSoundSourceConfig.mAudioPassFilter.useLowPassFilter);
  EXPECT_EQ(loaded->mSoundSourceConfig.mAudioPassFilter.cutOffHighPercent, 40.0f);
  EXPECT_EQ(loaded->GetMixerGroupName(), "SFX");
  EXPECT_TRUE(loaded->IsLoop());
  EXPECT_EQ(loaded->GetClipName(), "door");
  EXPECT_EQ(loaded->mReferenceAudioClipBox.clipInfoList[0].audioClipInfo->fadeInTime, 0.5f);

  loader->assets["x/Music.asset"] = Make<BGMContainer>(ContainerType::BGM)->WriteJson().dump();
  // The load asks only for ContainerBase; the kind stored in the JSON decides which class is
  // built.
  EXPECT_TRUE(
      std::dynamic_pointer_cast<BGMContainer>(SoundManager::LoadAsset<ContainerBase>("x/Music.asset")));
  loader->assets["x/Odd.asset"] = R"({"mContainerType": 10})";
  EXPECT_EQ(SoundManager::LoadAsset<ContainerBase>("x/Odd.asset"), nullptr);
  EXPECT_TRUE(log.Contains("has an unknown kind"));
}

TEST_F(ContainerTest, MixerGroupsDefaultToMasterOfTheMixerAsset) {
  auto master = MixerGroup("Master");
  loader->mixerGroups["Master"] = master;
  loader->mixerGroups["SFX"] = MixerGroup("SFX");
  auto sfx = Make<SoundSfxContainer>(ContainerType::SoundSFX);
  EXPECT_EQ(sfx->GetMixerGroup(), master);
  EXPECT_EQ(loader->mixerRequests.back(),
            std::string(sound_test::kRootPath) + "QVSound/AudioMixers/SoundMixer.mixer#Master");
  size_t requests = loader->mixerRequests.size();
  EXPECT_EQ(sfx->GetMixerGroup(), master);
  EXPECT_EQ(loader->mixerRequests.size(), requests);  // cached
  // Choosing another group must also drop the cached one, or the next call would still return
  // Master.
  sfx->SetMixerGroup("SFX");
  EXPECT_EQ(sfx->GetMixerGroup()->name(), "SFX");
}

TEST(RuntimeUtils, NullClipNamesAndLimits) {
  struct Case {
    const char* text;
    bool empty;
  };
  // The match covers the whole text, so a leading space or a trailing letter makes "null" a real
  // name. Clip lists depend on this, because AddEmpty names its entries "null".
  for (const Case& c : std::vector<Case>{{"", true},
                                         {"null", true},
                                         {"NULL", true},
                                         {"Null", true},
                                         {" null", false},
                                         {"nulls", false},
                                         {"door", false}}) {
    EXPECT_EQ(RuntimeUtils::IsNullOrEmpty(c.text), c.empty) << '"' << c.text << '"';
  }
  EXPECT_EQ(RuntimeUtils::GetTheLimitValue(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(RuntimeUtils::GetTheLimitValue(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(RuntimeUtils::GetNewClipLengthByPitch(2.0f, 2.0f), 1.0f);
  // Length is divided by pitch, 2 / 2 = 1 above; a pitch of 0 leaves the length as it is instead
  // of dividing by zero.
  EXPECT_EQ(RuntimeUtils::GetNewClipLengthByPitch(2.0f, 0.0f), 2.0f);
  EXPECT_EQ(RuntimeUtils::GetSoundLanguageCount(), 42);
}

TEST(RuntimeUtils, ActionsOnEverythingAndLanguageNames) {
  EXPECT_TRUE(RuntimeUtils::IsControlAll(ExecuteSoundType::ResetLPFAll));
  EXPECT_TRUE(RuntimeUtils::IsControlAll(ExecuteSoundType::MuteOther));
  EXPECT_TRUE(RuntimeUtils::IsControlAll(ExecuteSoundType::StopAll));
  EXPECT_FALSE(RuntimeUtils::IsControlAll(ExecuteSoundType::Mute));
  EXPECT_FALSE(RuntimeUtils::IsControlAll(ExecuteSoundType::SetVolume));
  // A name without a match ends at English, and so does "chinese" in lower case, whereas "Unknown"
  // keeps a value of its own.
  EXPECT_EQ(RuntimeUtils::SystemLanguageToSoundSystemLanguage("Hindi"), SoundSystemLanguage::English);
  EXPECT_EQ(RuntimeUtils::SystemLanguageToSoundSystemLanguage("ChineseTraditional"),
            SoundSystemLanguage::ChineseTraditional);
  EXPECT_EQ(RuntimeUtils::SystemLanguageToSoundSystemLanguage("Unknown"), SoundSystemLanguage::Unknown);
  EXPECT_EQ(RuntimeUtils::SystemLanguageToSoundSystemLanguage("chinese"), SoundSystemLanguage::English);
}
