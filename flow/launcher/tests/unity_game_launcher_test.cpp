/*
 * Runs the game's start sequence frame by frame against fake services and checks what is shown,
 * retried, held back or quit. Launch() builds a panel with a progress bar and a launcher object,
 * and host.Step lets its routine advance. The order pinned down here is update check, root, disk
 * check, Preload, sounds, Verify, code image, Process and finally the game launcher. With bundles
 * in use, a failure opens a message box and holds the sequence, and the box's callback either
 * retries the step or quits. The services and the error status are static, so launchers must be
 * gone before the fixture they call into.
 */
#include "flow/launcher/unity_game_launcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "assets/addressable_helper.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/rect_transform.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/tests/launcher_fixture.h"
#include "state/game_events.h"

namespace launcher_test {
namespace {

using EErrorCode = UnityGameLauncher::EErrorCode;
using EErrorStatus = UnityGameLauncher::EErrorStatus;

// One content step run by the fake services: it reports half its progress, waits until the test
// opens its gate (at once when open), then reports its next result.
struct FakeStep {
  std::vector<EErrorCode> results;  // one per run; None once they are used up
  // Polled while the step waits, so a test can close it before the launch, look at the
  // half-finished state and then open it.
  bool gateOpen = true;
  int runs = 0;

  // With results {NetProblem, NetProblem} runs one and two fail and run three gives None, so a
  // list describes failures followed by success.
  EErrorCode Next() {
    EErrorCode code = static_cast<size_t>(runs) < results.size() ? results[runs] : EErrorCode::None;
    ++runs;
    return code;
  }
};

// The parameters are taken by value because the coroutine outlives the call: they are stored in
// its frame, where references could dangle after the first wait.
engine::Routine RunStep(std::shared_ptr<FakeStep> step, std::function<void(EErrorCode)> done,
                        std::function<void(float)> progress) {
  // Taken before the wait, so runs is already 1 while the gate is closed and tests can tell that
  // the step has started.
  EErrorCode code = step->Next();
  if (progress) progress(0.5f);
  engine::WaitUntil opened{[step] { return step->gateOpen; }};
  co_await opened;
  // Verify passes an empty function and reports no result, so calling it unchecked would throw.
  if (done) done(code);
}

class UnityGameLauncherTest : public LauncherTest {
 protected:
  // The lambdas read the fixture's members when they are called, so a test can still change flags
  // and steps up to the launch and during it.
  UnityGameLauncherTest() {
    UnityGameLauncher::Services& s = UnityGameLauncher::services();
    s.forceUpdateServerRequest = [this](OSTREL::Addressable::AddressableManager::UpdateAnswer answer) {
      return Answer(std::move(answer));
    };
    s.preload = [this](UnityGameLauncher::OnFinished done, UnityGameLauncher::OnProgress progress) {
      return RunStep(preload, std::move(done), [progress](float p) { progress("", p); });
    };
    // This service has no result callback, so it cannot fail the start; what is kept is whether a
    // remote check was asked for.
    s.verify = [this](bool remote, UnityGameLauncher::OnProgress progress) {
      remoteCheck = remote;
      return RunStep(verify, {}, [progress](float p) { progress("", p); });
    };
    s.loadDHEDll = [this](std::function<void(EErrorCode)> done, std::function<void(float)> progress, std::string key) {
      keys.push_back(key);
      return RunStep(code, std::move(done), std::move(progress));
    };
    s.process = [this](UnityGameLauncher::OnFinished done, UnityGameLauncher::OnProgress progress) {
      return RunStep(process, std::move(done), [progress](float p) { progress("", p); });
    };
    s.isUsingAssetBundle = [this] { return usingBundles; };
    s.availableSpace = [this] { return freeMegabytes; };
    s.clearBundleCache = [this] { ++cacheClears; };
    s.createGameLauncher = [this] { ++gameLaunchers; };
    // Checked from inside the launcher's run: at this moment Preload has run once and Verify not
    // yet, which fixes the place of the sounds in the order.
    s.preloadSounds = [this] {
      EXPECT_EQ(preload->runs, 1) << "after Preload";
      EXPECT_EQ(verify->runs, 0) << "before Verify";
      ++soundPreloads;
    };
  }

