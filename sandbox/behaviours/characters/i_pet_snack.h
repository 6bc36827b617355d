#pragma once
// What the feed behaviour asks of a packed snack: whether it is open. The pets' snack component
// on the snack object implements it.

#include <cstdint>

namespace Sandbox {

class IPetSnack {
 public:
  enum class PetFoodStatus : int32_t { Packing = 0, Edible = 1 };

  virtual ~IPetSnack() = default;
  virtual PetFoodStatus curStatus() const = 0;
};

}  // namespace Sandbox
