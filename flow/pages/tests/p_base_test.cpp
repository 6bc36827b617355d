/*
 * Runs a page built on PBase through its start-up and its later events, and checks the result
 * against a journal of text lines. FakePage overrides the page's hooks and JournalPlatform the
 * platform's calls; both write through Note into the fixture's journal, so the order across the
 * two reads as one list. The fixture puts recorders in place of the native side and the
 * page-change system before the game root starts. After that, host.Step moves the page on frame by
 * frame.
 */
#include "flow/pages/p_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/init_config_tables.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "flow/control_manager.h"
#include "flow/control_object.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/tests/recorders.h"
#include "sandbox/sandbox_settings.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace flow_test {
namespace {

using Framework::ControlManager;

std::vector<std::string>* g_journal = nullptr;
// The journal pointer is set only between SetUp and TearDown, so a hook that writes here must run
// within that span.
void Note(const std::string& line) { g_journal->push_back(line); }

class FakePage : public PBase {
 public:
  // Static, so that a test can set it before the page exists. While it is true the preload waits
  // one frame at a time; clearing it lets the preload go on at a following frame.
  static inline bool holdPreload = false;

 protected:
  void Initialize() override {
    PBase::Initialize();
    Note("Initialize");
  }
  engine::Routine Preload() override {
    // The lock state is written into the line itself, because the tests check not just the order
    // of the hooks but also whether input was locked when each ran.
    Note(std::string("Preload locked=") + (ControlManager::isLocked() ? "1" : "0"));
    while (holdPreload) co_await engine::NextFrame{};
    co_await PBase::Preload();
    Note("Preload end");
  }
  PageNumber GetPageNumber() const override { return PageNumber::P103; }
  void StartGame() override { Note(std::string("StartGame locked=") + (ControlManager::isLocked() ? "1" : "0")); }
  void OnWillQuitApplication() override { Note("OnWillQuitApplication"); }
};

class JournalPlatform : public RecordingPlatform {
 public:
  void StartPage(const std::string& current, const std::string& last) override {
    Note("StartPage " + current + " " + last + " locked=" + (ControlManager::isLocked() ? "1" : "0"));
  }
  void StartupAdManager() override { Note("AdManager"); }
};

class PBaseTest : public GameRootTest {
 protected:
  // The page's statics, the control lock, the config tables and the input state are shared by the
  // whole process, so each test starts by resetting them. The recorders must be in place before
  // StartRoots is first called.
  void SetUp() override {
    g_journal = &journal;
    PBase::ResetStaticsForTests();
    ControlManager::Reset();
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
    FakePage::holdPreload = false;
    MakeNativeReceiver();
    QVNative::SetTransport(&native);
    PlatformServices::SetHost(&platform);
    // Before the game root, whose own page-change system then stays unregistered.
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingLoadSceneSystem));
    // The cast is unchecked; it holds because the recording system registered just above is the
    // one the root hands back.
    pageChange = static_cast<RecordingLoadSceneSystem*>(StartRoots()->GetSystem<LoadSceneSystem>());
    scenes = StartRoots()->GetModel<SceneModel>();
  }
  // The platform host and the journal are members of this fixture, so the global pointers to them
  // are withdrawn before the members are destroyed.
  void TearDown() override {
    QVNative::ResetInstance();
    PlatformServices::SetHost(nullptr);
    ControlManager::Reset();
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
    g_journal = nullptr;
  }

  FakePage* OpenPage() { return engine::GameObject::Create("P103Planting")->AddComponent<FakePage>(); }
  // One press and release of a key; the release is seen on the frame after it is fed.
  void PressAndRelease(engine::KeyCode key) {
    engine::Input::SetKey(key, true);
    host.Step();
    engine::Input::SetKey(key, false);
    host.Step();
  }
  // Counts the quit actions sent to the native side with an empty parameter; other recorded
  // actions add 0.
  int QuitCalls() const {
    int n = 0;
    for (const auto& [action, parameter] : native.actions) n += action == QVNative::kActionQuit && parameter.empty();
    return n;
  }

  engine::LogCapture log;
  std::vector<std::string> journal;
  RecordingNative native;
  JournalPlatform platform;
  RecordingLoadSceneSystem* pageChange = nullptr;
  SceneModel* scenes = nullptr;
};

// Two brakes split the start into stages: holdPreload stops the page inside its preload, and
// pageChange->loading keeps the page change running after it. Releasing them one after the other
// shows which state belongs to which stage.
TEST_F(PBaseTest, StartsInTheFixedOrder) {
  engine::GameObject::Create("Game");
  engine::GameObject::Create("PopupUI");
  auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // A mask that is neither empty nor full, so the later check proves that the old value comes back
  // and not just some visible one.
  camera->SetCullingMask(0x15);
  // Entering P100 first gives the page a previous scene, which later shows up in the StartPage
  // line.
  scenes->EnterScene(PageNumber::P100);
  pageChange->loading = true;
  FakePage::holdPreload = true;

  OpenPage();
  EXPECT_EQ(scenes->currentScene(), PageNumber::P103);
  EXPECT_EQ(scenes->lastScene(), PageNumber::P100);
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  EXPECT_TRUE(InitDebugButtons::IsInitialized());
  EXPECT_TRUE(PBase::isPreloading());
  EXPECT_TRUE(PBase::isLoading());
  // No frame has been stepped yet, so these two lines come from adding the component alone; the
  // preload starts only with the frames.
  EXPECT_EQ(journal, (std::vector<std::string>{"AdManager", "Initialize"}));

  host.Step(3);
  EXPECT_EQ(journal.back(), "Preload locked=1");
  EXPECT_EQ(camera->CullingMask(), 0) << "nothing is drawn during the preload";
  EXPECT_FALSE(events->Enabled()) << "the event system follows the lock";

  FakePage::holdPreload = false;
  host.Step(3);
  EXPECT_FALSE(PBase::isPreloading());
  EXPECT_TRUE(PBase::isLoading()) << "the page change is still running";
  EXPECT_EQ(camera->CullingMask(), 0x15);
  EXPECT_TRUE(scenes->GetSceneReady(PageNumber::P103));
  EXPECT_EQ(journal.back(), "Preload end");

  pageChange->loading = false;
  host.Step(2);
  EXPECT_FALSE(PBase::isLoading());
  // StartGame still runs under the lock and StartPage runs after its release, so the unlocking
  // lies between the two.
  EXPECT_EQ(journal, (std::vector<std::string>{"AdManager", "Initialize", "Preload locked=1", "Preload end",
                                               "StartGame locked=1", "StartPage P103 P100 locked=0"}));
  EXPECT_TRUE(events->Enabled());
}