  // The launchers' routines call back into this fixture: they end before it does.
  ~UnityGameLauncherTest() override {
    // Get() gives null for launchers that a test destroyed itself. DestroyImmediate ends the
    // routines now rather than at the end of a frame, while the members they use still exist.
    for (engine::Ref<engine::GameObject>& launcher : launchers)
      if (engine::GameObject* go = launcher.Get()) engine::Object::DestroyImmediate(go);
    // The static services still hold this fixture's address and would outlive it without the
    // reset.
    UnityGameLauncher::ResetServices();
  }

  // Answers a frame later, as a request would. With updateAnswered off the routine ends without
  // calling answer, and the launcher has to go on by itself.
  engine::Routine Answer(OSTREL::Addressable::AddressableManager::UpdateAnswer answer) {
    co_await engine::NextFrame{};
    if (updateAnswered) answer(optionalUpdate, forceUpdate);
  }

  // A launch scene: the panel with an English bar 1000 wide and the launcher.
  UnityGameLauncher* Launch() {
    // Nothing is stepped here, so a test can still attach things, such as the version label,
    // before the first frame runs.
    auto* panelObject = engine::GameObject::Create("LaunchPanel");
    panel = panelObject->AddComponent<LaunchSceneScript>();
    auto* barObject = engine::GameObject::Create("Bar", panelObject->transform());
    barObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 20.0f});
    panel->ProgressBar_EN = barObject->AddComponent<engine::Slider>();
    auto* go = engine::GameObject::Create("Launcher");
    auto* launcher = go->AddComponent<UnityGameLauncher>();
    launcher->launchSceneScript = panel;
    launchers.push_back(go);
    return launcher;
  }

  // ProgressBar is the bar the panel has chosen by language; Launch() fills in just the English
  // one.
  float Bar() const { return panel->ProgressBar->value(); }

  // Shared, so that a step suspended in a coroutine frame keeps its own hold on it.
  std::shared_ptr<FakeStep> preload = std::make_shared<FakeStep>();
  std::shared_ptr<FakeStep> verify = std::make_shared<FakeStep>();
  std::shared_ptr<FakeStep> code = std::make_shared<FakeStep>();
  std::shared_ptr<FakeStep> process = std::make_shared<FakeStep>();
  bool updateAnswered = true;
  bool optionalUpdate = false;
  bool forceUpdate = false;
  bool usingBundles = true;
  // Starts as true so that a later false proves that Verify was really called with it.
  bool remoteCheck = true;
  int32_t freeMegabytes = 4096;
  int cacheClears = 0;
  int gameLaunchers = 0;
  int soundPreloads = 0;
  std::vector<std::string> keys;
  LaunchSceneScript* panel = nullptr;
  std::vector<engine::Ref<engine::GameObject>> launchers;
};

