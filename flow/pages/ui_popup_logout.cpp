/*
 * Wires the two buttons of the popup. "Reset" erases first and dismisses after a locked delay,
 * while "Close" dismisses directly and leaves the data alone.
 */
#include "flow/pages/ui_popup_logout.h"

#include "flow/pages/common_popup.h"
#include "flow/transtion.h"
#include "foundation/function.h"
#include "sound/game_sound_manager.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

UIPopupLogout::UIPopupLogout() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIPopupLogout::Initialize() {
  UIPopupBase::Initialize();
  CommonPopup::BindButton<UIPopupLogout>(this, "Reset", [](UIPopupLogout& popup) {
    if (auto* objects = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>()) objects->ResetAllData();
    // The popup may go away during the 0.2 s, so the delayed action holds it weakly and does
    // nothing if it is gone.
    Function::DelayActionWithLock(kEraseTime, [weak = CommonPopup::WeakOf(&popup)] {
      if (std::shared_ptr<UIPopupLogout> live = weak.lock())
        CommonPopup::DismissWithHint(*live, "UI_CloseWindow", "Tips:ResetTxt2");
    });
  });
  CommonPopup::BindButton<UIPopupLogout>(this, "Close", [](UIPopupLogout& popup) {
    popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false);
    SoundManager::PlaySound("UI_CloseWindow");
  });
}
