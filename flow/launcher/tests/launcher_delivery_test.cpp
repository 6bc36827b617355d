// The launcher's start-up over real asset delivery: the package holds an old manifest and a
// scrambled packaged image, the loopback server a newer version with a signed code image.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/hot_assembly_loader.h"
#include "assets/tests/code_image_fixture.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/tests/launcher_delivery_fixture.h"
#include "flow/launcher/unity_game_launcher.h"

namespace OSTREL::Addressable::test {
namespace {

class LauncherDeliveryTest : public LauncherDeliveryFixture {
 protected:
  void Customize(AddressableSettings& settings) override { settings.mode = EMode::PrivateServer; }

  void SetUp() override {
    LauncherDeliveryFixture::SetUp();
    ASSERT_TRUE(HotAssemblyLoader::SetPublicKey(release.publicKey));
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

  ReleaseKey release;
};

TEST_F(LauncherDeliveryTest, TheLauncherDownloadsVerifiesAndRunsTheNewerSignedCodeImage) {
  unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
  std::string image = TestImage();
  ASSERT_FALSE(image.empty());
  Content(image, release.OptionsFor(image));
  LaunchSceneScript* panel = Launch();
  ASSERT_TRUE(RunStartUp());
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
  ASSERT_TRUE(RunStartUp());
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
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(EntryCalls(), 0) << "nothing of the tampered image ran";
  ASSERT_EQ(native->boxes.size(), 1u);
  EXPECT_NE(native->boxes[0].json.find(UnityGameLauncher::GetText("FileCorruption")), std::string::npos);
  EXPECT_EQ(gameLaunchers, 0);
}

}  // namespace
}  // namespace OSTREL::Addressable::test
