/*
 * Plays containers through the whole event path and checks which clips start, in which order, and
 * when the player ends. A test adds containers and events to the world, publishes them, and only
 * then executes events by name and steps frames. host.spawned keeps the fake audio objects even
 * after they end, so its size and names give the history of a test. Random draws can be scripted
 * through random->ints.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "player_test_support.h"
#include "sound/container_player_base.h"
#include "sound/random_container.h"
#include "sound/sequence_container.h"

using namespace QVLibraryUnitySound;
using sound_test::PlayerTest;
using sound_test::SoundWorld;

namespace {

// The loops argument packs three settings into one number: 0 switches looping off, a positive
// value such as 2 asks for that many passes, and a negative one such as -1 loops without end. The
// lambda copies its arguments, so it stays valid after this function returns.
std::function<void(ContainerBase&)> Random(RandomMode mode, PlayModeType play, int loops = 0,
                                           float delay = 0.0f) {
  return [=](ContainerBase& c) {
    auto& random = dynamic_cast<RandomContainer&>(c);
    random.mRandomMode = mode;
    random.mPlayModeType = play;
    random.mLoopModeBox.mIsLoop = loops != 0;
    random.mLoopModeBox.mLoopsType = loops < 0 ? LoopsType::Inifinite : LoopsType::NoOfLoops;
    random.mLoopModeBox.mLoopsCount = loops;
    random.SetContainerDelay(delay);
  };
}

std::function<void(ContainerBase&)> Sequence(SequenceMode mode, PlayModeType play, float delay = 0.0f) {
  return [=](ContainerBase& c) {
    auto& sequence = dynamic_cast<SequenceContainer&>(c);
    sequence.mSequenceMode = mode;
    sequence.mPlayModeType = play;
    sequence.SetContainerDelay(delay);
  };
}

}  // namespace

class ContainerPlayerTest : public PlayerTest {
 protected:
  // Ends every playing clip, then steps a frame so that the next child can start.
  void FinishPlaying() {
    // Finish can start the next child at once, which appends to host.spawned. The loop walks a
    // copy, because the append could invalidate the iterators of the live vector, and the new
    // child would be ended in the same round.
    std::vector<std::shared_ptr<sound_test::FakeAudioObject>> spawned = host.spawned;
    for (const auto& object : spawned) object->Finish();
    Frame();
  }
  // Container and event share one name, so Execute("Steps") plays the group Steps. Children get
  // their index appended, Steps0 to Steps2 for the default three, and the expected lists below
  // rely on that.
  void Group(const std::string& name, ContainerType type,
             const std::function<void(ContainerBase&)>& configure, int children = 3) {
    world->Add("", name, type, configure);
    for (int i = 0; i < children; ++i) world->AddSfx(name, name + std::to_string(i));
    Event(name, world->Sub(ExecuteSoundType::Play, name));
  }
};

TEST_F(ContainerPlayerTest, ARandomContainerInStepModePlaysOneChildAndEnds) {
  Group("Steps", ContainerType::RandomContainer, Random(RandomMode::AllowRepeats, PlayModeType::Step));
  world->Publish();
  Execute("Steps");
  Frame();
  ASSERT_EQ(host.spawned.size(), 1u);
  FinishPlaying();
  EXPECT_EQ(host.spawned.size(), 1u);
  EXPECT_EQ(Live("Steps"), 0u);
}

TEST_F(ContainerPlayerTest, ContinueModePlaysEveryChildOncePerPassAndLoopsByCount) {
  Group("Rain", ContainerType::RandomContainer, Random(RandomMode::AllowRepeats, PlayModeType::Continue, 2));
  world->Publish();
  // The first value goes to the probability draw and the other nine pick the children. A pass
  // lasts until each child has been picked at least once: 0, 0, 1, 0, 2 completes the first and 2,
  // 1, 1, 0 the second. With a count of 2 the container then ends, after nine clips.
  random->ints = {/* probability draw */ 0, 0, 0, 1, 0, 2,
                  /* second pass */ 2,      1, 1, 0};
  Execute("Rain");
  Frame();
  // The cap of 20 rounds makes a container that does not end fail the test rather than hang it.
  for (int i = 0; i < 20 && Live("Rain") > 0; ++i) FinishPlaying();
  std::vector<std::string> played = host.PlayedNames();
  EXPECT_EQ(played, (std::vector<std::string>{"Rain0", "Rain0", "Rain1", "Rain0", "Rain2", "Rain2", "Rain1",
                                              "Rain1", "Rain0"}));
  EXPECT_EQ(Live("Rain"), 0u);
}

TEST_F(ContainerPlayerTest, DisableRepeatsAlternatesBetweenTwoChildren) {
  Group("Pair", ContainerType::RandomContainer, Random(RandomMode::DisableRepeats, PlayModeType::Step), 2);
  world->Publish();
  // Each round is a separate play, so the last pick has to be remembered between plays. The first
  // child is left to chance, hence the checks compare picks with each other and not with fixed
  // names.
  for (int i = 0; i < 4; ++i) {
    Execute("Pair");
    Frame();
    FinishPlaying();
  }
  std::vector<std::string> played = host.PlayedNames();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_NE(played[0], played[1]);
  EXPECT_EQ(played[0], played[2]);
  EXPECT_EQ(played[1], played[3]);
}

