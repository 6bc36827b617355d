#pragma once
// The common base of the downloader kinds: state flags, byte count, failure reason and the URL of
// the current domain.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/addressable_enums.h"
#include "engine/core/routine.h"

namespace OSTREL::Addressable {

class DownloaderSystem;
class SingleFileLoadTask;

// The reason of a failure or a cancellation: a kind (as an exception type would name it) and a message.
struct DownloadError {
  std::string kind;
  std::string message;
  std::string ToString() const { return kind + ": " + message; }
};

class Downloader {
 public:
  virtual ~Downloader() = default;

  DownloaderSystem* system = nullptr;
  SingleFileLoadTask* task = nullptr;
  int domainIndex = 0;
  // Written by the transfer thread, read by the main thread and the sampling thread.
  std::atomic<int64_t> downloadedByteCount{0};
  std::optional<DownloadError> failedException;
  EErrorCode errorCode = EErrorCode::None;
  bool isStarted = false;
  bool isCanceled = false;
  bool isCompleted = false;
  bool isCompletedSuccessfully = false;
  bool isFaulted = false;

  // The domain at domainIndex followed directly by the task's address, or the address alone.
  std::string Url() const;

  virtual void Initialize(SingleFileLoadTask& downloadTask, DownloaderSystem& downloaderSystem);
  // The request routine; it ends with isCompleted set.
  virtual engine::Routine SendRequest() = 0;
  // The first failure is kept; a second one is logged and ignored.
  virtual void MarkFailed(EErrorCode code, DownloadError error);
  virtual void MarkCancel(EErrorCode code, DownloadError error) = 0;

 protected:
  // The base part of every request routine.
  void BeginRequest() { isStarted = true; }
  void EndRequest() {
    isCompletedSuccessfully = !isFaulted && !isCanceled;
    isCompleted = true;
  }
};

}  // namespace OSTREL::Addressable
