// The party stage: a look switches every picture, material, skin, light and particle; the sound
// particles swell with the analyser's low bands; the centre and arrows step while in view and the
// centre survives a reload; dancers are counted and cheered; the speaker and the instruments
// switch its music.

#include "scenes/p005_party/change_stage.h"

#include <gtest/gtest.h>

#include "pets/pet_base.h"
#include "scenes/p005_party/tests/stage_fixture.h"
#include "state/game_commands.h"
#include "state/game_events.h"

namespace stage_test {
namespace {

// Adds nothing to the fixture. It gives these tests a suite name apart from SpectrumTest, which
// needs a helper of its own.
class StageTest : public StageFixture {};

TEST_F(StageTest, ALookSwitchesPanelsLightsMaterialsSkinsAndParticles) {
  ChangeStage* stage = MakeStage();
  // Building the stage may already have asked for assets, so the log is emptied and the counts
  // below belong to the switch to look 3.
  asked.clear();
  stage->ChangeStageData(3);

  EXPECT_EQ(ChangeStage::BGMindex, 3);
  EXPECT_EQ(stage->DynamicTextures[0]->spriteName(), "Bu_P005_Stage003_002");
  EXPECT_EQ(stage->DynamicTextures[1]->spriteName(), "Bu_P005_Stage003_002");
  EXPECT_EQ(stage->DynamicTextures[2]->spriteName(), "Bu_P005_Stage003_001");
  EXPECT_EQ(stage->DynamicTextures[3]->spriteName(), "Mask_P005_Stage003_008");
  EXPECT_FLOAT_EQ(stage->StageLights[0]->color().r, 0.3f);
  EXPECT_FLOAT_EQ(stage->StageLights[1]->color().g, 0.3f);
  // The shared materials must be the loaded assets themselves, compared by identity, so a mere
  // copy with the same values would fail here.
  EXPECT_EQ(stage->meshs[0]->sharedMaterial(), assets["Materials/Stage/Stage3.mat"]);
  EXPECT_EQ(stage->meshs[1]->sharedMaterial(), assets["Materials/Stage/Mask3.mat"]);
  EXPECT_EQ(ballMesh->sharedMaterial(), assets["Materials/Stage/Ball3.mat"]);
  EXPECT_FLOAT_EQ(stage->meshs[1]->transform()->LocalScale().x, 1.3f);
  const char* skins[] = {"ColorSpotlight002", "ColorSpotlight005", "aniTurn006"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(stage->Sps[i]->transform()->GetChild(0)->GetComponent<PlaySkeletonAnimationOnEnable>()->Skinname, skins[i]);
  EXPECT_EQ(Asked("Contents/P005Party/Textures/Object/Obj_P005_StageLight_Open003_001.dyn"), 12);
  EXPECT_EQ(Asked("Contents/P005Party/Textures/Object/Obj_P005_StageLamp002_Open001.dyn"), 1) << "an odd look";
  EXPECT_FLOAT_EQ(stage->LightBallSpeed, 3.0f) << "the new ball material's speed";
  // Looks count from 1 and the arrays from 0, so look 3 owns entry 2 and the particles of the two
  // other looks must be off.
  for (int i = 0; i < kLooks; ++i) {
    EXPECT_EQ(stage->StagePars[i]->ActiveSelf(), i == 2);
    EXPECT_EQ(stage->SoundPars[i]->ActiveSelf(), i == 2);
  }
  EXPECT_EQ(stage->curstagepar.Get(), stage->StagePars[2].Get());
  EXPECT_TRUE(stage->cursoundpar[0]->isPlaying());
  EXPECT_EQ(sounds.Count("P005Party_music03"), 1);

  stage->ChangeStageData(2);
  EXPECT_EQ(Asked("Contents/P005Party/Textures/Object/Obj_P005_StageLamp002_Open002.dyn"), 1) << "an even look";
}

// With three looks the valid numbers are 1 to 3, so 0, 4 and -1 probe just outside both ends. A
// refused call has to leave the former look whole, which is why look 2 is set first.
TEST_F(StageTest, ALookOutOfRangeOrWithoutItsEntriesIsRefused) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(2);
  for (int bad : {0, 4, -1}) {
    stage->ChangeStageData(bad);
    EXPECT_EQ(ChangeStage::BGMindex, 2) << bad;
  }
  // Dropping the last scale leaves entries for looks 1 and 2. The index and the first picture must
  // both stay at look 2, so the entries have to be checked before anything is switched.
  stage->MaskScale.pop_back();
  stage->ChangeStageData(3);
  EXPECT_EQ(ChangeStage::BGMindex, 2) << "no mask scale for look 3";
  EXPECT_EQ(stage->DynamicTextures[0]->spriteName(), "Bu_P005_Stage002_002");
}

// The path comes from the current material's name: the instance suffix goes, the trailing number
// gives way to the new look, and "Stage2 (Instance)" with look 3 becomes Stage3. A name too short
// to carry a number gives an empty path, which means the material stays.
TEST_F(StageTest, AShortMaterialNameKeepsItsMaterial) {
  EXPECT_EQ(ChangeStage::StageMaterialPath("Stage2 (Instance)", 3), "Materials/Stage/Stage3.mat");
  EXPECT_EQ(ChangeStage::StageMaterialPath("X (Instance)", 3), "");
  ChangeStage* stage = MakeStage();
  stage->meshs[0]->sharedMaterial()->SetName("S");
  stage->ChangeStageData(2);
  // The suffix shows that the mesh now holds its own instance of the short-named material instead
  // of a newly loaded one. The next mesh still gets look 2's material, so one bad name doesn't
  // stop the rest.
  EXPECT_EQ(stage->meshs[0]->sharedMaterial()->Name(), "S (Instance)");
  EXPECT_EQ(stage->meshs[1]->sharedMaterial(), assets["Materials/Stage/Mask2.mat"]);
}

// The spectrum reaction, on a frame whose number is a multiple of the sampling step.
class SpectrumTest : public StageFixture {
 protected:
  // Steps at least one frame before it looks at the count, so a second call goes on to the next
  // sampling frame instead of staying on the present one. The sampling step must not be zero,
  // since the frame count is divided by it.
  void StepToSample(ChangeStage* stage) {
    do host.Step();
    while (engine::Time::FrameCount() % stage->sampleOffset != 0);
  }
};

TEST_F(SpectrumTest, LevelsAtHalfGiveSoundParticlesOfScaleTwo) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(1);
  AudioMapDataGenerator::dBs.assign(64, 0.5f);
  // The smoothed levels begin at the same 0.5 as the analyser's, so smoothing has no gap to close
  // and the scale can be checked exactly: 0.5 gives 2.
  for (int i = 0; i < 4; ++i) stage->preDBs[i] = 0.5f;
  AudioMapDataGenerator::isReady = true;
  StepToSample(stage);
  EXPECT_FLOAT_EQ(stage->cursoundpar[0]->transform()->LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(stage->cursoundpar[0]->transform()->LocalScale().z, 2.0f);
}

// Band 0 rises from 0 towards 1 and gains 0.5 in one sample, while band 1 falls from 1 towards 0
// and loses just 0.02. The particles therefore jump with a beat and sink back slowly.
TEST_F(SpectrumTest, RisingBandsMoveFastFallingOnesSlowly) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(1);
  AudioMapDataGenerator::dBs.assign(64, 0.0f);
  AudioMapDataGenerator::dBs[0] = 1.0f;
  stage->preDBs[1] = 1.0f;
  AudioMapDataGenerator::isReady = true;
  StepToSample(stage);
  EXPECT_FLOAT_EQ(stage->preDBs[0], 0.5f);
  EXPECT_FLOAT_EQ(stage->preDBs[1], 0.98f);
  EXPECT_FLOAT_EQ(stage->preDBs[4], 0.0f) << "beyond shakerange";
  // One frame past a sampling frame is no multiple as long as the sampling step is above 1. A
  // further sample would have raised band 0 beyond 0.5.
  host.Step();
  EXPECT_FLOAT_EQ(stage->preDBs[0], 0.5f) << "not a sampling frame";
}

// The analyser's levels are all at 1, so any reaction would show at once. The two conditions are
// tried one after the other: first the music is on without a ready analyser, then the analyser is
// ready with the music off.
TEST_F(SpectrumTest, NothingMovesWhileTheMusicIsOffOrTheAnalyserIsNotReady) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(1);
  AudioMapDataGenerator::dBs.assign(64, 1.0f);
  StepToSample(stage);
  EXPECT_FLOAT_EQ(stage->preDBs[0], 0.0f) << "not ready";
  AudioMapDataGenerator::isReady = true;
  stage->IsPlay = false;
  StepToSample(stage);
  EXPECT_FLOAT_EQ(stage->preDBs[0], 0.0f) << "music off";
  EXPECT_FLOAT_EQ(stage->cursoundpar[0]->transform()->LocalScale().x, 1.0f);
}

