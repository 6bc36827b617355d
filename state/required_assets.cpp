#include "state/required_assets.h"

void DownloadRequiredAssetsCommand::Operation::Complete() {
  if (_isCompleted) return;
  _isCompleted = true;
  if (onComplete) onComplete();
}

DownloadRequiredAssetsCommand::DownloadRequiredAssetsCommand(std::string commandName, std::vector<PageNumber> pages)
    : name(std::move(commandName)), pageNumbers(std::move(pages)) {}
