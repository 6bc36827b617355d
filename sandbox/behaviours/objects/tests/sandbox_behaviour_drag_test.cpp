// The drag of a sandbox object: the finger position, the lift, following and facing, the hover
// search and the release decision with its exceptions.

#include <cmath>

#include "engine/core/log.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"

namespace objects_test {
namespace {

// Plays whole drags: Lift starts one at a finger position, MoveTo carries it on, and End releases
// it. The hover search enters the behaviours of receivers under the object, and the release starts
// one of them, ends the others, or lets the object fall. Tests look the same behaviours up again
// through HoldOf and GroundOf to read their status. Ground lies below the scene as the last place
// to land.
class DragTest : public ObjectBehaviourTest {
 protected:
  DragTest() {
    // The Swimming and Contact probes refuse every pair, so they cannot join the hover search and
    // disturb the receivers under test.
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Contact].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    engine::OverwriteFromJson(Json{{"_maxObjectCount", -1}}, *ground->mainSlot());
    // The birth place becomes part of the object's id, which a later test finds in a saved record.
    ground->objectSerializeInfo().BirthPlace = "P102";
    // Free objects stand at heights of 0 and up in the world root's space.
    world->transform()->SetPosition({0, -10, 0});
  }
  // A doll at `at` (depth z) whose hand slot, a box of `size` at `handAt`, takes objects.
  SandboxObject* Doll(const std::string& name, Vector2 at, float z = 0.0f, Vector2 handAt = {0, 0},
                      Vector2 size = {2, 2}) {
    SandboxObject* doll = MakeObject(name, at);
    MakeSlot(doll, "Hand", Tag::Hand, handAt, size);
    // Depth decides between receivers: the lower z is nearer to the viewer.
    doll->transform()->SetPosition({at.x, at.y, z});
    return doll;
  }
  // Gives the behaviour the drag itself works with, so its status shows what hover and release did
  // to this doll.
  static SandboxBehaviour* HoldOf(SandboxObject* doll, SandboxObject* toy) {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, doll->FindSlot("Hand"), toy);
  }
  SandboxBehaviour* GroundOf(SandboxObject* toy) const {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Ground, ground->mainSlot(), toy);
  }

  SandboxObject* ground;
};

TEST_F(DragTest, TheFingerIsUnprojectedAndKeptInsideTheViewRectangle) {
  Sandbox::SandboxDragView::viewCorners = [] {
    return std::array<engine::Vector3, 4>{{{-10, -5, 0}, {-10, 5, 0}, {10, 5, 0}, {10, -5, 0}}};
  };
  Sandbox::SandboxHooks::screenToWorld = [](Vector2 s, std::optional<engine::Vector3>) { return s * 0.5f; };
  SandboxObject* toy = Toy("Toy", {0, 0});
  struct Case {
    Vector2 screen, world;
  };
  // The finger is halved first and then held to the view of x -10 to 10 and y -5 to 5: (30, 30)
  // becomes (15, 15) and ends at (10, 5), while (4, 2) becomes (2, 1) and stays.
  for (const Case& c : {Case{{4, 2}, {2, 1}}, Case{{-30, 0}, {-10, 0}}, Case{{30, 30}, {10, 5}},
                        Case{{0, -11}, {0, -5}}}) {
    pointer->position = c.screen;
    EXPECT_EQ(DragOf(toy)->GetDragWorldPosition(*pointer), c.world) << c.screen.x << "," << c.screen.y;
  }
  Sandbox::SandboxHooks::screenToWorld = nullptr;
}

