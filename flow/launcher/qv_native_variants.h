#pragma once
// The two other host layers of the facade: the tablet-and-phone variant of the other store and the
// web variant. Nothing in the game makes them (the desktop build uses the phone variant); a setting
// chooses them for QVNative::Instance(). Their transports send nothing: text calls answer
// "unknown".

#include "flow/launcher/qv_native.h"

// The variant of the other store.
class QVNative_IOS : public QVNative_Android {
 public:
  void CallAction_Void(int actiontype, const std::string& param) override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param, Callback callback) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;

  void SetOstrelNativeAndroidVersion(int) override {}
  bool IsUseNewAndroidAdRule() override { return false; }
  void SaveTextureToSystemAlbum(engine::Texture2D* texture, const std::string& folderName) override;
  void SaveLastScreenshotToSystemAlbum(const std::string& folderName) override;
  std::string GetBannerRealSize(char adSize) override;
  std::string GetPlatformStoreName() override { return "iOS"; }
  std::string GetChannelName() override { return "APP_STORE"; }
  bool HasIDFA() override;
  void AddLocalNotification(const std::string& text, int waitSecond, bool clearAll,
                            const std::string& soundFileName) override;
  bool CheckPermission(const std::string&) override { return false; }
  void RequestCameraPermission() override {}
  int GetUserLevel() override { return 0; }
};

// The web variant.
class QVNative_H5 : public QVNative_Android {
 public:
  static std::string WebGL_Platform;

  QVNative_H5();

  void CallAction_Void(int actiontype, const std::string& param) override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param, Callback callback) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;

  void SetOstrelNativeAndroidVersion(int) override {}
  bool IsUseNewAndroidAdRule() override { return false; }
  void ShowMessageBox(const std::string&) override {}
  void ShowMessageBox(const std::string&, const std::string&) override {}
  void ShowMessageBoxYesNo(const std::string&, int, Callback) override {}
  void ShowMessageBoxYesNo(const std::string&, const std::string&, int, Callback) override {}
  void ShowMessageBoxCustomYes(const std::string&, int, Callback) override {}
  void OpenURL(const std::string& url, bool openInApp = false) override { QVNative::OpenURL(url, openInApp); }
  void SaveTextureToSystemAlbum(engine::Texture2D*, const std::string&) override {}
  // Not built for the web: throws std::logic_error.
  void SaveLastScreenshotToSystemAlbum(const std::string& folderName) override;
  void StartBanner() override;
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  std::string GetBannerRealSize(char adSize) override;
  void ShowInterstitialOnPlayButton() override;
  void FirstTimeRating(const std::string&, const std::string&, const std::string&) override {}
  std::string GetDeviceType() override;
  std::string GetPlatformStoreName() override { return "H5"; }
  std::string GetChannelName() override;
  std::string GetCompassBIStyleDeviceType() override { return {}; }
  std::string GetDeviceOSFullname() override { return {}; }
  std::string GetDeviceUID() override;
  void AddLocalNotification(const std::string&, int, bool, const std::string&) override {}
  void ShowRewardedVideo(const std::string& key) override;
  void SetGDPRAdsConsent(bool) override {}
  GDPRConsentStatus GetGDPRAdsConsent() override { return GDPRConsentStatus::HAS_USER_CONSENT; }
  void PlayUIImpactFeedback(const std::string&) override {}
  bool CheckPermission(const std::string&) override { return false; }
  void RequestCameraPermission() override {}
  int GetUserLevel() override { return 0; }
  void Login() override {}

  // The device type of a screen by its aspect ratio.
  static std::string DeviceTypeOfScreen(int width, int height);
};

// The banner sizes both variants answer by the size character: "(w, h)".
std::string BannerSizeOf(char adSize);
