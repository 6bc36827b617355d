// The seed pack: its tilt and sowing over a pit, two pits in a row, a sown pit ignored, and the
// pack that leaves its target while over another pit.

#include "scenes/p103_farm/custom_action_after_drag_seed_pack.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using Runtime::P103::CustomActionAfterDragSeedPack;

// The pack is driven by contact calls and by time. Entering a pit makes it the target, frames
// spent over it add to a count and tilt the body, and when the count is full the pit is sown with
// the seed kind in index.
class SeedPackTest : public FarmFixture {
 protected:
  SeedPackTest() {
    SandboxObject* obj = NewObject("Pack", {5, 5, 0}, world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_SeedPack_1.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    GameObject* body = GameObject::Create("Pack", obj->transform());
    pack = obj->gameObject()->AddComponent<CustomActionAfterDragSeedPack>();
    pack->index = 1;
    pack->pack = body->transform();
    Activate(obj);
    host.Step();
  }
  // The pack is given the pit's main slot, as when a drag touches it, and has to find the pit from
  // there. The other two arguments are null, so the pack must not depend on them.
  void Enter(PitController* pit) { pack->EnterCustomActionContact(pit->mainSlot.Get(), nullptr, nullptr); }
  void Leave(PitController* pit) { pack->EndCustomActionContact(pit->mainSlot.Get(), nullptr, nullptr); }

  CustomActionAfterDragSeedPack* pack = nullptr;
};

TEST_F(SeedPackTest, OverAnEmptyPitThePackTipsToThirtyDegreesInAQuarterSecondAndSowsIt) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Enter(pit);
  EXPECT_EQ(analytics.back(), (Lines{"interact", "P103", "2", "Contents/P103Planting/Prefabs/Object/Obj_P103_SeedPack_1.prefab",
                                     "Contents/P103Planting/Prefabs/Object/Obj_P103_Pit.prefab"}));
  // Sixteen frames make the quarter second, so 8 frames are half of it: the tilt is 15 of its 30
  // degrees, and nothing is sown before the full angle.
  host.Step(8, kFrame);
  EXPECT_NEAR(pack->Tilt(), 15.0f, 0.01f);
  EXPECT_EQ(pit->seedState(), 0);
  host.Step(8, kFrame);
  EXPECT_NEAR(pack->Tilt(), 30.0f, 0.01f);
  EXPECT_EQ(pit->seedState(), 1);
  EXPECT_EQ(pit->seedIndex(), 1);
  EXPECT_EQ(pack->target(), nullptr);
  host.Step(8, kFrame);
  EXPECT_NEAR(pack->Tilt(), 15.0f, 0.01f) << "away from pits it tips back at the same speed";
  // Eight frames would be enough for the last 15 degrees. The other eight show that the tilt stops
  // at 0 and does not swing past it.
  host.Step(16, kFrame);
  EXPECT_NEAR(pack->Tilt(), 0.0f, 0.01f);
}

TEST_F(SeedPackTest, OverTwoPitsItSowsOneThenTheOtherAndIgnoresASownPit) {
  PitController* first = MakePit("Pit_1", {0, 0});
  PitController* second = MakePit("Pit_2", {0.5f, 0});
  Enter(first);
  Enter(second);
  host.Step(16, kFrame);
  EXPECT_EQ(first->seedState(), 1);
  // The second pit was entered during the first one's turn and had to be remembered: it becomes
  // the target with no new contact call, and then needs 16 frames of its own.
  EXPECT_EQ(pack->target(), second);
  host.Step(16, kFrame);
  EXPECT_EQ(second->seedState(), 1);

  // Ignoring a sown pit includes the report: the number of analytics lines must not grow when the
  // pack enters it.
  const size_t reported = analytics.size();
  pack->EndCustomActionDrag(nullptr, nullptr, nullptr);
  Enter(first);
  EXPECT_EQ(pack->target(), nullptr) << "a sown pit is ignored";
  EXPECT_EQ(analytics.size(), reported);
}

TEST_F(SeedPackTest, LeavingTheTargetWhileOverAnotherPitMovesOnAtOnce) {
  PitController* first = MakePit("Pit_1", {0, 0});
  PitController* second = MakePit("Pit_2", {0.5f, 0});
  Enter(first);
  Enter(second);
  // Twelve of the 16 frames pass on the first pit. If they carried over, the second would be sown
  // after 4 more; instead it is still bare after 12 and sown at 12 + 4 = 16.
  host.Step(12, kFrame);
  Leave(first);
  EXPECT_EQ(pack->target(), second);
  EXPECT_EQ(pack->counting(), 0.0f) << "the count starts over on the new target";
  host.Step(12, kFrame);
  EXPECT_EQ(first->seedState(), 0) << "the pit left is never sown";
  EXPECT_EQ(second->seedState(), 0);
  host.Step(4, kFrame);
  EXPECT_EQ(second->seedState(), 1);
  EXPECT_EQ(first->seedState(), 0);
}

}  // namespace
}  // namespace farm_test
