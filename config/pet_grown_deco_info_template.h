#pragma once
// The decoration placements on eggs and adult pets.

#include "config/pet_deco_row.h"

class PetGrownDecoInfoTemplate : public PetDecoRow<PetGrownDecoInfoTemplate> {
 public:
  CONFIG_COLUMNS(PET_DECO_INFO_COLUMNS)
};

class PetGrownDecoInfoTemplateByte final
    : public TemplateByte<PetGrownDecoInfoTemplateByte, PetGrownDecoInfoTemplate> {
 public:
  static constexpr std::string_view kClassName = "PetGrownDecoInfoTemplateByte";
};
