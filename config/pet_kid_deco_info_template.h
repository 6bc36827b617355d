/*
 * Gives the shared decoration columns a table type of their own, so child placements load from a
 * separate file and instance.
 */
#pragma once
// The decoration placements on child pets.

#include "config/pet_deco_row.h"

class PetKidDecoInfoTemplate : public PetDecoRow<PetKidDecoInfoTemplate> {
 public:
  CONFIG_COLUMNS(PET_DECO_INFO_COLUMNS)
};

class PetKidDecoInfoTemplateByte final
    : public TemplateByte<PetKidDecoInfoTemplateByte, PetKidDecoInfoTemplate> {
 public:
  static constexpr std::string_view kClassName = "PetKidDecoInfoTemplateByte";
};
