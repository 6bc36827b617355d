#pragma once
// Tells of a network error; its retry button goes back to the presenter once the popup has gone.
// Its template comes from the installed package.

#include <functional>

#include "flow/ui_popup_base.h"

class UIPopupNetError : public Framework::UIPopupBase<UIPopupNetError> {
 public:
  static constexpr const char* kPrefabPath = "HotfixUI/UIPopupNetError.prefab";
  UIPopupNetError();

  std::function<void()> onRetryClick;

 protected:
  // Skips the group set-up of its base: the popup is not parked while it loads.
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
