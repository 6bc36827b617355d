/*
 * Recomputes size and offset from the parent's current scale on every late update, starting from
 * the stored initLocalPosition instead of the last result, so repeated frames do not compound the
 * division.
 */
#include "flow/pages/scale_adapt.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

void ScaleAdapt::Awake() { transform()->SetLocalPosition(initLocalPosition); }

void ScaleAdapt::LateUpdate() {
  if (!scaleAdapt) return;
  engine::Transform* parent = transform()->Parent();
  if (!parent) return;
  const engine::Vector3& scale = parent->LocalScale();
  Scale2D = engine::Vector2(scale.x, scale.y);
  ENGINE_FAIL_COND_MSG(Scale2D.x == 0.0f || Scale2D.y == 0.0f, "ScaleAdapt",
                       "parent scale 0 on " + gameObject()->Name() + ": left as it is");
  // With a parent scale of (2, 4) and an offset of (10, 8, 1), the scale becomes (0.5, 0.25, 0)
  // and the position (5, 2, 1).
  transform()->SetLocalScale(engine::Vector3(1.0f / Scale2D.x, 1.0f / Scale2D.y, 0.0f));
  transform()->SetLocalPosition(engine::Vector3(initLocalPosition.x / Scale2D.x, initLocalPosition.y / Scale2D.y,
                                                initLocalPosition.z));
}
