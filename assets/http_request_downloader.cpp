#include "assets/http_request_downloader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "assets/addressable_hooks.h"
#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "assets/download_events.h"
#include "assets/downloader_system.h"
#include "assets/downloader_utility.h"
#include "assets/single_file_load_task.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace OSTREL::Addressable {
namespace fs = std::filesystem;
namespace {

constexpr double kSpeedSamplePeriodSeconds = 1.0;

int64_t MaxBytePerSecond() {
  AddressableSettings* settings = AddressableSettings::Instance();
  return settings ? settings->maxDownloadBytePerSecond : 10485760;
}

}  // namespace

// One attempt against one domain, shared by the main thread, the transfer thread and the sampler.
struct HttpRequestDownloader::Attempt {
  engine::CancelToken cancel;
  engine::CancelToken stopSampler;
  std::thread sampler;
  int fd = -1;
  int64_t start = 0;
  std::string rangeHeader;
  bool started = false;  // the transfer was handed to the HTTP client
  bool completed = false;
  engine::HttpResult result;
  // Set by the transfer thread before the attempt completes.
  bool badRangeStart = false;
  int64_t answeredRangeStart = -1;
  int writeErrno = 0;
  // Received bytes not yet written: the file is written in large blocks, not per read block.
  std::string pending;
  // Bytes the sampler counted since the main thread last sent them, and how many samples.
  std::atomic<int64_t> sampledBytes{0};
  std::atomic<int> samples{0};
  // Set on the transfer thread once it no longer touches the downloader.
  std::mutex mutex;
  std::condition_variable ended;
  bool transferEnded = false;

  void WaitForTransferEnd() {
    std::unique_lock lock(mutex);
    ended.wait(lock, [&] { return transferEnded; });
  }

  // Writes the pending bytes; false (errno kept) when the write fails. Transfer thread only.
  bool Flush() {
    if (pending.empty() || writeErrno != 0) return writeErrno == 0;
    if (!engine::WriteAllToDescriptor(fd, pending)) {
      writeErrno = errno;
      return false;
    }
    pending.clear();
    return true;
  }

  ~Attempt() {
    stopSampler.Cancel();
    if (sampler.joinable()) sampler.join();
    if (fd >= 0) ::close(fd);
  }
};

HttpRequestDownloader::~HttpRequestDownloader() {
  // The transfer thread writes into this object's byte count, so it must be done first.
  if (!_attempt || !_attempt->started) return;
  _attempt->cancel.Cancel();
  _attempt->WaitForTransferEnd();
}

void HttpRequestDownloader::Initialize(SingleFileLoadTask& downloadTask, DownloaderSystem& downloaderSystem) {
  Downloader::Initialize(downloadTask, downloaderSystem);
  _tempFileSavePath = downloadTask.localPath + std::string(kTempSuffix);
}

engine::Routine HttpRequestDownloader::SendRequest() {
  BeginRequest();
  errorCode = EErrorCode::None;
  failedException.reset();
  DownloadAsync();
  while (!_attempt->completed) {
    if (task->totalByteCount >= 1) task->OnProgress(downloadedByteCount.load());
    SendSpeedSamples();
    co_await engine::NextFrame{};
  }
  SendSpeedSamples();
  FinishAttempt();
  if (isFaulted && !isCanceled && errorCode == EErrorCode::NetProblem && HasNextDomain()) {
    // Network trouble moves on to the next domain, which resumes from the same partial file; the
    // queue's routine announces the new start and sends the final event.
    if (system->Utility) system->Utility->TrackDownloadFailed(*this, failedException->message);
    isFaulted = false;
    isStarted = false;
    domainIndex += 1;
    engine::Routine nextDomain = system->Download(task->shared_from_this());
    co_await std::move(nextDomain);
  }
  EndRequest();
}

bool HttpRequestDownloader::HasNextDomain() const {
  const auto& domains = task->serverDomains;
  return domains && domainIndex + 1 < static_cast<int>(domains->size());
}

