#pragma once
// The skin colour table: the colour and saturation of each skin named by the doll outfits.

#include "config/config_text.h"
#include "config/template_byte.h"

#define BODY_CONFIG_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                   \
  X(std::string, skinColor)             \
  X(float, SaturationParm)              \
  X(std::string, remark)

class BodyConfigTemplate : public TemplateRow<BodyConfigTemplate> {
 public:
  CONFIG_COLUMNS(BODY_CONFIG_TEMPLATE_COLUMNS)

  ConfigColor SkinColor() const { return ConfigText::SkinColor(skinColor); }
};
#undef BODY_CONFIG_TEMPLATE_COLUMNS

class BodyConfigTemplateByte final : public TemplateByte<BodyConfigTemplateByte, BodyConfigTemplate> {
 public:
  static constexpr std::string_view kClassName = "BodyConfigTemplateByte";
};