// The first second shows picture 1 and the sixteenth shows picture 16, so the seventeenth step
// proves the wrap back to 1. The saved number must then be 1, that of the picture in view and not
// of the one that follows.
TEST_F(StageTest, TheCentreCyclesSixteenPicturesSavingEachStep) {
  ChangeStage* stage = MakeStage();
  SandboxObject* obj = stage->GetComponent<SandboxObject>();
  std::vector<std::string> shown;
  for (int step = 0; step < 17; ++step) {
    host.StepSeconds(1.0f);
    shown.push_back(stage->StageCenter->spriteName());
  }
  EXPECT_EQ(shown[0], "Bu_P005_StageCenter001");
  EXPECT_EQ(shown[15], "Bu_P005_StageCenter016");
  EXPECT_EQ(shown[16], "Bu_P005_StageCenter001");
  EXPECT_EQ(Saved(obj, "StageMain_ChangeStage"), 1) << "the picture shown is saved";
}

TEST_F(StageTest, TheCentreShownLastSurvivesAReload) {
  ChangeStage* stage = MakeStage();
  SandboxObject* obj = stage->GetComponent<SandboxObject>();
  for (int step = 0; step < 5; ++step) host.StepSeconds(1.0f);
  ASSERT_EQ(stage->StageCenter->spriteName(), "Bu_P005_StageCenter005");
  const int32_t saved = Saved(obj, "StageMain_ChangeStage");

  // A second stage stands in for the reloaded one. The number has to be in its own serialize info
  // before Deserialize, which reads it from there.
  ChangeStage* again = MakeStage();
  Sandbox::Extensions::UpdateExtraData(again->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                       "StageMain_ChangeStage", saved);
  again->Deserialize();
  EXPECT_EQ(again->CenterIndex, 5);
  EXPECT_EQ(again->StageCenter->spriteName(), "Bu_P005_StageCenter005");

  Sandbox::Extensions::UpdateExtraData(again->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                       "StageMain_ChangeStage", 40);
  // 40 lies beyond the sixteen pictures. The stage has just restored 5, so a result of 1 shows
  // that the bad number resets the index and doesn't leave the old one standing.
  again->Deserialize();
  EXPECT_EQ(again->CenterIndex, 1) << "a number outside 1 to 16 starts at 1";
}

