#pragma once
// Carries an animator's parameter values across a disable and an enable of its owner.
//
// The owner calls Save when it is disabled and Restore when it is enabled again. Save logs
// "Saving Animator state: <count>" and takes one entry per parameter, in the animator's index
// order, with the value it has now (a trigger gets none); Restore logs "Restoring Animator
// state.", sets each float, integer and boolean parameter back by name, skips triggers and
// empties the list. Without an animator Save takes nothing and logs nothing.

#include <string>
#include <variant>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class Animator;

class AnimatorParameterKeeper {
 public:
  // One parameter as it was saved.
  struct AnimParam {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    std::string paramName;
    // The value read at the save: a float, an integer or a boolean; none for a trigger.
    std::variant<std::monostate, float, int, bool> data;

    const std::variant<std::monostate, float, int, bool>& getData() const { return data; }
  };

  void Save(const Animator* animator);
  // An animator gone since the save sets nothing; the list is emptied all the same.
  void Restore(Animator* animator);

  const std::vector<AnimParam>& parms() const { return parms_; }

 private:
  std::vector<AnimParam> parms_;
};

}  // namespace engine
