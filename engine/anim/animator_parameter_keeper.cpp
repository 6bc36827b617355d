/*
 * Copies an animator's parameter values into a list and later writes them back by name. The kind
 * of value held in each entry's variant, not the stored type, decides which setter writes it back.
 */
#include "engine/anim/animator_parameter_keeper.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"

namespace engine {

void AnimatorParameterKeeper::Save(const Animator* animator) {
  if (animator == nullptr) return;
  int count = animator->parameterCount();
  Log::Message("Saving Animator state: " + std::to_string(count));
  for (int i = 0; i < count; ++i) {
    AnimatorControllerParameter parameter = animator->GetParameter(i);
    AnimParam entry;
    entry.type = parameter.type;
    entry.paramName = parameter.name;
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float:
        entry.data = animator->GetFloat(parameter.name);
        break;
      case AnimatorControllerParameterType::Int:
        entry.data = animator->GetInteger(parameter.name);
        break;
      case AnimatorControllerParameterType::Bool:
        entry.data = animator->GetBool(parameter.name);
        break;
      // The variant stays monostate, which matches none of the get_if tests in Restore, so the
      // entry is passed over there.
      case AnimatorControllerParameterType::Trigger:
        break;
    }
    // Appends to whatever the list still holds: after two saves without a restore between them,
    // both sets are replayed in order and the later value wins.
    parms_.push_back(std::move(entry));
  }
}

void AnimatorParameterKeeper::Restore(Animator* animator) {
  Log::Message("Restoring Animator state.");
  if (animator != nullptr) {
    for (const AnimParam& entry : parms_) {
      if (const float* f = std::get_if<float>(&entry.data)) {
        animator->SetFloat(entry.paramName, *f);
      } else if (const int* n = std::get_if<int>(&entry.data)) {
        animator->SetInteger(entry.paramName, *n);
      } else if (const bool* b = std::get_if<bool>(&entry.data)) {
        animator->SetBool(entry.paramName, *b);
      }
    }
  }
  parms_.clear();
}

}  // namespace engine
