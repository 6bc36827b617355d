/*
 * Checks the list by stepping whole frames and comparing which items have live cells, and checks
 * the queue on its own. The fixture makes a template, a scroll view and a list, then steps once so
 * that the list is set up before a test adds items. Tests move the content directly and read names
 * back through the cells. ProbeCell records builds in statics, which outlive a test and are
 * therefore reset by the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scroll/lazy_load_queue.h"
#include "engine/scroll/recycling_list_adaptor.h"
#include "engine/scroll/recycling_list_cell.h"
#include "engine/testing/test_host.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace {

using engine::GameObject;
using engine::RecyclingListAdaptor;
using engine::RecyclingListCell;
using engine::RectTransform;
using engine::Vector2;

struct Item : engine::RecyclingItemData {
  explicit Item(std::string n) : name(std::move(n)) {}
  std::string name;
};

// Gives an empty string for a cell without data, since dynamic_cast of a null pointer is null.
std::string NameOf(const RecyclingListCell& cell) {
  auto* item = dynamic_cast<Item*>(cell.Data().get());
  return item ? item->name : "";
}

// Counts the builds that ran and measures its item when `measure` is set.
class ProbeCell : public RecyclingListCell {
 public:
  float measure = 0.0f;
  template <class V>
  void VisitFields(V& v) {
    v("measure", measure);
  }
  static inline std::vector<std::string> built;
  static inline int recycled = 0;
  void Refresh(bool) override {
    // The name is read when the build runs, not when it is registered, so the record shows what
    // the cell held at that moment.
    RegisterDeferredBuild([this] {
      built.push_back(NameOf(*this));
      if (measure > 0) SetSize({measure, Size().y});
    });
  }
  void OnRecycled() override {
    // The base method cancels the pending build; an override that left it out would keep the build
    // queued.
    RecyclingListCell::OnRecycled();
    ++recycled;
  }
};

// A 100 wide viewport over cells 20 wide, with gaps and paddings of 10: item i covers content
// 10 + 30i to 30 + 30i.
class RecyclingListTest : public ::testing::Test {
 protected:
  RecyclingListTest() {
    ProbeCell::built.clear();
    ProbeCell::recycled = 0;
    cellTemplate = GameObject::Create("Cell");
    cellTemplate->AddComponent<RectTransform>()->SetSizeDelta({20, 20});
    cellTemplate->AddComponent<ProbeCell>();
    cellTemplate->SetActive(false);

    GameObject* view = GameObject::Create("List");
    view->AddComponent<RectTransform>()->SetSizeDelta({100, 40});
    GameObject* contentObject = GameObject::Create("Content", view->transform());
    content = contentObject->AddComponent<RectTransform>();
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // Lets tests scroll past the last full view, which starts at 810 for 30 items; without inertia
    // the content stays where it was put.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    list = view->AddComponent<RecyclingListAdaptor>();
    list->itemTemplate = cellTemplate;
    // Runs Start, which reads the template's size of 20 by 20; items inserted later take that
    // size.
    host.Step();
  }

  void Fill(int count) {
    // Indices count from 0, so the items end up in name order only when the list starts out empty.
    for (int i = 0; i < count; ++i) list->Insert(i, std::make_shared<Item>(std::to_string(i)));
  }
  // Names of the items of the live cells, in list order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (int i = 0; i < list->Count(); ++i) {
      if (RecyclingListCell* cell = list->CellAt(i)) {
        // Also checks that the index the list files a cell under agrees with the one the cell
        // holds.
        EXPECT_EQ(cell->DataIndex(), i);
        names.push_back(NameOf(*cell));
      }
    }
    return names;
  }
  void ScrollTo(float x) { content->SetAnchoredPosition({-x, 0}); }

  engine::testing::TestHost host;
  GameObject* cellTemplate;
  RectTransform* content;
  engine::ScrollRect* scroll;
  RecyclingListAdaptor* list;
};

using Names = std::vector<std::string>;

TEST_F(RecyclingListTest, OnlyItemsInViewHaveCells) {
  Fill(30);
  host.Step();
  // The view covers content 0..100: padding 10, then items at 10, 40, 70 (and 100 is past it).
  EXPECT_EQ(Shown(), (Names{"0", "1", "2"}));
  EXPECT_EQ(list->ContentLength(), 10 + 30 * 20 + 29 * 10 + 10);

  struct Case {
    float x;
    Names shown;
  };
  // Touching an edge does not count as being in view. At 30 the view covers 30 to 130: item 0 ends
  // at 30 and item 4 starts at 130, so both stay out. At 15 item 3, starting at 100, comes in.
  for (const Case& c : {Case{15, {"0", "1", "2", "3"}}, Case{30, {"1", "2", "3"}}, Case{850, {"28", "29"}}, Case{890, {"29"}},
                        Case{0, {"0", "1", "2"}}}) {
    ScrollTo(c.x);
    host.Step();
    EXPECT_EQ(Shown(), c.shown) << "scrolled to " << c.x;
  }
  // Cells were reused, not made per item.
  EXPECT_LE(list->CellsCreated(), 5);
}

TEST_F(RecyclingListTest, BuildsRunOnePerFrameAndARecycledCellNeverBuilds) {
  Fill(30);
  host.Step();  // three cells shown, the first build runs
  EXPECT_EQ(ProbeCell::built, (Names{"0"}));
  ScrollTo(300);  // 0 to 2 leave before their builds ran
  // The view now covers 300 to 400: item 9 ends at 300 and item 13 starts at 400, which leaves 10
  // to 12. The builds of 1 and 2 are cancelled in this step before the queue runs, so 10 builds at
  // once.
  host.Step();
  host.Step(10);
  EXPECT_EQ(ProbeCell::built, (Names{"0", "10", "11", "12"}));
}

TEST_F(RecyclingListTest, InsertAndRemoveKeepCellsOnTheirItems) {
  Fill(5);
  host.Step(5);
  // The new item takes 40 to 60 and pushes "1" to 70 and "2" to 100, just out of view.
  list->Insert(1, std::make_shared<Item>("new"));
  host.Step();
  EXPECT_EQ(Shown(), (Names{"0", "new", "1"}));
  list->RemoveAt(0);
  host.Step();
  EXPECT_EQ(Shown(), (Names{"new", "1", "2"}));
  // Out-of-range removal changes nothing; an insert past the end appends.
  list->RemoveAt(7);
  list->RemoveAt(-1);
  list->Insert(99, std::make_shared<Item>("end"));
  ASSERT_EQ(list->Count(), 6);
  EXPECT_EQ(dynamic_cast<Item*>(list->Items().back().get())->name, "end");
  while (list->Count() > 0) list->RemoveAt(0);
  host.Step();
  EXPECT_EQ(list->LiveCellCount(), 0);
}

TEST_F(RecyclingListTest, AMeasuredItemMovesTheItemsAfterIt) {
  // Set on the template, so the cells made from it are expected to carry the value.
  cellTemplate->GetComponent<ProbeCell>()->measure = 50;
  Fill(3);
  host.Step();  // item 0 builds and measures 50
  // The build ran after this frame's layout, so ItemStart lays out again and moves the live cells;
  // the position check below relies on that. The new start is 50 plus a gap of 10.
  EXPECT_EQ(list->ItemStart(1), 60);
  EXPECT_EQ(list->CellAt(1)->gameObject()->GetComponent<RectTransform>()->AnchoredPosition().x, 10 + 60);
  // Items 0 and 1 fill the view now: item 2 leaves it.
  host.Step();
  EXPECT_EQ(Shown(), (Names{"0", "1"}));
}

TEST_F(RecyclingListTest, ScrollingToAnItemShowsItsCellAtOnceAsFarAsTheContentReaches) {
  Fill(30);
  host.Step();
  struct Case {
    int index;
    float x;
    Names shown;
  };
  for (const Case& c : {Case{10, -300, {"10", "11", "12"}}, Case{29, -810, {"27", "28", "29"}},
                        Case{-5, 0, {"0", "1", "2"}}, Case{99, -810, {"27", "28", "29"}}}) {
    // No frame is stepped in this loop, so the cells must be right on return. Item 29 starts at
    // 870 but the content is 910 long, so the scroll stops at 910 - 100 = 810. Indices -5 and 99
    // act as 0 and 29.
    list->ScrollToIndex(c.index);
    EXPECT_EQ(content->AnchoredPosition().x, c.x) << "item " << c.index;
    EXPECT_EQ(Shown(), c.shown) << "item " << c.index;
  }
}

TEST_F(RecyclingListTest, VerticalListsRunDownwards) {
  GameObject* view = GameObject::Create("Column");
  view->AddComponent<RectTransform>()->SetSizeDelta({40, 100});
  auto* columnContent = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
  auto* columnScroll = view->AddComponent<engine::ScrollRect>();
  columnScroll->content = columnContent;
  auto* column = view->AddComponent<RecyclingListAdaptor>();
  column->scrollDirection = RecyclingListAdaptor::ScrollDirection::Vertical;
  column->itemTemplate = cellTemplate;
  host.Step();
  for (int i = 0; i < 10; ++i) column->Insert(i, std::make_shared<Item>(std::to_string(i)));
  // The view covers 60 to 160: item 1 ends exactly at 60 and has no cell, while item 2 starts at
  // 10 + 2 * 30 = 70.
  columnContent->SetAnchoredPosition({0, 60});
  host.Step();
  EXPECT_FALSE(columnScroll->horizontal);
  EXPECT_EQ(column->CellAt(1), nullptr);
  ASSERT_NE(column->CellAt(2), nullptr);
  EXPECT_EQ(column->CellAt(2)->gameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(10, -70));
}

TEST(RecyclingListSetup, WithoutAScrollViewOnItsObjectNoListIsBuilt) {
  engine::testing::TestHost host;
  engine::LogCapture log;
  auto* list = GameObject::Create("Lonely")->AddComponent<RecyclingListAdaptor>();
  host.Step();
  EXPECT_FALSE(list->Built());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(LazyLoadQueue, RunsInOrderOnePerCallAndSkipsCancelled) {
  engine::LazyLoadQueue queue;
  std::vector<int> ran;
  queue.Request([&] { ran.push_back(1); });
  auto second = queue.Request([&] { ran.push_back(2); });
  queue.Request([&] {
    ran.push_back(3);
    queue.Request([&] { ran.push_back(4); });
  });
  // A cancelled request uses up no call: the second RunOne goes straight to 3. The request made
  // while 3 runs joins the back and is served by the third call.
  queue.Cancel(second);
  EXPECT_TRUE(queue.RunOne());
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_TRUE(queue.RunOne());
  EXPECT_TRUE(queue.RunOne());
  EXPECT_FALSE(queue.RunOne());
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

}  // namespace
