/*
 * Test support that lets launch code run against real bundle loading while the test sees and
 * controls what surrounds it. The downloader decides from the loaded bundles what a page still
 * needs, loads it in a coroutine on the host behaviour and reports through the command's operation
 * and events. The fixture puts its own members behind process-wide hooks as raw pointers in SetUp,
 * and TearDown has to unhook them before those members die. Tests steer a launch through the
 * bundle lists and channel rows, then read the recorders, the started commands and the warmed-up
 * pages.
 */
#pragma once
// The game launch as the fixed launcher hands over to it, for tests: asset delivery of a
// private-server build against the loopback content server, the shared container with a
// recording page-change system, a recording launch panel, native bridge and platform layer, the
// config tables in memory, and a downloader over the real bundle loading.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/addressable_helper.h"
#include "assets/addressable_manager.h"
#include "assets/tests/delivery_fixture.h"
#include "config/common_template.h"
#include "config/init_config_tables.h"
#include "config/memory_table_byte_source.h"
#include "engine/tween/tweens.h"
#include "flow/pages/platform_hooks.h"
#include "flow/pages/tests/recorders.h"
#include "state/game_architecture.h"
#include "state/load_scene_system.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/required_assets.h"
#include "state/tests/game_root_fixture.h"

namespace flow_test {

using OSTREL::Addressable::AddressableHelper;
using OSTREL::Addressable::EErrorCode;

// The required-assets manager over the real bundle loading: each page needs the bundles the
// test gives it, and a bundle is missing until asset delivery has loaded it.
class BundleDownloader : public IRequiredAssetsManager {
 public:
  // Downloads run as coroutines on the host, which is not owned and has to outlive them.
  explicit BundleDownloader(engine::Behaviour* host) : host_(host) {}

  std::vector<std::string> primary;
  // Both lookups below use operator[], so a page the test never filled in gets an empty entry and
  // counts as needing nothing.
  std::map<PageNumber, std::vector<std::string>> pageBundles;
  // Holds each command strongly. The download callbacks keep only weak references, so this list
  // keeps a running command alive even when its caller drops it.
  std::vector<std::shared_ptr<DownloadRequiredAssetsCommand>> started;
  std::vector<PageNumber> warmedUp;

  void GetNeedDownloadPrimaryAssetBundleNames(std::vector<std::string>& names) override { AppendMissing(primary, names); }
  // Appends page by page without removing duplicates: a missing bundle listed for two requested
  // pages appears twice.
  void GetNeedDownloadAssetBundleNames(std::vector<std::string>& names, const std::vector<PageNumber>& pages) override {
    for (PageNumber page : pages) AppendMissing(pageBundles[page], names);
  }
  void DownloadAssetBundles(std::vector<std::string> names, std::function<void(EErrorCode)> onFinish,
                            std::function<void(float)> onProgress) override {
    // The finish callback is called unchecked and so must not be empty, while progress may be.
    // Progress is a fraction, 50 of 200 bytes giving 0.25, and a total of 0 is skipped to avoid
    // dividing by it.
    host_->StartCoroutine(AddressableHelper::LoadAssetBundles(
        true, std::move(names), [onFinish](EErrorCode code, const auto&) { onFinish(code); },
        [onProgress](const std::string&, int64_t loaded, int64_t total) {
          if (onProgress && total > 0) onProgress(static_cast<float>(loaded) / static_cast<float>(total));
        }));
  }
  void DownloadRequiredAssets(std::shared_ptr<DownloadRequiredAssetsCommand> command) override {
    // Recorded before the check for missing bundles, so a command that completes at once is listed
    // as started too.
    started.push_back(command);
    std::vector<std::string> missing;
    GetNeedDownloadAssetBundleNames(missing, command->pageNumbers);
    if (missing.empty()) {
      // The operation completes before the listeners run, so a listener already finds it
      // completed. The download path below keeps the same order.
      command->operation->Complete();
      command->onComplete.Invoke();
      return;
    }
    // The retry action is stored in the command itself. A strong capture would make the command
    // own itself and it would not be freed.
    std::weak_ptr<DownloadRequiredAssetsCommand> weak = command;
    // The list of missing bundles is fixed here by value, so a retry asks for the same bundles
    // again, whatever has been loaded since.
    command->retryAction = [this, weak, missing] {
      DownloadAssetBundles(
          missing,
          [weak](EErrorCode code) {
            auto c = weak.lock();
            if (!c) return;
            c->errorCode = code;
            if (code == EErrorCode::None) {
              c->operation->Complete();
              c->onComplete.Invoke();
            } else if (!c->isBackground) {
              // A failed foreground command hands its listeners the retry action and leaves the
              // operation incomplete, so a later retry can still finish it. A failed background
              // command only keeps its error code.
              c->onError.Invoke(code, c->retryAction);
            }
          },
          [weak](float p) {
            if (auto c = weak.lock()) c->onProgress.Invoke(p);
          });
    };
    command->retryAction();
  }
  std::shared_ptr<DownloadRequiredAssetsCommand> GetDownloadingRequiredAssets(const std::string& name) override {
    // The oldest unfinished command of that name wins. A failed one also counts, as its operation
    // was not completed.
    for (const auto& c : started)
      if (c->name == name && !c->operation->isCompleted()) return c;
    return nullptr;
  }
  bool IsOtherRequiredAssetsDownloading(const std::string&) override { return false; }
  bool IsRequiredAssetsNeedDownload(const std::string& name) override {
    std::vector<std::string> missing;
    // A name that is not a page number adds nothing to the list, so the answer is false.
    if (std::optional<PageNumber> page = ParsePageNumber(name)) GetNeedDownloadAssetBundleNames(missing, {*page});
    return !missing.empty();
  }
  int RegisterRequiredAssetsCommandChangedObserver(const std::string&, CommandObserver) override { return 0; }
  void UnregisterRequiredAssetsCommandChangedObserver(const std::string&, int) override {}
  // Gives every bundle of the page, loaded or not, unlike the need-download queries. The page is
  // recorded even when no list is passed.
  void GetSceneAssetsRequiredAssetBundleNames(PageNumber page, std::vector<std::string>* names) override {
    warmedUp.push_back(page);
    if (names) *names = pageBundles[page];
  }

