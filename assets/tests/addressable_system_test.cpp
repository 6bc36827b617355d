/*
 * Tests how the asset system turns requests for bundles into single loads and reports their
 * outcome over the event bus. The load system is replaced by a fake that keeps one task per bundle
 * file and never finishes a load by itself; a test ends loads by hand through Succeed and Fail, in
 * the order it wants to examine. SetUp describes a small set of bundles with dependencies and
 * records the end of each request in multi_ as text such as "r0 succeed", where the number is the
 * request's place in requests_.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_bundle_utility.h"
#include "assets/downloader_utility.h"
#include "assets/i_load_system.h"
#include "assets/main_manifest.h"
#include "assets/multiple_asset_bundle_load_task.h"
#include "assets/tests/asset_system_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

using namespace OSTREL::Addressable;
using OSTREL::Addressable::test::AssetSystemFixture;
using OSTREL::Addressable::test::FakeLoadTask;
using OSTREL::Addressable::test::HeldDownloader;
using OSTREL::Addressable::test::TestArchitecture;

namespace {

// Keeps one load per bundle file name, as the load scheduler does.
class FakeLoadSystem : public ILoadSystem {
 public:
  // Adds one entry per frame, which the frame order test compares with the queue's event. The
  // vector is captured by reference and must outlive the update event.
  explicit FakeLoadSystem(AddressableSystem& system, std::vector<std::string>& frames) {
    system.onUpdate.Add([&frames] { frames.push_back("load system"); });
  }

  std::shared_ptr<SingleFileLoadTask> GetLoadAssetBundleWithoutDependenciesTask(
      bool, const MainManifest& mainManifest, const GroupManifest& manifest,
      const std::shared_ptr<MultipleAssetBundleLoadTask>& mainTask) override {
    // The key joins name and checksum. Bundles in these tests have the checksum 1, so c_assets
    // becomes c_assets_1, the name the tests pass to Succeed and Fail.
    std::string fileName = std::string(manifest.name) + "_" + std::to_string(manifest.crc);
    // Indexing inserts an empty pointer for a new name, so the first request makes the task and
    // later ones get the same task back.
    std::shared_ptr<FakeLoadTask>& task = tasks[fileName];
    if (!task) task = std::make_shared<FakeLoadTask>(manifest, mainManifest.resourceVersion);
    task->AddMainTask(mainTask);
    return task;
  }

  std::map<std::string, std::shared_ptr<FakeLoadTask>> tasks;
};

class AddressableSystemTest : public AssetSystemFixture {
 protected:
  void BeforeAssetSystem() override {
    // The factory must be in place before the asset system is built, hence this hook. The system
    // owns the fake; load_ only points at it and is invalid once loadSystem is reset.
    AddressableSystem::SetLoadSystemFactory([this](AddressableSystem& system) {
      auto load = std::make_unique<FakeLoadSystem>(system, frames_);
      load_ = load.get();
      return load;
    });
  }

  void SetUp() override {
    AssetSystemFixture::SetUp();
    main_.resourceVersion = "1.0";
    // Each size adds to its own decimal digit for c, a and b, so a total shows what was counted:
    // 1110 is each of them once, while a second c would make it 1120.
    Bundle("c_assets", 10, {});
    Bundle("a_assets", 100, {"c_assets"});
    Bundle("b_assets", 1000, {"c_assets", "unknown_assets"});
    Bundle("d_assets", 5, {"a_assets"});
    Bundle("ui_assets", 7, {"c_assets"});
    Bundle("ui_scenes", 3, {"b_assets"});
    system_->RegisterEvent<MultipleFilesLoadEvents::SucceedEvent>(
        [this](const MultipleFilesLoadEvents::SucceedEvent& e) {
          multi_.push_back(Id(e.task) + " succeed");
        });
    system_->RegisterEvent<MultipleFilesLoadEvents::FailedEvent>(
        [this](const MultipleFilesLoadEvents::FailedEvent& e) {
          multi_.push_back(Id(e.task) + " failed " + ToString(e.task->errorCode));
        });
  }

  void Bundle(const std::string& name, int64_t size, std::vector<std::string> dependencies) {
    std::vector<std::string_view> names(dependencies.begin(), dependencies.end());
    GroupManifest m;
    m.name = name;
    m.crc = 1;
    m.size = size;
    m.dependencies = names;
    // m holds views of the arguments, which do not outlive the call, so the manifest map must
    // refer to the kept copy for both key and pointer. Entries of a std::map do not move, so
    // adding more bundles leaves these pointers valid.
    const GroupManifest& kept = *(bundles_[name] = m);
    main_.manifestMap[kept.name] = &kept;
  }

  std::vector<const GroupManifest*> Set(std::initializer_list<const char*> names) {
    std::vector<const GroupManifest*> set;
    for (const char* n : names) set.push_back(&*bundles_.at(n));
    return set;
  }

  static std::vector<std::string> SubNames(const MultipleFilesLoadTask& task) {
    std::vector<std::string> names;
    for (const auto& sub : task.subTasks) names.push_back(sub->fileName);
    return names;
  }

  std::string Id(const std::shared_ptr<MultipleFilesLoadTask>& task) const {
    // Matches by identity and gives r0 for the first request. A task not yet listed, as during the
    // call that creates it, gives a question mark.
    for (size_t i = 0; i < requests_.size(); ++i)
      if (requests_[i] == task) return "r" + std::to_string(i);
    return "?";
  }

  std::shared_ptr<MultipleAssetBundleLoadTask> Request(std::initializer_list<const char*> names) {
    auto request = system_->LoadAssetBundlesWithDependencies(true, main_, Set(names));
    requests_.push_back(request);
    return request;
  }

  // Ends a bundle load as the load scheduler does, through the bus.
  void Succeed(const std::string& fileName) {
    // Throws for a bundle that was never requested, so a mistyped name ends the test at once.
    std::shared_ptr<FakeLoadTask> task = load_->tasks.at(fileName);
    // The result and the full byte count are set before success is announced, so a request that
    // completes on that event finds both in place.
    task->result = std::make_shared<AssetBundle>();
    task->OnProgress(task->totalByteCount);
    system_->SendEvent(SingleFileProgressEvent{task});
    task->OnSucceed();
    system_->SendEvent(SingleFileLoadEvents::SucceedEvent{task});
  }
  void Fail(const std::string& fileName, EErrorCode code) {
    std::shared_ptr<FakeLoadTask> task = load_->tasks.at(fileName);
    task->OnDownloadFailed(code);
    system_->SendEvent(SingleFileLoadEvents::FailedEvent{task});
  }

  MainManifest main_;
  std::map<std::string, GroupManifestCopy> bundles_;
  FakeLoadSystem* load_ = nullptr;
  std::vector<std::string> frames_;
  std::vector<std::shared_ptr<MultipleFilesLoadTask>> requests_;
  std::vector<std::string> multi_;
};

}  // namespace

TEST_F(AddressableSystemTest, InitBuildsTheHostTheUtilitiesAndTheInstance) {
  EXPECT_EQ(AddressableSystem::Instance(), system_);
  engine::GameObject* host = engine::GameObject::Find(AddressableSystem::kHostName);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetComponent<AddressableSystem::AddressableSystemScript>(), system_->behaviour.Get());
  engine::arch::IArchitecture* architecture = TestArchitecture::Interface();
  // Compares pointers: the architecture must hand out the very objects that the system and the
  // queue hold, not second instances.
  EXPECT_EQ(architecture->GetUtility<AssetBundleUtility>(), system_->assetBundleUtility);
  EXPECT_NE(system_->assetBundleUtility, nullptr);
  EXPECT_EQ(architecture->GetUtility<DownloaderUtility>(), queue_->Utility);
  EXPECT_NE(queue_->Utility, nullptr);
  EXPECT_NE(system_->loadSystem, nullptr);

  // Ending the architecture removes the instance and the host object at once; no frame is stepped
  // before the checks.
  TestArchitecture::ResetForTests();
  EXPECT_EQ(AddressableSystem::Instance(), nullptr);
  EXPECT_EQ(engine::GameObject::Find(AddressableSystem::kHostName), nullptr);
}

TEST_F(AddressableSystemTest, EachFrameRunsTheQueueBeforeTheLoadSystem) {
  // The queue leaves no mark per frame, so the start of a download stands in for its turn.
  system_->RegisterEvent<DownloadEvents::StartedEvent>(
      [this](const DownloadEvents::StartedEvent&) { frames_.push_back("queue started a download"); });
  auto task = NewTask("x");
  queue_->CreateDownloader<HeldDownloader>(task);
  host_.Step();
  EXPECT_EQ(frames_, (std::vector<std::string>{"queue started a download", "load system"}));
}

TEST_F(AddressableSystemTest, NeedLoadMapCountsEachBundleOnceWithDependenciesFirst) {
  struct Case {
    std::vector<const char*> request;
    std::vector<std::string> names;
    int64_t total;
  };
  // Worked sums: a needs c, so 100 + 10 = 110; a and b share c, so 10 + 100 + 1000 = 1110, with
  // the unknown dependency left out; d needs a, so 5 + 100 = 105. The order in which a and c are
  // requested does not change the result.
  const Case cases[] = {
      {{"a_assets"}, {"c_assets", "a_assets"}, 110},
      // A shared dependency and an unknown one.
      {{"a_assets", "b_assets"}, {"c_assets", "a_assets", "b_assets"}, 1110},
      // A requested bundle that is also a dependency of another.
      {{"c_assets", "a_assets"}, {"c_assets", "a_assets"}, 110},
      {{"a_assets", "c_assets"}, {"c_assets", "a_assets"}, 110},
      // Dependencies are read one level deep: d needs a, whose own c is not followed.
      {{"d_assets"}, {"a_assets", "d_assets"}, 105},
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<const GroupManifest*> set;
    for (const char* n : c.request) set.push_back(&*bundles_.at(n));
    // Starts at -1 so that the empty request passes only if the total is really set to 0.
    int64_t total = -1;
    AssetBundleUtility::ManifestMap map = AssetBundleUtility::GetNeedLoadManifestMap(main_, set, total);
    std::vector<std::string> names;
    // Walks the map in its own order, which is the load order and not alphabetical: c_assets comes
    // before a_assets.
    for (const auto& [name, manifest] : map) names.push_back(name);
    EXPECT_EQ(names, c.names) << c.total;
    EXPECT_EQ(total, c.total);
  }
}

TEST_F(AddressableSystemTest, RequestsShareSingleLoadsAndHearOfTheirOutcome) {
  auto first = Request({"a_assets", "b_assets"});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SubNames(*first), (std::vector<std::string>{"c_assets_1", "a_assets_1", "b_assets_1"}));
  EXPECT_EQ(first->totalByteCount, 1110);
  auto second = Request({"b_assets"});
  EXPECT_EQ(SubNames(*second), (std::vector<std::string>{"c_assets_1", "b_assets_1"}));
  // The two requests list 3 + 2 = 5 sub-tasks but share c and b, so only three loads exist.
  EXPECT_EQ(load_->tasks.size(), 3u);
  // A load already started by the first request is left to run.
  EXPECT_EQ(load_->tasks.at("c_assets_1")->memoryLoads, 1);
  EXPECT_EQ(load_->tasks.at("b_assets_1")->LiveMainTasks().size(), 2u);

  // One finished load counts for both requests: each gains the 10 bytes of c.
  Succeed("c_assets_1");
  EXPECT_EQ(first->loadedByteCount, 10);
  EXPECT_EQ(second->loadedByteCount, 10);
  Succeed("b_assets_1");
  // The second request ends first, since it needs only c and b; the first still waits for a.
  EXPECT_EQ(multi_, std::vector<std::string>{"r1 succeed"});
  EXPECT_EQ(second->results.size(), 2u);
  Succeed("a_assets_1");
  EXPECT_EQ(multi_, (std::vector<std::string>{"r1 succeed", "r0 succeed"}));
  EXPECT_TRUE(first->isCompleteSuccessfully);
  EXPECT_EQ(first->results.size(), 3u);
  EXPECT_EQ(first->loadedByteCount, 1110);
}

TEST_F(AddressableSystemTest, TheFirstFailedSubTaskEndsTheRequestWithItsCode) {
  auto first = Request({"a_assets", "b_assets"});
  auto second = Request({"c_assets"});
  // Both requests contain c, so this one failure ends both. The later failure of b and success of
  // a reach a request that is already over and must add no event and leave its code as it was.
  Fail("c_assets_1", EErrorCode::DiskFull);
  Fail("b_assets_1", EErrorCode::NetProblem);
  Succeed("a_assets_1");
  EXPECT_EQ(multi_, (std::vector<std::string>{"r0 failed DiskFull", "r1 failed DiskFull"}));
  EXPECT_TRUE(first->isFaulted);
  EXPECT_EQ(first->failedSubTask, load_->tasks.at("c_assets_1"));
  EXPECT_EQ(first->errorCode, EErrorCode::DiskFull);
}

TEST_F(AddressableSystemTest, ARequestByNameTakesTheScenesBundleFirst) {
  requests_.push_back(system_->LoadAssetBundleWithDependencies(true, main_, "ui"));
  ASSERT_NE(requests_.back(), nullptr);
  // ui stands for ui_scenes and ui_assets, each preceded by its dependency: b before the scenes, c
  // before the assets. That b itself depends on c moves nothing, as dependencies go one level
  // deep.
  EXPECT_EQ(SubNames(*requests_.back()),
            (std::vector<std::string>{"b_assets_1", "ui_scenes_1", "c_assets_1", "ui_assets_1"}));
  EXPECT_EQ(system_->LoadAssetBundleWithDependencies(true, main_, "nothing"), nullptr);
  // A full bundle name selects that bundle alone, without the scenes bundle of the same group.
  EXPECT_EQ(SubNames(*system_->LoadAssetBundleWithDependencies(true, main_, "ui_assets")),
            (std::vector<std::string>{"c_assets_1", "ui_assets_1"}));
}

TEST_F(AddressableSystemTest, AnEmptyRequestCompletesAtOnce) {
  auto request = Request({});
  EXPECT_TRUE(request->isCompleteSuccessfully);
  // Within the call, before the request is returned.
  ASSERT_EQ(multi_.size(), 1u);
  // The event comes before Request has stored the task, so its id is still a question mark and
  // only the ending is compared.
  EXPECT_TRUE(multi_[0].ends_with(" succeed"));
}

TEST_F(AddressableSystemTest, WithoutALoadSystemBundleRequestsAreRefused) {
  // load_ points at a destroyed object from here on, so this test must not use Succeed or Fail.
  system_->loadSystem.reset();
  engine::LogCapture capture;
  EXPECT_EQ(system_->LoadAssetBundlesWithDependencies(true, main_, Set({"a_assets"})), nullptr);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}
