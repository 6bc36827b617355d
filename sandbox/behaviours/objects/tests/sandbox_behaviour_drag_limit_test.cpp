// The adult-doll limit at the end of a release: who counts as placed, who goes back to the picker
// and how, and when nothing happens.

#include "sandbox/behaviours/objects/tests/scroll_list_fixture.h"

namespace objects_test {
namespace {

// Calls the limit step of a drag directly and checks which placed adult it sends to the picker's
// doll list. Age is the time stamp in the holder information, and "moved" means that this stamp
// differs from the one in the designer's record. Tests place adults, call Release, then read
// positions, list ids, records and log counts. Twenty-one adults besides the dropped one cause one
// to be sent away; twenty do not.
class DollLimitTest : public ScrollListFixture {
 protected:
  // The one listed doll has priority 2.5, from which the priority of a doll added behind it
  // follows. The picker function captures this fixture, so it may be called only while the fixture
  // lives. The dropped doll has time stamp 0, older than those made by PlaceAdults, so it would be
  // the first to go if it were counted.
  DollLimitTest() {
    picker = MakeObject("Picker", {0, 50}, {20, 4});
    dolls = MakeList(picker, "NpcContainer", Json::array({"Adult"}));
    Listed(dolls, "listed_doll", 2.5);
    Sandbox::ScrollListHooks::npcPicker = [this] { return picker; };
    dropped = Adult("Dropped", 0, 0);
  }

  // A placed adult whose holder information has this time stamp; `moved` when the child moved it
  // since the designer placed it.
  SandboxObject* Adult(const std::string& name, float x, int64_t timestamp, bool moved = false) {
    SandboxObject* doll = Saved(name, {x, 0}, "Adult");
    auto& record = doll->objectSerializeInfo();
    record.BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    record.BelongSlotInfo->Timestamp = timestamp;
    auto designer = std::make_shared<Sandbox::SandboxObjectDataT>();
    designer->ObjectId = record.ObjectId;
    designer->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    // Equal stamps mean the doll is where the designer left it; a stamp one lower is enough to
    // count as moved.
    designer->BelongSlotInfo->Timestamp = moved ? timestamp - 1 : timestamp;
    System()->RootDataModel()->sandboxObjectDict_Designer[IdOf(doll)] = designer;
    return doll;
  }
  // `count` placed adults, the oldest first, of which those in `moved` were moved by the child.
  std::vector<SandboxObject*> PlaceAdults(int count, std::vector<int> moved = {}) {
    std::vector<SandboxObject*> all;
    for (int i = 0; i < count; ++i) {
      const bool m = std::find(moved.begin(), moved.end(), i) != moved.end();
      // Doll i stands at x i with time stamp 1000 + i, so a position check also tells which doll
      // it is, and a lower index means older.
      all.push_back(Adult("Doll" + std::to_string(i), static_cast<float>(i), 1000 + i, m));
    }
    return all;
  }
  void Release() { DragOf(dropped)->LimitNpcAmount(); }

