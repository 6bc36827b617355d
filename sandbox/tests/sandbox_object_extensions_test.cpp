// Where a released object falls: the cast down (or else up) through the slots under it, and the
// holder walk by variety.

#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace sandbox_test {
namespace {

using Sandbox::SandboxObjectExtensions;

// Sets up a small scene to cast through. The ground spans x from -20 to 20 with its upper edge at
// -4.5. The table covers x from -2 to 2, its body reaching up to -1.5 and its Top slot to -1.4.
// The cup starts above both, and scripted filters decide which slot takes which kind of behaviour.
class CastTest : public BehaviourFixture {
 protected:
  CastTest() {
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    table = MakeObject("Table", {0, -2}, {4, 1});
    top = MakeSlot(table, "Top", Tag::None, {0, 0.5f}, {4, 0.2f});
    cup = MakeObject("Cup", {0, 3});
    // Ground slots take ground behaviours, the other slots but objects' bodies place behaviours;
    // nothing swims.
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot* r, SandboxObject*) {
      return r->slotTag() != Tag::Ground && !r->isMain();
    };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }
  // The receiver's object and the kind the cast found from `from`, or "none".
  std::string Cast(Vector2 from, Vector2 direction = {0, -1}) {
    // The cast starts at the point passed in, not at the cup, so the cup need not be moved between
    // checks.
    std::optional<BehaviourArgs> args = SandboxObjectExtensions::CastBehaviour(cup, from, direction);
    if (!args) return "none";
    SandboxSlot* r = args->targetBehaviour->receiver();
    return r->sandboxObject()->Name() + "/" + r->Name() + ":" +
           std::string(Sandbox::BehaviourTypeName(args->targetBehaviour->type()));
  }

  SandboxObject* ground;
  SandboxObject* table;
  SandboxSlot* top;
  SandboxObject* cup;
};

TEST_F(CastTest, TheNearestSlotThatTakesTheObjectWins) {
  EXPECT_EQ(Cast({0, 3}), "Table/Top:Place") << "the table's top lies above the table's body";
  EXPECT_EQ(Cast({10, 3}), "Ground/Body:Ground") << "beside the table only the ground";
  // The ground lies above this point, yet the result is none: this call searches just the
  // direction it is given and does not turn round by itself.
  EXPECT_EQ(Cast({10, -10}), "none") << "nothing below";
  EXPECT_EQ(Cast({10, -10}, {0, 1}), "Ground/Body:Ground");
}

TEST_F(CastTest, FloorPlacesLockedSlotsAndTheObjectsOwnSlotsArePassedOver) {
  // The place filter still admits a Floor slot, as it refuses just Ground slots and main slots, so
  // the refusal comes from the code under test.
  top->SetSlotTag(Tag::Floor);
  EXPECT_EQ(Cast({0, 3}), "Ground/Body:Ground") << "a floor slot takes no place";
  top->SetSlotTag(Tag::None);
  // The lock is on the table and not on its Top slot; a slot is passed over when its object is
  // locked.
  table->interactiveLockers().Add(table);
  EXPECT_EQ(Cast({0, 3}), "Ground/Body:Ground") << "a locked slot";
  table->interactiveLockers().Remove(table);
  cup->interactiveLockers().Add(cup);
  EXPECT_EQ(Cast({0, 3}), "none") << "a locked object lands nowhere";
  cup->interactiveLockers().Remove(cup);
  EXPECT_EQ(Cast({0, 3}), "Table/Top:Place");

  // The cup's own lid, and the top of a saucer lying in the cup, right under the cast point.
  SandboxObject* mug = MakeObject("Mug", {20, 0});
  MakeSlot(mug, "Lid", Tag::None, {0, 0.4f}, {1, 0.1f});
  SandboxObject* saucer = MakeObject("Saucer", {20, -1}, {1, 0.1f});
  MakeSlot(saucer, "SaucerTop", Tag::None, {0, 0.1f}, {1, 0.1f});
  Hold(mug->mainSlot(), saucer);
  // The lid at 0.4 and the saucer's top at -0.9 both lie between the start and the ground. The
  // first is the mug's own and the second belongs to something the mug holds, so neither may take
  // the mug.
  std::optional<BehaviourArgs> args = SandboxObjectExtensions::CastBehaviour(mug, {20, 3}, {0, -1});
  ASSERT_TRUE(args);
  EXPECT_EQ(args->targetBehaviour->receiver()->sandboxObject(), ground);
  EXPECT_EQ(Cast({20, 3}), "Mug/Lid:Place") << "another object may take them";
}

