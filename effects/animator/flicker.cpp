/*
 * Update adds up frame time and flips `active` once per full interval, then passes the new value
 * to Fade or SetActive.
 */
#include "effects/animator/flicker.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"

void Flicker::Awake() {
  engine::GameObject* target = node.Get();
  if (!target) {
    engine::Object::Destroy(this);
    return;
  }
  // Starting from the node's real state makes the first flip a visible change: a shown node is
  // hidden first.
  active = target->ActiveSelf();
}

void Flicker::Update() {
  engine::GameObject* target = node.Get();
  if (!target) return;
  counting += engine::Time::DeltaTime();
  if (counting < interval) return;
  counting = 0.0f;
  active = !active;
  if (isFade)
    Fade(active);
  else
    target->SetActive(active);
}

void Flicker::Fade(bool fade) {
  for (engine::SpriteRenderer* sprite : node->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    // The tween's callbacks run in later frames, when the sprite may be gone, so they hold a
    // reference they can test.
    engine::Ref<engine::SpriteRenderer> r(sprite);
    engine::DOFade([r] { return r ? r->color() : engine::Color::White(); },
                   [r](const engine::Color& c) {
                     if (r) r->SetColor(c);
                   },
                   fade ? 0.0f : 1.0f, fadeTime, engine::TweenTarget::Of(sprite));
  }
}
