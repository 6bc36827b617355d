/*
 * Checks how HotAssemblyLoader chooses between a packaged code image and a signed update from an
 * asset bundle, and what it does when one of them cannot be used. Each test gets a fresh code
 * runtime with the public key of a generated release key, and updates are signed with that same
 * key. Results are read from the returned code, from the number of times an image's entry ran and
 * from the log. The last two tests cover reading packaged files and installing the key from the
 * settings.
 */
#include "assets/hot_assembly_loader.h"

#include <gtest/gtest.h>

#include "assets/tests/code_image_fixture.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/testing/test_host.h"
#include "foundation/crypt_utils.h"

namespace {

using OSTREL::Addressable::AssetBundle;
using OSTREL::Addressable::HotAssemblyLoader;
using OSTREL::Addressable::test::EntryCalls;
using OSTREL::Addressable::test::ReleaseKey;
using OSTREL::Addressable::test::TestImage;

// Coroutines need a behaviour to run on, and this one has nothing else to do.
class Host : public engine::Behaviour {};

// Invalid bytes such as "broken" can be wrapped too. They fail when the loader tries to load them,
// which is how the tests prove which image was used.
HotAssemblyLoader::PackagedImage Packed(std::string_view bytes) {
  return std::make_shared<const engine::CodeImage>(bytes);
}

class HotAssemblyLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The count behind EntryCalls lives in the process environment and would carry over from an
    // earlier test.
    unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
    image = TestImage();
    ASSERT_FALSE(image.empty());
    // The runtime comes first because the key belongs to it: replacing the runtime later loses the
    // key.
    HotAssemblyLoader::SetRuntime(std::make_unique<engine::CodeRuntime>());
    ASSERT_TRUE(HotAssemblyLoader::SetPublicKey(release.publicKey));
  }
  void TearDown() override { HotAssemblyLoader::SetRuntime(nullptr); }

  std::shared_ptr<AssetBundle> Bundle(const std::vector<std::pair<std::string, std::string>>& assets) {
    std::string bytes = AssetBundle::Build("[dheassemblies]_assets", assets);
    // The checksum is taken from the same bytes, so the bundle itself loads and a refusal can come
    // just from the image or its options.
    return AssetBundle::LoadFromMemory(bytes, AssetBundle::Crc32(bytes));
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
  ReleaseKey release;
  std::string image;
};

TEST_F(HotAssemblyLoaderTest, PackagedImagesLoadWithoutAnUpdateBundle) {
  // The same bytes under two names count as two assemblies, and both entries run.
  EXPECT_EQ(HotAssemblyLoader::LoadDifferentialHybridAssembly(
                {{"Game", Packed(image)}, {"Scenes", Packed(image)}}, nullptr),
            0);
  EXPECT_EQ(EntryCalls(), 2);
  EXPECT_EQ(HotAssemblyLoader::Runtime().LoadedCount(), 2);
  EXPECT_TRUE(log.Contains("Game without dhao"));
  EXPECT_TRUE(log.Contains("Scenes without dhao"));
}

TEST_F(HotAssemblyLoaderTest, ASignedUpdateReplacesThePackagedImageWhereBothFilesAreThere) {
  // The packaged image of A is not a code image at all: only the update can load.
  std::shared_ptr<AssetBundle> bundle = Bundle({{"assets/dhe/A.dll.bytes", image},
                                                {"assets/dhe/A.dhao.bytes", release.OptionsFor(image)},
                                                {"assets/dhe/B.dhao.bytes", release.OptionsFor(image)}});
  ASSERT_NE(bundle, nullptr);
  // A can return 0 here just by way of its update, since its packaged bytes are broken. B has
  // options but no dll in the bundle, so its packaged image is used.
  EXPECT_EQ(HotAssemblyLoader::LoadDifferentialHybridAssembly({{"A", Packed("broken")}, {"B", Packed(image)}},
                                                              bundle),
            0);
  EXPECT_EQ(EntryCalls(), 2);
  EXPECT_TRUE(log.Contains("A a.dll " + std::to_string(image.size())));
  EXPECT_TRUE(log.Contains("B without new dlls"));
}

TEST_F(HotAssemblyLoaderTest, ARefusedUpdateGivesWayToThePackagedImage) {
  std::string tampered = image;
  // One flipped bit keeps the length the same, so the signature check has to notice the change and
  // not a size comparison.
  tampered[tampered.size() / 2] ^= 0x01;
  struct Case {
    const char* name;
    std::string dll;
    std::string options;
  };
  // In each case the packaged image of A is good, so the load goes on and returns 0. The second
  // case has a well-formed signature for the right image, but from a key that was not installed.
  const Case cases[] = {
      {"tampered image", tampered, release.OptionsFor(image)},
      {"signed by another key", image, ReleaseKey().OptionsFor(image)},
      {"options without a signature", image, "not options"},
      {"empty image", "", release.OptionsFor(image)},
  };
  for (const Case& c : cases) {
    // The cases share one test body, so the entry count and the log must start afresh in each
    // round, or an earlier case could satisfy a later one.
    unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
    engine::LogCapture caseLog;
    std::shared_ptr<AssetBundle> bundle = Bundle({{"A.dll", c.dll}, {"A.dhao", c.options}});
    EXPECT_EQ(HotAssemblyLoader::LoadDifferentialHybridAssembly({{"A", Packed(image)}, {"B", Packed(image)}},
                                                                bundle),
              0)
        << c.name;
    EXPECT_EQ(EntryCalls(), 2) << c.name << ": A's packaged image and B ran";
    EXPECT_TRUE(caseLog.Contains("[HotAssemblyLoader]the downloaded image of A was refused")) << c.name;
    EXPECT_TRUE(caseLog.Contains("all assemblies loaded")) << c.name;
  }
}

