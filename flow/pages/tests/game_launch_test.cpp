/*
 * Runs the launch routine from a newly added GameLaunch until the first scene is requested, then
 * checks what the fixture's recorders saw: download commands, progress values, errors and platform
 * calls. GameLaunchTest covers the path with bundles and needs ServeContent before StartLaunch.
 * Its derived fixture switches to local mode, where downloading and scanning drop out and only the
 * tables and the last two progress steps remain. A second launch within one test needs the scene
 * counter set back to 0 first, since the wait ends as soon as it is above 0.
 */
#include "flow/pages/game_launch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/application.h"
#include "flow/pages/tests/launch_fixture.h"

namespace flow_test {
namespace {

using OSTREL::Addressable::test::MakeBundle;
using OSTREL::Addressable::test::TestBundle;

// The name goes into both the asset path and the content, so no two bundles are alike.
TestBundle Bundle(const std::string& name) {
  return MakeBundle(name, {{"assets/game/" + name + "/data.txt", "bytes of " + name}});
}

class GameLaunchTest : public LaunchFixture {
 protected:
  // Content version 200 on the server, the device holding only the packaged version's early
  // bundle: every bundle of the launch must come from the server.
  void ServeContent() {
    Pack("100", {MakeBundle("ui_assets", {{"assets/game/ui/title.txt", "packed"}}, true)});
    // ui_assets exists in both versions with different text, so the packaged copy does not match
    // the served one.
    Serve("200", {MakeBundle("ui_assets", {{"assets/game/ui/title.txt", "served"}}, true), Bundle("folder_common"),
                  Bundle("human_assets"), Bundle("pet_assets"), Bundle("p100_assets"), Bundle("p102_assets"),
                  Bundle("p103_assets"), Bundle("p154_assets")});
    AnswerResource(ResourceAnswer("200"));
    EErrorCode code = EErrorCode::Unknown;
    // The three steps run in this order to bring the content to version 200 before the launch.
    // Preload and Process report into the same variable, so the check below sees the last code
    // reported.
    ASSERT_TRUE(Run(OSTREL::Addressable::AddressableManager::Preload([&](EErrorCode c) { code = c; }, nullptr)));
    ASSERT_TRUE(Run(OSTREL::Addressable::AddressableManager::Verify(true, nullptr)));
    ASSERT_TRUE(Run(OSTREL::Addressable::AddressableManager::Process([&](EErrorCode c) { code = c; }, nullptr)));
    ASSERT_EQ(code, EErrorCode::None);

    downloader_->primary = {"folder_common"};
    // P103 and P154 are not among the first pages, which leaves work for the background commands.
    // P100 also lists folder_common, which is a primary bundle too.
    downloader_->pageBundles = {{PageNumber::Human, {"human_assets"}}, {PageNumber::Pet, {"pet_assets"}},
                                {PageNumber::P100, {"p100_assets", "folder_common"}},
                                {PageNumber::P102, {"p102_assets"}}, {PageNumber::P103, {"p103_assets"}},
                                {PageNumber::P154, {"p154_assets"}}};
  }

