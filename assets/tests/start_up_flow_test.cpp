#include <gtest/gtest.h>

#include "assets/addressable_helper.h"
#include "assets/addressable_manager.h"
#include "assets/hot_assembly_loader.h"
#include "assets/tests/code_image_fixture.h"
#include "assets/tests/delivery_fixture.h"
#include "engine/core/prefs.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "foundation/utilities.h"

namespace OSTREL::Addressable::test {
namespace {

constexpr const char* kWords = "assets/game/tables/words.bytes";

TestBundle Ui(const std::string& text) {
  return MakeBundle("ui_assets", {{"assets/game/ui/title.txt", text}}, true);
}

class StartUpFlowTest : public DeliveryFixture {
 protected:
  EErrorCode Preload() {
    EErrorCode code = EErrorCode::Unknown;
    EXPECT_TRUE(Run(AddressableManager::Preload([&](EErrorCode c) { code = c; }, nullptr)));
    return code;
  }
  EErrorCode Process() {
    EErrorCode code = EErrorCode::Unknown;
    EXPECT_TRUE(Run(AddressableManager::Process([&](EErrorCode c) { code = c; }, nullptr)));
    return code;
  }
  std::string InUse() const {
    return AddressableManager::IsReady() ? AddressableManager::MainManifestShared()->resourceVersion : "";
  }
  std::vector<std::string> CandidateVersions() const {
    std::vector<std::string> versions;
    for (const auto& m : AddressableManager::Candidates()) versions.push_back(m->resourceVersion);
    return versions;
  }
  bool LocalFolderExists(const std::string& version) const {
    return fs::exists(fs::path(Constants::LocalFolderPath()) / version);
  }
};

// The whole start-up against the loopback server, then an asset by its content path.
TEST_F(StartUpFlowTest, PreloadVerifyCodeImagesProcessThenAnAssetByItsContentPath) {
  unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
  std::string image = TestImage();
  ASSERT_FALSE(image.empty());
  ReleaseKey release;
  HotAssemblyLoader::SetRuntime(std::make_unique<engine::CodeRuntime>());
  ASSERT_TRUE(HotAssemblyLoader::SetPublicKey(release.publicKey));

  // The package: version 100 and the scrambled code image, which is not loadable on its own here.
  Pack("100", {Ui("packed title"), MakeBundle("p003_assets", {{kWords, "old words"}}, false, true)});
  Write(fs::path(host_.Paths().streamingAssetsPath) / "dhedlls/Game.dll",
        engine::BinaryFileEncryptHelper::EncryptData("not a code image", kKey));
  // The server: version 200 with a signed update of the code image.
  Serve("200",
        {Ui("new title"), MakeBundle("p003_assets", {{kWords, "new words"}}, false, true),
         MakeBundle("[dheassemblies]_assets", {{"assets/dhe/Game.dll.bytes", image},
                                               {"assets/dhe/Game.dhao.bytes", release.OptionsFor(image)}})});
  AnswerResource(ResourceAnswer("200", 12));

  std::vector<float> bar;
  auto step = [&bar](float start) {
    return [&bar, start](const std::string&, float p) { bar.push_back(start + p / 10.0f); };
  };
  EErrorCode code = EErrorCode::Unknown;
  ASSERT_TRUE(Run(AddressableManager::Preload([&](EErrorCode c) { code = c; }, step(0.0f))));
  EXPECT_EQ(code, EErrorCode::None);
  EXPECT_EQ(InUse(), "100");
  EXPECT_TRUE(fs::exists(fs::path(Constants::LocalFolderPath()) / "100"));

  ASSERT_TRUE(Run(AddressableManager::Verify(true, step(0.1f))));
  EXPECT_EQ(InUse(), "200");
  EXPECT_EQ(AddressableManager::Timeout(), 12);

  code = EErrorCode::Unknown;
  ASSERT_TRUE(Run(HotAssemblyLoader::LoadDHEDll([&](EErrorCode c) { code = c; },
                                                [&bar](float p) { bar.push_back(0.2f + p / 10.0f); }, kKey)));
  EXPECT_EQ(code, EErrorCode::None);
  EXPECT_EQ(EntryCalls(), 1) << "the signed update image ran";

  code = EErrorCode::Unknown;
  ASSERT_TRUE(Run(AddressableManager::Process([&](EErrorCode c) { code = c; }, step(0.3f))));
  EXPECT_EQ(code, EErrorCode::None);
  EXPECT_EQ(Constants::LastResourceVersion(), "200");
  EXPECT_FALSE(LocalFolderExists("100")) << "the other version's folder is cleaned up";
  EXPECT_TRUE(AddressableManager::Candidates().empty());
  ASSERT_FALSE(bar.empty());
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_LE(bar.back(), 0.4f);

  AddressableHelper::InstallUtilitiesAccess();
  auto* words = Utilities::LoadByRelativePath<engine::TextAsset>("Tables/words.bytes", "");
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->Bytes(), "new words");
  EXPECT_EQ(Utilities::LoadByRelativePathIfExists<engine::TextAsset>("Tables/none.bytes"), nullptr);
  Utilities::SetAssetAccess({});
  HotAssemblyLoader::SetRuntime(nullptr);
}

TEST_F(StartUpFlowTest, CandidatesNewestFirstAndRollbackThroughOlderOnes) {
  // 315 is newest but its early bundle is damaged on disk; 201 (packed) has none in the package.
  Built v315 = Local("315", {Ui("315")});
  for (const auto& [file, bytes] : v315.files)
    Write(fs::path(Constants::LocalFolderPath()) / "315" / file, "broken");
  Local("101", {Ui("101")});
  Built packed = Build("201", {Ui("201")});
  Write(fs::path(Constants::PackFolderPath()) / "groups.manifest", packed.manifest);
  Local("9", {Ui("9")}, "2019.1.0");  // another engine's build is ignored
  fs::create_directories(fs::path(Constants::LocalFolderPath()) / "empty");

  EXPECT_EQ(Preload(), EErrorCode::None);
  EXPECT_EQ(CandidateVersions(), (std::vector<std::string>{"315", "201", "101"}));
  EXPECT_EQ(InUse(), "101");
  EXPECT_TRUE(log_.Contains("[Addressable]尝试回滚到旧版本：201"));
  EXPECT_TRUE(log_.Contains("[Addressable]尝试回滚到旧版本：101"));
  EXPECT_TRUE(log_.Contains("[Addressable]排序后的资源清单文件：0 315 | 1 201 | 2 101 | "));

  // Without a service the local version stays, and Process cleans the other folders up.
  EXPECT_EQ(Process(), EErrorCode::None);
  EXPECT_FALSE(LocalFolderExists("315"));
  EXPECT_TRUE(LocalFolderExists("101"));
  EXPECT_TRUE(LocalFolderExists("empty")) << "a folder without a manifest is no candidate";
  EXPECT_TRUE(LocalFolderExists("9"));
  EXPECT_EQ(engine::Prefs::GetString("Addressble_ResourceVersion", ""), "101");
}

TEST_F(StartUpFlowTest, VersionsCompareOrdinallyAndAPackedDuplicateIsNotAddedTwice) {
  Local("10", {Ui("10")});
  Local("9", {Ui("9")});
  Pack("9", {Ui("9")});
  EXPECT_EQ(Preload(), EErrorCode::None);
  EXPECT_EQ(CandidateVersions(), (std::vector<std::string>{"9", "10"}));
  EXPECT_EQ(InUse(), "9");
}

TEST_F(StartUpFlowTest, NoManifestAnywhereIsManifestLost) {
  EXPECT_EQ(Preload(), EErrorCode::ManifestLost);
  EXPECT_TRUE(log_.Contains("[Addressable]资源清单文件加载失败"));
}

TEST_F(StartUpFlowTest, EveryCandidateFailingItsEarlyBundlesIsBeforeCodeAssetBundleLost) {
  Local("2", {Ui("2")});
  Local("1", {Ui("1")});
  for (const char* v : {"1", "2"})
    for (const auto& entry : fs::directory_iterator(fs::path(Constants::LocalFolderPath()) / v))
      if (entry.path().filename() != "groups.manifest") Write(entry.path(), "broken");
  EXPECT_EQ(Preload(), EErrorCode::BeforeCodeAssetBundleLost);
  EXPECT_EQ(InUse(), "1") << "the oldest candidate tried stays in use";
  EXPECT_TRUE(log_.Contains("[Addressable]加载超前加载资源时发生错误，错误为：FileLost"));
}

TEST_F(StartUpFlowTest, ProcessFailingKeepsVersionAndFolders) {
  Local("5", {MakeBundle("p003_assets", {{kWords, "w"}}, false, true)});
  Local("4", {Ui("4")});
  for (const auto& entry : fs::directory_iterator(fs::path(Constants::LocalFolderPath()) / "5"))
    if (entry.path().filename() != "groups.manifest") fs::remove(entry.path());
  EXPECT_EQ(Preload(), EErrorCode::None);
  EXPECT_EQ(InUse(), "5");
  // No server answers: the download has no domain.
  EXPECT_EQ(Process(), EErrorCode::NetProblem);
  EXPECT_TRUE(LocalFolderExists("4"));
  EXPECT_EQ(Constants::LastResourceVersion(), "");
  EXPECT_EQ(AddressableManager::Candidates().size(), 2u);
}

TEST_F(StartUpFlowTest, VerifyKeepsTheLocalManifestWhenTheServerAgreesOrFails) {
  Local("7", {Ui("7")});
  EXPECT_EQ(Preload(), EErrorCode::None);
  struct Case {
    const char* name;
    std::string answer;
    const char* logged;
  };
  const Case cases[] = {
      {"same version", ResourceAnswer("7"), "[Addressable]服务器版本与本地版本一致，使用本地版本"},
      {"empty version", ResourceAnswer(""), "[Addressable]从服务器获取资源版本失败，取消检验"},
      {"unreadable answer", "{not json", "的内容失败，错误为"},
      {"server manifest missing", ResourceAnswer("8"),
       "[Addressable]从服务器获取总资源清单文件失败，继续使用本地版本"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    AnswerResource(c.answer);
    EXPECT_TRUE(Run(AddressableManager::Verify(true, nullptr))) << c.name;
    EXPECT_EQ(InUse(), "7") << c.name;
    EXPECT_TRUE(log_.Contains(c.logged)) << c.name;
  }
  EXPECT_EQ(AddressableManager::Timeout(), 30) << "a time-out of -1 keeps 30 seconds";
  EXPECT_EQ(server_.RequestCount() > 0, true);
}

TEST_F(StartUpFlowTest, ResourceQueryEscapesValuesAndNeverLogsTheDeviceId) {
  AddressableSettings::Instance()->mode = EMode::PublicServer;
  AddressableSettings::Instance()->channel = "store&x=1 cn";
  AddressableManager::SetDeviceIdProvider([] { return "device-secret-42"; });
  AnswerResource(
      R"({"data": {"resourcesVersion": "3", "serverUrl": ",http://a/,,http://b/,", "timeout": 5}})");
  std::vector<std::string> answer;
  ASSERT_TRUE(Run(AddressableManager::HotUpdateServerRequest(
      [&](const std::string& v, const std::string& url, int32_t timeout) {
        answer = {v, url, std::to_string(timeout)};
      })));
  EXPECT_EQ(answer, (std::vector<std::string>{"3", ",http://a/,,http://b/,", "5"}));
  EXPECT_EQ(AddressableManager::SplitDomains(answer[1]),
            (std::vector<std::string>{"http://a/", "http://b/"}));
  EXPECT_TRUE(log_.Contains("&channel=store%26x%3D1%20cn&customId=Default"));
  EXPECT_TRUE(log_.Contains("&deviceId=(hidden)"));
  EXPECT_FALSE(log_.Contains("device-secret-42"));
}

TEST_F(StartUpFlowTest, ForceUpdateAnswers) {
  struct Case {
    const char* answer;
    bool called;
    bool optionalUpdate;
    bool forceUpdate;
  };
  const Case cases[] = {
      {R"({"data": {"optionalUpdate": 1, "forceUpdate": 0}})", true, true, false},
      {R"({"data": {"optionalUpdate": 2, "forceUpdate": 1}})", true, false, true},
      {R"({"code": 0})", true, false, false},
      {"not json", false, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    AnswerForceUpdate(c.answer);
    bool called = false;
    std::pair<bool, bool> result;
    ASSERT_TRUE(Run(AddressableManager::ForceUpdateServerRequest([&](bool o, bool f) {
      called = true;
      result = {o, f};
    })));
    EXPECT_EQ(called, c.called) << c.answer;
    if (called) {
      EXPECT_EQ(result.first, c.optionalUpdate) << c.answer;
      EXPECT_EQ(result.second, c.forceUpdate) << c.answer;
    }
  }
}

TEST_F(StartUpFlowTest, ASecondPreloadAfterProcessReadsTheFoldersAgain) {
  Local("1", {Ui("1")});
  EXPECT_EQ(Preload(), EErrorCode::None);
  EXPECT_EQ(Process(), EErrorCode::None);
  EXPECT_TRUE(AddressableManager::Candidates().empty());
  EXPECT_EQ(Preload(), EErrorCode::None);
  EXPECT_EQ(CandidateVersions(), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace OSTREL::Addressable::test