// Calls OnError directly, without a launcher, and plays the user's press through the box's
// callback.
TEST_F(UnityGameLauncherTest, TheErrorBoxNamesTheCodeAndItsButtonRetriesOnlyANetworkError) {
  struct Case {
    EErrorCode code;
    const char* message;
    const char* button;
    bool retries;
  };
  const Case cases[] = {
      {EErrorCode::NetProblem, "Network error. Please check your connection.", "Retry", true},
      {EErrorCode::DiskFull, "There is not enough space on your device, please clear the space and try again.",
       "Confirm", false},
      {EErrorCode::ManifestLost,
       "The app file is damaged, please download it again from the app store and install it again.", "Confirm",
       false},
      {EErrorCode::DHEToAssemblyFailed,
       "The app file is damaged, please download it again from the app store and install it again.", "Confirm",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    // Clears the quit request left by the previous row, which would otherwise hide a missing or
    // unexpected quit.
    engine::Application::Reset();
    native->boxes.clear();
    int retries = 0;
    engine::LogCapture capture;
    UnityGameLauncher::OnError(c.code, [&retries] { ++retries; });
    ASSERT_EQ(native->boxes.size(), 1u);
    const ShownBox& box = native->boxes[0];
    nlohmann::json json = nlohmann::json::parse(box.json);
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["title"], "Note");
    EXPECT_EQ(json["message"], c.message);
    EXPECT_EQ(json["yesBtnText"], c.button);
    EXPECT_EQ(box.tag, 11111111);

    // The box's reply is taken once: a reply of another tag takes it and changes nothing.
    box.callback(12345, "other");
    EXPECT_EQ(retries, 0) << "another tag changes nothing";
    EXPECT_FALSE(engine::Application::QuitRequested());

    // The reference box points into this list and is invalid from here on, so the second box is
    // reached through boxes[0].
    native->boxes.clear();
    UnityGameLauncher::OnError(c.code, [&retries] { ++retries; });
    ASSERT_EQ(native->boxes.size(), 1u);
    native->boxes[0].callback(11111111, "");
    EXPECT_EQ(retries, c.retries ? 1 : 0);
    // Exactly one of the two happens: a row that retries must not quit, and a row that quits must
    // not retry.
    EXPECT_EQ(engine::Application::QuitRequested(), !c.retries);
    EXPECT_TRUE(capture.Contains("[ShowHotUpdateError] i = 11111111, s = "));
  }
  engine::Application::Reset();
  native->boxes.clear();
  // The retry function is empty; calling it unchecked would throw std::bad_function_call.
  UnityGameLauncher::OnError(EErrorCode::NetProblem, {});
  native->boxes[0].callback(11111111, "");
  EXPECT_FALSE(engine::Application::QuitRequested()) << "a network error without a retry does nothing";
}

TEST_F(UnityGameLauncherTest, DialogTextsFollowTheSettingsLanguage) {
  EXPECT_EQ(UnityGameLauncher::GetText("Retry"), "Retry");
  EXPECT_EQ(UnityGameLauncher::GetText("Missing"), "");
  texts["SettingAsset"] = R"({"Language": 6})";
  // The settings are kept once read. Releasing them makes the next lookup read the new text with
  // language 6.
  SettingReader::Release();
  EXPECT_EQ(UnityGameLauncher::GetText("Note"), "注意");
  EXPECT_EQ(UnityGameLauncher::GetText("DiskFull"), "设备空间不足啦，请清理空间后重试。");
  EXPECT_EQ(UnityGameLauncher::GetText("Missing"), "");
}

TEST_F(UnityGameLauncherTest, MoreThan300FreeMegabytesPassTheDiskCheck) {
  // The two values around the limit: the free space must be greater than 300, so 300 fails and 301
  // passes.
  for (int32_t megabytes : {300, 301}) {
    SCOPED_TRACE(megabytes);
    // The status is static and would carry "Caused" from the first round into the second.
    UnityGameLauncher::errorStatus = EErrorStatus::None;
    gameLaunchers = 0;
    native->boxes.clear();
    freeMegabytes = megabytes;
    usingBundles = false;
    Launch();
    host.Step(5);
    bool fails = megabytes == 300;
    ASSERT_EQ(native->boxes.size(), fails ? 1u : 0u);
    if (fails) {
      EXPECT_EQ(nlohmann::json::parse(native->boxes[0].json)["message"], UnityGameLauncher::GetText("DiskFull"));
    }
    EXPECT_EQ(UnityGameLauncher::errorStatus, fails ? EErrorStatus::Caused : EErrorStatus::None);
    // The delivery's space hook answers the same check, whatever it is asked for.
    EXPECT_EQ(OSTREL::Addressable::AddressableHelper::RequireSpace(1), !fails);
    // Without bundles the start still creates the game launcher behind the box.
    EXPECT_EQ(gameLaunchers, 1);
    // Switched off rather than destroyed, which the fixture's destructor does later. The next
    // round creates another object with the same name.
    engine::GameObject::Find("Launcher")->SetActive(false);
  }
}

