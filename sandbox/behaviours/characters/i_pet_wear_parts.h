#pragma once
// What dressing asks of pets and packed items: a pet's kind and growth stage, whether a face or eye
// mask is still in its pack, and where a decoration sits on a pet kind. The pets implement the
// components; the decoration tables are installed in WearServices.

#include <string>

#include "engine/math/vector2.h"
#include "sandbox/behaviours/characters/i_pet_base.h"
#include "sandbox/behaviours/characters/i_pet_snack.h"

namespace Sandbox {

// Where a decoration sits on a pet: its local position in the slot, its local angle in degrees and
// its local scale.
struct PetDecoInfo {
  engine::Vector2 offset;
  float rotate = 0.0f;
  engine::Vector2 scale{1.0f, 1.0f};
};

}  // namespace Sandbox
