// The horse: needs drawn by the threshold and cleared by a tool held a second, the shine tool,
// meals that drop dung, tack pushed off a full slot, and railings that make it jump.

#include "scenes/p106_horse/tests/stable_fixture.h"

namespace stable_test {
namespace {

constexpr const char* kSad = "Particles/Prefabs/p106/P106_HorseSad.prefab";
constexpr const char* kHappy = "Particles/Prefabs/p106/P106_HorseHappy.prefab";
constexpr const char* kShiny = "Particles/Prefabs/p106/P106_ShinyHorse.prefab";

class HorseNeedsTest : public StableFixture {
 protected:
  // Draws needs until the horse shows one of the wanted kind.
  static void ShowNeed(CustomActionAfterOperateHorse* needs, bool flyingInsects) {
    // Draws are random, so this repeats until the state fits: with flyingInsects false any need
    // but that one will do. State 0 means no need and is passed over. FAIL leaves only this
    // helper, which is why it returns void; the calling test runs on.
    for (int i = 0; i < 200; ++i) {
      needs->DrawNeed();
      const bool insects = needs->state() == CustomActionAfterOperateHorse::FlyingInsects;
      if (needs->state() != 0 && insects == flyingInsects) return;
    }
    FAIL() << "no such need drawn";
  }
};

TEST_F(HorseNeedsTest, TheThresholdDecidesWhetherADrawShowsANeed) {
  struct Case {
    int probability;
    bool shows;
  };
  // The two extremes take chance out of the test: with 99 all twenty draws must show a need, with
  // -1 none may.
  for (const Case c : {Case{99, true}, Case{-1, false}}) {
    // The probability goes into the name, so the two horses are called differently.
    SandboxObject* horse = Horse("Horse" + std::to_string(c.probability), {0, 0}, 1.0f, c.probability);
    CustomActionAfterOperateHorse* needs = Needs(horse);
    for (int draw = 0; draw < 20; ++draw) {
      needs->DrawNeed();
      EXPECT_EQ(needs->state() != 0, c.shows) << c.probability;
      if (c.shows) {
        EXPECT_NE(needs->needParticle(), nullptr);
      }
    }
  }
  // The timer draws by itself once `time` has passed.
  SandboxObject* timed = Horse("Timed", {5, 0}, 1.0f, 99);
  EXPECT_EQ(Needs(timed)->state(), 0);
  host.StepSeconds(1.1f);
  EXPECT_NE(Needs(timed)->state(), 0);
  // A lower bound, because the draws in the loop above may have spawned the same particle.
  EXPECT_GE(Spawned(kSad), 1);
}

TEST_F(HorseNeedsTest, AToolGroomsOnlyAfterASecondOfItsOwnTouch) {
  SandboxObject* horse = Horse("Horse", {0, 0}, 1000.0f, 99);
  CustomActionAfterOperateHorse* needs = Needs(horse);
  ShowNeed(needs, false);
  SandboxObject* brush = Thing("Brush", "HorseTool", "Brush");
  needs->EnterCustomActionContact(horse->mainSlot(), brush, nullptr);
  ASSERT_EQ(Events("specialInteract").size(), 1u);
  // Field 1 of the event is "3" when the tool touches and "4" once the grooming is done.
  EXPECT_EQ(Events("specialInteract")[0][1], "3");
  host.StepSeconds(0.9f);
  needs->EndCustomActionContact(horse->mainSlot(), brush, nullptr);
  EXPECT_NE(needs->state(), 0) << "0.9 s grooms nothing";
  // Leaving sets the time back to 0. Without that, the second touch would start at 0.9 s and groom
  // after a further 0.1 s.
  EXPECT_EQ(needs->dur(), 0.0f);

  needs->EnterCustomActionContact(horse->mainSlot(), brush, nullptr);
  host.StepSeconds(0.9f);
  EXPECT_NE(needs->state(), 0) << "the second touch starts from 0";
  // The second touch has now lasted 0.9 + 0.15 = 1.05 s, just past the second it needs.
  host.StepSeconds(0.15f);
  EXPECT_EQ(needs->state(), 0);
  EXPECT_EQ(needs->needParticle(), nullptr);
  EXPECT_EQ(needs->operatingSandboxObject(), nullptr) << "the tool has to touch again";
  EXPECT_EQ(Spawned(kHappy), 1);
  ASSERT_EQ(Events("interact").size(), 1u);
  EXPECT_EQ(Events("interact")[0], (Lines{"None", "2", "Objects/Brush.prefab", horse->path()}));
  EXPECT_EQ(Events("specialInteract").back()[1], "4");
  EXPECT_EQ(sounds.Count("P103Planting_Magictransform"), 1);
}

// Here the state is 0 from the start, yet a full second still gives the happy particle, one
// "interact" and both the starting and the finishing "specialInteract".
TEST_F(HorseNeedsTest, ABrushOnAHorseWithoutNeedStillCheers) {
  SandboxObject* horse = Horse();
  SandboxObject* brush = Thing("Brush", "HorseTool", "Brush");
  Needs(horse)->EnterCustomActionContact(horse->mainSlot(), brush, nullptr);
  host.StepSeconds(1.05f);
  EXPECT_EQ(Spawned(kHappy), 1);
  EXPECT_EQ(Events("interact").size(), 1u);
  EXPECT_EQ(Events("specialInteract").size(), 2u);
}

TEST_F(HorseNeedsTest, TheShineToolShinesADirtyHorseAndGroomsOnlyFlyingInsects) {
  SandboxObject* horse = Horse("Horse", {0, 0}, 1000.0f, 99);
  CustomActionAfterOperateHorse* needs = Needs(horse);
  // Any need other than FlyingInsects. The state is remembered because the shine tool must leave
  // it as it was, even after 1.5 s.
  ShowNeed(needs, false);
  const int dirty = needs->state();
  SandboxObject* shine = Thing("Shine", "HorseTool", "Shiny");
  needs->EnterCustomActionContact(horse->mainSlot(), shine, nullptr);
  host.StepSeconds(1.5f);
  EXPECT_EQ(needs->state(), dirty);
  EXPECT_EQ(Spawned(kShiny), 1);
  // The touch is ended before the new draw, so that the second try is timed from 0.
  needs->EndCustomActionContact(horse->mainSlot(), shine, nullptr);

  ShowNeed(needs, true);
  needs->EnterCustomActionContact(horse->mainSlot(), shine, nullptr);
  host.StepSeconds(1.05f);
  EXPECT_EQ(needs->state(), 0);
}

// Dung falls at meals 4, 8 and 12, so the list steps up at those places and the sound is heard
// three times.
TEST_F(HorseNeedsTest, EveryFourthMealDropsOneDung) {
  SandboxObject* horse = Horse();
  std::vector<int> dungAfter;
  for (int meal = 1; meal <= 12; ++meal) {
    PetServices::horseTryToCreateShit(*horse);
    dungAfter.push_back(CountInWorld("Obj_P106_HorsePoop"));
  }
  EXPECT_EQ(dungAfter, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
  EXPECT_EQ(sounds.Count("P106Horse_UseToilet"), 3);
  // A horse built again has forgotten its meals.
  SandboxObject* again = Horse("Horse002", {3, 0});
  for (int meal = 0; meal < 3; ++meal) PetServices::horseTryToCreateShit(*again);
  EXPECT_EQ(CountInWorld("Obj_P106_HorsePoop"), 3);
}

TEST_F(HorseNeedsTest, ASecondHeaddressPushesTheFirstOffWithItsRotationBack) {
  SandboxObject* horse = Horse();
  SandboxSlot* head = horse->FindSlot("HeadContainer");
  SandboxObject* first = Thing("Obj_P106_Headdress_001", "P106_Headdress");
  SandboxObject* second = Thing("Obj_P106_Headdress_002", "P106_Headdress");
  // The tilt is set before the headdress is put on, so that there is a rotation to give back.
  // Wearing turns the main slot to 0; being pushed off must return it to 30.
  first->mainSlot()->transform()->SetLocalEulerAngles({0, 0, 30});
  Hold(head, first);
  Needs(horse)->StartCustomActionAfterPlace(head, first, nullptr);
  host.StepSeconds(0.2f);
  EXPECT_NEAR(first->mainSlot()->transform()->LocalEulerAngles().z, 0.0f, 0.01f);
  // While worn, the fall sound is replaced by a single space; the override must be gone once the
  // headdress is off.
  EXPECT_EQ(first->configs().sound.customFallSound, std::optional<std::string>(" "));

  // For a moment the slot has taken in two objects. The hook has to sort this out within the call,
  // as there is no step before the checks.
  Hold(head, second);
  Needs(horse)->StartCustomActionAfterPlace(head, second, nullptr);
  ASSERT_EQ(head->objects().size(), 1u);
  EXPECT_EQ(head->objects()[0].Get(), second);
  EXPECT_NE(first->transform()->Parent(), head->transform());
  EXPECT_NEAR(first->mainSlot()->transform()->LocalEulerAngles().z, 30.0f, 0.01f);
  EXPECT_FALSE(first->configs().sound.customFallSound.has_value());
  EXPECT_EQ(sounds.Count("Particle_DressUp"), 2);
}

TEST_F(HorseNeedsTest, TwoRailingsMakeOneJumpAndTheHorseGoesBackAfterLeavingBoth) {
  SandboxObject* horse = Horse();
  AnimalState* state = StateOf(horse);
  // Remembered rather than assumed, because leaving the last railing must bring back whatever
  // state the horse was in.
  const AState before = state->PetCurrentState();
  SandboxObject* left = Thing("RailingL", "HorseRailing", "", {-3, 0});
  SandboxObject* right = Thing("RailingR", "HorseRailing", "", {3, 0});
  CustomActionAfterOperateHorse* needs = Needs(horse);
  // Here the railing is the receiver and the horse the giver, the other way round from the tool
  // tests.
  needs->EnterCustomActionContact(left->mainSlot(), horse, nullptr);
  EXPECT_EQ(state->PetCurrentState(), AState::Jump);
  needs->EnterCustomActionContact(right->mainSlot(), horse, nullptr);
  EXPECT_EQ(needs->railingCount(), 2u);
  // One railing is still touched, so the count drops from 2 to 1 and the jump goes on. Only the
  // second leaving brings it to 0 and ends the jump.
  needs->EndCustomActionContact(left->mainSlot(), horse, nullptr);
  EXPECT_EQ(state->PetCurrentState(), AState::Jump);
  needs->EndCustomActionContact(right->mainSlot(), horse, nullptr);
  EXPECT_EQ(state->PetCurrentState(), before);
  EXPECT_EQ(Events("interact").size(), 2u);
}

}  // namespace
}  // namespace stable_test