TEST_F(UnityGameLauncherTest, AFullDiskWithBundlesHoldsTheStartAfterPreloadUntilTheBoxQuits) {
  freeMegabytes = 10;
  Launch();
  // Sixty frames are far more than the open steps need, so Verify not having run means the start
  // is held and not merely slow. Preload still runs because the hold comes after it.
  host.Step(60);
  EXPECT_EQ(preload->runs, 1);
  EXPECT_EQ(verify->runs, 0);
  ASSERT_EQ(native->boxes.size(), 1u);
  native->boxes[0].callback(11111111, "");
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(gameLaunchers, 0);
}

TEST_F(UnityGameLauncherTest, TheBundleCacheIsClearedOncePerVersionName) {
  usingBundles = false;
  // Four launches with two names: the first launch of a name clears the cache and stores a mark
  // for it, the second finds the mark. That makes 2 clears.
  for (const char* versionName : {"1.2.0", "1.2.0", "1.3.0", "1.3.0"}) {
    engine::Application::SetVersion(versionName);
    engine::GameObject* go = Launch()->gameObject();
    host.Step(3);
    engine::Object::Destroy(go);
    // Destroy takes effect with the frame, so one step passes before the next launcher is created.
    host.Step(1);
  }
  EXPECT_EQ(cacheClears, 2);
  EXPECT_EQ(engine::Prefs::GetInt("ClearCache_1.3.0"), 1);
}

TEST_F(UnityGameLauncherTest, AForcedUpdateBlocksTheStartAndBeatsAnOptionalOne) {
  // Both answers are yes, and just the forced notice may appear.
  optionalUpdate = forceUpdate = true;
  Launch();
  host.Step(120);
  EXPECT_TRUE(AOTUIPopupForceUpdate::instance()->isShown());
  EXPECT_FALSE(AOTUIPopupCanUpdate::instance()->isShown());
  EXPECT_EQ(Mossfold::timer, nullptr) << "the root is never created";
  EXPECT_EQ(preload->runs, 0);
  EXPECT_EQ(gameLaunchers, 0);
}

TEST_F(UnityGameLauncherTest, AnOptionalUpdateHoldsTheStartUntilItsNoticeIsClosed) {
  optionalUpdate = true;
  native->channelName = "GOOGLE_PLAY";
  UpdateStoreSettings::packageName = "com.mossfold.game";
  Launch();
  host.Step(30);
  ASSERT_TRUE(AOTUIPopupCanUpdate::instance()->isShown());
  Press(*AOTUIPopupCanUpdate::instance(), "View/Update");
  // The second press must work like the first: two presses open the store page twice, while the
  // start keeps waiting for the notice to close.
  Press(*AOTUIPopupCanUpdate::instance(), "View/Update");
  host.Step(30);
  EXPECT_EQ(native->opened, std::vector<std::string>(2, "https://play.google.com/store/apps/details?id=com.mossfold.game"));
  EXPECT_TRUE(AOTUIPopupCanUpdate::instance()->isShown()) << "the update button leaves the notice open";
  EXPECT_EQ(preload->runs, 0);

  Press(*AOTUIPopupCanUpdate::instance(), "View/Close");
  host.Step(30);
  EXPECT_FALSE(AOTUIPopupCanUpdate::instance()->isShown());
  EXPECT_EQ(gameLaunchers, 1);
}

