// The podium, the seesaw and the trampoline: who dances and when they stop, the seat loads and
// the board's tilt with the seats kept upright, and the endless bounce with its punches.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tweens.h"
#include "scenes/p006_pet_room/custom_action_after_place_podium.h"
#include "scenes/p006_pet_room/custom_action_after_place_seesaw.h"
#include "scenes/p006_pet_room/custom_action_after_place_trampoline.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

// The tests call the podium's place hooks directly with a null behaviour, so nothing is really
// dropped on it. What they compare is how a doll, an egg, a hatched pet and an animal answer the
// same Start and End pair.
class PodiumTest : public PetRoomFixture {
 protected:
  PodiumTest() {
    LandOnlyOnGround();
    SandboxObject* stand = MakeObject("Obj_P006_Podium", {5, 0}, {2, 1}, {{"_variety", "Furniture"}}, world->transform());
    top = MakeSlot(stand, "Top", Tag::None, {0, 0.5f}, {2, 1});
    podium = stand->gameObject()->AddComponent<CustomActionAfterPlacePodium>();
  }
  SandboxSlot* top = nullptr;
  CustomActionAfterPlacePodium* podium = nullptr;
};

// The doll begins with `inited` false, so the dance asked for by Start has to wait across frames.
// The exact list at the end also shows that the wait yields one dance rather than one per frame,
// and that the idle follows it.
TEST_F(PodiumTest, ADollDancesOnceItsBodyIsReadyAndGoesIdleWhenThePlaceEnds) {
  SandboxObject* doll = Doll("Anna", false);
  podium->StartCustomActionAfterPlace(top, doll, nullptr);
  host.Step(3);
  EXPECT_TRUE(Body(doll).moves.empty()) << "waits for its generator";
  SetInited(doll);
  host.Step();
  podium->EndCustomActionAfterPlace(top, doll, nullptr);
  host.Step();
  EXPECT_EQ(Body(doll).moves, (std::vector<std::string>{"dance", "idle"}));
}

// End arrives with no Start before it and still sends the doll idle, so the idle does not depend
// on a dance having begun. The doll is ready from the outset, and one step is enough.
TEST_F(PodiumTest, AMereHoverAlsoSetsTheDollIdle) {
  SandboxObject* doll = Doll("Anna", true);
  podium->EndCustomActionAfterPlace(top, doll, nullptr);
  host.Step();
  EXPECT_EQ(Body(doll).moves, (std::vector<std::string>{"idle"}));
}

// For an egg, Start raises the BreakDance flag and leaves the state as it was. End lowers the flag
// again, so no dance is left waiting for the hatching.
TEST_F(PodiumTest, AnEggRemembersToDanceAndForgetsWhenTakenOffBeforeHatching) {
  PetBase* egg = MakePet();
  // Guards the premise: MakePet without a grade pair must give an egg, or the flag checks below
  // would exercise another case.
  ASSERT_EQ(egg->petGrade(), Grade::Egg);
  const State before = StateOf(egg);
  podium->StartCustomActionAfterPlace(top, egg->GetComponent<SandboxObject>(), nullptr);
  EXPECT_TRUE(egg->PetState()->BreakDance());
  EXPECT_EQ(StateOf(egg), before);
  podium->EndCustomActionAfterPlace(top, egg->GetComponent<SandboxObject>(), nullptr);
  EXPECT_FALSE(egg->PetState()->BreakDance());
}

// End leaves the dance of a hatched pet running, unlike the doll, which goes idle, and the egg,
// which loses its flag. No step lies between Start and the first check, so the state changes
// within the call.
TEST_F(PodiumTest, AHatchedPetDancesOnAfterItLeaves) {
  PetBase* puppy = MakePet("Dog001", {0, 0}, std::pair{1, 0});
  podium->StartCustomActionAfterPlace(top, puppy->GetComponent<SandboxObject>(), nullptr);
  EXPECT_EQ(StateOf(puppy), State::Dance);
  podium->EndCustomActionAfterPlace(top, puppy->GetComponent<SandboxObject>(), nullptr);
  EXPECT_EQ(StateOf(puppy), State::Dance);
}

TEST_F(PodiumTest, AnAnimalDancesAtOnce) {
  SandboxObject* pony = Animal("Pony");
  podium->StartCustomActionAfterPlace(top, pony, nullptr);
  EXPECT_EQ(AnimalStateOf(pony)->PetFsm().State(), AnimalState::State::Dance);
}

