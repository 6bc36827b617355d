#pragma once
// The launcher's start-up over real asset delivery, for tests: the delivery fixture's container
// and settings, launcher services that count the game launchers made and report plenty of disk,
// a recording native host, a fresh code runtime, and the log switched on by the settings asset so
// that tests can read what the launcher logs.

#include <gtest/gtest.h>

#include <memory>

#include "assets/hot_assembly_loader.h"
#include "assets/tests/delivery_fixture.h"
#include "engine/ui/rect_transform.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/tests/launcher_fixture.h"
#include "flow/launcher/unity_game_launcher.h"
#include "foundation/setting_reader.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"

namespace OSTREL::Addressable::test {

class LauncherDeliveryFixture : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    UnityGameLauncher::ResetServices();
    // The fixture's container already carries asset delivery.
    UnityGameLauncher::services().registerAddressableSystem = nullptr;
    UnityGameLauncher::services().createGameLauncher = [this] { ++gameLaunchers; };
    UnityGameLauncher::services().availableSpace = [] { return 4096; };
    engine::Application::SetVersion("1.2.0");
    QVNative::SetTransport(native);
    HotAssemblyLoader::SetRuntime(std::make_unique<engine::CodeRuntime>());
    SettingReader::Release();
    host_.WriteResource("SettingAsset.json", R"({"IsLogEnabled": true})");
  }
  void TearDown() override {
    HotAssemblyLoader::SetRuntime(nullptr);
    QVNative::ResetInstance();
    UnityGameLauncher::ResetServices();
    GameArchitecture::ResetForTests();
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    engine::Log::SetEnabled(true);
    SettingReader::Release();
    DeliveryFixture::TearDown();
  }

  // Creates the launch panel and the launcher, whose start-up then runs frame by frame.
  LaunchSceneScript* Launch() {
    auto* panelObject = engine::GameObject::Create("LaunchPanel");
    auto* panel = panelObject->AddComponent<LaunchSceneScript>();
    auto* bar = engine::GameObject::Create("Bar", panelObject->transform());
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 20.0f});
    panel->ProgressBar_EN = bar->AddComponent<engine::Slider>();
    auto* launcher = engine::GameObject::Create("UnityGameLauncher")->AddComponent<UnityGameLauncher>();
    launcher->launchSceneScript = panel;
    return panel;
  }
  // Steps until the launcher has handed over or shown an error box.
  bool RunStartUp() {
    return StepUntil([this] { return gameLaunchers > 0 || !native->boxes.empty(); });
  }

  std::shared_ptr<launcher_test::RecordingNativeHost> native = std::make_shared<launcher_test::RecordingNativeHost>();
  int gameLaunchers = 0;
};

}  // namespace OSTREL::Addressable::test
