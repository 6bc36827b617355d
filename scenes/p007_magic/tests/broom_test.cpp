// The magic broom and its stand.

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/json_fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "sandbox/behaviours/objects/tests/fake_deployers.h"
#include "scenes/p007_magic/broom.h"
#include "scenes/p007_magic/tests/magic_toys_fixture.h"

namespace magic_toys_test {
namespace {

using behaviour_fakes::FakeGenerator;

// Builds a broom with two seats, a moving part and a trail that starts hidden. Riders are put on
// and taken off through the broom's own place handlers.
class BroomTest : public MagicToysFixture {
 protected:
  BroomTest() {
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    // Only seats take placed objects, and the tagged ground takes what falls.
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Seat; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    broomObj = MakeObject("Broom", {0, 0}, {3, 0.5f}, {{"_variety", "Broom"}});
    // The part that bobs is a child of the broom, so its local height can be measured while the
    // broom itself stays put.
    part = GameObject::Create("Ani", broomObj->transform())->transform();
    trail = GameObject::Create("Trail", broomObj->transform());
    trail->SetActive(false);
    sparks = GameObject::Create("Sparks", trail->transform())->AddComponent<engine::ParticleSystem>();
    seat1 = MakeSlot(broomObj, "Seat1", Tag::Seat, {-0.5f, 0.3f}, {0.5f, 0.5f});
    seat2 = MakeSlot(broomObj, "Seat2", Tag::Seat, {0.5f, 0.3f}, {0.5f, 0.5f});
    // The broom is inactive while its component is added and filled in, so that it wakes with its
    // fields already set.
    broomObj->gameObject()->SetActive(false);
    broom = broomObj->gameObject()->AddComponent<BroomCustomAction>();
    broom->aniTrans = part;
    // One stroke therefore rises by 1 in 1 s, which the timings in the tests below rely on.
    broom->endPosY = 1.0f;
    broom->dur = 1.0f;
    broom->dragParticleRoot = trail;
    broom->slot = broomObj->mainSlot();
    broom->containers = {seat1, seat2};
    broomObj->gameObject()->SetActive(true);
    host.Step();
  }

  // A doll whose main slot has its state machine and deployers.
  SandboxObject* Doll(const std::string& name, int suit, bool adult = true) {
    SandboxObject* doll = MakeObject(name, {0, 0.3f}, {0.5f, 1}, {{"_variety", "Adult"}});
    GameObject* main = doll->mainSlot()->gameObject();
    // The controller only needs the sitting flag; its single state never changes.
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    engine::OverwriteFromJson(engine::Json::parse(R"({
      "parameters": [ { "name": "isSitting", "type": 4 } ],
      "layers": [ { "name": "Body", "states": [ { "name": "Idle" } ] } ] })"), *controller);
    main->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* generator = main->AddComponent<FakeGenerator>();
    generator->hasCloth = true;
    generator->cloth.suitIndex = suit;
    generator->adult = adult;
    return doll;
  }
  static bool Sitting(SandboxObject* doll) { return doll->mainSlot()->gameObject()->GetComponent<engine::Animator>()->GetBool("isSitting"); }
  static FakeGenerator* Deployers(SandboxObject* doll) { return doll->mainSlot()->gameObject()->GetComponent<FakeGenerator>(); }

  // Ride and Leave fix the broom as the handler, so the tests need to name only the seat and the
  // rider.
  void Ride(SandboxSlot* seat, SandboxObject* rider) { PlaceOn(*broom, seat, rider); }
  void Leave(SandboxSlot* seat, SandboxObject* rider) { LeaveFrom(*broom, seat, rider); }

