/*
 * Runs a notice that dismisses itself once it has appeared, with FadeOut as the closing routine.
 * The "OK" button is the quicker way out and uses the scale-out transition instead.
 */
#include "flow/pages/ui_downloading.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "flow/pages/common_popup.h"
#include "flow/transtion.h"

UIDownloading::UIDownloading() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIDownloading::Initialize() {
  UIGroupBase::Initialize();
  CommonPopup::BindButton<UIDownloading>(
      this, "OK", [](UIDownloading& notice) { notice.Dismiss(Framework::Transtion::UIPopupScaleOut, false); });
}

void UIDownloading::DidAppear() {
  UIGroupBase::DidAppear();
  CommonPopup::DismissUnlessDismissing(*this, FadeOut);
}

engine::Routine UIDownloading::FadeOut(engine::GameObject* go) {
  engine::Log::Write(engine::LogLevel::Message, "UIDownloadingFadeOut");
  engine::Transform* view = go ? go->transform()->Find("View") : nullptr;
  if (!view) {
    engine::Log::Error("UIDownloading", "no child View");
    // Without "View" the routine ends at once, so there is no three-second wait.
    co_return;
  }
  auto* group = view->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
  engine::Sequence fade = engine::Tweens::Sequence();
  fade.AppendInterval(2.0f).Append(engine::DOFade(group, 0.0f, 1.0f));
  // The fade runs on its own while the routine sleeps. The wait must equal the interval plus the
  // fade, 2 + 1 = 3; a shorter one would end the routine in mid-fade.
  co_await engine::WaitForSeconds{3.0f};
}
