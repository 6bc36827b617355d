/*
 * Both notices wire the same two buttons in OnInit and differ in what follows closing: one runs
 * onIgnore, the other quits the application. The update button opens the store page of the current
 * channel and does not hide the notice.
 */
#include "flow/launcher/aot_ui_popup_update.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "flow/launcher/qv_native.h"

namespace {

// A missing popup or child is logged and skipped, so the other button still gets wired.
void AddClick(engine::GameObject* popup, const char* path, std::function<void()> onClick) {
  engine::Transform* child = popup ? popup->transform()->Find(path) : nullptr;
  if (!child) {
    engine::Log::Error("AOTUIPopup", std::string("no child ") + path + " in the update notice");
    return;
  }
  auto* button = child->gameObject()->AddComponent<engine::Button>();
  button->onClick.Add(std::move(onClick));
}

void OpenStore() {
  std::string url = UpdateStoreSettings::StoreUrl(QVNative::Instance().GetChannelName());
  // For a channel without a store the click does nothing.
  if (!url.empty()) QVNative::Instance().OpenURL(url);
}

}  // namespace

std::string UpdateStoreSettings::StoreUrl(const std::string& channelName) {
  if (channelName == "APP_STORE") return "https://apps.apple.com/app/id" + appStoreId + "?action=write-review";
  if (channelName == "GOOGLE_PLAY") return "https://play.google.com/store/apps/details?id=" + packageName;
  return {};
}

void WireUpdateNoticeButtons(Framework::AOTUIPopupCore& popup, std::function<void()> onClose) {
  AddClick(popup.gameObject(), "View/Close", std::move(onClose));
  AddClick(popup.gameObject(), "View/Update", OpenStore);
}

void AOTUIPopupCanUpdate::OnInit() {
  WireUpdateNoticeButtons(*this, [this] {
    // onIgnore is read only when hiding has finished, so it can be set after OnInit. The popup
    // must live until then, since the callbacks hold a plain pointer to it.
    Hide([this] {
      if (onIgnore) onIgnore();
    });
  });
}

void AOTUIPopupForceUpdate::OnInit() {
  WireUpdateNoticeButtons(*this, [this] { Hide([] { engine::Application::Quit(); }); });
}
