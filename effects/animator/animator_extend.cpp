/*
 * Wraps callables in shared handles and hands them to AnimatorOverCallMgr, which keeps them per
 * animator object and compares them by pointer. Wrapping the same lambda twice therefore gives two
 * separate callbacks, and only the original handle removes its own.
 */
#include "effects/animator/animator_extend.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"

AnimatorOverCallMgr::OverAction AnimatorExtend::Action(std::function<void()> call) {
  return std::make_shared<std::function<void()>>(std::move(call));
}

AnimatorOverCallMgr::StateAction AnimatorExtend::StateAction(std::function<void(int, int)> call) {
  return std::make_shared<std::function<void(int, int)>>(std::move(call));
}

void AnimatorExtend::Play(engine::Animator* animator, const std::string& name,
                          const AnimatorOverCallMgr::OverAction& action, int layout) {
  // A null animator takes the fallback below too, so the action then runs before Play returns.
  if (animator && animator->HasState(layout, engine::Animator::StringToHash(name))) {
    animator->Play(name, layout);
    // The action is tied to the animator, not to this state: a clip ending first on another layer
    // also sets it off.
    AnimatorOverCallMgr::Instance()->AddListener(animator, action);
    return;
  }
  // The caller's sequence goes on even without the state.
  if (action && *action) (*action)();
  engine::Log::Error("没有：" + name + "State");
}

void AnimatorExtend::AddOverCall(engine::Animator* animater, const AnimatorOverCallMgr::StateAction& action) {
  AnimatorOverCallMgr::Instance()->AddListener(animater, action);
}

void AnimatorExtend::RemoveOverCall(engine::Animator* animater, const AnimatorOverCallMgr::StateAction& action) {
  AnimatorOverCallMgr::Instance()->RemoveListener(animater, action);
}
