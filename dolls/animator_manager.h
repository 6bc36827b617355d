#pragma once
// The dolls' shared face state that every animator deployer reaches: the switch that turns the
// mouth animations of all dolls off, which each animator deployer joins while it lives.

#include "engine/core/event.h"

class AnimatorManager {
 public:
  // Raised when the mouth animations are switched off; each doll closes its mouth.
  static inline engine::Event<> emojiAniOffAction;
  static inline bool isEmojiAnimationOff = false;
};
