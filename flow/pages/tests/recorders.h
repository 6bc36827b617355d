#pragma once
// Recording stand-ins for what the pages call outside themselves: the page-change system, the
// launch panel and launcher, the native bridge and the platform layer.

#include <any>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/pages/platform_hooks.h"
#include "state/sandbox_analytics.h"
#include "state/load_scene_system.h"

namespace flow_test {

class RecordingLoadSceneSystem : public LoadSceneSystem {
 public:
  struct Goto {
    PageNumber page;
    int entryMode;
    bool showLoadingCurtain;
  };
  int firstSceneCalls = 0;
  std::vector<Goto> gotos;
  bool loading = false;

  void GotoFirstScene() override { ++firstSceneCalls; }
  void GotoScene(PageNumber page, int entryMode, bool showLoadingCurtain, Action, Action) override {
    gotos.push_back({page, entryMode, showLoadingCurtain});
  }
  bool isLoading() const override { return loading; }
  // What a page change does before the next page starts.
  static void ChangePage() { StopPageTweens(); }

 protected:
  void OnInit() override {}
};

class RecordingPanel : public ILaunchSceneScript {
 public:
  std::vector<float> values;
  void ProgressTo(float progress) override { values.push_back(progress); }
  engine::Routine ProgressToCoroutine(float progress) override {
    values.push_back(progress);
    co_await engine::WaitForSeconds{0.3f};
  }
};

class RecordingLauncher : public GameLauncherLink::Host {
 public:
  RecordingPanel* panel = nullptr;
  std::vector<int> errors;
  std::function<void()> retry;
  void OnError(int code, std::function<void()> retryAction) override {
    errors.push_back(code);
    retry = std::move(retryAction);
  }
  ILaunchSceneScript* FindLaunchSceneScript() override { return panel; }
};

class RecordingNative : public QVNative::Host {
 public:
  std::string channel = "GOOGLE_PLAY";
  std::string answer = "Y";
  std::vector<std::string> messageBoxes;
  std::vector<std::pair<int, std::string>> actions;
  std::vector<std::string> openedUrls;
  std::string deviceUid = "device-42";
  std::set<std::string> existingPaths;
  bool nativeCallbackObject = false;
  int initPromoteCalls = 0;

  std::string GetChannelName() override { return channel; }
  void CallAction_Void(int action, const std::string& parameter) override { actions.emplace_back(action, parameter); }
  void ShowMessageBoxYesNo(const std::string& text, const std::string& tag, QVNative::MessageBoxCallback cb) override {
    messageBoxes.push_back(text);
    cb(tag, answer);
  }
  void OpenURL(const std::string& url, bool inApp) override { openedUrls.push_back(url + (inApp ? "|||1" : "")); }
  std::string GetDeviceUID() override { return deviceUid; }
  bool IsPathExist(const std::string& path, bool) override { return existingPaths.contains(path); }
  void InitPromote() override { ++initPromoteCalls; }
  bool HasNativeCallbackObject() override { return nativeCallbackObject; }
  // The store prompts, as "PromptForRating <url>", "FirstTimeRating <url>", "RegisterNotification".
  std::vector<std::string> prompts;
  void PromptForRating(const std::string&, const std::string&, const std::string& url, bool) override {
    prompts.push_back("PromptForRating " + url);
  }
  void FirstTimeRating(const std::string&, const std::string&, const std::string& url) override {
    prompts.push_back("FirstTimeRating " + url);
  }
  void RegisterNotification() override { prompts.push_back("RegisterNotification"); }
};

// The platform services, and the analytics route while it lives.
class RecordingPlatform : public PlatformServices::Host {
 public:
  RecordingPlatform() {
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      tracks.emplace_back(name, values);
    });
  }
  ~RecordingPlatform() override { Sandbox::SandboxAnalytics::SetTracker(nullptr); }

  std::vector<std::string> calls;
  std::vector<std::pair<std::string, std::vector<std::string>>> tracks;
  std::vector<int> interstitialSources;

  void StartupAdManager() override { calls.push_back("AdManager"); }
  void StartupPromoteManager(bool log) override { calls.push_back(log ? "PromoteManager log" : "PromoteManager"); }
  void StartPage(const std::string& current, const std::string& last) override {
    calls.push_back("StartPage " + current + " " + last);
  }
  void StartCheckMainlandIP4GooglePlay() override { calls.push_back("StartCheckMainlandIP4GooglePlay"); }
  void SetInterstitialSource(int source) override { interstitialSources.push_back(source); }
};

}  // namespace flow_test
