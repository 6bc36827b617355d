/*
 * Moves tasks from a waiting list to a running list as slots come free, with one coroutine for
 * each running download. OnUpdate drives it: the HTTP client hands over finished transfers, then
 * stalls are checked, then free slots are filled. Download and CancelAll change no list
 * themselves; they send events, and the handlers registered in the constructor remove tasks, log
 * and track. No lock guards the two lists; other threads are limited to the atomics and the
 * mutex-guarded transfer count.
 */
#include "assets/downloader_system.h"

#include <algorithm>

#include "assets/addressable_hooks.h"
#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "assets/downloader_utility.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "foundation/timer_system.h"

namespace OSTREL::Addressable {
namespace {

constexpr int kDefaultMaxExecutableRequestCount = 4;

DownloadError NewError(std::string_view message) { return {"Exception", std::string(message)}; }

}  // namespace

DownloaderSystem::DownloaderSystem(AddressableSystem& root) : SubSystem(root) {
  Utility = root.GetUtility<DownloaderUtility>();
  RegisterEvent<DownloadEvents::StartedEvent>([this](const auto& e) { OnStarted(e); });
  RegisterEvent<DownloadEvents::FailedEvent>([this](const auto& e) { OnFailed(e); });
  RegisterEvent<DownloadEvents::SucceedEvent>([this](const auto& e) { OnSucceed(e); });
  RegisterEvent<DownloadEvents::SpeedUpdateEvent>([this](const auto& e) { OnSpeedUpdateEvent(e); });
  RegisterEvent<DownloadEvents::ExecuteCancelEvent>([this](const auto& e) { ExecuteCancel(e); });
  if (TimerSystem* timer = root.GetSystem<TimerSystem>()) {
    // The tick also empties the byte cache that the stall check in OnUpdate reads, so it matters
    // for more than the displayed speed.
    _speedTask = timer->AddRepeatTask(
        1.0f, [this] { UpdateSpeed(); }, false, 0);
  } else {
    LogError("[Addressable]TimerSystem必须在AddressableSystem之前注册，下载速度不会更新");
  }
  root.onDestroy.Add([this] { OnDestroy(); });
  root.onUpdate.Add([this] { OnUpdate(); });
}

// The timer callback holds `this`, so it is unregistered first. Downloaders are marked directly
// because ExecuteCancel would send events and change the lists during the walk. The wait comes
// after the cancellations; a BeginTransfer without its EndTransfer would block here for good.
DownloaderSystem::~DownloaderSystem() {
  if (_speedTask) _speedTask->UnRegister();
  for (auto* list : {&_downloadingTasks, &_waitingTasks})
    for (const auto& task : *list)
      if (task->downloader && !task->downloader->isCanceled)
        task->downloader->MarkCancel(EErrorCode::NetProblem, NewError(Constants::USER_ABORTED));
  std::unique_lock lock(_transferMutex);
  _transferEnded.wait(lock, [this] { return _transfers == 0; });
}

engine::HttpClient& DownloaderSystem::Client() const { return engine::HttpClient::Default(); }

void DownloaderSystem::BeginTransfer() {
  std::lock_guard lock(_transferMutex);
  ++_transfers;
}

void DownloaderSystem::EndTransfer() {
  // Notified under the lock: once the count reaches zero the destructor may go on and destroy the
  // condition variable, which must not happen while it is still being notified.
  std::lock_guard lock(_transferMutex);
  --_transfers;
  _transferEnded.notify_all();
}

bool DownloaderSystem::IsQueued(const SingleFileLoadTask& task) const {
  auto is = [&task](const std::shared_ptr<SingleFileLoadTask>& t) { return t.get() == &task; };
  return std::any_of(_waitingTasks.begin(), _waitingTasks.end(), is) ||
         std::any_of(_downloadingTasks.begin(), _downloadingTasks.end(), is);
}

void DownloaderSystem::Remove(std::vector<std::shared_ptr<SingleFileLoadTask>>& list,
                              const SingleFileLoadTask& task) {
  std::erase_if(list, [&task](const std::shared_ptr<SingleFileLoadTask>& t) { return t.get() == &task; });
  _downloadingTaskCount = static_cast<int>(_downloadingTasks.size());
}

void DownloaderSystem::UpdateSpeed() {
  // Read and zeroed in one atomic step, so bytes added meanwhile by another thread count for this
  // second or the next and are not lost.
  downloadedByteCountPerSecond = _downloadedByteCountPerSecondCache.exchange(0);
}

void DownloaderSystem::OnUpdate() {
  // Finished transfers hand their outcomes over here, before the routines look at them.
  Client().Poll();

  // The cache keeps its value until the next tick, so the stall time runs from that tick, not from
  // the last bytes. Bytes arriving 0.3 s after a tick hold the timer at 0 for about 0.7 s more.
  if (!_downloadingTasks.empty() && _downloadedByteCountPerSecondCache.load() == 0) {
    _timeoutTimer += engine::Time::DeltaTime();
  } else {
    _timeoutTimer = 0.0f;
  }
  if (_timeoutTimer > AddressableHooks::Timeout())
    CancelAll(EErrorCode::NetProblem, NewError(Constants::LONG_TIME_NO_DOWNLOADED_BYTE));

  AddressableSettings* settings = Constants::Setting();
  // A negative setting is raised to 0, which starts nothing; cast directly to size_t it would
  // become a huge limit.
  const size_t max = static_cast<size_t>(
      std::max(0, settings ? settings->MaxExecutableRequestCount() : kDefaultMaxExecutableRequestCount));
  while (_downloadingTasks.size() < max && !_waitingTasks.empty()) {
    // With a limit of 4, two running and five waiting, n is min(2, 5) = 2. The outer loop looks
    // again in case a download ended at once and freed its slot.
    size_t n = std::min(max - _downloadingTasks.size(), _waitingTasks.size());
    // A download that fails at once cancels those still waiting, which ends the filling.
    for (size_t i = 0; i < n && !_waitingTasks.empty(); ++i) {
      // Copied before the erase, and put on the running list before its routine starts, because
      // OnSucceed and OnFailed ignore a task that is not on that list.
      std::shared_ptr<SingleFileLoadTask> task = _waitingTasks.front();
      _waitingTasks.erase(_waitingTasks.begin());
      _downloadingTasks.push_back(task);
      _downloadingTaskCount = static_cast<int>(_downloadingTasks.size());
      engine::RoutineHandle handle = StartCoroutine(Download(task));
      task->coroutineMap[ECoroutineStep::Download] = handle;
    }
  }
}

// Taking the task by value makes the coroutine frame a co-owner, which keeps the task alive across
// the co_await even after the lists drop it.
engine::Routine DownloaderSystem::Download(std::shared_ptr<SingleFileLoadTask> task) {
  Downloader* d = task ? task->downloader.get() : nullptr;
  if (!d) {
    LogError("[Addressable]没有下载器，不能执行下载，需要检查代码");
    co_return;
  }
  if (d->isCompleted || d->isCompletedSuccessfully) {
    LogError("[Addressable]已下载完毕，不应该再执行下载，需要检查代码：" + d->Url());
    co_return;
  }
  if (d->isStarted) {
    LogError("[Addressable]不能重复触发下载，需要检查代码：" + d->Url());
    co_return;
  }
  if (d->isCanceled) {
    LogError("[Addressable]不应该执行下载却执行了下载，需要检查代码：" + d->Url());
    co_return;
  }
  SendEvent(DownloadEvents::StartedEvent{task});
  // Named: this compiler mishandles temporaries with destructors in a co_await operand.
  engine::Routine request = d->SendRequest();
  co_await std::move(request);
  if (!d->isFaulted) {
    SendEvent(DownloadEvents::SucceedEvent{task});
    co_return;
  }
  // The failure is announced before the others are cancelled, so OnFailed handles this task with
  // its own reason while it is still on the running list.
  DownloadError reason = d->failedException.value_or(DownloadError{});
  SendEvent(DownloadEvents::FailedEvent{task, reason});
  CancelAll(d->errorCode, reason);
}

void DownloaderSystem::CancelAll(EErrorCode code, const DownloadError& error) {
  // Each cancellation takes its task off its list, so the walk goes over copies, last first.
  for (auto* list : {&_downloadingTasks, &_waitingTasks}) {
    std::vector<std::shared_ptr<SingleFileLoadTask>> tasks = *list;
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) {
      const Downloader* d = (*it)->downloader.get();
      // Checked on every turn, since a listener of an earlier event may have cancelled a later
      // task. Skipping completed downloads also keeps Download from stopping its own routine
      // through CancelAll.
      if (!d || d->isCompleted || d->isCanceled) continue;
      SendEvent(DownloadEvents::ExecuteCancelEvent{*it, code, error});
    }
  }
}

