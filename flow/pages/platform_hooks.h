#pragma once
// What the pages ask of the layers above them and of the fixed launcher: the native bridge, the
// advertisement rules, analytics, cross-promotion, the debug panel, and the launcher's error box
// and progress bar. Each of those layers installs its host here at start-up; until then every
// call goes to a default host that does nothing and answers neutral values.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/math/color.h"

// The native host bridge.
class QVNative {
 public:
  using MessageBoxCallback = std::function<void(const std::string& tag, const std::string& answer)>;

  class Host {
   public:
    virtual ~Host() = default;
    virtual std::string GetChannelName() { return {}; }
    virtual void CallAction_Void(int action, const std::string& parameter) { (void)action, (void)parameter; }
    // `titleAndMessage` is the title, "|" and the message; the answer "Y" is yes.
    virtual void ShowMessageBoxYesNo(const std::string& titleAndMessage, const std::string& tag,
                                     MessageBoxCallback callback) {
      (void)titleAndMessage, (void)tag, (void)callback;
    }
    virtual void OpenURL(const std::string& url, bool openInApp) { (void)url, (void)openInApp; }
    virtual std::string GetDeviceUID() { return {}; }
    virtual bool IsPathExist(const std::string& path, bool defaultFolder) { return (void)path, (void)defaultFolder, false; }
    virtual void InitPromote() {}
    // Whether the native callback object of the host layer is in the loaded scenes.
    virtual bool HasNativeCallbackObject() { return false; }
  };

  // The action code that quits the application.
  static constexpr int kActionQuit = 16;

  // None restores the default host.
  static void SetHost(Host* host);
  static Host& host();

  static std::string GetChannelName() { return host().GetChannelName(); }
  static void CallAction_Void(int action, const std::string& parameter) { host().CallAction_Void(action, parameter); }
  static void ShowMessageBoxYesNo(const std::string& titleAndMessage, const std::string& tag,
                                  MessageBoxCallback callback) {
    host().ShowMessageBoxYesNo(titleAndMessage, tag, std::move(callback));
  }
  static void OpenURL(const std::string& url, bool openInApp) { host().OpenURL(url, openInApp); }
  static std::string GetDeviceUID() { return host().GetDeviceUID(); }
  static bool IsPathExist(const std::string& path, bool defaultFolder) { return host().IsPathExist(path, defaultFolder); }
  static void InitPromote() { host().InitPromote(); }
};

// The advertisement rules, analytics and cross-promotion of the platform layers.
class PlatformServices {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    // MonoSingleton.Startup of the advertisement rules (AdManager).
    virtual void StartupAdManager() {}
    // MonoSingleton.Startup of the cross-promotion manager (PromoteManager), then its log switch.
    virtual void StartupPromoteManager(bool isPromoteLogEnabled) { (void)isPromoteLogEnabled; }
    // YQUtils.StartPage: starts timing the page and reports the page change.
    virtual void StartPage(const std::string& currentPage, const std::string& lastPage) {
      (void)currentPage, (void)lastPage;
    }
    // YQUtils.StartCheckMainlandIP4GooglePlay.
    virtual void StartCheckMainlandIP4GooglePlay() {}
    // HelperBase.Track; the parameters are texts, numbers or scene objects, as each event has them.
    virtual void Track(const std::string& eventName, const std::vector<std::any>& parameters) {
      (void)eventName, (void)parameters;
    }
    // Sets YQSource.interstitialSource.
    virtual void SetInterstitialSource(int source) { (void)source; }
  };

  // YQSource's interstitial source tags.
  static constexpr int kInterstitialHome = 6;
  static constexpr int kInterstitialMap = 11;

  static void SetHost(Host* host);
  static Host& host();
};

// The debug panel of the common panels.
class DebugButtons {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    virtual void AddButton(const std::string& text, engine::Color color, std::function<void()> action) {
      (void)text, (void)color, (void)action;
    }
    virtual void Show() {}
  };

  static void SetHost(Host* host);
  static void AddButton(const std::string& text, engine::Color color, std::function<void()> action);
  static void Show();
};

// The launch scene's progress panel.
class ILaunchSceneScript {
 public:
  virtual ~ILaunchSceneScript() = default;
  // Tweens the bar to `progress` in 0.3 s.
  virtual void ProgressTo(float progress) = 0;
  // The same, as a routine that ends with the tween.
  virtual engine::Routine ProgressToCoroutine(float progress) = 0;
};

// The fixed launcher that loaded the game code.
class UnityGameLauncher {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    // The native error box: its button runs `retry` for a network error, else quits.
    virtual void OnError(int code, std::function<void()> retry) { (void)code, (void)retry; }
    // The launch scene's panel, or none.
    virtual ILaunchSceneScript* FindLaunchSceneScript() { return nullptr; }
  };

  static void SetHost(Host* host);
  static Host& host();
  static void OnError(int code, std::function<void()> retry) { host().OnError(code, std::move(retry)); }
};