TEST_F(DragTest, LiftTakesTheObjectOutOfItsSlotToTheFrontAndGlidesItToTheFingerInTwoTenths) {
  SandboxObject* shelf = MakeObject("Shelf", {0, 0}, {4, 4});
  SandboxSlot* board = MakeSlot(shelf, "Board", Tag::Platform, {0, 0}, {4, 1});
  SandboxObject* toy =
      Toy("Toy", {0, 0}, {{"drag",
             {{"isGiver", true}, {"dragOffset", {{"x", 0}, {"y", 1}}}, {"dragAngle", 30}, {"dragScale", {{"x", 1.5}, {"y", 1.5}}}}}});
  Hold(board, toy);
  Record(toy);
  Take();

  SandboxBehaviourDrag* drag = Lift(toy, {2, 0});
  // Leaving the slot, the new parent, order and depth are in place before any time passes; only
  // the glide takes time.
  EXPECT_EQ(toy->belongSlot(), nullptr);
  EXPECT_EQ(toy->transform()->Parent(), world->transform());
  EXPECT_EQ(toy->order(), 9000);
  EXPECT_FLOAT_EQ(toy->transform()->LocalPosition().z, -9.0f);
  EXPECT_EQ(toy->dragIndex(), 1);
  EXPECT_EQ(With(Take(), "dragStart"), Lines{"Toy.dragStart:Toy<Toy"});

  // Halfway through the glide the toy must still be short of the finger, which rules out a jump.
  host.StepSeconds(0.1f);
  EXPECT_LT(World(toy).x, 1.99f);
  host.StepSeconds(0.2f);
  EXPECT_NEAR(World(toy).x, 2.0f, 1e-4f);
  // The finger is at y 0, so the height of 1 comes from the drag offset.
  EXPECT_NEAR(World(toy).y, 1.0f, 1e-3f);
  EXPECT_NEAR(toy->localEulerAngles(), 30.0f, 1e-3f);
  EXPECT_NEAR(toy->localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(drag->status(), BehaviourStatus::Started);
}

TEST_F(DragTest, TheObjectFollowsTheFingerAndTurnsOnlyForMovesOfMoreThanHalfAUnit) {
  struct Case {
    bool faceRight;
    bool flippedBefore;
    float dx;
    bool flippedAfter;
  };
  // The first four rows turn the object both ways for each facing. The last two move exactly 0.5
  // against the present facing and must change nothing, so the limit itself does not count as a
  // turn.
  const Case cases[] = {
      {true, true, 0.6f, false},   {true, false, -0.6f, true}, {false, false, 0.6f, true},
      {false, true, -0.6f, false}, {false, true, 0.5f, true},  {true, false, -0.5f, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* toy = Toy("Toy" + std::to_string(n++), {0, 0},
                             {{"drag", {{"isGiver", true}, {"isDragWithFlip", true}, {"isFaceRight", c.faceRight}}}});
    toy->SetIsFlipMainSlot(c.flippedBefore);
    SandboxBehaviourDrag* drag = Lift(toy, {0, 0});
    // Lets the glide of the lift finish, so that the positions below come from following alone.
    host.StepSeconds(0.3f);
    // Gives the next move a known starting point, so its step is exactly dx.
    MoveTo(drag, {0, 0});
    MoveTo(drag, {c.dx, 0.25f});
    EXPECT_EQ(toy->isFlipMainSlot(), c.flippedAfter) << "faceRight " << c.faceRight << " dx " << c.dx;
    EXPECT_NEAR(World(toy).x, c.dx, 1e-4f);
    EXPECT_NEAR(World(toy).y, 0.25f, 1e-3f);
    drag->End();
    // The released toy is switched off so that it plays no part in the next round.
    toy->gameObject()->SetActive(false);
  }
}

TEST_F(DragTest, TheHoverSearchRunsAtLiftOnFramesDivisibleByFourAndAtRelease) {
  Doll("Doll", {0, 0});
  SandboxObject* toy = Toy("Toy", {0, 0});
  SandboxBehaviourDrag* drag = Lift(toy, {0, 0});
  // Lift has already searched, before the first move.
  EXPECT_GT(OverlapCalls(), 0);
  for (int i = 0; i < 12; ++i) {
    // Read before the move, as it is this frame's number that decides whether the move searches.
    const int64_t frame = engine::Time::FrameCount();
    const int before = OverlapCalls();
    MoveTo(drag, {0, 0});
    EXPECT_EQ(OverlapCalls() > before, frame % 4 == 0) << "frame " << frame;
  }
  // Counted afresh so that the search of the release shows by itself, whatever the last move did.
  const int before = OverlapCalls();
  drag->End();
  EXPECT_GT(OverlapCalls(), before);
}

TEST_F(DragTest, ReleaseStartsTheNearestEnteredReceiverAndEndsTheOthers) {
  struct Case {
    float zA, zB;
    const char* winner;
  };
  // B wins at z -1 against 0, A wins the other way round, and with equal depth the doll made
  // first, A, is taken.
  for (const Case& c : {Case{0, -1, "B"}, Case{-1, 0, "A"}, Case{0, 0, "A"}}) {
    SandboxObject* a = Doll("A", {0, 0}, c.zA);
    SandboxObject* b = Doll("B", {0, 0}, c.zB);
    SandboxObject* toy = Toy("Toy", {0, 0});
    SandboxBehaviourDrag* drag = Lift(toy, {0, 0});
    // Both are entered while hovering; the choice between them falls at release.
    EXPECT_EQ(HoldOf(a, toy)->status(), BehaviourStatus::Entered);
    EXPECT_EQ(HoldOf(b, toy)->status(), BehaviourStatus::Entered);
    drag->End();
    SandboxObject* won = std::string(c.winner) == "A" ? a : b;
    SandboxObject* lost = won == a ? b : a;
    EXPECT_EQ(HoldOf(won, toy)->status(), BehaviourStatus::Started) << c.zA << " " << c.zB;
    EXPECT_EQ(HoldOf(lost, toy)->status(), BehaviourStatus::Ended) << c.zA << " " << c.zB;
    EXPECT_EQ(toy->currentBehaviour().get(), HoldOf(won, toy));
    // The next round uses the same names and the same spot, so the old objects must be gone at
    // once.
    for (SandboxObject* o : {toy, a, b}) engine::Object::DestroyImmediate(o->gameObject());
  }
}

TEST_F(DragTest, ALeftReceiverEndsAndADirectlyCarriedOneIsNeverEntered) {
  SandboxObject* doll = Doll("Doll", {0, 0});
  SandboxObject* toy = Toy("Toy", {0, 0});
  SandboxSlot* basket = MakeSlot(toy, "Basket", Tag::Hand, {0, 0}, {1, 1});
  SandboxObject* carried = Doll("Carried", {0, 0});
  // This doll lies in the dragged toy's own basket, right under the toy, so position alone would
  // make it a receiver.
  Hold(basket, carried);
  SandboxBehaviourDrag* drag = Lift(toy, {0, 0});
  host.StepSeconds(0.3f);
  EXPECT_EQ(HoldOf(doll, toy)->status(), BehaviourStatus::Entered);
  EXPECT_NE(HoldOf(carried, toy)->status(), BehaviourStatus::Entered);
  MoveTo(drag, {0, 0});
  // Six units away is well outside the doll's hand, a box of 2 by 2.
  MoveTo(drag, {6, 0});
  while (engine::Time::FrameCount() % 4 != 0) host.Step();
  // Leaving is noticed by the hover search, so the move that has to end the doll's behaviour is
  // made on a frame divisible by four.
  MoveTo(drag, {6, 0});
  EXPECT_EQ(HoldOf(doll, toy)->status(), BehaviourStatus::Ended);
}

TEST_F(DragTest, AReceiverCarriedDeeperIsACycleAndTheObjectDropsAtItsOwnPlace) {
  SandboxObject* toy = Toy("Toy", {0, 0});
  SandboxSlot* basket = MakeSlot(toy, "Basket", Tag::Hand, {0, 0}, {1, 1});
  SandboxObject* box = MakeObject("Box", {0, 0});
  SandboxSlot* inside = MakeSlot(box, "Inside", Tag::Hand, {0, 0}, {1, 1});
  Hold(basket, box);
  SandboxObject* deep = Doll("Deep", {0, 0});
  // The chain is toy, box, deep: two steps down, where the doll in the test above was one.
  Hold(inside, deep);
  SandboxBehaviourDrag* drag = Lift(toy, {0, 0});
  // Hovering does enter a receiver at this depth; the cycle is found at release.
  EXPECT_EQ(HoldOf(deep, toy)->status(), BehaviourStatus::Entered);
  drag->End();
  EXPECT_EQ(HoldOf(deep, toy)->status(), BehaviourStatus::Ended);
  EXPECT_TRUE(log.Contains("循环引用：Deep"));
  // Having refused the cycle, the release treats the toy as dropped where it is, and it goes to
  // the ground.
  EXPECT_EQ(GroundOf(toy)->status(), BehaviourStatus::Started);
}

TEST_F(DragTest, ABlockingSlotInFrontDropsTheObjectAtTheLowerOfItsBottomAndItsObject) {
  // The drop falls onto the first platform below the drop point: "High" at 2.2 or "Low" at 1.
  struct Case {
    float blockerY;
    const char* landsOn;
  };
  // The drop height is the lower of the collider's bottom, 2.5, and the blocker's own y. With the
  // blocker at 2 it is 2, which is under "High" at 2.2, so the toy lands on "Low". With the
  // blocker at 3 it is 2.5, and "High" catches it.
  for (const Case& c : {Case{2.0f, "Low"}, Case{3.0f, "High"}}) {
    SandboxObject* high = MakeObject("High", {0, 2.2f}, {10, 0.1f}, {}, nullptr, Tag::Platform);
    SandboxObject* low = MakeObject("Low", {0, 1.0f}, {10, 0.1f}, {}, nullptr, Tag::Platform);
    SandboxObject* doll = Doll("Doll", {0, 4}, 0.0f);
    SandboxObject* blocker = MakeObject("Blocker", {0, c.blockerY});
    // Its collider spans y 2.5 to 5 around the toy.
    MakeSlot(blocker, "Cover", Tag::None, {0, 3.75f - c.blockerY}, {4, 2.5f}, {{"_isEventBlock", true}});
    // Depth -1 puts the blocker in front of the doll at 0; the local offset of the cover already
    // makes up for the blocker's height.
    blocker->transform()->SetPosition({0, c.blockerY, -1});
    SandboxObject* toy = Toy("Toy", {0, 4});
    SandboxBehaviourDrag* drag = Lift(toy, {0, 4});
    drag->End();
    // The doll's hand is right at the toy, yet the slot in front keeps it from receiving.
    EXPECT_EQ(HoldOf(doll, toy)->status(), BehaviourStatus::Ended);
    SandboxObject* expected = std::string(c.landsOn) == "High" ? high : low;
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, expected->mainSlot(), toy);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->status(), BehaviourStatus::Started) << c.blockerY;
    for (SandboxObject* o : {toy, high, low, doll, blocker}) engine::Object::DestroyImmediate(o->gameObject());
  }
}

