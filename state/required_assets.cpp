#include "state/required_assets.h"

void DownloadRequiredAssetsCommand::Operation::Complete() {
  if (_isCompleted) return;
  _isCompleted = true;
  if (onComplete) onComplete();
}

DownloadRequiredAssetsCommand::DownloadRequiredAssetsCommand(std::string commandName, std::vector<PageNumber> pages)
    : name(std::move(commandName)), pageNumbers(std::move(pages)) {}

DownloadRequiredAssetsSubscription::DownloadRequiredAssetsSubscription(std::string commandName)
    : downloadRequiredAssetsCommandName(std::move(commandName)) {}

DownloadRequiredAssetsSubscription::~DownloadRequiredAssetsSubscription() { Unsubscribe(); }

void DownloadRequiredAssetsSubscription::Subscribe(InitHandler onInit, std::function<void()> onComplete,
                                                   std::function<void(float)> onProgress, ErrorHandler onError) {
  _onInit = std::move(onInit);
  _onComplete = std::move(onComplete);
  _onProgress = std::move(onProgress);
  _onError = std::move(onError);
  IRequiredAssetsDownloader* downloader = RequiredAssets::downloader;
  if (!downloader) return;
  _observerId = downloader->RegisterRequiredAssetsCommandChangedObserver(
      downloadRequiredAssetsCommandName,
      [this](DownloadRequiredAssetsCommand* command, bool added) { OnRequiredAssetsCommandChanged(command, added); });
  _observing = true;
  if (!_command) Follow(downloader->GetDownloadingRequiredAssets(downloadRequiredAssetsCommandName));
  if (downloader->IsRequiredAssetsNeedDownload(downloadRequiredAssetsCommandName) && _onInit)
    _onInit(_command.get(), 0.0f);
}

void DownloadRequiredAssetsSubscription::Unsubscribe() {
  _onInit = nullptr;
  _onComplete = nullptr;
  _onProgress = nullptr;
  _onError = nullptr;
  if (_observing && RequiredAssets::downloader)
    RequiredAssets::downloader->UnregisterRequiredAssetsCommandChangedObserver(downloadRequiredAssetsCommandName,
                                                                               _observerId);
  _observing = false;
  StopFollowing();
}

void DownloadRequiredAssetsSubscription::OnRequiredAssetsCommandChanged(DownloadRequiredAssetsCommand* command,
                                                                        bool added) {
  if (!added) {
    StopFollowing();
    return;
  }
  if (_command.get() == command || !RequiredAssets::downloader) return;
  Follow(RequiredAssets::downloader->GetDownloadingRequiredAssets(downloadRequiredAssetsCommandName));
}

void DownloadRequiredAssetsSubscription::Follow(std::shared_ptr<DownloadRequiredAssetsCommand> command) {
  StopFollowing();
  if (!command) return;
  _command = std::move(command);
  _completeId = _command->onComplete.Add([this] {
    if (_onComplete) _onComplete();
  });
  _progressId = _command->onProgress.Add([this](float p) {
    if (_onProgress) _onProgress(p);
  });
  _errorId = _command->onError.Add([this](EErrorCode code, std::function<void()> retry) {
    if (_onError) _onError(code, std::move(retry));
  });
}

void DownloadRequiredAssetsSubscription::StopFollowing() {
  if (!_command) return;
  _command->onComplete.Remove(_completeId);
  _command->onProgress.Remove(_progressId);
  _command->onError.Remove(_errorId);
  _command.reset();
}
