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
#include "flow/launcher/i_launch_scene_script.h"
#include "flow/launcher/qv_native.h"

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

// The fixed launcher that loaded the game code, as the game's launch reaches it. The default host
// is the launcher itself: its error box and the launch scene's panel.
class GameLauncherLink {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    // The native error box: its button runs `retry` for a network error, else quits.
    virtual void OnError(int code, std::function<void()> retry);
    // The launch scene's panel, or none.
    virtual ILaunchSceneScript* FindLaunchSceneScript();
  };

  static void SetHost(Host* host);
  static Host& host();
  static void OnError(int code, std::function<void()> retry) { host().OnError(code, std::move(retry)); }
};