TEST_F(UnityGameLauncherTest, NoAnswerFromTheUpdateServiceMeansNoUpdate) {
  // The service's routine ends without an answer. The launcher must treat its end as no update, or
  // the start would hang here.
  updateAnswered = false;
  Launch();
  host.Step(10);
  EXPECT_FALSE(AOTUIPopupCanUpdate::instance()->isShown());
  EXPECT_FALSE(AOTUIPopupForceUpdate::instance()->isShown());
  EXPECT_EQ(gameLaunchers, 1);
}

TEST_F(UnityGameLauncherTest, EachContentStepMovesTheBarThroughItsShareOfTheFirstTenths) {
  // With all gates closed the steps stop at half, one after another, and the bar can be read at
  // rest.
  for (auto* step : {&preload, &verify, &code, &process}) (*step)->gateOpen = false;
  Launch();
  struct Stage {
    std::shared_ptr<FakeStep>* step;
    float shown;  // after the step reported half its progress
  };
  // A step owns one tenth of the bar: the third runs from 0.2 to 0.3, so half of its progress
  // shows 0.2 + 0.5 * 0.1 = 0.25.
  const Stage stages[] = {{&preload, 0.05f}, {&verify, 0.15f}, {&code, 0.25f}, {&process, 0.35f}};
  for (const Stage& stage : stages) {
    host.Step(30);
    EXPECT_EQ((*stage.step)->runs, 1);
    EXPECT_NEAR(Bar(), stage.shown, 1e-4f);
    EXPECT_EQ(gameLaunchers, 0);
    (*stage.step)->gateOpen = true;
  }
  host.Step(5);
  EXPECT_EQ(gameLaunchers, 1);
  EXPECT_EQ(soundPreloads, 1);
  EXPECT_FALSE(remoteCheck) << "development settings check nothing remotely";
  // Fixed is also the status of a run without errors, so it means that the content steps are
  // through, not that something was repaired.
  EXPECT_EQ(UnityGameLauncher::errorStatus, EErrorStatus::Fixed);
  EXPECT_NE(Mossfold::timer, nullptr) << "the root was created on the way";
}

TEST_F(UnityGameLauncherTest, ANetworkErrorInProcessHoldsTheStartUntilARetrySucceeds) {
  // The first run and the first retry fail; the second retry is the one that succeeds.
  process->results = {EErrorCode::NetProblem, EErrorCode::NetProblem};
  // The line about the successful retry is written with logging enabled, so the setting has to be
  // in place before the launch.
  texts["SettingAsset"] = R"({"IsLogEnabled": true})";
  engine::LogCapture capture;
  Launch();
  host.Step(60);
  ASSERT_EQ(native->boxes.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(native->boxes[0].json)["yesBtnText"], "Retry");
  EXPECT_EQ(UnityGameLauncher::errorStatus, EErrorStatus::Caused);
  EXPECT_EQ(gameLaunchers, 0);
  EXPECT_FALSE(capture.Contains("重试Process成功"));

  native->boxes[0].callback(11111111, "");  // the retry fails again: a second box
  host.Step(30);
  ASSERT_EQ(native->boxes.size(), 2u);
  EXPECT_EQ(process->runs, 2);
  EXPECT_EQ(gameLaunchers, 0);

  // Closing the gate before the retry stops the step at half, so the bar can be read: 0.3 + 0.5 *
  // 0.1 = 0.35.
  process->gateOpen = false;
  native->boxes[1].callback(11111111, "");
  host.Step(30);
  EXPECT_NEAR(Bar(), 0.35f, 1e-4f) << "the retried step moves the bar from 0.3 again";
  process->gateOpen = true;
  host.Step(5);
  EXPECT_EQ(process->runs, 3);
  EXPECT_TRUE(capture.Contains("重试Process成功"));
  EXPECT_EQ(UnityGameLauncher::errorStatus, EErrorStatus::Fixed);
  EXPECT_EQ(gameLaunchers, 1);
}

