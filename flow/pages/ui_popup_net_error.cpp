/*
 * Retry dismisses the popup first and calls onRetryClick when the dismissal has completed,
 * provided a handler is set.
 */
#include "flow/pages/ui_popup_net_error.h"

#include "flow/pages/common_popup.h"
#include "flow/transtion.h"

UIPopupNetError::UIPopupNetError() { loader(CommonPopup::MakeLoader(kPrefabPath, true)); }

void UIPopupNetError::Initialize() {
  CommonPopup::BindButton<UIPopupNetError>(this, "Retry", [](UIPopupNetError& popup) {
    CommonPopup::OnComplete(popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false),
                            [weak = CommonPopup::WeakOf(&popup)] {
                              // The controller is held weakly and may die during the transition;
                              // the retry is then dropped.
                              std::shared_ptr<UIPopupNetError> live = weak.lock();
                              if (live && live->onRetryClick) live->onRetryClick();
                            });
  });
}