  SandboxObject* ground = nullptr;
  SandboxObject* broomObj = nullptr;
  BroomCustomAction* broom = nullptr;
  engine::Transform* part = nullptr;
  GameObject* trail = nullptr;
  engine::ParticleSystem* sparks = nullptr;
  SandboxSlot* seat1 = nullptr;
  SandboxSlot* seat2 = nullptr;
};

TEST_F(BroomTest, ATapBobsTheBroomWithItsTrailAndASecondTapSettlesItInHalfAStroke) {
  EXPECT_EQ(trail->GetComponent<engine::SortingGroup>()->SortingOrder(), 100);
  Tap(broomObj->mainSlot());
  EXPECT_TRUE(broom->IsBobbing());
  EXPECT_TRUE(trail->ActiveSelf());
  // Half a stroke is well on its way up. The bound of 0.3 is loose, so the test does not depend on
  // the exact easing.
  host.StepSeconds(0.5f);
  const float up = LocalY(part);
  EXPECT_GT(up, 0.3f);
  Tap(broomObj->mainSlot());
  EXPECT_FALSE(broom->IsBobbing());
  EXPECT_FALSE(trail->ActiveSelf());
  // Settling takes half of the 1 s stroke. At 0.25 s the part is still above rest, and after 0.3 s
  // more, at 0.55 s, it must have arrived.
  host.StepSeconds(0.25f);
  EXPECT_LT(LocalY(part), up);
  EXPECT_GT(LocalY(part), 0.0f) << "still settling";
  host.StepSeconds(0.3f);
  EXPECT_NEAR(LocalY(part), 0.0f, 1e-4f);
  Tap(broomObj->mainSlot());
  host.Step();
  // One frame after the new tap the part is still near zero, which it would not be if the bob
  // resumed at its old height.
  EXPECT_NEAR(LocalY(part), 0.0f, 0.05f) << "the bob starts again from its beginning";
}

TEST_F(BroomTest, WhileHeldTapsAndRidersAreIgnored) {
  Tap(broomObj->mainSlot());
  IBroomCustomAction* hold = broomObj->gameObject()->GetComponent<IBroomCustomAction>();
  ASSERT_NE(hold, nullptr);
  // As a doll's hand takes it.
  hold->stopAni();
  // Stopping the bob and marking the broom as held are two separate calls, and it is the mark that
  // makes later taps and riders count for nothing.
  hold->SetIsHolded(true);
  EXPECT_FALSE(broom->IsBobbing());
  Tap(broomObj->mainSlot());
  EXPECT_FALSE(broom->IsBobbing());
  SandboxObject* pet = MakeObject("Cat", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Pet"}});
  Ride(seat1, pet);
  EXPECT_FALSE(broom->IsBobbing());
  // A rider normally takes the hold away. Doing so here would affect a hand that already has the
  // broom.
  EXPECT_TRUE(broomObj->configs().hold.canHold) << "the hold is not taken away from the hand";
  hold->SetIsHolded(false);
  Tap(broomObj->mainSlot());
  EXPECT_TRUE(broom->IsBobbing());
}

TEST_F(BroomTest, ARiderOnABobbingBroomKeepsItBobbing) {
  Tap(broomObj->mainSlot());
  host.StepSeconds(0.3f);
  const float y = LocalY(part);
  // The rider comes in the middle of a rising stroke, so a restarted bob would show as a drop in
  // height on the next frame.
  Ride(seat1, MakeObject("Dog", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Animal"}}));
  EXPECT_TRUE(broom->IsBobbing());
  host.Step();
  EXPECT_GT(LocalY(part), y) << "not started over";
}

// Both the bob and the hold depend on whether any rider is left, not on which of them leaves.
TEST_F(BroomTest, WithTwoRidersOnlyTheLastOneLeavingSettlesTheBroom) {
  SandboxObject* cat = MakeObject("Cat", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Pet"}});
  SandboxObject* dog = MakeObject("Dog", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Animal"}});
  Ride(seat1, cat);
  EXPECT_TRUE(broom->IsBobbing());
  EXPECT_TRUE(trail->ActiveSelf());
  Ride(seat2, dog);
  EXPECT_FALSE(broomObj->configs().hold.canHold) << "a loaded broom cannot be taken";
  Leave(seat1, cat);
  EXPECT_TRUE(broom->IsBobbing());
  EXPECT_FALSE(broomObj->configs().hold.canHold);
  Leave(seat2, dog);
  EXPECT_FALSE(broom->IsBobbing());
  EXPECT_FALSE(trail->ActiveSelf());
  EXPECT_TRUE(broomObj->configs().hold.canHold);
}

// A toy is no rider: it neither starts the bob nor shows the trail, but it still blocks the hold
// while it is on a seat.
TEST_F(BroomTest, OtherThingsOnTheBroomOnlyTakeAwayItsHold) {
  SandboxObject* ball = MakeObject("Ball", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Toy"}});
  Ride(seat1, ball);
  EXPECT_FALSE(broom->IsBobbing());
  EXPECT_FALSE(broomObj->configs().hold.canHold);
  Leave(seat1, ball);
  EXPECT_TRUE(broomObj->configs().hold.canHold);
}

TEST_F(BroomTest, ADressedDollSitsAstrideAtItsHeight) {
  struct Case {
    bool adult;
    float seatY;
  };
  // An adult lowers the seat to -1 and a child to -0.5.
  for (const Case& c : {Case{true, -1.0f}, Case{false, -0.5f}}) {
    SCOPED_TRACE(c.adult ? "adult" : "child");
    // The first case leaves the seat lowered, so its position is set afresh. The z of 0.2 is there
    // to show that only the height changes.
    seat1->transform()->SetLocalPosition({-0.5f, 0.3f, 0.2f});
    SandboxObject* doll = Doll(c.adult ? "Mum" : "Kid", 3, c.adult);
    Take();
    Ride(seat1, doll);
    EXPECT_TRUE(Sitting(doll));
    EXPECT_TRUE(broom->IsBobbing());
    // The sitting flag is set at once, whereas the seat height and the clothes are checked after a
    // frame has passed.
    host.Step();
    EXPECT_EQ(seat1->transform()->LocalPosition(), engine::Vector3(-0.5f, c.seatY, 0.2f));
    EXPECT_EQ(Take(), Lines{"cloth:sit"});
    Leave(seat1, doll);
    EXPECT_FALSE(Sitting(doll));
    EXPECT_EQ(Take(), Lines{"cloth:stand"});
    EXPECT_FALSE(broom->IsBobbing());
  }
}

// A doll without a suit still gets its sitting flag and starts the bob, but the seat stays at 0.3.
// Once it has left, a suit that arrives late must have no effect.
TEST_F(BroomTest, ADollWithoutASuitRidesUnseatedAndGettingOneAfterLeavingChangesNothing) {
  SandboxObject* doll = Doll("Mum", 0);
  Take();
  Ride(seat1, doll);
  host.Step(5);
  EXPECT_TRUE(Sitting(doll));
  EXPECT_TRUE(broom->IsBobbing());
  EXPECT_FLOAT_EQ(seat1->transform()->LocalPosition().y, 0.3f) << "no sitting height";
  Leave(seat1, doll);
  // Only the standing line appears. A suited doll would have logged its sitting line first.
  EXPECT_EQ(Take(), Lines{"cloth:stand"});
  // Several frames follow, so a wait still running for this doll would notice the suit and lower
  // the seat.
  Deployers(doll)->cloth.suitIndex = 2;
  host.Step(5);
  EXPECT_FLOAT_EQ(seat1->transform()->LocalPosition().y, 0.3f) << "the seat is not lowered for a doll gone";
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(Sitting(doll));
}

// The doll is destroyed without ever leaving its seat, so the wait has to notice by itself that
// the rider is gone.
TEST_F(BroomTest, AnUndressedRiderGoneForGoodEndsItsWait) {
  SandboxObject* doll = Doll("Mum", 0);
  Ride(seat1, doll);
  host.Step();
  engine::Object::DestroyImmediate(doll->gameObject());
  host.Step(3);
  EXPECT_FLOAT_EQ(seat1->transform()->LocalPosition().y, 0.3f);
}

// The trail has two reasons to show, dragging and bobbing, and goes only when neither holds.
TEST_F(BroomTest, TheTrailShowsWhileDraggedAndGoesUnlessTheBroomBobs) {
  broom->StartCustomActionDrag(nullptr, broomObj, nullptr);
  EXPECT_TRUE(broom->isDragging);
  // Frames pass before the check because the particles under the trail must be playing too, not
  // just be switched on.
  host.Step(2);
  EXPECT_TRUE(trail->ActiveSelf());
  EXPECT_TRUE(sparks->isPlaying());
  broom->EndCustomActionDrag(nullptr, broomObj, nullptr);
  EXPECT_FALSE(broom->isDragging);
  EXPECT_FALSE(trail->ActiveSelf());

  Tap(broomObj->mainSlot());
  broom->StartCustomActionDrag(nullptr, broomObj, nullptr);
  host.Step(2);
  broom->EndCustomActionDrag(nullptr, broomObj, nullptr);
  EXPECT_TRUE(trail->ActiveSelf()) << "a bobbing broom keeps its trail";
}

// The counterpart of the test above: here the bob ends first, and the drag alone keeps the trail
// on.
TEST_F(BroomTest, TheLastRiderLeavingWhileTheBroomIsDraggedLeavesTheTrailOn) {
  SandboxObject* cat = MakeObject("Cat", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Pet"}});
  Ride(seat1, cat);
  broom->StartCustomActionDrag(nullptr, broomObj, nullptr);
  Leave(seat1, cat);
  EXPECT_FALSE(broom->IsBobbing());
  EXPECT_TRUE(trail->ActiveSelf());
}

// Adds a stand to the broom's setup. The base constructor has already run, so the Place filter set
// here replaces the earlier one.
class BroomStandTest : public BroomTest {
 protected:
  BroomStandTest() {
    standObj = MakeObject("BroomStand", {0, 0}, {1, 3}, {}, nullptr, Tag::Seat);
    stand = standObj->gameObject()->AddComponent<CustomActionAfterPlaceBroomContainer>();
    // Riders go on the broom's seats, the broom on its stand; what falls lands on the ground.
    Scripts()[BehaviourType::Place].filter = [this](SandboxSlot* r, SandboxObject* g) {
      // The broom may go only on the stand, and anything else only on one of the two seats.
      return g == broomObj ? r == standObj->mainSlot() : r == seat1 || r == seat2;
    };
  }
  // Takes a rider through a real Place behaviour, entered and started, so that the stand has a
  // current behaviour to end when it sheds the rider.
  SandboxBehaviour* Seated(SandboxSlot* seat, SandboxObject* rider) {
    SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, seat, rider);
    b->Enter();
    b->Start();
    Hold(seat, rider);
    return b;
  }
  SandboxObject* standObj = nullptr;
  CustomActionAfterPlaceBroomContainer* stand = nullptr;
};

TEST_F(BroomStandTest, ABroomOnItsStandShedsItsRidersAndIsLockedThere) {
  SandboxObject* cat = MakeObject("Cat", {0, 0.3f}, {0.3f, 0.3f}, {{"_variety", "Pet"}});
  // Scaled away from its initial size, so that the check below can tell that shedding restores it.
  cat->SetLocalScale({0.5f, 0.5f});
  Seated(seat1, cat);
  // From here on the seats refuse riders. Otherwise the cat could settle back on a seat instead of
  // falling to the ground.
  Scripts()[BehaviourType::Place].filter = [this](SandboxSlot* r, SandboxObject* g) {
    return g == broomObj && r == standObj->mainSlot();
  };
  Take();
  SandboxBehaviour* onStand = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, standObj->mainSlot(), broomObj);
  stand->StartCustomActionAfterPlace(standObj->mainSlot(), broomObj, onStand);
  EXPECT_TRUE(seat1->objects().empty());
  // The seat lets go before the ground takes the cat, in that order.
  EXPECT_EQ(Take(), (Lines{"Place.end", "Ground.enter", "Ground.start"}));
  EXPECT_EQ(cat->currentBehaviour()->receiver(), ground->mainSlot());
  EXPECT_EQ(cat->localScale().x, cat->initialLocalScale().x);
  EXPECT_TRUE(log.Contains("Pet"));
  EXPECT_FALSE(broomObj->Interactive());

  // A hover that never started leaves the lock on.
  SandboxBehaviour* hover = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, standObj->mainSlot(), broomObj);
  // Entered and ended but never started, as when the broom is merely moved across the stand.
  hover->Enter();
  hover->End();
  stand->EndCustomActionAfterPlace(standObj->mainSlot(), broomObj, hover);
  EXPECT_FALSE(broomObj->Interactive());
  // This one does go through its start, so its end counts as the broom really leaving the stand
  // and unlocks it.
  SandboxBehaviour* placed = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, standObj->mainSlot(), broomObj);
  placed->Enter();
  placed->Start();
  placed->End();
  stand->EndCustomActionAfterPlace(standObj->mainSlot(), broomObj, placed);
  EXPECT_TRUE(broomObj->Interactive());
}

}  // namespace
}  // namespace magic_toys_test
