#pragma once
// A fresh engine run for the launcher: a recording native host, text resources in memory (the
// settings and the language table), the update notices' templates under "PopupUI" and fresh
// roots and launcher services.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "flow/controller_manager.h"
#include "flow/launcher/aot_ui_popup_update.h"
#include "engine/native/recording_native_transport.h"
#include "flow/launcher/qv_native.h"
#include "flow/launcher/unity_game_launcher.h"
#include "foundation/foundation_host.h"
#include "foundation/i18n.h"
#include "foundation/setting_reader.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"

namespace launcher_test {

// A box the launcher showed; `callback` answers it as the host would, with a reply of its code.
struct ShownBox {
  std::string json;
  int tag = 0;
  std::function<void(int tag, const std::string& value)> callback;
};

// The host layer of the launcher's tests: the channel, the opened addresses and the boxes, whose
// replies go straight to the facade.
class RecordingNativeHost : public engine::RecordingNativeTransport {
 public:
  std::string channelName;
  std::vector<std::string> opened;
  std::vector<ShownBox> boxes;

  RecordingNativeHost() {
    deliver = [](const std::string& message) { QVNative::Instance().Native_Callback(message); };
  }
  void CallAction_Void(int code, const std::string& parameter) override {
    RecordingNativeTransport::CallAction_Void(code, parameter);
    if (code == 1) opened.push_back(parameter);
  }
  void CallAction_Void_Callback(int code, int tag, const std::string& parameter) override {
    RecordingNativeTransport::CallAction_Void_Callback(code, tag, parameter);
    if (code == 10011)
      boxes.push_back({parameter, tag, [this](int replyTag, const std::string& value) { Reply(replyTag, value, 10011); }});
  }
  std::string CallAction_Retstr(int code, const std::string& parameter) override {
    answers[126] = channelName;
    return RecordingNativeTransport::CallAction_Retstr(code, parameter);
  }
};

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    ResetWorld();
    native = std::make_shared<RecordingNativeHost>();
    engine::Application::SetVersion("1.2.0");
    QVNative::SetTransport(native);
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      auto it = texts.find(std::string(name));
      if (it == texts.end()) return std::nullopt;
      return it->second;
    });
    texts["words"] = "LOADING=Loading...|||加载中...";
    for (const char* name : {"UIPopupCanUpdate", "UIPopupForceUpdate"})
      host.WriteResource(std::string("HotfixUI/") + name + ".json",
                         std::string(R"({"name": ")") + name +
                             R"(", "children": [{"name": "View", "children": [{"name": "Close"}, {"name": "Update"}]}]})");
    engine::GameObject::Create("PopupUI");
  }
  ~LauncherTest() override {
    for (Framework::AOTUIPopupCore* popup :
         {static_cast<Framework::AOTUIPopupCore*>(AOTUIPopupCanUpdate::instance()),
          static_cast<Framework::AOTUIPopupCore*>(AOTUIPopupForceUpdate::instance())})
      if (popup->isShown()) popup->Hide({});
    AOTUIPopupCanUpdate::instance()->onIgnore = nullptr;
    host.Step(30);
    ResetWorld();
    engine::Log::SetEnabled(true);  // the launcher switches the log by its settings
    QVNative::ResetInstance();
    FoundationHost::SetTextResourceLoader(nullptr);
  }

  static void ResetWorld() {
    engine::Tweens::Clear();
    Framework::ControllerManager::Reset();
    UnityGameLauncher::ResetServices();
    UnityGameLauncher::services().registerAddressableSystem = nullptr;
    GameArchitecture::ResetForTests();
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    Mossfold::SetAddressableSystemRegistration(nullptr);
    SettingReader::Release();
    I18N::Reset();
  }

  // Presses the button on a child of a shown notice.
  static void Press(Framework::AOTUIPopupCore& popup, const char* path) {
    ASSERT_TRUE(popup.isShown());
    engine::Transform* child = popup.gameObject()->transform()->Find(path);
    ASSERT_NE(child, nullptr) << path;
    auto* button = child->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
  }

  engine::testing::TestHost host;
  std::shared_ptr<RecordingNativeHost> native;
  std::map<std::string, std::string> texts;
};

}  // namespace launcher_test
