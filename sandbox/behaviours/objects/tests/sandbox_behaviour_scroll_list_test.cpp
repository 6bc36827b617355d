// The scroll-list behaviour: where a dropped object goes in the row, its order key, the scroll
// nudge, the take-out and the pick report.

#include <cmath>
#include <utility>

#include "sandbox/behaviours/objects/tests/fake_deployers.h"
#include "sandbox/behaviours/objects/tests/scroll_list_fixture.h"

namespace objects_test {
namespace {

// googletest builds a new fixture for each test, so every test begins with an empty list. Shelf,
// slot and view all sit at the origin, so the local x given to ShowCells can be compared directly
// with the world x of a release.
class ScrollListBehaviourTest : public ScrollListFixture {
 protected:
  ScrollListBehaviourTest() {
    shelf = MakeObject("Shelf", {0, 0}, {20, 4});
    list = MakeList(shelf, "Strip");
  }
  // Drops a saved toy at world x = `x` onto the strip.
  SandboxObject* DropAt(float x, const std::string& name = "Ball", const std::string& variety = "") {
    // Saved rather than Toy, because a drop writes into the object's record and the tests look the
    // toy up by the id derived from it.
    SandboxObject* toy = Saved(name, {x, 0}, variety);
    ListBehaviour(list, toy)->Start();
    return toy;
  }

