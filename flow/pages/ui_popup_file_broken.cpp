/*
 * Wires both buttons to application-wide services; neither handler touches the popup, so neither
 * dismisses it.
 */
#include "flow/pages/ui_popup_file_broken.h"

#include "config/common_template.h"
#include "engine/core/application.h"
#include "flow/pages/common_popup.h"
#include "flow/pages/platform_hooks.h"

// The flag is true here and the path lies outside "Contents", unlike UIPopupLogout and
// UIPopupLowMemory, which pass false.
UIPopupFileBroken::UIPopupFileBroken() { loader(CommonPopup::MakeLoader(kPrefabPath, true)); }

void UIPopupFileBroken::Initialize() {
  UIPopupBase::Initialize();
  CommonPopup::BindButton(target(), "Download", [] {
    // A channel without a row is logged and answered with the "OPPO" row.
    const CommonTemplate& channelInfo = CommonTemplateByte::GetChannelInfo(QVNative::Instance().GetChannelName());
    QVNative::Instance().OpenURL(channelInfo.THIS_APP_STORE_URL_LONG, false);
  });
  CommonPopup::BindButton(target(), "Cancel", [] { engine::Application::Quit(); });
}
