/*
 * Each tap starts Hop, which stops a running hop, puts the ball back at the position recorded in
 * Start and chains four linear moves, 1.2 s in all.
 */
#include "effects/triggers/click_ball.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_click_trigger.h"

void ClickBall::Start() {
  originpos = transform()->LocalPosition();
  auto* trigger = gameObject()->GetOrAddComponent<Sandbox::SandboxClickTrigger>();
  trigger->onPointerClick.Add([this](engine::PointerEventData&) { StartCoroutine(Hop()); });
}

engine::Routine ClickBall::Hop() {
  co_await engine::NextFrame{};
  engine::Transform* t = transform();
  engine::DOKill(t);
  t->SetLocalPosition(originpos);
  engine::Sequence hop = engine::Tweens::Sequence();
  for (const engine::Vector3& to : {originpos + engine::Vector3(0, 1, 0), originpos,
                                    originpos + engine::Vector3(0, 0.5f, 0), originpos})
    hop.Append(engine::DOLocalMove(t, to, kStepTime).SetEase(engine::Ease::Linear));
  // Makes t the target of the whole sequence, so that DOKill(t) finds it at the next tap.
  hop.SetTarget(engine::TweenTarget::Of(t));
}
