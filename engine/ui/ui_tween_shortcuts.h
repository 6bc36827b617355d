#pragma once
// Tweens of UI elements, made in one call: the alpha of a canvas group and the anchored position
// of a rectangle. Like the transform tweens they stop, killed without completing, once their
// element's object is destroyed; a missing element is logged and answers an empty handle.

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;

// Targets the canvas group.
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
// Targets the rectangle's Transform, so that it goes with the other tweens of that transform
// (Tweens::KillTarget(transform)). With `snapping` every value is rounded to whole units.
Tween DOAnchorPosX(RectTransform* rect, float endX, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* rect, float endY, float duration, bool snapping = false);

}  // namespace engine