TEST_F(UnityGameLauncherTest, APreloadFailureShowsTheDamagedFileBoxAndQuitsOnConfirm) {
  preload->results = {EErrorCode::ManifestLost};
  Launch();
  host.Step(60);
  ASSERT_EQ(native->boxes.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(native->boxes[0].json)["message"], UnityGameLauncher::GetText("FileCorruption"));
  EXPECT_EQ(verify->runs, 0) << "held in the wait after Preload";
  native->boxes[0].callback(11111111, "");
  EXPECT_TRUE(engine::Application::QuitRequested());
  // Confirm on a damaged file quits and must not start the step again.
  EXPECT_EQ(preload->runs, 1);
  EXPECT_EQ(gameLaunchers, 0);
}

TEST_F(UnityGameLauncherTest, ACodeImageFailureIsRetriedWithTheSameKey) {
  // Just the first run fails, so one press on Retry is enough to reach the game launcher.
  code->results = {EErrorCode::NetProblem};
  Launch();
  host.Step(30);
  ASSERT_EQ(native->boxes.size(), 1u);
  native->boxes[0].callback(11111111, "");
  host.Step(10);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], keys[1]);
  EXPECT_EQ(gameLaunchers, 1);
}

TEST_F(UnityGameLauncherTest, WithoutBundlesNoContentStepRunsAndTheBarStays) {
  usingBundles = false;
  Launch();
  host.Step(30);
  // None of the steps may start, so a sum of 0 covers them all, the sounds included.
  EXPECT_EQ(preload->runs + verify->runs + code->runs + process->runs + soundPreloads, 0);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_EQ(gameLaunchers, 1);
}

TEST_F(UnityGameLauncherTest, TheVersionLabelShowsTheVersionNameAndResourceVersion) {
  usingBundles = false;
  UnityGameLauncher* launcher = Launch();
  auto* label = engine::GameObject::Create("Version")->AddComponent<engine::Text>();
  // Attached after the launch but before the first frame, in time for the launcher to fill it in.
  launcher->version = label;
  host.Step(1);
  EXPECT_EQ(label->text, UnityGameLauncher::VersionLabel());
  EXPECT_TRUE(label->text.starts_with("1.2.0(")) << label->text;
  EXPECT_TRUE(label->text.ends_with(")")) << label->text;
}

TEST_F(UnityGameLauncherTest, TheRootComesUpOnceWithAssetDeliveryAndIsReadyOnALaterFrame) {
  int registrations = 0;
  // Called while the root is being built. The timer system must be registered by then, since asset
  // delivery comes after it.
  UnityGameLauncher::services().registerAddressableSystem = [&registrations](engine::arch::IArchitecture& arch) {
    ++registrations;
    EXPECT_NE(arch.GetSystem<TimerSystem>(), nullptr) << "after the timer system";
  };
  usingBundles = false;
  int ready = 0;
  int freeSpaceChecks = 0;
  UnityGameLauncher::services().availableSpace = [&freeSpaceChecks] {
    ++freeSpaceChecks;
    return 4096;
  };
  Launch();
  host.Step(1);  // the update check waits a frame
  ASSERT_EQ(registrations, 0);
  host.Step(1);
  ASSERT_EQ(registrations, 1);
  // The root exists from this frame on, so this is the earliest moment to listen. isReady is still
  // false, so the event cannot have been missed.
  Mossfold::Interface()->RegisterEvent<AppReadyEvent>([&ready](const AppReadyEvent&) { ++ready; });
  EXPECT_FALSE(Mossfold::isReady);
  EXPECT_EQ(freeSpaceChecks, 0) << "the disk check comes a frame after the root";
  // One frame per stage: the first waits for the update answer, the second builds the root, the
  // third checks the disk.
  host.Step(1);
  EXPECT_EQ(freeSpaceChecks, 1);
  host.Step(30);
  EXPECT_TRUE(Mossfold::isReady);
  // The further 30 frames show that the ready event and the registration happen once and are not
  // repeated.
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(registrations, 1);
  EXPECT_EQ(gameLaunchers, 1);
}

}  // namespace
}  // namespace launcher_test
