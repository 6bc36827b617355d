#pragma once
// The small text formats inside config table columns: colours, lists, offsets, placements and
// tube ids. List items are separated by "|", the numbers of one item by ","; numbers are read by
// culture-independent rules; colour numbers run from 0 to 255 and are divided by 255.
// A text that does not hold what its format needs is a content error: it is logged and answered
// with the fallback each function names.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_types.h"

// Where a decoration sits on a pet: local offset, rotation about the view axis in degrees, scale.
struct PetDecoPlacement {
  ConfigVector2 offset;
  float rotate = 0;
  ConfigVector2 scale;
  bool operator==(const PetDecoPlacement&) const = default;
};

class ConfigText {
 public:
  // The pieces between the separators; with `dropEmpty` the empty ones are left out.
  // "a||b" gives a, "", b (or a, b); an empty text gives one empty piece (or none).
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                             bool dropEmpty);

  // A table colour "r,g,b,a" read into `color`: empty entries between commas are skipped, the
  // first four entries are decimal numbers from 0 to 255, each divided by 255 ("128,128,128,255"
  // gives 0.50196, 0.50196, 0.50196, 1). A text without four numbers is a content error: it is
  // logged, `color` is left as it was and the answer is false. Every colour cell of the form
  // goes through here.
  static bool ReadColor(std::string_view text, ConfigColor& color);
  // Each channel kept to three decimals, as the dolls' default skin colours are compared: the
  // channel times 1000 in single precision, rounded with halves to even, divided by 1000 (0.50196
  // gives 0.502).
  static ConfigColor ThousandthsOf(ConfigColor color);
  // Skin colour "r,g,b,a" as ReadColor reads it; the fallback colour when it cannot be read.
  static ConfigColor SkinColor(std::string_view text);
  // Loading curtain background "r|g|b", decimal numbers, alpha 1. Fewer than three: the fallback.
  static ConfigColor LoadingBackground(std::string_view text);
  // Pen colours "r,g,b,a|r,g,b,a|...", whole numbers; empty items give no colour, an item without
  // four whole numbers is skipped.
  static std::vector<ConfigColor> PenColors(std::string_view text);
  // Stamp texture paths: the folder prefix joined directly to each non-empty name of "a|b|...".
  static std::vector<std::string> StampTextures(std::string_view folderPrefix, std::string_view names);
  // Scatter range "min,max", decimal numbers; empty gives (0, 0), as does a text without two.
  static ConfigVector2 ScatterRange(std::string_view text);
  // Pet drag offsets of the egg, child and adult grades "x,y|x,y|x,y"; a missing or unreadable
  // grade gives (0, 0).
  static std::array<ConfigVector2, 3> PetOffsets(std::string_view text);
  // Decoration placement "x,y|angle|sx,sy"; none for an empty cell and for an unreadable one.
  static std::optional<PetDecoPlacement> DecoPlacement(std::string_view cell);
  // The tube id in a skin-colour tube's object name: the first three characters of the first
  // non-empty piece between "SkinColorTube_P007_" separators ("SkinColorTube_P007_003 (1)" gives
  // "003"). Fewer than three characters: the empty id, which no row has.
  static std::string TubeId(std::string_view objectName);
  // Tube colour "r,g,b,a" with or without ASCII or full-width brackets, whole numbers.
  // Fewer than four: the fallback colour.
  static ConfigColor TubeColor(std::string_view text);
  // The same into `color`; a text without four whole numbers is logged, leaves `color` as it was
  // and answers false.
  static bool ReadTubeColor(std::string_view text, ConfigColor& color);
};
