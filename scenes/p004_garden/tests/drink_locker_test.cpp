// The drink locker's screen (the shuffled mixes sliding in, by themselves, on a tap and on its
// arrows) and its booklet of recipe pages.

#include "assets/dynamic_texture.h"
#include "config/p004_drink_mix_template.h"
#include "engine/core/asset_store.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "scenes/p004_garden/drink_locker.h"
#include "scenes/p004_garden/drink_machine.h"
#include "scenes/p004_garden/tests/garden_fixture.h"

namespace garden_test {
namespace {

using P004::CustomActionDrinkLocker;
using P004::DrinkMixManager;
using P004::DrinkPageController;
using P004::DrinkPageItem;

// Fills only the first parts columns, so parts must be 0 to 3. Mix("B", 3) gets the ingredient
// paths ending in B0, B1 and B2, while Mix("A", 2) leaves the third column empty.
P004DrinkMixTemplate Mix(const std::string& key, int parts) {
  P004DrinkMixTemplate row;
  row.key = key;
  // Pointers into the row itself, so the loop can write its numbered columns by index.
  std::string* paths[] = {&row.OriginalPath001, &row.OriginalPath002, &row.OriginalPath003};
  std::string* pictures[] = {&row.Original001, &row.Original002, &row.Original003};
  for (int i = 0; i < parts; ++i) {
    *paths[i] = "Contents/P004Garden/Prefabs/DrinkOriginal/" + key + std::to_string(i) + ".prefab";
    *pictures[i] = "Pictures/Part";
  }
  row.DrinkFinalPath = "Contents/P004Garden/Prefabs/DrinkFinal/" + key + ".prefab";
  row.DrinkFinal = "Pictures/" + key;
  return row;
}

class DrinkLockerTest : public GardenFixture {
 protected:
  DrinkLockerTest() {
    // A fixed seed repeats the same shuffle in each run; the tests still compare with keys() and
    // do not rely on a certain order.
    engine::Random::InitState(5);
    // One picture shared by all parts and one for each product key. They are stored with the
    // ending ".dyn", which the table's paths do not carry.
    for (const char* name : {"Part", "A", "B", "C", "D", "E"}) {
      auto* picture = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
      picture->texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
      content[std::string("Pictures/") + name + ".dyn"] = picture;
    }
    // Layouts exist for two and three parts only, so a mix with one part has nothing to be shown
    // in. Each gets one renderer per part and one for the product.
    for (auto [path, parts] : {std::pair{CustomActionDrinkLocker::kTwoParts, 2}, std::pair{CustomActionDrinkLocker::kThreeParts, 3}}) {
      GameObject* layout = engine::ObjectTemplate::Create("DrinkMix");
      for (int i = 0; i < parts; ++i) GameObject::Create("Part", layout->transform())->AddComponent<engine::SpriteRenderer>();
      GameObject::Create("Product", layout->transform())->AddComponent<engine::SpriteRenderer>();
      content[path] = layout;
    }
    Table({Mix("A", 2), Mix("B", 3), Mix("C", 2), Mix("D", 2)});
  }
  ~DrinkLockerTest() override {
    // The table and the mixes are static and would otherwise reach the next test.
    P004DrinkMixTemplateByte::ResetForTesting();
    DrinkMixManager::ResetForTesting();
  }
  static void Table(const std::vector<P004DrinkMixTemplate>& rows) {
    // The table is loaded before the manager is reset, because the manager builds its mixes once
    // and would go on serving the old rows. Tests that need other rows call this before
    // MakeLocker.
    P004DrinkMixTemplateByte::ReloadByBytes(P004DrinkMixTemplateByte::ToBytes(rows), "");
    DrinkMixManager::ResetForTesting();
  }

  CustomActionDrinkLocker* MakeLocker(std::vector<std::string> blackList = {}) {
    SandboxObject* obj = NewObject("DrinkLocker", {0, 0, 0});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    screen = NewSlot(obj, "DrinkScreen", {0, 1, 0}, {0.8f, 0.4f});
    GameObject::Create("Screen", screen->transform());
    left = NewSlot(obj, "ScreenLeftBtn", {-0.5f, 1, 0}, {0.2f, 0.2f});
    right = NewSlot(obj, "ScreenRightBtn", {0.5f, 1, 0}, {0.2f, 0.2f});
    auto* locker = obj->gameObject()->AddComponent<CustomActionDrinkLocker>();
    // The black list must be in place before the object is activated, as the keys are chosen when
    // the locker starts.
    locker->BlackList = std::move(blackList);
    Activate(obj);
    host.Step();
    return locker;
  }
  void Slide(CustomActionDrinkLocker* locker) {
    // Steps a little past the slide's length. The assertion ends only this helper on failure, not
    // the test that called it.
    host.StepSeconds(CustomActionDrinkLocker::kSlideSeconds + 0.1f);
    ASSERT_FALSE(locker->isRunning());
  }

