/*
 * Awake notes the sign's height before building the hover tween that moves it; ChangeLetterSprite
 * then restarts that tween or settles the sign back at the noted height.
 */
#include "scenes/p106_horse/little_tips_custom_action.h"

#include "scenes/shared/hover_loop.h"

void LittleTipsCustomAction::Awake() {
  engine::Transform* sign = aniTrans.Get();
  if (disableFloat || sign == nullptr) return;
  startPosY = sign->LocalPosition().y;
  tween = HoverLoop::Make(sign, endPosY, dur, easeCurve);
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
  // The way back takes half of `dur`: 0.5 with the default of 1.
  HoverLoop::Settle(tween, sign, startPosY, dur * 0.5f);
}
