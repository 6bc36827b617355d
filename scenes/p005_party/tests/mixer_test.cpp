// The stage mixer and the speaker: a look button lights itself, switches the stage, tells the
// speaker and saves; the current look's button does nothing; both restore their own entries; the
// visualiser button toggles; the speaker's tap toggles the music.

#include "scenes/p005_party/click_mixer.h"

#include <gtest/gtest.h>

#include "scenes/p005_party/tests/stage_fixture.h"
#include "state/game_commands.h"
#include "state/game_events.h"

namespace stage_test {
namespace {

// Each test starts with a live stage, speaker and mixer, and `heard` collects the index of each
// stage change sent while the fixture lives.
class MixerTest : public StageFixture {
 protected:
  MixerTest() {
    // The stage comes first, so it is there for the mixer to find when it starts. Each Make call
    // activates its object and runs a frame.
    stage = MakeStage();
    speaker = MakeSpeaker();
    mixer = MakeMixer();
    changed = MossfoldDHE::Interface()->RegisterEvent<StageChangedEvent>(
        std::function<void(const StageChangedEvent&)>([this](const StageChangedEvent& e) { heard.push_back(e.stageIndex); }));
  }
  // The callback captures this fixture, so it must be gone before the fixture is.
  ~MixerTest() override { changed.UnRegister(); }

  // Goes through the slot's click as a tap would, so the mixer's own checks apply. The mixer is a
  // parameter because the reload test makes a second one.
  static void Press(ClickMixer* mixer, int button) {
    mixer->Buttons[button]->GetComponent<SandboxSlot>()->onClick().Invoke();
  }
  // Child 0 is "On" and child 1 "Off", in the order MakeMixer creates them. Both are checked, so a
  // button showing both pictures or neither is not lit.
  static bool Lit(ClickMixer* mixer, int button) {
    engine::Transform* t = mixer->Buttons[button]->transform();
    return t->GetChild(0)->gameObject()->ActiveSelf() && !t->GetChild(1)->gameObject()->ActiveSelf();
  }
  SandboxObject* MixerObject() const { return mixer->GetComponent<SandboxObject>(); }
  SandboxObject* SpeakerObject() const { return speaker->GetComponent<SandboxObject>(); }

