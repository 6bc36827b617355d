/*
 * Both buttons run the same answer: dismiss the popup with the scale-out transition and, once that
 * has completed, call the presenter's callback for that button.
 */
#include "flow/pages/ui_popup_need_download.h"

#include "flow/pages/common_popup.h"
#include "flow/transtion.h"

UIPopupNeedDownload::UIPopupNeedDownload() { loader(CommonPopup::MakeLoader(kPrefabPath, true)); }

void UIPopupNeedDownload::Initialize() {
  UIPopupBase::Initialize();
  // The member pointer is read when the dismissal is over, so a handler set after Initialize still
  // counts; an empty one is skipped.
  auto answer = [](std::function<void()> UIPopupNeedDownload::*callback) {
    return [callback](UIPopupNeedDownload& popup) {
      CommonPopup::OnComplete(popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false),
                              [weak = CommonPopup::WeakOf(&popup), callback] {
                                std::shared_ptr<UIPopupNeedDownload> live = weak.lock();
                                if (live && (*live).*callback) ((*live).*callback)();
                              });
    };
  };
  CommonPopup::BindButton<UIPopupNeedDownload>(this, "CloseBtn", answer(&UIPopupNeedDownload::onCancel));
  CommonPopup::BindButton<UIPopupNeedDownload>(this, "Download", answer(&UIPopupNeedDownload::onConfirm));
}