TEST_F(PBaseTest, BackOrMenuKeyQuitsOncePerPressUntilThePageChangeStopsTheWatcher) {
  FakePage::holdPreload = true;
  OpenPage();
  host.Step();
  PressAndRelease(engine::KeyCode::Escape);
  EXPECT_EQ(QuitCalls(), 1) << "the watcher already runs during the preload";
  PressAndRelease(engine::KeyCode::Menu);
  EXPECT_EQ(QuitCalls(), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnWillQuitApplication"), 2);

  // The next page's watcher is the only one left after a page change.
  RecordingLoadSceneSystem::ChangePage();
  OpenPage();
  PressAndRelease(engine::KeyCode::Escape);
  // If the first page's watcher still ran, the same press would be answered twice and the count
  // would be 4.
  EXPECT_EQ(QuitCalls(), 3);
}

TEST_F(PBaseTest, APageWithoutEventSystemOrRootsStartsNormally) {
  OpenPage();
  {
    // A lock is raised and dropped by hand while no EventSystem exists to follow it; the block
    // then lets go of the handle before the frames run.
    std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
    lock->isLocked(true);
    lock->isLocked(false);
  }
  host.Step(6);
  EXPECT_FALSE(PBase::isLoading());
  // The page before is None because this test entered no scene beforehand.
  EXPECT_EQ(journal.back(), "StartPage P103 None locked=0");
}

TEST_F(PBaseTest, TheNativeCallbackObjectIsCreatedOnlyWhenMissing) {
  ZKApplication::Register();
  host.WriteResource("Prefabs/_QVLibraryUnity_.json", R"({"name": "Template", "components": [{"type": "ZKApplication"}]})");
  // The fixture's receiver stands for the launcher's: no second one.
  PBase::InitApplication();
  EXPECT_EQ(engine::Object::FindObjectsOfType<ZKApplication>().size(), 1u);
  // With the fixture's receiver gone, the next InitApplication has to build one from the prefab
  // written above.
  engine::Object::DestroyImmediate(ZKApplication::AppInstance()->gameObject());
  ASSERT_EQ(ZKApplication::AppInstance(), nullptr);
  PBase::InitApplication();
  ZKApplication* made = ZKApplication::AppInstance();
  ASSERT_NE(made, nullptr) << "the template carries the receiver";
  // The template calls itself "Template", so finding the object under this name shows that the
  // copy gets its own.
  EXPECT_EQ(made->gameObject(), engine::GameObject::Find("_QVLibraryUnity_"));
}

TEST_F(PBaseTest, LosingFocusSavesThePreferencesEveryTimeGainingItDoesNot) {
  FakePage* page = OpenPage();
  // Reads the file anew at each call. A file that does not exist yet reads as an empty text, so
  // the first check also holds before anything was saved.
  auto saved = [] {
    std::ifstream in(engine::Prefs::File());
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  engine::Prefs::SetString("focusKey", "first");
  page->OnApplicationFocus(true);
  EXPECT_EQ(saved().find("first"), std::string::npos);
  page->OnApplicationFocus(false);
  EXPECT_NE(saved().find("first"), std::string::npos);
  engine::Prefs::SetString("focusKey", "second");
  // The second loss of focus follows another with no gain between them, and still has to write the
  // new value.
  page->OnApplicationFocus(false);
  EXPECT_NE(saved().find("second"), std::string::npos);
}

TEST_F(PBaseTest, PageStartClearsTheLowMemoryMode) {
  Sandbox::SandboxSettings::isLowMemoryMode = true;
  OpenPage();
  host.Step();
  EXPECT_FALSE(Sandbox::SandboxSettings::isLowMemoryMode);
}

TEST_F(PBaseTest, TheDesignerEditModeWipesTheSavedSandboxDataOncePerRun) {
  FakePage* page = OpenPage();
  const std::filesystem::path saved = std::filesystem::path(engine::Application::PersistentDataPath()) / "Sandbox";
  std::filesystem::create_directories(saved);
  // This call comes before the settings turn the mode on. It must neither wipe nor use up the one
  // wipe of the run, as the next call shows.
  page->InitEditSandboxDataMode();
  EXPECT_TRUE(std::filesystem::exists(saved)) << "no edit mode, nothing wiped";

  host.WriteResource("SandboxSettings.json", R"({"editSandboxDataMode": true})");
  page->InitEditSandboxDataMode();
  EXPECT_FALSE(std::filesystem::exists(saved));
  std::filesystem::create_directories(saved);
  page->InitEditSandboxDataMode();
  EXPECT_TRUE(std::filesystem::exists(saved)) << "only the first call of the run wipes";
}

}  // namespace
}  // namespace flow_test
