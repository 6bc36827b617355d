/*
 * Tests a slot, the part of a sandbox object that holds other objects. One group covers finding
 * the owner, capacity, adding and removing, where the held list, the holder link, the parent
 * transform, the order and the owner's events have to stay in step. The other group covers the
 * closest point at which an object may be placed, which depends on the slot type, the place
 * collider and the object's measured size and anchor. Slots are set up while their object is
 * inactive, and Activate then makes them register with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/render/sorting_group.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/tests/sandbox_fixture.h"

namespace {

using SlotTest = SandboxTest;
using SlotType = Sandbox::SandboxSlot::SlotType;

// Slots register with the object above them when it is activated, and the one marked _isMain
// becomes the main slot. Slots and place colliders go to the layer that raycasts skip; only an
// event block stays on the default layer.
TEST_F(SlotTest, CreationFindsTheOwnerAndSetsTheLayers) {
  SandboxObject* obj = NewObject("Table", {0, 0, 0});
  SandboxSlot* main = NewSlot(obj, "Body", {}, {2, 1}, {{"_isMain", true}});
  SandboxSlot* top = NewSlot(obj, "Top", {0, 1, 0}, {2, 0.2f});
  SandboxSlot* button = NewSlot(obj, "Button", {1, 0, 0}, {0.2f, 0.2f}, {{"_isEventBlock", true}});
  GameObject* place = GameObject::Create("Place", top->transform());
  place->AddComponent<engine::BoxCollider2D>();
  // The collider is named by its path from the object, so Place has to exist before this call.
  Configure(top, obj->gameObject(), {{"_placeCollider", "Top/Place"}});
  Activate(obj);

  EXPECT_EQ(obj->slots().size(), 3u);
  EXPECT_EQ(obj->mainSlot(), main);
  EXPECT_EQ(top->sandboxObject(), obj);
  EXPECT_EQ(top->main(), main);
  EXPECT_EQ(top->gameObject()->Layer(), Sandbox::SandboxLayer::IgnoreRaycast());
  EXPECT_EQ(place->Layer(), Sandbox::SandboxLayer::IgnoreRaycast());
  EXPECT_EQ(button->gameObject()->Layer(), Sandbox::SandboxLayer::Default()) << "an event block takes pointer events";
  EXPECT_EQ(top->eventCollider(), top->GetComponent<engine::Collider2D>());
  EXPECT_EQ(obj->FindSlot("Top"), top);
  // An unknown name gives null and no failure.
  EXPECT_EQ(obj->FindSlot("Lid"), nullptr);
}

// The component is added to an active object, so its creation code runs at once and finds no
// owner. It logs two errors, the first with the object's name, and remains usable: main() is null
// and, with no owner to be locked, Interactive() is true.
TEST_F(SlotTest, ASlotWithoutAnObjectAboveLogsAndRegistersNowhere) {
  engine::LogCapture capture;
  GameObject* go = GameObject::Create("Loose");
  auto* slot = go->AddComponent<SandboxSlot>();
  auto entries = capture.Entries();
  ASSERT_EQ(capture.Count(engine::LogLevel::Error), 2);
  EXPECT_NE(entries[0].line.find("Loose"), std::string::npos);
  EXPECT_NE(entries[1].line.find("SanboxObject is null in parent."), std::string::npos);
  EXPECT_EQ(slot->main(), nullptr);
  EXPECT_TRUE(slot->Interactive());
}

// A negative capacity means unlimited and 0 is full from the start. Otherwise the slot is full
// once it holds as many as the capacity.
TEST_F(SlotTest, CapacityDecidesFullness) {
  struct Case {
    int capacity;
    int held;
    bool full;
  };
  const Case cases[] = {{-1, 0, false}, {-1, 5, false}, {0, 0, true}, {1, 0, false},
                        {1, 1, true},   {3, 2, false},  {3, 3, true}};
  for (const Case& c : cases) {
    SandboxObject* shelf = NewObject("Shelf", {0, 0, 0});
    SandboxSlot* slot = NewSlot(shelf, "Board", {}, {5, 1}, {{"_maxObjectCount", c.capacity}});
    Activate(shelf);
    for (int i = 0; i < c.held; ++i) slot->AddObject(Toy("Cup", {0, 0, 0}), true);
    EXPECT_EQ(slot->isFull(), c.full) << c.capacity << " holding " << c.held;
  }
}

// Starts with three objects. Destroying the cup leaves 2, leaving out the doll gives 1, and once
// the bear is removed the doll alone counts as 0.
TEST_F(SlotTest, TheCountOfOthersLeavesOutTheLeavingObjectAndDestroyedOnes) {
  SandboxObject* bench = NewObject("Bench", {0, 0, 0});
  SandboxSlot* seat = NewSlot(bench, "Seat", {}, {2, 1}, {{"_maxObjectCount", 3}});
  Activate(bench);
  SandboxObject* first = Toy("Doll", {0, 0, 0});
  SandboxObject* second = Toy("Bear", {0, 0, 0});
  SandboxObject* gone = Toy("Cup", {0, 0, 0});
  for (SandboxObject* obj : {first, second, gone}) seat->AddObject(obj, true);
  engine::Object::DestroyImmediate(gone->gameObject());
  EXPECT_EQ(seat->ObjectCountExcept(nullptr), 2);
  EXPECT_EQ(seat->ObjectCountExcept(first), 1);
  // Still listed while its behaviour ends: the leaving object alone counts as empty.
  seat->RemoveObject(second, nullptr);
  EXPECT_EQ(seat->ObjectCountExcept(first), 0);
}

TEST_F(SlotTest, AddingParentsOrdersAndTellsTheOwner) {
  SandboxObject* tray = NewObject("Tray", {0, 0, 0});
  SandboxSlot* main = NewSlot(tray, "Body", {}, {3, 1}, {{"_isMain", true}});
  SandboxSlot* top = NewSlot(tray, "Top", {0, 0.5f, 0}, {3, 0.2f}, {{"_maxObjectCount", -1}});
  Activate(tray);
  std::vector<std::string> events;
  // The owner raises these events, naming the slot, so one listener covers each slot of the tray.
  tray->onSlotAddObject.Add([&](SandboxSlot* s, SandboxObject* o) { events.push_back("add " + s->Name() + " " + o->Name()); });
  tray->onSlotRemoveObject.Add([&](SandboxSlot* s, SandboxObject* o) { events.push_back("remove " + s->Name() + " " + o->Name()); });

  SandboxObject* cup = Toy("Cup", {1, 2, 0});
  SandboxObject* spoon = Toy("Spoon", {-1, 2, 0});
  // Set before the slot has a sorting group. The slot has to remember 7 and hand it to the group
  // created by the first add.
  top->SetOrder(7);
  top->AddObject(cup, true);
  top->AddObject(spoon, true);
  top->AddObject(cup, true);  // already held: nothing

  EXPECT_EQ(events, (std::vector<std::string>{"add Top Cup", "add Top Spoon"}));
  EXPECT_EQ(cup->belongSlot(), top);
  EXPECT_EQ(cup->transform()->Parent(), top->transform());
  EXPECT_EQ(Vector2(cup->transform()->Position()), Vector2(1, 2)) << "the world position stays";
  // Held objects are numbered from 1 in the order they were added, and the depth follows as order
  // / -1000, so the spoon's 2 gives z -0.002.
  EXPECT_EQ(cup->order(), 1);
  EXPECT_EQ(spoon->order(), 2);
  EXPECT_FLOAT_EQ(spoon->transform()->LocalPosition().z, -0.002f);
  ASSERT_NE(top->GetComponent<engine::SortingGroup>(), nullptr) << "a group is added once the slot holds something";
  EXPECT_EQ(top->GetComponent<engine::SortingGroup>()->SortingOrder(), 7);
  EXPECT_EQ(main->sortingGroup(), nullptr) << "a main slot never gets one added";

  top->RemoveObject(cup, nullptr);
  // Both repeated calls, this one and the second add of the cup, must raise no event; that is why
  // the list ends with three entries.
  top->RemoveObject(cup, nullptr);  // not held any more: nothing
  EXPECT_EQ(events.back(), "remove Top Cup");
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(cup->belongSlot(), nullptr);
  EXPECT_EQ(cup->transform()->Parent(), nullptr);
  EXPECT_EQ(Vector2(cup->transform()->Position()), Vector2(1, 2));
}

// The flag decides about the parent transform alone. The duck stays under World but is still
// listed, linked to the slot, ordered and announced to the owner.
TEST_F(SlotTest, AddingWithoutParentingStillListsAndOrders) {
  SandboxObject* pool = Toy("Pool", {0, 0, 0}, {4, 2});
  SandboxObject* world = Toy("World", {0, 0, 0}, {10, 10});
  SandboxObject* duck = Toy("Duck", {1, 0, 0}, {1, 1}, world->transform());
  int added = 0;
  pool->onSlotAddObject.Add([&](SandboxSlot*, SandboxObject*) { ++added; });
  pool->mainSlot()->AddObject(duck, false);
  EXPECT_EQ(duck->transform()->Parent(), world->transform());
  EXPECT_EQ(duck->belongSlot(), pool->mainSlot());
  EXPECT_EQ(duck->order(), 1);
  EXPECT_EQ(added, 1);
}

// Removal detaches the object only if the slot is still its parent. Here the cup already hangs
// under the hand, and clearing the parent regardless would pull it out again.
TEST_F(SlotTest, RemovingAnObjectMovedElsewhereLeavesItThere) {
  SandboxObject* shelf = Toy("Shelf", {0, 0, 0}, {4, 1});
  SandboxObject* hand = Toy("Hand", {5, 0, 0});
  SandboxObject* cup = Toy("Cup", {0, 1, 0});
  shelf->mainSlot()->AddObject(cup, true);
  cup->transform()->SetParent(hand->transform(), true);
  shelf->mainSlot()->RemoveObject(cup, nullptr);
  EXPECT_TRUE(shelf->mainSlot()->objects().empty());
  EXPECT_EQ(cup->belongSlot(), nullptr);
  EXPECT_EQ(cup->transform()->Parent(), hand->transform());
}

// Locks work downwards only: a locked owner blocks its slot, but a locked slot leaves the owner
// interactive. Each lock is taken and released with the same key.
TEST_F(SlotTest, InteractiveNeedsTheSlotAndItsOwnerUnlocked) {
  SandboxObject* obj = Toy("Oven", {0, 0, 0});
  SandboxSlot* slot = obj->mainSlot();
  EXPECT_TRUE(slot->Interactive());
  obj->interactiveLockers().Add(obj);
  EXPECT_FALSE(slot->Interactive()) << "the owner's lock counts";
  obj->interactiveLockers().Remove(obj);
  slot->interactiveLockers().Add(slot);
  EXPECT_FALSE(slot->Interactive());
  EXPECT_TRUE(obj->Interactive());
}

// A shelf whose slot has a place collider of the given shape: a box 4 wide from x -2 to 2 with
// its top at y 1, or a sloped edge.
class ClosestPointTest : public SandboxTest {
 protected:
  // The place collider sits on a child of its own, so a test can move or resize it without
  // touching the slot's event collider. The sloped edge runs from (-2, 0) to (2, 2).
  SandboxSlot* Shelf(SlotType type, bool sloped = false) {
    SandboxObject* shelf = NewObject("Shelf", {0, 0, 0});
    SandboxSlot* slot = NewSlot(shelf, "Board", {0, 0, 0}, {4, 2}, {{"_slotType", static_cast<int>(type)}});
    GameObject* place = GameObject::Create("Place", slot->transform());
    if (sloped) {
      auto* edge = place->AddComponent<engine::EdgeCollider2D>();
      edge->SetPoints({{-2, 0}, {2, 2}});
    } else {
      place->AddComponent<engine::BoxCollider2D>()->SetSize({4, 2});
    }
    // Needs the Place child to exist and has to come before Activate, when the slot is still being
    // set up.
    Configure(slot, shelf->gameObject(), {{"_placeCollider", "Board/Place"}});
    Activate(shelf);
    return slot;
  }
};

// A point slot ignores where the object is and answers with the centre of its place collider.
// Without such a collider the slot's own position is used, here even for a line.
TEST_F(ClosestPointTest, PointSlotsTakeThePlaceCentreOrTheirOwnPosition) {
  SandboxSlot* slot = Shelf(SlotType::Point);
  SandboxObject* cup = Toy("Cup", {9, 9, 0});
  slot->placeCollider()->transform()->SetLocalPosition({0.5f, 0.25f, 0});
  EXPECT_EQ(slot->ClosestWorldPoint(cup, false, false), Vector2(0.5f, 0.25f));

  SandboxObject* bare = NewObject("Hook", {3, 4, 0});
  SandboxSlot* hook = NewSlot(bare, "Hook", {}, {1, 1}, {{"_slotType", 1}});
  Activate(bare);
  EXPECT_EQ(hook->ClosestWorldPoint(cup, false, false), Vector2(3, 4)) << "a line without a place collider";
}

// Each end of the object that sticks out pushes it back by the overshoot. At 1.8 and width 1 the
// right end is at 2.3, so x becomes 1.5. With width 6 at 0.5 the ends lie at -2.5 and 3.5, which
// gives 0.5 + 0.5 - 1.5 = -0.5. A line always uses the collider's centre for y, while a plane
// keeps y and clamps it to the collider.
TEST_F(ClosestPointTest, LineAndPlaneSlotsKeepTheObjectInsideTheCollider) {
  struct Case {
    SlotType type;
    Vector3 at;
    float width;
    Vector2 result;
  };
  const Case cases[] = {
      {SlotType::Line, {0.5f, 5, 0}, 1, {0.5f, 0}},      // inside: x kept, y the collider's centre
      {SlotType::Line, {1.8f, -3, 0}, 1, {1.5f, 0}},     // the right end sticks out by 0.3
      {SlotType::Plane, {1.8f, 0.5f, 0}, 1, {1.5f, 0.5f}},  // inside in y: y kept
      {SlotType::Plane, {-1.9f, 3, 0}, 1, {-1.5f, 1}},   // left end out, above: y onto the top
      {SlotType::Line, {0.5f, 0, 0}, 6, {-0.5f, 0}},     // wider than the slot: both overshoots
  };
  for (const Case& c : cases) {
    SandboxSlot* slot = Shelf(c.type);
    SandboxObject* toy = Toy("Toy", c.at, {c.width, 1});
    Vector2 p = slot->ClosestWorldPoint(toy, false, false);
    EXPECT_NEAR(p.x, c.result.x, 1e-4f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(p.y, c.result.y, 1e-4f) << c.at.x << "," << c.at.y;
  }
}

// At x 0 the query point is -0.5. The toy then covers -1 to 0, which is inside, and subtracting k
// again gives -1.0. The offset is thus applied twice, and the expected numbers depend on that.
TEST_F(ClosestPointTest, AnOffCentrePivotShiftsByTheAnchorAsWritten) {
  SandboxSlot* slot = Shelf(SlotType::Line);
  // A toy 1 wide whose pivot is its left edge (anchor x 0): k = 1 x (0.5 - 0) = 0.5.
  SandboxObject* toy = NewObject("Toy", {0, 0, 0});
  NewSlot(toy, "Body", {0.5f, 0, 0}, {1, 1}, {{"_isMain", true}});
  Activate(toy);
  ASSERT_NEAR(toy->initialMainSlotAnchor().x, 0.0f, 1e-5f);
  // The query point is 0.5 left of the pivot; the result subtracts k again.
  EXPECT_NEAR(slot->ClosestWorldPoint(toy, false, false).x, -1.0f, 1e-4f);
  toy->transform()->SetPosition({1.8f, 0, 0});
  // Query 1.3, C 1.3, the right end at 1.8 inside: 1.3 - 0.5.
  EXPECT_NEAR(slot->ClosestWorldPoint(toy, false, false).x, 0.8f, 1e-4f);
}

// The height of 3 replaces the width for a stick: around x 1.5 it covers 0 to 3, and 1 too far to
// the right gives 0.5. The lifted query at y 1.5 is clamped to the top at 1, and unlike the shift
// in x the lift isn't taken off the result.
TEST_F(ClosestPointTest, StickAndCentreOptionsUseTheHeight) {
  SandboxSlot* slot = Shelf(SlotType::Plane);
  // A stick 0.5 wide and 3 high, its pivot at its bottom (anchor y 0).
  SandboxObject* stick = NewObject("Stick", {1.5f, 0, 0});
  NewSlot(stick, "Body", {0, 1.5f, 0}, {0.5f, 3}, {{"_isMain", true}});
  Activate(stick);
  // isStick: w = 3 (the height) centred: both ends 1.5 out from 1.5 leave the box by 1.0.
  EXPECT_NEAR(slot->ClosestWorldPoint(stick, false, true).x, 0.5f, 1e-4f);
  // isCenter lifts the query by 3 x (0.5 - 0) = 1.5, onto the top edge.
  EXPECT_NEAR(slot->ClosestWorldPoint(stick, true, false).y, 1.0f, 1e-4f);
}

// The edge rises by 2 over a width of 4, so it passes through y 1 at x 0, right where the toy is.
TEST_F(ClosestPointTest, SlopedPlanesFollowTheEdge) {
  SandboxSlot* slot = Shelf(SlotType::Plane, true);
  SandboxObject* toy = Toy("Toy", {0, 1, 0}, {0.2f, 0.2f});
  Vector2 p = slot->ClosestWorldPoint(toy, false, false);
  EXPECT_NEAR(p.y, 1.0f, 1e-3f) << "on the slope at x 0";
  EXPECT_NEAR(p.x, 0.0f, 1e-3f);
}

// Slot and place centre are both at (1, 1) in the world, so the local answer is (0, 0); a world
// point returned by mistake would show as (1, 1).
TEST_F(ClosestPointTest, LocalPointIsInTheSlotsSpace) {
  SandboxSlot* slot = Shelf(SlotType::Point);
  slot->transform()->SetLocalPosition({1, 1, 0});
  SandboxObject* cup = Toy("Cup", {0, 0, 0});
  EXPECT_EQ(slot->ClosestLocalPoint(cup, false, false), Vector2(0, 0));
}

// The ratio is (y - bottom) / height and isn't clamped: y 3 gives (3 + 1) / 2 = 2, and y -2 gives
// -0.5. Callers that need 0 to 1 must limit it themselves.
TEST_F(ClosestPointTest, PlaceYRatioRunsFromBottomToTop) {
  SandboxSlot* slot = Shelf(SlotType::Plane);  // the place box spans y -1 to 1
  struct Case {
    float y;
    float ratio;
  };
  const Case cases[] = {{-1, 0}, {1, 1}, {0, 0.5f}, {-2, -0.5f}, {3, 2}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(slot->GetPlaceYRatio(c.y), c.ratio) << c.y;

  // A height of 0 would mean dividing by zero, so the answer is 0, as it is without a place
  // collider.
  slot->placeCollider()->GetComponent<engine::BoxCollider2D>()->SetSize({4, 0});
  EXPECT_EQ(slot->GetPlaceYRatio(0.5f), 0.0f) << "a flat collider";
  SandboxSlot* bare = Toy("Cup", {0, 0, 0})->mainSlot();
  EXPECT_EQ(bare->GetPlaceYRatio(0.5f), 0.0f) << "no place collider";
}

// The pointer data is lent to the listeners for the length of the call and is null again
// afterwards, so a listener can't fetch it later from the event.
TEST_F(SlotTest, ClickEventDeliversItsPointerDataOnlyWhileInvoked) {
  SandboxSlot* slot = Toy("Bell", {0, 0, 0})->mainSlot();
  // Starts as a value that is neither null nor data, so the check fails if the listener never
  // runs. Both made-up addresses are only compared, never dereferenced.
  engine::PointerEventData* seen = reinterpret_cast<engine::PointerEventData*>(1);
  slot->onClick().AddListener([&] { seen = slot->onClick().eventData(); });
  auto* data = reinterpret_cast<engine::PointerEventData*>(0x10);
  slot->onClick().InvokeWithEventData(data);
  EXPECT_EQ(seen, data);
  EXPECT_EQ(slot->onClick().eventData(), nullptr);
}

}  // namespace
