#pragma once
// The download queue: the downloads of single-file loads wait first in, first out, and at most
// maxExecutableRequestCount run at once. It publishes each download's start and end, reports them
// to tracking, measures the overall speed once a second, and cancels everything pending when one
// download fails, when no byte has arrived for longer than the time-out, or at teardown.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "assets/download_events.h"
#include "assets/single_file_load_task.h"
#include "assets/sub_system.h"
#include "engine/core/routine.h"
#include "foundation/timer_tasks.h"

namespace engine {
class HttpClient;
}

namespace OSTREL::Addressable {

class DownloaderUtility;

class DownloaderSystem : public SubSystem {
 public:
  explicit DownloaderSystem(AddressableSystem& system);
  // Cancels what is pending without events and waits until no transfer thread reaches this queue.
  ~DownloaderSystem() override;

  DownloaderUtility* Utility = nullptr;
  // Bytes reported during the last whole second.
  int64_t downloadedByteCountPerSecond = 0;

  // Readable from transfer threads.
  int DownloadingTaskCount() const { return _downloadingTaskCount.load(); }

  // Gives the task a downloader of kind T and queues it.
  template <class T>
  void CreateDownloader(const std::shared_ptr<SingleFileLoadTask>& task) {
    static_assert(std::is_base_of_v<Downloader, T>, "a downloader kind derives from Downloader");
    if (!task || IsQueued(*task)) {
      LogError("[Addressable]下载任务已在队列中，需要检查代码");
      return;
    }
    task->downloader = std::make_unique<T>();
    task->downloader->Initialize(*task, *this);
    _waitingTasks.push_back(task);
    Log("[Addressable]创建下载任务：" + task->downloader->Url());
  }

  // Announces the start, runs the downloader's request routine and sends the final event.
  engine::Routine Download(std::shared_ptr<SingleFileLoadTask> task);

  void OnUpdate();
  void OnDestroy();
  void OnStarted(const DownloadEvents::StartedEvent& e);
  void OnFailed(const DownloadEvents::FailedEvent& e);
  void OnSucceed(const DownloadEvents::SucceedEvent& e);
  void OnSpeedUpdateEvent(const DownloadEvents::SpeedUpdateEvent& e);
  void ExecuteCancel(const DownloadEvents::ExecuteCancelEvent& e);
  // The one-second speed tick, a repeat task of the architecture's timer.
  void UpdateSpeed();

  engine::HttpClient& Client() const;
  const std::vector<std::shared_ptr<SingleFileLoadTask>>& WaitingTasks() const { return _waitingTasks; }
  const std::vector<std::shared_ptr<SingleFileLoadTask>>& DownloadingTasks() const {
    return _downloadingTasks;
  }
  float TimeoutTimer() const { return _timeoutTimer; }

  // A transfer thread that reaches this queue is counted from before it starts until after its
  // last access, so that the queue is not destroyed under it.
  void BeginTransfer();
  void EndTransfer();

 private:
  void CancelAll(EErrorCode code, const DownloadError& error);
  bool IsQueued(const SingleFileLoadTask& task) const;
  void Remove(std::vector<std::shared_ptr<SingleFileLoadTask>>& list, const SingleFileLoadTask& task);

  std::shared_ptr<RepeatTask> _speedTask;
  float _timeoutTimer = 0.0f;
  std::atomic<int64_t> _downloadedByteCountPerSecondCache{0};
  std::vector<std::shared_ptr<SingleFileLoadTask>> _waitingTasks;
  std::vector<std::shared_ptr<SingleFileLoadTask>> _downloadingTasks;
  std::atomic<int> _downloadingTaskCount{0};

  std::mutex _transferMutex;
  std::condition_variable _transferEnded;
  int _transfers = 0;
};

}  // namespace OSTREL::Addressable
