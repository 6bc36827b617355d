// The page-turning shelf: the pages built and parked, the buttons' round-and-round turning after
// their bounce, the lock during a turn and a bounce, a shelf of one page, a shelf without pages,
// and the big containers that halve what is put into them.

#include "scenes/p102_snow/snow_page_shelf.h"

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "engine/render/text_mesh.h"
#include "scenes/p102_snow/tests/snow_toys_fixture.h"

namespace snow_toys_test {
namespace {

// Builds a shelf in code, clicks its two buttons and reads back where the pages stand. Pages are
// numbered from 1; the shown one rests at local x 0 and the others wait at kParkingX, so a page's
// x tells whether it is shown. A click bounces the button first and then has the page controller
// slide the pages: canClick is false during the bounce, pageLock is true during the slide, and a
// click in either is dropped. A second fixture puts toys into a page's slots and checks their
// scale.
constexpr float kWidth = 2.0f;

class ShelfTest : public SnowToysFixture {
 protected:
  // A shelf with its two buttons and `pages` page templates under its controller.
  void Build(int pages) {
    shelf = NewObject("Shelf", {0, 0, 0}, nullptr, {{"_path", "Objects/Shelf.prefab"}});
    NewSlot(shelf, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    left = NewSlot(shelf, "LeftBtn", {-1, -1, 0}, {0.3f, 0.3f});
    right = NewSlot(shelf, "RightBtn", {1, -1, 0}, {0.3f, 0.3f});
    GameObject* row = GameObject::Create("Pages", shelf->transform());
    controller = row->AddComponent<SnowPageController>();
    controller->pageCount = pages;
    controller->pageWidth = kWidth;
    for (int i = 1; i <= pages; ++i) {
      const std::string path = "Pages/Page_00" + std::to_string(i) + ".prefab";
      GameObject* page = engine::ObjectTemplate::Create("Page_00" + std::to_string(i));
      GameObject* number = GameObject::Create("Number", page->transform());
      page->AddComponent<SnowPageItem>()->text = number->AddComponent<engine::TextMesh>();
      // The template is stored under the very path handed to the controller, because the fixture's
      // asset access looks paths up in this map and returns null for one it does not hold.
      content[path] = page;
      controller->snowPagePrefabs.push_back(path);
    }
    shelfAction = shelf->gameObject()->AddComponent<SnowShelfCustomAction>();
    shelfAction->pageController = controller;
    // Activation comes after the page count, the width and the paths are set, and one frame runs
    // before a test looks at the pages.
    Activate(shelf);
    host.Step();
  }
  float X(int page) const { return controller->Page(page)->transform()->LocalPosition().x; }
  // A button's click and the bounce and slide after it.
  void Turn(SandboxSlot* button) {
    button->onClick().Invoke();
    // Waits out the bounce and the slide with 0.1 s to spare, so that the lock is released and a
    // following click counts.
    host.StepSeconds(SnowShelfCustomAction::kBounceSeconds + SnowPageController::kSlideSeconds + 0.1f);
  }

  SandboxObject* shelf = nullptr;
  SandboxSlot* left = nullptr;
  SandboxSlot* right = nullptr;
  SnowPageController* controller = nullptr;
  SnowShelfCustomAction* shelfAction = nullptr;
};

TEST_F(ShelfTest, ThePagesAreBuiltNumberedAndAllButTheFirstParked) {
  Build(3);
  EXPECT_EQ(controller->curPageIndex(), 1);
  EXPECT_EQ(controller->GetDrinkPage(), controller->Page(1));
  EXPECT_EQ(X(1), 0.0f);
  for (int page : {2, 3}) EXPECT_EQ(X(page), SnowPageController::kParkingX);
  for (int page : {1, 2, 3}) {
    SnowPageItem* item = controller->Page(page);
    EXPECT_EQ(item->pageIndex(), page);
    EXPECT_EQ(item->text->text(), std::to_string(page));
    EXPECT_FALSE(item->text->gameObject()->ActiveSelf()) << "the number is hidden";
  }
}

TEST_F(ShelfTest, TheButtonsTurnRoundAndRound) {
  struct Case {
    const char* button;
    int clicks;
    int shown;
  };
  // Right from the last page shows page 1; left from page 1 shows the last.
  for (const Case& c : {Case{"RightBtn", 1, 2}, Case{"RightBtn", 3, 1}, Case{"LeftBtn", 1, 3}, Case{"LeftBtn", 2, 2}}) {
    // A new shelf starts on page 1, so the clicks count from there: three to the right go 1, 2, 3,
    // 1 and two to the left go 1, 3, 2.
    Build(3);
    SandboxSlot* button = std::string(c.button) == "LeftBtn" ? left : right;
    for (int i = 0; i < c.clicks; ++i) Turn(button);
    EXPECT_EQ(controller->curPageIndex(), c.shown) << c.button << " x" << c.clicks;
    EXPECT_EQ(X(c.shown), 0.0f);
    for (int page : {1, 2, 3})
      if (page != c.shown) {
        EXPECT_EQ(X(page), SnowPageController::kParkingX) << page;
      }
    EXPECT_FALSE(controller->pageLock());
    // Build overwrites the shelf members, so the old shelf has to go while its pointer is still
    // held.
    engine::Object::DestroyImmediate(shelf->gameObject());
  }
}

TEST_F(ShelfTest, APageSlidesOutOneWayWhileTheNextComesInFromTheOther) {
  Build(2);
  right->onClick().Invoke();
  host.StepSeconds(SnowShelfCustomAction::kBounceSeconds + 0.05f);
  ASSERT_TRUE(controller->pageLock());
  // Takes off the 0.05 s already slid, which puts the check at half the slide: with a width of 2
  // the old page is near -1 and the new one near 1. The 0.15 of tolerance allows for whole frames.
  host.StepSeconds(SnowPageController::kSlideSeconds / 2 - 0.05f);
  EXPECT_NEAR(X(1), -kWidth / 2, 0.15f);
  EXPECT_NEAR(X(2), kWidth / 2, 0.15f);
}

TEST_F(ShelfTest, AClickDuringABounceOrASlideDoesNothing) {
  Build(3);
  right->onClick().Invoke();
  host.StepSeconds(0.1f);
  EXPECT_FALSE(shelfAction->canClick());
  right->onClick().Invoke();  // during the bounce
  left->onClick().Invoke();
  host.StepSeconds(SnowShelfCustomAction::kBounceSeconds);
  ASSERT_TRUE(controller->pageLock()) << "sliding";
  right->onClick().Invoke();  // during the slide
  host.StepSeconds(1.0f);
  EXPECT_EQ(controller->curPageIndex(), 2) << "one turn only";
  // Calling the controller directly passes by the button's guard, so pageLock alone must drop the
  // second call. Page 2 turns to 3; a second turn would have wrapped round to 1.
  controller->NextPage();
  controller->NextPage();  // the second while the first runs
  host.StepSeconds(1.0f);
  EXPECT_EQ(controller->curPageIndex(), 3);
}

TEST_F(ShelfTest, AShelfOfOnePageSlidesItOutAndInAgain) {
  Build(1);
  right->onClick().Invoke();
  host.StepSeconds(SnowShelfCustomAction::kBounceSeconds + 0.05f);
  // The only page is also the next one, so it has to come in itself: just after the bounce it is
  // right of 0, and it settles at 0.
  EXPECT_GT(X(1), 0.0f) << "coming in from the right";
  host.StepSeconds(1.0f);
  EXPECT_EQ(controller->curPageIndex(), 1);
  EXPECT_EQ(X(1), 0.0f);
  EXPECT_FALSE(controller->pageLock());
}

TEST_F(ShelfTest, AShelfWithoutPagesIgnoresTheButtons) {
  Build(0);
  right->onClick().Invoke();
  left->onClick().Invoke();
  host.StepSeconds(1.0f);
  EXPECT_TRUE(shelfAction->canClick());
  EXPECT_FALSE(controller->pageLock());
  // Two clicks were made, one on each button, so a message logged per click would give 2 here.
  EXPECT_EQ(Count("no pages"), 1) << "logged once";
}

class BigContainerTest : public SnowToysFixture {};

TEST_F(BigContainerTest, WhatIsPutIntoABigContainerEndsAtHalfSizeAndElsewhereKeepsItsSize) {
  SandboxObject* page = NewObject("Page", {0, 0, 0});
  SandboxSlot* big = NewSlot(page, "Big_container_01", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  SandboxSlot* small = NewSlot(page, "Slot_01", {2, 0, 0}, {1, 1});
  auto* action = page->gameObject()->AddComponent<SnowPageCustomAction>();
  Activate(page);
  SandboxObject* first = Toy("First", {0, 0});
  SandboxObject* second = Toy("Second", {0, 0});
  SandboxObject* kept = Toy("Kept", {2, 0});
  host.Step();

  // The handler is called directly, without a drag, which leaves the slot as the only difference
  // between the toys. The one in Slot_01 is the control that has to stay at scale 1.
  action->StartCustomActionAfterPlace(small, kept, nullptr);
  action->StartCustomActionAfterPlace(big, first, nullptr);
  host.StepSeconds(0.05f);
  // The second comes before the first one's shrink ends: the first's tween is killed, and still ends
  // at half size.
  action->StartCustomActionAfterPlace(big, second, nullptr);
  // No frame has run since the second toy came, so the first one's 0.5 comes from ending its tween
  // and not from more time.
  EXPECT_EQ(first->localScale(), Vector2(0.5f, 0.5f));
  host.StepSeconds(0.3f);
  EXPECT_EQ(second->localScale(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(kept->localScale(), Vector2(1.0f, 1.0f));
}

}  // namespace
}  // namespace snow_toys_test
