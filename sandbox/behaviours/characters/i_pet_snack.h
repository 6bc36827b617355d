#pragma once
// What the character behaviours ask of a packed item (a snack, also a face or eye mask): whether
// it is still in its pack; a click on a packed one opens it. The pets' snack component implements
// it.

#include <cstdint>

namespace Sandbox {

enum class PetFoodStatus : int32_t { Packing = 0, Edible = 1 };

class IPetSnack {
 public:
  using PetFoodStatus = Sandbox::PetFoodStatus;

  virtual ~IPetSnack() = default;
  virtual PetFoodStatus curStatus() const = 0;
};

}  // namespace Sandbox
