#pragma once
// Tweens of sprite renderers, made in one call. Like the transform tweens they target the
// renderer's transform (Tweens::KillTarget(transform) kills them) and stop, killed without
// completing, once the renderer's object is destroyed; a missing renderer is logged and answers an
// empty handle.

#include "engine/math/vector2.h"
#include "engine/tween/tween.h"

namespace engine {

class SpriteRenderer;

// The drawn size (SpriteRenderer::Size), for the sliced and tiled draw modes.
Tween DOSize(SpriteRenderer* renderer, const Vector2& end, float duration);

}  // namespace engine
