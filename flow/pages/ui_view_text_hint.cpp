/*
 * Initialize writes the text, the view fades in, and DidAppear at once asks for the dismissal with
 * FadeOut as its transition, so no timer or button is needed. Both transitions work on the child
 * View and its canvas group: FadeIn animates the alpha, FadeOut the alpha and the position.
 */
#include "flow/pages/ui_view_text_hint.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "flow/pages/common_popup.h"
#include "flow/pages/switch_object_by_language.h"
#include "foundation/transform_utility.h"

namespace {

constexpr const char* kTag = "UIViewTextHint";
constexpr float kFadeInDuration = 1.5f;
constexpr float kFadeOutDuration = 1.0f;
constexpr float kFadeOutRatio = 0.5f;
constexpr float kRise = 300.0f;

// The direct child "View" and its canvas group (added when missing); none (logged) without it.
engine::Transform* ViewOf(engine::GameObject* go, engine::CanvasGroup*& group) {
  engine::Transform* view = go ? go->transform()->Find("View") : nullptr;
  if (!view) {
    engine::Log::Error(kTag, "no child View");
    return nullptr;
  }
  group = view->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
  return view;
}

// Every backslash followed by "n" becomes a line break.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bounds check keeps a backslash at the very end as it is. The four characters a,
    // backslash, n, b come out as a, line break, b; the extra step of i swallows the n.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

UIViewTextHint::UIViewTextHint() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIViewTextHint::Initialize() {
  UIGroupBase::Initialize();
  // The pointer form of any_cast gives null instead of throwing when userInfo holds another type,
  // a const char* included; the template's text then stays.
  const std::string* text = std::any_cast<std::string>(&userInfo());
  engine::GameObject* root = target();
  if (!text || !root) return;
  engine::Transform* hint = TransformUtility::GetChildByNameRecursively(root->transform(), "HintText");
  auto* switcher = hint ? hint->gameObject()->GetComponent<SwitchObjectByLanguage>() : nullptr;
  engine::Transform* label = switcher ? switcher->GetTargetLanguageObject("Text") : nullptr;
  auto* component = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  ENGINE_FAIL_COND_MSG(component == nullptr, kTag, "no language text below HintText of " + root->Name());
  component->text = WithLineBreaks(*text);
}

void UIViewTextHint::DidAppear() {
  UIGroupBase::DidAppear();
  CommonPopup::DismissUnlessDismissing(*this, FadeOut);
}

engine::Routine UIViewTextHint::FadeIn(engine::GameObject* go) {
  engine::Log::Write(engine::LogLevel::Message, "UIViewTextHintFadeIn");
  engine::CanvasGroup* group = nullptr;
  if (!ViewOf(go, group)) co_return;
  // The alpha is set before the tween starts, so the fade runs from 0 whatever the template had.
  group->alpha = 0.0f;
  engine::DOFade(group, 1.0f, kFadeInDuration);
  co_await engine::WaitForSeconds{kFadeInDuration};
}

engine::Routine UIViewTextHint::FadeOut(engine::GameObject* go) {
  engine::Log::Write(engine::LogLevel::Message, "UIViewTextHintFadeOut");
  engine::CanvasGroup* group = nullptr;
  engine::Transform* view = ViewOf(go, group);
  if (!view) co_return;
  engine::Sequence fade = engine::Tweens::Sequence();
  // The alpha is left alone for 1.0 * 0.5 = 0.5 s, then goes to 0 in the remaining 0.5 s.
  fade.AppendInterval(kFadeOutDuration * kFadeOutRatio)
      .Append(engine::DOFade(group, 0.0f, kFadeOutDuration * (1.0f - kFadeOutRatio)));
  // The rise is a tween of its own beside the sequence and fills the whole second: a view at y =
  // 20 ends at y = 320.
  engine::Vector3 end = view->LocalPosition();
  end.y += kRise;
  engine::DOLocalMove(view, end, kFadeOutDuration);
  co_await engine::WaitForSeconds{kFadeOutDuration};
}