// Weight is read from what the seats hold, so a test can weigh after Hold alone; the tilt follows
// the Start and End hooks and then needs steps to play out.
class SeesawTest : public PetRoomFixture {
 protected:
  SeesawTest() {
    LandOnlyOnGround();
    SandboxObject* obj = MakeObject("Obj_P006_Seesaw", {-5, 0}, {6, 1}, {{"_variety", "Furniture"}}, world->transform());
    boardTf = GameObject::Create("Board", obj->transform())->transform();
    // The drawn board is a sibling of the board that carries the seats, not its child, so it has
    // to be turned separately to match.
    graph = GameObject::Create("BoardGraph", obj->transform())->transform();
    left = MakeSlot(obj, "Left", Tag::None, {-2.5f, 0.5f}, {1, 1});
    right = MakeSlot(obj, "Right", Tag::None, {2.5f, 0.5f}, {1, 1});
    // As children of the board the seats inherit its tilt, and would lean with it unless they are
    // turned back by the same angle.
    left->transform()->SetParent(boardTf, true);
    right->transform()->SetParent(boardTf, true);
    leftLabel = GameObject::Create("LeftText", obj->transform())->AddComponent<engine::TextMesh>();
    // The object is off while the component is added and its fields are filled, so whatever runs
    // on activation finds the board, seats and label already set.
    obj->gameObject()->SetActive(false);
    seesaw = obj->gameObject()->AddComponent<CustomActionAfterPlaceSeesaw>();
    seesaw->board = boardTf;
    seesaw->boardGraph = graph;
    seesaw->leftSlot = left;
    seesaw->rightSlot = right;
    seesaw->leftText = leftLabel;
    obj->gameObject()->SetActive(true);
    host.Step();
  }
  // An object whose main slot is w x h, of that density.
  SandboxObject* Load(const std::string& name, float w, float h, float density) {
    // Density reaches the object through its config. For a 1 x 1 load the weight is the density
    // rounded up: 0.2 weighs 1 and 1.5 weighs 2.
    SandboxObject* obj = MakeObject(name, {0, 0}, {w, h}, {{"_configs", {{"property", {{"density", density}}}}}},
                                    world->transform());
    return obj;
  }
  // The seat must hold the object before the hook runs, since the hook weighs what the seats hold
  // at that moment.
  void Sit(SandboxSlot* seat, SandboxObject* obj) {
    Hold(seat, obj);
    seesaw->StartCustomActionAfterPlace(seat, obj, nullptr);
  }
  // Maps the 0 to 360 reading to a signed angle, so 345 becomes -15. Positive means the left side
  // is down, negative the right.
  float Angle() const {
    float a = boardTf->LocalEulerAngles().z;
    return a > 180 ? a - 360 : a;
  }

  engine::Transform* boardTf = nullptr;
  engine::Transform* graph = nullptr;
  SandboxSlot* left = nullptr;
  SandboxSlot* right = nullptr;
  engine::TextMesh* leftLabel = nullptr;
  CustomActionAfterPlaceSeesaw* seesaw = nullptr;
};

TEST_F(SeesawTest, TheWeightIsTheCeilingPerObjectSummed) {
  using S = CustomActionAfterPlaceSeesaw::SeesawState;
  EXPECT_EQ(seesaw->Weigh(), S::Middle) << "both empty";
  SandboxObject* light = Load("Light", 1, 1, 0.2f);
  EXPECT_FLOAT_EQ(light->initialMainSlotRect().width, 1.0f);
  Hold(left, light);
  EXPECT_EQ(CustomActionAfterPlaceSeesaw::Weigh(left), 1);
  EXPECT_EQ(seesaw->Weigh(), S::Left);
  // Two loads of 0.2 weigh 1 + 1 = 2 and balance the single 1.5, which also weighs 2. Rounding up
  // their sum of 0.4 would give 1 and tip the board right.
  Hold(left, Load("Light2", 1, 1, 0.2f));
  Hold(right, Load("Heavy", 1, 1, 1.5f));
  EXPECT_EQ(CustomActionAfterPlaceSeesaw::Weigh(left), 2);
  EXPECT_EQ(CustomActionAfterPlaceSeesaw::Weigh(right), 2);
  EXPECT_EQ(seesaw->Weigh(), S::Middle);
  // Light still sits in the left seat, but passing it leaves it out of the count: left drops to 1
  // against 2.
  EXPECT_EQ(seesaw->Weigh(light), S::Right) << "the leaving one no longer counts";
}