  SandboxObject* picker;
  FakeList* dolls;
  SandboxObject* dropped;
};

TEST_F(DollLimitTest, With21OtherAdultsTheOldestMovedOneIsParkedAndAppended) {
  // Dolls 0 to 4 are older but were not moved, so being moved counts before age. Of the two moved
  // ones, 5 with stamp 1005 goes before 9 with 1009.
  std::vector<SandboxObject*> placed = PlaceAdults(21, {5, 9});
  Release();
  SandboxObject* sent = placed[5];
  EXPECT_EQ(sent->localPosition().x, -1000.0f);
  EXPECT_EQ(sent->transform()->Position().x, -1000.0f);
  EXPECT_EQ(dolls->ids, (Lines{"listed_doll", IdOf(sent)}));
  EXPECT_EQ(sent->belongSlot(), picker->FindSlot("NpcContainer"));
  const Sandbox::SandboxObjectDataT& record = sent->objectSerializeInfo();
  // One more than the last listed priority: 2.5 + 1.
  EXPECT_EQ(record.ListPriority, 3.5);
  EXPECT_FALSE(record.Deserializable);
  EXPECT_EQ(Count("placedHumanList:21"), 1);
  EXPECT_EQ(Count("ReplaceObject:" + IdOf(sent)), 1);
  for (SandboxObject* other : placed) {
    if (other == sent) continue;
    EXPECT_GT(other->localPosition().x, -1000.0f) << other->Name();
  }
}

TEST_F(DollLimitTest, With20OtherAdultsNothingMoves) {
  // Doll 5 was moved and would be the choice, so it is the count alone that keeps it in place.
  std::vector<SandboxObject*> placed = PlaceAdults(20, {5});
  Release();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(placed[i]->localPosition().x, static_cast<float>(i));
  EXPECT_EQ(dolls->ids, Lines{"listed_doll"});
  // The count is logged even when no doll has to go.
  EXPECT_EQ(Count("placedHumanList:20"), 1);
  EXPECT_EQ(Count("ReplaceObject:"), 0);
}

TEST_F(DollLimitTest, WhenNoneWasMovedTheOldestGoesAndAMissingRecordSortsLast) {
  std::vector<SandboxObject*> placed = PlaceAdults(21);
  // The first placed adult lost its holder information: it has no age and cannot be the oldest.
  placed[0]->objectSerializeInfo().BelongSlotInfo.reset();
  // Another has no designer record at all: it counts as not moved.
  System()->RootDataModel()->sandboxObjectDict_Designer.erase(IdOf(placed[3]));
  Release();
  // Doll 0 has no age, which leaves doll 1 with stamp 1001 as the oldest. If doll 3 counted as
  // moved, it would have gone instead.
  EXPECT_EQ(placed[1]->localPosition().x, -1000.0f);
  EXPECT_EQ(placed[0]->localPosition().x, 0.0f);
  EXPECT_EQ(placed[3]->localPosition().x, 3.0f);
}

TEST_F(DollLimitTest, AnEmptyDollListGivesTheFirstPriority) {
  dolls->ids.clear();
  std::vector<SandboxObject*> placed = PlaceAdults(21);
  Release();
  // With no last entry to add to, numbering begins at 1.
  EXPECT_EQ(placed[0]->objectSerializeInfo().ListPriority, 1.0);
  EXPECT_EQ(dolls->ids, Lines{IdOf(placed[0])});
}

TEST_F(DollLimitTest, OnlyFreeInteractiveAdultsOutsideThePickerCount) {
  // These three are the ones that count; each adult below fails one condition, and the toy is no
  // adult.
  PlaceAdults(3);
  // At x -1000, where the limit puts the dolls it sends away.
  Adult("Parked", -1000.0f, 1);
  Adult("Locked", 4.0f, 1)->interactiveLockers().Add(picker);
  SandboxObject* carried = Adult("Carried", 5.0f, 1);
  Hold(MakeSlot(dropped, "HandL", Tag::Hand, {0, 0}, {1, 1}), carried);
  SandboxObject* inPicker = Adult("Waiting", 6.0f, 1);
  Hold(picker->FindSlot("NpcContainer"), inPicker);
  Saved("Teddy", {7, 0}, "Toy");
  Release();
  EXPECT_EQ(Count("placedHumanList:3"), 1);
}

TEST_F(DollLimitTest, NothingHappensInThePickerScenesForToysOrForDropsIntoAList) {
  // Well over the limit, so each case below must stop the step by its own condition.
  PlaceAdults(22);
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // The list drop comes last because the reset at the end of a round restores scene and variety
  // but not a started list behaviour.
  for (const Case& c : std::vector<Case>{
           {"doll scene", [&] { System()->SetCurrentScene(PageNumber::Human); }},
           {"pet scene", [&] { System()->SetCurrentScene(PageNumber::Pet); }},
           {"toy", [&] { dropped->SetVariety("Toy"); }},
           {"into a list", [&] { ListBehaviour(dolls, dropped)->Start(); }},
       }) {
    c.arrange();
    Release();
    EXPECT_EQ(Count("ReplaceObject:"), 0) << c.what;
    // Not even the count is logged, unlike a release that is merely under the limit: these cases
    // leave before counting.
    EXPECT_EQ(Count("placedHumanList:"), 0) << c.what;
    System()->SetCurrentScene(PageNumber::P102);
    dropped->SetVariety("Adult");
  }
}

}  // namespace
}  // namespace objects_test
