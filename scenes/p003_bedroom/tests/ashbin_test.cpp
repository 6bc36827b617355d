// The ash bin: a toy dropped in flies in untouchable, the lid's sound plays and it is gone with
// what it held, back to the designer's data; a doll (or a box holding one) is spat out at full
// size below the bin and can be dragged again.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/particle_system.h"
#include "sandbox/tests/saving_fixture.h"
#include "scenes/p003_bedroom/custum_action_after_place_ashbin.h"
#include "scenes/p003_bedroom/tests/bedroom_fixture.h"

namespace bedroom_test {
namespace {

using Bin = CustumActionAfterPlaceAshbin;

// Notes at its object's end whether the object's records were reset before.
class ResetWitness : public engine::Behaviour {
 public:
  // The journal line is written while the object is being destroyed, so it records the state at
  // that moment and survives the object. It ends in " reset" only if a SandboxObject is still
  // found and its isReset() is true; otherwise it ends in " kept".
  void OnDestroy() override {
    const auto* obj = GetComponent<Sandbox::SandboxObject>();
    Journal().push_back(gameObject()->Name() + (obj && obj->isReset() ? " reset" : " kept"));
  }
};

// The fixture puts a bin at (2, 1) whose settings are known numbers, so the tests can work out
// where something spat out may land. Drop calls the contact handler directly, and the tests then
// step the host to let the flight run.
class AshbinTest : public BedroomFixture {
 protected:
  AshbinTest() {
    binObj = Thing("Obj_P003_Ashbin", "P003Ashbin", {2, 1});
    GameObject::Create("Sounds", binObj->transform());
    bin = binObj->gameObject()->AddComponent<Bin>();
    bin->offset = {0, 0.3f, 0};
    bin->spitobj = {"Adult", "Pet"};
    bin->RandmX = {-0.4f, 0.4f};
    bin->RandmY = {-0.2f, 0.0f};
    for (const char* name : {"par1", "par2", "par3"}) {
      auto* p = GameObject::Create(name, binObj->transform())->AddComponent<engine::ParticleSystem>();
      // Stopped and cleared up front, so a system found playing later was started by a drop.
      p->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      (std::string(name) == "par1" ? bin->par1 : std::string(name) == "par2" ? bin->par2 : bin->par3) = p;
    }
  }
  // The behaviour argument is null, so the bin has to do its whole job from the receiver and the
  // dropped object alone.
  void Drop(SandboxObject* obj) { bin->StartCustomActionContact(binObj->mainSlot(), obj, nullptr); }
  // Both halves are needed for a drag to start: an enabled collider to be hit, and the drag
  // setting that permits it.
  static bool Touchable(SandboxObject* obj) {
    return obj->mainSlot()->eventCollider()->Enabled() && obj->configs().drag.canDrag;
  }
  bool Playing(const engine::Ref<engine::ParticleSystem>& p) const { return p->isPlaying(); }

