/*
 * Checks the command that downloads a page's missing bundles, and the configs that list required
 * assets by key. Execute asks the downloader for the missing names and hands it callbacks; the
 * scripted downloader keeps these, and a test calls them to play out progress, success or failure.
 * What the command raises is collected as strings in notices, so that order and count can be
 * compared at once. Waits before a retry run on simulated time, moved forward by host.StepSeconds.
 */
#include "state/required_assets.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/testing/test_host.h"
#include "state/required_assets_config.h"

namespace {

using EErrorCode = OSTREL::Addressable::EErrorCode;

// Adds nothing to Behaviour; it exists so that routines have a component in the scene to run on.
class RoutineHost : public engine::Behaviour {};

// A downloader whose downloads finish only when the test says so.
class ScriptedDownloader : public IRequiredAssetsDownloader {
 public:
  // One started download with its callbacks, held until a test calls them.
  struct Download {
    std::vector<std::string> names;
    std::function<void(EErrorCode)> onFinish;
    std::function<void(float)> onProgress;
  };

  std::map<PageNumber, std::vector<std::string>> missing;
  std::vector<Download> downloads;
  engine::Behaviour* host = nullptr;

  void GetNeedDownloadPrimaryAssetBundleNames(std::vector<std::string>&) override {}
  void GetNeedDownloadAssetBundleNames(std::vector<std::string>& names, const std::vector<PageNumber>& pages) override {
    // A page without an entry gets an empty one from operator[] and so adds no names.
    for (PageNumber page : pages)
      for (const std::string& name : missing[page]) names.push_back(name);
  }
  void DownloadAssetBundles(std::vector<std::string> names, std::function<void(EErrorCode)> onFinish,
                            std::function<void(float)> onProgress) override {
    downloads.push_back({std::move(names), std::move(onFinish), std::move(onProgress)});
  }
  void DownloadRequiredAssets(std::shared_ptr<DownloadRequiredAssetsCommand> command) override { command->Execute(); }
  std::shared_ptr<DownloadRequiredAssetsCommand> GetDownloadingRequiredAssets(const std::string&) override {
    return nullptr;
  }
  bool IsOtherRequiredAssetsDownloading(const std::string&) override { return false; }
  bool IsRequiredAssetsNeedDownload(const std::string&) override { return false; }
  int RegisterRequiredAssetsCommandChangedObserver(const std::string&, CommandObserver) override { return 1; }
  void UnregisterRequiredAssetsCommandChangedObserver(const std::string&, int) override {}
  engine::Behaviour* routineHost() override { return host; }
};

// A command for page P102 over a downloader that lacks one bundle of it, with a record of every
// notice the command raised.
class DownloadCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The commands reach the downloader through this static pointer. It is set before the command
    // is made and cleared in TearDown, because the fixture's downloader dies with the fixture.
    RequiredAssets::downloader = &downloader;
    downloader.host = engine::GameObject::Create("[RequiredAssetsManager]")->AddComponent<RoutineHost>();
    downloader.missing[PageNumber::P102] = {"p102_scene", "p102_toys"};
    command = std::make_shared<DownloadRequiredAssetsCommand>("P102", std::vector{PageNumber::P102});
    command->onComplete.Add([this] { notices.push_back("complete"); });
    command->onProgress.Add([this](float p) { notices.push_back("progress " + std::to_string(p)); });
    command->onError.Add([this](EErrorCode code, std::function<void()> retry) {
      notices.push_back(std::string("error ") + OSTREL::Addressable::ToString(code));
      // Kept rather than run, so that a test decides when and how often the retry happens.
      lastRetry = std::move(retry);
    });
    command->onEnded.Add([this](EErrorCode code) {
      notices.push_back(std::string("ended ") + OSTREL::Addressable::ToString(code));
    });
  }
  void TearDown() override { RequiredAssets::downloader = nullptr; }

  void Finish(EErrorCode code) {
    ASSERT_FALSE(downloader.downloads.empty());
    // The callback is copied out first: running it could start another download, and the growing
    // vector would then destroy the function while it runs.
    auto finish = downloader.downloads.back().onFinish;
    finish(code);
  }

  // Declared first so that it is destroyed last, after the command and the downloader that use its
  // objects.
  engine::testing::TestHost host;
  engine::LogCapture log;
  ScriptedDownloader downloader;
  std::shared_ptr<DownloadRequiredAssetsCommand> command;
  std::vector<std::string> notices;
  std::function<void()> lastRetry;
};