  SandboxSlot* screen = nullptr;
  SandboxSlot* left = nullptr;
  SandboxSlot* right = nullptr;
};

// The index names the mix to be shown next: the slide shows keys()[0], and only when it ends does
// the index move to 1.
TEST_F(DrinkLockerTest, AtStartTheFirstShuffledMixSlidesDownAndTheIndexBecomesOne) {
  CustomActionDrinkLocker* locker = MakeLocker();
  ASSERT_EQ(locker->keys().size(), 4u);
  EXPECT_TRUE(locker->isRunning());
  Slide(locker);
  EXPECT_EQ(locker->shownKey(), locker->keys()[0]);
  EXPECT_EQ(locker->randomIndex(), 1);
  EXPECT_TRUE(log.Contains("CustomActionDrinkLocker_RandomIndex:1"));
  ASSERT_NE(locker->shownMix(), nullptr);
  EXPECT_NEAR(locker->shownMix()->transform()->LocalPosition().y, 0.0f, 1e-3f) << "slid down into place";
}

// An arrow shows the mix at the present index, and its direction counts only for the step
// afterwards. From 1, left shows k[1] and steps to 0; left shows k[0] and wraps to 3; right shows
// k[3] and wraps to 0.
TEST_F(DrinkLockerTest, TheArrowsStepTheIndexAfterEachSlideWrappingBothWays) {
  CustomActionDrinkLocker* locker = MakeLocker();
  Slide(locker);
  const std::vector<std::string> k = locker->keys();
  left->onClick().Invoke();
  Slide(locker);
  EXPECT_EQ(locker->shownKey(), k[1]);
  EXPECT_EQ(locker->randomIndex(), 0);
  left->onClick().Invoke();
  Slide(locker);
  EXPECT_EQ(locker->shownKey(), k[0]);
  EXPECT_EQ(locker->randomIndex(), 3);
  right->onClick().Invoke();
  Slide(locker);
  EXPECT_EQ(locker->shownKey(), k[3]);
  EXPECT_EQ(locker->randomIndex(), 0);
}

TEST_F(DrinkLockerTest, ATapDuringASlideChangesNothingAndTheNextComesThirtySecondsAfterTheLast) {
  CustomActionDrinkLocker* locker = MakeLocker();
  host.StepSeconds(0.5f);
  screen->onClick().Invoke();
  Slide(locker);
  EXPECT_EQ(locker->randomIndex(), 1) << "the tap during the slide did nothing";
  // The slide ended 0.6 s ago (it began 0.5 s before the tap).
  host.StepSeconds(28.9f);
  EXPECT_FALSE(locker->isRunning());
  // The pause so far is 0.6 + 28.9 = 29.5 seconds, just short of 30; these 0.7 seconds bring it to
  // 30.2.
  host.StepSeconds(0.7f);
  EXPECT_TRUE(locker->isRunning()) << "30 s after the last slide ended";
  Slide(locker);
  EXPECT_EQ(locker->shownKey(), locker->keys()[1]);
}

TEST_F(DrinkLockerTest, ABlackListedMixNeverShowsAndAMixWithoutALayoutIsPassedOver) {
  Table({Mix("A", 2), Mix("B", 3), Mix("E", 1)});
  CustomActionDrinkLocker* locker = MakeLocker({"B"});
  EXPECT_EQ(std::count(locker->keys().begin(), locker->keys().end(), "B"), 0);
  // A and E remain: only the black list takes a key out, while a mix without a layout keeps its
  // place and is skipped when its turn comes.
  ASSERT_EQ(locker->keys().size(), 2u);
  // Four rounds over two keys give E its turn wherever the shuffle put it; the log line checked
  // below confirms that it came up.
  for (int i = 0; i < 4; ++i) {
    Slide(locker);
    EXPECT_NE(locker->shownKey(), "E");
    screen->onClick().Invoke();
  }
  EXPECT_TRUE(log.Contains("the mix E has no screen layout"));
}

TEST_F(DrinkLockerTest, WithNoMixLeftTheScreenStaysEmptyAndTheArrowsDoNothing) {
  CustomActionDrinkLocker* locker = MakeLocker({"A", "B", "C", "D"});
  EXPECT_TRUE(locker->keys().empty());
  left->onClick().Invoke();
  right->onClick().Invoke();
  // Longer than the 30 second pause, so the change that comes by itself has had its chance too.
  host.StepSeconds(31.0f);
  EXPECT_EQ(locker->shownMix(), nullptr);
  EXPECT_FALSE(locker->isRunning());
  EXPECT_EQ(locker->randomIndex(), 0);
}

class DrinkPagesTest : public GardenFixture {
 protected:
  DrinkPageController* MakeBooklet(int pages) {
    GameObject* booklet = GameObject::Create("Booklet");
    // Kept inactive until the page count, width and prefabs are set, so the controller does not
    // start without its pages.
    booklet->SetActive(false);
    auto* controller = booklet->AddComponent<DrinkPageController>();
    controller->pageCount = pages;
    controller->pageWidth = 2.0f;
    for (int i = 0; i < pages; ++i) {
      GameObject* page = engine::ObjectTemplate::Create("Page");
      page->AddComponent<DrinkPageItem>();
      controller->drinkPagePrefabs.push_back(page);
    }
    booklet->SetActive(true);
    return controller;
  }
};

// With three pages, going back from 1 leads to 3. Had the second call counted, the booklet would
// stand at 2.
TEST_F(DrinkPagesTest, PagesTurnWithWrappingAndTapsDuringATurnAreIgnored) {
  DrinkPageController* booklet = MakeBooklet(3);
  ASSERT_NE(booklet->GetDrinkPage(), nullptr);
  EXPECT_EQ(booklet->GetDrinkPage()->pageIndex(), 1);
  booklet->LastPage();
  EXPECT_TRUE(booklet->pageLock());
  booklet->LastPage();  // during the turn: ignored
  host.StepSeconds(DrinkPageController::kTurnSeconds + 0.05f);
  EXPECT_FALSE(booklet->pageLock());
  EXPECT_EQ(booklet->currentPage(), 3) << "from page 1 back to the last";
  // The page that has turned in must come to rest at the booklet's centre, x = 0.
  EXPECT_NEAR(booklet->GetDrinkPage()->transform()->LocalPosition().x, 0.0f, 1e-3f);
  booklet->NextPage();
  host.StepSeconds(DrinkPageController::kTurnSeconds + 0.05f);
  EXPECT_EQ(booklet->currentPage(), 1) << "from the last on to page 1";
}

}  // namespace
}  // namespace garden_test
