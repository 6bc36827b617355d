/*
 * Relays clip ends to AnimatorOverCallMgr under instanceID, which CheckEvent sets right after
 * adding the component; events with other function names are ignored.
 */
#include "effects/animator/animator_over_call.h"

#include "effects/animator/animator_over_call_mgr.h"

void AnimatorOverCall::OverCall() { AnimatorOverCallMgr::Instance()->HandleEvent(instanceID); }

void AnimatorOverCall::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == AnimatorOverCallMgr::kOverCall) OverCall();
}

void AnimatorOverCall::OnDestroy() { AnimatorOverCallMgr::Instance()->RemoveHandleEvent(instanceID); }
