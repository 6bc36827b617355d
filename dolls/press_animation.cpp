/*
 * Chains two scale tweens aimed at the rest scale passed in, not the current one, so a press begun
 * mid-shrink still returns to full size.
 */
#include "dolls/press_animation.h"

#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

engine::Sequence PressAnimation::Play(engine::Transform* transform, engine::Vector3 rest, std::function<void()> end) {
  engine::Sequence s = engine::Tweens::Sequence();
  s.Append(engine::DOScale(transform, rest * 0.8f, 0.1f).SetEase(engine::Ease::Linear));
  s.Append(engine::DOScale(transform, rest, 0.1f).SetEase(engine::Ease::Linear));
  if (end) s.OnComplete(std::move(end));
  return s;
}
