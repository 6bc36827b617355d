#pragma once
// The mermaid slot table: the dress slots of a suit whose picture depends on the mermaid form.

#include "config/config_number.h"
#include "config/template_byte.h"

#define HIDDEN_SLOTS_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                    \
  X(bool, IsMermaid)

class HiddenSlotsTemplate : public TemplateRow<HiddenSlotsTemplate> {
 public:
  CONFIG_COLUMNS(HIDDEN_SLOTS_TEMPLATE_COLUMNS)

  // The slot name, "_" and the suit index in three digits: ("skirt", 7) gives "skirt_007".
  static std::string Key(std::string_view slotName, int32_t suitIndex) {
    return std::string(slotName) + "_" + ConfigNumber::ThreeDigits(suitIndex);
  }
};
#undef HIDDEN_SLOTS_TEMPLATE_COLUMNS

class HiddenSlotsTemplateByte final : public TemplateByte<HiddenSlotsTemplateByte, HiddenSlotsTemplate> {
 public:
  static constexpr std::string_view kClassName = "HiddenSlotsTemplateByte";
};