TEST_F(SeesawTest, TheBoardTipsFullyTowardsTheLoadWithTheSeatsUpright) {
  EXPECT_FALSE(leftLabel->gameObject()->ActiveSelf()) << "the weights are not shown in play";
  Sit(left, Load("Light", 1, 1, 0.2f));
  EXPECT_EQ(seesaw->seesawState(), CustomActionAfterPlaceSeesaw::SeesawState::Left);
  // Checking after each step covers the angles on the way to full tilt, where a seat or the drawn
  // board lagging a frame behind would show.
  for (int i = 0; i < 40; ++i) {
    host.Step();
    EXPECT_NEAR(graph->LocalEulerAngles().z, boardTf->LocalEulerAngles().z, 1e-3f);
    EXPECT_NEAR(left->transform()->EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(right->transform()->EulerAngles().z, 0.0f, 1e-3f);
  }
  // A weight of 1 against an empty seat already gives the whole 15 degrees; a small difference
  // does not stop the board part-way.
  EXPECT_NEAR(Angle(), 15.0f, 1e-3f);
}

TEST_F(SeesawTest, TheLoadLeavingLevelsTheBoardAgain) {
  SandboxObject* light = Load("Light", 1, 1, 0.2f);
  Sit(right, light);
  host.StepSeconds(0.6f);
  EXPECT_NEAR(Angle(), -15.0f, 1e-3f);
  // End has to weigh without the leaving object. That gives 0 against 0 and Middle; counting it
  // would keep the state Right and the board at -15.
  seesaw->EndCustomActionAfterPlace(right, light, nullptr);  // still listed by the seat
  host.StepSeconds(0.6f);
  EXPECT_NEAR(Angle(), 0.0f, 1e-3f);
  EXPECT_EQ(seesaw->seesawState(), CustomActionAfterPlaceSeesaw::SeesawState::Middle);
}

// The bed slot receives the jumper, whose local height is tweened, while the punch scales the mat,
// the trampoline's main slot. The bounce tween is keyed by the jumper, the punch tween by the bed.
class TrampolineTest : public PetRoomFixture {
 protected:
  TrampolineTest() {
    LandOnlyOnGround();
    SandboxObject* obj = MakeObject("Obj_P006_Trampoline", {10, 0}, {3, 1}, {{"_variety", "Furniture"}}, world->transform());
    mat = obj->mainSlot();
    bed = MakeSlot(obj, "Bed", Tag::None, {0, 0.5f}, {3, 1});
    GameObject::Create("Sounds", obj->transform());
    trampoline = obj->gameObject()->AddComponent<CustomActionAfterPlaceTrampoline>();
    jumper = MakeObject("Ball", {10, 1}, {1, 1}, {}, world->transform());
    // Held without calling the hook, so each test can read the resting height before a bounce
    // begins.
    Hold(bed, jumper);
  }
  float Y() const { return jumper->transform()->LocalPosition().y; }
  SandboxSlot* mat = nullptr;
  SandboxSlot* bed = nullptr;
  CustomActionAfterPlaceTrampoline* trampoline = nullptr;
  SandboxObject* jumper = nullptr;
};

TEST_F(TrampolineTest, WhatIsPutOnItBouncesWithoutEndAndTheMatPunchesEachTime) {
  const float rest = Y();
  trampoline->StartCustomActionAfterPlace(bed, jumper, nullptr);
  float highest = rest;
  float largest = 0;
  // One bounce lasts 64 steps, so 192 steps end on a landing. Height and scale are sampled once
  // per step, hence the tolerance on the peak.
  for (int i = 0; i < 64 * 3; ++i) {
    host.Step();
    highest = std::max(highest, Y());
    largest = std::max(largest, mat->transform()->LocalScale().x);
  }
  EXPECT_NEAR(highest, rest + 2.0f, 0.01f);
  EXPECT_NEAR(Y(), rest, 0.01f) << "three whole bounces";
  EXPECT_TRUE(engine::Tweens::IsTweening(CustomActionAfterPlaceTrampoline::BounceId(jumper)));
  EXPECT_EQ(sounds.Count(CustomActionAfterPlaceTrampoline::kJumpSound), 3);
  // The lower bound proves that a punch happened without needing a sample at its very peak; the
  // upper one would be passed if a new punch started from an already enlarged scale.
  EXPECT_GT(largest, 1.02f);
  EXPECT_LE(largest, 1.1f + 1e-4f) << "punches never build on each other";
}

TEST_F(TrampolineTest, ASecondPlacementReplacesTheFirstBounce) {
  const float rest = Y();
  trampoline->StartCustomActionAfterPlace(bed, jumper, nullptr);
  host.StepSeconds(0.25f);
  trampoline->StartCustomActionAfterPlace(bed, jumper, nullptr);
  // Read after the second Start and before any step: the new bounce rises 2 units from this
  // height, not from the resting point.
  const float from = Y();
  float highest = from;
  for (int i = 0; i < 64; ++i) {
    host.Step();
    highest = std::max(highest, Y());
  }
  EXPECT_NEAR(highest, from + 2.0f, 0.01f) << "one bounce, not two added";
  // Makes sure the second Start came in mid-air; from the resting point the test could not tell
  // the two starting heights apart.
  EXPECT_GT(from, rest);
}

TEST_F(TrampolineTest, TheEndStopsTheBounceWhereItIsAndLetsThePunchFinish) {
  const float rest = Y();
  trampoline->StartCustomActionAfterPlace(bed, jumper, nullptr);
  host.Step(5);
  trampoline->EndCustomActionAfterPlace(bed, jumper, nullptr);
  const float stopped = Y();
  EXPECT_GT(stopped, rest) << "left above its resting point";
  EXPECT_FALSE(engine::Tweens::IsTweening(CustomActionAfterPlaceTrampoline::BounceId(jumper)));
  // Bounce and punch are separate tweens, and End kills just the first. Cutting the punch short
  // could leave the mat stretched, so it runs on until the scale is back at 1.
  EXPECT_TRUE(engine::Tweens::IsTweening(CustomActionAfterPlaceTrampoline::PunchId(bed)));
  host.StepSeconds(0.3f);
  EXPECT_EQ(Y(), stopped);
  EXPECT_NEAR(mat->transform()->LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace pet_room_test