  SandboxObject* shelf;
  FakeList* list;
};

TEST_F(ScrollListBehaviourTest, AnObjectIsOverTheListWhileItsPositionIsOnTheStrip) {
  // The strip is 20 wide and 2 high around the shelf's origin.
  struct Case {
    Vector2 at;
    bool over;
  };
  int n = 0;
  // The half extents are 10 and 1: (9.5, 0.5) lies inside on both axes, while (11, 0) and (0, 1.5)
  // each miss on just one.
  for (const Case& c : {Case{{0, 0}, true}, Case{{9.5f, 0.5f}, true}, Case{{11, 0}, false}, Case{{0, 1.5f}, false}}) {
    SandboxObject* toy = Toy("Over" + std::to_string(n++), c.at);
    EXPECT_EQ(ListBehaviour(list, toy)->Overlap(), c.over) << c.at.x << "," << c.at.y;
  }
}

TEST_F(ScrollListBehaviourTest, TheDropIndexIsTheFirstVisibleCellAtOrRightOfTheRelease) {
  // A scrolled list: the cells of items 2, 3 and 4 are visible at x 0, 3 and 6, given out of order.
  struct Case {
    float x;
    int index;
  };
  // A release exactly on a cell takes that cell's index (3.0 gives 3), one between cells takes the
  // next to the right (1.0 gives 3), and one past the last cell takes its index plus one (7.0
  // gives 5).
  for (const Case& c : {Case{-1.0f, 2}, Case{0.0f, 2}, Case{1.0f, 3}, Case{3.0f, 3}, Case{5.5f, 4}, Case{7.0f, 5}}) {
    // Refilled for each case, since the previous drop inserted its toy's id and shifted the later
    // ones.
    list->ids = {"i0", "i1", "i2", "i3", "i4", "i5", "i6"};
    ShowCells(list, {6.0f, 0.0f, 3.0f}, 0);
    // ShowCells numbers them in the order given; put the data indices of the x order back.
    list->cells[0].dataIndex = 4;
    list->cells[1].dataIndex = 2;
    list->cells[2].dataIndex = 3;
    // Scaling by ten keeps the half in 5.5 through the integer cast, so each case has its own
    // name: Ball55, Ball70.
    SandboxObject* toy = DropAt(c.x, "Ball" + std::to_string(static_cast<int>(c.x * 10)));
    const auto& ids = list->ids;
    const auto at = std::find(ids.begin(), ids.end(), IdOf(toy)) - ids.begin();
    EXPECT_EQ(at, c.index) << "released at " << c.x;
    EXPECT_EQ(toy->belongSlot(), list->gameObject()->GetComponentInParent<SandboxSlot>());
    // ShowCells only clears the vector; the cell objects would otherwise pile up under the list.
    for (auto& cell : list->cells) engine::Object::DestroyImmediate(cell.cell->gameObject());
  }
}

TEST_F(ScrollListBehaviourTest, TheOrderKeySitsBetweenTheNewNeighbours) {
  struct Case {
    int p, count;
    double left, right, priority;
  };
  // This is the float 0.1 widened to double. The comparisons are exact, so a plain 0.1 would not
  // match.
  const double step = 0.10000000149011612;
  // The count includes the new object. Alone it gets 0. At the front it gets 0 if the right key is
  // above 0 (0.5), else the right key minus a step. Between two it gets their mean: (0.25 + 0.5) /
  // 2 = 0.375. At the end it gets 1 after 0.5, but 1 plus a step after 1.0.
  for (const Case& c : {Case{0, 1, 0, 0, 0.0}, Case{0, 2, 0, 0.0, -step}, Case{0, 2, 0, -step, -2 * step},
                        Case{0, 2, 0, 0.5, 0.0}, Case{1, 3, 0.25, 0.5, 0.375}, Case{1, 2, 0.5, 0, 1.0},
                        Case{1, 2, 1.0, 0, 1.0 + step}}) {
    EXPECT_EQ(SandboxBehaviourScrollList::ListPriorityBetween(c.p, c.count, c.left, c.right), c.priority)
        << c.p << " of " << c.count << " between " << c.left << " and " << c.right;
  }
  EXPECT_EQ(SandboxBehaviourScrollList::kPriorityStep, 0.10000000149011612);
}

TEST_F(ScrollListBehaviourTest, ADropStoresThePriorityAndSavesTheObjectOutOfThePage) {
  Listed(list, "a", 0.25);
  Listed(list, "b", 0.5);
  ShowCells(list, {0.0f, 3.0f}, 0);
  // The first cell at or right of 2 is the one at 3, data index 1, so the toy goes between a and
  // b.
  SandboxObject* toy = DropAt(2.0f);
  EXPECT_EQ(list->ids, (Lines{"a", IdOf(toy), "b"}));
  const Sandbox::SandboxObjectDataT& record = toy->objectSerializeInfo();
  EXPECT_EQ(record.ListPriority, 0.375);
  EXPECT_FALSE(record.Deserializable);
  ASSERT_TRUE(record.BelongSlotInfo);
  EXPECT_EQ(record.BelongSlotInfo->SlotId, "Strip");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // Equal neighbours: the same key, with the error.
  Listed(list, "c", 0.5);
  std::swap(list->ids[2], list->ids[3]);  // a, toy, c, b
  ShowCells(list, {0.0f, 3.0f, 6.0f, 9.0f}, 0);
  // The cell at 9 has data index 3, which puts Cube between c and b, both keyed 0.5.
  SandboxObject* second = DropAt(8.0f, "Cube");
  EXPECT_EQ(second->objectSerializeInfo().ListPriority, 0.5);
  EXPECT_EQ(Count("LeftListPriority==RightListPriority"), 1);
}

TEST_F(ScrollListBehaviourTest, ADropOnAnEmptyListGetsZeroAndARestoreKeepsItsKey) {
  // No cells are laid out, so the release x has nothing to be compared with.
  SandboxObject* toy = DropAt(4.0f);
  EXPECT_EQ(list->ids, Lines{IdOf(toy)});
  EXPECT_EQ(toy->objectSerializeInfo().ListPriority, 0.0);

  // Restored from its record: put back at its place in the list, nothing recomputed or saved.
  SandboxObject* back = Saved("Cube", {9, 9});
  back->objectSerializeInfo().ListPriority = 0.75;
  list->ids.push_back(IdOf(back));
  // Counted after the drop and the set-up, so that only a save made by the restore can change it.
  const int saves = Saves();
  ListBehaviour(list, back)->DeserializeStart();
  EXPECT_EQ(list->ids.size(), 2u);
  EXPECT_EQ(back->objectSerializeInfo().ListPriority, 0.75);
  EXPECT_EQ(Saves(), saves);
  EXPECT_TRUE(analytics.empty() || analytics.back()[0] != "pick");
}

TEST_F(ScrollListBehaviourTest, TheNudgeAfterTheEndNeverDividesByZero) {
  struct Case {
    int ids, visible;
    std::optional<float> nudge;
  };
  // The nudge is 1 / (ids - visible): 5 and 3 give 0.5. When the visible cells cover all ids, the
  // difference is zero or negative and there is no nudge.
  for (const Case& c : {Case{5, 3, 0.5f}, Case{4, 3, 1.0f}, Case{3, 3, std::nullopt}, Case{1, 0, 1.0f},
                        Case{2, 3, std::nullopt}}) {
    EXPECT_EQ(SandboxBehaviourScrollList::ScrollNudge(c.ids, c.visible), c.nudge) << c.ids << " ids, " << c.visible;
  }
  // Every id visible and the drop after the last cell: inserted, no nudge, no fault.
  Listed(list, "a", 0.0);
  ShowCells(list, {0.0f}, 0);
  SandboxObject* toy = DropAt(5.0f);
  EXPECT_EQ(list->ids, (Lines{"a", IdOf(toy)}));
  // Last place after a key of 0.0, which is below 1, gives 1.0.
  EXPECT_EQ(toy->objectSerializeInfo().ListPriority, 1.0);
  host.Step(2);
}

TEST_F(ScrollListBehaviourTest, TakingAnObjectOutRemovesItsIdAndFreesItsRecord) {
  SandboxObject* toy = DropAt(0.0f);
  SandboxBehaviour* behaviour = ListBehaviour(list, toy);
  behaviour->End();
  EXPECT_TRUE(list->ids.empty());
  EXPECT_EQ(toy->belongSlot(), nullptr);
  EXPECT_TRUE(toy->objectSerializeInfo().Deserializable);

  // A mere hover that ends leaves the record alone.
  toy->objectSerializeInfo().Deserializable = false;
  behaviour->Enter();
  behaviour->End();
  EXPECT_FALSE(toy->objectSerializeInfo().Deserializable);
}

TEST_F(ScrollListBehaviourTest, ObjectsTiltAsTheListAsks) {
  struct Case {
    bool incline, stick;
    float deflection, angle;
  };
  // A non-zero deflection angle is used as it is, whatever the other flags. With none, only a
  // stick in an inclining list leans, by -40 degrees.
  int n = 0;
  for (const Case& c : {Case{true, true, 0.0f, -40.0f}, Case{true, true, 15.0f, 15.0f},
                        Case{false, false, 15.0f, 15.0f}, Case{true, false, 0.0f, 0.0f}}) {
    SandboxObject* holder = MakeObject("Rack" + std::to_string(n), {0, 10.0f * (n + 1)}, {20, 4});
    // MakeList has no way to pass the scrollList settings, so the slot and its view are built by
    // hand.
    SandboxSlot* slot = MakeSlot(holder, "Rail", Tag::ScrollList, {0, 0}, {20, 2},
                                 {{"_maxObjectCount", -1},
                                  {"_configs", {{"scrollList", {{"isInclineStick", c.incline}, {"deflectionAngle", c.deflection}}}}}});
    GameObject::Create("View", slot->transform())->AddComponent<FakeList>();
    SandboxObject* toy = Toy("Stick" + std::to_string(n++), {0, 0},
                             {{"property", {{"isStick", c.stick}}}});
    SandboxBehaviourManager::GetBehaviour(BehaviourType::ScrollList, slot, toy)->Start();
    host.StepSeconds(0.3f);
    float angle = toy->localEulerAngles();
    // Angles may be read back in 0 to 360: 320 becomes -40.
    if (angle > 180.0f) angle -= 360.0f;
    EXPECT_NEAR(angle, c.angle, 1e-3f) << "incline " << c.incline << " stick " << c.stick << " angle " << c.deflection;
  }
}

TEST_F(ScrollListBehaviourTest, PicksOfDollsAndPetsAreReportedWithTheirGrade) {
  Sandbox::ScrollListHooks::petGrade = [](SandboxObject&) { return 1; };
  std::vector<std::string> fromList;
  // The hook is static and captures a local by reference; the fixture's destructor clears it
  // before another test runs.
  Sandbox::ScrollListHooks::setIsFromList = [&](SandboxObject& o, bool) { fromList.push_back(o.Name()); };
  analytics.clear();
  // A doll's body is its deployers generator's: grown-up, a child's, or none known.
  for (const auto& [name, adult] : {std::pair{"Woman", true}, std::pair{"Girl", false}}) {
    SandboxObject* doll = Saved(name, {0, 0}, "Adult");
    // Added before Start, because the pick is reported, with its grade, during Start.
    doll->mainSlot()->gameObject()->AddComponent<behaviour_fakes::FakeGenerator>()->adult = adult;
    ListBehaviour(list, doll)->Start();
  }
  DropAt(0.0f, "Doll", "Adult");
  DropAt(0.0f, "Kitten", "Pet");
  DropAt(0.0f, "Ball");
  std::vector<Lines> picks;
  for (const Lines& e : analytics)
    if (e[0] == "pick") picks.push_back(e);
  // An adult doll reports 3; a child or a doll without a generator reports 2, as does the pet
  // whose hook grade is 1. Ball has no variety and leaves no pick.
  EXPECT_EQ(picks, (std::vector<Lines>{{"pick", "2", "Woman", "3"},
                                       {"pick", "2", "Girl", "2"},
                                       {"pick", "2", "Doll", "2"},
                                       {"pick", "2", "Kitten", "2"}}));
  EXPECT_EQ(fromList, (Lines{"Woman", "Girl", "Doll"}));
}

}  // namespace
}  // namespace objects_test