TEST_F(DownloadCommandTest, NothingMissingCompletesInsideExecute) {
  downloader.missing.clear();
  command->Execute();
  EXPECT_TRUE(command->operation->isCompleted());
  // With no names to fetch the command still raises both notices, before Execute returns.
  EXPECT_EQ(notices, (std::vector<std::string>{"complete", "ended None"}));
  EXPECT_TRUE(downloader.downloads.empty());
  EXPECT_TRUE(log.Contains("NeedDownloadAssetBundlesCount:0"));
}

TEST_F(DownloadCommandTest, DownloadsTheMissingBundlesAndReportsProgressThenCompletion) {
  command->Execute();
  ASSERT_EQ(downloader.downloads.size(), 1u);
  EXPECT_EQ(downloader.downloads[0].names, (std::vector<std::string>{"p102_scene", "p102_toys"}));
  EXPECT_TRUE(log.Contains("NeedDownloadAssetBundleName:p102_toys"));
  EXPECT_FALSE(command->operation->isCompleted());

  downloader.downloads[0].onProgress(0.5f);
  Finish(EErrorCode::None);
  EXPECT_TRUE(command->operation->isCompleted());
  EXPECT_EQ(command->errorCode, EErrorCode::None);
  // std::to_string prints six decimals, so the first notice reads "progress 0.500000".
  EXPECT_EQ(notices, (std::vector<std::string>{"progress " + std::to_string(0.5f), "complete", "ended None"}));
  EXPECT_TRUE(log.Contains("DownloadRequiredAssetsCommand_P102:0.5"));
}

TEST_F(DownloadCommandTest, ForegroundFailureHandsOutARetryOfTheSameList) {
  command->Execute();
  // Changed after Execute on purpose: a retry that asked the downloader again would fetch this
  // name instead.
  downloader.missing[PageNumber::P102] = {"changed_meanwhile"};
  Finish(EErrorCode::DiskFull);
  EXPECT_EQ(command->errorCode, EErrorCode::DiskFull);
  // No "ended" follows the error, because a foreground command can still go on through its retry.
  EXPECT_EQ(notices, (std::vector<std::string>{"error DiskFull"}));
  EXPECT_TRUE(log.Contains("DownloadRequiredAssetsCommand_ErrorCode:DiskFull"));
  ASSERT_TRUE(lastRetry);

  // Each run of the retry starts a download of the list computed by Execute.
  lastRetry();
  lastRetry();
  // One download from Execute and two from the retries. Starting a retry also sets the error code
  // back to None.
  ASSERT_EQ(downloader.downloads.size(), 3u);
  EXPECT_EQ(downloader.downloads[2].names, downloader.downloads[0].names);
  EXPECT_EQ(command->errorCode, EErrorCode::None);
  Finish(EErrorCode::None);
  EXPECT_TRUE(command->operation->isCompleted());
}

TEST_F(DownloadCommandTest, BackgroundNetProblemRetriesAfterTenToThirtySecondsAsOftenAsItFails) {
  // A fixed seed makes the random waits the same in each run.
  engine::Random::InitState(7);
  command->isBackground = true;
  command->Execute();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    Finish(EErrorCode::NetProblem);
    // The two steps bracket the allowed wait: at 9.9 s no retry may have started, at 9.9 + 20.2 =
    // 30.1 s it must have. After attempt 1 there are therefore two downloads, after attempt 3
    // four.
    host.StepSeconds(9.9f);
    EXPECT_EQ(downloader.downloads.size(), static_cast<size_t>(attempt)) << "retried before 10 s";
    host.StepSeconds(20.2f);
    EXPECT_EQ(downloader.downloads.size(), static_cast<size_t>(attempt + 1)) << "no retry within 30 s";
    EXPECT_EQ(command->backgroundRetryCount(), attempt);
  }
  EXPECT_TRUE(log.Contains("DownloadRequiredAssetsCommand_P102_backgroundRetryCount:3"));
  Finish(EErrorCode::None);
  EXPECT_TRUE(command->operation->isCompleted());
  EXPECT_EQ(notices, (std::vector<std::string>{"complete", "ended None"})) << "background commands raise no onError";
}

