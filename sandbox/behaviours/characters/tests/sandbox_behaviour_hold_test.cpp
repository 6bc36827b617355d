// Holding in a doll's hand: which objects a hand takes and when, the pose in each hand, the other
// hand of a two-handed object, the holder's hooks, the replaced object and the silent restore.

#include <algorithm>

#include "sandbox/behaviours/characters/sandbox_behaviour_hold.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_sleep.h"
#include "sandbox/behaviours/characters/tests/character_behaviour_fixture.h"

namespace characters_test {
namespace {

using Sandbox::SandboxBehaviourHold;
using Sandbox::SandboxBehaviourSleep;

class HoldTest : public CharacterTest {
 protected:
  HoldTest() {
    mum = Doll("Mum", {0, 0});
    left = MakeSlot(mum, "HandL", Tag::Hand, {-1, 0}, {0.5f, 0.5f});
    right = MakeSlot(mum, "HandR", Tag::Hand, {1, 0}, {0.5f, 0.5f});
  }
  static SandboxBehaviourHold* HoldOf(SandboxSlot* hand, SandboxObject* obj) {
    return Of<SandboxBehaviourHold>(BehaviourType::Hold, hand, obj);
  }
  // A hold giver at the right hand, with `hold` settings and `more` settings.
  SandboxObject* Item(const std::string& name, Json hold = Json::object(), Json more = Json::object()) {
    Json configs = Giver("hold", std::move(hold));
    configs.update(more);
    return MakeObject(name, {1, 0}, {0.4f, 0.4f}, {{"_configs", configs}});
  }

