#pragma once
// The log-out popup of the settings panel: "Reset" erases every page's saved objects, then the
// popup goes and a hint says so; "Close" only closes it.

#include "flow/ui_popup_base.h"

class UIPopupLogout : public Framework::UIPopupBase<UIPopupLogout> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Common/Prefabs/UI/UIPopupLogout.prefab";
  // How long input stays locked after the erase before the popup goes.
  static constexpr float kEraseTime = 0.2f;
  UIPopupLogout();

 protected:
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
