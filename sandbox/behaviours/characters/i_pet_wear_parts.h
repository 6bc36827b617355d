#pragma once
// What dressing asks of pets and packed items: a pet's kind and growth stage, whether a face or eye
// mask is still in its pack, and where a decoration sits on a pet kind. The pets implement the
// components; the decoration tables are installed in WearServices.

#include <string>

#include "engine/math/vector2.h"

namespace Sandbox {

enum class PetGrade : int { Egg = 0, Child = 1, Adult = 2 };

// The pet component of a pet object.
class IPetBase {
 public:
  virtual ~IPetBase() = default;
  // The pet kind, such as "Unicorn".
  virtual std::string petKey() const = 0;
  virtual PetGrade petGrade() const = 0;
};

enum class PetFoodStatus : int { Packing = 0, Edible = 1 };

// A packed item (also a face or eye mask): a click on a packed one opens it.
class IPetSnack {
 public:
  virtual ~IPetSnack() = default;
  virtual PetFoodStatus curStatus() const = 0;
};

// Where a decoration sits on a pet: its local position in the slot, its local angle in degrees and
// its local scale.
struct PetDecoInfo {
  engine::Vector2 offset;
  float rotate = 0.0f;
  engine::Vector2 scale{1.0f, 1.0f};
};

}  // namespace Sandbox
