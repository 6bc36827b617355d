/*
 * Drives the load system from a request for bundles to its result, against real folders for the
 * local, package and server copies. A test builds bundles with a manifest, places files in the
 * sources it wants, starts a load and steps the host until the task completes. A bundle is looked
 * for in memory, in local files, in the package and then on the server, and the bus events
 * recorded by the fixture show which of these steps failed. Several tests also look into the
 * loader's task map and its queue of waiting coroutines, which must be empty once the work ends.
 */
#include "assets/load_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/addressable_helper.h"
#include "assets/asset_bundle_utility.h"
#include "assets/multiple_asset_bundle_load_task.h"
#include "assets/single_asset_bundle_load_task_impl.h"
#include "assets/single_main_manifest_load_task.h"
#include "assets/tests/delivery_fixture.h"

namespace OSTREL::Addressable::test {
namespace {

class LoadSystemTest : public DeliveryFixture {
 protected:
  // Handlers are registered before the asset system exists, so that no event of a load is missed.
  // Each one appends its kind and the file name as a single text, for example "file failed "
  // followed by the name, and the tests compare these texts.
  void BeforeAssetSystem(engine::arch::IArchitecture& bus) override {
    bus.RegisterEvent<SingleFileLoadEvents::FromMemoryFailedEvent>(
        [this](const auto& e) { events.push_back("memory failed " + e.task->fileName); });
    bus.RegisterEvent<SingleFileLoadEvents::FromFileFailedEvent>(
        [this](const auto& e) { events.push_back("file failed " + e.task->fileName); });
    bus.RegisterEvent<SingleFileLoadEvents::FromApplicationFailedEvent>(
        [this](const auto& e) { events.push_back("package failed " + e.task->fileName); });
    bus.RegisterEvent<SingleFileLoadEvents::GetServerDomainsSucceedEvent>(
        [this](const auto& e) { events.push_back("domains " + e.task->fileName); });
    bus.RegisterEvent<SingleFileLoadEvents::SucceedEvent>(
        [this](const auto& e) { events.push_back("succeed " + e.task->fileName); });
    bus.RegisterEvent<SingleFileLoadEvents::FailedEvent>(
        [this](const auto& e) { events.push_back("failed " + e.task->fileName); });
  }

  // The manifest of version 1 in use, with the given bundles written nowhere yet.
  void UseManifest(const std::vector<TestBundle>& bundles) {
    built = Build("1", bundles);
    manifest = std::shared_ptr<MainManifest>(MainManifest::FromBytes(built.manifest));
    ASSERT_NE(manifest, nullptr);
  }
  // A bundle file is named after the bundle and its checksum, joined by an underscore. The name
  // must be in the manifest, because the record stays null otherwise and is read straight away.
  std::string FileOf(const std::string& name) const {
    const GroupManifest* m = nullptr;
    manifest->TryGetManifestByName(name, m);
    return name + "_" + std::to_string(m->crc);
  }
  // The version chooses the folder but not the content, so the bytes of version 1 can also be
  // placed in an older folder.
  void PutLocal(const std::string& version, const std::string& name) {
    Write(fs::path(Constants::LocalFolderPath()) / version / FileOf(name), built.files.at(FileOf(name)));
  }
  void PutPackage(const std::string& name) {
    Write(fs::path(Constants::PackFolderPath()) / FileOf(name), built.files.at(FileOf(name)));
  }
  void PutServer(const std::string& name) {
    Write(serverRoot_ / Constants::FolderAddress() / "1" / FileOf(name), built.files.at(FileOf(name)));
  }
  std::shared_ptr<MultipleAssetBundleLoadTask> Load(std::vector<std::string> names,
                                                    bool allowDownload = true) {
    // These records point into the manifest, so the manifest must not be replaced while a load
    // that uses them is still running.
    std::vector<const GroupManifest*> records;
    for (const std::string& name : names) {
      const GroupManifest* m = nullptr;
      manifest->TryGetManifestByName(name, m);
      records.push_back(m);
    }
    return system_->LoadAssetBundlesWithDependencies(allowDownload, *manifest, records);
  }
  bool Complete(const std::shared_ptr<MultipleAssetBundleLoadTask>& task) {
    // Completion covers failure as well as success, so callers still have to check the success
    // flag or the error code.
    return StepUntil([&] { return task->isComplete; });
  }

