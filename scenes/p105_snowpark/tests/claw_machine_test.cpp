// The claw machine: presses that stop at the limits and replace each other, a grab that is won or
// dropped by its drop rate, and the caught figure held fast while the claw carries it.

#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "foundation/utilities.h"
#include "scenes/p105_snowpark/custom_action_doll_machine.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"
#include "state/scene_model.h"

namespace ride_test {
namespace {

using Strings = std::vector<std::string>;
using Machine = CustomActionDollMachine;

// Plays the claw machine through its buttons and through MoveClaw, with small stand-alone figures
// as the things to catch. The constructor makes one figure template per doll number and answers
// asset requests from the content map, so the machine finds a figure under whichever DollPath it
// asks for. MakeMachine then wires up a machine with short, round timings, and the tests step the
// host to moments between its phases. The drop rate is set to 0 or 100, which makes the outcome of
// a grab certain whatever the random seed.
class ClawMachineTest : public RideFixture {
 protected:
  ClawMachineTest() {
    // The object system's access to the objects' own records.
    Sandbox::SandboxStartUp::Run();
    for (int n = 1; n <= Machine::kDollCount; ++n) {
      GameObject* doll = engine::ObjectTemplate::Create("LittleDoll");
      Configure(doll->AddComponent<SandboxObject>(), doll, {{"_path", Machine::DollPath(n)}, {"_variety", "Toy"}});
      GameObject* main = GameObject::Create("Main", doll->transform());
      main->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
      Configure(main->AddComponent<SandboxSlot>(), doll, {{"_isMain", true}});
      content[Machine::DollPath(n)] = doll;
    }
    // The first function loads and answers null for a path not in the map; the second only tells
    // whether a path exists. Both must read the same map, or an asset could be reported present
    // and then fail to load.
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P105);
  }
  // The access functions capture this fixture but are held outside it, so they are cleared here;
  // left in place, they would read a destroyed map.
  ~ClawMachineTest() override { Utilities::SetAssetAccess({}); }

