/*
 * Declares a sound row of four text columns and the table that loads such rows.
 */
#pragma once
// The sound table: loaded at start-up, read by nothing.

#include "config/template_byte.h"

// An empty text still takes its length byte, so a row is at least 4 bytes.
#define SOUND_TEMPLATE_COLUMNS(X) \
  X(std::string, key)             \
  X(std::string, Type)            \
  X(std::string, remark)          \
  X(std::string, Name)

class SoundTemplate : public TemplateRow<SoundTemplate> {
 public:
  CONFIG_COLUMNS(SOUND_TEMPLATE_COLUMNS)
};
#undef SOUND_TEMPLATE_COLUMNS

class SoundTemplateByte final : public TemplateByte<SoundTemplateByte, SoundTemplate> {
 public:
  static constexpr std::string_view kClassName = "SoundTemplateByte";
};
