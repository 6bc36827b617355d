#pragma once
// What an animator layer is playing: the state's ids, how far it has played and its clip's length.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  // The ids (Animator::StringToHash) of "<layer name>.<state name>" and of the state name.
  int fullPathHash = 0;
  int shortNameHash = 0;
  // Played time over length: 0 at the start, 1 at the end of the first cycle, growing on.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds
  float speed = 1.0f;
  bool loop = false;

  // True for the state's name or its full path.
  bool IsName(std::string_view name) const;
};

}  // namespace engine
