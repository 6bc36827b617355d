#pragma once
// What the pages ask of the layers above them and of the fixed launcher: the native bridge, the
// advertisement rules, analytics, cross-promotion, the debug panel, the settings panel, and the
// launcher's error box and progress bar. Each of those layers installs its host here at start-up; until then every
// call goes to a default host that does nothing and answers neutral values.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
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
    // Sets YQSource.interstitialSource.
    virtual void SetInterstitialSource(int source) { (void)source; }
    // AdManager.ShowInterstitial: an interstitial advert for the current source, when the advert
    // rules allow one.
    virtual void ShowInterstitial() {}
    // YQUtils.SettleTotalPlayTime: adds the running play-time slice to the stored total.
    virtual void SettleTotalPlayTime() {}
  };

  // YQSource's interstitial source tags.
  static constexpr int kInterstitialHome = 6;
  static constexpr int kInterstitialMap = 11;
  static constexpr int kInterstitialOpenSettings = 7;
  static constexpr int kInterstitialCloseSettings = 8;
  static constexpr int kInterstitialOpenReset = 9;
  static constexpr int kInterstitialCloseReset = 10;

  // The source set, then the advert shown.
  static void ShowInterstitial(int source);

  // An analytics event of the pages, through the game's one analytics route
  // (Sandbox::SandboxAnalytics::Track). The parameters are texts, numbers or scene objects, as each
  // event has them; the route takes each as its text: texts as they are, numbers culture-invariant,
  // "True"/"False", and a scene object as its name followed by " (GameObject)".
  static void Track(const std::string& eventName, const std::vector<std::any>& parameters);
  static std::string AnalyticsText(const std::any& parameter);
  // Fills the route with this build's analytics, unless a client has filled it already: each event
  // is logged as "[Analytics] <event> <values, comma-separated>". Asset delivery's "hotUpdate"
  // events take the same route.
  static void InstallAnalytics();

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

// What the welcome page hands the settings panel of the common panels.
struct GameSettingConfig {
  // The canvas the panel is drawn on.
  engine::Ref<engine::Canvas> RenderCanvas;
  // Called with the name of each clicked button of the panel.
  std::function<void(const std::string&)> onClickedBtn;
  // Whether the music is off, for the panel's music icon.
  std::function<bool()> getMusicState;
  std::string privacyUrl;
  std::string userTermsUrl;
  std::string forParentsUrl;
  std::string rateUsUrl;
  std::string followUrl;
  std::string contactUrl;
};

// The settings panel of the common panels.
class GameSettingManager {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    // Opens the panel with the configuration; answers its root object (none when no panel can be
    // shown). `onClosed` runs when the panel closes.
    virtual engine::GameObject* Show(const GameSettingConfig& config, std::function<void()> onClosed) {
      (void)config, (void)onClosed;
      return nullptr;
    }
  };

  static void SetHost(Host* host);
  static engine::GameObject* Show(const GameSettingConfig& config, std::function<void()> onClosed) {
    return host().Show(config, std::move(onClosed));
  }
  static Host& host();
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
