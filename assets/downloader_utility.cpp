/*
 * Forwards each download outcome to the tracking hook under one shared event name, told apart by
 * the action and identified by the URL.
 */
#include "assets/downloader_utility.h"

#include "assets/addressable_hooks.h"
#include "assets/constants.h"
#include "assets/downloader.h"

namespace OSTREL::Addressable {

void DownloaderUtility::TrackDownloadStart(const Downloader& d) {
  AddressableHooks::Track(std::string(Constants::EVENT_NAME), EHotUpdateAction::DownloadStart, d.Url(), "", 0);
}

void DownloaderUtility::TrackDownloadSucceed(const Downloader& d) {
  AddressableHooks::Track(std::string(Constants::EVENT_NAME), EHotUpdateAction::DownloadSucceed, d.Url(), "", 0);
}

void DownloaderUtility::TrackDownloadFailed(const Downloader& d, const std::string& failedReason) {
  // Only a failure passes a reason and the bytes received so far; the other two send an empty text
  // and 0.
  AddressableHooks::Track(std::string(Constants::EVENT_NAME), EHotUpdateAction::DownloadFailed, d.Url(), failedReason,
                          d.downloadedByteCount.load());
}

}  // namespace OSTREL::Addressable
