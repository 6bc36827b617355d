#pragma once
// The hair style table: whether each hair index is short or long hair.

#include "config/config_number.h"
#include "config/template_byte.h"

#define HAIRSTYLE_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                 \
  X(std::string, variaty)

class HairstyleTemplate : public TemplateRow<HairstyleTemplate> {
 public:
  CONFIG_COLUMNS(HAIRSTYLE_TEMPLATE_COLUMNS)

  // The key of a hair index: its absolute value in three digits (-12 gives "012").
  static std::string Key(int32_t hairIndex) {
    const int64_t index = hairIndex;
    return ConfigNumber::ThreeDigits(index < 0 ? -index : index);
  }
};
#undef HAIRSTYLE_TEMPLATE_COLUMNS

class HairstyleTemplateByte final : public TemplateByte<HairstyleTemplateByte, HairstyleTemplate> {
 public:
  static constexpr std::string_view kClassName = "HairstyleTemplateByte";
};
