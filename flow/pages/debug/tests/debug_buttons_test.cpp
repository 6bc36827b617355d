/*
 * Presses the debug buttons by label and checks what their actions changed, with recorders in
 * place of the panel, the native transport and the page-change system. AddDebugButtons runs in
 * SetUp against the recording panel, so a test starts with the full button list and calls the
 * stored actions itself. Those actions work on static state that outlives a single test, so SetUp
 * and TearDown both reset it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/application.h"
#include "engine/core/component_registry.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "flow/pages/debug/debug_buttons_panel.h"
#include "flow/pages/sandbox_scene.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/tests/recorders.h"
#include "sandbox/sandbox_settings.h"
#include "state/tests/game_root_fixture.h"

namespace flow_test {
namespace {

// Adds nothing to Behaviour; it gives the CheckInput coroutine a component to run on.
class RoutineHost : public engine::Behaviour {};

// Takes the real panel's place and keeps the buttons in the order they were added, which the order
// test relies on.
class RecordingPanelHost : public DebugButtons::Host {
 public:
  struct Button {
    std::string text;
    engine::Color color;
    std::function<void()> action;
  };
  std::vector<Button> buttons;
  int shows = 0;

  void AddButton(const std::string& text, engine::Color color, std::function<void()> action) override {
    buttons.push_back({text, color, std::move(action)});
  }
  void Show() override { ++shows; }

  // Runs the first button with this label. An unknown label fails the test, so a renamed button is
  // noticed.
  void Press(const std::string& text) {
    for (const Button& b : buttons)
      if (b.text == text) return b.action();
    ADD_FAILURE() << "no button " << text;
  }
  const Button* Find(const std::string& text) const {
    for (const Button& b : buttons)
      if (b.text == text) return &b;
    return nullptr;
  }
};

class DebugButtonsTest : public GameRootTest {
 protected:
  void SetUp() override {
    InitDebugButtons::ResetForTests();
    // Set after the reset, which puts 2048 back. A side of 4 keeps the textures at 16 pixels each,
    // even when a test makes 111 of them.
    InitDebugButtons::testTextureSize = 4;
    // The panel must be in place before AddDebugButtons, which sends its buttons to the current
    // host.
    DebugButtons::SetHost(&panel);
    QVNative::SetTransport(&native);
    // Before the game root, whose own page-change system then stays unregistered.
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingLoadSceneSystem));
    pageChange = static_cast<RecordingLoadSceneSystem*>(StartRoots()->GetSystem<LoadSceneSystem>());
    InitDebugButtons::AddDebugButtons();
  }
  void TearDown() override {
    // The panel is a member of this fixture, so the static pointer to it is dropped before it is
    // destroyed.
    DebugButtons::SetHost(nullptr);
    QVNative::ResetInstance();
    InitDebugButtons::ResetForTests();
    engine::Input::Reset();
    Sandbox::SandboxSettings::isLowMemoryMode = false;
  }

  engine::LogCapture log;
  RecordingPanelHost panel;
  RecordingNative native;
  RecordingLoadSceneSystem* pageChange = nullptr;
};

// Compares the whole list, so an added, missing or moved button fails. Between "拷贝设备UID" and the
// expression buttons stand the 16 pages, in the order of PageNumberSceneNameDict.
TEST_F(DebugButtonsTest, TheButtonsInTheirOrderAndColours) {
  std::vector<std::string> texts;
  for (const auto& b : panel.buttons) texts.push_back(b.text);
  const std::vector<std::string> expected = {
      "FPS", "TimeScaleX1", "TimeScaleX2", "TimeScaleX5", "TimeScaleX10", "清除所有数据", "UIPopupLowMemory",
      "AddTestTexture", "AddTestTexture_10", "AddTestTexture_100", "ClearTestTexture", "Lighting Off",
      "Lighting On", "LowMemoryMode On", "LowMemoryMode Off", "拷贝设备UID", "Human", "Pet", "P001", "P006", "P008",
      "P100", "P101", "P102", "P103", "P104", "P105", "P106", "P151", "P152", "P153", "P154", "关闭Npc表情动画",
      "打开Npc表情动画", "隐藏所有UI", "显示所有UI", "隐藏控制台", "显示控制台", "增加Npc上限数量", "减少Npc上限数量"};
  EXPECT_EQ(texts, expected);
  // One button per colour; alpha is listed but not compared.
  struct Case {
    const char* text;
    engine::Color color;
  };
  const Case cases[] = {{"FPS", {0, 1, 0, 1}},
                        {"清除所有数据", {1, 0.92156863f, 0.015686275f, 1}},
                        {"拷贝设备UID", {0, 0, 0, 1}},
                        {"P103", {0, 0, 1, 1}},
                        {"关闭Npc表情动画", {1, 1, 1, 1}}};
  for (const Case& c : cases) {
    const auto* button = panel.Find(c.text);
    // Ends the test on a missing button, as the next lines dereference the pointer.
    ASSERT_NE(button, nullptr) << c.text;
    EXPECT_EQ(button->color.r, c.color.r) << c.text;
    EXPECT_EQ(button->color.g, c.color.g) << c.text;
    EXPECT_EQ(button->color.b, c.color.b) << c.text;
  }
}

TEST_F(DebugButtonsTest, TimeScalesPageJumpsLowMemoryAndTheDeviceId) {
  panel.Press("TimeScaleX5");
  EXPECT_EQ(engine::Time::TimeScale(), 5.0f);
  // Also puts the scale back to 1, which this TearDown does not do.
  panel.Press("TimeScaleX1");
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  panel.Press("P103");
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P103);
  EXPECT_EQ(pageChange->gotos[0].entryMode, 1);
  EXPECT_TRUE(pageChange->gotos[0].showLoadingCurtain);

  panel.Press("LowMemoryMode On");
  EXPECT_TRUE(Sandbox::SandboxSettings::isLowMemoryMode);
  panel.Press("LowMemoryMode Off");
  EXPECT_FALSE(Sandbox::SandboxSettings::isLowMemoryMode);

  native.deviceUid = "uid-7";
  panel.Press("拷贝设备UID");
  EXPECT_EQ(engine::Application::SystemCopyBuffer(), "uid-7");
}

// The reset leaves the limit at 21, so one press gives 22. The limit is then set to 1 directly, to
// reach 0 with a single press.
TEST_F(DebugButtonsTest, TheDollLimitNeverGoesBelowZero) {
  panel.Press("增加Npc上限数量");
  EXPECT_EQ(InitDebugButtons::npcMaxCount, 22);
  EXPECT_TRUE(log.Contains("NpcMaxCount=====================22"));
  InitDebugButtons::npcMaxCount = 1;
  panel.Press("减少Npc上限数量");
  EXPECT_EQ(InitDebugButtons::npcMaxCount, 0);
  // The press from 1 to 0 logged its own line; without clearing, the check below would find that
  // one.
  log.Clear();
  panel.Press("减少Npc上限数量");
  EXPECT_EQ(InitDebugButtons::npcMaxCount, 0);
  EXPECT_FALSE(log.Contains("NpcMaxCount")) << "nothing happens at 0";
}

TEST_F(DebugButtonsTest, TestTexturesAreAddedAndDropped) {
  panel.Press("AddTestTexture");
  panel.Press("AddTestTexture_10");
  // 1 + 10 = 11, and 100 more make 111: presses add to the list and do not replace it.
  EXPECT_EQ(InitDebugButtons::TestTextureCount(), 11u);
  panel.Press("AddTestTexture_100");
  EXPECT_EQ(InitDebugButtons::TestTextureCount(), 111u);
  panel.Press("ClearTestTexture");
  EXPECT_EQ(InitDebugButtons::TestTextureCount(), 0u);
}

TEST_F(DebugButtonsTest, ClearingAllDataWipesThePreferencesAndTheFolders) {
  engine::Prefs::SetString("saved", "yes");
  const std::filesystem::path persistent = engine::Application::PersistentDataPath();
  const std::filesystem::path cache = engine::Application::TemporaryCachePath();
  std::filesystem::create_directories(persistent / "Archive");
  std::filesystem::create_directories(cache / "tmp");
  panel.Press("清除所有数据");
  EXPECT_FALSE(engine::Prefs::HasKey("saved"));
  EXPECT_FALSE(std::filesystem::exists(persistent));
  EXPECT_FALSE(std::filesystem::exists(cache));
  // The folders are gone by now, so this press takes the early return in DeleteFolder.
  panel.Press("清除所有数据");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "missing folders are skipped";
}

TEST_F(DebugButtonsTest, ActionsOfOtherLayersRunOnlyWhenSet) {
  // With no action and no console set, a press must simply return; an empty std::function called
  // directly would throw.
  for (const char* text : {"关闭Npc表情动画", "打开Npc表情动画", "隐藏所有UI", "显示所有UI", "隐藏控制台", "显示控制台",
                           "Lighting Off", "Lighting On"})
    panel.Press(text);
  std::vector<std::string> ran;
  // Set after SetUp added the buttons, so the presses below show that the actions are read at
  // press time.
  DebugButtonActions::emojiAniOffAction = [&] { ran.push_back("emoji off"); };
  DebugButtonActions::emojiAniOnAction = [&] { ran.push_back("emoji on"); };
  // The sandbox page's own actions, as its interface step leaves them.
  SandboxScene::HideSandboxUI = [&] { ran.push_back("hide"); };
  SandboxScene::ShowSandboxUI = [&] { ran.push_back("show"); };
  for (const char* text : {"关闭Npc表情动画", "打开Npc表情动画", "隐藏所有UI", "显示所有UI"}) panel.Press(text);
  EXPECT_EQ(ran, (std::vector<std::string>{"emoji off", "emoji on", "hide", "show"}));
  // These lambdas refer to the local vector and ResetForTests does not clear them, so they must
  // not outlive the test.
  SandboxScene::HideSandboxUI = nullptr;
  SandboxScene::ShowSandboxUI = nullptr;

  engine::GameObject* console = engine::GameObject::Create("Console");
  InitDebugButtons::inGameDebugConsole = console;
  panel.Press("隐藏控制台");
  EXPECT_FALSE(console->ActiveSelf());
  panel.Press("显示控制台");
  EXPECT_TRUE(console->ActiveSelf());
}

TEST_F(DebugButtonsTest, TheFrameCounterIsMadeOnceThenItsCanvasToggles) {
  // The template names its component by text, so the type has to be registered under "Canvas"
  // before the template is loaded.
  engine::ComponentRegistry::Register<engine::Canvas>("Canvas");
  // The template's own name is "Counter", so finding "[FPSCounter]" afterwards shows that the copy
  // was renamed.
  host.WriteResource("[FPSCounter].json", R"({"name": "Counter", "components": [{"type": "Canvas"}]})");
  panel.Press("FPS");
  engine::GameObject* counter = engine::GameObject::Find("[FPSCounter]");
  ASSERT_NE(counter, nullptr);
  auto* canvas = counter->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->Enabled());
  panel.Press("FPS");
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Canvas>(true).size(), 1u) << "no second counter";
  panel.Press("FPS");
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(DebugButtonsTest, ThePanelOpensOnF1OrFourTouches) {
  auto* watcher = engine::GameObject::Create("Debug")->AddComponent<RoutineHost>();
  watcher->StartCoroutine(InitDebugButtons::CheckInput());
  host.Step(2);
  EXPECT_EQ(panel.shows, 0);
  engine::Input::SetKey(engine::KeyCode::F1, true);
  host.Step(3);
  EXPECT_EQ(panel.shows, 1) << "only the frame the key goes down";
  engine::Input::SetKey(engine::KeyCode::F1, false);
  // F1 is released first, which leaves touches as the one way to open the panel; fingers 0 to 2
  // make three, one too few.
  for (int finger = 0; finger < 3; ++finger) engine::Input::TouchDown(finger, {10.0f * finger, 0});
  host.Step(2);
  EXPECT_EQ(panel.shows, 1);
  engine::Input::TouchDown(3, {40, 0});
  // Two frames with four touches add 2 to the earlier 1.
  host.Step(2);
  EXPECT_EQ(panel.shows, 3) << "every frame with four touches";
}

}  // namespace
}  // namespace flow_test
