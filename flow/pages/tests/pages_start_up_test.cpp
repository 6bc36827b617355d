/*
 * Checks what PagesStartUp::Run connects between the layers: a registered page script, one
 * analytics route, the picker's touch and limit hooks, and the loading curtain. The first tests
 * call Run and look at the route directly. PickerHooksTest and PageChangeCurtainTest call it in
 * their set-up and then drive a real picker or page change through what it filled in. These
 * connections are global to the process, so each group takes its own down again.
 */
#include "flow/pages/pages_start_up.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/addressable_helper.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "flow/button_clickable.h"
#include "flow/page_change_services.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/loading_curtain.h"
#include "flow/pages/platform_hooks.h"
#include "flow/touch_event_trigger.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "state/sandbox_analytics.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "scene/sandbox_scroll_list_npc.h"
#include "state/load_scene_system.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace flow_test {
namespace {

TEST(PagesStartUpTest, NamesTheSandboxPageScriptForContentFiles) {
  PagesStartUp::Run();
  // The second call shows that start-up can be repeated, which the other tests here count on,
  // since each runs it again in the same process.
  PagesStartUp::Run();
  EXPECT_NE(engine::ComponentRegistry::Find("SandboxScene"), nullptr);
  Sandbox::SandboxAnalytics::SetTracker(nullptr);
}

// The one analytics route after the start-up: the sandbox's events, the pages' and asset delivery's
// all arrive there and are logged; a client installed first is kept.
TEST(PagesStartUpTest, FillsTheAnalyticsRouteThatEveryLayerSendsTo) {
  // Run keeps a tracker that is already set, so one left from elsewhere would prevent the logging
  // one from being installed.
  Sandbox::SandboxAnalytics::SetTracker(nullptr);
  engine::LogCapture log;
  PagesStartUp::Run();
  ASSERT_TRUE(Sandbox::SandboxAnalytics::HasTracker());
  // The three calls enter through three different layers, yet all have to arrive in the same form:
  // the event's name, a space, and the parameters joined by commas.
  Sandbox::SandboxAnalytics::Track("interact", {"P102", "1", "Contents/Toy.prefab"});
  PlatformServices::Track("reset", {1});
  OSTREL::Addressable::AddressableHelper::Track(OSTREL::Addressable::EHotUpdateAction::DownloadFailed, "a.bundle",
                                                "timeout", 42);
  EXPECT_TRUE(log.Contains("[Analytics] interact P102,1,Contents/Toy.prefab"));
  EXPECT_TRUE(log.Contains("[Analytics] reset 1"));
  EXPECT_TRUE(log.Contains("[Analytics] hotUpdate " +
                           std::to_string(static_cast<int>(OSTREL::Addressable::EHotUpdateAction::DownloadFailed)) +
                           ",a.bundle,timeout,42"));

  std::vector<std::string> seen;
  Sandbox::SandboxAnalytics::SetTracker([&](const std::string& name, const std::vector<std::string>&) { seen.push_back(name); });
  PagesStartUp::Run();
  PlatformServices::Track("clickButton", {std::string("P101"), std::string("HomeBtn")});
  EXPECT_EQ(seen, std::vector<std::string>{"clickButton"}) << "the client's tracker stays";
  // The tracker holds a reference to the local list above, so it must be gone before the test
  // returns.
  Sandbox::SandboxAnalytics::SetTracker(nullptr);
  OSTREL::Addressable::AddressableHelper::SetTrack(nullptr);
}

// The pages' parameters as the route's texts.
TEST(PagesStartUpTest, AnalyticsParametersBecomeTheirTexts) {
  engine::GameObject* entry = engine::GameObject::Create("MapEntry");
  struct Case {
    std::any parameter;
    std::string text;
  };
  // The rows fix the less obvious forms: a value beyond 32 bits stays whole, a float drops its
  // trailing zeros, a bool is capitalised, and an empty reference becomes an empty text instead of
  // a name.
  const Case cases[] = {
      {std::string("P101"), "P101"},
      {3, "3"},
      {int64_t{5000000000}, "5000000000"},
      {1.5f, "1.5"},
      {true, "True"},
      {engine::Ref<engine::GameObject>(entry), "MapEntry (GameObject)"},
      {engine::Ref<engine::GameObject>(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlatformServices::AnalyticsText(c.parameter), c.text) << c.text;
  engine::Object::DestroyImmediate(entry);
}

// A doll and pet picker with the tabs "Npc" and "Pet" and their containers, its input reached only
// through what the pages' start-up filled in.
class PickerHooksTest : public SandboxTest {
 protected:
  PickerHooksTest() {
    PagesStartUp::Run();
    // The lockers are shared by the whole process; one left over from another test would hold back
    // the taps here.
    ButtonClickable::lockers.clear();
    SandboxObject* picker = NewObject("Picker", {0, 0, 0}, nullptr, {{"_path", Sandbox::SandboxScrollListNpc::kTemplatePath}});
    NewSlot(picker, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    npc = picker->gameObject()->AddComponent<Sandbox::SandboxScrollListNpc>();
    engine::Transform* buttons = GameObject::Create("Buttons", picker->transform())->transform();
    engine::Transform* containers = GameObject::Create("Containers", picker->transform())->transform();
    for (const char* tab : {"Npc", "Pet"}) {
      engine::Transform* t = GameObject::Create(tab, buttons)->transform();
      // Each tab has two pictures with the open one hidden at first, and a container whose name is
      // the tab's name followed by "Container".
      GameObject::Create("OpenSprite", t)->SetActive(false);
      GameObject::Create("CloseSprite", t);
      GameObject::Create(std::string(tab) + "Container", containers);
    }
    npc->buttonNode = buttons;
    npc->containerNode = containers;
    // The second child of the second tab, that is the CloseSprite of "Pet", takes the taps.
    // Changing the order in which the children are created above would change the target.
    petTab = buttons->GetChild(1)->GetChild(1)->gameObject();
    // Activated only after the nodes are assigned, so that the list finds its tabs and containers
    // when it starts.
    Activate(picker);
    host.Step();
  }
  ~PickerHooksTest() override {
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    ButtonClickable::lockers.clear();
    // Puts back the count that the limit test changes; that test also expects 21 at its beginning.
    InitDebugButtons::npcMaxCount = 21;
  }
  // A tap that ends as a click on the tab's touch area.
  void Tap(GameObject* target) { TouchEventTrigger::Get(target)->onClick.Invoke(target, nullptr); }

  Sandbox::SandboxScrollListNpc* npc = nullptr;
  GameObject* petTab = nullptr;
};

TEST_F(PickerHooksTest, ATabTappedThroughTheTouchInputSwitchesTheListUnlessClicksAreLocked) {
  ASSERT_EQ(npc->currentListName(), "Npc");
  ASSERT_NE(petTab->GetComponent<TouchEventTrigger>(), nullptr) << "the tab's touch area takes taps";

  ButtonClickable::Locker locker = ButtonClickable::Lock();
  // The tap itself goes through while the locker is held, but the list must stay. The same tap
  // after Unlock switches it, so the gate is what made the difference.
  Tap(petTab);
  EXPECT_EQ(npc->currentListName(), "Npc") << "the click gate of the views holds the tab";

  ButtonClickable::Unlock(locker);
  Tap(petTab);
  EXPECT_EQ(npc->currentListName(), "Pet");
}

TEST_F(PickerHooksTest, TheDollLimitIsTheDebugToolsCount) {
  EXPECT_EQ(Sandbox::ScrollListHooks::NpcMaxCount(), 21);
  // Start-up has already run in the constructor, so the new value shows that the hook reads the
  // count at each call and keeps no copy.
  InitDebugButtons::npcMaxCount = 3;
  EXPECT_EQ(Sandbox::ScrollListHooks::NpcMaxCount(), 3);
}

// A page change with the view framework's services and the pages' start-up: the curtain template
// is served as content, and the next page's scene is empty until the test reports it ready.
class PageChangeCurtainTest : public GameRootTest {
 protected:
  // The roots come first, as the scene model and the page-change system are taken from them. The
  // curtain's template has to be built before a page change asks for it.
  void SetUp() override {
    arch = StartRoots();
    scenes = arch->GetModel<SceneModel>();
    pageChange = arch->GetSystem<LoadSceneSystem>();
    Framework::PageChangeServices::Install();
    PagesStartUp::Run();
    curtainTemplate = BuildCurtain();
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 // Only the curtain's path is answered; a request for any other
                                 // asset gets null.
                                 return path == LoadingCurtain::kPrefabPath ? curtainTemplate : nullptr;
                               },
                               [](std::string_view path) { return path == LoadingCurtain::kPrefabPath; }});
    engine::SceneManager::RegisterScene("P103", [](engine::Scene) {});
  }
  // The asset functions capture this fixture, so they are removed before it is destroyed. The
  // curtain callbacks are static and would otherwise stay set for later tests.
  void TearDown() override {
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    Utilities::SetAssetAccess({});
    Framework::PageChangeServices::presentCurtain = nullptr;
    Framework::PageChangeServices::dismissCurtain = nullptr;
  }

  static engine::GameObject* Add(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
  }
  // The curtain's template: a progress bar with its handle and per-cent text, kept across pages.
  static engine::GameObject* BuildCurtain() {
    engine::GameObject* root = engine::GameObject::Create("LoadingCurtain");
    engine::GameObject* bar = Add("ProgressBar", root->transform());
    bar->AddComponent<engine::Image>();
    bar->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 20});
    Add("Handle", bar->transform())->AddComponent<engine::Image>();
    Add("ProgressValue", bar->transform())->AddComponent<engine::Text>();
    Add("IconPanel", root->transform());
    engine::Object::DontDestroyOnLoad(root);
    return root;
  }

  // Null when there is no curtain, when it is hidden or when it has no per-cent text. The test
  // uses this both to wait for the curtain and to prove that it has gone.
  engine::Text* ShownPercent() {
    engine::GameObject* shown = LoadingCurtain::instance()->target();
    if (shown == nullptr || !shown->ActiveInHierarchy()) return nullptr;
    engine::Transform* value = TransformUtility::GetChildByNameRecursively(shown->transform(), "ProgressValue");
    return value ? value->gameObject()->GetComponent<engine::Text>() : nullptr;
  }

  engine::LogCapture log;
  engine::arch::IArchitecture* arch = nullptr;
  SceneModel* scenes = nullptr;
  LoadSceneSystem* pageChange = nullptr;
  engine::GameObject* curtainTemplate = nullptr;
};

