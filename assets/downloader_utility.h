#pragma once
// Reports the starts, successes and failures of downloads to the host's tracking hook.

#include <string>

#include "engine/arch/interfaces.h"

namespace OSTREL::Addressable {

class Downloader;

class DownloaderUtility : public engine::arch::IUtility {
 public:
  void TrackDownloadStart(const Downloader& downloader);
  void TrackDownloadSucceed(const Downloader& downloader);
  void TrackDownloadFailed(const Downloader& downloader, const std::string& failedReason);
};

}  // namespace OSTREL::Addressable
