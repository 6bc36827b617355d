/*
 * Builds the analytics code and the texture paths of a painted design by joining the row's columns
 * with fixed endings; no path is checked on disk.
 */
#include "config/doodling_template.h"

#include <array>

std::string DoodlingTemplate::PatternCode() const { return std::to_string(analyticsClass) + "_" + key; }

std::string DoodlingTemplate::DesignTexturePath(std::string_view part, DesignTexture texture) const {
  static constexpr std::array<std::string_view, 4> kParts = {"armL", "armR", "body", "skirt"};
  bool known = false;
  for (std::string_view p : kParts) known = known || p == part;
  // The comparison is exact, so "arml" also ends here.
  if (!known) return linePicPath;
  const std::string name(part);
  std::string ending;
  switch (texture) {
    case DesignTexture::Mask:
      ending = "_TS" + name + ".dyn";
      break;
    case DesignTexture::LineDrawing:
      ending = "_" + name + "xx.dyn";
      break;
    case DesignTexture::Board:
      ending = "_" + name + ".dyn";
      break;
  }
  // For `linePicPath` "Pics", `key` "012" and part "armL", the mask is "Pics/armL/012_TSarmL.dyn",
  // the line drawing "Pics/armL/012_armLxx.dyn" and the board "Pics/armL/012_armL.dyn".
  return linePicPath + "/" + name + "/" + key + ending;
}
