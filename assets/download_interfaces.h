#pragma once
// What a downloader needs of the load task it downloads for and of the download queue that runs it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/frame_routine.h"

namespace engine {
class HttpClient;
}

namespace OSTREL::Addressable {

class DownloaderUtility;

// The download-facing part of a single-file load task.
class IDownloadTask {
 public:
  virtual ~IDownloadTask() = default;
  // The domains to try in order; none or empty means `address` is the whole URL.
  virtual const std::optional<std::vector<std::string>>& serverDomains() const = 0;
  virtual const std::string& address() const = 0;
  virtual const std::string& localPath() const = 0;
  // Expected size in bytes; below 1 when unknown.
  virtual int64_t totalByteCount() const = 0;
  virtual void OnProgress(int64_t bytes) = 0;
};

// The download queue as its downloaders see it.
class IDownloaderSystem {
 public:
  virtual ~IDownloaderSystem() = default;
  // Read from transfer threads.
  virtual int DownloadingTaskCount() const = 0;
  // The bytes a downloader added since its previous sample; sent from its sampling thread.
  virtual void SendSpeedUpdate(int64_t bytes) = 0;
  // The queue's download routine for the task: announces the start, runs the downloader's request
  // routine and sends the final event.
  virtual std::unique_ptr<FrameRoutine> Download(IDownloadTask& task) = 0;
  virtual DownloaderUtility& Utility() = 0;
  virtual engine::HttpClient& Client() = 0;
};

}  // namespace OSTREL::Addressable