  SandboxObject* mum;
  SandboxSlot* left;
  SandboxSlot* right;
};

TEST_F(HoldTest, OnlyHoldGiversOfferedToAHandArePaired) {
  struct Case {
    bool isGiver;
    Tag tag;
    bool paired;
  };
  int n = 0;
  for (const Case& c : {Case{true, Tag::Hand, true}, Case{false, Tag::Hand, false}, Case{true, Tag::Seat, false},
                        Case{true, Tag::None, false}}) {
    SandboxSlot* slot = MakeSlot(mum, "Slot" + std::to_string(n), c.tag, {0, 0}, {1, 1});
    SandboxObject* obj = MakeObject("Obj" + std::to_string(n++), {0, 0}, {1, 1},
                                    {{"_configs", {{"hold", {{"isGiver", c.isGiver}}}}}});
    EXPECT_EQ(HoldOf(slot, obj) != nullptr, c.paired) << n;
  }
}

// The hand reaches from 0.75 to 1.25 in x and -0.25 to 0.25 in y. The cup lies right on it. The
// pin spans 1.175 to 1.225 and misses the hand's centre at (1, 0), but its own centre is inside
// the hand, and one direction is enough. The far object begins at x 2.8.
TEST_F(HoldTest, TheObjectMustCoverTheHandOrTheHandTheObject) {
  SandboxObject* cup = Item("Cup");
  EXPECT_TRUE(HoldOf(right, cup)->Overlap());
  // A small object whose centre lies in the hand, the hand's centre outside it.
  SandboxObject* pin = MakeObject("Pin", {1.2f, 0.2f}, {0.05f, 0.05f}, {{"_configs", Giver("hold")}});
  EXPECT_TRUE(HoldOf(right, pin)->Overlap());
  SandboxObject* far = MakeObject("Far", {3, 0}, {0.4f, 0.4f}, {{"_configs", Giver("hold")}});
  EXPECT_FALSE(HoldOf(right, far)->Overlap());
}

TEST_F(HoldTest, AHandTakesAnObjectOnlyWhenBothSidesLetItAndThereIsRoom) {
  struct Case {
    const char* what;
    bool giverCanHold, holderCanHold, handFull;
    bool enabled;
  };
  const Case cases[] = {
      {"free", true, true, false, true},
      {"the object may not be held", false, true, false, false},
      {"the doll may not hold", true, false, false, false},
      {"the hand is full", true, true, true, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxSlot* hand = MakeSlot(mum, "Hand" + std::to_string(n), Tag::Hand, {1, 0}, {0.5f, 0.5f});
    SandboxObject* cup = Item("Cup" + std::to_string(n++), {{"canHold", c.giverCanHold}});
    // Set in each case, because mum is shared and the false of the third row would otherwise still
    // hold in the fourth and hide what the full hand does.
    mum->configs().hold.canHold = c.holderCanHold;
    if (c.handFull) Hold(hand, MakeObject("Full" + std::to_string(n), {1, 0}, {0.1f, 0.1f}));
    EXPECT_EQ(HoldOf(hand, cup)->IsEnabled(), c.enabled) << c.what;
  }
}

TEST_F(HoldTest, AnObjectCarryingADollAnywhereIsRefused) {
  SandboxObject* chair = Item("Chair");
  SandboxSlot* seat = MakeSlot(chair, "Seat", Tag::Seat, {0, 0}, {0.4f, 0.4f});
  SandboxObject* cushion = MakeObject("Cushion", {1, 0}, {0.2f, 0.2f});
  SandboxSlot* top = MakeSlot(cushion, "Top", Tag::Seat, {0, 0}, {0.2f, 0.2f});
  // Cargo as such is no obstacle: the chair is still enabled with a cushion on its seat. Only when
  // a doll sits on the cushion, two slots below the chair, is it refused, so the check has to go
  // down through the held objects.
  Hold(seat, cushion);
  EXPECT_TRUE(HoldOf(right, chair)->IsEnabled());
  Hold(top, Doll("Kid", {1, 0}));
  EXPECT_FALSE(HoldOf(right, chair)->IsEnabled());
  EXPECT_FALSE(HoldOf(left, chair)->IsEnabled());
}

TEST_F(HoldTest, ATwoHandedObjectNeedsTheOtherHandFree) {
  SandboxObject* tray = Item("Tray", {{"useBothHands", true}});
  EXPECT_TRUE(HoldOf(right, tray)->IsEnabled());
  Hold(left, MakeObject("Apple", {-1, 0}, {0.1f, 0.1f}));
  EXPECT_FALSE(HoldOf(right, tray)->IsEnabled());
  EXPECT_TRUE(HoldOf(right, Item("Cup"))->IsEnabled()) << "a one-handed object does not care";
}

// All three dolls have the variety Adult; grown-up or child is told by the generator on the main
// slot. Girl's hand takes a cup, so her refusal is about the doll offered and not about the hand.
TEST_F(HoldTest, OnlyADollWithAGrownUpBodyTakesADoll) {
  SandboxObject* kid = Doll("Kid", {1, 0}, false, Giver("hold"), {0.4f, 0.4f});
  EXPECT_TRUE(HoldOf(right, kid)->IsEnabled());
  SandboxObject* girl = Doll("Girl", {5, 0}, false);
  SandboxSlot* small = MakeSlot(girl, "HandR", Tag::Hand, {1, 0}, {0.5f, 0.5f});
  EXPECT_FALSE(HoldOf(small, kid)->IsEnabled());
  EXPECT_TRUE(HoldOf(small, Item("Cup"))->IsEnabled());
}

TEST_F(HoldTest, ASleepingDollTakesNothingUntilItIsWoken) {
  SandboxObject* bed = MakeObject("Bed", {0, -5}, {3, 1});
  SandboxSlot* mattress = MakeSlot(bed, "Mattress", Tag::Bed, {0, 0}, {3, 1});
  mum->configs().sleep.isGiver = true;
  SandboxObject* cup = Item("Cup");
  // Mum is the giver in this pair and the mattress the receiver, while in the hold she is the
  // receiver. The sleep she started as giver must therefore be seen from the other role, and End
  // must clear it.
  auto* sleep = Started(Of<SandboxBehaviourSleep>(BehaviourType::Sleep, mattress, mum));
  EXPECT_FALSE(HoldOf(right, cup)->IsEnabled());
  sleep->End();
  EXPECT_TRUE(HoldOf(right, cup)->IsEnabled());
}

TEST_F(HoldTest, EachHandTurnsAndMirrorsTheObjectByItsSettingsAndARestoreShowsTheSamePose) {
  struct Case {
    const char* hand;
    bool isStick, isFlip, useBothHands;
    float angle;
    float x;
    bool mirrored;
  };
  // With holdAngle 30 and offset (0.3, 0.1), the right hand gives 360 - 30 = 330 and x -0.3; a
  // stick is turned half a circle further, 330 - 180 = 150. A flip mirrors the object in x and
  // gives -30, and a two-handed object keeps its own 30. The left hand uses 30 and x 0.3 as set
  // and ignores stick and flip. The y offset is the same in all rows.
  const Case cases[] = {
      {"HandR", false, false, false, 330, -0.3f, false},
      {"HandR", true, false, false, 150, -0.3f, false},
      {"HandR", false, true, false, -30, -0.3f, true},
      {"HandR", false, false, true, 30, -0.3f, false},
      {"HandL", false, false, false, 30, 0.3f, false},
      {"HandL", true, true, false, 30, 0.3f, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxSlot* hand = c.hand == std::string("HandR") ? right : left;
    SandboxObject* toy = Item("Toy" + std::to_string(n++),
                              {{"holdAngle", 30}, {"holdOffset", {{"x", 0.3f}, {"y", 0.1f}}}, {"isFlip", c.isFlip},
                               {"useBothHands", c.useBothHands}},
                              {{"property", {{"isStick", c.isStick}}}});
    const std::string label = std::string(c.hand) + " stick " + std::to_string(c.isStick) + " flip " +
                              std::to_string(c.isFlip) + " both " + std::to_string(c.useBothHands);
    SandboxBehaviourHold* hold = Started(HoldOf(hand, toy));
    // Compared as a raw number, so -30 and 330 are different results here, while the rotation
    // check below folds both to the same angle.
    EXPECT_NEAR(hold->HoldAngle(), c.angle, 1e-4f) << label;
    host.StepSeconds(0.3f);
    EXPECT_EQ(toy->transform()->Parent(), hand->transform());
    EXPECT_NEAR(Turned(toy->localEulerAngles()), Turned(c.angle), 1e-2f) << label;
    EXPECT_NEAR(toy->localPosition().x, c.x, 1e-4f) << label;
    EXPECT_NEAR(toy->localPosition().y, 0.1f, 1e-4f) << label;
    EXPECT_NEAR(toy->localScale().x, c.mirrored ? -1.0f : 1.0f, 1e-4f) << label;
    hold->End();

    // Throws the pose off, so that the values checked next can only come from the restore. No time
    // is stepped after DeserializeStart: it has to set the pose at once.
    toy->SetLocalPosition({2, 2});
    toy->SetLocalEulerAngles(0);
    toy->SetLocalScale({1, 1});
    hold->DeserializeStart();
    EXPECT_NEAR(Turned(toy->localEulerAngles()), Turned(c.angle), 1e-2f) << label;
    EXPECT_NEAR(toy->localPosition().x, c.x, 1e-4f) << label;
    EXPECT_NEAR(toy->localScale().x, c.mirrored ? -1.0f : 1.0f, 1e-4f) << label;
    hold->End();
    // A two-handed hold leaves the left hand with the tag None after End. Without this reset the
    // HandL rows that follow the two-handed one would get no behaviour.
    left->SetSlotTag(Tag::Hand);
    right->SetSlotTag(Tag::Hand);
  }
}

// Start on the right hand takes the Hand tag off the left, so a later lookup there finds no hold
// pair; putting the tag back is enough for the same apple to be paired.
TEST_F(HoldTest, ATwoHandedObjectClosesTheOtherHandAndOnlyTheDollsHookOpensItAgain) {
  SandboxObject* tray = Item("Tray", {{"useBothHands", true}});
  SandboxObject* apple = MakeObject("Apple", {-1, 0}, {0.1f, 0.1f}, {{"_configs", Giver("hold")}});
  SandboxBehaviourHold* hold = Started(HoldOf(right, tray));
  EXPECT_EQ(left->slotTag(), Tag::None);
  EXPECT_EQ(HoldOf(left, apple), nullptr) << "a pair never made with the closed hand is refused";
  hold->End();
  // Kept as the game has it: the behaviour leaves the tag to the doll's hold hook, which the fake
  // here does not restore.
  EXPECT_EQ(left->slotTag(), Tag::None);
  left->SetSlotTag(Tag::Hand);
  EXPECT_NE(HoldOf(left, apple), nullptr);
}

TEST_F(HoldTest, TheHolderHearsEnterAndEndOnlyWithAnEmptyHandAndTheObjectIsSavedOnceInPlace) {
  SandboxObject* cup = Item("Cup");
  cup->gameObject()->AddComponent<CharacterHooks>();
  Take();
  SandboxBehaviourHold* hold = HoldOf(right, cup);
  hold->Enter(nullptr);
  EXPECT_EQ(Take(), Lines{"Mum.holdEnter:Mum<Cup"});
  hold->Start(nullptr, nullptr);
  EXPECT_EQ(Take(), Lines{"Mum.holdStart:Mum<Cup"}) << "the held object's own hooks are not called";
  EXPECT_EQ(Saves(), 0);
  host.StepSeconds(0.3f);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(cup->objectSerializeInfo().BelongSlotInfo->SlotId, "HandR");
  // As the drag does: out of the hand first, then ended.
  right->RemoveObject(cup, nullptr);
  // The end hook is called here because the hand is already empty; the replacement test below
  // shows the same call staying silent while another object is in the hand.
  hold->End();
  EXPECT_EQ(Take(), Lines{"Mum.holdEnd:Mum<Cup"});

  Hold(right, MakeObject("Spoon", {1, 0}, {0.1f, 0.1f}));
  hold->Enter(nullptr);
  EXPECT_TRUE(Take().empty()) << "no enter hook over a hand that already holds something";
}

TEST_F(HoldTest, ANewObjectInARoomyHandReplacesTheOldOneWhichFallsWithoutEndingThePose) {
  // Place and Swimming refuse each pair and Ground accepts only slots tagged Ground, so the
  // replaced cup has the floor below to fall to. The script's onStart puts it into the slot, which
  // is what belongSlot checks later.
  Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
  Scripts()[BehaviourType::Ground].onStart = [](SandboxBehaviour& b) { b.receiver()->AddObject(b.giver(), true); };
  SandboxObject* floor = MakeObject("Floor", {0, -4}, {20, 1});
  SandboxSlot* ground = MakeSlot(floor, "Ground", Tag::Ground, {0, 0}, {20, 1});
  // Room for two, so the single object left at the end is the work of the replacement and not of a
  // full slot.
  SandboxSlot* bag = MakeSlot(mum, "HandBag", Tag::Hand, {0, 1}, {0.5f, 0.5f}, {{"_maxObjectCount", 2}});
  SandboxObject* cup = Item("Cup");
  SandboxObject* spoon = Item("Spoon");
  SandboxBehaviourHold* first = Started(HoldOf(bag, cup));
  host.StepSeconds(0.3f);
  Take();
  Started(HoldOf(bag, spoon));
  EXPECT_EQ(bag->objects().size(), 1u);
  EXPECT_EQ(bag->objects().front().Get(), spoon);
  EXPECT_EQ(first->status(), BehaviourStatus::Ended);
  EXPECT_EQ(cup->belongSlot(), ground);
  const Lines lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Mum.holdEnd:Mum<Cup"), 0) << "the pose stays";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ground.start"), 1);
}

TEST_F(HoldTest, AHoldEndedBeforeTheObjectArrivesIsNotSaved) {
  SandboxObject* cup = Item("Cup");
  SandboxBehaviourHold* hold = Started(HoldOf(right, cup));
  // One step only, so the cup is still on its way when the hold ends; the 0.5 seconds afterwards
  // are longer than the 0.3 in which a hold saves elsewhere, so a pending save would have shown.
  host.Step();
  right->RemoveObject(cup, nullptr);
  hold->End();
  host.StepSeconds(0.5f);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(HoldTest, ARestoreCallsTheHoldersEnterAndStartOnceWithoutSavingOrReplacing) {
  SandboxSlot* bag = MakeSlot(mum, "HandBag", Tag::Hand, {0, 1}, {0.5f, 0.5f}, {{"_maxObjectCount", 2}});
  SandboxObject* cup = Item("Cup");
  Hold(bag, cup);
  SandboxObject* spoon = Item("Spoon");
  Take();
  // No Enter call comes first: DeserializeStart itself calls both hooks in order. The cup stays
  // beside the spoon, unlike after Start, where the newcomer drives the old object out.
  HoldOf(bag, spoon)->DeserializeStart();
  EXPECT_EQ(Take(), (Lines{"Mum.holdEnter:Mum<Spoon", "Mum.holdStart:Mum<Spoon"}));
  EXPECT_EQ(bag->objects().size(), 2u);
  EXPECT_EQ(cup->belongSlot(), bag);
  host.StepSeconds(0.5f);
  EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace characters_test
