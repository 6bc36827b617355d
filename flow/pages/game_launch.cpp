/*
 * Takes the game from its launcher object to the first page in one long coroutine. Start runs
 * Launch, which awaits its steps in turn: downloads and bundle lists when
 * RequiredAssets::downloader is set, then InitSingleCoroutine for the tables, the game root and
 * the channel. The end is reported through onProgressCompleted, which sets a flag and lets
 * CompletedCallback open the first page. The launch bar is reached through mLaunchSceneScript, and
 * the launch goes on without it when that is null.
 */
#include "flow/pages/game_launch.h"

#include <memory>
#include <string>

#include "assets/addressable_helper.h"
#include "assets/constants.h"
#include "assets/lru_manager.h"
#include "config/common_template.h"
#include "config/init_config_tables.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/setting_reader.h"
#include "foundation/timer_system.h"
#include "state/load_scene_system.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/required_assets.h"

namespace {

constexpr const char* kTag = "GameLaunch";
constexpr const char* kCheckIpQuestion = "检测国内IP|是否需要检测国内IP？";
constexpr const char* kGooglePlayChannel = "GOOGLE_PLAY";

using OSTREL::Addressable::EErrorCode;
using OSTREL::Addressable::EMode;

bool IsFirstPage(PageNumber page) {
  for (PageNumber first : GameLaunch::FirstPages())
    if (first == page) return true;
  return false;
}

}  // namespace

const std::vector<PageNumber>& GameLaunch::FirstPages() {
  static const std::vector<PageNumber> pages = {PageNumber::Human, PageNumber::Pet, PageNumber::P100,
                                                PageNumber::P102};
  return pages;
}

void GameLaunch::Start() { StartCoroutine(Launch()); }

void GameLaunch::OnUpdateProgress(float progress) {
  if (mLaunchSceneScript) mLaunchSceneScript->ProgressTo(progress);
}

engine::Routine GameLaunch::ProgressToCoroutine(float progress) {
  if (mLaunchSceneScript) co_await mLaunchSceneScript->ProgressToCoroutine(progress);
}

engine::Routine GameLaunch::Launch() {
  engine::Application::SetRunInBackground(true);
  isPrivacyPolicyCompleted = true;
  // Has to be set before InitSingleCoroutine reaches its end, where it is called without a test
  // for empty.
  onProgressCompleted = [this] {
    isProgressCompleted = true;
    CompletedCallback();
  };

  SettingAsset* settings = SettingReader::ScriptableObject();
  PlatformServices::host().StartupPromoteManager(settings && settings->IsLogEnabled);
  if (engine::Application::IsPlaying() && settings && settings->isLoadFromAssetBundle)
    engine::Log::Message(kTag, "Assembly assetBundle is ready, enter Game");

  QVLibraryLRUCache::LRUManager::Instance();

  mLaunchSceneScript = GameLauncherLink::host().FindLaunchSceneScript();
  if (!mLaunchSceneScript) engine::Log::Error(kTag, "No launch panel: the progress bar stays where it is");

  // In the two server modes the manager also becomes the downloader. The later test looks at the
  // downloader alone, so one set beforehand is used in other modes as well.
  EMode mode = OSTREL::Addressable::Constants::Mode();
  if (OSTREL::Addressable::AddressableHelper::IsUsingAssetBundle() &&
      (mode == EMode::PrivateServer || mode == EMode::PublicServer)) {
    if (RequiredAssets::manager)
      RequiredAssets::downloader = RequiredAssets::manager;
    else
      engine::Log::Error(kTag, "No required-assets manager: pages are not checked for missing content");
  }

  if (RequiredAssets::downloader) {
    // The steps share the bar: the first pages take 0.5 to 0.7, the bundle lists 0.7 to 0.9.
    // Background downloads are queued last, after the wait for the first pages.
    co_await DownloadPrimaryBundles();
    co_await DownloadFirstPages();
    co_await WarmUpPageBundles();
    QueueBackgroundDownloads();
  }

  co_await InitSingleCoroutine();
}

engine::Routine GameLaunch::DownloadPrimaryBundles() {
  IRequiredAssetsDownloader* downloader = RequiredAssets::downloader;
  auto names = std::make_shared<std::vector<std::string>>();
  downloader->GetNeedDownloadPrimaryAssetBundleNames(*names);

  // The error box's retry downloads the same list again with the same finish handling; the launch
  // only goes on once a download succeeds.
  auto finished = std::make_shared<bool>(false);
  // The function refers to itself through a weak pointer, as a shared one would keep it alive for
  // ever. This local variable is the owner and lives as long as the loop below waits, so a retry
  // still finds it.
  auto download = std::make_shared<std::function<void()>>();
  *download = [downloader, names, finished, weak = std::weak_ptr<std::function<void()>>(download)] {
    downloader->DownloadAssetBundles(
        *names,
        [finished, weak](EErrorCode code) {
          if (code == EErrorCode::None) {
            *finished = true;
            return;
          }
          // The flag stays false here, so the loop keeps waiting while the error is handled.
          GameLauncherLink::OnError(static_cast<int>(code), [weak] {
            if (auto retry = weak.lock()) (*retry)();
          });
        },
        {});
  };
  (*download)();
  while (!*finished) co_await engine::NextFrame{};
}