void HttpRequestDownloader::DownloadAsync() {
  auto attempt = std::make_shared<Attempt>();
  _attempt = attempt;
  if (!OpenPartialFile(*attempt)) {
    attempt->completed = true;
    return;
  }
  engine::HttpRequest request;
  request.url = Url();
  request.rangeStart = attempt->start;
  attempt->rangeHeader = "bytes=" + std::to_string(attempt->start) + "-";
  // An idle time-out rather than a bound on the whole exchange: a large file on a slow line
  // must be able to finish, and a stalled one still ends.
  request.idleTimeoutSeconds = AddressableHooks::Timeout();
  request.connectTimeoutSeconds = AddressableHooks::Timeout();

  system->BeginTransfer();
  StartSpeedSampler(*attempt);
  attempt->started = true;
  system->Client().Start(std::move(request), TransferHandlers(attempt), attempt->cancel,
                         /*completeOnWorker=*/true);
}

bool HttpRequestDownloader::OpenPartialFile(Attempt& attempt) {
  std::error_code ec;
  if (fs::exists(_tempFileSavePath, ec)) {
    attempt.start = static_cast<int64_t>(fs::file_size(_tempFileSavePath, ec));
  } else {
    if (fs::exists(task->localPath, ec)) fs::remove(task->localPath, ec);
    attempt.start = 0;
  }
  downloadedByteCount = attempt.start;
  int64_t remaining = task->totalByteCount - attempt.start;
  if (remaining >= 1 && !AddressableHooks::RequireSpace(remaining)) {
    MarkFailed(EErrorCode::DiskFull, {"IOException", std::string(Constants::DISK_FULL)});
    return false;
  }
  attempt.fd = ::open(_tempFileSavePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (attempt.fd < 0 || ::lseek(attempt.fd, attempt.start, SEEK_SET) < 0) {
    MarkFailed(EErrorCode::NetProblem,
               {"IOException", "cannot open " + _tempFileSavePath + ": " + std::strerror(errno)});
    return false;
  }
  return true;
}

void HttpRequestDownloader::StartSpeedSampler(Attempt& attempt) {
  // The sampler only counts; the main-thread routine sends the figures on the event bus, which is
  // not synchronised.
  Attempt* a = &attempt;
  std::atomic<int64_t>* counter = &downloadedByteCount;
  attempt.sampler = std::thread([a, counter, pre = attempt.start]() mutable {
    auto sample = [&] {
      int64_t now = counter->load();
      a->sampledBytes += now - pre;
      a->samples += 1;
      pre = now;
    };
    while (a->stopSampler.WaitFor(kSpeedSamplePeriodSeconds)) sample();
    sample();
  });
}

engine::HttpHandlers HttpRequestDownloader::TransferHandlers(const std::shared_ptr<Attempt>& attempt) {
  Attempt* a = attempt.get();
  DownloaderSystem* queue = system;
  std::atomic<int64_t>* counter = &downloadedByteCount;
  int64_t maxRate = MaxBytePerSecond();
  engine::HttpHandlers handlers;
  handlers.onResponse = [a, counter](const engine::HttpResponse& head) {
    if (!head.IsSuccess()) return false;  // the closing steps report the status; the body is not kept
    if (head.status == 206) {
      int64_t answered = head.ContentRangeStart().value_or(-1);
      if (answered != a->start) {
        a->badRangeStart = true;
        a->answeredRangeStart = answered;
        return false;
      }
    } else if (a->start > 0) {
      // A 200 answer carries the whole file: the bytes already on disk are not a prefix of it.
      if (::ftruncate(a->fd, 0) != 0 || ::lseek(a->fd, 0, SEEK_SET) < 0) {
        a->writeErrno = errno;
        return false;
      }
      *counter = 0;
    }
    return true;
  };
  handlers.onData = [a, queue, counter, maxRate](std::string_view data) {
    for (size_t at = 0; at < data.size(); at += kBlockBytes) {
      size_t n = std::min(kBlockBytes, data.size() - at);
      int running = queue->DownloadingTaskCount();
      double rate = static_cast<double>(maxRate);
      if (running > 0) rate /= running;
      int pauseMs = maxRate == 0 ? INT_MAX : static_cast<int>(1000.0 / rate * static_cast<double>(n));
      if (pauseMs > 0 && !a->cancel.WaitFor(pauseMs / 1000.0)) return false;
      if (a->pending.capacity() < kWriteBlockBytes) a->pending.reserve(kWriteBlockBytes);
      a->pending.append(data.data() + at, n);
      if (a->pending.size() >= kWriteBlockBytes && !a->Flush()) return false;
      *counter += static_cast<int64_t>(n);
    }
    return true;
  };
  engine::HttpClient& client = system->Client();
  // Runs on the transfer thread; the outcome reaches the request routine through the client's
  // main-thread queue.
  handlers.onComplete = [attempt, queue, &client](const engine::HttpResult& result) {
    // Whatever arrived is kept, also after a failure: a later attempt resumes behind it.
    if (attempt->fd >= 0) attempt->Flush();
    attempt->stopSampler.Cancel();
    if (attempt->sampler.joinable()) attempt->sampler.join();
    queue->EndTransfer();  // the last touch of the queue from this thread
    {
      std::lock_guard lock(attempt->mutex);
      attempt->result = result;
      attempt->transferEnded = true;
    }
    attempt->ended.notify_all();
    client.Post([attempt] { attempt->completed = true; });
  };
  return handlers;
}

void HttpRequestDownloader::SendSpeedSamples() {
  if (!_attempt || _attempt->samples.exchange(0) == 0) return;
  system->SendEvent(DownloadEvents::SpeedUpdateEvent{_attempt->sampledBytes.exchange(0)});
}

void HttpRequestDownloader::FinishAttempt() {
  Attempt& a = *_attempt;
  const engine::HttpResponse& head = a.result.response;
  if (a.fd >= 0) {
    engine::Log::Message("[Addressable]下载结束，开始写入文件：" + task->localPath);
    ::close(a.fd);
    a.fd = -1;
    engine::Log::Message("[Addressable]写入文件成功：" + task->localPath);
  }
  if (isCanceled || isFaulted) return;  // cancelled, or failed before the transfer started

  std::error_code ec;
  if (head.status == 416) {
    engine::Log::Error("[Addressable]产生416错误：" + Url() + "，头：" + a.rangeHeader + "，总大小：");
    fs::remove(_tempFileSavePath, ec);
    if (ec) engine::Log::Error("[Addressable]416错误处理产生的错误：" + ec.message());
    MarkFailed(EErrorCode::NetProblem, {"HttpRequestException", head.StatusText()});
    return;
  }
  if (head.status != 0 && !head.IsSuccess()) {
    MarkFailed(EErrorCode::NetProblem, {"HttpRequestException", head.StatusText()});
    return;
  }
  if (a.badRangeStart) {
    MarkFailed(EErrorCode::NetProblem,
               {"HttpRequestException", "206 answer starts at byte " + std::to_string(a.answeredRangeStart) +
                                            " instead of " + std::to_string(a.start)});
    return;
  }
  if (a.writeErrno != 0) {
    bool full = a.writeErrno == ENOSPC || a.writeErrno == EDQUOT;
    MarkFailed(
        full ? EErrorCode::DiskFull : EErrorCode::NetProblem,
        {"IOException", full ? std::string(Constants::DISK_FULL) : std::string(std::strerror(a.writeErrno))});
    return;
  }
  if (!a.result.Ok()) {
    MarkFailed(EErrorCode::NetProblem,
               {a.result.error == engine::HttpError::TimedOut ? "TimeoutException" : "HttpRequestException",
                a.result.errorText});
    return;
  }
  int64_t total = task->totalByteCount;
  int64_t got = downloadedByteCount.load();
  if (total >= 1 && got != total) {
    // A complete answer of another size is not the file the manifest describes.
    MarkFailed(EErrorCode::NetProblem,
               {"IOException", "received " + std::to_string(got) + " bytes instead of " +
                                   std::to_string(total) + ": " + Url()});
    return;
  }
  if (!engine::CommitFile(_tempFileSavePath, task->localPath))
    MarkFailed(EErrorCode::NetProblem,
               {"IOException", "cannot move " + _tempFileSavePath + " to " + task->localPath});
}

void HttpRequestDownloader::MarkCancel(EErrorCode code, DownloadError error) {
  if (isCanceled) return;
  std::string text = error.ToString();
  failedException = std::move(error);
  isCanceled = true;
  errorCode = code;
  engine::Log::Message("[Addressable]" +
                       std::string(isStarted ? "下载过程中被取消：" : "等待队列中被取消：") + Url() +
                       "，原因是：" + text);
  if (_attempt) _attempt->cancel.Cancel();
}

}  // namespace OSTREL::Addressable
