#pragma once
// The load of one file (a bundle or the main manifest) as the load scheduler, the download queue
// and the asset system share it: its paths, its download domains and downloader, the routines of
// its steps, the multi-file loads waiting on it, and how it ended.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/addressable_enums.h"
#include "assets/downloader.h"
#include "engine/core/routine.h"

namespace OSTREL::Addressable {

class LoadSystem;
class MainManifest;
class MultipleFilesLoadTask;

// The kind of a queued step of a load; also the key of the routine running it.
enum class ECoroutineStep : int32_t { LoadFromApplication = 0, GetServerDomains = 1, Download = 2 };

class SingleFileLoadTask : public std::enable_shared_from_this<SingleFileLoadTask> {
 public:
  SingleFileLoadTask(LoadSystem* system, std::string fileName);
  virtual ~SingleFileLoadTask();
  SingleFileLoadTask(const SingleFileLoadTask&) = delete;
  SingleFileLoadTask& operator=(const SingleFileLoadTask&) = delete;

  LoadSystem* system = nullptr;
  // Held weakly: the multi-file loads own their sub-tasks.
  std::vector<std::weak_ptr<MultipleFilesLoadTask>> mainTasks;
  std::map<ECoroutineStep, engine::RoutineHandle> coroutineMap;
  // Filled by the server-list step; none or empty means `address` is the whole URL.
  std::optional<std::vector<std::string>> serverDomains;
  std::unique_ptr<Downloader> downloader;
  const MainManifest* mainManifest = nullptr;
  std::string fileName;
  std::string localPath;
  std::string packPath;
  std::string packUrl;
  std::string address;
  int64_t loadedByteCount = 0;
  // Below 0 when no size is known.
  int64_t totalByteCount = -1;
  bool allowDownload = false;
  bool isStarted = false;
  bool isCompleted = false;
  bool isCompletedSuccessfully = false;
  bool isFaulted = false;
  bool isCanceled = false;
  EErrorCode errorCode = EErrorCode::None;

  // Adds the multi-file load unless it waits on this task already.
  void AddMainTask(const std::shared_ptr<MultipleFilesLoadTask>& mainTask);
  // The multi-file loads still alive, in the order they were added.
  std::vector<std::shared_ptr<MultipleFilesLoadTask>> LiveMainTasks() const;

  virtual void LoadFromMemory() = 0;
  virtual void LoadFromFile() = 0;
  virtual engine::Routine LoadFromApplication() = 0;
  virtual void OnSucceed() = 0;
  virtual void OnProgress(int64_t loadedBytes) = 0;
  virtual void OnLoadFromMemoryFailed() = 0;
  virtual void OnLoadFromFileFailed(EErrorCode code) = 0;
  virtual void OnLoadFromApplicationFailed(EErrorCode code) = 0;
  virtual void OnDownloadSucceed() = 0;
  virtual void OnDownloadFailed(EErrorCode code) = 0;
  virtual void Cancel(EErrorCode code) = 0;
};

}  // namespace OSTREL::Addressable