  // A machine whose carriage runs from x -1 to 1 in presses of 0.5 at 1 unit a second.
  Machine* MakeMachine(int dropRate) {
    SandboxObject* obj = NewObject("ClawMachine", {20, 0, 0}, nullptr, {{"_path", "Objects/ClawMachine.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {3, 3}, {{"_isMain", true}});
    auto* machine = obj->gameObject()->AddComponent<Machine>();
    machine->LeftButton = NewSlot(obj, "Left", {-1, -1.5f, 0}, {0.3f, 0.3f});
    machine->RightButton = NewSlot(obj, "Right", {0, -1.5f, 0}, {0.3f, 0.3f});
    machine->StartButton = NewSlot(obj, "Start", {1, -1.5f, 0}, {0.3f, 0.3f});
    machine->GreenLight = GameObject::Create("GreenLight", obj->transform());
    machine->GreenLight->SetActive(false);
    GameObject* claw = GameObject::Create("Claw", obj->transform());
    claw->transform()->SetLocalPosition({0, 1, 0});
    machine->Claw = claw->transform();
    machine->ClawPart01 = GameObject::Create("Cable", claw->transform())->AddComponent<engine::SpriteRenderer>();
    machine->ClawPart01->SetSize({0.05f, 0.2f});
    GameObject* head = GameObject::Create("Head", claw->transform());
    machine->ClawPart02 = head->transform();
    machine->DollPos = GameObject::Create("DollPos", head->transform())->transform();
    machine->LeftClawPart = GameObject::Create("FingerL", head->transform())->transform();
    machine->RightClawPart = GameObject::Create("FingerR", head->transform())->transform();
    machine->DropPos = GameObject::Create("Chute", obj->transform())->transform();
    // The chute lies at 1.2, past the carriage limit of 1, so the carriage ends a won grab at 1
    // while the figure comes to rest at the chute itself.
    machine->DropPos->SetLocalPosition({1.2f, -1, 0});
    machine->MinX = -1;
    machine->MaxX = 1;
    // A press of 0.5 at speed 1 takes 0.5 seconds, the time the press tests wait for.
    machine->MoveDis = 0.5f;
    machine->MaxY = 1.5f;
    machine->MoveSpeedX = 1;
    machine->MoveTimeY = 1;
    machine->ShakeTime = 0.5f;
    machine->RotateTime = 0.25f;
    machine->DropTime = 0.5f;
    machine->DropRate = dropRate;
    // Parts, limits and times are all in place before the object is activated and takes its first
    // step.
    Activate(obj);
    host.Step();
    return machine;
  }
  float ClawX(Machine* m) const { return m->Claw->LocalPosition().x; }
  // The grab to its end: down 1, hold 1, up 1, shake 0.5, then a drop of 0.5 or the way to the
  // chute (at most 2), open and release 0.75.
  void Grab(Machine* m) {
    m->StartButton->onClick().Invoke();
    host.StepSeconds(7.0f);
  }

  std::map<std::string, engine::Object*> content;
};

TEST_F(ClawMachineTest, APressBeyondALimitStopsThereInTheFullPressTime) {
  Machine* m = MakeMachine(0);
  struct Case {
    float from, dis, to;
  };
  // From 0.8 a press of 0.5 would reach 1.3 and is held to 1; from -0.9 it would reach -1.4 and is
  // held to -1. The third case meets no limit.
  for (const Case& c : {Case{0.8f, 0.5f, 1.0f}, Case{-0.9f, -0.5f, -1.0f}, Case{0.0f, 0.5f, 0.5f}}) {
    m->Claw->SetLocalPosition({c.from, 1, 0});
    m->MoveClaw(c.dis);
    host.StepSeconds(0.25f);
    EXPECT_LT(std::abs(ClawX(m) - c.to), std::abs(c.from - c.to)) << "on its way";
    // This tells a fixed press time from a fixed speed: the 0.2 units from 0.8 to 1 would be done
    // after 0.2 seconds at speed 1, yet the claw is still moving after 0.25.
    EXPECT_NE(ClawX(m), c.to) << "still moving half way through the press time";
    host.StepSeconds(0.27f);
    EXPECT_NEAR(ClawX(m), c.to, 1e-4f);
  }
  EXPECT_EQ(sounds.played.back(), "P105SnowPark_GrabMachine_Move_Stop");
}

TEST_F(ClawMachineTest, ASecondPressReplacesTheMoveFromWhereTheCarriageIs) {
  Machine* m = MakeMachine(0);
  m->RightButton->onClick().Invoke();
  host.StepSeconds(0.25f);
  const float midway = ClawX(m);
  ASSERT_GT(midway, 0.0f);
  m->LeftButton->onClick().Invoke();
  host.StepSeconds(0.55f);
  // The target counts from where the second press found the carriage: from about 0.25 it goes to
  // about -0.25. Counting from the first press's target of 0.5 would end at 0 instead.
  EXPECT_NEAR(ClawX(m), midway - 0.5f, 0.02f);
  EXPECT_EQ(engine::Tweens::Kill(Machine::kMoveId), 0) << "the first move is gone";
}

TEST_F(ClawMachineTest, WithDropRateZeroEveryGrabIsWonAndTheFigureStaysInTheChute) {
  Machine* m = MakeMachine(0);
  for (int seed = 0; seed < 3; ++seed) {
    // A different seed for each round shows that the win does not hang on one lucky draw.
    engine::Random::InitState(static_cast<uint32_t>(seed));
    m->Claw->SetLocalPosition({-0.5f, 1, 0});
    m->StartButton->onClick().Invoke();
    // The claw needs 1 second to go down, so at 1.1 it has just closed on a figure and is still in
    // its hold.
    host.StepSeconds(1.1f);
    Sandbox::SandboxObject* doll = m->caught();
    ASSERT_TRUE(doll);
    EXPECT_TRUE(m->BeginClaw);
    EXPECT_TRUE(m->GreenLight->ActiveSelf());
    EXPECT_FALSE(doll->configs().drag.canDrag) << "it cannot be dragged out of the claw";
    // Both presses fall in the middle of a grab and must change nothing: the checks below still
    // find the carriage at the chute end and this same figure as the prize.
    m->LeftButton->onClick().Invoke();
    m->StartButton->onClick().Invoke();
    host.StepSeconds(6.0f);
    EXPECT_FALSE(m->BeginClaw);
    EXPECT_FALSE(m->GreenLight->ActiveSelf());
    EXPECT_NEAR(ClawX(m), 1.0f, 1e-4f) << "the carriage stays at the chute end";
    EXPECT_EQ(doll->transform()->Parent(), world->transform()) << "the prize is handed to the world";
    const engine::Vector3 chute = m->DropPos->Position();
    EXPECT_NEAR(doll->transform()->Position().x, chute.x, 1e-4f) << "where it lies in the chute";
    EXPECT_NEAR(doll->transform()->Position().y, chute.y, 1e-4f);
    // The position in the record may be unset, so this stops the test before the lines below read
    // through it.
    ASSERT_TRUE(doll->objectSerializeInfo().LocalPosition);
    // The record holds a place relative to the world object, so the world's own position is taken
    // off the chute's.
    EXPECT_NEAR(doll->objectSerializeInfo().LocalPosition->X, chute.x - world->transform()->Position().x, 1e-4f)
        << "its record keeps that place for the next visit";
    EXPECT_NEAR(doll->objectSerializeInfo().LocalPosition->Y, chute.y - world->transform()->Position().y, 1e-4f);
    EXPECT_TRUE(doll->configs().drag.canDrag) << "the prize is the child's";
    EXPECT_EQ(doll->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
    EXPECT_EQ(sounds.played.back(), "P105SnowPark_GrabMachine_Get");
  }
  // Three prizes were won, and none is still a child of the chute, since each was moved to the
  // world.
  EXPECT_EQ(m->DropPos->ChildCount(), 0);
}

TEST_F(ClawMachineTest, WithDropRateAHundredEveryGrabIsDroppedAndLeavesNoRecord) {
  Machine* m = MakeMachine(100);
  for (int seed = 0; seed < 3; ++seed) {
    engine::Random::InitState(static_cast<uint32_t>(seed));
    m->StartButton->onClick().Invoke();
    host.StepSeconds(1.1f);
    // A Ref is needed because the figure is destroyed during the wait below; it then tests false,
    // where a plain pointer would dangle.
    engine::Ref<SandboxObject> doll = m->caught();
    ASSERT_TRUE(doll);
    // Taken while the figure still exists, so that its record can be read after the figure has
    // gone.
    Sandbox::SandboxObjectDataPtr record = doll->objectSerializeInfoPtr();
    // Down, hold and up take 3 seconds, shake and drop 0.5 each, so a lost grab is over after 4;
    // the test looks at 4.3.
    host.StepSeconds(3.2f);
    EXPECT_FALSE(m->BeginClaw);
    EXPECT_FALSE(doll) << "the dropped figure is gone";
    EXPECT_TRUE(record->IsDestroyed) << "and its record with it: the next save leaves it out";
  }
  EXPECT_EQ(m->DropPos->ChildCount(), 0);
}

}  // namespace
}  // namespace ride_test