TEST_F(DragTest, AGroundLandingGoesToACharacterStandingLowerInFrontThatWouldHoldTheObject) {
  ground->transform()->SetPosition({0, 0, 0});
  // Ten units high around the origin, the ground covers y -5 to 5 and so lies under the toy at y
  // 1.
  ground->mainSlot()->GetComponent<engine::BoxCollider2D>()->SetSize({40, 10});
  // The doll's hand is far away: only its body lies around the toy.
  SandboxObject* doll = Doll("Doll", {0, 0.2f}, 0.0f, {8, 0}, {1, 1});
  // The body covers x -1.5 to 1.5 and y -1.3 to 1.7 around the doll, which takes in the toy at (0,
  // 1), while the hand is 8 units to the side.
  doll->mainSlot()->GetComponent<engine::BoxCollider2D>()->SetSize({3, 3});
  SandboxObject* toy = Toy("Toy", {0, 1});
  SandboxBehaviourDrag* drag = Lift(toy, {0, 1});
  EXPECT_EQ(GroundOf(toy)->status(), BehaviourStatus::Entered);
  drag->End();
  EXPECT_EQ(GroundOf(toy)->status(), BehaviourStatus::Started);
  host.StepSeconds(0.5f);
  // Dropped at the doll: it lands at the doll's height, in front of it.
  EXPECT_NEAR(World(toy).y, 0.199f, 1e-3f);
}

