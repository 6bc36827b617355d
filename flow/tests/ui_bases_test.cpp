/*
 * Presents small sample views of the group, button, list and list item bases over existing objects
 * or a template. Present and Dismiss start an operation, and stepping the host carries it through
 * its frames. Hooks and callbacks leave lines in a trace or note the frame count, and the tests
 * compare these with the expected order and timing.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "flow/empty_for_raycast.h"
#include "flow/reference_loader.h"
#include "flow/resources_loader.h"
#include "flow/tests/view_fixture.h"
#include "flow/ui_button_base.h"
#include "flow/ui_group_base.h"
#include "flow/ui_list_base.h"
#include "flow/ui_list_item_base.h"

namespace Framework::testing {
namespace {

using UIBasesTest = ViewTest;

// The casts cut off fractions, so the tests use whole coordinates that can be compared as text.
std::string Position(const engine::GameObject* go) {
  engine::Vector3 p = go->transform()->LocalPosition();
  return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "," +
         std::to_string(static_cast<int>(p.z));
}

// Records where its object stands when its hooks have run.
class UIPanelSample : public UIGroupBase<UIPanelSample> {
 protected:
  // The base hook runs first, so the line shows where the object stands after the base has had its
  // turn. DidLoad keeps the same order.
  void Initialize() override {
    UIGroupBase::Initialize();
    Record("Initialize at " + Position(target()));
  }
  void DidLoad() override {
    UIGroupBase::DidLoad();
    Record("DidLoad at " + Position(target()));
  }
};

TEST_F(UIBasesTest, GroupViewFromATemplateIsParkedWhileItLoads) {
  // The template's place (5, 6, 7) differs from both the parking place and the origin, so the
  // position in the trace tells which one is in force.
  host.WriteResource("Panel.json",
                     R"({"name": "Panel", "transform": {"localPosition": {"x": 5, "y": 6, "z": 7}}})");
  auto panel = UIPanelSample::Create();
  auto loader = std::make_shared<ResourcesLoader>("Panel", static_cast<engine::GameObject*>(nullptr));
  loader->isResourcesAsset = true;
  panel->loader(loader);
  auto child = MakeView("child", 3);  // holds the panel's load for three frames
  panel->AddChildController(child);
  panel->Present();
  host.Step(2);
  // The child is still loading, so the panel must still be far off at x = -100000. Its own place
  // comes back by the time DidLoad writes its line.
  EXPECT_EQ(Position(panel->target()), "-100000,0,0");
  host.Step(4);
  EXPECT_EQ(Trace().front(), "Initialize at -100000,0,0");
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "DidLoad at 5,6,7"), Trace().end());
}

TEST_F(UIBasesTest, GroupViewOverAnExistingObjectKeepsItsPlace) {
  engine::GameObject* existing = engine::GameObject::Create("Existing");
  existing->transform()->SetLocalPosition({1, 2, 3});
  auto panel = UIPanelSample::Create();
  // An object that was already in the scene is not parked: both hooks find it at (1, 2, 3).
  panel->loader(std::make_shared<ReferenceLoader>(existing));
  panel->Present();
  host.Step(2);
  EXPECT_EQ(Trace(), (Lines{"Initialize at 1,2,3", "DidLoad at 1,2,3"}));
}

class UIButtonSample : public UIButtonBase<UIButtonSample> {};

TEST_F(UIBasesTest, ButtonViewAddsAHitTargetOnEveryLoad) {
  engine::GameObject* existing = engine::GameObject::Create("Button");
  auto button = UIButtonSample::Create();
  button->loader(std::make_shared<ReferenceLoader>(existing));
  button->Present();
  host.Step(2);
  button->Dismiss();
  host.Step(2);
  button->Present();
  host.Step(2);
  // Two loads add two components, because the existing object outlives the dismissal and keeps the
  // first one.
  EXPECT_EQ(existing->GetComponents<EmptyForRaycast>().size(), 2u);
}

TEST_F(UIBasesTest, LogLinesCarryTheViewClassName) {
  engine::LogCapture log;
  UIButtonSample::Create()->Log("opened", nullptr);
  UIButtonSample::Create()->LogError("broken", nullptr);
  // An assertion and not an expectation, since the next lines index both entries.
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].line, "[UIButtonSample] opened");
  EXPECT_EQ(log.Entries()[1].level, engine::LogLevel::Error);
}

class Item : public UIListItemBase<Item> {};
class Other : public RecordingView<Other> {};

// Records the frame of every new operation of its items.
class UIListSample : public UIListBase<UIListSample, Item> {
 public:
  // -1 stands for a hook that has not run yet, as frame counts are not negative.
  int64_t startedAt = -1;
  int64_t didLoadAt = -1;

 protected:
  void Initialize() override {
    UIListBase::Initialize();
    startedAt = engine::Time::FrameCount();
  }
  void DidLoad() override {
    UIListBase::DidLoad();
    didLoadAt = engine::Time::FrameCount();
  }
};

// A list with `count` items that notes the frame of every Present operation of an item. The item
// callbacks hold `this`, so a fixture must stay where it was built and not be copied or moved.
struct ListFixture {
  std::shared_ptr<UIListSample> list = UIListSample::Create();
  std::vector<std::shared_ptr<Item>> items;
  std::vector<int64_t> presentedAt;
  std::vector<OperationType> firstOperation;

  explicit ListFixture(int count) {
    list->loader(std::make_shared<ReferenceLoader>(engine::GameObject::Create("List")));
    for (int i = 0; i < count; ++i) {
      auto item = Item::Create();
      item->onOperationChanged([this](const std::shared_ptr<Operation>& op) {
        if (op->operationType() == OperationType::Present) presentedAt.push_back(engine::Time::FrameCount());
      });
      list->AddChildController(item);
      items.push_back(item);
    }
  }
};

TEST_F(UIBasesTest, ListPresentsItsItemsTwoFramesApartAndLoadsAfterOne) {
  struct Case {
    int items;
    std::vector<int64_t> offsets;
  };
  // Item i is presented 2 * i frames after the list's Initialize, so three items give 0, 2 and 4.
  // The list's DidLoad comes at offset 1 in both cases: it does not wait for the items, the last
  // of which starts three frames later.
  const Case cases[] = {{0, {}}, {3, {0, 2, 4}}};
  for (const Case& c : cases) {
    ListFixture f(c.items);
    f.list->Present();
    host.Step(8);
    EXPECT_EQ(f.list->didLoadAt, f.list->startedAt + 1);
    std::vector<int64_t> offsets;
    for (int64_t at : f.presentedAt) offsets.push_back(at - f.list->startedAt);
    EXPECT_EQ(offsets, c.offsets) << c.items;
  }
}

TEST_F(UIBasesTest, ListCanvasAndRaycasterAreAddedOnce) {
  ListFixture f(0);
  f.list->Present();
  host.Step(3);
  f.list->Dismiss();
  host.Step(3);
  f.list->Present();
  host.Step(3);
  engine::GameObject* go = f.list->target();
  // The list is loaded twice over the same object, so the second load has to find the components
  // of the first instead of adding more.
  EXPECT_EQ(go->GetComponents<engine::Canvas>().size(), 1u);
  EXPECT_EQ(go->GetComponents<engine::GraphicRaycaster>().size(), 1u);
}

TEST_F(UIBasesTest, DismissingAListStopsTheStaggering) {
  ListFixture f(3);
  f.list->Present();
  host.Step(2);  // item 0 presented, item 1 not yet
  f.list->Dismiss();
  // Ten frames go well past offsets 2 and 4, where items 1 and 2 would have been presented.
  host.Step(10);
  EXPECT_EQ(f.presentedAt.size(), 1u);
  // Items that never got their Present are dismissed too.
  for (const auto& item : f.items) EXPECT_EQ(item->operation()->operationType(), OperationType::Dismiss);
}

TEST_F(UIBasesTest, ItemListsAreCopiesOfTheItemChildren) {
  ListFixture f(3);
  // A child controller of another type, which must not turn up among the items.
  f.list->AddChildController(Other::Create());
  f.items[1]->Select();
  std::vector<std::shared_ptr<Item>> items = f.list->items();
  EXPECT_EQ(items, f.items);
  // Emptying the returned vector must leave the list's own children alone.
  items.clear();
  EXPECT_EQ(f.list->items().size(), 3u);
  EXPECT_EQ(f.list->selectedItems(), (std::vector<std::shared_ptr<Item>>{f.items[1]}));
}

TEST_F(UIBasesTest, ItemSelectionCallbacksRunEveryTime) {
  auto item = Item::Create();
  item->onSelect = [] { Record("select"); };
  item->onUnselect = [] { Record("unselect"); };
  item->Select();
  // Selecting an item that is already selected calls the callback again; there is no check for a
  // change.
  item->Select();
  item->Unselect();
  EXPECT_EQ(Trace(), (Lines{"select", "select", "unselect"}));
}

TEST_F(UIBasesTest, ItemTakesClicksOnlyWhileLoaded) {
  engine::GameObject* go = engine::GameObject::Create("Item");
  auto item = Item::Create();
  item->loader(std::make_shared<ReferenceLoader>(go));
  item->onUnselect = [] { Record("unselect"); };
  item->onClick = [] { Record("click"); };
  auto click = [go] { GameObjectAdaptableEventShortcuts::GetEvent(go, "OnClick")->Invoke({}); };

  item->Present();
  host.Step();
  EXPECT_TRUE(go->ActiveSelf());
  click();
  bool allow = false;
  // The predicate reads `allow` by reference and is asked at each click, so changing the variable
  // is enough to let the next click through.
  item->clickPredicate = [&] { return allow; };
  click();  // refused
  allow = true;
  click();
  item->Dismiss();
  host.Step(2);
  EXPECT_FALSE(go->ActiveSelf());
  click();  // unhooked
  item->Present();
  host.Step();
  click();  // hooked again, once
  // Each Present first calls onUnselect. Of the five clicks three arrive: the refused one and the
  // one after the dismissal leave no line, and the last counts once, so the second load has not
  // hooked the handler twice.
  EXPECT_EQ(Trace(), (Lines{"unselect", "click", "click", "unselect", "click"}));
}

}  // namespace
}  // namespace Framework::testing
