#pragma once
// The standard view transitions (the name is spelled so). Each takes a view's object and answers
// the routine that animates it, for a controller's Present or Dismiss. The scale and sidebar
// transitions move the object's direct child "View" and first kill, without completing, the
// tweens registered under that child's transform; the fades work on the object's canvas group.
// The timed ones last 0.3 s of game time and do not wait for their tween's completion.

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Framework {

class Transtion {
 public:
  // Switch the object on or off, then wait one frame.
  static engine::Routine Active(engine::GameObject* go);
  static engine::Routine Inactive(engine::GameObject* go);
  // Alpha from 0 (resp. its current value) to 1 (resp. 0); a canvas group is added when missing.
  static engine::Routine UIFadeIn(engine::GameObject* go);
  static engine::Routine UIFadeOut(engine::GameObject* go);
  // "View" scaled from 0.0001 to 1 with out-back easing, resp. from 1 to 0.0001 with in-back.
  static engine::Routine UIPopupScaleIn(engine::GameObject* go);
  static engine::Routine UIPopupScaleOut(engine::GameObject* go);
  // "View"'s anchored y from where it is to 0 with out-back easing, resp. to -1000 with in-back.
  static engine::Routine UISidebarMoveIn(engine::GameObject* go);
  static engine::Routine UISidebarMoveOut(engine::GameObject* go);

  static constexpr float kDuration = 0.3f;
  static constexpr float kHiddenScale = 0.0001f;
  static constexpr float kSidebarHiddenY = -1000.0f;
};

}  // namespace Framework