engine::Routine GameLaunch::DownloadFirstPages() {
  OnUpdateProgress(0.5f);
  IRequiredAssetsDownloader* downloader = RequiredAssets::downloader;
  std::vector<std::string> missing;
  downloader->GetNeedDownloadAssetBundleNames(missing, FirstPages());
  // Ends the step without waiting when nothing is missing or a command of this name is already
  // there.
  if (missing.empty() || downloader->GetDownloadingRequiredAssets(kCommandName)) co_return;

  auto command = std::make_shared<DownloadRequiredAssetsCommand>(kCommandName, FirstPages());
  command->onError.Add([](EErrorCode code, std::function<void()> retry) {
    GameLauncherLink::OnError(static_cast<int>(code), std::move(retry));
  });
  // A half-done download, p = 0.5, puts the bar at 0.5 + 0.2 * 0.5 = 0.6. The listeners are added
  // before the command is handed over, so they miss no report.
  command->onProgress.Add([this](float p) { OnUpdateProgress(0.5f + 0.2f * p); });
  std::shared_ptr<engine::CustomYieldInstruction> operation = command->operation;
  downloader->DownloadRequiredAssets(command);
  co_await operation;
}

engine::Routine GameLaunch::WarmUpPageBundles() {
  IRequiredAssetsManager* manager = RequiredAssets::manager;
  const auto& table = PageNumberSceneNameDict::dict();
  const int total = static_cast<int>(table.size());
  int count = 0;
  for (const auto& entry : table) {
    // Only the manager's cache is wanted; the list itself is dropped.
    std::vector<std::string> names;
    if (manager) manager->GetSceneAssetsRequiredAssetBundleNames(entry.first, &names);
    co_await engine::NextFrame{};
    ++count;
    OnUpdateProgress(0.7f + 0.2f * static_cast<float>(count) / static_cast<float>(total));
  }
}

void GameLaunch::QueueBackgroundDownloads() {
  IRequiredAssetsDownloader* downloader = RequiredAssets::downloader;
  for (PageNumber page : PageNumberValues()) {
    // Pages without a scene entry are skipped, and the first pages had their own command.
    if (!PageNumberSceneNameDict::Contains(page) || IsFirstPage(page)) continue;
    std::vector<std::string> missing;
    downloader->GetNeedDownloadAssetBundleNames(missing, {page});
    if (missing.empty()) continue;
    // The map's entries follow these commands by the page's name.
    auto command = std::make_shared<DownloadRequiredAssetsCommand>(PageNumberName(page), std::vector{page});
    command->isBackground = true;
    downloader->DownloadRequiredAssets(command);
  }
}

engine::Routine GameLaunch::InitSingleCoroutine() {
  if (TimerSystem* timer = Mossfold::Interface()->GetSystem<TimerSystem>()) {
    // The actions run in slices of 0.05 seconds with frames in between, so tables that need 0.4
    // seconds take about 8 slices.
    co_await timer->ExecuteBySlice(InitConfigTables::GetLoadActionList(), kTableSliceTime);
  } else {
    engine::Log::Error(kTag, "No TimerSystem: the config tables load at once");
    InitConfigTables::Init();
  }

  // The result is not needed; the call is made to bring up the game root.
  MossfoldDHE::Interface();
  co_await engine::NextFrame{};

  const std::string channel = QVNative::Instance().GetChannelName();
  engine::Log::Message(kTag, "CHANNEL:" + channel);
  // A channel without a row is logged and answered with the "OPPO" row (or an empty one).
  const CommonTemplate& channelInfo = CommonTemplateByte::GetChannelInfo(channel);
  engine::Log::Message(kTag, "GameLaunch_PACKAGE_NAME:" + channelInfo.PACKAGE_NAME);

  SettingAsset* settings = SettingReader::ScriptableObject();
  const std::string gameName = settings ? settings->GameName : std::string();
  co_await ProgressToCoroutine(0.9f);
  engine::Log::Message(kTag, "===>" + gameName);
  co_await ProgressToCoroutine(1.0f);

  // Outside the Google Play channel no check starts. On it, a debug build asks first and goes on
  // with "Y" alone, while other builds start the check unasked.
  bool shouldCheckIP = channel == kGooglePlayChannel;
  if (engine::Application::IsDebugBuild() && shouldCheckIP) {
    // Shared with the message box's callback and empty until that answers. The double dereference
    // below needs a value, which the wait ensures.
    auto answer = std::make_shared<std::optional<std::string>>();
    QVNative::Instance().ShowMessageBoxYesNo(kCheckIpQuestion, 0,
                                             [answer](int, const std::string& text) { *answer = text; });
    engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    shouldCheckIP = **answer == "Y";
  }
  if (shouldCheckIP) PlatformServices::host().StartCheckMainlandIP4GooglePlay();

  onProgressCompleted();
}

void GameLaunch::CompletedCallback() {
  // Whichever flag is set last must be followed by a call of this method. Launch sets the privacy
  // flag first, so the end of the progress opens the page.
  if (!isProgressCompleted || !isPrivacyPolicyCompleted) return;
  auto* system = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
  ENGINE_FAIL_COND_MSG(system == nullptr, kTag, "no LoadSceneSystem: the first page cannot open");
  system->GotoFirstScene();
}
