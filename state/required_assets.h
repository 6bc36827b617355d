#pragma once
// The on-demand download of the content bundles of pages, as the page change and the game launch
// use it: the downloader behind the static slot `RequiredAssets.downloader` (the scene runtime's
// required-assets manager when content comes from a server), and the download command with its
// progress, completion and error notices. The downloader runs the commands it is given.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/addressable_enums.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "state/page_number.h"

class DownloadRequiredAssetsCommand;

namespace engine {
class Behaviour;
}

class IRequiredAssetsDownloader {
 public:
  using EErrorCode = OSTREL::Addressable::EErrorCode;
  using CommandObserver = std::function<void(DownloadRequiredAssetsCommand* command, bool added)>;

  virtual ~IRequiredAssetsDownloader() = default;
  // Appends the primary bundles that are not loaded yet.
  virtual void GetNeedDownloadPrimaryAssetBundleNames(std::vector<std::string>& names) = 0;
  // Appends the bundles of the pages that are not loaded yet.
  virtual void GetNeedDownloadAssetBundleNames(std::vector<std::string>& names,
                                               const std::vector<PageNumber>& pages) = 0;
  // Loads the bundles, downloading what is missing; onFinish is called once, EErrorCode::None on
  // success. onProgress may be empty.
  virtual void DownloadAssetBundles(std::vector<std::string> names, std::function<void(EErrorCode)> onFinish,
                                    std::function<void(float)> onProgress) = 0;
  // Runs the command and tracks it by name until it completes.
  virtual void DownloadRequiredAssets(std::shared_ptr<DownloadRequiredAssetsCommand> command) = 0;
  // The running command of that name, or none.
  virtual std::shared_ptr<DownloadRequiredAssetsCommand> GetDownloadingRequiredAssets(const std::string& name) = 0;
  virtual bool IsOtherRequiredAssetsDownloading(const std::string& name) = 0;
  // True when the page of that enumeration name still lacks bundles.
  virtual bool IsRequiredAssetsNeedDownload(const std::string& name) = 0;
  virtual int RegisterRequiredAssetsCommandChangedObserver(const std::string& name, CommandObserver observer) = 0;
  virtual void UnregisterRequiredAssetsCommandChangedObserver(const std::string& name, int observerId) = 0;
  // The component that runs the commands' background retry waits; none: no background retry.
  virtual engine::Behaviour* routineHost() { return nullptr; }
};

// The scene runtime's required-assets manager: the downloader, and the per-page bundle lists it
// computes and caches.
class IRequiredAssetsManager : public IRequiredAssetsDownloader {
 public:
  // Appends the page's bundle names to `names` (none: the work is done, nothing is kept).
  virtual void GetSceneAssetsRequiredAssetBundleNames(PageNumber page, std::vector<std::string>* names) = 0;
};

struct RequiredAssets {
  // The process-wide downloader; none unless the launch set it.
  static inline IRequiredAssetsDownloader* downloader = nullptr;
  // The required-assets manager (`RequiredAssetsManager.instance`), registered by the scene
  // runtime when it starts; the launch makes it the downloader.
  static inline IRequiredAssetsManager* manager = nullptr;
};

// One request to fetch the missing bundles of a set of pages.
// Commands are held by shared pointer: their download callbacks hold them weakly.
class DownloadRequiredAssetsCommand : public std::enable_shared_from_this<DownloadRequiredAssetsCommand> {
 public:
  using EErrorCode = OSTREL::Addressable::EErrorCode;

  // A wait that ends when the command has completed.
  class Operation : public engine::CustomYieldInstruction {
   public:
    bool isCompleted() const { return _isCompleted; }
    // Sets the flag and runs onComplete once; later calls do nothing.
    void Complete();
    bool KeepWaiting() const override { return !_isCompleted; }
    std::function<void()> onComplete;

   private:
    bool _isCompleted = false;
  };

  DownloadRequiredAssetsCommand(std::string name, std::vector<PageNumber> pageNumbers);

  // Computes the missing bundles of the pages once and downloads them; with none missing the
  // command completes at once. Called by the downloader's DownloadRequiredAssets.
  void Execute();
  int backgroundRetryCount() const { return _backgroundRetryCount; }
  const std::vector<std::string>& needDownloadAssetBundleNames() const { return _needDownloadAssetBundleNames; }

  const std::string name;
  const std::vector<PageNumber> pageNumbers;
  engine::Event<> onComplete;
  // Raised on a failure of a foreground command, with the action that retries it.
  engine::Event<EErrorCode, std::function<void()>> onError;
  engine::Event<float> onProgress;
  // Raised once when the command stops for good: with None after onComplete, or with the code of
  // a background failure that it does not retry. The downloader stops tracking it then.
  engine::Event<EErrorCode> onEnded;
  const std::shared_ptr<Operation> operation = std::make_shared<Operation>();
  // Background commands retry network errors by themselves and raise no onError.
  bool isBackground = false;
  EErrorCode errorCode = EErrorCode::None;
  std::function<void()> retryAction;

 private:
  void Download();
  void OnFinish(EErrorCode code);
  void OnProgress(float progress);
  static engine::Routine BackgroundRetry(std::weak_ptr<DownloadRequiredAssetsCommand> weak, float delaySeconds);

  std::vector<std::string> _needDownloadAssetBundleNames;
  int _backgroundRetryCount = 0;
  bool _ended = false;
};

// Follows the download command of one name (a page's enumeration name), from whoever starts it:
// buttons that lead to a page show that page's download through it.
class DownloadRequiredAssetsSubscription {
 public:
  using EErrorCode = OSTREL::Addressable::EErrorCode;
  using InitHandler = std::function<void(DownloadRequiredAssetsCommand* command, float progress)>;
  using ErrorHandler = std::function<void(EErrorCode code, std::function<void()> retry)>;

  explicit DownloadRequiredAssetsSubscription(std::string commandName);
  ~DownloadRequiredAssetsSubscription();
  DownloadRequiredAssetsSubscription(const DownloadRequiredAssetsSubscription&) = delete;
  DownloadRequiredAssetsSubscription& operator=(const DownloadRequiredAssetsSubscription&) = delete;

  // Stores the handlers; without a downloader nothing more. Follows a running command of the name
  // at once, and calls onInit (the command or none, progress 0) when the page still needs bundles.
  void Subscribe(InitHandler onInit, std::function<void()> onComplete, std::function<void(float)> onProgress,
                 ErrorHandler onError);
  void Unsubscribe();

  const std::string downloadRequiredAssetsCommandName;
  DownloadRequiredAssetsCommand* downloadRequiredAssetsCommand() const { return _command.get(); }

 private:
  void OnRequiredAssetsCommandChanged(DownloadRequiredAssetsCommand* command, bool added);
  void Follow(std::shared_ptr<DownloadRequiredAssetsCommand> command);
  void StopFollowing();

  InitHandler _onInit;
  std::function<void()> _onComplete;
  std::function<void(float)> _onProgress;
  ErrorHandler _onError;
  std::shared_ptr<DownloadRequiredAssetsCommand> _command;
  int _observerId = 0;
  bool _observing = false;
  int _completeId = 0;
  int _progressId = 0;
  int _errorId = 0;
};
