#pragma once
// Downloads one file through the engine's web request, for the local build output: the body is
// kept in memory and written to localPath in one piece at the end.

#include <memory>

#include "assets/downloader.h"
#include "engine/net/web_request.h"

namespace OSTREL::Addressable {

class UnityWebRequestDownloader : public Downloader {
 public:
  engine::Routine SendRequest() override;
  void MarkCancel(EErrorCode code, DownloadError error) override;

 private:
  std::unique_ptr<engine::WebRequest> _request;
};

}  // namespace OSTREL::Addressable
