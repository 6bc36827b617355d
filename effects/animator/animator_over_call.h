#pragma once
// Put on an animator's object by play-and-call-back: passes the "OverCall" clip-end event to the
// registry under the object's key, and drops the object's callbacks when it is destroyed.

#include <string>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/behaviour.h"

class AnimatorOverCall : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  std::string instanceID;

  void SetInstanceID(const std::string& id) { instanceID = id; }
  void OverCall();

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
  void OnDestroy() override;
};