TEST_F(ContainerPlayerTest, AReverseSequencePicksTheLastChildFirst) {
  Group("Down", ContainerType::SequenceContainer, Sequence(SequenceMode::Reverse, PlayModeType::Step));
  Group("All", ContainerType::SequenceContainer, Sequence(SequenceMode::Reverse, PlayModeType::Continue));
  world->Publish();
  for (int i = 0; i < 3; ++i) {
    Execute("Down");
    Frame();
    FinishPlaying();
  }
  EXPECT_EQ(host.PlayedNames(), (std::vector<std::string>{"Down2", "Down1", "Down0"}));
  host.spawned.clear();
  Execute("All");
  Frame();
  // Three rounds end the three children; the two extra ones show that nothing starts again without
  // a loop.
  for (int i = 0; i < 5; ++i) FinishPlaying();
  EXPECT_EQ(host.PlayedNames(), (std::vector<std::string>{"All2", "All1", "All0"}));
  EXPECT_EQ(Live("All"), 0u);
}

TEST_F(ContainerPlayerTest, TheStartDelayComesOnceAndTheClipAlsoInheritsIt) {
  Group("Delayed", ContainerType::RandomContainer, Random(RandomMode::Order, PlayModeType::Continue, 0, 1.0f),
        2);
  world->Publish();
  Execute("Delayed");
  Frame();  // the play acts and starts its delay
  double start = clock.RealSeconds();
  // These 48 frames fall short of the 1 s delay, so nothing may sound yet. The loop that follows
  // steps on to the first clip and gives up after 2 s.
  Frames(48);
  EXPECT_TRUE(host.spawned.empty());
  while (host.spawned.empty() && clock.RealSeconds() < start + 2.0) Frame();
  ASSERT_EQ(host.spawned.size(), 1u);
  EXPECT_NEAR(clock.RealSeconds() - start, 1.0, 0.041);
  // The audio object adds the delays of the clip's element and its ancestors: 1 s more.
  EXPECT_FLOAT_EQ(manager->GetGameSaveCache().GetDelay(SoundWorld::Element("Delayed0"), 0.0f), 1.0f);
  // No frame step follows this call, so the second clip must start inside Finish itself, without
  // another start delay.
  host.spawned[0]->Finish();
  EXPECT_EQ(host.spawned.size(), 2u);  // the next child starts as soon as the previous one ended
}

TEST_F(ContainerPlayerTest, StoppingDuringTheStartDelayCancelsTheChildAndEndsThePlayer) {
  Group("Delayed", ContainerType::SequenceContainer, Sequence(SequenceMode::Order, PlayModeType::Step, 1.0f));
  SubSoundEvent stop = world->Sub(ExecuteSoundType::Stop, "Delayed");
  stop.mFade = 0.5f;
  Event("Stop", stop);
  world->Publish();
  Execute("Delayed");
  Frames(10);
  Execute("Stop");
  Frame();
  // Gives a delay that survived the stop time to run out, so the empty list shows the
  // cancellation.
  Frames(100);
  EXPECT_TRUE(host.spawned.empty());
  // Nothing was sounding: the faded stop ends the player at once, so its record does not hold.
  EXPECT_EQ(Live("Delayed"), 0u);
}

TEST_F(ContainerPlayerTest, ABlendContainerEndsAfterAllItsChildren) {
  Group("Chord", ContainerType::BlendContainer, {}, 2);
  world->Publish();
  Execute("Chord");
  Frame();
  ASSERT_EQ(host.spawned.size(), 2u);
  host.spawned[0]->Finish();
  Frame();
  EXPECT_EQ(Live("Chord"), 1u);
  host.spawned[1]->Finish();
  Frame();
  EXPECT_EQ(Live("Chord"), 0u);
}

TEST_F(ContainerPlayerTest, SilentChildrenOfAnEndlessContainerNeitherHangNorHoldForever) {
  // The container loops without end and its only child has nothing to play. If such a child
  // counted as ended at once, it could restart over and over inside one frame, so each new attempt
  // has to wait for the next frame.
  world->Add("", "Loop", ContainerType::RandomContainer,
             Random(RandomMode::Order, PlayModeType::Continue, -1));
  world->Add("Loop", "Hole", ContainerType::SoundSFX);  // no clip at all
  Event("Loop", world->Sub(ExecuteSoundType::Play, "Loop"));
  Event("Stop", world->Sub(ExecuteSoundType::Stop, "Loop"));
  world->Publish();
  Execute("Loop");
  Frames(20);  // each frame tries once more; none hangs
  EXPECT_TRUE(host.spawned.empty());
  EXPECT_LE(Live("Hole"), 1u);  // each attempt's record leaves in the next frame step
  Execute("Stop");
  Frames(2);
  EXPECT_EQ(Live("Loop"), 0u);
  EXPECT_EQ(Live("Hole"), 0u);
}

