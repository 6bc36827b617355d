#pragma once
// Tells that the device is short of memory; one confirm button closes it.

#include "flow/ui_popup_base.h"

class UIPopupLowMemory : public Framework::UIPopupBase<UIPopupLowMemory> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Common/Prefabs/UI/UIPopupLowMemory.prefab";
  UIPopupLowMemory();

 protected:
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