  SandboxObject* binObj = nullptr;
  Bin* bin = nullptr;
};

TEST_F(AshbinTest, AToyFliesInUntouchableAndIsGoneWithWhatItHeldReset) {
  SandboxObject* box = Thing("Obj_P003_Box", "Box", {0, 0});
  SandboxSlot* inside = MakeSlot(box, "Inside", Tag::Floor, {0, 0}, {0.5f, 0.5f});
  SandboxObject* ball = Thing("Obj_P003_Ball", "Ball", {0, 0});
  Hold(inside, ball);
  // Taken before the drop because both objects are destroyed during the test. A Ref then tests
  // false, where a raw pointer would dangle.
  engine::Ref<SandboxObject> boxRef(box), ballRef(ball);

  Drop(box);
  EXPECT_EQ(Events("interact"), (std::vector<Lines>{{"None", "2", box->path(), binObj->path()}}));
  EXPECT_TRUE(Playing(bin->par3));
  EXPECT_FALSE(Playing(bin->par1));
  EXPECT_FALSE(Touchable(box)) << "while it flies";
  // The flight is checked just before and just after its end: at 0.45 s the box is alive, small
  // and silent, and at 0.55 s the lid's sound has played once.
  host.StepSeconds(0.45f);
  // Fatal on failure, because the next line reads the box's transform.
  ASSERT_TRUE(boxRef);
  EXPECT_LT(box->transform()->LocalScale().x, 0.3f) << "shrinking";
  EXPECT_EQ(sounds.Count(Bin::kDropSound), 0);
  host.StepSeconds(0.1f);
  EXPECT_EQ(sounds.played, (Lines{"Common_DropLitter@Sounds"}));
  // One more frame after the sound, by which time the box must be gone.
  host.Step();
  EXPECT_FALSE(boxRef) << "destroyed";
  EXPECT_FALSE(ballRef) << "with what it held";
}

// The bag sits in the box and the ball in the bag, so the reset has to go down two levels. Each
// object carries a witness, because none of them can be asked after the drop has destroyed it.
TEST_F(AshbinTest, TheResetReachesEveryHeldObjectDepthFirst) {
  SandboxObject* box = Thing("Obj_P003_Box", "Box");
  SandboxObject* bag = Thing("Obj_P003_Bag", "Bag");
  SandboxObject* ball = Thing("Obj_P003_Ball", "Ball");
  Hold(MakeSlot(box, "Inside", Tag::Floor, {0, 0}, {0.5f, 0.5f}), bag);
  Hold(MakeSlot(bag, "Inside", Tag::Floor, {0, 0}, {0.5f, 0.5f}), ball);
  for (SandboxObject* obj : {box, bag, ball}) obj->gameObject()->AddComponent<ResetWitness>();
  Drop(box);
  host.StepSeconds(0.6f);
  // Sorted so that the comparison does not depend on the order in which the three are destroyed.
  std::sort(Journal().begin(), Journal().end());
  EXPECT_EQ(Journal(), (Lines{"Obj_P003_Bag reset", "Obj_P003_Ball reset", "Obj_P003_Box reset"}));
}

TEST_F(AshbinTest, ADollOrABoxHoldingOneIsSpatOutAtFullSizeBelowTheBinAndCanBeDraggedAgain) {
  Doll doll = MakeDoll("Npc_Adult001", {-2, 0});
  SandboxObject* car = Thing("Obj_P003_ToyCar", "Car", {-4, 0});
  // The car's own variety, "Car", is not in spitobj; only the adult in its seat makes the bin
  // refuse it.
  Hold(MakeSlot(car, "HumanContainer", Tag::Seat, {0, 0}, {0.5f, 0.5f}), MakeDoll("Npc_Adult002", {-4, 0}).obj);
  for (SandboxObject* obj : {doll.obj, car}) {
    SCOPED_TRACE(obj->Name());
    engine::Ref<SandboxObject> ref(obj);
    // Read before the drop, since the flight shrinks the object and the check below needs the size
    // to return to.
    const Vector2 size = obj->initialLocalScale();
    Drop(obj);
    host.StepSeconds(0.6f);
    ASSERT_TRUE(ref) << "not destroyed";
    EXPECT_FALSE(obj->isReset());
    EXPECT_EQ(obj->localScale(), size);
    const Vector3 at = obj->transform()->Position();
    // The bin stands at x = 2 and RandmX is -0.4 to 0.4, so the landing x lies between 1.6 and
    // 2.4, with 1e-4 left for float rounding. The y limit is the bin's 1.0 less 0.5.
    EXPECT_GE(at.x, 2.0f - 0.4f - 1e-4f);
    EXPECT_LE(at.x, 2.0f + 0.4f + 1e-4f);
    EXPECT_LE(at.y, 1.0f - 0.5f + 1e-4f);
    EXPECT_TRUE(Touchable(obj));
  }
  EXPECT_TRUE(Playing(bin->par1) && Playing(bin->par2)) << "a doll dropped in";
  // One sound for each of the two drops: a refused object makes the lid sound too.
  EXPECT_EQ(sounds.Count(Bin::kDropSound), 2);
}

TEST_F(AshbinTest, TheSpitSearchLooksThroughEverySlotAtAnyDepth) {
  SandboxObject* box = Thing("Obj_P003_Box", "Box");
  SandboxObject* bag = Thing("Obj_P003_Bag", "Bag");
  SandboxObject* pet = Thing("Obj_P006_Dog", "Pet");
  // An empty slot made before the filled one: the search must get past it and not stop or fail
  // there.
  MakeSlot(box, "Empty", Tag::Floor, {0, 0}, {0.5f, 0.5f});
  Hold(MakeSlot(box, "Inside", Tag::Floor, {0, 0}, {0.5f, 0.5f}), bag);
  EXPECT_FALSE(bin->IsSpitOut(box));
  // The pet is two levels down, in the box's bag, and turns the answer for the same box from false
  // to true.
  Hold(MakeSlot(bag, "Pocket", Tag::Floor, {0, 0}, {0.5f, 0.5f}), pet);
  EXPECT_TRUE(bin->IsSpitOut(box));
}

// On the page's own records: the made toy is gone for good, the designer's comes back.
class AshbinResetTest : public saving_test::SavingTest {};

TEST_F(AshbinResetTest, AMadeToyDoesNotComeBackADesignerToyComesBackAtItsDesignPlace) {
  using saving_test::kBall;
  using saving_test::kBasket;
  RecordPtr designed = Designer(kBall, "P102", 5);
  designed->LocalPosition = Sandbox::Vec2T{0.5f, 0.5f};
  ShipDesigner("P102", {designed});
  Enter(PageNumber::P102);
  SandboxObject* placed = SceneObject(kBall, 5);
  // Moved away from its design place first, so that finding it at (0.5, 0.5) again shows a reset
  // and not a toy that was never moved.
  TakeOut(placed, {3, 0});
  SandboxObject* made = Make(kBasket, {1, 0});
  SandboxObject* binObj = Make(kBasket, {4, 0});
  Bin* bin = binObj->gameObject()->AddComponent<Bin>();
  // The ids are copied now because both objects are destroyed before the ids are compared.
  const std::string madeId = Id(made), placedId = Id(placed);

  bin->StartCustomActionContact(binObj->mainSlot(), made, nullptr);
  bin->StartCustomActionContact(binObj->mainSlot(), placed, nullptr);
  // Long enough for both flights to finish, so the page is left with the two toys already gone.
  host.StepSeconds(0.6f);
  Leave();

  Restore();
  const std::vector<std::string> live = LiveIds();
  EXPECT_EQ(std::count(live.begin(), live.end(), madeId), 0) << "gone for good";
  SandboxObject* again = SceneObject(kBall, 5);
  EXPECT_EQ(Id(again), placedId);
  EXPECT_EQ(again->objectSerializeInfo().LocalPosition, (Sandbox::Vec2T{0.5f, 0.5f})) << "at its design place";
}

}  // namespace
}  // namespace bedroom_test
