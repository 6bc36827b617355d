#pragma once
// The welcome page's erase popup: "Reset" erases every page's saved objects while a clock turns,
// then the popup goes and a hint says the data is gone; "Close" only closes it.

#include "flow/ui_popup_base.h"

class UIPopupResetData : public Framework::UIPopupBase<UIPopupResetData> {
 public:
  static constexpr const char* kPrefabPath = "Contents/P100Welcome/Prefabs/UIPopupResetData.prefab";
  // How long the clock turns, input locked, before the popup goes.
  static constexpr float kClockTime = 2.0f;
  UIPopupResetData();

 protected:
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
