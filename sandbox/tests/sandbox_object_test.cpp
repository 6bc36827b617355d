/*
 * Exercises a single sandbox object through its life: creation and registration, drawing order,
 * holders, saving and loading, measuring, obstacle search, click wiring and removal. Most tests
 * build an object inactive with NewObject, add slots and colliders, then call Activate, which
 * fills the record and measures the main slot. Work left to the start hook, such as click
 * listeners and the extended bounds, is checked only after host.Step. Calls that leave the object
 * go through SandboxHooks, which the tests replace with lambdas that log them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/render/sorting_group.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "state/sandbox_extensions.h"

namespace {

using ObjectTest = SandboxTest;
using Sandbox::Extensions;

// A self-saving component that writes its name into a shared journal.
class Journaling : public engine::Behaviour, public Sandbox::IObjectSerializable {
 public:
  // One list for every instance, so the order of calls across different game objects can be
  // compared. It is static and outlives a test, so clear it before recording.
  static inline std::vector<std::string> journal;
  std::string label;
  void Serialize() override { journal.push_back("save " + label); }
  void Deserialize() override { journal.push_back("load " + label); }
};

TEST_F(ObjectTest, CreationFillsTheRecordAndRegisters) {
  // No _variety is given here, which makes the object fall back to its scene name; the Doll
  // further down sets one and keeps it.
  SandboxObject* obj = NewObject("Teapot", {0, 0, 0}, nullptr,
                                 {{"_path", "Prefabs/Teapot.prefab"}, {"_subvariety", "Blue"}, {"_serializable", false}});
  Activate(obj);
  EXPECT_EQ(obj->variety(), "Teapot") << "an empty variety takes the scene object's name";
  const Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  EXPECT_EQ(record.Variety, "Teapot");
  EXPECT_EQ(record.Subvariety, "Blue");
  EXPECT_EQ(record.Path, "Prefabs/Teapot.prefab");
  EXPECT_FALSE(record.Serializable);
  ASSERT_TRUE(record.SlotObjects && record.ExtraDatas && record.BelongSlotInfo);
  EXPECT_TRUE(record.SlotObjects->empty());
  // The object itself sits on the layer that raycasts skip.
  EXPECT_EQ(obj->gameObject()->Layer(), Sandbox::SandboxLayer::IgnoreRaycast());
  ASSERT_EQ(System()->objects().size(), 1u);
  EXPECT_EQ(System()->objects()[0].Get(), obj);
  EXPECT_EQ(obj->GetComponent<engine::SortingGroup>(), obj->sortingGroup()) << "a group from creation on";

  SandboxObject* named = NewObject("Doll", {0, 0, 0}, nullptr, {{"_variety", "Adult"}});
  Activate(named);
  EXPECT_EQ(named->variety(), "Adult");
}

// With sorting by local y, the order is the height times -1000, rounded, and z is then the order
// divided by -1000. For y 2.0006 that gives -2001 and z 2.001, so z carries the rounded height.
// Without it the order comes from the existing depth: z -0.3 gives 300 and z stays as it was.
TEST_F(ObjectTest, OrderFollowsTheLocalHeight) {
  struct Case {
    Vector3 at;
    bool byY;
    int32_t order;
    float z;
  };
  const Case cases[] = {
      {{0, 1.5f, 0}, true, -1500, 1.5f},
      {{0, 0.25f, 0}, true, -250, 0.25f},
      {{0, 2.0006f, 0}, true, -2001, 2.001f},  // the rounded height
      {{0, 1.5f, -0.3f}, false, 300, -0.3f},
  };
  for (const Case& c : cases) {
    SandboxObject* obj = NewObject("Ball", c.at, nullptr, {{"_isSortByLocalY", c.byY}});
    Activate(obj);
    EXPECT_EQ(obj->order(), c.order) << c.at.y;
    EXPECT_FLOAT_EQ(obj->transform()->LocalPosition().z, c.z) << c.at.y;
    // The sorting group has to follow the same number, or drawing would disagree with order().
    EXPECT_EQ(obj->sortingGroup()->SortingOrder(), c.order);
  }
}

// Destruction takes the cup out of two lists, the holder slot's and the system's, and drops its
// behaviours once. The holder's remove event stays silent on this path, so listeners can't rely on
// it to learn of a destroyed object.
TEST_F(ObjectTest, DestroyingLeavesTheHolderAndTheSystem) {
  SandboxObject* table = Toy("Table", {0, 0, 0}, {4, 1});
  SandboxObject* cup = Toy("Cup", {0, 1, 0});
  table->mainSlot()->AddObject(cup, true);
  std::vector<std::string> dropped;
  Sandbox::SandboxHooks::dropBehaviours = [&](SandboxObject& o) { dropped.push_back(o.Name()); };
  int removed = 0;
  table->onSlotRemoveObject.Add([&](SandboxSlot*, SandboxObject*) { ++removed; });

  engine::Object::DestroyImmediate(cup->gameObject());
  EXPECT_TRUE(table->mainSlot()->objects().empty());
  EXPECT_EQ(removed, 0) << "the holder's list is changed directly";
  EXPECT_EQ(dropped, std::vector<std::string>{"Cup"});
  ASSERT_EQ(System()->objects().size(), 1u);
  EXPECT_EQ(System()->objects()[0].Get(), table);
}

TEST_F(ObjectTest, RootHolderFollowsTheChainAndStopsAtACycle) {
  SandboxObject* table = Toy("Table", {0, 0, 0}, {4, 1});
  SandboxObject* tray = Toy("Tray", {0, 1, 0}, {2, 0.2f});
  SandboxObject* cup = Toy("Cup", {0, 2, 0});
  // An object held by nothing is its own root.
  EXPECT_EQ(cup->rootBelongObj(), cup);
  table->mainSlot()->AddObject(tray, true);
  tray->mainSlot()->AddObject(cup, true);
  EXPECT_EQ(cup->rootBelongObj(), table);
  EXPECT_EQ(tray->rootBelongObj(), table);

  // Data that holds the table in the cup: the walk ends instead of going round for ever.
  table->SetBelongSlot(cup->mainSlot());
  // From the cup the walk goes to the tray, then to the table, whose holder is now the cup again.
  // It stops there and answers with the table.
  SandboxObject* root = cup->rootBelongObj();
  EXPECT_TRUE(root == table || root == tray || root == cup);
  EXPECT_EQ(root, table) << "the last object before the repeat";
}

// The flag sets the sign of x from its absolute value and doesn't multiply by -1. So 2 becomes -2
// and stays -2 on a second call, and -4 becomes 4 when the flag is cleared. Multiplying would undo
// the mirror on every repeated call, for example when saved data is applied again.
TEST_F(ObjectTest, FlippingTheMainSlotSetsTheSignOfItsScale) {
  SandboxObject* obj = Toy("Horse", {0, 0, 0});
  obj->mainSlot()->SetLocalScale({2, 3});
  obj->SetIsFlipMainSlot(true);
  obj->SetIsFlipMainSlot(true);
  EXPECT_EQ(obj->mainSlot()->localScale(), Vector2(-2, 3)) << "set twice stays mirrored";
  obj->mainSlot()->SetLocalScale({-4, 3});
  obj->SetIsFlipMainSlot(false);
  EXPECT_EQ(obj->mainSlot()->localScale(), Vector2(4, 3));
}

TEST_F(ObjectTest, SerializingRunsTheSlotsThenTheObjectAndWritesTheFlip) {
  SandboxObject* obj = NewObject("Oven", {0, 0, 0});
  SandboxSlot* door = NewSlot(obj, "Door", {}, {1, 1}, {{"_isMain", true}});
  SandboxSlot* rack = NewSlot(obj, "Rack", {}, {1, 1});
  // The journaling components are added in the order oven, rack, door, which is the reverse of the
  // expected journal. The result therefore can't come from the order of creation of the
  // components.
  obj->gameObject()->AddComponent<Journaling>()->label = "oven";
  rack->gameObject()->AddComponent<Journaling>()->label = "rack";
  door->gameObject()->AddComponent<Journaling>()->label = "door";
  Activate(obj);
  // Drops whatever activation or an earlier test may have written, so that only the calls below
  // are compared.
  Journaling::journal.clear();

  obj->Serialize();
  EXPECT_EQ(Journaling::journal, (std::vector<std::string>{"save door", "save rack", "save oven"}));
  // Starts as true so that reading false proves the value came from the record.
  bool flip = true;
  ASSERT_TRUE(Extensions::GetExtraData(obj->objectSerializeInfo(), "IsFlipMainSlot", flip));
  EXPECT_FALSE(flip) << "the flag is written when false too";

  Journaling::journal.clear();
  obj->Deserialize();
  EXPECT_EQ(Journaling::journal, (std::vector<std::string>{"load door", "load rack", "load oven"}));
}

// Loading treats a missing entry and a saved false differently: the first leaves the current flip
// alone, the second clears it and makes the main slot's x scale positive again.
TEST_F(ObjectTest, DeserializingAppliesTheFlipOnlyWhenSaved) {
  SandboxObject* obj = Toy("Horse", {0, 0, 0});
  obj->SetIsFlipMainSlot(true);
  obj->Deserialize();
  EXPECT_TRUE(obj->isFlipMainSlot()) << "no entry: unchanged";
  Extensions::UpdateExtraData(obj->objectSerializeInfo(), "IsFlipMainSlot", false);
  obj->Deserialize();
  EXPECT_FALSE(obj->isFlipMainSlot());
  EXPECT_GT(obj->mainSlot()->localScale().x, 0.0f);
}

// Loading saved data copies fields into the existing record. Path and Variety describe what the
// object is and keep their values, while BirthPlace and Number are taken over. The event is raised
// once per update.
TEST_F(ObjectTest, UpdatingTheRecordKeepsTheObjectsIdentity) {
  SandboxObject* obj = NewObject("Cup", {0, 0, 0}, nullptr, {{"_path", "Prefabs/Cup.prefab"}});
  Activate(obj);
  // Other code may hold this address, so the test compares pointers as well as contents.
  const Sandbox::SandboxObjectDataT* own = &obj->objectSerializeInfo();
  Sandbox::SandboxObjectDataT saved;
  saved.Path = "Other.prefab";
  saved.Variety = "Plate";
  saved.BirthPlace = "P102";
  saved.Number = 4;
  int raised = 0;
  obj->onUpdateSerializeInfo.Add([&] { ++raised; });
  obj->UpdateSerializeInfo(saved);
  EXPECT_EQ(&obj->objectSerializeInfo(), own) << "the record is never replaced";
  EXPECT_EQ(own->Path, "Prefabs/Cup.prefab");
  EXPECT_EQ(own->Variety, "Cup");
  EXPECT_EQ(own->BirthPlace, "P102");
  EXPECT_EQ(own->Number, 4);
  EXPECT_EQ(raised, 1);
}

// The anchor is the object's origin as a fraction of the main slot's box, (origin - lower corner)
// / size. For a body at x 2 and width 1 the box starts at 1.5, so x gives (0 - 1.5) / 1 = -1.5; in
// y it starts at -0.5, which gives 0.5.
TEST_F(ObjectTest, MainSlotMeasuresItsBoundsAndAnchors) {
  struct Case {
    Vector3 body;  // the main slot's box centre relative to the object
    Vector2 size;
    Vector2 anchor;
  };
  const Case cases[] = {
      {{0, 0, 0}, {2, 1}, {0.5f, 0.5f}},
      {{0.5f, 0.5f, 0}, {1, 1}, {0, 0}},      // the origin at the lower left corner
      {{2, 0, 0}, {1, 1}, {-1.5f, 0.5f}},     // left of the bounds: negative, not clamped
  };
  for (const Case& c : cases) {
    // Placed away from the world origin, so a rect that kept the world position would fail the
    // check for position (0, 0).
    SandboxObject* obj = NewObject("Toy", {3, 3, 0});
    SandboxSlot* body = NewSlot(obj, "Body", c.body, {1, 1}, {{"_isMain", true}});
    // The size must be set before Activate, since the rect is already measured when Activate
    // returns.
    body->GetComponent<engine::BoxCollider2D>()->SetSize(c.size);
    Activate(obj);
    EXPECT_EQ(obj->initialMainSlotRect().Size(), c.size) << c.body.x;
    EXPECT_EQ(obj->initialMainSlotRect().Position(), Vector2(0, 0));
    EXPECT_NEAR(obj->initialMainSlotAnchor().x, c.anchor.x, 1e-5f) << c.body.x;
    EXPECT_NEAR(obj->initialMainSlotAnchor().y, c.anchor.y, 1e-5f) << c.body.x;
  }
}

// The edge is vertical, so the width is 0 and x can't be divided by it; the anchor's x is 0
// instead. In y the line runs from -0.5 to 1.5, which gives 0.5 / 2 = 0.25.
TEST_F(ObjectTest, AZeroWidthColliderGivesAnAnchorOfZero) {
  SandboxObject* obj = NewObject("Pole", {3, 3, 0});
  GameObject* body = GameObject::Create("Body", obj->transform());
  body->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0, -0.5f}, {0, 1.5f}});
  Configure(body->AddComponent<SandboxSlot>(), obj->gameObject(), {{"_isMain", true}});
  Activate(obj);
  EXPECT_EQ(obj->initialMainSlotRect().Size(), Vector2(0, 2));
  EXPECT_EQ(obj->initialMainSlotAnchor(), Vector2(0, 0.25f));
}

// The body covers y -1 to 1 and the hat 1 to 3, so the extended rect is 4 high and its anchor y is
// 1 / 4 = 0.25. The plain rect still covers the body alone.
TEST_F(ObjectTest, ExtendedBoundsTakeEnabledCollidersOfTheMainSlotAndItsChildren) {
  SandboxObject* obj = NewObject("Doll", {0, 0, 0});
  SandboxSlot* body = NewSlot(obj, "Body", {}, {2, 2}, {{"_isMain", true}});
  auto* hat = GameObject::Create("Hat", body->transform());
  hat->transform()->SetLocalPosition({0, 2, 0});
  hat->AddComponent<engine::BoxCollider2D>()->SetSize({1, 2});  // reaches y 3
  auto* arm = GameObject::Create("Arm", body->transform());
  arm->transform()->SetLocalPosition({5, 0, 0});
  // If counted, the arm at x 5 would widen the rect well past 2.
  arm->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Activate(obj);
  host.Step();  // the start hook measures the whole awake object
  EXPECT_EQ(obj->initialMainSlotRect().Size(), Vector2(2, 2));
  EXPECT_EQ(obj->initialMainSlotExtraRect().Size(), Vector2(2, 4)) << "the disabled arm is ignored";
  EXPECT_NEAR(obj->initialMainSlotExtraAnchor().y, 0.25f, 1e-5f);

  obj->transform()->SetPosition({10, 0, 0});
  // The extended rect placed at the object's current position: x 10 - 1 = 9 and y -1, with the
  // size unchanged by the move.
  EXPECT_EQ(obj->GetRendererRect(), engine::Rect(9, -1, 2, 4));
  engine::Bounds all = obj->GetSlotCollidersBounds();
  EXPECT_EQ(all.Size(), Vector3(2, 2, 0)) << "the event colliders of the slots only";
}

// A main slot with nothing to measure leaves the rect and the anchor at their default values,
// without a failure.
TEST_F(ObjectTest, MeasuringWithoutAnEventColliderChangesNothing) {
  SandboxObject* obj = NewObject("Ghost", {0, 0, 0});
  NewSlot(obj, "Body", {}, {0, 0}, {{"_isMain", true}});
  Activate(obj);
  EXPECT_EQ(obj->initialMainSlotRect(), engine::Rect());
  EXPECT_EQ(obj->initialMainSlotAnchor(), Vector2(0, 0));
}

// Objects with their own territory collider, lying on the line the avoidance casts.
class ObstacleTest : public SandboxTest {
 protected:
  // The collider goes on the object itself and not on a slot, because that is the one the obstacle
  // search looks for. It is centred on the given position, so the bottom lies at at.y - size.y /
  // 2.
  SandboxObject* Block(std::string_view name, Vector3 at, Vector2 size) {
    SandboxObject* obj = NewObject(name, at);
    obj->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Activate(obj);
    return obj;
  }
};

TEST_F(ObstacleTest, NothingUnderTheLineGivesWhatWasGiven) {
  SandboxObject* dropped = Toy("Ball", {0, 5, 0}, {1, 1});
  EXPECT_EQ(dropped->GetObstacleAvoidanceObject({0, 5}, nullptr), nullptr);
  // Lies far from the line, so it can come back only because it was passed in as the fallback.
  SandboxObject* given = Block("Given", {50, 50, 0}, {1, 1});
  EXPECT_EQ(dropped->GetObstacleAvoidanceObject({0, -20}, given), given);
}

// The dropped toy is 2 wide and covers x -1 to 1. Rock covers 0.3 to 1.3 and Stone -1.4 to -0.4,
// so both overlap it, while Far begins at 4.5. Rock's top is at -1 and Stone's at -3, exactly
// where the lines are cast, so touching an edge has to count as a hit.
TEST_F(ObstacleTest, CastsAgainFromEachLowerBottom) {
  SandboxObject* dropped = Toy("Ball", {0, 10, 0}, {2, 1});
  // The first line at y 0 meets the bush (bottom -1); the line at -1 meets the rock (bottom -3),
  // the line at -3 meets the stone (bottom -4); nothing reaches lower.
  Block("Bush", {0, 0, 0}, {1, 2});
  Block("Rock", {0.8f, -2, 0}, {1, 2});
  SandboxObject* stone = Block("Stone", {-0.9f, -3.5f, 0}, {1, 1});
  Block("Far", {5, -10, 0}, {1, 1});  // lower, but off the line
  EXPECT_EQ(dropped->GetObstacleAvoidanceObject({0, 0}, nullptr), stone);
}

// The dropped object's own box reaches down to -5, lower than either block at -1, so it would win
// if the search didn't skip it. Left and Right tie, and only a strictly lower bottom replaces the
// current choice.
TEST_F(ObstacleTest, EqualBottomsKeepTheFirstReportedAndTheDroppedObjectIsSkipped) {
  SandboxObject* dropped = NewObject("Ball", {0, 0, 0});
  dropped->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({10, 10});
  NewSlot(dropped, "Body", {}, {4, 1}, {{"_isMain", true}});
  Activate(dropped);
  SandboxObject* left = Block("Left", {-1, 0, 0}, {1, 2});
  Block("Right", {1, 0, 0}, {1, 2});
  EXPECT_EQ(dropped->GetObstacleAvoidanceObject({0, 0}, nullptr), left);
}

// An empty effect name counts as no effect. An effect and an animal sound add one listener each,
// so the last case has two.
TEST_F(ObjectTest, ClickReactionsAreWiredOnlyForAnEffectOrAnAnimalSound) {
  struct Case {
    Json configs;
    size_t listeners;
  };
  const Case cases[] = {
      {Json::object(), 0},
      {{{"click", {{"effectName", ""}}}}, 0},
      {{{"click", {{"effectName", "3"}}}}, 1},
      {{{"click", {{"effectName", "1"}}}, {"sound", {{"customAnimalSound", "Cat_Meow"}}}}, 2},
  };
  for (const Case& c : cases) {
    SandboxObject* obj = NewObject("Cat", {0, 0, 0}, nullptr, {{"_configs", c.configs}});
    NewSlot(obj, "Body", {}, {1, 1}, {{"_isMain", true}});
    Activate(obj);
    // The configs are read in the start hook, so there is nothing to count until the first step
    // has run.
    EXPECT_FALSE(obj->isLoaded());
    host.Step();
    EXPECT_TRUE(obj->isLoaded());
    EXPECT_EQ(obj->mainSlot()->onClick().RuntimeListenerCount(), c.listeners) << c.configs.dump();
    obj->mainSlot()->onClick().Invoke();  // "3" plays nothing; the others must not fail
  }
}

// Both toys give food, but the liquid Juice appears nowhere in the call list. The clip hook is
// logged once although clipValid is read several times, and destroying the cake ends the clipping
// with one unclip.
TEST_F(ObjectTest, HooksReachFoodMaskingAndClipping) {
  std::vector<std::string> calls;
  Sandbox::SandboxHooks::addFoodComponents = [&](SandboxSlot& main) { calls.push_back("food " + main.Name()); };
  Sandbox::SandboxHooks::applyMaskOnStart = [&](SandboxObject& o) { calls.push_back("mask " + o.Name()); };
  Sandbox::SandboxHooks::addClipper = [&](Sandbox::IRendererClipper&) { calls.push_back("clip"); };
  Sandbox::SandboxHooks::removeClipper = [&](Sandbox::IRendererClipper&) { calls.push_back("unclip"); };

  Toy("Juice", {0, 0, 0}, {1, 1}, nullptr, {{"_configs", {{"feed", {{"isGiver", true}, {"isLiquid", true}}}}}});
  SandboxObject* cake = Toy("Cake", {0, 0, 0}, {1, 1}, nullptr,
                            {{"_configs", {{"feed", {{"isGiver", true}}}, {"drag", {{"isGiver", true}}}}}});
  host.Step();
  // Reading the state doesn't make it valid; it becomes valid once Cull is called with true.
  EXPECT_FALSE(cake->clipValid());
  cake->clipValid();
  cake->Cull(engine::Rect(), true);
  EXPECT_TRUE(cake->clipValid());
  engine::Object::DestroyImmediate(cake->gameObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"food Body", "mask Cake", "clip", "unclip"}));
}

// The id is made of the path, the birth place and the number joined by underscores. When the game
// isn't playing, the command logs a message and leaves ObjectId unset, so no half-finished id gets
// into the record.
TEST_F(ObjectTest, DesignerCommandsRefuseOutsideARunningGame) {
  SandboxObject* obj = NewObject("Cup", {0, 0, 0}, nullptr, {{"_path", "Prefabs/Cup.prefab"}});
  Activate(obj);
  obj->objectSerializeInfo().BirthPlace = "P102";
  obj->objectSerializeInfo().Number = 3;
  engine::LogCapture capture;
  engine::Application::SetIsPlaying(false);
  obj->PrintObjectID();
  EXPECT_TRUE(capture.Contains("运行后再执行此操作"));
  EXPECT_FALSE(obj->objectSerializeInfo().ObjectId);
  engine::Application::SetIsPlaying(true);
  obj->PrintObjectID();
  EXPECT_TRUE(capture.Contains("Prefabs/Cup.prefab_P102_3"));
}

}  // namespace
