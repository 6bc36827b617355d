#pragma once
// Downloads one file over HTTP into "<file>.download", resuming an interrupted run with a range
// request when the server's file has not changed since (the temporary file then ends in a 32-digit
// Last-Modified trailer), with an optional speed limit, progress reports and coded failures.
// Callbacks run on transfer threads while the download's lock is held: they must not wait for
// the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http_client.h"

namespace AssetBundleBrowser {

class WebRequestDownload {
 public:
  static constexpr int TIMEOUT_TIME = 30000;

  enum class ErrorCodeEnum {
    None = 0,
    Cancel = 1,
    NoResponse = 2,
    DownloadError = 3,
    TimeOut = 4,
    Abort = 5,
    NotFound = 6,
    Forbidden = 7,
    SpaceNotEnough = 8,
    FileMissing = 9,
    UnmatchedLength = 10,
  };

  using UpdateCallback =
      std::function<void(WebRequestDownload&, int64_t bytes, float speedKBs, float progress)>;
  using ErrorCallback = std::function<void(WebRequestDownload&)>;

  explicit WebRequestDownload(std::string url, engine::HttpClient& client = engine::HttpClient::Default());
  // Aborts a running download and waits until its transfer no longer calls back.
  ~WebRequestDownload();
  WebRequestDownload(const WebRequestDownload&) = delete;
  WebRequestDownload& operator=(const WebRequestDownload&) = delete;

  // Downloads url + localFileName into root/localFileName, aborting an earlier run first.
  // `fullLength` is not used; `speedLimit` is in KB/s, 0 or less for none.
  void Start(const std::string& root, const std::string& localFileName, int64_t fullLength,
             UpdateCallback notify, ErrorCallback error, int64_t speedLimit);
  // A routine that runs Start and then waits until isDone.
  engine::Routine StartYield(std::string root, std::string localFileName, int64_t fullLength,
                             UpdateCallback notify, ErrorCallback error, int64_t speedLimit);
  // Fails the current run with Abort when a file is being downloaded.
  void Abort();

  bool isDone() const;
  ErrorCodeEnum errorCode() const;
  // (bytes of this run + bytes resumed from disk) / total; meaningful while a file is written.
  float progress() const;
  int64_t length() const;
  std::optional<std::string> fullName() const;
  std::string localName() const;
  std::string rootPath() const;

  static const char* ToString(ErrorCodeEnum code);
  static constexpr const char* TEMP_EXTENSION_NAME = ".download";
  static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
  static constexpr size_t BUFFER_SIZE = 1024;

 private:
  struct ContentDownload;

  void Download(int64_t range);
  bool OnResponse(int run, bool ranged, const engine::HttpResponse& head);
  bool OnData(int run, std::string_view data);
  void OnComplete(int run, const engine::HttpResult& result);
  void OnFailed(ErrorCodeEnum code);
  void OnFinish();
  void TransferEnded();

  std::string url_;
  engine::HttpClient& client_;
  mutable std::recursive_mutex lock_obj_;
  std::condition_variable_any transfersEnded_;
  int transfers_ = 0;
  int run_ = 0;

  double beginTime_ = 0;
  int64_t completedSize_ = 0;
  std::unique_ptr<ContentDownload> contentFile_;
  std::optional<engine::CancelToken> httpWebRequest_;
  std::atomic<ErrorCodeEnum> errorCode_ = ErrorCodeEnum::None;
  UpdateCallback onDownloadUpdate_;
  ErrorCallback onDownloadError_;
  int64_t speedLimit_ = 0;
  int64_t totalSize_ = 0;
  std::atomic<bool> isDone_ = false;
  bool pendingRangeRetry_ = false;
  std::string localName_;
  std::string rootPath_;
};

}  // namespace AssetBundleBrowser
