/*
 * Picks one of the two decoration tables by the pet's grade, finds the decoration's row there and
 * asks that row for the placement on the pet kind.
 */
#include "config/pet_deco_tables.h"

#include "config/pet_grown_deco_info_template.h"
#include "config/pet_kid_deco_info_template.h"

namespace {

template <class Table>
std::optional<PetDecoPlacement> PlacementIn(std::string_view petKind, std::string_view decoName) {
  const typename Table::Row* row = Table::Instance().Tem(decoName);
  if (!row) {
    // Only a missing row is logged here; whatever Placement answers goes back to the caller
    // unchanged.
    engine::Log::Error(engine::Tagged(
        Table::kClassName, "no row \"" + std::string(decoName) + "\"; the decoration has no placement"));
    return std::nullopt;
  }
  return row->Placement(petKind);
}

}  // namespace

std::optional<PetDecoPlacement> PetDecoTables::GetPlacement(std::string_view petKind,
                                                            std::string_view decoName, bool childGrade) {
  return childGrade ? PlacementIn<PetKidDecoInfoTemplateByte>(petKind, decoName)
                    : PlacementIn<PetGrownDecoInfoTemplateByte>(petKind, decoName);
}