void DownloaderSystem::OnDestroy() { CancelAll(EErrorCode::NetProblem, NewError(Constants::USER_ABORTED)); }

void DownloaderSystem::OnStarted(const DownloadEvents::StartedEvent& e) {
  if (!e.task || !e.task->downloader) return;
  Log("[Addressable]开始下载任务：" + e.task->downloader->Url());
  if (Utility) Utility->TrackDownloadStart(*e.task->downloader);
}

void DownloaderSystem::OnSucceed(const DownloadEvents::SucceedEvent& e) {
  if (std::find(_downloadingTasks.begin(), _downloadingTasks.end(), e.task) == _downloadingTasks.end())
    return;
  Log("[Addressable]下载任务成功：" + e.task->downloader->Url() + "，并保存文件到：" + e.task->localPath);
  if (Utility) Utility->TrackDownloadSucceed(*e.task->downloader);
  Remove(_downloadingTasks, *e.task);
}

void DownloaderSystem::OnFailed(const DownloadEvents::FailedEvent& e) {
  // ExecuteCancel takes a cancelled task off its list before sending FailedEvent, so such a task
  // returns here, and only a request's own failure is logged and tracked.
  if (std::find(_downloadingTasks.begin(), _downloadingTasks.end(), e.task) == _downloadingTasks.end())
    return;
  const Downloader& d = *e.task->downloader;
  if (d.isStarted) {
    Log("[Addressable]下载任务失败：" + d.Url() + "，失败原因为：" + e.failedReason.message);
    if (Utility) Utility->TrackDownloadFailed(d, e.failedReason.message);
  }
  Remove(_downloadingTasks, *e.task);
}

void DownloaderSystem::OnSpeedUpdateEvent(const DownloadEvents::SpeedUpdateEvent& e) {
  _downloadedByteCountPerSecondCache.fetch_add(e.downloadByteCountPerSecond);
}

void DownloaderSystem::ExecuteCancel(const DownloadEvents::ExecuteCancelEvent& e) {
  if (!e.task || !e.task->downloader) return;
  Downloader& d = *e.task->downloader;
  d.MarkCancel(e.errorCode, e.cancelReason);
  // isStarted tells which list holds the task. Stopping the routine of a started download keeps
  // Download from sending a final event of its own; the FailedEvent below takes its place.
  if (d.isStarted) {
    Remove(_downloadingTasks, *e.task);
    auto it = e.task->coroutineMap.find(ECoroutineStep::Download);
    if (it != e.task->coroutineMap.end()) StopCoroutine(it->second);
  } else {
    Remove(_waitingTasks, *e.task);
  }
  SendEvent(DownloadEvents::FailedEvent{e.task, e.cancelReason});
}

}  // namespace OSTREL::Addressable
