#include "scenes/p106_horse/little_tips_custom_action.h"

#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

void LittleTipsCustomAction::Awake() {
  engine::Transform* sign = aniTrans.Get();
  if (disableFloat || sign == nullptr) return;
  startPosY = sign->LocalPosition().y;
  engine::Ref<engine::Transform> ref(sign);
  tween = engine::Tweens::To<float>(
      [ref] { return ref ? ref->LocalPosition().y : 0.0f; },
      [ref](const float& y) {
        if (engine::Transform* t = ref.Get()) {
          engine::Vector3 p = t->LocalPosition();
          p.y = y;
          t->SetLocalPosition(p);
        }
      },
      endPosY, dur);
  tween.SetEase(easeCurve.AsEase()).SetLoops(-1, engine::LoopType::Yoyo).SetAutoKill(false);
  tween.Pause();
}

void LittleTipsCustomAction::OnDestroy() {
  if (tween.IsActive()) tween.Kill();
}

void LittleTipsCustomAction::ChangeLetterSprite(bool isOpen) {
  engine::Transform* sign = aniTrans.Get();
  if (disableFloat || sign == nullptr || !tween.IsActive()) return;
  if (isOpen) {
    tween.Restart();
    return;
  }
  tween.Pause();
  engine::DOLocalMoveY(sign, startPosY, dur * 0.5f);
}
