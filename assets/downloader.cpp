#include "assets/downloader.h"

#include "assets/single_file_load_task.h"
#include "engine/core/log.h"

namespace OSTREL::Addressable {

std::string Downloader::Url() const {
  if (!task) return "";
  const auto& domains = task->serverDomains;
  if (domains && !domains->empty() && domainIndex >= 0 && domainIndex < static_cast<int>(domains->size()))
    return (*domains)[static_cast<size_t>(domainIndex)] + task->address;
  return task->address;
}

void Downloader::Initialize(SingleFileLoadTask& downloadTask, DownloaderSystem& downloaderSystem) {
  task = &downloadTask;
  system = &downloaderSystem;
}

void Downloader::MarkFailed(EErrorCode code, DownloadError error) {
  if (isFaulted) {
    engine::Log::Message("[Addressable]重复标记失败：" + Url() + "，已存在失败原因：" +
                         failedException->message + "，新失败原因为：" + error.message + "，请检查代码");
    return;
  }
  failedException = std::move(error);
  isFaulted = true;
  errorCode = code;
}

}  // namespace OSTREL::Addressable
