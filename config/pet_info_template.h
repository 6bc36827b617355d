/*
 * Declares the row of the pet table and the table object that loads and looks up such rows. One
 * column list generates both the fields and the visitor that reads and writes them, so the order
 * of the list is the byte order of the file.
 */
#pragma once
// The pet table: one row per pet kind.

#include "config/config_text.h"
#include "config/template_byte.h"

// Rows carry no column names, so moving or retyping an entry changes the file format. Seven texts
// and sixteen integers make the smallest row 7 + 16 * 4 = 71 bytes, which ReloadByBytes uses to
// check the row count.
#define PET_INFO_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                \
  X(int32_t, updateExp)              \
  X(std::string, remark)             \
  X(std::string, petSize)            \
  X(std::string, poopShit)           \
  X(std::string, eggSkin)            \
  X(std::string, isSketch)           \
  X(std::string, offset)             \
  X(int32_t, column9)                \
  X(int32_t, column10)               \
  X(int32_t, column11)               \
  X(int32_t, column12)               \
  X(int32_t, column13)               \
  X(int32_t, column14)               \
  X(int32_t, column15)               \
  X(int32_t, column16)               \
  X(int32_t, column17)               \
  X(int32_t, column18)               \
  X(int32_t, column19)               \
  X(int32_t, column20)               \
  X(int32_t, column21)               \
  X(int32_t, column22)               \
  X(int32_t, Sort)

class PetInfoTemplate : public TemplateRow<PetInfoTemplate> {
 public:
  CONFIG_COLUMNS(PET_INFO_TEMPLATE_COLUMNS)

  // The drag offsets of the egg, child and adult grades.
  std::array<ConfigVector2, 3> Offsets() const { return ConfigText::PetOffsets(offset); }
};
#undef PET_INFO_TEMPLATE_COLUMNS

class PetInfoTemplateByte final : public TemplateByte<PetInfoTemplateByte, PetInfoTemplate> {
 public:
  static constexpr std::string_view kClassName = "PetInfoTemplateByte";
};
