// The snow stage with the pets of the pet kit: an egg does not dance but gets its break-dance
// flag, cleared when it leaves; a hatched pet dances.

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "pets/tests/pet_fixture.h"
#include "scenes/p102_snow/snow_stage.h"

namespace {

using namespace pets_test;

// Places a pet on the stage and takes it off again by calling the stage's handlers directly, then
// reads the pet's state and flag. The pet's grade decides the outcome: an egg keeps its state and
// has its break-dance flag set, while a hatched pet goes into the dance state with the flag left
// alone.
class StagePetTest : public PetFixture {
 protected:
  SnowStageCustomAction* MakeStage() {
    SandboxObject* obj = NewObject("Stage", {5, 0, 0}, nullptr, {{"_path", "Objects/Stage.prefab"}});
    stageSlot = NewSlot(obj, "Main", {0, 0, 0}, {3, 1}, {{"_isMain", true}});
    auto* stage = obj->gameObject()->AddComponent<SnowStageCustomAction>();
    stage->_pars = {GameObject::Create("Sparkle", obj->transform())->AddComponent<engine::ParticleSystem>()};
    Activate(obj);
    host.Step();
    return stage;
  }
  SandboxSlot* stageSlot = nullptr;
};

TEST_F(StagePetTest, AnEggGetsItsBreakDanceFlagInsteadOfDancingAndLosesItWhenItLeaves) {
  SnowStageCustomAction* stage = MakeStage();
  PetBase* egg = MakePet();
  ASSERT_EQ(egg->petGrade(), Grade::Egg);
  // Kept for comparison, since the egg must stay in whatever state it was in.
  const State before = StateOf(egg);
  stage->StartCustomActionAfterPlace(stageSlot, egg->GetComponent<SandboxObject>(), nullptr);
  EXPECT_TRUE(egg->PetState()->BreakDance());
  EXPECT_EQ(StateOf(egg), before) << "an egg does not dance";
  // The egg counts as a dancer although its state does not change, so the effects start with it
  // and stop when it leaves.
  EXPECT_EQ(stage->dancecount, 1);
  EXPECT_TRUE(stage->_pars[0]->isPlaying());
  stage->EndCustomActionAfterPlace(stageSlot, egg->GetComponent<SandboxObject>(), nullptr);
  EXPECT_FALSE(egg->PetState()->BreakDance());
  EXPECT_FALSE(stage->_pars[0]->isPlaying());
}

TEST_F(StagePetTest, AHatchedPetDances) {
  SnowStageCustomAction* stage = MakeStage();
  PetBase* puppy = MakePet("Dog001", {0, 0}, std::pair{1, 0});
  ASSERT_EQ(puppy->petGrade(), Grade::Child);
  stage->StartCustomActionAfterPlace(stageSlot, puppy->GetComponent<SandboxObject>(), nullptr);
  EXPECT_EQ(StateOf(puppy), State::Dance);
  // The flag is the egg's substitute for dancing, so a pet that really dances must not carry it.
  EXPECT_FALSE(puppy->PetState()->BreakDance());
}

}  // namespace