  std::vector<std::string> events;
  Built built;
  std::shared_ptr<MainManifest> manifest;
};

TEST_F(LoadSystemTest, ABundleInMemoryCompletesInsideStartWithoutFileAccess) {
  UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
  PutLocal("1", "ui_assets");
  auto first = Load({"ui_assets"});
  ASSERT_TRUE(first->isComplete) << "a local file loads inside the call";
  EXPECT_TRUE(first->isCompleteSuccessfully);
  // With the files gone, the second load can succeed just from memory.
  fs::remove_all(Constants::LocalFolderPath());
  events.clear();

  auto second = Load({"ui_assets"});
  ASSERT_TRUE(second->isComplete);
  EXPECT_TRUE(second->isCompleteSuccessfully);
  EXPECT_EQ(second->loadedByteCount, second->totalByteCount);
  ASSERT_EQ(second->results.size(), 1u);
  EXPECT_EQ(second->results[0], first->results[0]);
  // A single event means that the memory step did not fail and no later step was entered.
  EXPECT_EQ(events, std::vector<std::string>{"succeed " + FileOf("ui_assets")});
}

TEST_F(LoadSystemTest, AStaleBundleInMemoryIsUnloadedWithItsStaleDependenciesAndLoadedAgain) {
  UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}}, false, false, {"shared", "fresh"}),
               MakeBundle("shared", {{"assets/s.txt", "s"}}), MakeBundle("fresh", {{"assets/f.txt", "f"}})});
  AssetBundleUtility& utility = *system_->assetBundleUtility;
  // Makes a bundle with a wanted name but other content, to stand for one left in memory by an
  // earlier version.
  auto named = [](const std::string& name) -> std::shared_ptr<AssetBundle> {
    std::string bytes = AssetBundle::Build(name, {{"assets/x.txt", "x"}});
    return AssetBundle::LoadFromMemory(bytes, AssetBundle::Crc32(bytes));
  };
  const GroupManifest* ui = nullptr;
  manifest->TryGetManifestByName("ui_assets", ui);
  std::shared_ptr<AssetBundle> stale = named("ui_assets");
  // For the requested bundle a different version alone makes it stale, even with an equal
  // checksum. A dependency is unloaded when both checksum and version differ, which is why "fresh"
  // stays.
  utility.AddAssetBundleToMemory(stale, ui->crc, "0");  // the same crc under another version
  // "shared" differs in crc and version: unloaded; "fresh" differs in crc only: kept.
  utility.AddAssetBundleToMemory(named("shared"), 99, "0");
  utility.AddAssetBundleToMemory(named("fresh"), 98, "1");
  // The right file must be on disk, because after the unload the bundle is loaded again from
  // there.
  PutLocal("1", "ui_assets");

  const AssetBundleInfo* info = nullptr;
  auto task = std::dynamic_pointer_cast<SingleAssetBundleLoadTask>(
      loader_->GetLoadAssetBundleWithoutDependenciesTask(true, *manifest, *ui, nullptr));
  ASSERT_NE(task, nullptr);
  // This call hands back a task that has not been started, unlike the Load helper, so the test
  // starts it itself.
  task->Start();
  EXPECT_TRUE(log_.Contains("[Addressable]内存中AB包不匹配，它自己和它的依赖都进行卸载：ui_assets"));
  EXPECT_TRUE(task->isCompletedSuccessfully);
  // The test still holds the old bundle, so its address cannot be reused and different pointers
  // prove that a new bundle was loaded.
  EXPECT_NE(task->result, stale);
  // The task loads without dependencies, so "shared" is not brought back after it was unloaded.
  EXPECT_FALSE(utility.TryGetAssetBundleInMemoryJustByName("shared", info));
  EXPECT_TRUE(utility.TryGetAssetBundleInMemoryJustByName("fresh", info));
}

