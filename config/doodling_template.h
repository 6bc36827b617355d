#pragma once
// The doodling table: the paintable suit designs, keyed by a three-digit design number.

#include "config/template_byte.h"

#define DOODLING_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                \
  X(float, Strength)                 \
  X(float, WhiteBalance)             \
  X(std::string, loadingScene)       \
  X(std::string, linePicPath)        \
  X(std::string, linePicSavePath)    \
  X(int32_t, versionPicShow)         \
  X(int32_t, analyticsClass)         \
  X(int32_t, column9)                \
  X(int32_t, column10)               \
  X(int32_t, column11)               \
  X(std::string, remark)

class DoodlingTemplate : public TemplateRow<DoodlingTemplate> {
 public:
  CONFIG_COLUMNS(DOODLING_TEMPLATE_COLUMNS)

  enum class DesignTexture { Mask, LineDrawing, Board };

  // The design's pattern code for analytics: `analyticsClass`, "_" and `key`.
  std::string PatternCode() const;
  // A texture of one suit part ("armL", "armR", "body", "skirt"): `linePicPath`, "/<part>/", `key`
  // and the ending of the texture. Any other part name gives `linePicPath` itself.
  std::string DesignTexturePath(std::string_view part, DesignTexture texture) const;
  // The device folder name of a painted suit of this design: `linePicSavePath` and the index.
  std::string SavedSuitFolder(int32_t suitIndex) const { return linePicSavePath + std::to_string(suitIndex); }
};
#undef DOODLING_TEMPLATE_COLUMNS

class DoodlingTemplateByte final : public TemplateByte<DoodlingTemplateByte, DoodlingTemplate> {
 public:
  static constexpr std::string_view kClassName = "DoodlingTemplateByte";
};
