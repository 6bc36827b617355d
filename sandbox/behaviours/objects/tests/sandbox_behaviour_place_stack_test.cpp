// Placing on a stack: the height limit of a shelf holds for everything stacked on what stands on
// it, measured from the shelf.

#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"

namespace objects_test {
namespace {

class PlaceStackTest : public ObjectBehaviourTest {
 protected:
  // A cabinet whose shelf (centred at y 0) takes stacks up to 3 high, holding a box whose lid
  // (without a limit of its own) is centred 1 higher.
  PlaceStackTest() {
    SandboxObject* cabinet = MakeObject("Cabinet", {0, 0}, {12, 6});
    shelf = MakeSlot(cabinet, "Shelf", Tag::Platform, {0, 0}, {10, 1},
                     {{"_maxObjectCount", -1}, {"_configs", {{"place", {{"maxHeight", 3}}}}}});
    SandboxObject* box = MakeObject("Box", {0, 0.5f}, {2, 1});
    lid = MakeSlot(box, "Lid", Tag::Platform, {0, 0.5f}, {2, 0.2f},
                   {{"_maxObjectCount", -1}, {"_configs", {{"place", {{"isLimitWidth", false}}}}}});
    Hold(shelf, box);
  }
  static bool Takes(SandboxSlot* slot, SandboxObject* obj) {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, slot, obj)->IsEnabled();
  }

  SandboxSlot* shelf;
  SandboxSlot* lid;
};

TEST_F(PlaceStackTest, TheShelfLimitCountsTheHeightAboveTheShelfAndWhatTheObjectCarries) {
  struct Case {
    const char* name;
    float height;
    bool onLid;
  };
  // On the lid 1 is already used: 1.9 fits under 3, 2.1 does not; the shelf itself takes 2.1.
  const Case cases[] = {{"Low", 1.9f, true}, {"Tall", 2.1f, false}};
  for (const Case& c : cases) {
    SandboxObject* toy = MakeObject(c.name, {0, 9}, {1, c.height});
    EXPECT_EQ(Takes(lid, toy), c.onLid) << c.name;
    EXPECT_TRUE(Takes(shelf, toy)) << c.name;
  }
  // A plate carrying a cup 1 above it stacks to 1.5: it fits until the cup is lifted a unit more.
  SandboxObject* plate = MakeObject("Plate", {0, 9}, {1, 0.2f});
  SandboxObject* cup = MakeObject("Cup", {0, 10}, {0.5f, 0.5f});
  Hold(plate->mainSlot(), cup);
  EXPECT_TRUE(Takes(lid, plate));
  cup->transform()->SetPosition({0, 11, 0});
  EXPECT_FALSE(Takes(lid, plate));
}

}  // namespace
}  // namespace objects_test
