// Placing an object on a floor or platform slot: what the slot accepts, where and how fast the
// object goes, its drawing order, what runs once it is in place, and the silent restore.

#include <cmath>

#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"

namespace objects_test {
namespace {

// Places objects on slots of one shared shelf and watches the move, the hooks and the result.
// Board adds a slot to the shelf, PlaceOf looks up the behaviour for a slot and an object, and
// Started enters and starts it. The object joins the slot at once, while the move, the save and
// the bounce need the host's time to pass. DeserializeStart puts an object back without that time.
class PlaceTest : public ObjectBehaviourTest {
 protected:
  PlaceTest() {
    world->transform()->SetPosition({0, -10, 0});
    shelf = MakeObject("Shelf", {0, 0}, {1, 1});
    Record(shelf);
  }
  // Calling it again adds another slot with the same name and place, so tests that loop destroy
  // the old one first.
  SandboxSlot* Board(Tag tag = Tag::Platform, Json fields = Json::object(), Vector2 at = {0, 0},
                     Vector2 size = {6, 1}) {
    return MakeSlot(shelf, "Board", tag, at, size, std::move(fields));
  }
  static SandboxBehaviourPlace* PlaceOf(SandboxSlot* slot, SandboxObject* obj) {
    return dynamic_cast<SandboxBehaviourPlace*>(SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, slot, obj));
  }
  // Expects a slot that accepts the object: PlaceOf gives null otherwise, and the result is used
  // without a check.
  static SandboxBehaviourPlace* Started(SandboxSlot* slot, SandboxObject* obj) {
    SandboxBehaviourPlace* place = PlaceOf(slot, obj);
    place->Enter(nullptr);
    place->Start(nullptr, nullptr);
    return place;
  }
  // The highest local y the object reaches while `seconds` pass.
  float HighestY(SandboxObject* obj, float seconds) {
    // Begins with the present height, so an object that never rises returns its starting height.
    // That is why callers wait for the fall to end first.
    float top = obj->localPosition().y;
    for (float t = 0; t < seconds; t += host.FrameTime()) {
      host.Step();
      top = std::max(top, obj->transform()->LocalPosition().y);
    }
    return top;
  }