TEST_F(DragTest, ReleaseOverEmptySpaceLandsOnTheGroundBelowAndSavesTheRecord) {
  SandboxObject* toy = Toy("Toy", {3, 1});
  toy->objectSerializeInfo().BirthPlace = "P102";
  SandboxBehaviourDrag* drag = Lift(toy, {3, 1});
  host.StepSeconds(0.3f);
  drag->End();
  SandboxBehaviour* landing = GroundOf(toy);
  ASSERT_NE(landing, nullptr);
  EXPECT_EQ(landing->status(), BehaviourStatus::Started);
  // The slot is set on release, before the fall has been played; the wait that follows is for the
  // height.
  EXPECT_EQ(toy->belongSlot(), ground->mainSlot());
  host.StepSeconds(1.0f);
  const float y = toy->localPosition().y;
  EXPECT_NEAR(y, 5.499f, 1e-3f);
  // The order falls as the height rises, so lower objects are drawn in front: a height of 5.5
  // gives -5500.
  EXPECT_EQ(toy->order(), -static_cast<int>(std::trunc(y * 1000.0)));
  const Sandbox::SandboxObjectDataT& record = toy->objectSerializeInfo();
  ASSERT_TRUE(record.BelongSlotInfo);
  EXPECT_EQ(record.BelongSlotInfo->SlotId, "Body");
  // The id joins the prefab path, the birth place set in the fixture and a number.
  EXPECT_EQ(record.BelongSlotInfo->ObjId, "Objects/Ground.prefab_P102_0");
  EXPECT_EQ(record.BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourGround");
  EXPECT_GT(record.BelongSlotInfo->Timestamp, 0);
  ASSERT_TRUE(record.LocalPosition);
  // The record must hold the height after landing, not the one at which the toy was let go.
  EXPECT_NEAR(record.LocalPosition->Y, y, 1e-4f);
}

TEST_F(DragTest, ReleaseRunsTheEndHookAndTheAdultLimitAfterTheDecision) {
  SandboxObject* doll = Toy("Doll", {0, 0});
  // The limit step applies to adults, so the toy is made one to have it run.
  doll->SetVariety("Adult");
  Record(doll);
  SandboxBehaviourDrag* drag = Lift(doll, {0, 0});
  Take();
  MoveTo(drag, {0, 0});
  drag->End();
  EXPECT_EQ(With(Take(), "Doll.drag"), (Lines{"Doll.dragStep:Doll<Doll", "Doll.dragEnd:Doll<Doll"}));
  // The limit counts the placed adults once the doll has landed.
  Lines order;
  // The two log lines are gathered in the order written, which proves that landing comes before
  // the limit. The count is 0 because the released doll is not counted itself.
  for (const auto& e : log.Entries()) {
    if (e.line.find("SandboxBehaviourGround:Start") != std::string::npos) order.push_back("landing");
    if (e.line.find("placedHumanList:0") != std::string::npos) order.push_back("limit");
  }
  EXPECT_EQ(order, (Lines{"landing", "limit"}));
}

}  // namespace
}  // namespace objects_test
