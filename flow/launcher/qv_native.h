#pragma once
// The one entry through which the game asks the device's host layer for its services: every
// request is an action code and one text parameter sent through the installed transport, some
// with a callback tag for a later reply, some answered with a text at once. Replies come back
// through Native_Callback (from the receiver object ZKApplication) and are dispatched to the
// facade's events or to the one-shot callback left for their code. The facade also offers local
// services that need no host: files below the writable folder, reachability, click debounce.
//
// Instance() makes the variant the setting chooses (the phone variant by default) on first use.
//
//   QVNative::SetTransport(std::make_shared<engine::DesktopNativeHost>(settings));
//   QVNative::Instance().ShowMessageBoxYesNo("Title|Message", 5, [](int tag, const std::string& v) {...});

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/native/native_transport.h"
#include "flow/launcher/click_debounce.h"
#include "engine/core/application.h"

namespace engine {
class Texture2D;
}

class QVNative {
 public:
  using Callback = std::function<void(int tag, const std::string& value)>;
  using RewardedVideoCallbackDelegate = std::function<void(const std::string& key, int tag, const std::string& value)>;

  enum class InterstitialLocation { Default = 0, Startup = 1, HomeScreen = 2, LevelComplete = 3 };
  enum class GDPRConsentStatus { SDK_NOT_INITIALIZED = 0, HAS_USER_CONSENT = 1, NO_USER_CONSENT = 2 };
  enum class ReviewStatus { Uninitialized = -1, NotInReview = 0, InReview = 1 };
  // Which host layer the facade talks to: the setting Instance() reads when it makes the facade.
  enum class Variant { Android, IOS, H5 };

  static constexpr int kActionQuit = 16;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_MOREGAME = 1107;

  // The screen-capture services the album saves use, filled by the platform layer: the last
  // capture written to a file, a texture written as PNG, the temporary folder.
  struct CaptureHooks {
    std::function<bool(const std::string& path, bool isTransparent)> saveLastScreenshot;
    std::function<std::string(engine::Texture2D* texture, const std::string& path)> saveTextureToDisk;
    std::function<std::string()> temporaryFolderPath;
  };
  static CaptureHooks& captureHooks();

  QVNative();
  virtual ~QVNative() = default;
  QVNative(const QVNative&) = delete;
  QVNative& operator=(const QVNative&) = delete;

  static QVNative& Instance();
  static void SetVariant(Variant variant);
  static Variant ChosenVariant();
  // The transport the variants send through; none installs one that sends nothing and answers
  // empty texts. A plain pointer is not owned: it must outlive its installation.
  static void SetTransport(std::shared_ptr<engine::INativeTransport> transport);
  static void SetTransport(engine::INativeTransport* transport);
  static void SetTransport(std::nullptr_t) { SetTransport(std::shared_ptr<engine::INativeTransport>()); }
  static engine::INativeTransport& transport();
  // Forgets the facade, its transport and every static state (tests).
  static void ResetInstance();

  // ---- hooks and listeners
  std::function<void()> onCallShowInterstitial, onCallShowBanner, onCallHideBanner, onCallShowRewardedVideo;
  engine::Event<const std::string&> OnInterstitialStart, OnInterstitialClose;
  engine::Event<> OnInterstitialFail, OnChartboostParentControlCallback, OnRateClickedCallback;
  engine::Event<bool, const std::string&> OnShareResultCallback;
  engine::Event<> OnMoreGameButtonClickedCallback, OnMoreGameDialogClickedCallback;
  engine::Event<const std::string&> OnBannerShow, OnBannerHide;
  engine::Event<> OnMoreGameShow, OnMoreGameHide, OnFeedListShow, OnFeedListHide;
  engine::Event<int, const std::string&> OnAdsClick;
  engine::Event<const std::string&, int, const std::string&> OnRewardedVideoReward, OnRewardedVideoStart,
      OnRewardedVideoClose;
  engine::Event<const std::string&> OnBannerLoaded, OnBannerLoadFail, OnInterstitialLoaded, OnInterstitialLoadFail,
      OnRewardedVideoLoaded, OnRewardedVideoLoadFail, OnFeedListLoaded, OnFeedListLoadFail;
  engine::Event<int, double, const std::string&, const std::string&, const std::string&> OnAdRevenue;
  std::function<void(int reason)> OnRewardedVideoNotReady;
  engine::Event<> OnShowGDPRDialog, OnRealNameAuthenticationSuceess, OnRealNameAuthenticationUIClose;
  engine::Event<const std::string&> onTrimMemory;
  engine::Event<> OnUserConfirmQuit;
  engine::Event<const std::string&> OnYqLogTracked, OnPromoteLogTracked;
  // Every reply the dispatcher did not consume: (action, the whole message).
  std::function<void(int action, const std::string& message)> handleMessageExtra;
  static std::function<bool()> IsMoreGameEnabledDelegate, IsPromoteInterstitialReadyDelegate;