TEST_F(PageChangeCurtainTest, APageChangeShowsTheCurtainWithItsProgressAndTakesItAway) {
  pageChange->GotoScene(PageNumber::P103, 1, true);
  // The wait is bounded, so a curtain that never appears ends in the failed assertion below
  // instead of an endless loop.
  for (int i = 0; i < 300 && ShownPercent() == nullptr; ++i) host.Step();
  engine::Text* percent = ShownPercent();
  ASSERT_NE(percent, nullptr) << "the curtain is up while the page loads";
  EXPECT_TRUE(pageChange->isLoading());

  // The test writes the progress itself. The text has to follow at once, since no frame is stepped
  // before it is read.
  scenes->progress.SetValue(0.5f);
  EXPECT_EQ(percent->text, "50%");
  // Readiness fills the bar from 50 to 100 per cent and lets the page change finish in the frames
  // below.
  scenes->SetSceneReady(PageNumber::P103, true);
  EXPECT_EQ(percent->text, "100%");

  for (int i = 0; i < 600 && pageChange->isLoading(); ++i) host.Step();
  EXPECT_FALSE(pageChange->isLoading());
  std::shared_ptr<Framework::Operation> last = LoadingCurtain::instance()->operation();
  ASSERT_NE(last, nullptr);
  // The last operation must be the dismissal, and a completed one: the curtain was taken away in
  // full and not merely hidden along with its scene.
  EXPECT_EQ(last->operationType(), Framework::OperationType::Dismiss);
  EXPECT_TRUE(last->isCompleted());
  EXPECT_EQ(ShownPercent(), nullptr) << "the curtain is gone with the page change";
  EXPECT_TRUE(log.Contains("[Analytics] enter P103,1")) << "the page change reports through the one route";
}

}  // namespace
}  // namespace flow_test
