#pragma once
// The string table: the texts of the hints, from a default file or a Chinese one.

#include "config/template_byte.h"

#define STRINGS_TEMPLATE_COLUMNS(X) \
  X(std::string, key)               \
  X(std::string, remark)            \
  X(std::string, text)

class StringsTemplate : public TemplateRow<StringsTemplate> {
 public:
  CONFIG_COLUMNS(STRINGS_TEMPLATE_COLUMNS)
};
#undef STRINGS_TEMPLATE_COLUMNS

class StringsTemplateByte final : public TemplateByte<StringsTemplateByte, StringsTemplate> {
 public:
  static constexpr std::string_view kClassName = "StringsTemplateByte";

  // The file of the Chinese texts: the default file's path with ".bytes" replaced by
  // "_Chinese.bytes".
  static std::string ChineseContentPath() {
    return "ConfigTables/" + std::string(kClassName) + "_Chinese.bytes";
  }
};
