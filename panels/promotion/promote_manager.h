#pragma once
// The cross-promotion client, one for the whole run: it fetches the icon list of the maker's other
// games, keeps a queue of interstitials (pictures or videos with a link) and caches their videos,
// caches promotion pictures for 24 hours, picks the icon a more-games button shows, and queues,
// stores and posts the show and click reports. Its work loop runs every 10 s.
//
// Cached files are named by a hash of their whole address, never by a part of it, so a server
// address cannot name, overwrite or delete a local file; downloads are capped in size and time.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/mono_singleton.h"
#include "panels/promotion/promote_models.h"

namespace engine {
class Texture2D;
class AudioSource;
}  // namespace engine

class PromoteManager : public MonoSingleton<PromoteManager> {
 public:
  static constexpr const char* CACHE_KEY = "more_game_texs";
  static constexpr const char* MORE_GAME_REPORT_EVENT = "MORE_GAME_REPORT_EVENT";
  static constexpr int SaveMaxNum = 2000;
  static constexpr int SendNumPer = 5;
  static constexpr const char* kIconInfoPath = "/promote_app/more/icon_info/v1";
  static constexpr const char* kInterstitialPath = "/promote_app/cross/ad_info/v1";
  static constexpr const char* kReportPath = "/v2/promo";
  // The testers' hidden switch of the library's log lines, by the tap sequence of
  // RuntimeDebugSettings::PromoteLogSwitcherCommands.
  static constexpr const char* kLogSwitcherCommand = "PromoteLogSwitcher";

  // The more-games page data; nothing fills it yet, so the page's lists are empty.
  static inline std::optional<MoreGame::MoreGameDataModel> mMoreGameData;
  static inline std::deque<std::string> mReportLog;
  static inline bool mNeedToSave = false;
  static inline bool isPromoteLogEnabled = false;
  static inline std::function<void(const std::string&)> OnRecordLogMsg;

  std::map<std::string, std::string> mCachedTextures;
  std::vector<std::string> mDownloading;
  std::optional<std::vector<MoreGame::MoreGameEntryData>> mMoreGameEntryDataList;
  std::deque<MoreGame::InterstitialDataModel> mInterstitialData;
  bool isInited = false;
  bool isMoreGameEntryDataFetchFinished = false;
  bool isDisabledByServer = false;
  engine::Event<bool> OnMoreGameEntryDataFinished;

  // ---- start and state
  void Init() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void Dispose() override;
  void DoInit();

  bool isMoreGameEnabled() const { return IsEntryDataReady(); }
  bool IsEntryDataReady() const;
  static bool isChinese();
  static std::string language() { return isChinese() ? "cn" : "en"; }
  static std::string channel();
  static std::string appId();
  static std::string appKey() { return appId(); }
  static std::string udid();
  static std::string version();
  static constexpr const char* deviceModel = "IOS";
  static std::string launchTime();
  int sessionId();
  std::string sessionFlag() { return std::to_string(sessionId()); }
  void PlayClickSound() {}
  engine::AudioSource* mAudioSource();

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  // ---- interstitials
  MoreGame::InterstitialDataModel* currentInterstitial();
  // Clears the current interstitial; the next read takes one from the queue.
  void ClearCurrentInterstitial() { _currentInterstitial.reset(); }
  bool isIntertitialVideo();
  bool isInterstitialReady();
  std::optional<MoreGame::DisplayInterstitialModel> GetInterstitialDisplayModel();
  std::optional<MoreGame::DisplayModel> GetInterstitialInfo() { return MoreGame::DisplayModel{}; }
  void CacheVideo(MoreGame::InterstitialDataModel& data);
  void Recycle();
  std::string GetVideoShortLocalPath(const std::string& url);
  std::string GetVideoFullLocalPath(const std::string& url);
  // The cache file name of an address: the hex of its FNV-1a hash and a known extension.
  static std::string CacheFileName(const std::string& url, bool keepExtension);

  // ---- pictures and icons
  engine::Texture2D* GetTexture(const std::string& url, bool isForFetching = false);
  void OnTextureFetched(engine::Texture2D* picture, const std::string& url, bool isDisposeTex);
  std::string SaveImage(engine::Texture2D* picture, const std::string& name, bool disposeTex);
  engine::Routine PreloadImages();
  engine::Routine RequestImage(std::string url, std::function<void(engine::Texture2D*, const std::string&)> callback);
  engine::Texture2D* defaultIcon();
  // A built-in picture resource ("<name>.png" below the resources folder); none when missing.
  static engine::Texture2D* LoadResourcePicture(const std::string& name);
  std::optional<MoreGame::DisplayModel> GetRandomDefault();
  std::optional<MoreGame::DisplayModel> GetEntryTexAction();
  MoreGame::DisplayModel GetRandomIcon(bool isSelfFetchEnable);
  std::optional<MoreGame::DisplayModel> GetTexAction();
  std::vector<MoreGame::DisplayModel> GetBanners();
  std::vector<MoreGame::DisplayModel> GetTables();
  template <class Item>
  MoreGame::DisplayModel ModelOf(const Item& item);
  void InitDict();
  void SaveDict();

  // ---- reports
  void ReportAd(const std::string& promoteAppId, const std::string& actionType, const std::string& pictureId,
                const std::string& adSource, const std::string& adShowType, const std::string& adLocation,
                const std::string& entranceSource, const std::string& videoName, const std::string& videoId,
                const std::string& pictureName);
  static void InitReportLog();
  static void SaveReportLog();
  // "+08:00" for an offset east of UTC by 8 hours; the minutes are dropped.
  static std::string TimeZoneText(int offsetSeconds);

  // ---- the work loop
  engine::Routine DoWork();
  // One cycle's report posts: at most five, each kept until its post succeeded.
  engine::Routine PostReports();

  // Forgets the statics (tests).
  static void ResetStatics();

 private:
  engine::Routine RequestEntryData();
  engine::Routine RequestInterstitial();
  std::string ReadInterstitialReply(const std::string& url, const std::string& request, const std::string& reply);
  engine::Routine DownloadVideo(std::string url);
  static std::string ServiceUrl(const char* path);

  std::optional<MoreGame::InterstitialDataModel> _currentInterstitial;
  engine::Ref<engine::Texture2D> mDefaultIcon;
  int _sessionId = -1;
  engine::Ref<engine::AudioSource> _audioSource;
  bool idleLogged_ = false;
};

namespace OSTREL::MoreGame {

// Answers the native bridge's two questions from the client.
class Initializer {
 public:
  static void InitLoader();
};

}  // namespace OSTREL::MoreGame

namespace MoreGame {

class Report {
 public:
  // Posts one record, signed with `appKey`; `succeeded` tells whether the post went through.
  static engine::Routine Resend(std::string appKey, std::string data, std::shared_ptr<bool> succeeded);
};

}  // namespace MoreGame
