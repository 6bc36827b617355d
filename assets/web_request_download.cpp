/*
 * Downloads a file over HTTP into a temporary file beside its target and renames it into place at
 * the end. An interrupted download can leave its bytes plus a time trailer, from which a later
 * Start resumes. Control runs from Start through Download to the client's handlers OnResponse,
 * OnData and OnComplete, and ends in OnFinish or OnFailed. All of them share the state under
 * lock_obj_, which must be recursive because these methods call each other while holding it. A set
 * contentFile_ marks a running download, and run_ tells the handlers of the current run from those
 * of earlier ones.
 */
#include "assets/web_request_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace AssetBundleBrowser {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTag = "WebRequestDownload";
// Ticks of 100 ns between 0001-01-01 and the Unix epoch.
constexpr int64_t kEpochTicks = 621355968000000000LL;
// One second is 10,000,000 ticks of 100 ns, so Unix second 1 becomes tick 621355968010000000.
constexpr int64_t kTicksPerSecond = 10000000LL;
constexpr double kReadWriteTimeoutSeconds = 300.0;

// Steady time, so that a change of the system clock does not distort the measured speed.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The temporary file of one run. On disk it holds the body bytes, followed after a resumable
// failure by the server's Last-Modified time as zero-padded decimal ticks. There is no destructor
// that closes fd, so Close has to run before the object is dropped.
struct WebRequestDownload::ContentDownload {
  enum class ContentStateEnum { Downloading = 0, Canceling = 1, Completed = 2, Failed = 3 };

  // Must stay declared before tempFileFullName, whose initializer reads it.
  std::string fileFullName;
  std::string tempFileFullName;
  // Stays -1 when the file could not be opened; OnData then fails the download at the first data.
  int fd = -1;
  std::optional<int64_t> lastModified;  // ticks, from a resumable temporary file
  // Body bytes kept from an earlier run: the offset of the range request and the part that
  // progress adds to the new bytes.
  int64_t lastTimeCompletedLength = 0;
  ContentStateEnum state = ContentStateEnum::Downloading;
  std::optional<engine::HttpResponse> webResponse;  // the kept 200 or 206 head
  int64_t written = 0;                              // bytes at the write position

  explicit ContentDownload(std::string file)
      : fileFullName(std::move(file)), tempFileFullName(fileFullName + TEMP_EXTENSION_NAME) {
    OpenFile(false, true);
  }