  GameLaunch* StartLaunch() {
    engine::GameObject* go = engine::GameObject::Create("GameLauncher");
    return go->AddComponent<GameLaunch>();
  }
  bool RunUntilFirstScene(int maxFrames = 20000) {
    return StepUntil([&] { return loadScene_->firstSceneCalls > 0; }, maxFrames);
  }
  // The scan covers the stretch from 0.7 to 0.9 in 16 equal steps: the first value is 0.7 + 0.2 /
  // 16 = 0.7125, the last 0.9.
  static std::vector<float> ScanValues() {
    std::vector<float> values;
    for (int count = 1; count <= 16; ++count) values.push_back(0.7f + 0.2f * count / 16.0f);
    return values;
  }
};

TEST_F(GameLaunchTest, FromAnEmptyCacheToTheFirstPage) {
  ServeContent();
  GameLaunch* launch = StartLaunch();
  ASSERT_TRUE(RunUntilFirstScene());

  EXPECT_TRUE(launch->isProgressCompleted);
  EXPECT_TRUE(launch->isPrivacyPolicyCompleted);
  EXPECT_EQ(loadScene_->firstSceneCalls, 1);
  EXPECT_TRUE(engine::Application::RunInBackground());
  EXPECT_EQ(RequiredAssets::downloader, downloader_.get());
  EXPECT_TRUE(launcher_.errors.empty());
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  EXPECT_TRUE(MossfoldDHE::isDHEReady);
  for (const char* bundle : {"folder_common", "human_assets", "pet_assets", "p100_assets", "p102_assets"})
    EXPECT_FALSE(AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad(bundle)) << bundle;

  // The first pages' command first; then one background command per other page that lacks bundles.
  EXPECT_EQ(downloader_->StartedNames(),
            (std::vector<std::string>{"GameLaunch", "P103 background", "P154 background"}));
  EXPECT_EQ(downloader_->started[0]->pageNumbers, GameLaunch::FirstPages());
  // One warm-up for each of the 16 progress values of the scan.
  EXPECT_EQ(downloader_->warmedUp.size(), 16u);

  // 0.5, the first pages' download between 0.5 and 0.7, the scan, then 0.9 and 1.
  const std::vector<float>& bar = panel_.values;
  // One start value, at least one from the download, 16 from the scan and the last two. It must be
  // fatal, since the subtraction of 18 below would wrap around on a shorter list.
  ASSERT_GE(bar.size(), 1u + 1u + 16u + 2u);
  EXPECT_FLOAT_EQ(bar.front(), 0.5f);
  // The last 18 values are the scan and the two final steps. With 25 values the scan starts at
  // index 7, and indexes 1 to 6 belong to the download.
  const size_t scanStart = bar.size() - 18;
  for (size_t i = 1; i < scanStart; ++i) {
    EXPECT_GE(bar[i], 0.5f);
    EXPECT_LE(bar[i], 0.7f);
    EXPECT_GE(bar[i], bar[i - 1]);
  }
  EXPECT_GT(scanStart, 1u) << "the download reports its progress";
  std::vector<float> tail(bar.begin() + static_cast<long>(scanStart), bar.end());
  std::vector<float> expected = ScanValues();
  // 0.9 appears twice in a row: once as the end of the scan and once as the step after it.
  expected.push_back(0.9f);
  expected.push_back(1.0f);
  ASSERT_EQ(tail.size(), expected.size());
  for (size_t i = 0; i < tail.size(); ++i) EXPECT_FLOAT_EQ(tail[i], expected[i]) << i;

  EXPECT_TRUE(log_.Contains("[GameLaunch] CHANNEL:GOOGLE_PLAY"));
  EXPECT_TRUE(log_.Contains("[GameLaunch] GameLaunch_PACKAGE_NAME:com.mossfold.gp"));
  EXPECT_EQ(platform_.calls, (std::vector<std::string>{"PromoteManager", "StartCheckMainlandIP4GooglePlay"}));
}

TEST_F(GameLaunchTest, FirstPagesAlreadyPresentCreateNoCommandAndTheBarJumpsToTheScan) {
  ServeContent();
  StartLaunch();
  ASSERT_TRUE(RunUntilFirstScene());
  // The background commands of the first launch must finish before the second starts, or it would
  // find bundles still lacking and create commands again.
  StepUntil([&] { return !downloader_->GetDownloadingRequiredAssets("P103") &&
                         !downloader_->GetDownloadingRequiredAssets("P154"); });

  downloader_->started.clear();
  panel_.values.clear();
  loadScene_->firstSceneCalls = 0;
  StartLaunch();
  ASSERT_TRUE(RunUntilFirstScene());
  EXPECT_TRUE(downloader_->started.empty());
  // One start value, 16 from the scan and the last two; the download adds nothing, so 0.5 is
  // followed directly by the first scan value.
  ASSERT_EQ(panel_.values.size(), 19u);
  EXPECT_FLOAT_EQ(panel_.values[0], 0.5f);
  EXPECT_FLOAT_EQ(panel_.values[1], 0.7125f);
}

TEST_F(GameLaunchTest, AFailedFirstPagesDownloadWaitsForTheCommandsRetry) {
  ServeContent();
  bool spaceLeft = false;
  // Every request for space is refused until the flag flips, which makes the first download fail
  // in a way that a retry can overcome.
  OSTREL::Addressable::AddressableHooks::SetRequireSpace([&spaceLeft](int64_t) { return spaceLeft; });

  StartLaunch();
  ASSERT_TRUE(StepUntil([&] { return !launcher_.errors.empty(); }));
  EXPECT_EQ(launcher_.errors, std::vector<int>{static_cast<int>(EErrorCode::DiskFull)});
  host_.Step(30);
  EXPECT_EQ(loadScene_->firstSceneCalls, 0) << "the launch waits for the command to complete";
  ASSERT_FALSE(panel_.values.empty());
  EXPECT_LE(panel_.values.back(), 0.7f) << "no scan before the first pages are there";
  // Only the first pages' command exists so far; the background commands do not start while it is
  // unfinished.
  ASSERT_EQ(downloader_->started.size(), 1u);
  ASSERT_TRUE(launcher_.retry);

  spaceLeft = true;
  // Called through a copy, so the function stays alive even if the call replaces the stored one.
  std::function<void()> retry = launcher_.retry;
  retry();
  ASSERT_TRUE(RunUntilFirstScene());
  EXPECT_EQ(launcher_.errors.size(), 1u);
  EXPECT_FALSE(AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad("p102_assets"));
}

// Local mode takes bundles out of the launch, so these tests need no ServeContent.
class GameLaunchWithoutBundlesTest : public GameLaunchTest {
 protected:
  void Customize(OSTREL::Addressable::AddressableSettings& settings) override {
    settings.mode = OSTREL::Addressable::EMode::Local;
  }
};

TEST_F(GameLaunchWithoutBundlesTest, GoesStraightToTheTablesAndTheLastTwoSteps) {
  StartLaunch();
  ASSERT_TRUE(RunUntilFirstScene());
  EXPECT_EQ(RequiredAssets::downloader, nullptr);
  EXPECT_TRUE(downloader_->started.empty());
  EXPECT_TRUE(downloader_->warmedUp.empty());
  // The starting 0.5 belongs to the bundle path as well, so the bar begins at 0.9 here.
  EXPECT_EQ(panel_.values, (std::vector<float>{0.9f, 1.0f}));
  EXPECT_TRUE(InitConfigTables::IsInitialized());
}

TEST_F(GameLaunchWithoutBundlesTest, ChannelRowsAndTheRegionCheck) {
  struct Case {
    const char* name;
    std::vector<CommonTemplate> rows;
    std::string channel;
    bool debugBuild;
    std::string answer;
    std::string packageLine;
    bool missingRowLogged;
    bool asked;
    bool regionCheck;
  };
  // The region check runs without a question in a release build on GOOGLE_PLAY, depends on the
  // answer in a development build there, and is neither asked about nor run on the other channels.
  const std::vector<Case> cases = {
      {"release on the store channel", {Row("GOOGLE_PLAY", "gp"), Row("OPPO", "oppo")}, "GOOGLE_PLAY", false, "",
       "GameLaunch_PACKAGE_NAME:gp", false, false, true},
      {"development build, answered yes", {Row("GOOGLE_PLAY", "gp")}, "GOOGLE_PLAY", true, "Y",
       "GameLaunch_PACKAGE_NAME:gp", false, true, true},
      {"development build, answered no", {Row("GOOGLE_PLAY", "gp")}, "GOOGLE_PLAY", true, "N",
       "GameLaunch_PACKAGE_NAME:gp", false, true, false},
      {"other channel in a development build", {Row("HUAWEI", "hw")}, "HUAWEI", true, "Y",
       "GameLaunch_PACKAGE_NAME:hw", false, false, false},
      {"channel without a row takes the OPPO row", {Row("OPPO", "oppo")}, "XYX233", false, "",
       "GameLaunch_PACKAGE_NAME:oppo", true, false, false},
      {"neither row: an empty row", {Row("HUAWEI", "hw")}, "XYX233", false, "", "GameLaunch_PACKAGE_NAME:", true,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetChannelRows(c.rows);
    // The tables count as initialized after the first case; without the reset, the next launch
    // could go on using the previous rows.
    InitConfigTables::ResetForTesting();
    native_.channel = c.channel;
    native_.answer = c.answer;
    native_.messageBoxes.clear();
    platform_.calls.clear();
    loadScene_->firstSceneCalls = 0;
    log_.Clear();
    engine::Application::SetDebugBuild(c.debugBuild);

    StartLaunch();
    ASSERT_TRUE(RunUntilFirstScene());
    EXPECT_TRUE(log_.Contains("[GameLaunch] CHANNEL:" + c.channel));
    EXPECT_TRUE(log_.Contains("[GameLaunch] " + c.packageLine)) << c.packageLine;
    EXPECT_EQ(log_.Contains("Null [" + c.channel + "] channelInfo"), c.missingRowLogged);
    EXPECT_EQ(native_.messageBoxes,
              c.asked ? std::vector<std::string>{"检测国内IP|是否需要检测国内IP？"} : std::vector<std::string>{});
    // Searches the list instead of comparing it whole, as a launch may record other platform calls
    // too.
    bool checked = std::find(platform_.calls.begin(), platform_.calls.end(), "StartCheckMainlandIP4GooglePlay") !=
                   platform_.calls.end();
    EXPECT_EQ(checked, c.regionCheck);
  }
  // The flag is global to the application, so it is put back for the tests that follow.
  engine::Application::SetDebugBuild(false);
}

TEST_F(GameLaunchWithoutBundlesTest, TheFirstPageWaitsForBothFlags) {
  GameLaunch* launch = StartLaunch();
  // Called by hand before any frame is stepped, while neither flag is set yet. The launch goes on
  // afterwards and still reaches the first scene by itself.
  launch->CompletedCallback();
  EXPECT_EQ(loadScene_->firstSceneCalls, 0);
  launch->isProgressCompleted = true;
  launch->CompletedCallback();
  EXPECT_EQ(loadScene_->firstSceneCalls, 0) << "the privacy flag is set by the launch routine only";
  ASSERT_TRUE(RunUntilFirstScene());
}

}  // namespace
}  // namespace flow_test