  std::vector<std::string> StartedNames() const {
    std::vector<std::string> names;
    for (const auto& c : started) names.push_back(c->name + (c->isBackground ? " background" : ""));
    return names;
  }

 private:
  static void AppendMissing(const std::vector<std::string>& bundles, std::vector<std::string>& names) {
    for (const std::string& b : bundles)
      if (AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad(b)) names.push_back(b);
  }
  engine::Behaviour* host_;
};

// The shared container with the launcher's root up, as the launcher leaves it, the hooks above
// installed, and the common table in memory.
class LaunchFixture : public OSTREL::Addressable::test::DeliveryFixture {
 protected:
  void SetUp() override {
    // The base goes first: it provides the runner the downloader needs as its host further down.
    DeliveryFixture::SetUp();
    GameRootTest::Reset();
    ITableByteSource::Install(&tables_);
    InitConfigTables::ResetForTesting();
    SetChannelRows({Row("GOOGLE_PLAY", "com.mossfold.gp"), Row("OPPO", "com.mossfold.oppo")});
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingLoadSceneSystem));
    // The cast holds because the recording system was registered under this type just before. The
    // architecture owns it and the fixture only borrows the pointer.
    loadScene_ = static_cast<RecordingLoadSceneSystem*>(Mossfold::Interface()->GetSystem<LoadSceneSystem>());
    launcher_.panel = &panel_;
    GameLauncherLink::SetHost(&launcher_);
    QVNative::SetTransport(&native_);
    PlatformServices::SetHost(&platform_);
    downloader_ = std::make_unique<BundleDownloader>(runner_);
    RequiredAssets::manager = downloader_.get();
    RequiredAssets::downloader = nullptr;
  }
  void TearDown() override {
    RequiredAssets::manager = nullptr;
    RequiredAssets::downloader = nullptr;
    GameLauncherLink::SetHost(nullptr);
    QVNative::ResetInstance();
    PlatformServices::SetHost(nullptr);
    ITableByteSource::Install(nullptr);
    InitConfigTables::ResetForTesting();
    CommonTemplateByte::ResetForTesting();
    engine::Tweens::KillAll();
    GameRootTest::Reset();
    DeliveryFixture::TearDown();
  }

  static CommonTemplate Row(std::string channel, std::string packageName) {
    CommonTemplate row;
    row.key = std::move(channel);
    row.PACKAGE_NAME = std::move(packageName);
    // Built from the row's key, since the channel argument has already been moved from.
    row.THIS_APP_STORE_URL_LONG = "https://store.example/" + row.key;
    return row;
  }
  void SetChannelRows(const std::vector<CommonTemplate>& rows) {
    // Content and packaged copies get the same rows, so it makes no difference which of them the
    // table is read from. The reset comes after both are in place.
    tables_.SetContent(CommonTemplateByte::ContentPath(), CommonTemplateByte::ToBytes(rows));
    tables_.SetPackaged(CommonTemplateByte::PackagedPath(), CommonTemplateByte::ToBytes(rows));
    CommonTemplateByte::ResetForTesting();
  }

  MemoryTableByteSource tables_;
  RecordingLoadSceneSystem* loadScene_ = nullptr;
  RecordingPanel panel_;
  RecordingLauncher launcher_;
  RecordingNative native_;
  RecordingPlatform platform_;
  std::unique_ptr<BundleDownloader> downloader_;
};

}  // namespace flow_test
