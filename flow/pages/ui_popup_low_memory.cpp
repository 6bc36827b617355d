/*
 * Loads the popup's template and gives its single button a scale-out dismissal; no other state or
 * action is involved.
 */
#include "flow/pages/ui_popup_low_memory.h"

#include "flow/pages/common_popup.h"
#include "flow/transtion.h"

UIPopupLowMemory::UIPopupLowMemory() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIPopupLowMemory::Initialize() {
  UIPopupBase::Initialize();
  CommonPopup::BindButton<UIPopupLowMemory>(
      this, "Confirm", [](UIPopupLowMemory& popup) { popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false); });
}
