/*
 * Each public function starts one of four shared coroutines, Switch, Fade, Scale or Slide, with a
 * flag for showing or hiding. The last three start a tween and then wait for its duration, so a
 * caller awaiting the routine resumes when the animation is due to end. Scale and Slide animate
 * the "View" child and end at once without it, while Switch and Fade act on the object itself.
 */
#include "flow/transtion.h"

#include "engine/core/log.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween_shortcuts.h"

namespace Framework {
namespace {

constexpr const char* kTag = "Transtion";

// The direct child "View", its running show or hide killed; none (logged) when the content lacks it.
engine::Transform* PreparedView(engine::GameObject* go, const char* transition) {
  // A null object takes the same path as a missing child and is logged as "none".
  engine::Transform* view = go ? go->transform()->Find("View") : nullptr;
  if (!view) {
    engine::Log::Error(kTag,
                       std::string(transition) + " found no child View below " + (go ? go->Name() : "none"));
    return nullptr;
  }
  engine::Tweens::KillTarget(view);
  return view;
}

engine::CanvasGroup* GroupOf(engine::GameObject* go) { return go->GetOrAddComponent<engine::CanvasGroup>(); }

engine::Routine Switch(engine::GameObject* go, bool active) {
  // A null object is skipped, but the routine still takes its one frame.
  if (go) go->SetActive(active);
  co_await engine::NextFrame{};
}

engine::Routine Fade(engine::GameObject* go, const char* name, bool in) {
  engine::Log::Write(engine::LogLevel::Message, name);
  if (!go) co_return;
  engine::CanvasGroup* group = GroupOf(go);
  // Only a fade-in sets its starting value. A fade-out begins at the current alpha, so a group at
  // 0.5 goes from 0.5 to 0 without a jump.
  if (in) group->alpha = 0.0f;
  engine::DOFade(group, in ? 1.0f : 0.0f, Transtion::kDuration);
  co_await engine::WaitForSeconds{Transtion::kDuration};
}

engine::Routine Scale(engine::GameObject* go, const char* name, bool in) {
  engine::Log::Write(engine::LogLevel::Message, name);
  engine::Transform* view = PreparedView(go, name);
  if (!view) co_return;
  float from = in ? Transtion::kHiddenScale : 1.0f;
  float to = in ? 1.0f : Transtion::kHiddenScale;
  // Both directions set the starting scale first, so a show cut short by a hide jumps to full size
  // before it shrinks.
  view->SetLocalScale({from, from, from});
  // OutBack overshoots full size and settles back; InBack swells slightly before shrinking.
  engine::DOScale(view, to, Transtion::kDuration).SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack);
  co_await engine::WaitForSeconds{Transtion::kDuration};
}

engine::Routine Slide(engine::GameObject* go, const char* name, bool in) {
  engine::Log::Write(engine::LogLevel::Message, name);
  engine::Transform* view = PreparedView(go, name);
  if (!view) co_return;
  auto* rect = view->gameObject()->GetOrAddComponent<engine::RectTransform>();
  // No starting position is set, so the panel slides from wherever it stands, and a show moves
  // nothing visible if it is already at 0.
  engine::DOAnchorPosY(rect, in ? 0.0f : Transtion::kSidebarHiddenY, Transtion::kDuration)
      .SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack);
  co_await engine::WaitForSeconds{Transtion::kDuration};
}

}  // namespace

engine::Routine Transtion::Active(engine::GameObject* go) { return Switch(go, true); }
engine::Routine Transtion::Inactive(engine::GameObject* go) { return Switch(go, false); }
engine::Routine Transtion::UIFadeIn(engine::GameObject* go) { return Fade(go, "UIFadeIn", true); }
engine::Routine Transtion::UIFadeOut(engine::GameObject* go) { return Fade(go, "UIFadeOut", false); }
engine::Routine Transtion::UIPopupScaleIn(engine::GameObject* go) {
  return Scale(go, "UIPopupScaleIn", true);
}
engine::Routine Transtion::UIPopupScaleOut(engine::GameObject* go) {
  return Scale(go, "UIPopupScaleOut", false);
}
engine::Routine Transtion::UISidebarMoveIn(engine::GameObject* go) {
  // The logged name ends in 2, unlike the method's, which matters when searching the log.
  return Slide(go, "UISidebarMoveIn2", true);
}
engine::Routine Transtion::UISidebarMoveOut(engine::GameObject* go) {
  return Slide(go, "UISidebarMoveOut2", false);
}

}  // namespace Framework
