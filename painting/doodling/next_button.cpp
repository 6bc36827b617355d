/*
 * Springs the button in, then pulses it endlessly with a hint particle, until Hide stops both and
 * shrinks it away.
 */
#include "painting/doodling/next_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"

void NextButton::Show() {
  engine::Ref<NextButton> self = this;
  // The pulse waits for the spring to end, since both drive the same scale.
  engine::DOScale(transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack).OnComplete([self] {
    NextButton* button = self.Get();
    // The button may be gone by now.
    if (!button) return;
    engine::DOScale(button->transform(), 1.1f, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    button->particle = Function::PlayParticleOnSandObject(kHintParticle, button->transform(), 100, 0.0f, true);
  });
}

void NextButton::Hide() {
  // Without this the endless pulse would keep driving the scale against the shrink to 0.
  engine::DOKill(transform());
  if (engine::GameObject* hint = particle.Get()) engine::Object::Destroy(hint);
  particle = {};
  engine::DOScale(transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack);
}

void NextButton::InitListeners(PointClick onPointClick, TouchAnimDone onTouchAnimDone, EventTypes eventTypes,
                               const std::string& key, engine::ParticleSystem*) {
  ButtonBase::InitListeners(std::move(onPointClick), std::move(onTouchAnimDone), eventTypes, key);
}

void NextButton::ClearListeners() { ButtonBase::ClearListeners(); }