TEST_F(DownloadCommandTest, BackgroundFailureOtherThanNetProblemEndsTheCommandWithItsCode) {
  command->isBackground = true;
  command->Execute();
  Finish(EErrorCode::DiskFull);
  // Longer than the longest retry wait of 30 s, so a retry would have shown up by now.
  host.StepSeconds(40.0f);
  EXPECT_EQ(downloader.downloads.size(), 1u) << "a full disk is not retried";
  EXPECT_EQ(command->errorCode, EErrorCode::DiskFull);
  EXPECT_FALSE(command->operation->isCompleted());
  // The code is delivered through onEnded, without onError and without completing the operation.
  EXPECT_EQ(notices, (std::vector<std::string>{"ended DiskFull"}));
}

TEST_F(DownloadCommandTest, PendingBackgroundRetryOutlivesNoCommand) {
  command->isBackground = true;
  command->Execute();
  Finish(EErrorCode::NetProblem);
  // Drops the last reference while the retry is still waiting. The routine lives on the
  // downloader's host, not in the command, so it must notice that the command is gone.
  command.reset();
  host.StepSeconds(31.0f);
  EXPECT_EQ(downloader.downloads.size(), 1u);
}

TEST(DownloadCommandOperation, CompleteRunsItsHandlerOnce) {
  DownloadRequiredAssetsCommand::Operation operation;
  int runs = 0;
  operation.onComplete = [&] { ++runs; };
  EXPECT_TRUE(operation.KeepWaiting());
  operation.Complete();
  // The second call must do nothing, or whoever waits on the operation would be told twice.
  operation.Complete();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(operation.isCompleted());
  EXPECT_FALSE(operation.KeepWaiting());
}

TEST(RequiredAssetsConfigs, SurviveStoringAndLoadingByKey) {
  engine::testing::TestHost host;
  auto* stored = engine::ScriptableObject::CreateInstance<SceneRequiredAssetsConfig>();
  stored->assetsInfosDict["SandboxScene"] = {"SandboxScene", {"Contents/Loading/Prefabs/LoadingCurtain.prefab"}};
  stored->assetsInfosDict["P100"] = {"P100", {"a.dyn", "b.prefab"}};
  // The dictionary travels as the list assetsInfos, so it is copied there before the text is made,
  // and rebuilt by OnAfterDeserialize before Find can be used.
  stored->OnBeforeSerialize();
  std::string text = engine::ToJson(*stored).dump();

  auto* loaded = engine::ScriptableObject::CreateInstance<SceneRequiredAssetsConfig>();
  ASSERT_TRUE(engine::OverwriteFromJsonText(text, *loaded));
  ASSERT_TRUE(loaded->OnAfterDeserialize());
  ASSERT_NE(loaded->Find("P100"), nullptr);
  EXPECT_EQ(loaded->Find("P100")->assets, (std::vector<std::string>{"a.dyn", "b.prefab"}));
  EXPECT_EQ(loaded->Find("P102"), nullptr);
  EXPECT_EQ(loaded->assetsInfos.size(), 2u);
}

TEST(RequiredAssetsConfigs, RepeatedKeyCannotBeLoaded) {
  engine::testing::TestHost host;
  engine::LogCapture log;
  auto* config = engine::ScriptableObject::CreateInstance<PrefabRequiredAssetsConfig>();
  config->assetsInfos = {{"Toy.prefab", {"a.dyn"}}, {"Toy.prefab", {"b.dyn"}}};
  // The load fails as a whole: neither of the two entries can be found afterwards, not even the
  // first.
  EXPECT_FALSE(config->OnAfterDeserialize());
  EXPECT_EQ(config->Find("Toy.prefab"), nullptr);
  EXPECT_TRUE(log.Contains("repeats the key Toy.prefab"));
}

}  // namespace
