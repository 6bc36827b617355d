/*
 * Runs one web request as a coroutine that wakes once a frame, reports progress and speed, and
 * writes the body to disk when the request has succeeded. Failures are recorded through
 * MarkFailed, while MarkCancel can stop the loop from outside by setting isCanceled. Each way out
 * of SendRequest passes EndRequest, the counterpart of BeginRequest.
 */
#include "assets/unity_web_request_downloader.h"

#include "assets/addressable_hooks.h"
#include "assets/constants.h"
#include "assets/download_events.h"
#include "assets/downloader_system.h"
#include "assets/single_file_load_task.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace OSTREL::Addressable {

engine::Routine UnityWebRequestDownloader::SendRequest() {
  BeginRequest();
  failedException.reset();
  errorCode = EErrorCode::None;
  int64_t total = task->totalByteCount;
  // Free space is only asked for when the task states a size of at least one byte.
  if (total >= 1 && !AddressableHooks::RequireSpace(total)) {
    MarkFailed(EErrorCode::DiskFull, {"IOException", std::string(Constants::DISK_FULL)});
    EndRequest();
    co_return;
  }
  _request = std::make_unique<engine::WebRequest>(Url(), system->Client());
  _request->Send();
  float timer = 0.0f;
  int64_t accumulated = 0;
  int64_t previous = 0;
  while (!_request->IsDone() && !isCanceled) {
    downloadedByteCount = _request->DownloadedBytes();
    // The count is a running total, so the speed sample needs the difference from the previous
    // frame.
    int64_t frameBytes = downloadedByteCount - previous;
    previous = downloadedByteCount;
    co_await engine::NextFrame{};
    if (task->totalByteCount >= 0) task->OnProgress(downloadedByteCount);
    // A sample about once a second of frame time, as the queue's speed tick expects.
    if (timer < 1.0f) {
      timer += engine::Time::DeltaTime();
      accumulated += frameBytes;
    } else {
      timer = 0.0f;
      system->SendEvent(DownloadEvents::SpeedUpdateEvent{accumulated});
      accumulated = 0;
    }
  }
  // A cancel can end the loop with the request unfinished; nothing is written then, and the reason
  // stays the one MarkCancel stored.
  if (_request->IsDone()) {
    if (_request->GetResult() == engine::WebRequest::Result::Success) {
      if (!engine::WriteFileAtomic(task->localPath, _request->Body()))
        MarkFailed(EErrorCode::NetProblem, {"IOException", "cannot write " + task->localPath});
    } else {
      MarkFailed(EErrorCode::NetProblem,
                 {"Exception", std::to_string(_request->ResponseCode()) + " (" + _request->Error() + ")"});
    }
  }
  _request.reset();
  EndRequest();
}

void UnityWebRequestDownloader::MarkCancel(EErrorCode code, DownloadError error) {
  // The first cancel wins: a later one changes neither the stored code nor the reason.
  if (isCanceled) return;
  // Copied before the error is moved away, since the log line below still needs the text.
  std::string message = error.message;
  failedException = std::move(error);
  isCanceled = true;
  errorCode = code;
  engine::Log::Message("[Addressable]" +
                       std::string(isStarted ? "下载过程中被取消：" : "等待队列中被取消：") + Url() +
                       "，原因是：" + message);
  // A download still waiting in the queue has no request to abort.
  if (_request) _request->Abort();
}

}  // namespace OSTREL::Addressable