TEST_F(LoadSystemTest, EachSourceInTurnWithItsEvents) {
  UseManifest({MakeBundle("local_assets", {{"assets/l.txt", "l"}}),
               MakeBundle("older_assets", {{"assets/o.txt", "o"}}),
               MakeBundle("packed_assets", {{"assets/p.txt", "p"}}),
               MakeBundle("served_assets", {{"assets/s.txt", "s"}})});
  // Each bundle is placed in exactly one source, so it has to fail every step before the one that
  // finds it.
  PutLocal("1", "local_assets");
  PutLocal("0", "older_assets");
  PutPackage("packed_assets");
  PutServer("served_assets");
  AnswerResource(ResourceAnswer("1"));

  auto task = Load({"local_assets", "older_assets", "packed_assets", "served_assets"});
  ASSERT_TRUE(Complete(task));
  EXPECT_TRUE(task->isCompleteSuccessfully);
  EXPECT_EQ(task->results.size(), 4u);
  EXPECT_EQ(task->loadedByteCount, task->totalByteCount);
  // Whatever the source, the file ends up in the folder of version 1, where the next load finds it
  // as a local file.
  EXPECT_TRUE(fs::exists(fs::path(Constants::LocalFolderPath()) / "1" / FileOf("older_assets")))
      << "moved in";
  EXPECT_TRUE(fs::exists(fs::path(Constants::LocalFolderPath()) / "1" / FileOf("packed_assets"))) << "copied";
  EXPECT_TRUE(fs::exists(fs::path(Constants::LocalFolderPath()) / "1" / FileOf("served_assets")))
      << "downloaded";

  // Picks out the events of one bundle, since the four loads may interleave. It cuts off the file
  // name and the space before it, so "file failed " plus the name becomes "file failed".
  auto order = [&](const std::string& name) {
    std::vector<std::string> mine;
    for (const std::string& e : events)
      if (e.ends_with(FileOf(name))) mine.push_back(e.substr(0, e.size() - FileOf(name).size() - 1));
    return mine;
  };
  EXPECT_EQ(order("local_assets"), (std::vector<std::string>{"memory failed", "succeed"}));
  // A find in an older version folder belongs to the file step, so no "file failed" event comes
  // before the success.
  EXPECT_EQ(order("older_assets"), (std::vector<std::string>{"memory failed", "succeed"}));
  EXPECT_EQ(order("packed_assets"), (std::vector<std::string>{"memory failed", "file failed", "succeed"}));
  EXPECT_EQ(order("served_assets"), (std::vector<std::string>{"memory failed", "file failed",
                                                              "package failed", "domains", "succeed"}));
  EXPECT_TRUE(loader_->_loadTaskMap.empty());
}

TEST_F(LoadSystemTest, RequestsShareOneTaskThatKeepsItsCreatorsDownloadPermission) {
  UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
  PutServer("ui_assets");
  AnswerResource(ResourceAnswer("1"));
  // The first request creates the task without permission to download. The second one joins it and
  // cannot widen that permission, so both end as FileLost although the server has the file.
  auto first = Load({"ui_assets"}, false);
  auto second = Load({"ui_assets"}, true);
  ASSERT_EQ(first->subTasks.size(), 1u);
  EXPECT_EQ(first->subTasks[0], second->subTasks[0]);
  ASSERT_TRUE(Complete(first) && Complete(second));
  EXPECT_EQ(first->errorCode, EErrorCode::FileLost);
  EXPECT_EQ(second->errorCode, EErrorCode::FileLost);
  // The server was not even asked for its domains.
  EXPECT_EQ(server_.RequestCount(), 0);
}

