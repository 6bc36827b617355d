/*
 * Runs a popup's life as coroutines on the panel itself. Opening raises the mask, scales the
 * container up, runs the hooks of the derived panel and lowers the mask; closing shrinks the
 * container and ends by destroying the object. Both wait for their scale tween, so what follows it
 * starts from a finished animation. Derived panels steer the flow by overriding the start, button
 * and ready hooks, and the close button reaches the closing routine through the action bound to
 * it.
 */
#include "panels/base_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "panels/toolkit/event_trigger_listener.h"
#include "sound/game_sound_manager.h"

namespace {

// The scale tween's easing: the curve when it has keys, else an overshooting back-out.
void Ease(engine::Tween& tween, const AnimationCurve& curve) {
  if (curve.length() > 0) tween.SetEase([curve](float p) { return curve.Evaluate(p); });
  else tween.SetEase(engine::Ease::OutBack);
}

engine::WaitWhile Finished(engine::Tween tween) {
  return engine::WaitWhile{[tween] { return tween.IsActive(); }};
}

}  // namespace

void BasePanel::BindCloseButton(std::function<void()> close) {
  engine::Graphic* button = closeBtn.Get();
  if (!button) return;
  EventTriggerListener* relay = EventTriggerListener::Get(button->gameObject());
  // Clearing first makes a second binding replace the first, so one click doesn't run both close
  // actions.
  relay->OnClick.Clear();
  engine::Ref<engine::Graphic> ref(button);
  relay->OnClick.Add([ref, close](engine::GameObject*, engine::PointerEventData&) {
    if (engine::Graphic* b = ref.Get()) {
      engine::DOKill(b->transform());
      engine::DOShakeScale(b->transform(), 0.3f, 1.1f, 2, 0.0f, true);
    }
    close();
  });
}

engine::Routine BasePanel::StartRoutine() {
  BindCloseButton([this] { Close(kCloseButtonTime, AnimationCurve()); });
  co_await engine::NextFrame{};
}

engine::Routine BasePanel::DoBtnActions() { co_await engine::NextFrame{}; }

void BasePanel::ChangeMask(bool isOpen, bool isShowLoading) {
  if (maskLayer) maskLayer->gameObject()->SetActive(isOpen);
  if (maskLoadingLayer) maskLoadingLayer->gameObject()->SetActive(isShowLoading);
}

void BasePanel::PlaySound(const std::string& clipName) { SoundManager::PlaySound(clipName); }

engine::Routine BasePanel::Open(engine::Ref<engine::Transform> target, float t, AnimationCurve curve) {
  ChangeMask(true, false);
  // Zeroed before the one-frame wait below, so the container isn't seen at full size before it
  // grows.
  if (container) container->transform()->SetLocalScale(engine::Vector3::Zero());
  if (engine::Transform* from = target.Get()) {
    transform()->SetPosition(from->Position());
    // The flight isn't awaited: with t = 0.3 the scale is done while the 0.5 s flight is still
    // running.
    if (engine::RectTransform* rect = mRectTransform()) {
      engine::DOAnchorPosX(rect, 0.0f, kFlyTime);
      engine::DOAnchorPosY(rect, 20.0f, kFlyTime);
    }
  }
  co_await engine::NextFrame{};

  if (OnOpened) OnOpened();
  PlaySound(kPopupSound);
  if (container) {
    engine::Tween grow = engine::DOScale(container->transform(), 1.0f, t);
    Ease(grow, curve);
    co_await Finished(grow);
  }
  co_await DoBtnActions();
  OnOpenReady();
  ChangeMask(false, false);
}

engine::Routine BasePanel::Close(engine::Ref<engine::Transform> target, float t, AnimationCurve curve) {
  PlaySound(kCloseSound);
  // This path skips the mask and the tweens but still raises OnClosed before the object goes.
  if (t <= 0) {
    if (OnClosed) OnClosed();
    engine::Object::Destroy(gameObject());
    co_await engine::NextFrame{};
    co_return;
  }
  ChangeMask(true, false);
  if (container) {
    if (engine::Transform* to = target.Get()) engine::DOMove(container->transform(), to->Position(), t);
    engine::Tween shrink = engine::DOScale(container->transform(), 0.0f, t);
    // Without keys the tween keeps its default easing; the back-out used for opening isn't applied
    // here.
    if (curve.length() > 0) shrink.SetEase([curve](float p) { return curve.Evaluate(p); });
    co_await Finished(shrink);
  }
  if (OnClosed) OnClosed();
  engine::Object::Destroy(gameObject());
}

void BasePanel::Close(float t, const AnimationCurve& curve) { StartCoroutine(Close(mOrigin, t, curve)); }