TEST_F(StageTest, CulledTheCentreAndArrowsFreezeAndGoOnWhenShownAgain) {
  ChangeStage* stage = MakeStage();
  // The centre changes once a second, so 0.6 s leaves its timer part way, while the arrows, which
  // step every half second, have already moved once.
  host.StepSeconds(0.6f);
  stage->Cull({}, false);
  const float centre = stage->m_changecentertime;
  const int arrow = stage->ArrowIndex;
  host.StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(stage->m_changecentertime, centre);
  EXPECT_EQ(stage->ArrowIndex, arrow);
  EXPECT_EQ(stage->StageCenter->spriteName(), "");
  stage->Cull({}, true);
  // 0.6 s and 0.45 s make 1.05 s, just past the centre's one second. A timer started afresh on
  // being shown would stand at 0.45 s and bring no picture yet.
  host.StepSeconds(0.45f);
  EXPECT_EQ(stage->StageCenter->spriteName(), "Bu_P005_StageCenter001") << "the timer went on from 0.6 s";
}

// Each half second asks for the pictures of all six lights, and the position of the lit picture
// among the first three requests tells which light is on. Two lit lights in one step would make
// the list longer than four and fail the comparison.
TEST_F(StageTest, TheArrowLightChasesZeroOneTwoZero) {
  MakeStage();
  std::vector<int> lit;
  for (int step = 0; step < 4; ++step) {
    asked.clear();
    host.StepSeconds(0.5f);
    ASSERT_EQ(asked.size(), 6u) << "three lights on each of two arrows";
    for (int i = 0; i < 3; ++i)
      if (asked[i] == "Contents/P005Party/Textures/Build/Bu_P005_StageArrow001_002.dyn") lit.push_back(i);
  }
  EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 0}));
}

