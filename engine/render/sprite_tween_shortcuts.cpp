/*
 * Builds a tween that reads and writes a sprite renderer's size through two callbacks.
 */
#include "engine/render/sprite_tween_shortcuts.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween DOSize(SpriteRenderer* renderer, const Vector2& end, float duration) {
  ENGINE_FAIL_COND_V_MSG(!renderer, Tween(), "Tween", "DOSize was asked for a missing sprite renderer");
  // The callbacks are kept in the tween after this call returns, so each captures a Ref instead of
  // the raw pointer.
  Ref<SpriteRenderer> ref(renderer);
  auto node = detail::MakeValueTween<Vector2>([ref] { return ref->Size(); },
                                              [ref](const Vector2& size) { ref->SetSize(size); }, end, duration);
  node->target = TweenTarget::Of(renderer->transform());
  return Tween(node);
}

}  // namespace engine
