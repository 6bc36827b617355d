#pragma once
// The colour-mix table: the base colour of each skin-colour tube, keyed by the tube id.

#include "config/config_text.h"
#include "config/template_byte.h"

#define P007_COLOR_MIX_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                      \
  X(std::string, color)                    \
  X(std::string, remark)

class P007ColorMixTemplate : public TemplateRow<P007ColorMixTemplate> {
 public:
  CONFIG_COLUMNS(P007_COLOR_MIX_TEMPLATE_COLUMNS)

  ConfigColor Color() const { return ConfigText::TubeColor(color); }
};
#undef P007_COLOR_MIX_TEMPLATE_COLUMNS

class P007ColorMixTemplateByte final : public TemplateByte<P007ColorMixTemplateByte, P007ColorMixTemplate> {
 public:
  static constexpr std::string_view kClassName = "P007ColorMixTemplateByte";

  // The row of the tube id in a tube object's name, or none (the tube keeps its colour).
  static const P007ColorMixTemplate* TemByTubeName(std::string_view tubeObjectName) {
    const std::string id = ConfigText::TubeId(tubeObjectName);
    return id.empty() ? nullptr : Instance().Tem(id);
  }
};
