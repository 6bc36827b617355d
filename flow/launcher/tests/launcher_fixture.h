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
#include "flow/launcher/qv_native.h"
#include "flow/launcher/unity_game_launcher.h"
#include "foundation/foundation_host.h"
#include "foundation/i18n.h"
#include "foundation/setting_reader.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"

namespace launcher_test {

struct ShownBox {
  std::string json;
  int tag = 0;
  INativeHost::MessageBoxCallback callback;
};

class RecordingNativeHost : public INativeHost {
 public:
  std::string versionName = "1.2.0";
  std::string channelName;
  std::vector<std::string> opened;
  std::vector<ShownBox> boxes;

  std::string GetThisAppVerName() override { return versionName; }
  std::string GetChannelName() override { return channelName; }
  void OpenURL(const std::string& url, bool) override { opened.push_back(url); }
  void ShowMessageBoxCustomYes(const std::string& json, int tag, MessageBoxCallback callback) override {
    boxes.push_back({json, tag, std::move(callback)});
  }
};

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    ResetWorld();
    native = std::make_shared<RecordingNativeHost>();
    QVNative::SetHost(native);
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
    QVNative::SetHost(nullptr);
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
