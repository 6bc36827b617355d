// The grooming tools: the broom sweeps each dung object after its own second of touch, from the
// ground quietly and from a doll's hand with an event; the particle shows for the whole drag.

#include "scenes/p106_horse/custom_action_after_drag_horse_tool.h"
#include "scenes/p106_horse/tests/stable_fixture.h"

namespace stable_test {
namespace {

// Writes the holds a doll is told of.
class HoldJournal : public engine::Behaviour, public Sandbox::ICustomActionHold {
 public:
  void EnterCustomActionHold(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionHold(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  // Joins slot and object, so a Poop let go by HandR is written as "HandR<Poop".
  void EndCustomActionHold(SandboxSlot* slot, SandboxObject* obj, Sandbox::SandboxBehaviour*) override {
    ended.push_back(slot->gameObject()->Name() + "<" + obj->Name());
  }
  std::vector<std::string> ended;
};

class BroomTest : public StableFixture {
 protected:
  // The settings are filled in before the first step, so the tool already has its particle and
  // flags when it first runs in a frame.
  BroomTest() {
    broomObject = Thing("Broom", "HorseTool", "Broom");
    particle = GameObject::Create("Dust", broomObject->transform());
    broom = broomObject->gameObject()->AddComponent<CustomActionAfterDragHorseTool>();
    broom->par = particle;
    broom->playParWhenValid = true;
    host.Step();
  }
  // Calls the contact hook directly instead of moving colliders together. Leave has to pass the
  // same main slot, since the tool tells its touches apart by slot.
  void Touch(SandboxObject* dung) { broom->EnterCustomActionContact(dung->mainSlot(), broomObject, nullptr); }
  void Leave(SandboxObject* dung) { broom->EndCustomActionContact(dung->mainSlot(), broomObject, nullptr); }

  SandboxObject* broomObject = nullptr;
  GameObject* particle = nullptr;
  CustomActionAfterDragHorseTool* broom = nullptr;
};

TEST_F(BroomTest, EachDungGoesAfterItsOwnSecondOfTouch) {
  EXPECT_FALSE(particle->ActiveSelf()) << "hidden at creation";
  broom->StartCustomActionDrag(nullptr, broomObject, nullptr);
  // Held as Refs because the dung is destroyed during the test; a Ref then turns false where a
  // plain pointer would dangle.
  engine::Ref<SandboxObject> first = Thing("Poop1", "HorsePoop");
  engine::Ref<SandboxObject> second = Thing("Poop2", "HorsePoop");
  Touch(first.Get());
  EXPECT_TRUE(particle->ActiveSelf());
  host.StepSeconds(0.5f);
  Touch(second.Get());
  // Poop1 has now been touched for 0.5 + 0.55 = 1.05 s and is gone, while Poop2 has 0.55 s. The
  // next half second brings Poop2 to 1.05 s.
  host.StepSeconds(0.55f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  host.StepSeconds(0.5f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(Events("interact").empty()) << "dung on the ground goes quietly";
}

// The two touches of 0.8 s would add up to 1.6 s if time were carried over. The dung has to
// survive both and go only at 0.8 + 0.25 = 1.05 s of the second touch.
TEST_F(BroomTest, LeavingADungStartsItsSecondAgain) {
  broom->StartCustomActionDrag(nullptr, broomObject, nullptr);
  engine::Ref<SandboxObject> dung = Thing("Poop", "HorsePoop");
  Touch(dung.Get());
  host.StepSeconds(0.8f);
  Leave(dung.Get());
  // No value, rather than a time of zero, is what a dung that is not being touched reports.
  EXPECT_FALSE(broom->SweepTime(dung->mainSlot()).has_value());
  EXPECT_FALSE(particle->ActiveSelf());
  Touch(dung.Get());
  host.StepSeconds(0.8f);
  EXPECT_TRUE(dung);
  host.StepSeconds(0.25f);
  EXPECT_FALSE(dung);
}

// The journal sits on the doll, not on the hand or the dung, because it is the doll that must hear
// that the hold ended. The slot must be empty too, so that no destroyed object stays listed in it.
TEST_F(BroomTest, DungInADollsHandIsTakenFromItWithAnEvent) {
  SandboxObject* doll = Thing("Girl", "Adult");
  auto* holds = doll->gameObject()->AddComponent<HoldJournal>();
  SandboxSlot* hand = MakeSlot(doll, "HandR", Tag::Hand, {0.5f, 0}, {0.3f, 0.3f});
  engine::Ref<SandboxObject> dung = Thing("Poop", "HorsePoop");
  Hold(hand, dung.Get());
  broom->StartCustomActionDrag(nullptr, broomObject, nullptr);
  Touch(dung.Get());
  host.StepSeconds(1.05f);
  EXPECT_FALSE(dung);
  EXPECT_TRUE(hand->objects().empty());
  EXPECT_EQ(holds->ended, (std::vector<std::string>{"HandR<Poop"}));
  ASSERT_EQ(Events("interact").size(), 1u);
  // Field 2 names the tool and field 3 the dung it swept.
  EXPECT_EQ(Events("interact")[0][2], "Objects/Broom.prefab");
  EXPECT_EQ(Events("interact")[0][3], "Objects/Poop.prefab");
}

// With playParWhenValid off, a contact still switches isContactingHourse on and off but must leave
// the particle alone; it goes out only at the end of the drag.
TEST_F(BroomTest, WithoutValidTouchesTheParticleShowsForTheWholeDrag) {
  broom->playParWhenValid = false;
  broom->playSoundWhenDragging = true;
  broom->draggingSound = "P106Horse_Brush";
  broom->StartCustomActionDrag(nullptr, broomObject, nullptr);
  EXPECT_TRUE(particle->ActiveSelf());
  SandboxObject* horse = Horse();
  broom->EnterCustomActionContact(horse->mainSlot(), broomObject, nullptr);
  EXPECT_TRUE(broom->isContactingHourse);
  broom->EndCustomActionContact(horse->mainSlot(), broomObject, nullptr);
  EXPECT_FALSE(broom->isContactingHourse);
  EXPECT_TRUE(particle->ActiveSelf());
  broom->Drag(nullptr, broomObject, nullptr);
  broom->EndCustomActionDrag(nullptr, broomObject, nullptr);
  EXPECT_FALSE(particle->ActiveSelf());
  // Two plays in all over the start, one contact, one Drag call and the end.
  EXPECT_EQ(sounds.Count("P106Horse_Brush"), 2);
}

}  // namespace
}  // namespace stable_test
