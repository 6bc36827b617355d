#pragma once
// The decoration lookup over the two pet decoration tables.

#include <optional>
#include <string_view>

#include "config/config_text.h"

class PetDecoTables {
 public:
  // The placement of a decoration on a pet kind: from the kid table for a child pet, from the
  // grown table for an egg or an adult. None when the cell is empty, the kind is not a column, or
  // the decoration has no row (logged).
  static std::optional<PetDecoPlacement> GetPlacement(std::string_view petKind, std::string_view decoName,
                                                      bool childGrade);
};