TEST_F(LoadSystemTest, PackageCopiesRunOneAtATime) {
  UseManifest(
      {MakeBundle("a_assets", {{"assets/a.txt", "a"}}), MakeBundle("b_assets", {{"assets/b.txt", "b"}})});
  PutPackage("a_assets");
  PutPackage("b_assets");
  auto task = Load({"a_assets", "b_assets"});
  // Load has queued both copies, but none starts until the host makes its next step.
  ASSERT_EQ(loader_->_waitCoroutines.size(), 2u);
  EXPECT_EQ(loader_->_runningCoroutine, nullptr);
  host_.Step();
  ASSERT_NE(loader_->_runningCoroutine, nullptr);
  // The queue runs in the order of the requests, so a_assets goes first.
  EXPECT_EQ(loader_->_runningCoroutine->task->fileName, FileOf("a_assets"));
  EXPECT_EQ(loader_->_waitCoroutines.size(), 2u) << "a running step stays in the list";
  ASSERT_TRUE(Complete(task));
  EXPECT_TRUE(task->isCompleteSuccessfully);
  EXPECT_TRUE(loader_->_waitCoroutines.empty());
}

TEST_F(LoadSystemTest, NoDomainIsNetProblemAndTheNextTaskAsksTheServiceAgain) {
  UseManifest(
      {MakeBundle("a_assets", {{"assets/a.txt", "a"}}), MakeBundle("b_assets", {{"assets/b.txt", "b"}})});
  // The service answers with a version but without any domain, so there is nowhere to download
  // from.
  AnswerResource(R"({"data": {"resourcesVersion": "1", "timeout": 10}})");
  auto first = Load({"a_assets"});
  ASSERT_TRUE(Complete(first));
  EXPECT_EQ(first->errorCode, EErrorCode::NetProblem);
  EXPECT_FALSE(Constants::RemoteDomains().has_value());
  int asked = server_.RequestCount();
  auto second = Load({"b_assets"});
  ASSERT_TRUE(Complete(second));
  EXPECT_EQ(second->errorCode, EErrorCode::NetProblem);
  // Exactly one more request shows that the failed answer was not kept: the next task asks again.
  EXPECT_EQ(server_.RequestCount(), asked + 1);
}

TEST_F(LoadSystemTest, ADownloadFailureCancelsEveryQueuedStep) {
  UseManifest(
      {MakeBundle("a_assets", {{"assets/a.txt", "a"}}), MakeBundle("b_assets", {{"assets/b.txt", "b"}})});
  const GroupManifest* a = nullptr;
  const GroupManifest* b = nullptr;
  manifest->TryGetManifestByName("a_assets", a);
  manifest->TryGetManifestByName("b_assets", b);
  auto failing = loader_->GetLoadAssetBundleWithoutDependenciesTask(true, *manifest, *a, nullptr);
  auto waiting = loader_->GetLoadAssetBundleWithoutDependenciesTask(true, *manifest, *b, nullptr);
  // A step that does not end by itself, so nothing but the cancellation can take it off the queue.
  auto never = []() -> engine::Routine {
    engine::WaitUntil forever{[] { return false; }};
    co_await forever;
  };
  // The same task is queued under two steps, to show below that cancelling both still ends it with
  // one failed event.
  loader_->Enqueue(never(), ECoroutineStep::LoadFromApplication, waiting);
  loader_->Enqueue(never(), ECoroutineStep::GetServerDomains, waiting);
  host_.Step();
  ASSERT_NE(loader_->_runningCoroutine, nullptr);

  failing->downloader = std::make_unique<HeldDownloader>();
  failing->downloader->errorCode = EErrorCode::DiskFull;
  // The failure is sent by hand, so no real download is needed. The task it names is faulted,
  // while the other one is cancelled and takes over the same error code.
  system_->SendEvent(DownloadEvents::FailedEvent{failing, {"IOException", "disk full"}});
  EXPECT_TRUE(failing->isFaulted);
  EXPECT_EQ(failing->errorCode, EErrorCode::DiskFull);
  EXPECT_TRUE(waiting->isCanceled);
  EXPECT_EQ(waiting->errorCode, EErrorCode::DiskFull);
  EXPECT_EQ(loader_->_runningCoroutine, nullptr);
  EXPECT_TRUE(loader_->_waitCoroutines.empty());
  EXPECT_EQ(std::count(events.begin(), events.end(), "failed " + FileOf("b_assets")), 1) << "cancelled once";
  // The host makes a few more steps before the check that both tasks have left the map.
  host_.Step(3);
  EXPECT_TRUE(loader_->_loadTaskMap.empty());
}

