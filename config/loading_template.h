#pragma once
// The loading table: the looks of the loading curtain, keyed by page name and variant.

#include <span>

#include "config/config_text.h"
#include "config/template_byte.h"

#define LOADING_TEMPLATE_COLUMNS(X) \
  X(std::string, key)               \
  X(std::string, BgMaterais)        \
  X(std::string, LoadingIcon)       \
  X(std::string, Default)           \
  X(std::string, ElementIcon)

class LoadingTemplate : public TemplateRow<LoadingTemplate> {
 public:
  CONFIG_COLUMNS(LOADING_TEMPLATE_COLUMNS)

  // `BgMaterais` as an opaque colour; the fallback colour (logged) without three numbers.
  ConfigColor BackgroundColor() const { return ConfigText::LoadingBackground(BgMaterais); }
  // The names of `ElementIcon`, one per icon place in order, empty names kept.
  std::vector<std::string_view> ElementIcons() const { return ConfigText::Split(ElementIcon, "|", false); }
  // The content asset of a picture name: "Contents/Loading/Textures/Icons/<name>.dyn".
  static std::string IconPath(std::string_view pictureName);
};
#undef LOADING_TEMPLATE_COLUMNS

class LoadingTemplateByte final : public TemplateByte<LoadingTemplateByte, LoadingTemplate> {
 public:
  static constexpr std::string_view kClassName = "LoadingTemplateByte";
  // The look of the welcome page, and of every page whose look is missing.
  static constexpr std::string_view kWelcomeKey = "P100_001";

  // The page's member name, "_00" and the variant (1 to 3); any key beginning "P100" is
  // "P100_001".
  static std::string Key(std::string_view pageName, int32_t variant);
  // The curtain's row for entering the page with the drawn variant: the row of `Key`, else the row
  // "P100_001", else (logged) a row of empty columns.
  static const LoadingTemplate& GetCurtainRow(std::string_view pageName, int32_t variant);
  // The curtain's pictures to preload: for each page and variant 1 to 3 with a row, its
  // `LoadingIcon`, `Default` and every `ElementIcon` picture, each path once, in that order.
  static std::vector<std::string> PreloadIconPaths(std::span<const std::string> pageNames);
};
