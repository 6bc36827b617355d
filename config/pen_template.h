/*
 * Declares the pen rows and their table: the column macro lists the fields once, and `PenTemplate`
 * turns its text columns into colours, texture names and a scatter range when asked, leaving the
 * parsing to `ConfigText`.
 */
#pragma once
// The pen table: every pen of the two painting places, keyed by pen id.

#include "config/config_text.h"
#include "config/template_byte.h"

// The numbered names match each column's place counted from 1, `column18` being the eighteenth
// entry, so a column inserted before them would put the names out of step.
#define PEN_TEMPLATE_COLUMNS(X)   \
  X(std::string, key)             \
  X(int32_t, sort)                \
  X(int32_t, chooseFrame)         \
  X(std::string, penIcon)         \
  X(std::string, penTypeId)       \
  X(std::string, penColors)       \
  X(std::string, penTexturesDic)  \
  X(std::string, penTexturesName) \
  X(std::string, sourceTexPath)   \
  X(std::string, discrete)        \
  X(bool, drawParticle)           \
  X(float, brushScale)            \
  X(float, brushMinScale)         \
  X(float, brushMaxScale)         \
  X(float, drawLerpDamp)          \
  X(float, changeRate)            \
  X(int32_t, analyticsClass)      \
  X(int32_t, column18)            \
  X(int32_t, column19)            \
  X(int32_t, column20)            \
  X(int32_t, column21)            \
  X(int32_t, column22)            \
  X(int32_t, column23)            \
  X(int32_t, column24)            \
  X(int32_t, column25)            \
  X(int32_t, column26)            \
  X(int32_t, column27)            \
  X(int32_t, column28)            \
  X(int32_t, column29)            \
  X(int32_t, column30)            \
  X(std::string, remark)

class PenTemplate : public TemplateRow<PenTemplate> {
 public:
  CONFIG_COLUMNS(PEN_TEMPLATE_COLUMNS)

  std::vector<ConfigColor> Colors() const { return ConfigText::PenColors(penColors); }
  // Both texture columns go into one result, returned as a vector the caller owns; the row itself
  // keeps only the raw text.
  std::vector<std::string> StampTextures() const {
    return ConfigText::StampTextures(penTexturesDic, penTexturesName);
  }
  ConfigVector2 ScatterRange() const { return ConfigText::ScatterRange(discrete); }
  // The pen code for analytics: `analyticsClass`, "_", `sort`, "_" and `key`.
  std::string PenCode() const {
    // `analyticsClass` 2, `sort` 5 and `key` "31" give "2_5_31", so changing a pen's `sort` also
    // changes its analytics code.
    return std::to_string(analyticsClass) + "_" + std::to_string(sort) + "_" + key;
  }
};
#undef PEN_TEMPLATE_COLUMNS

class PenTemplateByte final : public TemplateByte<PenTemplateByte, PenTemplate> {
 public:
  // `LoadAction` puts this name in the log when the table's content cannot be loaded.
  static constexpr std::string_view kClassName = "PenTemplateByte";
};
