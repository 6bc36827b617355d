#pragma once
// Recording stand-ins for what the pages call outside themselves: the page-change system, the
// launch panel and launcher, the native bridge and the platform layer.

#include <any>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/native/recording_native_transport.h"
#include "flow/launcher/qv_native.h"
#include "flow/launcher/zk_application.h"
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

// The host layer the pages talk to: keeps every call and, for the tests' reading, the quit and
// other plain actions, the yes/no boxes (answered at once with `answer`), the opened addresses and
// the store prompts ("PromptForRating <url>", "FirstTimeRating <url>", "RegisterNotification").
class RecordingNative : public engine::RecordingNativeTransport {
 public:
  std::string channel = "GOOGLE_PLAY";
  std::string answer = "Y";
  std::string deviceUid = "device-42";
  std::vector<std::string> messageBoxes;
  std::vector<std::pair<int, std::string>> actions;
  std::vector<std::string> openedUrls;
  std::vector<std::string> prompts;

  RecordingNative() {
    deliver = [](const std::string& message) { QVNative::Instance().Native_Callback(message); };
  }
  void CallAction_Void(int code, const std::string& parameter) override {
    RecordingNativeTransport::CallAction_Void(code, parameter);
    actions.emplace_back(code, parameter);
    if (code == 1) openedUrls.push_back(parameter);
    if (code == 23) prompts.push_back("PromptForRating " + Field(parameter, 2));
    if (code == 124) prompts.push_back("FirstTimeRating " + Field(parameter, 2));
    if (code == 123) prompts.push_back("RegisterNotification");
  }
  void CallAction_Void_Callback(int code, int tag, const std::string& parameter) override {
    if (code == 3) messageBoxes.push_back(parameter);
    replyValues[3] = answer;
    RecordingNativeTransport::CallAction_Void_Callback(code, tag, parameter);
  }
  std::string CallAction_Retstr(int code, const std::string& parameter) override {
    answers[126] = channel;
    answers[105] = deviceUid;
    return RecordingNativeTransport::CallAction_Retstr(code, parameter);
  }

 private:
  // The n-th of the comma-separated values of a prompt's parameter.
  static std::string Field(const std::string& parameter, int n) {
    size_t start = 0;
    for (int i = 0; i < n && start != std::string::npos; ++i) {
      start = parameter.find(',', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    return parameter.substr(start, parameter.find(',', start) - start);
  }
};

// The receiver of the host's replies, as the launcher makes it: the pages then make no other.
inline engine::GameObject* MakeNativeReceiver() {
  engine::GameObject* receiver = engine::GameObject::Create(ZKApplication::kObjectName);
  receiver->AddComponent<ZKApplication>();
  return receiver;
}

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