TEST_F(ContainerPlayerTest, PausingAnInstanceReachesItsChildPlayers) {
  Group("Steps", ContainerType::RandomContainer, Random(RandomMode::Order, PlayModeType::Step));
  Event("Pause", world->Sub(ExecuteSoundType::Pause, "Steps"));
  world->Publish();
  Execute("Steps");
  Frame();
  Execute("Pause");
  Frame();
  // The event names only the group, yet the call has to arrive at the audio object of the running
  // child.
  EXPECT_TRUE(host.spawned[0]->Called("Pause"));
  EXPECT_TRUE(manager->FindPlayContainerCache("Steps")->HasPause());
}

TEST_F(ContainerPlayerTest, A3DSoundFollowsItsTransformOnlyWhenGivenOne) {
  world->AddSfx("", "Bee", 1.0f, [](ContainerBase& c) {
    dynamic_cast<QVSoundConfig&>(c).mSoundSourceConfig3D.mIsSound3D = true;
  });
  world->AddSfx("", "Flat");
  world->AddSfx(
      "", "Theme", 60.0f,
      [](ContainerBase& c) { dynamic_cast<QVSoundConfig&>(c).mSoundSourceConfig3D.mIsSound3D = true; },
      ContainerType::BGM);
  Event("Bee", world->Sub(ExecuteSoundType::Play, "Bee"));
  Event("Flat", world->Sub(ExecuteSoundType::Play, "Flat"));
  Event("Theme", world->Sub(ExecuteSoundType::Play, "Theme"));
  world->Publish();
  engine::Ref<engine::Transform> flower = engine::GameObject::Create("Flower")->transform();
  Execute("Bee", nullptr, flower);
  Execute("Bee");
  Execute("Flat", nullptr, flower);
  Execute("Theme", nullptr, flower);
  Frame();
  auto bees = host.Of("Bee");
  ASSERT_EQ(bees.size(), 2u);
  // Spawn order matches the Execute order, so bees[0] is the play with the transform. Being 3D and
  // having a transform are both needed, and Theme shows that a BGM does not follow even with both.
  EXPECT_TRUE(bees[0]->outside);
  EXPECT_EQ(bees[0]->parent, flower);
  EXPECT_FALSE(bees[1]->outside);
  EXPECT_FALSE(host.Of("Flat")[0]->outside);
  EXPECT_FALSE(host.Of("Theme")[0]->outside);
}

TEST_F(ContainerPlayerTest, AVoiceWithoutTheLanguagePlaysItsEnglishClip) {
  std::string language = "French";
  SoundEnvironment::SetLanguageProvider([&] { return language; });
  SoundEnvironment::SetVoiceLanguage(SoundSystemLanguage::French);
  world->AddSfx("", "Hello", 1.0f, {}, ContainerType::SoundVoice);  // English only
  Event("Hello", world->Sub(ExecuteSoundType::Play, "Hello"));
  world->Publish();
  Execute("Hello");
  Frame();
  ASSERT_EQ(host.Of("Hello").size(), 1u);
  auto voice = std::dynamic_pointer_cast<SoundVoiceContainer>(host.Of("Hello")[0]->container);
  // The voice has no French clip, so the play switches the container to English and records that
  // in this flag, which GetClipName then follows.
  EXPECT_TRUE(voice->_useEnglishVoice);
  EXPECT_EQ(voice->GetClipName(), "Hello");
  language = "German";
  EXPECT_EQ(voice->GetClipName(), "");  // the choice is made again for the new language
}

TEST_F(ContainerPlayerTest, RequestsOnAGroupReachTheRunningChildren) {
  Group("Steps", ContainerType::RandomContainer, Random(RandomMode::Order, PlayModeType::Step));
  SubSoundEvent louder = world->Sub(ExecuteSoundType::SetVolume, "Steps");
  louder.mSetData = -6.0f;
  Event("Louder", louder);
  Event("Mute", world->Sub(ExecuteSoundType::Mute, "Steps"));
  Event("UnMute", world->Sub(ExecuteSoundType::UnMute, "Steps"));
  Event("Break", world->Sub(ExecuteSoundType::Break, "Steps"));
  world->Publish();
  Execute("Steps");
  Frame();
  auto child = host.spawned[0];
  // Each request gets its own frame. Mute must come before UnMute, because the last check expects
  // an unmuted child.
  for (const char* event : {"Louder", "Mute", "UnMute", "Break"}) {
    Execute(event);
    Frame();
  }
  EXPECT_TRUE(child->Called("SetVolume"));
  EXPECT_TRUE(child->Called("Mute"));
  EXPECT_TRUE(child->Called("UnMute"));
  EXPECT_TRUE(child->Called("BreakLoop"));
  EXPECT_FALSE(child->muted);
}
