#pragma once
// Asks whether content is to be downloaded; each answer goes back to the presenter once the popup
// has gone. Its template comes from the installed package.

#include <functional>

#include "flow/ui_popup_base.h"

class UIPopupNeedDownload : public Framework::UIPopupBase<UIPopupNeedDownload> {
 public:
  static constexpr const char* kPrefabPath = "HotfixUI/UIPopupNeedDownload.prefab";
  UIPopupNeedDownload();

  std::function<void()> onConfirm;
  std::function<void()> onCancel;

 protected:
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
