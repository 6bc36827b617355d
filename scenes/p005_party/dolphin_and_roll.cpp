/*
 * Both toys are driven by tween sequences found again through their ids. The dolphin's sequence
 * starts with the scene and loops until OnDestroy kills it. The rocking toy builds a new sequence
 * for each allowed tap, always around the angle recorded in Start, and a drag both blocks taps and
 * kills the sequence under way.
 */
#include "scenes/p005_party/dolphin_and_roll.h"

#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

void DolphinMove::Start() {
  engine::Ref<engine::SkeletonAnimation> spine = DolphinSpine;
  engine::Ref<engine::Transform> self(transform());
  // The wait comes first, so the first jump happens after IdleTime. The callback takes no time in
  // the sequence, so jumps start IdleTime apart however long the animation runs.
  engine::Tweens::Sequence()
      .AppendInterval(IdleTime)
      .AppendCallback([spine, self] {
        SoundManager::PlaySound(kDiveSound, self);
        if (!spine) return;
        std::shared_ptr<engine::TrackEntry> jump = spine->SetAnimation(0, "aniJump", false);
        if (jump)
          jump->Complete.Add([spine] {
            if (spine) spine->SetAnimation(0, "aniIdle", true);
          });
      })
      .SetLoops(-1)
      .SetId(kTweenId);
}

void DolphinMove::OnDestroy() { engine::Tweens::Kill(kTweenId); }

std::string ClickToPlayRoll::TweenId() const { return std::to_string(transform()->GetInstanceID()) + "Roll"; }

void ClickToPlayRoll::Start() {
  _originAngle = transform()->LocalEulerAngles();
  if (Sandbox::SandboxSlot* tap = slot.Get()) tap->onClick().AddListener([this] { StartRoll(); });
}

void ClickToPlayRoll::StartRoll() {
  if (!CanRoll) return;
  engine::Transform* t = transform();
  // With a rest z of 0 and MaxAngle 15, z runs 0, 15, 0, -15, 0 in four steps of 0.2 s, 0.8 s in
  // all.
  t->SetLocalEulerAngles(_originAngle);
  const engine::Vector3 left = _originAngle + engine::Vector3{0.0f, 0.0f, MaxAngle};
  const engine::Vector3 right = _originAngle - engine::Vector3{0.0f, 0.0f, MaxAngle};
  engine::Tweens::Sequence()
      .Append(engine::DOLocalRotate(t, left, kStepSeconds).SetEase(engine::Ease::Linear))
      .Append(engine::DOLocalRotate(t, _originAngle, kStepSeconds).SetEase(engine::Ease::Linear))
      .Append(engine::DOLocalRotate(t, right, kStepSeconds).SetEase(engine::Ease::Linear))
      .Append(engine::DOLocalRotate(t, _originAngle, kStepSeconds).SetEase(engine::Ease::Linear))
      .SetId(TweenId());
  SoundManager::PlaySound(clickSoundEventName, soundsTF);
}

void ClickToPlayRoll::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  CanRoll = false;
  engine::Tweens::Kill(TweenId());
}

void ClickToPlayRoll::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  // This is set whatever the template said, so a toy that starts with CanRoll off can rock after
  // its first drag.
  CanRoll = true;
}
