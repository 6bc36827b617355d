/*
 * Downloads the asset bundles that a set of pages needs and lets other code follow the download by
 * command name. Execute collects the missing bundles and starts Download, whose callbacks lead to
 * OnProgress and OnFinish; OnFinish ends the command, offers a retry to the error listeners or
 * schedules one in the background. A subscription observes the downloader for commands of its name
 * and forwards the events of the one it follows. Commands must be owned by a shared_ptr, because
 * their callbacks reach them through weak_from_this.
 */
#include "state/required_assets.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

constexpr const char* kCommandClass = "DownloadRequiredAssetsCommand";
constexpr float kBackgroundRetryMinSeconds = 10.0f;
constexpr float kBackgroundRetryMaxSeconds = 30.0f;

}  // namespace

void DownloadRequiredAssetsCommand::Operation::Complete() {
  // The flag is set before the handler runs, so a handler that calls Complete again returns here.
  if (_isCompleted) return;
  _isCompleted = true;
  if (onComplete) onComplete();
}

DownloadRequiredAssetsCommand::DownloadRequiredAssetsCommand(std::string commandName, std::vector<PageNumber> pages)
    : name(std::move(commandName)), pageNumbers(std::move(pages)) {}

void DownloadRequiredAssetsCommand::Execute() {
  _needDownloadAssetBundleNames.clear();
  if (IRequiredAssetsDownloader* downloader = RequiredAssets::downloader)
    downloader->GetNeedDownloadAssetBundleNames(_needDownloadAssetBundleNames, pageNumbers);
  engine::Log::Write(engine::LogLevel::Message,
                     "NeedDownloadAssetBundlesCount:" + std::to_string(_needDownloadAssetBundleNames.size()));
  for (const std::string& bundle : _needDownloadAssetBundleNames)
    engine::Log::Write(engine::LogLevel::Message, "NeedDownloadAssetBundleName:" + bundle);
  // An empty list counts as success and finishes inside this call, so listeners have to be
  // attached before Execute to hear of it.
  if (_needDownloadAssetBundleNames.empty()) {
    OnFinish(EErrorCode::None);
    return;
  }
  // The command stores this action itself; a strong reference in it would form a cycle and keep
  // the command alive for ever.
  std::weak_ptr<DownloadRequiredAssetsCommand> weak = weak_from_this();
  retryAction = [weak] {
    if (auto self = weak.lock()) self->Download();
  };
  Download();
}

void DownloadRequiredAssetsCommand::Download() {
  // Clearing the code also cancels a waiting BackgroundRetry, which goes on only while it still
  // reads NetProblem.
  errorCode = EErrorCode::None;
  IRequiredAssetsDownloader* downloader = RequiredAssets::downloader;
  if (!downloader) {
    OnFinish(EErrorCode::Unknown);
    return;
  }
  std::weak_ptr<DownloadRequiredAssetsCommand> weak = weak_from_this();
  downloader->DownloadAssetBundles(
      _needDownloadAssetBundleNames,
      [weak](EErrorCode code) {
        if (auto self = weak.lock()) self->OnFinish(code);
      },
      [weak](float progress) {
        if (auto self = weak.lock()) self->OnProgress(progress);
      });
}

void DownloadRequiredAssetsCommand::OnProgress(float progress) {
  onProgress.Invoke(progress);
  engine::Log::Write(engine::LogLevel::Message,
                     std::string(kCommandClass) + "_" + name + ":" + std::to_string(progress));
}

