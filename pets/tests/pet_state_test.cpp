// The pet's states: shows after ten idle seconds (never for an egg or with shows off), numbered
// picks from a seeded draw, catmint's eating before the dance, and states without clips.

#include <set>

#include "effects/animator/animator_utilities.h"
#include "pets/pet_animation.h"
#include "pets/tests/pet_fixture.h"

namespace pets_test {
namespace {

using PetStateTest = PetFixture;

// 9.8 s is just under the limit of ten and 0.3 s more goes over it. Both pets wait through the
// same frames, so the egg's Idle state is no matter of timing.
TEST_F(PetStateTest, AnIdleChildShowsAfterTenSecondsButAnEggNever) {
  PetBase* egg = MakePet("Egg", {-5, 0});
  PetBase* child = MakePet("Pup", {5, 0}, std::make_pair(1, 0));
  host.StepSeconds(9.8f);
  EXPECT_EQ(StateOf(child), State::Idle);
  host.StepSeconds(0.3f);
  EXPECT_EQ(StateOf(child), State::IdleShow);
  EXPECT_EQ(StateOf(egg), State::Idle);
  host.Step(2);
  // Which of the three shows was drawn does not matter, only that the name starts with their stem.
  EXPECT_EQ(Playing(child).rfind("aniShow00", 0), 0u);
  // The show clips last 2 s, so a little more brings the child back to Idle.
  host.StepSeconds(2.1f);
  EXPECT_EQ(StateOf(child), State::Idle) << "back after the show clip";
  host.StepSeconds(30.0f);
  EXPECT_EQ(StateOf(egg), State::Idle);
}

// The timer holds at 6 s while shows are off. Then 3.9 s make 9.9 and still no show, and 0.3 s
// more pass ten. A timer that ran on would show at once, and one that started over would not show
// for another 5.8 s.
TEST_F(PetStateTest, WithShowsOffTheIdleTimerWaitsWhereItStopped) {
  PetBase* child = MakePet("Pup", {5, 0}, std::make_pair(1, 0));
  host.StepSeconds(6.0f);
  child->idleShowEnable = false;
  host.StepSeconds(20.0f);
  EXPECT_EQ(StateOf(child), State::Idle);
  child->idleShowEnable = true;
  host.StepSeconds(3.9f);
  EXPECT_EQ(StateOf(child), State::Idle);
  host.StepSeconds(0.3f);
  EXPECT_EQ(StateOf(child), State::IdleShow);
}

TEST_F(PetStateTest, NumberedVariantsAreDrawnFromOneToTheCountWithoutLeadingZeros) {
  Clips twelve;
  // The number is simply put after the stem, so the twelfth clip is aniShow0012 and not
  // aniShow012.
  for (int i = 1; i <= 12; ++i) twelve.push_back({"aniShow00" + std::to_string(i), 1.0f});
  GameObject* go = SkeletonTemplate("Shows", twelve);
  auto* animator = go->GetComponent<engine::Animator>();
  EXPECT_EQ(AnimatorUtilities::GetStateNameCount(animator, 0, "aniShow00"), 12);
  std::set<std::string> seen;
  engine::Random::InitState(1);
  // With twelve variants, 400 draws miss one with a negligible chance, and the fixed seed makes
  // the outcome the same each time. Both ends of the range, 1 and 12, must turn up.
  for (int i = 0; i < 400; ++i) seen.insert(PetAnimation::PickVariant(animator, "aniShow00", "aniShow00"));
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_TRUE(seen.count("aniShow0012"));
  EXPECT_TRUE(seen.count("aniShow001"));
  // The same seed draws the same show.
  engine::Random::InitState(5);
  const std::string first = PetAnimation::PickVariant(animator, "aniShow00", "aniShow00");
  engine::Random::InitState(5);
  EXPECT_EQ(PetAnimation::PickVariant(animator, "aniShow00", "aniShow00"), first);
  EXPECT_EQ(PetAnimation::PickVariant(animator, "aniFly", "aniFly00"), "") << "no clip of the stem";
}

TEST_F(PetStateTest, WithoutShowClipsAShowEndsOnTheNextFrameAndADanceKeepsItsAnimation) {
  // Replaced before MakePet, because the pet takes its skeleton from this entry when it is built.
  // The new one has neither show nor dance clips.
  assets["Contents/P006PetRoom/Prefabs/Pet/Dog001/Kid.prefab"] =
      SkeletonTemplate("Plain", {{"aniIdle", 1.0f}, {"aniEat", 1.0f}});
  PetBase* child = MakePet("Pup", {5, 0}, std::make_pair(1, 0));
  child->PetState()->PetFsm().ChangeState(State::IdleShow);
  host.Step();
  EXPECT_EQ(StateOf(child), State::Idle);
  host.Step();
  child->PetState()->PetFsm().ChangeState(State::Dance);
  host.Step(3);
  EXPECT_EQ(StateOf(child), State::Dance);
  // A dance without clips keeps its state but starts nothing, so the idle clip plays on.
  EXPECT_EQ(Playing(child), "aniIdle");
}

TEST_F(PetStateTest, CatmintEatsForASecondThenDancesAndWaitsWhileThePetAlreadyDances) {
  PetBase* child = MakePet("Pup", {5, 0}, std::make_pair(1, 0));
  child->PetState()->OnFoodEnter(Food("Mint", 0, true)->gameObject());
  // Catmint enters Dance straight away and not Eat. The eating is just the clip that Dance plays
  // for its first second, as the next lines show.
  EXPECT_EQ(StateOf(child), State::Dance);
  host.Step();
  EXPECT_EQ(Playing(child), "aniEat");
  host.StepSeconds(1.05f);
  EXPECT_EQ(Playing(child).rfind("aniDance00", 0), 0u);
  // Already dancing: the flag waits for the next entry into the dance.
  child->PetState()->OnFoodEnter(Food("Mint2", 0, true)->gameObject());
  host.Step();
  EXPECT_EQ(Playing(child).rfind("aniDance00", 0), 0u);
  // Leaving and entering Dance again uses up the waiting flag, so the eating clip comes first once
  // more.
  child->PetState()->PetFsm().ChangeState(State::Idle);
  child->PetState()->PetFsm().ChangeState(State::Dance);
  host.Step();
  EXPECT_EQ(Playing(child), "aniEat");
}

TEST_F(PetStateTest, FoodWithoutExperienceEatsForTheClipAndReturnsToTheStateBefore) {
  PetBase* adult = MakePet("Rex", {5, 0}, std::make_pair(2, 0));
  adult->PetState()->PetFsm().ChangeState(State::Dance);
  // This object has no PetFoodItem, so it brings no experience. Eating then lasts as long as the
  // aniEat clip, 1.5 s, and no counting of the bar is involved.
  SandboxObject* plain = MakeObject("Plain", {0, 0});
  adult->PetState()->OnFoodEnter(plain->gameObject());
  EXPECT_EQ(StateOf(adult), State::Eat);
  host.StepSeconds(1.4f);
  EXPECT_EQ(StateOf(adult), State::Eat);
  host.StepSeconds(0.2f);
  // The pet goes back to Dance, the state it was in before the food, and not simply to Idle.
  EXPECT_EQ(StateOf(adult), State::Dance);
  EXPECT_EQ(adult->petExp(), 0);
}

// Both pets have the same clips, so the differences come from the grade. In Drop the egg keeps
// aniIdle while the child plays aniDrag, and in Jump the child stays on aniDrag although its
// controller has aniJump001.
TEST_F(PetStateTest, AnEggIsHeldStillWhenDraggedAndOnlyAnEggJumps) {
  PetBase* egg = MakePet("Egg", {-5, 0});
  PetBase* child = MakePet("Pup", {5, 0}, std::make_pair(1, 0));
  egg->PetState()->PetFsm().ChangeState(State::Drop);
  child->PetState()->PetFsm().ChangeState(State::Drop);
  host.Step();
  EXPECT_EQ(Playing(egg), "aniIdle");
  EXPECT_EQ(Playing(child), "aniDrag");
  egg->PetState()->PetFsm().ChangeState(State::Jump);
  child->PetState()->PetFsm().ChangeState(State::Jump);
  host.Step();
  EXPECT_EQ(Playing(egg), "aniJump001");
  EXPECT_EQ(Playing(child), "aniDrag");
}

}  // namespace
}  // namespace pets_test