// A refused move out of an older folder ends the load once: refused again before the package copy.
TEST_F(LoadSystemTest, DiskFullInTheFileStepEndsTheTaskInOneState) {
  UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
  PutLocal("0", "ui_assets");
  PutPackage("ui_assets");
  // With no space granted, the older file cannot be moved into the current folder, and the package
  // copy tried after it is refused as well.
  AddressableHooks::SetRequireSpace([](int64_t) { return false; });
  auto refused = Load({"ui_assets"});
  ASSERT_TRUE(Complete(refused));
  EXPECT_EQ(refused->errorCode, EErrorCode::DiskFull);
  auto* task = dynamic_cast<SingleAssetBundleLoadTask*>(refused->failedSubTask.get());
  ASSERT_NE(task, nullptr);
  EXPECT_TRUE(task->isFaulted);
  EXPECT_FALSE(task->isCompletedSuccessfully);
  // Two refusals happen on the way, but just one failed event may be sent.
  EXPECT_EQ(std::count(events.begin(), events.end(), "failed " + FileOf("ui_assets")), 1);
  EXPECT_FALSE(fs::exists(fs::path(Constants::LocalFolderPath()) / "1" / FileOf("ui_assets")));

  // Space refused for the move but granted for the package copy: a plain success.
  int asks = 0;
  // The first request, for the move, gets 1 > 1 and is refused. The second, for the package copy,
  // gets 2 > 1 and is granted.
  AddressableHooks::SetRequireSpace([&asks](int64_t) { return ++asks > 1; });
  events.clear();
  auto granted = Load({"ui_assets"});
  ASSERT_TRUE(Complete(granted));
  EXPECT_TRUE(granted->isCompleteSuccessfully);
  auto* second = dynamic_cast<SingleAssetBundleLoadTask*>(granted->subTasks[0].get());
  EXPECT_TRUE(second->isCompletedSuccessfully);
  // The refused move must leave no trace on a task that succeeds later, neither the fault flag nor
  // the DiskFull code.
  EXPECT_FALSE(second->isFaulted);
  EXPECT_EQ(second->errorCode, EErrorCode::None);
}

TEST_F(LoadSystemTest, ADownloadedFileWithAnotherCrcIsNetProblem) {
  UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
  std::string damaged = built.files.at(FileOf("ui_assets"));
  // One changed bit keeps the size right and the checksum wrong. The file name still carries the
  // expected checksum, so the download itself goes through and the check comes afterwards.
  damaged[damaged.size() / 2] ^= 0x20;
  Write(serverRoot_ / Constants::FolderAddress() / "1" / FileOf("ui_assets"), damaged);
  AnswerResource(ResourceAnswer("1"));
  auto task = Load({"ui_assets"});
  ASSERT_TRUE(Complete(task));
  EXPECT_EQ(task->errorCode, EErrorCode::NetProblem);
  EXPECT_TRUE(log_.Contains("[Addressable]下载下来的AB包和CRC不匹配：" + FileOf("ui_assets")));
}

