#include "effects/animator/animator_base_behaviour.h"

#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"

namespace {

constexpr int kHandLLayer = 2;
constexpr int kHandRLayer = 3;
// Within this of its target a blend float is set to the target itself.
constexpr float kSnap = 0.01f;

// Moves one hand's float toward 1 while `taking`, else toward 0.
void Blend(engine::Animator& animator, int floatId, bool taking, float value, float dampTime) {
  if (taking) {
    if (value < 1.0f - kSnap)
      animator.SetFloat(floatId, 1.0f, dampTime, engine::Time::DeltaTime());
    else
      animator.SetFloat(floatId, 1.0f);
  } else {
    if (value > kSnap)
      animator.SetFloat(floatId, 0.0f, dampTime, engine::Time::DeltaTime());
    else
      animator.SetFloat(floatId, 0.0f);
  }
}

}  // namespace

void AnimatorBaseBehaviour::OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  if (!animator) return;
  const AnimatorHashIDs& ids = *AnimatorHashIDs::instance();
  const float left = animator->GetFloat(ids.handLFloat);
  const float right = animator->GetFloat(ids.handRFloat);
  Blend(*animator, ids.handLFloat, animator->GetBool(ids.handLTakingBool), left, dampTime);
  Blend(*animator, ids.handRFloat, animator->GetBool(ids.handRTakingBool), right, dampTime);
  // The weights follow the floats one update behind, as the characters were tuned with.
  animator->SetLayerWeight(kHandLLayer, left);
  animator->SetLayerWeight(kHandRLayer, right);
}
