#pragma once
// Turns the load of one file into its chain of attempts: a bundle from memory, a local file of the
// current (or an older) resource version, the application package, then a download server; the
// main manifest from a local file, the package or a server archive. Requests for one file share
// one task; package copies and server lookups run one at a time through a queue of steps; a
// failed download cancels every queued step. Everything talks over the architecture's events.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/download_events.h"
#include "assets/i_load_system.h"
#include "assets/load_events.h"
#include "assets/single_file_load_task.h"
#include "assets/sub_system.h"
#include "engine/core/routine.h"

namespace OSTREL::Addressable {

class AssetBundleUtility;
class DownloaderSystem;
class SingleMainManifestLoadTask;

class LoadSystem : public SubSystem, public ILoadSystem {
 public:
  // A queued step: its routine, its kind and the task it works for.
  class ObstructedCoroutine {
   public:
    ObstructedCoroutine(engine::Routine enumerator, ECoroutineStep step,
                        std::shared_ptr<SingleFileLoadTask> task)
        : enumerator(std::move(enumerator)), step(step), task(std::move(task)) {}
    engine::Routine enumerator;
    ECoroutineStep step;
    std::shared_ptr<SingleFileLoadTask> task;
  };

  static constexpr const char* kMainManifestName = "groups.manifest";
  static constexpr const char* kMainManifestArchiveName = "groups.zip";

  // Needs the download queue, which the asset system makes first.
  explicit LoadSystem(AddressableSystem& system);
  ~LoadSystem() override;

  // Makes the asset system build this scheduler when it initialises.
  static void Install();

  std::map<std::string, std::shared_ptr<SingleFileLoadTask>> _loadTaskMap;
  DownloaderSystem* downloaderSystem = nullptr;
  std::vector<std::shared_ptr<ObstructedCoroutine>> _waitCoroutines;
  std::shared_ptr<ObstructedCoroutine> _runningCoroutine;
  AssetBundleUtility* assetBundleUtility = nullptr;

  std::shared_ptr<SingleFileLoadTask> GetLoadAssetBundleWithoutDependenciesTask(
      bool allowDownload, const MainManifest& mainManifest, const GroupManifest& manifest,
      const std::shared_ptr<MultipleAssetBundleLoadTask>& mainTask) override;

  // Each answers the shared task of the main manifest; the file load has ended when it returns,
  // the others end on later frames.
  std::shared_ptr<SingleMainManifestLoadTask> LoadMainManifestFromFile(const std::string& version);
  std::shared_ptr<SingleMainManifestLoadTask> LoadMainManifestFromApplication(const std::string& version);
  std::shared_ptr<SingleMainManifestLoadTask> LoadMainManifestFromOutside(const std::string& version);

  // The server-list step: the local domains, or the update service's download domains.
  engine::Routine GetServerDomains(std::shared_ptr<SingleFileLoadTask> task);
  // Queues a step; it starts on a later frame, after the steps queued before it.
  void Enqueue(engine::Routine routine, ECoroutineStep step, std::shared_ptr<SingleFileLoadTask> task);

  void OnUpdate();
  void OnLoadFromMemoryFailed(const SingleFileLoadEvents::FromMemoryFailedEvent& e);
  void OnLoadFromFileFailed(const SingleFileLoadEvents::FromFileFailedEvent& e);
  void OnLoadFromApplicationFailed(const SingleFileLoadEvents::FromApplicationFailedEvent& e);
  void OnGetServerDomainsSucceed(const SingleFileLoadEvents::GetServerDomainsSucceedEvent& e);
  void OnLoadSucceed(const SingleFileLoadEvents::SucceedEvent& e);
  void OnLoadFailed(const SingleFileLoadEvents::FailedEvent& e);
  void OnDownloadSucceed(const DownloadEvents::SucceedEvent& e);
  void OnDownloadFailed(const DownloadEvents::FailedEvent& e);

  // The endings every task kind shares; each is ignored once the task has ended.
  static void EndSucceeded(SingleFileLoadTask& task);
  static void EndFaulted(SingleFileLoadTask& task, EErrorCode code);
  static void EndCanceled(SingleFileLoadTask& task, EErrorCode code);
  // The package step's copy: refused by the space check (reported to the task as DiskFull), not
  // received or not written, or written to the task's localPath.
  enum class PackageCopy { Refused, Missing, Written };
  static engine::Routine CopyFromPackage(std::shared_ptr<SingleFileLoadTask> task,
                                         std::shared_ptr<PackageCopy> outcome);
  // Marks the task failed with the code without announcing it.
  static void MarkFaulted(SingleFileLoadTask& task, EErrorCode code);
  static void ReportProgress(SingleFileLoadTask& task, int64_t loadedBytes);

 private:
  engine::Routine RunStep(std::shared_ptr<ObstructedCoroutine> step);
  // True while `task` is the live task of its file name.
  bool IsLive(const SingleFileLoadTask& task) const;
  void Forget(const SingleFileLoadTask& task);
  std::shared_ptr<SingleMainManifestLoadTask> FindMainManifestTask(const std::string& key) const;

  int _updateId = 0;
};

}  // namespace OSTREL::Addressable