TEST_F(CastTest, HitsAlmostEquallyFarAreTriedByDepth) {
  // Two shelves 0.00005 apart in height; the one nearer the viewer (smaller z) is tried first.
  SandboxObject* back = MakeObject("Back", {30, 0}, {2, 0.2f});
  MakeSlot(back, "Top", Tag::None, {0, 0}, {2, 0.2f});
  // This shelf is the lower one, so by distance alone Back would be met first; the gap is small
  // enough for depth to decide. At x = 30 the ground, which ends at 20, plays no part.
  SandboxObject* front = MakeObject("Front", {30, -0.00005f}, {2, 0.2f});
  MakeSlot(front, "Top", Tag::None, {0, 0}, {2, 0.2f});
  back->transform()->SetPosition({30, 0, 1});
  front->transform()->SetPosition({30, -0.00005f, -1});
  EXPECT_EQ(Cast({30, 3}), "Front/Top:Place");
  std::optional<BehaviourArgs> args = SandboxObjectExtensions::CastBehaviour(cup, {30, 3}, {0, -1});
  ASSERT_TRUE(args);
  EXPECT_EQ(args->targetBehaviour->receiver()->sandboxObject(), front);
  // Height stays the same and just z changes, from -1 to 2, which puts Back with its z of 1 nearer
  // the viewer.
  front->transform()->SetPosition({30, -0.00005f, 2});
  args = SandboxObjectExtensions::CastBehaviour(cup, {30, 3}, {0, -1});
  EXPECT_EQ(args->targetBehaviour->receiver()->sandboxObject(), back);
}

TEST_F(CastTest, CastAndStartEndsTheOldBehaviourPutsTheObjectUnderTheWorldAndStartsTheFind) {
  SandboxBehaviour* held = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, top, cup);
  held->Start();
  // Hung below the table by hand, with its world position kept, so that the later check for the
  // world as parent shows a real change.
  cup->transform()->SetParent(table->transform(), true);
  Take();
  std::optional<BehaviourArgs> args = SandboxObjectExtensions::CastBehaviourAndStart(cup, {10, 3});
  ASSERT_TRUE(args);
  // The order matters: the old behaviour ends before the new one is entered and started.
  EXPECT_EQ(Take(), (Lines{"Hold.end", "Ground.enter", "Ground.start"}));
  EXPECT_EQ(cup->transform()->Parent(), world->transform());
  EXPECT_EQ(args->targetBehaviour->status(), BehaviourStatus::Started);
  EXPECT_FLOAT_EQ(args->targetWorldPosition.y, -4.5f) << "the top of the ground's box";

  // At x = 100 there is no slot below or above, so the result is empty and a message is logged.
  EXPECT_FALSE(SandboxObjectExtensions::CastBehaviourAndStart(cup, {100, 3}));
  EXPECT_TRUE(log.Contains("Cast target behaviour is null"));
}

TEST_F(CastTest, BelongingLooksAtTheHoldersOnlyAndEndsOnACycle) {
  SandboxObject* tray = MakeObject("Tray", {0, 0}, {2, 0.2f}, {{"_variety", "Tray"}});
  SandboxSlot* trayTop = MakeSlot(tray, "TrayTop", Tag::None, {0, 0.1f}, {2, 0.1f});
  EXPECT_FALSE(SandboxObjectExtensions::CheckIsBelongToTargetObj(tray, "Tray")) << "its own variety does not count";
  // Builds the chain that the next checks walk: the cup lies on the tray, and the tray on the
  // table.
  Hold(top, tray);
  Hold(trayTop, cup);
  EXPECT_TRUE(SandboxObjectExtensions::CheckIsBelongToTargetObj(cup, "Tray"));
  // The table is two holders up, so the walk has to go on past the tray.
  EXPECT_TRUE(SandboxObjectExtensions::CheckIsBelongToTargetObj(cup, "Table"));
  EXPECT_FALSE(SandboxObjectExtensions::CheckIsBelongToTargetObj(cup, "Ground"));
  // A holder chain that comes back on itself (table in the cup) ends the walk.
  cup->mainSlot()->objects().push_back(engine::Ref<SandboxObject>(table));
  // Both directions of the link are written by hand, closing the ring cup, tray, table, cup.
  // "Ground" is nowhere in it, so a walk that did not notice the repeat would never return.
  table->SetBelongSlot(cup->mainSlot());
  EXPECT_FALSE(SandboxObjectExtensions::CheckIsBelongToTargetObj(cup, "Ground"));
}

}  // namespace
}  // namespace sandbox_test
