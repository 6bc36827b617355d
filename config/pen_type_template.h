/*
 * Declares the pen type rows and their table; the row adds no derived values, so readers use the
 * columns as they are.
 */
#pragma once
// The pen type table: the tools that group the pens on the pen bar, keyed by pen-type id.

#include "config/template_byte.h"

// As in the pen table, a numbered name gives the column's place counted from 1: `column14` is the
// fourteenth entry. `isDefault` is a whole number here, not a bool.
#define PEN_TYPE_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                \
  X(int32_t, sort)                   \
  X(int32_t, isDefault)              \
  X(std::string, Name)               \
  X(int32_t, RollType)               \
  X(int32_t, showGroup)              \
  X(std::string, remark)             \
  X(std::string, Icon)               \
  X(std::string, PaintSoundKey)      \
  X(std::string, IconParticle)       \
  X(std::string, PaintParticle)      \
  X(int32_t, ParticleType)           \
  X(int32_t, analyticsClass)         \
  X(int32_t, column14)               \
  X(int32_t, column15)               \
  X(int32_t, column16)               \
  X(int32_t, column17)               \
  X(int32_t, column18)               \
  X(int32_t, column19)               \
  X(int32_t, column20)               \
  X(int32_t, column21)               \
  X(int32_t, column22)               \
  X(int32_t, column23)               \
  X(int32_t, column24)               \
  X(int32_t, column25)               \
  X(int32_t, column26)

class PenTypeTemplate : public TemplateRow<PenTypeTemplate> {
 public:
  CONFIG_COLUMNS(PEN_TYPE_TEMPLATE_COLUMNS)
};
#undef PEN_TYPE_TEMPLATE_COLUMNS

// Passing its own type to the base gives this table its own instantiation of `TemplateByte`, so
// static members of the base are not shared with the other tables.
class PenTypeTemplateByte final : public TemplateByte<PenTypeTemplateByte, PenTypeTemplate> {
 public:
  // This must be a compile-time constant of this exact name, since `LoadAction` reads it as
  // `Table::kClassName`.
  static constexpr std::string_view kClassName = "PenTypeTemplateByte";
};