  SandboxObject* shelf;
};

TEST_F(PlaceTest, OnlyFloorAndPlatformSlotsWhoseListsAcceptTheObjectArePlaces) {
  struct Case {
    Tag tag;
    Json list;
    const char* variety;
    bool accepted;
  };
  const Case cases[] = {
      {Tag::Platform, Json::object(), "Cup", true},
      {Tag::Floor, Json::object(), "Cup", true},
      {Tag::Ground, Json::object(), "Cup", false},
      {Tag::Seat, Json::object(), "Cup", false},
      {Tag::Platform, {{"whiteList", {"Plate"}}}, "Cup", false},
      {Tag::Platform, {{"whiteList", {"Cup"}}}, "Cup", true},
      {Tag::Platform, {{"blackList", {"Cup"}}}, "Cup", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Slot and object of a case share a number. It goes up when the object is made, so a failure
    // message counts the cases from 1.
    SandboxSlot* slot = MakeSlot(shelf, "Slot" + std::to_string(n), c.tag, {0, 0}, {6, 1},
                                 {{"_configs", {{"list", c.list}}}});
    SandboxObject* obj = MakeObject("Obj" + std::to_string(n++), {0, 3}, {1, 1}, {{"_variety", c.variety}});
    EXPECT_EQ(PlaceOf(slot, obj) != nullptr, c.accepted) << n;
  }
}

TEST_F(PlaceTest, OverlapLooksAtTheCustomPlacingPointWhenTheObjectHasOne) {
  SandboxSlot* board = Board();
  SandboxObject* cup = MakeObject("Cup", {0, 3});
  EXPECT_FALSE(PlaceOf(board, cup)->Overlap());
  // The cup's own point at y 3 is outside the board, which ends at 0.5. The foot hangs 3 lower, at
  // y 0, and once it is the placing point the cup counts as over the board without having moved.
  GameObject* foot = GameObject::Create("Foot", cup->transform());
  foot->transform()->SetLocalPosition({0, -3, 0});
  cup->configs().place.customPlaceTransform = foot->transform();
  EXPECT_TRUE(PlaceOf(board, cup)->Overlap());
}

TEST_F(PlaceTest, AFullSlotOrAnAdultOnWhatAnAdultHoldsIsRefusedAndTheExtraListPassesTheLimits) {
  SandboxSlot* board = Board(Tag::Platform, {{"_maxObjectCount", 1}}, {0, 0}, {0.5f, 1});
  SandboxObject* wide = MakeObject("Wide", {0, 3}, {2, 1});
  EXPECT_FALSE(PlaceOf(board, wide)->IsEnabled());  // wider than the slot
  // The extra list lifts the width limit for this variety or name. It doesn't lift the count: with
  // the one place taken, the same object is refused again below.
  engine::OverwriteFromJson(Json{{"_configs", {{"list", {{"extraList", {"Wide"}}}}}}}, *board);
  EXPECT_TRUE(PlaceOf(board, wide)->IsEnabled());
  SandboxObject* other = MakeObject("Other", {0, 3}, {0.2f, 0.2f});
  Hold(board, other);
  EXPECT_FALSE(PlaceOf(board, wide)->IsEnabled());  // full

  // A chair an adult holds takes no adult, nor anything carrying one.
  SandboxObject* mum = MakeObject("Mum", {4, 0}, {1, 1}, {{"_variety", "Adult"}});
  SandboxSlot* arms = MakeSlot(mum, "Arms", Tag::Hand, {0, 0}, {1, 1});
  SandboxObject* chair = MakeObject("Chair", {4, 0});
  SandboxSlot* seat = MakeSlot(chair, "Top", Tag::Platform, {0, 0}, {3, 1});
  // From here on the chair is held by an adult, and that alone changes what its seat accepts. The
  // seat is 3 wide and the objects are 0.5, so width plays no part in the answers.
  Hold(arms, chair);
  SandboxObject* kid = MakeObject("Kid", {4, 3}, {0.5f, 0.5f}, {{"_variety", "Adult"}});
  SandboxObject* sled = MakeObject("Sled", {4, 3}, {0.5f, 0.5f});
  SandboxObject* ball = MakeObject("Ball", {4, 3}, {0.5f, 0.5f});
  EXPECT_FALSE(PlaceOf(seat, kid)->IsEnabled());
  EXPECT_TRUE(PlaceOf(seat, sled)->IsEnabled());
  // The same sled was accepted a moment ago. With an adult sitting on it, it is refused, so the
  // check also looks at what an object carries.
  Hold(MakeSlot(sled, "Back", Tag::Seat, {0, 0}, {0.5f, 0.5f}), kid);
  EXPECT_FALSE(PlaceOf(seat, sled)->IsEnabled());
  EXPECT_TRUE(PlaceOf(seat, ball)->IsEnabled());
}

TEST_F(PlaceTest, TheObjectMovesAtFifteenUnitsASecondAndIsSavedAndBouncedOnceInPlace) {
  SandboxSlot* board = Board();
  SandboxObject* cup = MakeObject("Cup", {0, 3});
  Record(cup);
  Take();
  // Start already does the change of slot and parent and runs the beforePlace hook; afterPlace,
  // the save and the bounce follow when the move is done.
  SandboxBehaviourPlace* place = Started(board, cup);
  EXPECT_EQ(cup->belongSlot(), board);
  EXPECT_EQ(cup->transform()->Parent(), board->transform());
  EXPECT_NEAR(place->tween.Duration(), 3.0f / 15.0f, 1e-4f);
  EXPECT_TRUE(log.Contains("[SandboxBehaviourPlace] 3"));
  EXPECT_EQ(Take(), Lines{"Shelf.beforePlace:Shelf<Cup"});
  // Covers the 0.2 s move and leaves time for the bounce to settle, so the final height can be
  // compared.
  host.StepSeconds(0.6f);
  EXPECT_NEAR(cup->localPosition().y, 0.0f, 1e-3f);
  // The receiving object's hooks run, not the placed object's.
  EXPECT_EQ(Take(), Lines{"Shelf.afterPlace:Shelf<Cup"});
  EXPECT_EQ(cup->objectSerializeInfo().BelongSlotInfo->SlotId, "Board");
  EXPECT_EQ(cup->objectSerializeInfo().BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourPlace");
  EXPECT_EQ(Saves(), 1);
}

// A distance of exactly 2 still gives the weaker bounce, so the two cases lie on either side of
// the limit.
TEST_F(PlaceTest, TheBounceIsStrongerFromFurtherThanTwoUnits) {
  struct Case {
    float from;
    float strength;
  };
  std::vector<float> heights;
  for (const Case& c : {Case{3.0f, 0.3f}, Case{2.0f, 0.2f}}) {
    SandboxSlot* board = Board(Tag::Platform, Json::object(), {0, 0}, {6, 1});
    SandboxObject* cup = MakeObject("Cup", {0, c.from});
    SandboxBehaviourPlace* place = Started(board, cup);
    // Stops just after the move has ended. Measured earlier, the highest point would be part of
    // the way down and not the bounce.
    host.StepSeconds(place->tween.Duration() + 0.001f);
    heights.push_back(HighestY(cup, 0.3f));
    EXPECT_LE(heights.back(), c.strength + 0.001f) << c.from;
    EXPECT_GT(heights.back(), c.strength * 0.75f) << c.from;
    EXPECT_NEAR(cup->localPosition().y, 0.0f, 1e-3f);
    engine::Object::DestroyImmediate(cup->gameObject());
    engine::Object::DestroyImmediate(board->gameObject());
  }
  // Both peaks are sampled at frame times and may miss the true top by a similar share. Their
  // ratio is the sharper check: 0.3 / 0.2 = 1.5.
  EXPECT_NEAR(heights[0] / heights[1], 1.5f, 0.01f);
}

TEST_F(PlaceTest, AMoveEndedBeforeItArrivesNeverCompletes) {
  SandboxSlot* board = Board();
  SandboxObject* cup = MakeObject("Cup", {0, 3});
  SandboxBehaviourPlace* place = Started(board, cup);
  host.Step();
  // Throws away the beforePlace line, so the next Take shows what ending the move causes.
  Take();
  place->End();
  // Much longer than the 0.2 s the move would have taken, so a completion left running would have
  // shown itself as an afterPlace line or a save.
  host.StepSeconds(1.0f);
  EXPECT_EQ(Take(), Lines{"Shelf.afterPlaceEnd:Shelf<Cup"});
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(cup->belongSlot(), nullptr);
}

TEST_F(PlaceTest, DrawingOrderFollowsHeightOnWorldAndPlaneSlots) {
  // A world-space slot: -1000 x y. A plane slot: 101 at the bottom of its place area, 1 at the top.
  SandboxSlot* street = Board(Tag::Floor, {{"_configs", {{"place", {{"toWorld", true}, {"isFreePosition", true}}}}}});
  SandboxObject* car = MakeObject("Car", {1, 0.25f});
  Started(street, car);
  EXPECT_NE(car->transform()->Parent(), street->transform());
  // Works from where the car ended up: a height of 0.25 gives -250. The fraction is cut off and
  // not rounded.
  EXPECT_EQ(car->order(), -static_cast<int>(std::trunc(car->localPosition().y * 1000.0)));

  SandboxSlot* rug = MakeSlot(shelf, "Rug", Tag::Floor, {0, 5}, {6, 2}, {{"_slotType", 2}, {"_configs", {{"place", {{"isFreePosition", true}}}}}});
  GameObject* area = GameObject::Create("Area", rug->transform());
  area->AddComponent<engine::BoxCollider2D>()->SetSize({6, 2});
  {
    // The path Rug/Area is looked up from the shelf, so the scope must be open while the field is
    // read. The braces close it again directly afterwards.
    engine::RefJsonScope scope(shelf->gameObject());
    engine::OverwriteFromJson(Json{{"_placeCollider", "Rug/Area"}}, *rug);
  }
  struct Case {
    float y;
    int order;
  };
  int n = 0;
  // The area covers y 4 to 6, and the order falls by 50 for each unit: 101 at 4, 51 at 5 and 1 at
  // 6. At 3 the toy is below the area and keeps the bottom's 101 instead of going on to 151.
  for (const Case& c : {Case{4.0f, 101}, Case{5.0f, 51}, Case{6.0f, 1}, Case{3.0f, 101}}) {
    SandboxObject* toy = MakeObject("Toy" + std::to_string(n++), {0, c.y}, {0.2f, 0.2f});
    Started(rug, toy);
    EXPECT_EQ(toy->order(), c.order) << c.y;
    // Takes the toy out of the slot, so the next one is placed on an empty rug.
    rug->RemoveObject(toy, nullptr);
  }
}

TEST_F(PlaceTest, AStickStandsUpOnAStandUpSlotAndComesBackTurnedTheSameWay) {
  // The restore turns the stick by reverseStick as the placing does, whatever isFaceRight says.
  struct Case {
    bool reverseStick, isFaceRight;
    float angle;
  };
  // All four combinations are tried, because isFaceRight must make no difference: the angle
  // follows reverseStick alone, -90 without it and 90 with it.
  for (const Case& c : {Case{false, false, -90}, Case{true, false, 90}, Case{false, true, -90}, Case{true, true, 90}}) {
    SandboxSlot* stand = Board(Tag::Platform, {{"_configs", {{"place", {{"isStandStickUp", true}, {"isLimitWidth", false}}}}}});
    SandboxObject* stick = MakeObject(
        "Stick", {0, 3}, {2, 0.2f},
        {{"_configs", {{"property", {{"isStick", true}, {"reverseStick", c.reverseStick}}},
                       {"drag", {{"isFaceRight", c.isFaceRight}}}}}});
    SandboxBehaviourPlace* place = Started(stand, stick);
    host.StepSeconds(0.25f);
    // Angles may be read back as 0 to 360, where -90 appears as 270. Taking 360 off values above
    // 180 makes the two forms comparable.
    EXPECT_NEAR(stick->localEulerAngles() > 180 ? stick->localEulerAngles() - 360 : stick->localEulerAngles(), c.angle,
                1e-3f);
    const engine::Vector2 placed = stick->localPosition();
    EXPECT_NEAR(placed.x, place->GetStickOffset().x, 1e-3f);

    place->End();
    // Lays the stick flat again. If it kept its angle from the first placing, the restore could
    // pass without turning it.
    stick->SetLocalEulerAngles(0);
    stick->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{placed.x, placed.y};
    place->DeserializeStart();
    const float restored = stick->localEulerAngles() > 180 ? stick->localEulerAngles() - 360 : stick->localEulerAngles();
    EXPECT_NEAR(restored, c.angle, 1e-3f) << "reverseStick " << c.reverseStick << " isFaceRight " << c.isFaceRight;
    engine::Object::DestroyImmediate(stick->gameObject());
    engine::Object::DestroyImmediate(stand->gameObject());
  }
}

TEST_F(PlaceTest, ARestorePutsTheObjectBackAtOnceAndSilently) {
  SandboxSlot* board = Board();
  SandboxObject* cup = MakeObject("Cup", {0, 3});
  cup->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{1.5f, 0.0f};
  Take();
  // A restore runs the receiving object's afterPlace hook but not beforePlace, and it writes no
  // save. The ground's restore, in contrast, runs no hook.
  PlaceOf(board, cup)->DeserializeStart();
  EXPECT_EQ(cup->belongSlot(), board);
  EXPECT_NEAR(cup->localPosition().x, 1.5f, 1e-5f);
  EXPECT_EQ(Take(), Lines{"Shelf.afterPlace:Shelf<Cup"});
  // Time passes to show that no move or bounce was started behind the restored position.
  host.StepSeconds(0.5f);
  EXPECT_NEAR(cup->localPosition().x, 1.5f, 1e-5f);
  EXPECT_EQ(Saves(), 0);
  EXPECT_FALSE(log.Contains("Common_FallIn"));
}

TEST_F(PlaceTest, DollsStandUpOrLieDownOnAShampooChairAndSpeak) {
  RecordDollReactions();
  // The chair's variety decides the pose: the same kind of doll gets body 99 on it and body 2 on
  // the plain board.
  SandboxObject* chair = MakeObject("Chair", {5, 0}, {1, 1}, {{"_variety", "ShampooChair"}});
  SandboxSlot* seat = MakeSlot(chair, "Seat", Tag::Platform, {0, 0}, {3, 1}, {{"_configs", {{"place", {{"isLimitWidth", false}}}}}});
  SandboxSlot* board = Board(Tag::Platform, {{"_configs", {{"place", {{"isLimitWidth", false}}}}}});
  SandboxObject* mum = MakeObject("Mum", {0, 1}, {1, 1}, {{"_variety", "Adult"}});
  SandboxObject* dad = MakeObject("Dad", {5, 1}, {1, 1}, {{"_variety", "Adult"}});
  Started(board, mum);
  Started(seat, dad);
  // Both dolls move 1 unit, which takes 1 / 15 = 0.067 s, so both have arrived. Mum was started
  // first and so reacts first, and each pose comes before its voice.
  host.StepSeconds(0.3f);
  EXPECT_EQ(reactions, (Lines{"Mum.body2", "Mum.voice", "Dad.body99", "Dad.voice"}));
}

}  // namespace
}  // namespace objects_test
