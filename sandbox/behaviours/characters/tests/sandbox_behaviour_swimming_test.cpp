// Swimming in a pool slot: which pools take a swimmer, its drawing order by depth, the glide and
// what runs once it is in the water, taking it out early, and the silent restore.

#include <string>

#include "engine/physics2d/box_collider2d.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_swimming.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace characters_test {
namespace {

using namespace sandbox_test;
using Sandbox::SandboxBehaviourSwimming;

// Checks swimming in pool slots on a tub whose hook component journals the start and end calls it
// receives for a swimmer. The fixture registers the character behaviours, builds pools with a
// place area and fetches the behaviour of a slot and object through SwimOf. Two paths are
// followed: Enter and Start, where a glide comes first and the hooks and the save follow on
// arrival, and DeserializeStart, which places the swimmer at once from its saved position and does
// not save. The drawing order is checked on the restore path, where the saved height is an exact
// input.
class SwimHooks : public engine::Behaviour, public Sandbox::ICustomActionAfterSwimming {
 public:
  void StartCustomActionAfterSwimming(SandboxSlot*, SandboxObject* g, SandboxBehaviour*) override {
    Journal().push_back("swimStart:" + g->Name());
  }
  void EndCustomActionAfterSwimming(SandboxSlot*, SandboxObject* g, SandboxBehaviour*) override {
    Journal().push_back("swimEnd:" + g->Name());
  }
};

// Stands on the general behaviour fixture, so it registers the character classes itself and must
// undo that when a test ends.
class SwimmingTest : public BehaviourFixture {
 protected:
  SwimmingTest() {
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
    tub = MakeObject("Tub", {0, 0}, {1, 1});
    // The hooks sit on the tub, the object that owns the pools, so a journal line shows that the
    // slot's object was called; the name in it is the swimmer's.
    tub->gameObject()->AddComponent<SwimHooks>();
  }
  ~SwimmingTest() override {
    // The hook is static and outlives the test. One test stores a lambda that refers to its own
    // local list, so it has to be cleared before a later test can call it.
    Sandbox::SandboxObjectBehaviourHooks::setBodyInt = nullptr;
    Sandbox::SandboxCharacterBehaviours::UnregisterClasses();
  }
  // A pool slot centred at (0, 5), 6 by 2, whose place area is the same box.
  SandboxSlot* Pool(Json swimming = Json::object(), int slotType = 2, Json more = Json::object()) {
    Json fields = {{"_slotType", slotType}, {"_configs", {{"swimming", swimming}}}};
    // Whole entries are replaced: passing "_configs" in more would drop the swimming settings set
    // just above.
    fields.update(more);
    // The running number keeps pool names apart under the one tub, which the path to the place
    // area below relies on.
    SandboxSlot* pool = MakeSlot(tub, "Pool" + std::to_string(pools++), Tag::Pool, {0, 5}, {6, 2}, fields);
    GameObject* area = GameObject::Create("Area", pool->transform());
    area->AddComponent<engine::BoxCollider2D>()->SetSize({6, 2});
    engine::RefJsonScope scope(tub->gameObject());
    // The collider is named by a path under the tub, such as "Pool0/Area", so the area must
    // already exist and the scope must be open when the slot reads it.
    engine::OverwriteFromJson(Json{{"_placeCollider", pool->gameObject()->Name() + "/Area"}}, *pool);
    return pool;
  }
  static SandboxBehaviourSwimming* SwimOf(SandboxSlot* slot, SandboxObject* obj) {
    return dynamic_cast<SandboxBehaviourSwimming*>(
        SandboxBehaviourManager::GetBehaviour(BehaviourType::Swimming, slot, obj));
  }
  int Saves() const {
    int n = 0;
    // Each matching line adds one. The log is not cut between calls, so the count covers the test
    // from its start.
    for (const auto& e : log.Entries()) n += e.line.find("BelongSlotInfoTimestamp:") != std::string::npos;
    return n;
  }