  // ---- the transport
  virtual void CallAction_Void(int actiontype, const std::string& param) = 0;
  virtual void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param, Callback callback) = 0;
  virtual std::string CallAction_Retstr(int actiontype, const std::string& param) = 0;

  // ---- replies
  virtual void Native_Callback(const std::string& message);
  virtual bool HandleActionCallback(int tag, const std::string& value, int action);

  // ---- requests by code
  virtual void SetOstrelNativeAndroidVersion(int version) = 0;
  virtual bool IsUseNewAndroidAdRule() = 0;
  virtual bool IsFirstRunAfterInstall();
  virtual void OpenURL(const std::string& url, bool openInApp = false);
  virtual void Login() {}
  virtual void SendEMail(const std::string& toAddress, const std::string& subject, const std::string& content,
                         const std::string& attachment);
  virtual void SendEMail(const std::string& allInOne);
  virtual void FacebookUploadPhoto(const std::string& photoFileName, const std::string& description,
                                   const std::string& facebookId);
  virtual void SharePhoto(const std::string& photoFileName, const std::string& description, const std::string& facebookId);
  virtual void RichSharePhoto(const std::string& photoFileName, const std::string& description, const std::string& url,
                              const std::string& hashTag);
  virtual std::string GetThisAppVerName();
  // True when some component knew the name.
  virtual bool Broadcast(const std::string& funcName);
  virtual bool Broadcast(const std::string& funcName, const std::string& param);
  virtual void InstallShortcut(const std::string& msg) { (void)msg; }
  virtual void CheckShortcutInstalled() {}
  virtual int GetUserLevel() { return 0; }
  virtual bool CreatePath(const std::string& path, bool useDefault = true);
  virtual std::string GetCachesFolderPath(const std::string& folder);
  virtual std::string GetWritableFolderPath(const std::string& folder, bool useDefault = true);
  virtual void ShowMessageBox(const std::string& titleAndMessage);
  virtual void ShowMessageBox(const std::string& title, const std::string& message);
  virtual void ShowMessageBoxYesNo(const std::string& titleAndMessage, int tag, Callback callback);
  virtual void ShowMessageBoxCustomYes(const std::string& json, int tag, Callback callback);
  virtual void ShowMessageBoxYesNo(const std::string& title, const std::string& message, int tag, Callback callback);
  virtual void SaveTextureToSystemAlbum(engine::Texture2D* texture, const std::string& folderName) = 0;
  virtual void SaveLastScreenshotToSystemAlbum(const std::string& folderName) = 0;
  virtual void StartBanner() = 0;
  virtual void ShowBanner(const std::string& adsId, char adSize, int x, int y) = 0;
  virtual void HideBanner();
  virtual void RemoveBanner();
  virtual bool IsBannerVisible();
  virtual bool IsBannerReallyVisible();
  virtual std::string GetBannerRealSize(char adSize) = 0;
  virtual void PrepareAdsFullScreen(const std::string& interstitialId);
  virtual void ShowAdsFullScreen();
  virtual bool IsInterstitialReady();
  virtual void ShowInterstitial(InterstitialLocation location);
  virtual void ShowInterstitialOnPlayButton() = 0;
  virtual void ChartboostParentControlPass(bool didPass);
  virtual void ShowOstrelCrossInterstitial();
  virtual bool IsPathExist(const std::string& path, bool useDefault = true);
  virtual bool WriteFile(const std::string& path, const std::string& bytes, bool useDefault = true);
  virtual bool WriteFileString(const std::string& path, const std::string& content);
  virtual void QuitApplication();
  virtual std::optional<std::string> ReadFile(const std::string& path, int length = 0, bool useDefault = true);
  virtual std::optional<std::string> ReadFileString(const std::string& path);
  virtual void DeleteFile(const std::string& path);
  virtual void ShowFeedList(float x, float y, float width, float height);
  virtual void HideFeedList();
  virtual void StartFeedList();
  virtual void ShowFloatAds(float x, float y);
  virtual void HideFloaterAds();
  virtual void CallRating(bool prompt, const std::string& title, const std::string& msg, const std::string& rateUrl,
                          bool again);
  virtual void CheckRatingOnStartup(const std::string& title, const std::string& msg, const std::string& rateUrl,
                                    bool again);
  virtual void PromptForRating(const std::string& title, const std::string& msg, const std::string& rateUrl, bool again);
  virtual void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) = 0;
  virtual void SetRateClickCallbackEnabled(bool enabled);
  virtual void RateDoRating(const std::string& rateUrl);
  virtual void ShowARCamera(int tag, const std::string& topFileName, bool topTouchAble, bool topFullscreen,
                            bool bgTouchAble, bool bgFullscreen, Callback callback, bool cameraFrame,
                            const std::string& otherParams);
  virtual std::string GetDeviceType() { return "unknown"; }
  virtual std::string GetDeviceModel();
  virtual bool IsIPhone() { return false; }
  virtual bool IsIPad() { return false; }
  virtual bool IsAndroidNotchSupport();
  virtual bool IsIphoneXSeries() { return false; }
  virtual int getIOSDisplayScaleTimes() { return 1; }
  virtual bool IsIosRetina() { return false; }
  virtual int GetDeviceOSVersion() { return 0; }
  virtual std::string GetPlatformStoreName() = 0;
  virtual std::string GetChannelName() = 0;
  virtual std::string GetPackageName();
  virtual std::string GetCompassBIStyleDeviceType() { return {}; }
  virtual std::string GetDeviceOSFullname() = 0;
  virtual std::string GetDeviceUID();
  virtual bool HasIDFA() { return false; }
  virtual void RegisterNotification();
  virtual void ClearAllLocalNotifications();
  virtual void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg);
  virtual void AddLocalNotification(const std::string& text, int waitSecond, bool clearAll,
                                    const std::string& soundFileName) = 0;
  virtual void GameCenterLogin();
  virtual void GameCenterShowLeaderBoard();
  virtual void GameCenterShowAchievement();
  virtual void GameCenterSubmitScore(int64_t score, const std::string& category);
  virtual void GameCenterSubmitAchievement(float percent, const std::string& achievement);
  virtual bool IsRewardedVideoReady(const std::string& key) = 0;
  virtual void ShowRewardedVideo(const std::string& key) = 0;
  virtual void ShowAwardDialog(const std::string& thisAppId, const std::string& url);
  virtual void ShowForParentDialog(const std::string& thisAppId, const std::string& url);
  virtual bool IsNetworkAvailable();
  virtual bool IsWifiNetworkAvailable();
  virtual void UmengEvent(const std::string& eventId, const std::vector<std::string>& values);
  virtual void ShowHuaweiSignInButton();
  virtual void HideHuaweiSignInButton();
  virtual void SetGDPRAdsConsent(bool consent) { (void)consent; }
  virtual GDPRConsentStatus GetGDPRAdsConsent() { return GDPRConsentStatus::HAS_USER_CONSENT; }
  virtual void PlayUIImpactFeedback(const std::string& type) { (void)type; }
  virtual std::string GetLocaleCountryCode();
  virtual void SetMaxUserID(const std::string& userID);
  virtual bool CheckPermission(const std::string& permission) { return (void)permission, false; }
  virtual void RequestCameraPermission() {}
  // Asks the device for a permission; `onResult` hears whether it was granted ("Y" in the reply).
  // A host that never answers leaves it unheard.
  virtual void RequestPermission(const std::string& permission, std::function<void(bool granted)> onResult);

  // ---- requests the interface offers beside the slots
  void ShowMoreGameButton(int x, int y, int w, int h, const std::string& thisAppId, const std::string& defUrl,
                          char textColor, bool clickCallback);
  void HideMoreGameButton();
  void ShowMoreGameDialog(const std::string& thisAppId, const std::string& defUrl);
  bool IsMoreGameEnabled();
  void NavigateToMiniGame(const std::string& packageId);
  void ReportNativeAdClick(const std::string& nativeAdId);
  void TryGetNativeAdInfo();
  std::string GetNativeAdInfo();
  void ReportNativeAdShow(const std::string& nativeAdId);
  void RequestMoreGameData();
  void ReportMoreGameShow(const std::string& param);
  void ReportMoreGameClick(const std::string& param);
  void ShowChannelMoreGame();

  // ---- local services
  std::string CachedChannelName();
  bool IsMoreGameEnable();
  bool IsPromoteInterstitialReady();
  void ShowMoreGame() {}
  void HideMoreGame() {}
  void InitPromote() {}
  void ShowPromoteInter() {}
  ReviewStatus IsInReviewStatus() { return ReviewStatus::NotInReview; }
  bool IsIosLowPerformanceDevice() { return false; }
  bool IsIosLowPerformanceDeviceIPad2() { return false; }
  bool IsIosLowPerformanceDeviceIPad2Mini1() { return false; }
  bool IsIPhone5() { return false; }
  static bool CanClick(float t);
  static bool CanClick(const std::string& key, float t);
  // The facade's click times, by key (seconds since start-up).
  static ClickDebounce& s_canClickLastTimeMap();
  void InvokeMoreGameEvent(bool isShow);
  static std::string getRandomString(const std::string& str);

  // The album file for a picture: the folder the host gives for `folderName` and the local time.
  std::string AlbumPicturePath(const std::string& folderName);
  // The writable folder's path for a relative path, or none (logged) when the path is absolute,
  // has a ".." step or leaves the folder otherwise.
  static std::optional<std::string> ResolveWritablePath(const std::string& path);

  std::vector<std::string> ACTION_MESSAGE_SEPARATOR{"#$#"};
  std::string s_lastRewardedVideoKey;
  std::map<int, Callback> callbackDelegateDict;
  Callback lastCallbackDelegate;
  bool s_adIsVisible = false;
  bool mIsShowChartboostOnPlayButtonPlayed = false;

 protected:
  // Stores the callback as the last one and as the one-shot callback of the code.
  void KeepCallback(int actiontype, Callback callback);
  void ShowInterstitialOnPlayButtonWith(bool accepted, bool showAdvert);
  // The rewarded video's checks (unless on the audit channel) and its request.
  void SendRewardedVideo(const std::string& key);

 private:
  std::string _mCachedChannelName;
  // The code of the request that left lastCallbackDelegate.
  std::optional<int> lastCallbackAction_;
};

