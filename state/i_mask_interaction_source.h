#pragma once
// What the particle system needs of a sandbox object's mask component, which lives above this
// library: the mask interaction it applied last. Effects created under such an object take it.

#include "engine/render/sprite_mask_interaction.h"

class IMaskInteractionSource {
 public:
  virtual ~IMaskInteractionSource() = default;
  virtual engine::SpriteMaskInteraction maskInteraction() const = 0;
};
