/*
 * Both buttons have two listeners: a touch trigger that plays sounds and a bound click that does
 * the work. Reset erases the saved objects at once, starts the clock animation and dismisses the
 * popup with a hint when the delay is over. Close dismisses straight away and on two channels also
 * shows an interstitial. Both clicks are tracked under "reset", with 2 or 3.
 */
#include "flow/pages/ui_popup_reset_data.h"

#include "engine/anim/animator.h"
#include "flow/pages/common_popup.h"
#include "flow/pages/platform_hooks.h"
#include "flow/touch_event_trigger.h"
#include "flow/transtion.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sound/game_sound_manager.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

namespace {

// The tap sounds play at the touch, before the button's spring-back lets its click through.
void OnTapSounds(engine::GameObject* root, const char* button, std::vector<std::string> sounds) {
  engine::Transform* found = root ? TransformUtility::GetChildByNameRecursively(root->transform(), button) : nullptr;
  // A template without this button just gets no sounds.
  if (!found) return;
  TouchEventTrigger* trigger = TouchEventTrigger::Get(found->gameObject());
  // The handler owns its list of names, since it outlives this call.
  trigger->onClick.Add([sounds = std::move(sounds)](engine::GameObject*, auto) {
    for (const std::string& sound : sounds) SoundManager::PlaySound(sound);
  });
}

}  // namespace

UIPopupResetData::UIPopupResetData() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIPopupResetData::Initialize() {
  UIPopupBase::Initialize();
  OnTapSounds(target(), "Reset", {"UI_ClickIcon", "P000Welcome_ResetClock"});
  OnTapSounds(target(), "Close", {"CommonUI_Close"});
  CommonPopup::BindButton<UIPopupResetData>(this, "Reset", [](UIPopupResetData& popup) {
    PlatformServices::Track("reset", {2});
    if (auto* objects = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>()) objects->ResetAllData();
    engine::Transform* clock =
        popup.target() ? TransformUtility::GetChildByNameRecursively(popup.target()->transform(), "Clock") : nullptr;
    // The clock is optional: without it or its animator the delay and the dismissal still follow.
    if (auto* animator = clock ? clock->gameObject()->GetComponent<engine::Animator>() : nullptr)
      animator->Play("UIClock");
    // The popup may be gone after the two seconds; the weak pointer then skips the dismissal and
    // the hint.
    Function::DelayActionWithLock(kClockTime, [weak = CommonPopup::WeakOf(&popup)] {
      if (std::shared_ptr<UIPopupResetData> live = weak.lock())
        CommonPopup::DismissWithHint(*live, "CommonUI_Close", "Tips:ResetTxt");
    });
  });
  CommonPopup::BindButton<UIPopupResetData>(this, "Close", [](UIPopupResetData& popup) {
    PlatformServices::Track("reset", {3});
    popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false);
    const std::string channel = QVNative::Instance().GetChannelName();
    if (channel == "XYX233" || channel == "HUAWEI_GAME")
      PlatformServices::ShowInterstitial(PlatformServices::kInterstitialCloseReset);
  });
}