// The phone variant: every request goes through the installed transport.
class QVNative_Android : public QVNative {
 public:
  static std::string s_storeName;

  void CallAction_Void(int actiontype, const std::string& param) override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param, Callback callback) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;

  void SetOstrelNativeAndroidVersion(int version) override;
  bool IsUseNewAndroidAdRule() override;
  void OpenURL(const std::string& url, bool openInApp = false) override;
  void SaveTextureToSystemAlbum(engine::Texture2D* texture, const std::string& folderName) override;
  void SaveLastScreenshotToSystemAlbum(const std::string& folderName) override;
  void StartBanner() override;
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  std::string GetBannerRealSize(char adSize) override;
  void ShowInterstitialOnPlayButton() override;
  void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) override;
  std::string GetPlatformStoreName() override;
  std::string GetChannelName() override;
  std::string GetDeviceOSFullname() override;
  void AddLocalNotification(const std::string& text, int waitSecond, bool clearAll,
                            const std::string& soundFileName) override;
  bool IsRewardedVideoReady(const std::string& key) override;
  void ShowRewardedVideo(const std::string& key) override;

  std::string GetDeviceType() override;
  std::string GetCompassBIStyleDeviceType() override;
  std::string GetDeviceUID() override;
  int GetUserLevel() override;
  void SetGDPRAdsConsent(bool consent) override;
  GDPRConsentStatus GetGDPRAdsConsent() override;
  void PlayUIImpactFeedback(const std::string& type) override;
  bool CheckPermission(const std::string& permission) override;
  void RequestCameraPermission() override;
};

// The feature switches of the store channel the package was built for.
class ZKChannelUtils {
 public:
  static std::string CallAction_RetStr(int actiontype, const std::string& param);
  static bool CallAction_RetBool(int actiontype, const std::string& param);
  static bool IsAllowInfo() { return CallAction_RetBool(1101, ""); }
  static bool IsAllowLikeUs() { return CallAction_RetBool(1102, ""); }
  static bool IsAllowContactUs() { return CallAction_RetBool(1103, ""); }
  static bool IsAllowRateUs() { return CallAction_RetBool(1104, ""); }
  static bool IsAllowReadBtn() { return CallAction_RetBool(1106, ""); }
  static bool IsAllowForParent() { return CallAction_RetBool(1108, ""); }
  static engine::SystemLanguage GetLanguageByChannel();
  static bool IsNotchScreen() { return CallAction_RetBool(1501, ""); }
  static int GetNotchWidth();
};
