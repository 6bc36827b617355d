/*
 * Adds the candy swings to the common entrance start; each is an endless tween of its own, so the
 * three drift in and out of step.
 */
#include "flow/pages/p104_building.h"

#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"

namespace {

// From -angle to +angle over `time`, linear, back and forth without end.
void Swing(engine::Transform* candy, float angle, float time) {
  if (candy == nullptr) return;
  engine::Vector3 euler = candy->LocalEulerAngles();
  // The tween starts from the current rotation, so the candy is first turned to the opposite end.
  candy->SetLocalEulerAngles({euler.x, euler.y, -angle});
  engine::DOLocalRotate(candy, {euler.x, euler.y, angle}, time)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void P104Building::Start() {
  P101Entrance::Start();
  Swing(candy1.Get(), angle1, time1);
  Swing(candy2.Get(), angle2, time2);
  Swing(candy3.Get(), angle3, time3);
}
