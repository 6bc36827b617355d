/*
 * Drives a scroll list that sits in a holder's slot, from its id list and saved records down to
 * its cells and the live objects they carry. The fixture builds the whole hierarchy, activates it
 * and runs one frame, so a test begins with components that have started. Ids come in through
 * direct inserts on the adaptor or through a rebuild from the holder's saved ids and their
 * records. Cells appear and fetch their objects only while frames are stepped, so tests step
 * before they look at cells. Ids and cell data are two parallel lists, compared together after
 * changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "scene/sandbox_scroll_list_args.h"
#include "scene/sandbox_scroll_list_item.h"
#include "scene/sandbox_scroll_list_item_data.h"
#include "scene/sandbox_scroll_list_serializable.h"

namespace {

using Sandbox::SandboxScrollListAdaptor;
using Sandbox::SandboxScrollListItem;
using Ids = std::vector<std::string>;

// A holder object with a list slot "Strip" (tag ScrollList) and, below it, the scroll view with
// its adaptor and settings; cells are a template with an "ObjectNode" two levels down.
class ScrollListTest : public SandboxTest {
 protected:
  ScrollListTest() {
    holder = NewObject("Shelf", {0, 0, 0}, nullptr, {{"_serializable", true}});
    strip = NewSlot(holder, "Strip", {0, 0, 0}, {10, 2}, {{"_slotTag", 100}});
    GameObject* view = GameObject::Create("View", strip->transform());
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({10, 3});
    auto* content = GameObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    args = view->AddComponent<Sandbox::SandboxScrollListArgs>();
    args->itemSize = {3, 2.5f};
    cellTemplate = GameObject::Create("Cell");
    cellTemplate->AddComponent<engine::RectTransform>()->SetSizeDelta({3, 2.5f});
    GameObject* pad = GameObject::Create("Pad", cellTemplate->transform());
    GameObject::Create("ObjectNode", pad->transform());
    cellTemplate->AddComponent<SandboxScrollListItem>();
    // The template is an ordinary scene object, so it is switched off to keep it from taking part
    // as a cell itself.
    cellTemplate->SetActive(false);
    list = view->AddComponent<SandboxScrollListAdaptor>();
    list->itemTemplate = cellTemplate;
    // Without padding the first cell starts at the content's edge, so cell positions are plain
    // multiples of the cell width.
    list->paddingLeft = list->paddingRight = list->paddingTop = list->paddingBottom = 0.0f;
    serializable = strip->gameObject()->AddComponent<Sandbox::SandboxScrollListSerializable>();
    // Activation waits until the template, the paddings and the serializable are in place, because
    // the start code looks them up. The step then gives that code its frame.
    Activate(holder);
    host.Step();
  }

  Ids DataIds() const {
    Ids ids;
    for (const auto& d : list->datas()) ids.push_back(d->objID);
    return ids;
  }
  // Each list is compared with the expected order on its own, so an id without its data, or data
  // left behind by a removed id, fails here.
  void ExpectInStep(const Ids& expected) {
    EXPECT_EQ(list->objectList(), expected);
    EXPECT_EQ(DataIds(), expected);
  }

  // A saved record of an object in the list slot (or in `slotId`).
  Sandbox::SandboxObjectDataPtr Record(const std::string& id, double priority, const std::string& slotId = "Strip") {
    auto record = std::make_shared<Sandbox::SandboxObjectDataT>();
    record->ObjectId = id;
    record->Path = "Toys/" + id;
    record->ListPriority = priority;
    record->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    record->BelongSlotInfo->SlotId = slotId;
    // The model shares this record with the caller and needs no live object for it. A second call
    // with the same id replaces the first record.
    System()->RootDataModel()->sandboxObjectDataDict_User[id] = record;
    return record;
  }

  SandboxObject* holder;
  SandboxSlot* strip;
  Sandbox::SandboxScrollListArgs* args;
  GameObject* cellTemplate;
  SandboxScrollListAdaptor* list;
  Sandbox::SandboxScrollListSerializable* serializable;
};

TEST_F(ScrollListTest, InsertAndRemoveKeepIdsAndDataInStep) {
  list->InsertObjectID(0, "a", true);
  list->InsertObjectID(1, "c", true);
  list->InsertObjectID(1, "b", false);  // between its neighbours
  list->InsertObjectID(0, "b", true);   // already listed: nothing changes
  ExpectInStep({"a", "b", "c"});
  auto data = list->datas()[1];
  // The settings' itemSize and the template are both 3 by 2.5, so the size holds whichever of them
  // it is read from.
  EXPECT_EQ(data->w, 3.0f);
  EXPECT_EQ(data->h, 2.5f);
  // This is still the flag of the first insert of "b"; the repeated call with true did not
  // overwrite it.
  EXPECT_FALSE(data->isInPlace);

  list->RemoveObjectID("zz");  // not listed: nothing changes
  list->RemoveObjectID("a");
  ExpectInStep({"b", "c"});
  // Removing from the back and then the last remaining id covers the way down to an empty list.
  list->RemoveObjectID("c");
  list->RemoveObjectID("b");
  ExpectInStep({});
}

TEST_F(ScrollListTest, StartFindsTheSlotAndLowersTheView) {
  EXPECT_EQ(list->slot(), strip);
  EXPECT_NE(list->scrollRect(), nullptr);
  // The view was created without a position of its own, so this offset comes from the start code.
  EXPECT_FLOAT_EQ(list->transform()->LocalPosition().z, -0.01f);
  EXPECT_EQ(serializable->adaptor(), list);
}

TEST_F(ScrollListTest, RebuildOrdersByPriorityStablyAndDropsMissingIds) {
  // Priorities as the game writes them, two of them equal.
  Record("p_one", 1.0);
  Record("p_neg", -0.10000000149011612);
  Record("p_tie_a", 0.375);
  Record("p_zero", 0.0);
  Record("p_tie_b", 0.375);
  Record("p_big", 1.1);
  // With -5 this record would sort before all the others, so its absence from the list shows that
  // the slot is checked as well as the id.
  Record("elsewhere", -5.0, "OtherSlot");
  holder->objectSerializeInfo().SlotObjects = Sandbox::MakeList<std::string>(
      {"p_one", "p_neg", "gone", "p_tie_a", "elsewhere", "p_zero", "p_tie_b", "p_big"});
  std::vector<std::string> dirtied;
  // Collects the id of each record marked dirty, so that the number of marks can be checked after
  // the rebuild.
  Sandbox::SandboxHooks::setDirty = [&](Sandbox::SandboxObjectDataT& r) { dirtied.push_back(r.ObjectId.value_or("")); };
  engine::LogCapture log;

  serializable->Deserialize();

  ExpectInStep({"p_neg", "p_zero", "p_tie_a", "p_tie_b", "p_one", "p_big"});
  for (const auto& d : list->datas()) EXPECT_TRUE(d->isInPlace);
  // The saved ids keep their old order; only the list is sorted. "gone" is dropped because it has
  // no record, while "elsewhere" stays because it has one, though for another slot.
  EXPECT_EQ(*holder->objectSerializeInfo().SlotObjects,
            (Ids{"p_one", "p_neg", "p_tie_a", "elsewhere", "p_zero", "p_tie_b", "p_big"}));
  // One id was missing, which gives one dirty mark and one warning; sorting alone does not add a
  // mark.
  EXPECT_EQ(dirtied.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(ScrollListTest, RebuildDoesNothingForAnUnsavedHolder) {
  Record("p_one", 1.0);
  holder->objectSerializeInfo().SlotObjects = Sandbox::MakeList<std::string>({"p_one"});
  // The record and the saved id are both valid, so the flag switched off here is the only thing
  // that keeps the list empty.
  Configure(holder, holder->gameObject(), {{"_serializable", false}});
  serializable->Deserialize();
  EXPECT_TRUE(list->objectList().empty());
}

TEST_F(ScrollListTest, AStickObjectTwoWideGetsACellOf1914) {
  SandboxObject* stick = Toy("Stick", {0, 0, 0}, {2, 1}, nullptr, {{"_configs", {{"property", {{"isStick", true}}}}}});
  SandboxObject* plain = Toy("Block", {0, 0, 0}, {2, 1});
  struct Case {
    SandboxObject* obj;
    bool vertical;
    float width;
  };
  // The stick's length of 2 is scaled by the cosine of 45 degrees, then 0.5 is added: 1.41421 +
  // 0.5 = 1.91421, the same in both directions. The plain block uses the side along the list: 2 +
  // 0.5 = 2.5 horizontally and 1 + 0.5 = 1.5 vertically.
  for (const Case& c : {Case{stick, false, 2 * 0.70710677f + 0.5f}, Case{stick, true, 2 * 0.70710677f + 0.5f},
                        Case{plain, false, 2.5f}, Case{plain, true, 1.5f}}) {
    EXPECT_NEAR(SandboxScrollListItem::MeasuredWidth(*c.obj, c.vertical), c.width, 1e-5f)
        << c.obj->gameObject()->Name() << (c.vertical ? " vertical" : " horizontal");
  }
  EXPECT_NEAR(SandboxScrollListItem::MeasuredWidth(*stick, false), 1.914f, 1e-3f);
}

TEST_F(ScrollListTest, AnObjectNotInPlaceTravelsHalfAUnitPerFrameThenFollows) {
  SandboxObject* toy = Toy("Ball", {0, 0, 0});
  toy->transform()->SetPosition({-6, 4, 0});
  auto& record = toy->objectSerializeInfo();
  record.Path = "Ball";
  record.BirthPlace = "P102";
  record.Number = -1;
  // The id joins path, birth place and number with underscores, so it must match the three fields
  // set above or the lookup below fails.
  const std::string id = "Ball_P102_-1";
  ASSERT_EQ(System()->FindObject(id).Get(), toy);
  list->InsertObjectID(0, id, false);
  host.Step();  // the cell is shown; its build runs this frame
  auto cells = list->activeItems();
  ASSERT_EQ(cells.size(), 1u);
  SandboxScrollListItem* cell = cells[0];
  ASSERT_NE(cell->nodeTrans(), nullptr);
  // While the toy travels it already belongs to the strip, but the cell does not count it as its
  // follower until it has arrived.
  EXPECT_EQ(cell->follower(), nullptr);
  EXPECT_EQ(toy->transform()->Parent(), strip->transform());

  engine::Vector3 target = cell->nodeTrans()->Position();
  engine::Vector3 before = toy->transform()->Position();
  host.Step();
  engine::Vector3 after = toy->transform()->Position();
  float distance = engine::Vector3::Distance(before, target);
  // With more than one unit to go, the next frame is a full step of 0.5 and not a shortened
  // arrival.
  ASSERT_GT(distance, 1.0f);
  EXPECT_NEAR(engine::Vector3::Distance(before, after), 0.5f, 1e-4f);
  // The division is cut to whole frames, so two more cover the remainder and the arrival. A
  // distance of 5.3 gives 10 + 2 = 12 frames, enough for 6 units.
  host.Step(static_cast<int>(distance / 0.5f) + 2);
  EXPECT_EQ(cell->follower(), toy);
  EXPECT_TRUE(list->datas()[0]->isInPlace);
  engine::Vector3 at = toy->transform()->Position();
  EXPECT_NEAR(at.x, cell->nodeTrans()->Position().x, 1e-4f);
  EXPECT_NEAR(at.y, cell->nodeTrans()->Position().y, 1e-4f);
}

// Live toys listed by id; cells 3 wide (the template's and the items' size) without gaps, so the
// 10 wide view shows four of them.
TEST_F(ScrollListTest, ScrolledOutObjectsAreDestroyedButATakenOutOneStays) {
  list->horizontalGap = 0.0f;
  // At -9 the view spans 9 to 19, while the five remaining cells end at 15. A restricted movement
  // type could pull the content back and change which cells are in view.
  list->scrollRect()->movementType = engine::ScrollRect::MovementType::Unrestricted;
  list->scrollRect()->inertia = false;
  // A Ref turns false once its object is destroyed, which is what the alive column below relies
  // on; a raw pointer could not be asked.
  std::vector<engine::Ref<SandboxObject>> toys;
  for (int i = 0; i < 6; ++i) {
    std::string name = "Toy" + std::to_string(i);
    SandboxObject* toy = Toy(name, {0, 0, 0});
    auto& record = toy->objectSerializeInfo();
    record.Path = name;
    record.BirthPlace = "P102";
    record.Number = -1;
    toys.emplace_back(toy);
    list->InsertObjectID(i, name + "_P102_-1", true);
  }
  // The fourth cell covers 9 to 12 and so still shows its first unit in the 10 wide view. Six
  // frames leave two to spare after the four builds.
  host.Step(6);  // four cells shown, one build a frame
  EXPECT_EQ(list->activeItems().size(), 4u);
  for (auto& cell : list->activeItems()) EXPECT_NE(cell->follower(), nullptr);

  list->RemoveObjectID("Toy1_P102_-1");  // taken out by a drag: its cell goes, the toy stays
  list->scrollRect()->content->SetAnchoredPosition({-9, 0});
  host.Step(6);
  // In view now: Toy4 (covering 9 to 12) and Toy5; Toy0, Toy2 and Toy3 left the view.
  struct Case {
    int toy;
    bool alive;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    EXPECT_EQ(static_cast<bool>(toys[c.toy]), c.alive) << "Toy" << c.toy;
  }
  EXPECT_EQ(list->activeItems().size(), 2u);
}

TEST_F(ScrollListTest, CellsWithoutARecordStayEmptyWithTheError) {
  engine::LogCapture log;
  list->InsertObjectID(0, "nowhere", true);
  host.Step(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // The failed lookup does not take the id out of the list; the cell stays too, without a
  // follower.
  ExpectInStep({"nowhere"});
  ASSERT_EQ(list->activeItems().size(), 1u);
  EXPECT_EQ(list->activeItems()[0]->follower(), nullptr);
}

}  // namespace
