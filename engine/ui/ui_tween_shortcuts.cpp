/*
 * Builds float tweens from a getter and a setter that work on the live element, then files each
 * under a target by which it can be killed. Both anchor shortcuts share one helper that differs
 * only by axis.
 */
#include "engine/ui/ui_tween_shortcuts.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Tween AnchorAxis(RectTransform* rect, int axis, float end, float duration, bool snapping) {
  ENGINE_FAIL_COND_V_MSG(!rect, Tween(), "Tween",
                         "an anchored-position tween was asked for a missing rectangle");
  Ref<RectTransform> ref(rect);
  // Returns a reference into the caller's local vector, so a write through it reaches the element
  // only with SetAnchoredPosition.
  auto component = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
  auto node = detail::MakeValueTween<float>(
      [ref, component] {
        Vector2 v = ref->AnchoredPosition();
        return component(v);
      },
      [ref, component, snapping](const float& value) {
        // The position is read afresh at each step, so the other axis keeps what was set meanwhile
        // and an x and a y tween can run together.
        Vector2 v = ref->AnchoredPosition();
        component(v) = snapping ? std::round(value) : value;
        ref->SetAnchoredPosition(v);
      },
      end, duration);
  // The closures use the reference unchecked, so they rely on this target to end the tween with
  // its object.
  node->target = TweenTarget::Of(rect->transform());
  return Tween(node);
}

}  // namespace

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  ENGINE_FAIL_COND_V_MSG(!group, Tween(), "Tween", "DOFade was asked for a missing canvas group");
  Ref<CanvasGroup> ref(group);
  auto node = detail::MakeValueTween<float>(
      [ref] { return ref->alpha; }, [ref](const float& alpha) { ref->alpha = alpha; }, endAlpha, duration);
  node->target = TweenTarget::Of(group);
  return Tween(node);
}

Tween DOAnchorPosX(RectTransform* rect, float endX, float duration, bool snapping) {
  return AnchorAxis(rect, 0, endX, duration, snapping);
}

Tween DOAnchorPosY(RectTransform* rect, float endY, float duration, bool snapping) {
  return AnchorAxis(rect, 1, endY, duration, snapping);
}

}  // namespace engine