// A doll and an egg both raise the count, giving 2, but the egg isn't put into the dance state.
// The second arrival must not start a second cheer.
TEST_F(StageTest, DancersAreCountedAndCheeredOnce) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(1);
  SandboxObject* doll = Doll("Doll");
  PetBase* egg = MakePet();
  ASSERT_EQ(egg->petGrade(), Sandbox::PetGrade::Egg);
  stage->StartCustomActionAfterPlace(stageSlot, doll, nullptr);
  host.Step(2);
  stage->StartCustomActionAfterPlace(stageSlot, egg->GetComponent<SandboxObject>(), nullptr);
  host.Step(2);
  EXPECT_EQ(stage->dancecount, 2);
  EXPECT_EQ(Moves(doll), (std::vector<std::string>{"dance"}));
  EXPECT_NE(StateOf(egg), Sandbox::PetState::Dance);
  EXPECT_EQ(sounds.Count("P005Party_cheer"), 1);
  EXPECT_TRUE(Playing(stage->curstagepar));
}

TEST_F(StageTest, TheCheerWaitsUntilTheSceneMayPlaySounds) {
  ChangeStage* stage = MakeStage();
  // The flag is cleared before the doll arrives. The cheer must be held back and not dropped: it
  // is absent after three frames and comes once the flag is set, without another dancer being
  // placed.
  Audio()->SceneLoadedCanPlaySound = false;
  stage->StartCustomActionAfterPlace(stageSlot, Doll("Doll"), nullptr);
  host.Step(3);
  EXPECT_EQ(sounds.Count("P005Party_cheer"), 0);
  Audio()->SceneLoadedCanPlaySound = true;
  host.Step(2);
  EXPECT_EQ(sounds.Count("P005Party_cheer"), 1);
}

TEST_F(StageTest, AHoveringDancerChangesNoCount) {
  ChangeStage* stage = MakeStage();
  SandboxObject* doll = Doll("Doll");
  // The behaviour is entered and ended without Start, as when an object passes over the stage and
  // isn't dropped. Its end hook must be ignored, or the count would fall to -1 and a doll that
  // hadn't danced would be sent to idle.
  SandboxBehaviour* hover = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, stageSlot, doll);
  hover->Enter();
  hover->End();
  stage->EndCustomActionAfterPlace(stageSlot, doll, hover);
  EXPECT_EQ(stage->dancecount, 0);
  EXPECT_TRUE(bodyInts.empty());
}

