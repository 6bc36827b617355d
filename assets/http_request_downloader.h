#pragma once
// Downloads one file from the server domains in turn: a GET with an open Range from the bytes
// already in "<localPath>.qv", the body paced block by block under the shared byte-rate limit and
// written to that file in large blocks on a transfer thread, the file moved to localPath once complete.

#include <memory>
#include <string>

#include "assets/downloader.h"
#include "engine/net/http_types.h"

namespace OSTREL::Addressable {

class HttpRequestDownloader : public Downloader {
 public:
  // The throttle's step: the pause is taken per block of this size.
  static constexpr size_t kBlockBytes = 4096;
  // The received bytes are written to the file in blocks of this size (and once at the end).
  static constexpr size_t kWriteBlockBytes = 1 << 20;
  static constexpr std::string_view kTempSuffix = ".qv";

  ~HttpRequestDownloader() override;

  void Initialize(SingleFileLoadTask& downloadTask, DownloaderSystem& downloaderSystem) override;
  engine::Routine SendRequest() override;
  void MarkCancel(EErrorCode code, DownloadError error) override;

  const std::string& TempFileSavePath() const { return _tempFileSavePath; }

  struct Attempt;

 private:
  // Starts one attempt against the current domain; the attempt completes in a later Poll of the
  // HTTP client (at once when the space check refuses or the partial file cannot be opened).
  void DownloadAsync();
  // Sets the start from the partial file and opens it; false (failure marked) when the space
  // check refuses or the file cannot be opened.
  bool OpenPartialFile(Attempt& attempt);
  // Counts the bytes of each second on a thread of its own until the attempt stops it.
  void StartSpeedSampler(Attempt& attempt);
  // The handlers that check the answer and write the body on the transfer thread.
  engine::HttpHandlers TransferHandlers(const std::shared_ptr<Attempt>& attempt);
  // Sends the samples taken since the last call as speed events; main thread only.
  void SendSpeedSamples();
  // The closing steps of an attempt, on the main thread once its transfer has ended.
  void FinishAttempt();
  bool HasNextDomain() const;

  std::string _tempFileSavePath;
  std::shared_ptr<Attempt> _attempt;
};

}  // namespace OSTREL::Addressable
