/*
 * Fits a full-screen panel to the screen's shape and runs its opening and closing. OnCreate works
 * out the ratios that LoadParticle later uses, and hides the panel until Open. Open and Close fire
 * a begin event, fade the canvas group with touch off, and fire an end event; Close then destroys
 * the object. Both return before an animated fade is over.
 */
#include "panels/base_full_screen_panel.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "sound/game_sound_manager.h"

void BaseFullScreenPanel::OnCreate() {
  _mCurResolutionRatio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  if (engine::CanvasScaler* scaler = RootCanvasScaler.Get())
    _mReferenceResolutionRatio = scaler->referenceResolution.x / scaler->referenceResolution.y;
  // Above 1 on a screen narrower than the design: a 16:9 design on a 4:3 screen gives 1.78 / 1.33,
  // about 1.33.
  _mFitRatio = _mReferenceResolutionRatio / _mCurResolutionRatio;
  // A wider screen than the design grows the content; a narrower one the background.
  engine::Transform* fitted = _mCurResolutionRatio > _mReferenceResolutionRatio ? EntityNode.Get()
                              : _mCurResolutionRatio < _mReferenceResolutionRatio ? BgImgNode.Get()
                                                                                   : nullptr;
  if (fitted) fitted->SetLocalScale(fitted->LocalScale() * _mFitRatio);
  if (engine::CanvasGroup* group = ContainerCanvasGroup.Get()) {
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
}

void BaseFullScreenPanel::OnRemove() {
  // The fade's completion callback captures this panel, so the tween must not outlive it.
  if (engine::CanvasGroup* group = ContainerCanvasGroup.Get()) engine::DOKill(group);
  engine::DOKill(transform());
}

// Both flags change together, so an untouchable panel also lets touches through to what lies
// behind it. Does nothing without a canvas group.
void BaseFullScreenPanel::SetTouchable(bool touchable) {
  if (engine::CanvasGroup* group = ContainerCanvasGroup.Get()) {
    group->interactable = touchable;
    group->blocksRaycasts = touchable;
  }
}

void BaseFullScreenPanel::Open(bool withAnime) {
  OnBeginOpen.Invoke();
  engine::CanvasGroup* group = ContainerCanvasGroup.Get();
  // With no animation, or no group to fade, the end state is set at once and both events fire
  // within this call.
  if (!withAnime || !group) {
    if (group) group->alpha = 1;
    SetTouchable(true);
    OnEndOpen.Invoke();
    return;
  }
  PlaySound("CommonUI_Popup");
  group->alpha = 0;
  SetTouchable(false);
  engine::DOFade(group, 1.0f, kFadeTime).OnComplete([this] {
    SetTouchable(true);
    OnEndOpen.Invoke();
  });
}

void BaseFullScreenPanel::Close(bool withAnime) {
  OnBeginClose.Invoke();
  engine::CanvasGroup* group = ContainerCanvasGroup.Get();
  // Touch goes off before either path, so the panel takes no input while it fades out.
  SetTouchable(false);
  if (!withAnime || !group) {
    if (group) group->alpha = 0;
    OnEndClose.Invoke();
    engine::Object::Destroy(gameObject());
    return;
  }
  PlaySound("CommonUI_Close");
  engine::DOFade(group, 0.0f, kFadeTime).OnComplete([this] {
    // Listeners run before the destruction is requested, so they can still use the panel.
    OnEndClose.Invoke();
    engine::Object::Destroy(gameObject());
  });
}

void BaseFullScreenPanel::LockTouch() {
  // Locks nest: after two calls, touch comes back only at the second UnlockTouch.
  ++_mLockCount;
  SetTouchable(false);
}

void BaseFullScreenPanel::UnlockTouch() {
  // Stops at zero, so a surplus unlock cannot cancel a later lock.
  if (_mLockCount > 0) --_mLockCount;
  if (_mLockCount == 0) SetTouchable(true);
}

void BaseFullScreenPanel::PlaySound(const std::string& clipPath) { SoundManager::PlaySound(clipPath); }

void BaseFullScreenPanel::Once(engine::Event<>& phase, std::function<void()> callback) {
  // The handler needs its own id, which Add returns only after the handler has been built. The
  // shared int is filled in afterwards and seen by the handler's copy.
  auto id = std::make_shared<int>(0);
  *id = phase.Add([&phase, id, callback] {
    // Removed before the callback runs, so a callback that fires the same event again is not
    // called twice.
    phase.Remove(*id);
    if (callback) callback();
  });
}

// Returns null when the path loads nothing. Call it after OnCreate, which sets the ratios; with a
// fit ratio of 1.33 the effect is scaled to about 0.75 of its size.
engine::ParticleSystem* BaseFullScreenPanel::LoadParticle(const std::string& particlePath, engine::Transform* parent) {
  auto* original = engine::Resources::Load<engine::GameObject>(particlePath);
  if (!original) return nullptr;
  engine::GameObject* made = engine::Object::Instantiate(original, parent);
  auto* particles = made->GetComponent<engine::ParticleSystem>();
  // On a narrower screen than the design the content is not grown, so the effect shrinks to it.
  if (_mCurResolutionRatio < _mReferenceResolutionRatio)
    made->transform()->SetLocalScale(made->transform()->LocalScale() / _mFitRatio);
  return particles;
}