  void CreateEmpty() {
    engine::Log::Message("WebRequestDownload - OpenFile - create new file\n" + tempFileFullName);
    fd = ::open(tempFileFullName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    lastTimeCompletedLength = 0;
    lastModified.reset();
  }

  // With failedRetry set, a failed open removes the temporary file and tries once more with a new
  // one. The second call passes false, which ends the recursion.
  void OpenFile(bool isNew, bool failedRetry) {
    std::error_code ec;
    fs::create_directories(fs::path(fileFullName).parent_path(), ec);
    if (isNew || !fs::exists(tempFileFullName, ec)) {
      CreateEmpty();
    } else {
      engine::Log::Message("WebRequestDownload - OpenFile - read old file\n" + tempFileFullName);
      fd = ::open(tempFileFullName.c_str(), O_RDWR | O_CLOEXEC);
      if (fd >= 0) ReadLastModified();
    }
    if (fd >= 0) return;
    engine::Log::Error(std::string("WebRequestDownload - OpenFile:") + std::strerror(errno) + "\n" +
                       tempFileFullName);
    fs::remove(tempFileFullName, ec);
    if (failedRetry) OpenFile(true, false);
  }

  void ReadLastModified() {
    off_t size = ::lseek(fd, 0, SEEK_END);
    // Strictly larger, so that at least one body byte stands in front of the trailer. With a
    // 32-byte trailer, a file of 1032 bytes keeps 1000, and one of exactly 32 bytes is emptied.
    if (size > FILE_LAST_MODIFIED_SIZE) {
      char trailer[FILE_LAST_MODIFIED_SIZE];
      if (::pread(fd, trailer, sizeof trailer, size - FILE_LAST_MODIFIED_SIZE) == FILE_LAST_MODIFIED_SIZE) {
        int64_t ticks = 0;
        bool digits = true;
        for (char c : trailer) {
          // The bound stops before ticks * 10 + 9 could overflow; a number that large counts as no
          // time at all.
          if (c < '0' || c > '9' || ticks > (INT64_MAX - 9) / 10) {
            digits = false;
            break;
          }
          ticks = ticks * 10 + (c - '0');
        }
        if (digits) {
          // These fields belong together: a set lastModified implies a kept length above zero, on
          // which Download and the range retry rely.
          lastModified = ticks;
          lastTimeCompletedLength = size - FILE_LAST_MODIFIED_SIZE;
          written = lastTimeCompletedLength;
          ::lseek(fd, written, SEEK_SET);
          return;
        }
        engine::Log::Message(
            engine::Tagged(kTag, "WebRequestDownload - ReadLastModified: the trailer is not a time\n"));
      }
    }
    // Without a usable trailer the file is not resumable.
    if (::ftruncate(fd, 0) != 0)
      engine::Log::Error(engine::Tagged(kTag, std::string("cannot empty ") + tempFileFullName));
    ::lseek(fd, 0, SEEK_SET);
    lastTimeCompletedLength = 0;
    written = 0;
    lastModified.reset();
  }

  // Used when the server sends the whole body: the kept bytes are dropped and writing begins at
  // offset 0 again.
  void Restart() {
    if (fd >= 0 && ::ftruncate(fd, 0) == 0) ::lseek(fd, 0, SEEK_SET);
    lastTimeCompletedLength = 0;
    written = 0;
  }

  // Settles the fate of the temporary file by state. A completed one is renamed to its target; a
  // failed one stays with a fresh trailer if the kept response named a Last-Modified time, and is
  // removed otherwise. The time has to be read first, as the response is dropped at the end.
  void Close() {
    std::optional<int64_t> modified;
    if (webResponse) {
      if (auto seconds = webResponse->LastModified()) modified = *seconds * kTicksPerSecond + kEpochTicks;
    }
    if (fd >= 0) {
      // Drops what is left of an older trailer past the bytes written in this run.
      if (::ftruncate(fd, written) != 0)
        engine::Log::Error(engine::Tagged(kTag, "cannot trim " + tempFileFullName));
      // Written right behind the last body byte, where ReadLastModified looks for it. A completed
      // file gets none, since the trailer would become part of the target.
      if (state == ContentStateEnum::Failed && modified) {
        char trailer[FILE_LAST_MODIFIED_SIZE + 1];
        std::snprintf(trailer, sizeof trailer, "%032lld", static_cast<long long>(*modified));
        if (::pwrite(fd, trailer, FILE_LAST_MODIFIED_SIZE, written) != FILE_LAST_MODIFIED_SIZE)
          engine::Log::Error(engine::Tagged(kTag, "cannot write the trailer of " + tempFileFullName));
      }
      ::fsync(fd);
      ::close(fd);
      fd = -1;
    }
    std::error_code ec;
    if (fs::exists(tempFileFullName, ec)) {
      if (state == ContentStateEnum::Completed) {
        // Renamed over the old file: there is never a moment without one.
        engine::CommitFile(tempFileFullName, fileFullName);
      } else if (!modified) {
        fs::remove(tempFileFullName, ec);
      }
    }
    webResponse.reset();
  }
};

WebRequestDownload::WebRequestDownload(std::string url, engine::HttpClient& client)
    : url_(std::move(url)), client_(client) {}

// The handlers hold a plain pointer to this object, so destruction waits until each transfer has
// ended. The wait gives up the lock, which TransferEnded needs. Destroying the object from a
// callback that runs inside a transfer would therefore wait forever.
WebRequestDownload::~WebRequestDownload() {
  std::unique_lock lock(lock_obj_);
  if (contentFile_) OnFailed(ErrorCodeEnum::Abort);
  transfersEnded_.wait(lock, [&] { return transfers_ == 0; });
}

const char* WebRequestDownload::ToString(ErrorCodeEnum code) {
  switch (code) {
    case ErrorCodeEnum::None:
      return "None";
    case ErrorCodeEnum::Cancel:
      return "Cancel";
    case ErrorCodeEnum::NoResponse:
      return "NoResponse";
    case ErrorCodeEnum::DownloadError:
      return "DownloadError";
    case ErrorCodeEnum::TimeOut:
      return "TimeOut";
    case ErrorCodeEnum::Abort:
      return "Abort";
    case ErrorCodeEnum::NotFound:
      return "NotFound";
    case ErrorCodeEnum::Forbidden:
      return "Forbidden";
    case ErrorCodeEnum::SpaceNotEnough:
      return "SpaceNotEnough";
    case ErrorCodeEnum::FileMissing:
      return "FileMissing";
    case ErrorCodeEnum::UnmatchedLength:
      return "UnmatchedLength";
  }
  return "Unknown";
}

// The two getters a caller polls every frame read atomics: they never wait on a transfer step.
bool WebRequestDownload::isDone() const { return isDone_; }

WebRequestDownload::ErrorCodeEnum WebRequestDownload::errorCode() const { return errorCode_; }

// With 200 bytes kept, 300 received and a total of 1000 this is 0.5. It is 0 while the total is
// unknown, and also once the download has ended, as contentFile_ is gone by then.
float WebRequestDownload::progress() const {
  std::lock_guard lock(lock_obj_);
  if (!contentFile_ || totalSize_ <= 0) return 0.0f;
  return static_cast<float>(completedSize_ + contentFile_->lastTimeCompletedLength) /
         static_cast<float>(totalSize_);
}

int64_t WebRequestDownload::length() const {
  std::lock_guard lock(lock_obj_);
  return totalSize_;
}

// Both parts are needed; Start reports FileMissing when either is empty.
std::optional<std::string> WebRequestDownload::fullName() const {
  std::lock_guard lock(lock_obj_);
  if (rootPath_.empty() || localName_.empty()) return std::nullopt;
  return (fs::path(rootPath_) / localName_).string();
}

std::string WebRequestDownload::localName() const {
  std::lock_guard lock(lock_obj_);
  return localName_;
}

std::string WebRequestDownload::rootPath() const {
  std::lock_guard lock(lock_obj_);
  return rootPath_;
}

void WebRequestDownload::Start(const std::string& root, const std::string& localFileName, int64_t,
                               UpdateCallback notify, ErrorCallback error, int64_t speedLimit) {
  std::lock_guard lock(lock_obj_);
  // Comes before the new values are stored, so that a download still running reports its abort to
  // its own callback and under its own name.
  Abort();
  rootPath_ = root;
  localName_ = localFileName;
  onDownloadUpdate_ = std::move(notify);
  onDownloadError_ = std::move(error);
  speedLimit_ = speedLimit;
  isDone_ = false;
  errorCode_ = ErrorCodeEnum::None;
  completedSize_ = 0;
  totalSize_ = 0;
  // From here on, handlers of earlier transfers carry an old number and return without touching
  // the new state.
  ++run_;
  std::optional<std::string> file = fullName();
  if (!file) {
    OnFailed(ErrorCodeEnum::FileMissing);
    return;
  }
  contentFile_ = std::make_unique<ContentDownload>(*file);
  Download(0);
}

// Ends after a failure as well as after a success; errorCode tells which it was.
engine::Routine WebRequestDownload::StartYield(std::string root, std::string localFileName,
                                               int64_t fullLength, UpdateCallback notify, ErrorCallback error,
                                               int64_t speedLimit) {
  Start(root, localFileName, fullLength, std::move(notify), std::move(error), speedLimit);
  while (!isDone()) co_await engine::NextFrame{};
}

// Does nothing when no download is running, so a finished result keeps its error code.
void WebRequestDownload::Abort() {
  std::lock_guard lock(lock_obj_);
  if (contentFile_) OnFailed(ErrorCodeEnum::Abort);
}

// Starts one transfer. A resumable file takes two: the first, with range 0, asks whether the file
// has changed since the kept time. A 200 brings the new file whole; a 304 means the kept bytes
// still hold, and OnComplete then calls this again with their length as the range.
void WebRequestDownload::Download(int64_t range) {
  std::lock_guard lock(lock_obj_);
  beginTime_ = Now();
  engine::HttpRequest request;
  // Joined without a separator, so any '/' between the two must already be in one of them.
  request.url = url_ + localName_;
  request.keepAlive = false;
  // A compressed body would break the match between Content-Length, range offsets and the bytes in
  // the file.
  request.headers.emplace_back("Accept-Encoding", "identity");
  request.responseTimeoutSeconds = TIMEOUT_TIME / 1000.0;
  request.connectTimeoutSeconds = TIMEOUT_TIME / 1000.0;
  request.idleTimeoutSeconds = kReadWriteTimeoutSeconds;
  bool ranged = range > 0;
  if (ranged) {
    request.rangeStart = range;
  } else if (contentFile_ && contentFile_->lastModified) {
    request.ifModifiedSince = (*contentFile_->lastModified - kEpochTicks) / kTicksPerSecond;
  }
  engine::CancelToken cancel;
  httpWebRequest_ = cancel;
  // Cleared for each transfer, or the end of the range request would start yet another one.
  pendingRangeRetry_ = false;
  int run = run_;
  // Counted before the client starts, so that TransferEnded cannot take away a transfer that was
  // not yet added.
  ++transfers_;
  engine::HttpHandlers handlers;
  handlers.onResponse = [this, run, ranged](const engine::HttpResponse& head) {
    return OnResponse(run, ranged, head);
  };
  handlers.onData = [this, run](std::string_view data) { return OnData(run, data); };
  handlers.onComplete = [this, run](const engine::HttpResult& result) {
    // Runs before TransferEnded on purpose: when it starts the range request, the count goes from
    // 1 to 2 and back to 1, and a waiting destructor never sees 0 in between.
    OnComplete(run, result);
    TransferEnded();
  };
  client_.Start(std::move(request), std::move(handlers), cancel, /*completeOnWorker=*/true);
}

// The destructor waits on this count.
void WebRequestDownload::TransferEnded() {
  std::lock_guard lock(lock_obj_);
  --transfers_;
  transfersEnded_.notify_all();
}

// Accepts a body only for 200 and 206. Other answers are refused with false, and except for a
// first 304 they end the download through OnFailed.
bool WebRequestDownload::OnResponse(int run, bool ranged, const engine::HttpResponse& head) {
  std::lock_guard lock(lock_obj_);
  if (run != run_ || !contentFile_) return false;
  // 0 stands for a length the server did not state; OnFinish then skips the size comparison.
  int64_t bodyLength = head.ContentLength().value_or(0);
  switch (head.status) {
    case 200:
      contentFile_->Restart();
      totalSize_ = bodyLength;
      contentFile_->webResponse = head;
      return true;
    case 206:
      if (head.ContentRangeStart() != contentFile_->lastTimeCompletedLength) {
        // Appending bytes from another offset would corrupt the file.
        engine::Log::Error("WebRequestDownload - \"" + localName_ +
                           "\" answered a range from another offset");
        OnFailed(ErrorCodeEnum::DownloadError);
        return false;
      }
      // The length of a 206 covers only the rest: 1000 bytes kept and 500 announced make a total
      // of 1500.
      totalSize_ = contentFile_->lastTimeCompletedLength + bodyLength;
      contentFile_->webResponse = head;
      return true;
    case 304:
      // Only the request without a range asks about changes. The retry is left to OnComplete, so
      // the second request starts once this transfer has come to its end.
      if (!ranged) {
        pendingRangeRetry_ = true;
      } else {
        OnFailed(ErrorCodeEnum::Abort);
      }
      return false;
    case 404:
      OnFailed(ErrorCodeEnum::NotFound);
      return false;
    case 403:
      OnFailed(ErrorCodeEnum::Forbidden);
      return false;
    default:
      OnFailed(ErrorCodeEnum::NoResponse);
      return false;
  }
}

// Writes the data in pieces of at most BUFFER_SIZE, and checks for cancel, speed and callback
// results between them. False tells the client that this transfer is no longer wanted.
bool WebRequestDownload::OnData(int run, std::string_view data) {
  std::unique_lock lock(lock_obj_);
  if (run != run_ || !contentFile_) return false;
  for (size_t at = 0; at < data.size(); at += BUFFER_SIZE) {
    if (contentFile_->state == ContentDownload::ContentStateEnum::Canceling) {
      OnFailed(ErrorCodeEnum::Cancel);
      return false;
    }
    size_t n = std::min(BUFFER_SIZE, data.size() - at);
    if (contentFile_->fd < 0) {
      engine::Log::Error("WebRequestDownload - rs.FS==null  " + localName_);
      OnFailed(ErrorCodeEnum::DownloadError);
      return false;
    }
    if (::pwrite(contentFile_->fd, data.data() + at, n, contentFile_->written) != static_cast<ssize_t>(n)) {
      // Saved at once, as logging and string building may change errno.
      int err = errno;
      engine::Log::Error("WebRequestDownload - \"" + localName_ +
                         "\" download failed!\nMessage:" + std::strerror(err));
      OnFailed(err == ENOSPC || err == EDQUOT ? ErrorCodeEnum::SpaceNotEnough : ErrorCodeEnum::DownloadError);
      return false;
    }
    // Advanced only after a full write, so Close trims the file to bytes known to be written.
    contentFile_->written += static_cast<int64_t>(n);
    completedSize_ += static_cast<int64_t>(n);
    // The floor keeps the division below defined when no time has passed yet.
    double seconds = std::max(Now() - beginTime_, 1e-6);
    // The average in KiB per second since the transfer began: 2097152 bytes in 4 seconds give 512.
    // A limit of 256 would then cost one pause of 100 ms for this piece.
    float speed = static_cast<float>(static_cast<double>(completedSize_) / 1024.0 / seconds);
    if (speedLimit_ > 0 && speed > static_cast<float>(speedLimit_)) {
      // The pause is taken without the lock, so that nobody waits on it.
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      lock.lock();
      // While the lock was released, another thread may have aborted or restarted the download.
      if (run != run_ || !contentFile_) return false;
    }
    if (onDownloadUpdate_) onDownloadUpdate_(*this, static_cast<int64_t>(n), speed, progress());
    if (run != run_ || !contentFile_) return false;  // the callback aborted or restarted the download
  }
  return true;
}

void WebRequestDownload::OnComplete(int run, const engine::HttpResult& result) {
  std::lock_guard lock(lock_obj_);
  // Failures already reported by OnResponse or OnData have cleared contentFile_, so they end here
  // and are not reported a second time.
  if (run != run_ || !contentFile_) return;
  // Tested before the result, because OnResponse refused the body of the 304 and the outcome of
  // that transfer says nothing about the download.
  if (pendingRangeRetry_) {
    Download(contentFile_->lastTimeCompletedLength);
    return;
  }
  if (result.Ok()) {
    OnFinish();
    // Progress is passed as 1 by hand: OnFinish has dropped contentFile_, so progress() would
    // return 0.
    if (onDownloadUpdate_) onDownloadUpdate_(*this, 0, 0.0f, 1.0f);
    return;
  }
  engine::Log::Error("WebRequestDownload - \"" + localName_ +
                     "\" download failed!\nMessage:" + result.errorText);
  // Only a timeout before any status arrived counts as TimeOut; one in the middle of the body
  // becomes DownloadError.
  if (result.error == engine::HttpError::TimedOut && result.response.status == 0) {
    OnFailed(ErrorCodeEnum::TimeOut);
  } else if (result.error == engine::HttpError::Invalid) {
    OnFailed(ErrorCodeEnum::NoResponse);
  } else {
    OnFailed(ErrorCodeEnum::DownloadError);
  }
}

// The single way out for failures and aborts. The file is closed and dropped before the callback
// runs, so an Abort called from there finds nothing to do. The callback runs on the calling thread
// with the lock held, which may be a worker of the client.
void WebRequestDownload::OnFailed(ErrorCodeEnum code) {
  engine::Log::Message(std::string("OnFailed: ") + ToString(code));
  std::lock_guard lock(lock_obj_);
  if (contentFile_) {
    contentFile_->state = ContentDownload::ContentStateEnum::Failed;
    contentFile_->Close();
    contentFile_.reset();
  }
  if (httpWebRequest_) httpWebRequest_->Cancel();
  httpWebRequest_.reset();
  errorCode_ = code;
  engine::Log::Message(engine::Tagged(kTag, url_ + localName_ + "\n==>ERROR_CODE:" + ToString(code)));
  if (onDownloadError_) onDownloadError_(*this);
  // Set after errorCode_, so a caller polling isDone finds the error already in place.
  isDone_ = true;
}

// Needs a running download. Closing moves the file to its target, and the result is then judged by
// what is on disk.
void WebRequestDownload::OnFinish() {
  std::lock_guard lock(lock_obj_);
  // Copied, because contentFile_ is gone before the path is used.
  std::string file = contentFile_->fileFullName;
  contentFile_->state = ContentDownload::ContentStateEnum::Completed;
  contentFile_->Close();
  contentFile_.reset();
  httpWebRequest_.reset();
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    errorCode_ = ErrorCodeEnum::FileMissing;
    if (onDownloadError_) onDownloadError_(*this);
  } else {
    int64_t size = static_cast<int64_t>(fs::file_size(file, ec));
    // With a total of 1500, a file of 1400 bytes is UnmatchedLength; with an unknown total any
    // size above 0 passes. A size that cannot be read arrives as -1 and fails here as well, as
    // does an empty file.
    if (!(size > 0 && (size == totalSize_ || totalSize_ == 0))) {
      errorCode_ = ErrorCodeEnum::UnmatchedLength;
      if (onDownloadError_) onDownloadError_(*this);
    }
  }
  isDone_ = true;
}

}  // namespace AssetBundleBrowser