  ChangeStage* stage = nullptr;
  CustomActionClickAcoustics* speaker = nullptr;
  ClickMixer* mixer = nullptr;
  engine::arch::IUnRegister changed;
  std::vector<int> heard;
};

TEST_F(MixerTest, AtStartTheMixerShowsTheFirstLookAndStartsTheMusic) {
  EXPECT_EQ(mixer->_ChangeStage.Get(), stage);
  EXPECT_TRUE(Lit(mixer, 0));
  EXPECT_FALSE(Lit(mixer, 1));
  // BGMindex counts looks from 1, while CurrentIndex and the buttons count from 0: button 0 is
  // BGMindex 1 and button 2 is BGMindex 3.
  EXPECT_EQ(ChangeStage::BGMindex, 1);
  host.Step();
  EXPECT_EQ(sounds.Count("P005Party_music01"), 1);
}

TEST_F(MixerTest, PressingTheThirdButtonSwitchesEverythingToLookThree) {
  Press(mixer, 2);
  EXPECT_TRUE(Lit(mixer, 2));
  EXPECT_FALSE(Lit(mixer, 0));
  EXPECT_FALSE(Lit(mixer, 1));
  EXPECT_EQ(mixer->CurrentIndex, 2);
  EXPECT_EQ(ChangeStage::BGMindex, 3);
  EXPECT_EQ(stage->DynamicTextures[0]->spriteName(), "Bu_P005_Stage003_002");
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(speaker->CurrentIndex(), 2);
  EXPECT_EQ(speaker->sprite->spriteName(), "Bu_P005_Stage003_007");
  EXPECT_EQ(Saved(MixerObject(), "MixerMain_ClickMixer"), 2);
  EXPECT_EQ(Saved(SpeakerObject(), "SpeakerMain_CustomActionClickAcoustics"), 2);
}

TEST_F(MixerTest, PressingTheCurrentLookAgainChangesAndSavesNothing) {
  Press(mixer, 1);
  heard.clear();
  // No button can save 7, as they write 0 to 2, so a second save would be seen.
  Sandbox::Extensions::UpdateExtraData(MixerObject()->objectSerializeInfo(), "MixerMain_ClickMixer", 7);
  Press(mixer, 1);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Saved(MixerObject(), "MixerMain_ClickMixer"), 7) << "not saved again";
}

TEST_F(MixerTest, TapsDuringASwitchAreIgnored) {
  // Set by hand to hold the mixer in the state it has during a switch; the press must then leave
  // both indexes alone.
  mixer->CanClick = false;
  Press(mixer, 2);
  EXPECT_EQ(mixer->CurrentIndex, 0);
  EXPECT_EQ(ChangeStage::BGMindex, 1);
  mixer->CanClick = true;
}

TEST_F(MixerTest, AReloadRestoresTheMixerAndTheSpeakerFromTheirOwnEntries) {
  Press(mixer, 1);
  // Both entries are read out first, since the records go away with their objects.
  const int32_t look = Saved(MixerObject(), "MixerMain_ClickMixer");
  const int32_t picture = Saved(SpeakerObject(), "SpeakerMain_CustomActionClickAcoustics");
  engine::Object::DestroyImmediate(mixer->gameObject());
  engine::Object::DestroyImmediate(speaker->gameObject());
  // BGMindex is static and outlives the mixer. Setting it back to 1 means the 2 expected below can
  // only come from the restore.
  ChangeStage::BGMindex = 1;

  ClickMixer* mixer2 = MakeMixer();
  CustomActionClickAcoustics* speaker2 = MakeSpeaker();
  // Cleared after the new objects have started, so only an event sent by Deserialize would remain.
  heard.clear();
  Sandbox::Extensions::UpdateExtraData(mixer2->GetComponent<SandboxObject>()->objectSerializeInfo(), "MixerMain_ClickMixer",
                                       look);
  Sandbox::Extensions::UpdateExtraData(speaker2->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                       "SpeakerMain_CustomActionClickAcoustics", picture);
  mixer2->Deserialize();
  speaker2->Deserialize();
  EXPECT_EQ(mixer2->CurrentIndex, 1);
  EXPECT_TRUE(Lit(mixer2, 1));
  EXPECT_EQ(ChangeStage::BGMindex, 2);
  EXPECT_TRUE(heard.empty()) << "a restore sends no command";
  // With no event sent, the speaker can only have this picture from its own entry.
  EXPECT_EQ(speaker2->sprite->spriteName(), "Bu_P005_Stage002_007");
}

TEST_F(MixerTest, TheVisualiserButtonTwiceReturnsItToItsFirstState) {
  ASSERT_FALSE(mixer->curmesh->BeginPlay);
  mixer->Down->onClick().Invoke();
  EXPECT_TRUE(mixer->curmesh->BeginPlay);
  mixer->Down->onClick().Invoke();
  EXPECT_FALSE(mixer->curmesh->BeginPlay);
}

TEST_F(MixerTest, TappingTheSpeakerTogglesTheMusicAndKeepsItsPicture) {
  // Moves off the first look, so a picture reset by the taps would be noticed.
  Press(mixer, 1);
  const std::string picture = speaker->sprite->spriteName();
  speaker->m_slot->onClick().Invoke();
  EXPECT_FALSE(stage->IsPlay);
  EXPECT_EQ(sounds.Count("P005Party_music_Stop"), 1);
  speaker->m_slot->onClick().Invoke();
  EXPECT_TRUE(stage->IsPlay);
  EXPECT_EQ(speaker->sprite->spriteName(), picture);
}

}  // namespace
}  // namespace stage_test
