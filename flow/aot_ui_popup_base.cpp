/*
 * Shows and hides a popup made from a prefab, with a scale animation on its "View" child. Show
 * instantiates the object, adds a CanvasGroup and animates in; Hide animates out and then destroys
 * the object. Both finish in a callback that captures this, so the popup must outlive its running
 * animation.
 */
#include "flow/aot_ui_popup_base.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

namespace Framework {
namespace {

constexpr const char* kTag = "AOTUIPopupBase";

}  // namespace

void AOTUIPopupCore::Show(Callback callback) {
  if (isShown()) return;
  std::string path = GetPrefabPath();
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(path);
  ENGINE_FAIL_COND_MSG(!original, kTag, "no popup template at " + path);
  engine::GameObject* popupUI = engine::GameObject::Find("PopupUI");
  if (!popupUI) engine::Log::Error(kTag, "no PopupUI object: " + path + " is shown at the scene root");
  _gameObject = popupUI ? engine::Object::Instantiate(original, popupUI->transform())
                        : engine::Object::Instantiate(original);
  // Added before OnInit, and needed by BlockRaycasts, which does nothing without it.
  _canvasGroup = _gameObject->AddComponent<engine::CanvasGroup>();
  OnInit();
  // Raycasts stay off until the animation has finished, so the popup takes no taps while it is
  // still growing.
  BlockRaycasts(false);
  PlayShowAnimation([this, callback = std::move(callback)] {
    BlockRaycasts(true);
    if (callback) callback();
  });
}

void AOTUIPopupCore::Hide(Callback callback) {
  if (!isShown()) return;
  // Runs before the animation, while the popup's object still exists.
  OnDeinit();
  BlockRaycasts(false);
  PlayHideAnimation([this, callback = std::move(callback)] {
    BlockRaycasts(true);
    if (engine::GameObject* go = _gameObject.Get()) engine::Object::Destroy(go);
    // Both references are cleared before the caller's callback, which therefore finds the popup
    // already empty.
    _gameObject.Reset();
    _canvasGroup.Reset();
    if (callback) callback();
  });
}

void AOTUIPopupCore::PlayShowAnimation(Callback callback) {
  PlayScale(kHiddenScale, 1.0f, true, std::move(callback));
}

void AOTUIPopupCore::PlayHideAnimation(Callback callback) {
  PlayScale(1.0f, kHiddenScale, false, std::move(callback));
}

void AOTUIPopupCore::PlayScale(float from, float to, bool in, Callback callback) {
  engine::Transform* view = _gameObject ? _gameObject->transform()->Find("View") : nullptr;
  if (!view) {
    // Content without "View" cannot animate; the popup still ends its show or hide.
    engine::Log::Error(kTag, "no child View in " + (_gameObject ? _gameObject->Name() : std::string("none")));
    // Here the callback runs at once, before Show or Hide has returned.
    if (callback) callback();
    return;
  }
  // Stops a scale tween still running on the view, so that two do not fight over its size.
  engine::Tweens::KillTarget(view);
  view->SetLocalScale({from, from, from});
  // OutBack overshoots full size and settles; InBack swells slightly before it shrinks.
  engine::DOScale(view, to, kDuration)
      .SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void AOTUIPopupCore::BlockRaycasts(bool block) {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->blocksRaycasts = block;
}

}  // namespace Framework