TEST_F(HotAssemblyLoaderTest, ARefusedUpdateOverABrokenPackagedImageStopsTheLoad) {
  std::string tampered = image;
  tampered[tampered.size() / 2] ^= 0x01;
  std::shared_ptr<AssetBundle> bundle = Bundle({{"A.dll", tampered}, {"A.dhao", release.OptionsFor(image)}});
  // With both images of A unusable the loader returns the error as a number and stops. B comes
  // later in the list and is not loaded, although its image is good.
  int result = HotAssemblyLoader::LoadDifferentialHybridAssembly(
      {{"A", Packed("broken")}, {"B", Packed(image)}}, bundle);
  EXPECT_EQ(result, static_cast<int>(engine::CodeImageError::OpenFailed));
  EXPECT_EQ(EntryCalls(), 0) << "nothing of the tampered image runs, and B is not handed over";
  EXPECT_TRUE(log.Contains("loading A failed with"));
}

TEST_F(HotAssemblyLoaderTest, UpdateAssetsAreFoundWhateverTheirLetterCase) {
  // Bundles built by the content tools store their paths in lower case.
  std::shared_ptr<AssetBundle> bundle =
      Bundle({{"assets/game/contents/[dheassemblies]/game.dll.bytes", image},
              {"assets/game/contents/[dheassemblies]/game.dhao.bytes", release.OptionsFor(image)}});
  // The request says Game while the paths say game. The packaged image is broken, so a missed
  // match would show as a failed load.
  EXPECT_EQ(HotAssemblyLoader::LoadDifferentialHybridAssembly({{"Game", Packed("broken")}}, bundle), 0);
  EXPECT_EQ(EntryCalls(), 1);
  EXPECT_TRUE(log.Contains("Game game.dll " + std::to_string(image.size())));
}

TEST_F(HotAssemblyLoaderTest, APackagedFileIsReadThroughTheWebRequest) {
  std::filesystem::path file =
      std::filesystem::path(host.Paths().streamingAssetsPath) / "dhedlls" / "Game.dll";
  // The content does not need to be a code image, because this step hands back raw bytes without
  // opening them.
  ASSERT_TRUE(engine::WriteFileAtomic(file, "scrambled"));
  auto* behaviour = engine::GameObject::Create("Loader")->AddComponent<Host>();
  std::vector<std::pair<std::string, std::optional<std::string>>> reads;
  // The callback writes to reads by reference, so reads must live until both coroutines have
  // reported.
  auto record = [&](const std::string& path, std::optional<std::string> bytes) {
    reads.emplace_back(path, bytes);
  };
  behaviour->StartCoroutine(HotAssemblyLoader::ReadFileBytesFromStreamingAssets(file.string(), record));
  behaviour->StartCoroutine(
      HotAssemblyLoader::ReadFileBytesFromStreamingAssets(file.string() + ".missing", record));
  // The number of rounds is bounded so that a lost request fails the size check below instead of
  // hanging the test. In each round the poll moves the requests on and the step lets the
  // coroutines resume.
  for (int i = 0; i < 200 && reads.size() < 2; ++i) {
    engine::HttpClient::Default().WaitAndPoll(0.05);
    host.Step();
  }
  ASSERT_EQ(reads.size(), 2u);
  // The two requests may finish in either order, so results are matched by path. A missing file
  // gives no value at all, which keeps it distinct from a file without content.
  for (const auto& [path, bytes] : reads) {
    if (path == file.string()) {
      EXPECT_EQ(bytes, std::optional<std::string>("scrambled"));
    } else {
      EXPECT_EQ(bytes, std::nullopt);
    }
  }
}

}  // namespace

TEST_F(HotAssemblyLoaderTest, TheReleaseKeyComesFromTheSettings) {
  using OSTREL::Addressable::AddressableSettings;
  std::shared_ptr<AssetBundle> bundle = Bundle({{"A.dll", image}, {"A.dhao", release.OptionsFor(image)}});
  ASSERT_NE(bundle, nullptr);
  std::string rawKey(release.publicKey.begin(), release.publicKey.end());

  // A runtime without a key refuses the update until the settings' key is installed; the
  // packaged image (here none) would take its place.
  HotAssemblyLoader::SetRuntime(std::make_unique<engine::CodeRuntime>());
  // The bundle is correctly signed, but the new runtime has no key to check it with, and the
  // packaged image is broken, so nothing can load.
  EXPECT_NE(HotAssemblyLoader::LoadDifferentialHybridAssembly({{"A", Packed("broken")}}, bundle), 0);

  struct Case {
    std::string key;
    bool accepted;
  };
  // The third key is valid Base64 but decodes to 31 bytes, one short of the 32 required. The
  // accepted key comes last, so it is the one in force after the loop.
  const Case cases[] = {
      {"", false},
      {"not base64!", false},
      {CryptUtils::ToBase64(rawKey.substr(0, 31)), false},
      {CryptUtils::ToBase64(rawKey), true},
  };
  for (const Case& c : cases) {
    AddressableSettings settings;
    settings.codeImagePublicKey = c.key;
    EXPECT_EQ(HotAssemblyLoader::ApplyPublicKeyFromSettings(settings), c.accepted) << c.key;
  }
  // The same call that failed before now succeeds, which shows that the key reached the runtime in
  // use.
  EXPECT_EQ(HotAssemblyLoader::LoadDifferentialHybridAssembly({{"A", Packed("broken")}}, bundle), 0);
  EXPECT_TRUE(log.Contains("codeImagePublicKey is not a Base64 text of a 32-byte key"));
}