TEST_F(LoadSystemTest, MainManifestLoadsShareTheirKey) {
  Built packed = Build("100", {MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
  Write(fs::path(Constants::PackFolderPath()) / "groups.manifest", packed.manifest);
  auto fromPackage = loader_->LoadMainManifestFromApplication("100");
  // The key is the version and not the source, so asking for the file while the package load is
  // running returns that same task.
  EXPECT_EQ(loader_->LoadMainManifestFromFile("100"), fromPackage);
  // Loading from the package needs host steps to finish, whereas the file loads below are finished
  // when the call returns.
  EXPECT_FALSE(fromPackage->isCompleted);
  ASSERT_TRUE(StepUntil([&] { return fromPackage->isCompleted; }));
  ASSERT_TRUE(fromPackage->isCompletedSuccessfully);
  EXPECT_EQ(fromPackage->result->resourceVersion, "100");

  auto fromFile = loader_->LoadMainManifestFromFile("100");
  EXPECT_TRUE(fromFile->isCompletedSuccessfully) << "the package copy was written to the version folder";
  auto missing = loader_->LoadMainManifestFromFile("404");
  // Version 404 has no folder, so the task has already faulted when it is handed back, and it does
  // not stay in the map either.
  EXPECT_TRUE(missing->isFaulted);
  EXPECT_EQ(missing->errorCode, EErrorCode::FileLost);
  EXPECT_TRUE(loader_->_loadTaskMap.empty());
}


// A packaged bundle that fails its checksum, with no cached copy and no server to fetch it from,
// is damaged content: the load ends once as FileLost instead of a network fault retried for ever.
TEST_F(LoadSystemTest, ADamagedPackagedBundleWithNoDownloadSourceIsFileLost) {
  struct Case {
    const char* name;
    bool serverConfigured;
    EErrorCode expected;
  };
  // The bundle and its damage are the same in both cases. With no service to ask, trying again
  // cannot help, so the result is FileLost. With a service that names no domain, a later try could
  // still succeed, so it is NetProblem.
  const Case cases[] = {
      {"no update service", false, EErrorCode::FileLost},
      {"an update service to ask", true, EErrorCode::NetProblem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
    std::string damaged = built.files.at(FileOf("ui_assets"));
    damaged[damaged.size() / 2] ^= 0x20;
    Write(fs::path(Constants::PackFolderPath()) / FileOf("ui_assets"), damaged);
    // The settings object is shared, so the host is kept and put back; the second case needs it to
    // be set.
    std::string host = Constants::Setting()->updateServiceHost;
    if (!c.serverConfigured) Constants::Setting()->updateServiceHost.clear();
    AnswerResource(R"({"data": {"resourcesVersion": "1", "timeout": 10}})");
    // Both cases use the same file name, so without this the failed events would add up to two in
    // the second round.
    events.clear();
    auto task = Load({"ui_assets"});
    ASSERT_TRUE(Complete(task));
    Constants::Setting()->updateServiceHost = host;
    EXPECT_EQ(task->errorCode, c.expected);
    EXPECT_EQ(std::count(events.begin(), events.end(), "failed " + FileOf("ui_assets")), 1);
  }
  EXPECT_TRUE(log_.Contains("[Addressable]AB包已损坏且无法下载替换：" + FileOf("ui_assets")));
}

TEST_F(LoadSystemTest, InLocalModeADamagedOutputBundleIsFileLost) {
  // In local mode the output folder takes the place of the server. Fetching the same damaged file
  // again would change nothing, so the load ends as FileLost where a real download with a wrong
  // checksum gives NetProblem.
  Constants::Setting()->mode = EMode::Local;
  UseManifest({MakeBundle("ui_assets", {{"assets/a.txt", "a"}})});
  std::string damaged = built.files.at(FileOf("ui_assets"));
  damaged[damaged.size() / 2] ^= 0x20;
  Write(fs::path(Constants::OutputFolderPath()) / Constants::FolderAddress() / "1" / FileOf("ui_assets"), damaged);
  auto task = Load({"ui_assets"});
  ASSERT_TRUE(Complete(task));
  // The mode lives in the shared settings, so it is set back once the load is done.
  Constants::Setting()->mode = EMode::PrivateServer;
  EXPECT_EQ(task->errorCode, EErrorCode::FileLost);
  EXPECT_TRUE(log_.Contains("[Addressable]下载下来的AB包和CRC不匹配：" + FileOf("ui_assets")));
}

}  // namespace
}  // namespace OSTREL::Addressable::test
