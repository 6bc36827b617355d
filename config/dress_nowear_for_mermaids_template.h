#pragma once
// The table of dress items mermaid dolls do not wear; loaded with the others, read by nothing.

#include "config/template_byte.h"

#define DRESS_NOWEAR_FOR_MERMAIDS_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                                 \
  X(std::string, Type)                                \
  X(int32_t, Itemid)

class DressNowearForMermaidsTemplate : public TemplateRow<DressNowearForMermaidsTemplate> {
 public:
  CONFIG_COLUMNS(DRESS_NOWEAR_FOR_MERMAIDS_TEMPLATE_COLUMNS)
};
#undef DRESS_NOWEAR_FOR_MERMAIDS_TEMPLATE_COLUMNS

class DressNowearForMermaidsTemplateByte final
    : public TemplateByte<DressNowearForMermaidsTemplateByte, DressNowearForMermaidsTemplate> {
 public:
  static constexpr std::string_view kClassName = "DressNowearForMermaidsTemplateByte";
};
