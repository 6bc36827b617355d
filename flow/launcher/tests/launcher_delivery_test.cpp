// The launcher's start-up over real asset delivery: the package holds an old manifest and a
// scrambled packaged image, the loopback server a newer version with a signed code image.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/hot_assembly_loader.h"
#include "assets/tests/code_image_fixture.h"
#include "assets/tests/delivery_fixture.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/tests/launcher_fixture.h"
#include "flow/launcher/unity_game_launcher.h"
#include "foundation/setting_reader.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"

namespace OSTREL::Addressable::test {
namespace {

class LauncherDeliveryTest : public DeliveryFixture {
 protected:
  void Customize(AddressableSettings& settings) override { settings.mode = EMode::PrivateServer; }

  void SetUp() override {
    DeliveryFixture::SetUp();
    UnityGameLauncher::ResetServices();
    // The fixture's container already carries asset delivery.
    UnityGameLauncher::services().registerAddressableSystem = nullptr;
    UnityGameLauncher::services().createGameLauncher = [this] { ++gameLaunchers; };
    UnityGameLauncher::services().availableSpace = [] { return 4096; };
    QVNative::SetHost(native);
    HotAssemblyLoader::SetRuntime(std::make_unique<engine::CodeRuntime>());
    ASSERT_TRUE(HotAssemblyLoader::SetPublicKey(release.publicKey));
    // The launcher switches the log by the settings; the tests read what it logs.
    SettingReader::Release();
    host_.WriteResource("SettingAsset.json", R"({"IsLogEnabled": true})");
  }
  void TearDown() override {
    HotAssemblyLoader::SetRuntime(nullptr);
    QVNative::SetHost(nullptr);
    UnityGameLauncher::ResetServices();
    GameArchitecture::ResetForTests();
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    engine::Log::SetEnabled(true);
    SettingReader::Release();
    DeliveryFixture::TearDown();
  }

  // Package version 100 with the packaged image given; server version 200 with the code image
  // and the options given.
  void Content(const std::string& image, const std::string& options,
               const std::string& packaged = "not a code image") {
    auto ui = [](const char* text) { return MakeBundle("ui_assets", {{"assets/game/ui/title.txt", text}}, true); };
    Pack("100", {ui("packed")});
    Write(fs::path(host_.Paths().streamingAssetsPath) / "dhedlls/Game.dll",
          engine::BinaryFileEncryptHelper::EncryptData(packaged, kKey));
    Serve("200", {ui("new"), MakeBundle("[dheassemblies]_assets", {{"assets/dhe/Game.dll.bytes", image},
                                                                   {"assets/dhe/Game.dhao.bytes", options}})});
    AnswerResource(ResourceAnswer("200", 12));
  }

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

  ReleaseKey release;
  std::shared_ptr<launcher_test::RecordingNativeHost> native = std::make_shared<launcher_test::RecordingNativeHost>();
  int gameLaunchers = 0;
};

TEST_F(LauncherDeliveryTest, TheLauncherDownloadsVerifiesAndRunsTheNewerSignedCodeImage) {
  unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
  std::string image = TestImage();
  ASSERT_FALSE(image.empty());
  Content(image, release.OptionsFor(image));
  LaunchSceneScript* panel = Launch();
  ASSERT_TRUE(StepUntil([this] { return gameLaunchers > 0 || !native->boxes.empty(); }));
  EXPECT_TRUE(native->boxes.empty()) << native->boxes[0].json;
  EXPECT_EQ(EntryCalls(), 1) << "the signed update image ran";
  EXPECT_EQ(Constants::LastResourceVersion(), "200");
  EXPECT_EQ(UnityGameLauncher::errorStatus, UnityGameLauncher::EErrorStatus::Fixed);
  host_.Step(30);
  EXPECT_NEAR(panel->ProgressBar->value(), 0.4f, 1e-4f);
}

TEST_F(LauncherDeliveryTest, ATamperedCodeImageIsRefusedAndThePackagedOneRuns) {
  unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
  std::string image = TestImage();
  ASSERT_FALSE(image.empty());
  std::string options = release.OptionsFor(image);
  std::string tampered = image;
  tampered[tampered.size() / 2] ^= 0x5a;
  Content(tampered, options, image);
  Launch();
  ASSERT_TRUE(StepUntil([this] { return gameLaunchers > 0 || !native->boxes.empty(); }));
  EXPECT_TRUE(native->boxes.empty()) << native->boxes[0].json;
  EXPECT_EQ(EntryCalls(), 1) << "the packaged image ran in place of the tampered one";
  EXPECT_TRUE(log_.Contains("refused a code image whose signature does not match"));
  EXPECT_TRUE(log_.Contains("[HotAssemblyLoader]the downloaded image of Game was refused"));
  EXPECT_EQ(UnityGameLauncher::errorStatus, UnityGameLauncher::EErrorStatus::Fixed);
  EXPECT_EQ(gameLaunchers, 1);
}

TEST_F(LauncherDeliveryTest, ATamperedCodeImageOverABrokenPackageEndsInTheDamagedFileBox) {
  unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
  std::string image = TestImage();
  ASSERT_FALSE(image.empty());
  std::string options = release.OptionsFor(image);
  image[image.size() / 2] ^= 0x5a;
  Content(image, options);
  Launch();
  ASSERT_TRUE(StepUntil([this] { return gameLaunchers > 0 || !native->boxes.empty(); }));
  EXPECT_EQ(EntryCalls(), 0) << "nothing of the tampered image ran";
  ASSERT_EQ(native->boxes.size(), 1u);
  EXPECT_NE(native->boxes[0].json.find(UnityGameLauncher::GetText("FileCorruption")), std::string::npos);
  EXPECT_EQ(gameLaunchers, 0);
}

}  // namespace
}  // namespace OSTREL::Addressable::test