  SandboxObject* tub;
  int pools = 0;
};

TEST_F(SwimmingTest, OnlyPoolSlotsWhoseListsAcceptTheSwimmerTakeIt) {
  struct Case {
    Tag tag;
    Json list;
    bool accepted;
  };
  // An empty list lets the swimmer in. A white list must name its variety, here "Adult", and a
  // black list that names it refuses. The floor slot fails on its tag with the same empty list
  // that the pool accepts.
  const Case cases[] = {
      {Tag::Pool, Json::object(), true},
      {Tag::Floor, Json::object(), false},
      {Tag::Pool, {{"whiteList", {"Adult"}}}, true},
      {Tag::Pool, {{"whiteList", {"Duck"}}}, false},
      {Tag::Pool, {{"blackList", {"Adult"}}}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxSlot* slot = MakeSlot(tub, "Slot" + std::to_string(n), c.tag, {0, 5}, {6, 2}, {{"_configs", {{"list", c.list}}}});
    SandboxObject* obj = MakeObject("Kid" + std::to_string(n++), {0, 5}, {1, 1}, {{"_variety", "Adult"}});
    EXPECT_EQ(SwimOf(slot, obj) != nullptr, c.accepted) << n;
  }
}

TEST_F(SwimmingTest, TheSwimmerMustBeOverTheWaterAndThePoolNotFull) {
  SandboxSlot* pool = Pool(Json::object(), 2, {{"_maxObjectCount", 1}});
  // The water covers x from -3 to 3 and y from 4 to 6, so Duck at (2, 5) is over it and Far at y 9
  // is not.
  SandboxObject* duck = MakeObject("Duck", {2, 5}, {0.5f, 0.5f});
  SandboxObject* far = MakeObject("Far", {2, 9}, {0.5f, 0.5f});
  EXPECT_TRUE(SwimOf(pool, duck)->Overlap());
  EXPECT_FALSE(SwimOf(pool, far)->Overlap());
  EXPECT_TRUE(SwimOf(pool, duck)->IsEnabled());
  Hold(pool, MakeObject("Boat", {0, 5}, {0.5f, 0.5f}));
  EXPECT_FALSE(SwimOf(pool, duck)->IsEnabled());
}

TEST_F(SwimmingTest, TheRestoredDrawingOrderFollowsTheDepthInAPlanePoolAndTheHeightInAWorldPool) {
  // Plane: 202 at the bottom of the place area, 2 at the top; outside it the nearer end.
  struct Case {
    float localY;
    int order;
  };
  SandboxSlot* plane = Pool();
  int n = 0;
  // The order falls by 100 for each unit of height: 2 + (1 - y) x 100 with y held between -1 and
  // 1. At 0 that gives 102; -3 counts as -1 and gives 202.
  for (const Case& c : {Case{-1, 202}, Case{0, 102}, Case{1, 2}, Case{2, 2}, Case{-3, 202}}) {
    SandboxObject* toy = MakeObject("Toy" + std::to_string(n++), {0, 5}, {0.2f, 0.2f});
    toy->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{0.0f, c.localY};
    SwimOf(plane, toy)->DeserializeStart();
    EXPECT_EQ(toy->order(), c.order) << c.localY;
    // The limit applies to the order alone: the toy saved at 2 or -3 stays there, outside the
    // area.
    EXPECT_FLOAT_EQ(toy->localPosition().y, c.localY);
    // Taken out so that the next toy meets an empty pool and the cases do not affect each other.
    plane->RemoveObject(toy, nullptr);
  }
  // A world pool keeps the swimmer's parent and orders by -(y x 1000), cut toward zero.
  SandboxSlot* world = Pool({{"toWorld", true}});
  SandboxObject* duck = MakeObject("Duck", {0, 5}, {0.2f, 0.2f});
  // 1.2345 x 1000 is 1234.5, and the half is there to tell cutting from rounding down, which would
  // give -1235.
  duck->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{0.0f, 1.2345f};
  SwimOf(world, duck)->DeserializeStart();
  EXPECT_NE(duck->transform()->Parent(), world->transform());
  EXPECT_EQ(duck->order(), -1234);
  // Point pools keep the slot's own order: the place in its list plus one.
  SandboxSlot* point = Pool(Json::object(), 0);
  SandboxObject* boat = MakeObject("Boat", {0, 5}, {0.2f, 0.2f});
  // At this depth a plane pool would give 202, so the 1 below shows that depth plays no part in a
  // point pool.
  boat->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{0.0f, -1.0f};
  SwimOf(point, boat)->DeserializeStart();
  EXPECT_EQ(boat->order(), 1);
}

TEST_F(SwimmingTest, ARestoreRunsTheStartHooksTwiceAndPosesAnAdultWithoutSaving) {
  Lines poses;
  Sandbox::SandboxObjectBehaviourHooks::setBodyInt = [&poses](SandboxObject& o, int v) {
    poses.push_back(o.Name() + std::to_string(v));
  };
  SandboxSlot* pool = Pool();
  SandboxObject* mum = MakeObject("Mum", {0, 5}, {1, 1}, {{"_variety", "Adult"}});
  mum->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{0.5f, 0.0f};
  Take();
  SwimOf(pool, mum)->DeserializeStart();
  // The doubled call is what a restore does now, so a start hook on a pool's object must bear
  // being run twice for one swimmer.
  EXPECT_EQ(Take(), (Lines{"swimStart:Mum", "swimStart:Mum"}));
  // The pose is set once, with 2, although the hooks ran twice.
  EXPECT_EQ(poses, Lines{"Mum2"});
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(mum->transform()->Parent(), pool->transform());
}

TEST_F(SwimmingTest, TheSwimmerGlidesIntoTheWaterAndIsSavedOnceItArrives) {
  SandboxSlot* pool = Pool();
  SandboxObject* duck = MakeObject("Duck", {0, 8}, {0.5f, 0.5f});
  Take();
  SandboxBehaviourSwimming* swim = SwimOf(pool, duck);
  swim->Enter(nullptr);
  swim->Start(nullptr, nullptr);
  EXPECT_EQ(duck->belongSlot(), pool);
  EXPECT_TRUE(swim->tween.IsActive());
  // Sitting and sleeping call their start hooks inside Start; here they wait for the arrival, so
  // the journal is still empty while the slot already owns the duck.
  EXPECT_TRUE(Take().empty()) << "nothing runs before the swimmer is in the water";
  host.StepSeconds(1.0f);
  // The pool's top edge is at local y 1, and the duck started at local y 3.
  EXPECT_LE(duck->localPosition().y, 1.0f + 1e-3f) << "inside the pool";
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(Take(), Lines{"swimStart:Duck"});
}

TEST_F(SwimmingTest, TakingTheSwimmerOutBeforeItArrivesStopsTheGlideAndRunsOnlyTheEndHooks) {
  SandboxSlot* pool = Pool();
  // Far above the pool, so that the glide is still under way after 0.1 s.
  SandboxObject* duck = MakeObject("Duck", {0, 30}, {0.5f, 0.5f});
  SandboxBehaviourSwimming* swim = SwimOf(pool, duck);
  swim->Enter(nullptr);
  swim->Start(nullptr, nullptr);
  host.StepSeconds(0.1f);
  Take();
  swim->End();
  // Read right after End, then compared again two seconds later: a glide that was still alive
  // would have moved the duck on.
  const Vector2 stopped = duck->localPosition();
  host.StepSeconds(2.0f);
  EXPECT_EQ(duck->localPosition(), stopped);
  EXPECT_EQ(Saves(), 0);
  // The end hook runs for a swimmer that did not reach the water, so an end hook cannot count on a
  // start hook having gone before it.
  EXPECT_EQ(Take(), Lines{"swimEnd:Duck"});
}

}  // namespace
}  // namespace characters_test
