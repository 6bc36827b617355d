#pragma once
// Play-and-call-back on an animator: play a state of a layer and be told when the animation is
// over, or listen to every clip end with the state each layer is in.
//
//   auto next = AnimatorExtend::Action([this] { StartWorking(); });
//   AnimatorExtend::Play(animator, "aniStart", next, 0);

#include <functional>
#include <string>

#include "effects/animator/animator_over_call_mgr.h"

class AnimatorExtend {
 public:
  // Handles for callbacks; keep one to register or remove the same callback again.
  static AnimatorOverCallMgr::OverAction Action(std::function<void()> call);
  static AnimatorOverCallMgr::StateAction StateAction(std::function<void(int, int)> call);

  // Switches layer `layout` to the state `name` (no cross-fade) and calls `action` at the next clip
  // end of the animator. A layer without that state calls `action` at once, then logs the error.
  static void Play(engine::Animator* animator, const std::string& name, const AnimatorOverCallMgr::OverAction& action,
                   int layout);
  static void AddOverCall(engine::Animator* animater, const AnimatorOverCallMgr::StateAction& action);
  static void RemoveOverCall(engine::Animator* animater, const AnimatorOverCallMgr::StateAction& action);
};