TEST_F(StageTest, TheLastDancerLeavingStopsTheParticlesAndTheDollGoesIdle) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(1);
  SandboxObject* doll = Doll("Doll");
  SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, stageSlot, doll);
  // The behaviour is really started here, unlike in the hovering case, so the end hook counts as a
  // true departure. Both times the behaviour changes state before the stage's hook is called.
  place->Start();
  stage->StartCustomActionAfterPlace(stageSlot, doll, place);
  host.Step(2);
  ASSERT_TRUE(Playing(stage->curstagepar));
  place->End();
  stage->EndCustomActionAfterPlace(stageSlot, doll, place);
  host.Step(2);
  EXPECT_EQ(stage->dancecount, 0);
  EXPECT_FALSE(Playing(stage->curstagepar));
  EXPECT_EQ(sounds.Count("P005Party_cheer_Stop"), 1);
  EXPECT_EQ(bodyInts, (std::vector<std::pair<std::string, int>>{{"Doll", 0}}));
}

TEST_F(StageTest, TheSpeakerSwitchesTheMusicOffAndOnAgain) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(2);
  host.Step();
  int stageBgm = 0;
  engine::arch::IUnRegister heard = MossfoldDHE::Interface()->RegisterEvent<PlayStageBgmEvent>(
      std::function<void(const PlayStageBgmEvent&)>([&](const PlayStageBgmEvent&) { ++stageBgm; }));
  // The same command toggles the music. Off stops sound and particles and sends no stage music
  // event; on sends one and plays look 2's track again, which makes two plays with the one from
  // choosing the look.
  MossfoldDHE::Interface()->SendCommand(ClickAcousticsComand());
  EXPECT_FALSE(stage->IsPlay);
  EXPECT_EQ(sounds.Count("P005Party_music_Stop"), 1);
  EXPECT_FALSE(stage->cursoundpar[0]->isPlaying());
  EXPECT_EQ(stageBgm, 0);
  MossfoldDHE::Interface()->SendCommand(ClickAcousticsComand());
  host.Step();
  EXPECT_TRUE(stage->IsPlay);
  EXPECT_EQ(sounds.Count("P005Party_music02"), 2);
  EXPECT_TRUE(stage->cursoundpar[0]->isPlaying());
  EXPECT_EQ(stageBgm, 1);
  // The listener writes to a local counter by reference, so it must be gone before the test
  // returns. The checks above are EXPECTs for that reason too: a failing ASSERT would return early
  // and skip this line.
  heard.UnRegister();
}

// Choosing look 1 first leaves its music on, so there is something for the instrument to stop.
TEST_F(StageTest, AnInstrumentStartingStopsTheStageMusic) {
  ChangeStage* stage = MakeStage();
  stage->ChangeStageData(1);
  MossfoldDHE::Interface()->SendCommand(PlayInstrumentsCommand());
  host.Step();
  EXPECT_FALSE(stage->IsPlay);
  EXPECT_EQ(sounds.Count("P005Party_music_Stop"), 1);
}

// The first tap sets the material's speed to 0 and the second brings back 2, the value
// LightBallSpeed held at the beginning. The speed is read from the ball's own material, not from
// the shared one.
TEST_F(StageTest, TheLightBallStopsAndSpinsWhenTapped) {
  ChangeStage* stage = MakeStage();
  SandboxObject* ball = stage->LightBall.Get();
  ASSERT_NE(ball, nullptr);
  EXPECT_FLOAT_EQ(stage->LightBallSpeed, 2.0f);
  ball->mainSlot()->onClick().Invoke();
  EXPECT_FLOAT_EQ(ballMesh->material()->GetFloat("_Speed"), 0.0f);
  ball->mainSlot()->onClick().Invoke();
  EXPECT_FLOAT_EQ(ballMesh->material()->GetFloat("_Speed"), 2.0f);
}

}  // namespace
}  // namespace stage_test
