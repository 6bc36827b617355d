// The more-games page: where a drag lands, the banners' automatic turn, the table's rows, and
// the entry's default link when there is no data.
#include "promote_fixture.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/foundation_host.h"
#include "foundation/setting_reader.h"
#include "panels/promotion/more_game_buttons.h"
#include "panels/promotion/page_view.h"
#include "panels/promotion/promote_ui_script.h"

namespace {

using MoreGame::PromoteUIScript;
using MoreGame::UI::PageView;

// Builds a bare object with a RectTransform, added before parenting so that layout code finds one
// on it. A null parent leaves the object at the root.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::RectTransform>();
  if (parent) go->transform()->SetParent(parent->transform(), false);
  return go;
}

TEST(PageViewDrag, WhereADragLands) {
  struct Case {
    const char* name;
    float pointer, content, seconds;
    int current, expected;
  };
  const Case cases[] = {
      {"a 60 px flick to the left in 0.1 s", -60.0f, -60.0f, 0.1f, 1, 2},
      {"a 60 px flick to the right in 0.1 s", 60.0f, 60.0f, 0.1f, 1, 0},
      {"a slow drag of 40 % to the left", -400.0f, -400.0f, 1.0f, 1, 1},
      {"a slow drag of 60 % to the left", -600.0f, -600.0f, 1.0f, 1, 2},
      {"a flick of 40 px is no flick", -40.0f, -40.0f, 0.1f, 1, 1},
      {"no page past the last", -60.0f, -60.0f, 0.1f, 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageView::PageAfterDrag(c.current, 4, c.pointer, c.content, 1000.0f, c.seconds), c.expected) << c.name;
}

// With no space, three dots of step 10 lie around zero: the first at -10, the last at 10. With a
// space of 2 the last lies at 28, where a centred row with a step of 12 would have it at 12.
TEST(PageIndicatorDots, TheRowIsCentredOnlyWithoutSpace) {
  EXPECT_FLOAT_EQ(MoreGame::UI::PageIndicator::DotX(0, 3, 10.0f, 0.0f), -10.0f);
  EXPECT_FLOAT_EQ(MoreGame::UI::PageIndicator::DotX(2, 3, 10.0f, 0.0f), 10.0f);
  EXPECT_FLOAT_EQ(MoreGame::UI::PageIndicator::DotX(2, 3, 10.0f, 2.0f), 28.0f);
}

// Builds the page's object tree by hand in place of a prefab. The objects carry the names of the
// page's parts, so renaming one here can cut it off from the page.
class PageTest : public PromoteTest {
 protected:
  PageTest() {
    // The base constructor has already set the loopback address. Clearing it before the client is
    // made keeps the client idle, so no reply can bring the page data.
    PromoteSettingAsset::Instance().serviceUrl.clear();
    MakeClient();
    // The constructor runs once per test while the registry is reached through static calls, so
    // the name may already be registered from an earlier test.
    if (!engine::ComponentRegistry::Find("TableItemScript"))
      engine::ComponentRegistry::Register<MoreGame::TableItemScript>("TableItemScript");
    engine::GameObject* go = Child(nullptr, "MoreGamePage");
    Child(go, "bgPanel");
    engine::GameObject* panel = Child(go, "Panel");
    engine::GameObject* p2 = Child(panel, "P2");
    // The width of 1080 is also the distance between two banners and the width the table test
    // expects of a row.
    p2->GetComponent<engine::RectTransform>()->SetSizeDelta({1080.0f, 600.0f});
    engine::GameObject* rootPart = Child(p2, "root");
    engine::GameObject* view = Child(rootPart, "bannerView");
    pager = view->AddComponent<PageView>();
    content = Child(view, "bannerRoot");
    pager->content = content->GetComponent<engine::RectTransform>();
    Child(rootPart, "tableRoot");
    // Added last, so that the whole tree is in place when the page starts to run.
    page = go->AddComponent<PromoteUIScript>();
  }
  // Ends glides still under way so that none reaches into the next test. This body runs before the
  // base class's members, the host among them, are destroyed.
  ~PageTest() override { engine::Tweens::KillAll(); }

  // Lays the banners side by side, banner i at 1080 * i, so the third is at 2160. The page gets
  // its pager after they are in place.
  void Banners(int n) {
    for (int i = 0; i < n; ++i)
      Child(content, "banner")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({1080.0f * i, 0.0f});
    page->mPageView = pager;
  }
  // Returns count + 1 pages, the first read before any time passes. Each step of 3.05 s is one 3 s
  // turn with a small margin; over five steps the margins add up to 0.25 s, too little for an
  // extra turn.
  std::vector<int> Turns(int count) {
    std::vector<int> pages{pager->currentPage()};
    for (int i = 0; i < count; ++i) {
      host.StepSeconds(3.05f);
      pages.push_back(pager->currentPage());
    }
    return pages;
  }

  PromoteUIScript* page = nullptr;
  PageView* pager = nullptr;
  engine::GameObject* content = nullptr;
};

// Five turns give six entries; the last shows the step from page 4 back to 0.
TEST_F(PageTest, FiveBannersTurnInARingEveryThreeSeconds) {
  Banners(5);
  EXPECT_EQ(Turns(5), (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST_F(PageTest, OneBannerStays) {
  Banners(1);
  EXPECT_EQ(Turns(2), (std::vector<int>{0, 0, 0}));
}

// To show page 2 the content itself moves to -2 * 1080 = -2160. With true it gets there over some
// frames, 60 being enough; with false it must be there at once, so no frame runs before the last
// check.
TEST_F(PageTest, TheContentGlidesToItsPage) {
  Banners(3);
  pager->GotoPage(2, true);
  host.Step(60);
  EXPECT_FLOAT_EQ(pager->content->AnchoredPosition().x, -2160.0f);
  pager->GotoPage(0, false);
  EXPECT_FLOAT_EQ(pager->content->AnchoredPosition().x, 0.0f);
}

TEST_F(PageTest, ThreeRowsMakeATableThreeHundredHigh) {
  // The prefab names TableItemScript as text, which is why the fixture registers that type.
  // Without the registration the rows could not get their script.
  host.WriteResource("TableItem.prefab",
                     R"({"name":"TableItem","components":[{"type":"RectTransform"},{"type":"TableItemScript"}]})");
  for (int i = 0; i < 3; ++i) {
    MoreGame::DisplayModel row;
    row.appName = "Game " + std::to_string(i);
    page->_tables.push_back(row);
  }
  // Set by hand because no banner was loaded. CreateTable puts the table this far down, at y =
  // -400, so both the height and the rows must be set before the call.
  page->bannerHeight = 400.0f;
  page->CreateTable();
  engine::RectTransform* table = page->tableRoot.Get();
  ASSERT_NE(table, nullptr);
  EXPECT_FLOAT_EQ(table->SizeDelta().y, 300.0f);
  EXPECT_FLOAT_EQ(table->AnchoredPosition().y, -400.0f);
  // Fatal on a wrong count, because the loop below dereferences each child. Row i is expected at
  // -100 * i, so three rows fill the table's 300.
  ASSERT_EQ(table->transform()->ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* rect = table->transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -100.0f * i);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 1080.0f);
  }
}

TEST_F(PageTest, WithoutDataTheEntryOpensTheDefaultLink) {
  engine::GameObject* button = Child(nullptr, "MoreGameButton");
  auto* script = button->AddComponent<MoreGameButtonScript>();
  script->DefaultURL = "https://store.example/maker";
  page->mMoreGameButton = script;
  EXPECT_FALSE(page->IsDataValid());
  page->OnEntryClick();
  // Fatal when empty, since back() on an empty container is undefined behaviour.
  ASSERT_FALSE(native.calls.empty());
  EXPECT_EQ(native.calls.back().code, 1);
  EXPECT_EQ(native.calls.back().parameter, "https://store.example/maker");
}

// Every outward link of the page, with the parental gate off and on: a banner's tap, a row's
// install button, and the entry's default link when there is no data.
class PageGateTest : public PageTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The lambda holds the gate's value by copy because it is called after this constructor has
  // returned. Names other than SettingAsset get no text.
  PageGateTest() {
    const bool gate = GetParam();
    FoundationHost::SetTextResourceLoader([gate](std::string_view name) -> std::optional<std::string> {
      if (name == "SettingAsset") return gate ? R"({"IsParentControlEnable": true})" : R"({"IsParentControlEnable": false})";
      return std::nullopt;
    });
    // Drops settings read before, so that the next read goes through the loader just installed.
    SettingReader::Release();
  }
  // The loader goes first and the settings after it, so that this test's gate value does not stay
  // behind for the next test.
  ~PageGateTest() override {
    FoundationHost::Reset();
    SettingReader::Release();
  }
  // Sends press and release straight to the object's listener, with no raycast and no event
  // system. The 0.3 s of frames gives a response that follows the release time to happen.
  void Tap(engine::GameObject* go) {
    auto data = std::make_shared<engine::PointerEventData>(nullptr);
    auto* listener = OSTREL::MODULE::EventTriggerListener::Get(go);
    listener->OnPointerDown(*data);
    listener->OnPointerUp(*data);
    host.StepSeconds(0.3f);
  }
  // Keeps the calls with code 1, whose parameter is the link, in the order they were made. Other
  // native calls do not disturb the comparison.
  std::vector<std::string> Opened() const {
    std::vector<std::string> links;
    for (const auto& call : native.calls)
      if (call.code == 1) links.push_back(call.parameter);
    return links;
  }
  // What a tap opened: the link when the gate is off, nothing (the gate waits) when it is on.
  std::vector<std::string> Expected(const std::string& link) const {
    return GetParam() ? std::vector<std::string>{} : std::vector<std::string>{link};
  }
};

// Whole lists are compared, so with the gate off a link opened twice fails as well as one not
// opened.
TEST_P(PageGateTest, ABannerTapOpensItsGameOnlyPastTheGate) {
  engine::GameObject* item = Child(content, "banner");
  item->AddComponent<engine::RawImage>();
  MoreGame::DisplayModel banner;
  banner.launchUrl = "https://store.example/banner";
  item->AddComponent<MoreGame::BannerItemScript>()->Setup(banner, 0);
  Tap(item);
  EXPECT_EQ(Opened(), Expected("https://store.example/banner"));
}

TEST_P(PageGateTest, ARowsInstallButtonOpensItsGameOnlyPastTheGate) {
  engine::GameObject* row = Child(nullptr, "row");
  // Setup receives no reference to this button, so the child must exist under this name before the
  // script is set up.
  engine::GameObject* install = Child(row, "installButton");
  install->AddComponent<engine::RawImage>();
  MoreGame::DisplayModel model;
  model.launchUrl = "https://store.example/row";
  row->AddComponent<MoreGame::TableItemScript>()->Setup(model, 0);
  Tap(install);
  EXPECT_EQ(Opened(), Expected("https://store.example/row"));
}

TEST_P(PageGateTest, TheDefaultLinkOpensOnlyPastTheGate) {
  auto* script = Child(nullptr, "MoreGameButton")->AddComponent<MoreGameButtonScript>();
  script->DefaultURL = "https://store.example/maker";
  page->mMoreGameButton = script;
  // The entry is called directly, not tapped, so one frame is enough before looking.
  page->OnEntryClick();
  host.Step();
  EXPECT_EQ(Opened(), Expected("https://store.example/maker"));
}

// Bool() runs each test with false and then true; the function turns the value into the test's
// name suffix.
INSTANTIATE_TEST_SUITE_P(GateOffAndOn, PageGateTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "GateOn" : "GateOff"; });

}  // namespace
