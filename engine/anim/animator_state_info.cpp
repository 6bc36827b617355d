/*
 * Matches a name by comparing its hash with both stored ids, not text.
 */
#include "engine/anim/animator_state_info.h"

#include "engine/anim/animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int hash = Animator::StringToHash(name);
  return hash == fullPathHash || hash == shortNameHash;
}

}  // namespace engine
