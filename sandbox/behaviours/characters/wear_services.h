#pragma once
// The table look-ups dressing needs from folders above it: the pets install the decoration tables,
// painting installs the style of a painted suit. An unset service answers none.

#include <functional>
#include <optional>
#include <string>

#include "sandbox/behaviours/characters/i_pet_wear_parts.h"

namespace Sandbox {

struct WearServices {
  // The placement of `decoKey` on the pet kind `petKey` (the child table for Child, the grown one
  // otherwise); none for an empty cell or a kind without a column.
  static inline std::function<std::optional<PetDecoInfo>(const std::string& petKey, const std::string& decoKey,
                                                         PetGrade grade)>
      getPetDecoInfo;
  // The style name of the painted suit saved under `key` (its index in decimal); none without one.
  static inline std::function<std::optional<std::string>(const std::string& key)> doodlingStyle;
};

}  // namespace Sandbox