void DownloadRequiredAssetsCommand::OnFinish(EErrorCode code) {
  // A command that has ended ignores later reports, so onEnded is raised at most once.
  if (_ended) return;
  // Keeps the command alive while its handlers run, whoever else lets go of it.
  std::shared_ptr<DownloadRequiredAssetsCommand> keep = weak_from_this().lock();
  if (code == EErrorCode::None) {
    errorCode = EErrorCode::None;
    // Set before the handlers run, so a finish reported from inside one of them is dropped.
    _ended = true;
    operation->Complete();
    onComplete.Invoke();
    onEnded.Invoke(EErrorCode::None);
    return;
  }
  errorCode = code;
  engine::Log::Warning(std::string(kCommandClass) + "_ErrorCode:" + OSTREL::Addressable::ToString(code));
  // A foreground failure leaves the command open: _ended stays false and onEnded is not raised, so
  // a listener can call retryAction to request the same bundles again.
  if (!isBackground) {
    onError.Invoke(code, retryAction);
    return;
  }
  engine::Behaviour* host = RequiredAssets::downloader ? RequiredAssets::downloader->routineHost() : nullptr;
  if (code == EErrorCode::NetProblem && host) {
    // Each network failure draws a new delay between 10 and 30 seconds. The waiting routine holds
    // only a weak pointer, so it does not keep an abandoned command alive.
    host->StartCoroutine(BackgroundRetry(weak_from_this(), engine::Random::Range(kBackgroundRetryMinSeconds, kBackgroundRetryMaxSeconds)));
    return;
  }
  // A background failure that is not retried ends the command, so that its page can be asked for
  // again and whoever follows it learns that it stopped.
  _ended = true;
  onEnded.Invoke(code);
}

engine::Routine DownloadRequiredAssetsCommand::BackgroundRetry(std::weak_ptr<DownloadRequiredAssetsCommand> weak,
                                                               float delaySeconds) {
  co_await engine::WaitForSeconds{delaySeconds};
  std::shared_ptr<DownloadRequiredAssetsCommand> self = weak.lock();
  // During the wait the command may have been released, ended or started again; another download
  // would then be superfluous.
  if (!self || self->_ended || self->errorCode != EErrorCode::NetProblem) co_return;
  // If this attempt fails with NetProblem too, OnFinish schedules the next one; the count below is
  // logged and sets no limit.
  if (self->retryAction) self->retryAction();
  ++self->_backgroundRetryCount;
  engine::Log::Write(engine::LogLevel::Message, std::string(kCommandClass) + "_" + self->name +
                                                    "_backgroundRetryCount:" +
                                                    std::to_string(self->_backgroundRetryCount));
}

DownloadRequiredAssetsSubscription::DownloadRequiredAssetsSubscription(std::string commandName)
    : downloadRequiredAssetsCommandName(std::move(commandName)) {}

DownloadRequiredAssetsSubscription::~DownloadRequiredAssetsSubscription() { Unsubscribe(); }

void DownloadRequiredAssetsSubscription::Subscribe(InitHandler onInit, std::function<void()> onComplete,
                                                   std::function<void(float)> onProgress, ErrorHandler onError) {
  // Stored before registration, so an event that arrives during the calls below already finds its
  // handler.
  _onInit = std::move(onInit);
  _onComplete = std::move(onComplete);
  _onProgress = std::move(onProgress);
  _onError = std::move(onError);
  IRequiredAssetsDownloader* downloader = RequiredAssets::downloader;
  if (!downloader) return;
  // The observer captures this, so it must be unregistered before the subscription goes; the
  // destructor does that through Unsubscribe.
  _observerId = downloader->RegisterRequiredAssetsCommandChangedObserver(
      downloadRequiredAssetsCommandName,
      [this](DownloadRequiredAssetsCommand* command, bool added) { OnRequiredAssetsCommandChanged(command, added); });
  _observing = true;
  // Picks up a command that was already running before the observer was registered.
  if (!_command) Follow(downloader->GetDownloadingRequiredAssets(downloadRequiredAssetsCommandName));
  // The command passed to _onInit is null when bundles are needed but no download is being
  // followed.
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
  // The command already followed is not attached again. The observer gets a raw pointer, so the
  // owning one is fetched from the downloader by name.
  if (_command.get() == command || !RequiredAssets::downloader) return;
  Follow(RequiredAssets::downloader->GetDownloadingRequiredAssets(downloadRequiredAssetsCommandName));
}

void DownloadRequiredAssetsSubscription::Follow(std::shared_ptr<DownloadRequiredAssetsCommand> command) {
  // Leaves the former command first, so the handlers hear from one command at a time.
  StopFollowing();
  if (!command) return;
  _command = std::move(command);
  // The listeners look up the stored handlers when they fire, so one that Unsubscribe has cleared
  // is skipped.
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
  // The three ids belong to the followed command and mean nothing without it.
  if (!_command) return;
  _command->onComplete.Remove(_completeId);
  _command->onProgress.Remove(_progressId);
  _command->onError.Remove(_errorId);
  _command.reset();
}
