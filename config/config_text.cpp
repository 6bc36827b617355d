/*
 * Turns the text of a table cell into colours, vectors, placements, paths and ids. Split cuts the
 * cell into views, ColorOf and VectorOf convert the pieces, and the public functions choose the
 * separators, the number parser and the fallback. Whether empty pieces are dropped differs by
 * format: dropping them tolerates stray separators, keeping them holds each value to its position.
 * Nothing throws on malformed numbers; the failure is logged with the offending text.
 */
#include "config/config_text.h"

#include <cmath>
#include <cstdint>

#include "config/config_number.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace {

constexpr const char* kTag = "ConfigText";

void ContentError(std::string_view what, std::string_view text) {
  engine::Log::Error(engine::Tagged(kTag, std::string(what) + ": \"" + std::string(text) + "\""));
}

// The first `count` pieces as channels from 0 to 255, divided by 255.
template <class Parse>
std::optional<ConfigColor> ColorOf(const std::vector<std::string_view>& pieces, size_t count, Parse parse) {
  // Pieces beyond `count` are ignored; too few fail the whole colour.
  if (pieces.size() < count) return std::nullopt;
  // Alpha starts at 1, which is what a colour of three channels keeps.
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < count; ++i) {
    std::optional<float> value = parse(pieces[i]);
    if (!value) return std::nullopt;
    channels[i] = *value / 255.0f;
  }
  return ConfigColor{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> DecimalNumber(std::string_view text) { return ConfigNumber::ParseFloat(text); }

// Gives ParseInt the signature ColorOf expects. A channel such as "127.5" is refused here, where
// DecimalNumber accepts it.
std::optional<float> WholeNumber(std::string_view text) {
  std::optional<int32_t> value = ConfigNumber::ParseInt(text);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

// Empty pieces are kept, so ",5" fails on its missing x instead of taking 5 for it. Pieces after
// the second are ignored.
std::optional<ConfigVector2> VectorOf(std::string_view text) {
  const std::vector<std::string_view> pieces = ConfigText::Split(text, ",", false);
  if (pieces.size() < 2) return std::nullopt;
  std::optional<float> x = ConfigNumber::ParseFloat(pieces[0]);
  std::optional<float> y = ConfigNumber::ParseFloat(pieces[1]);
  if (!x || !y) return std::nullopt;
  return ConfigVector2{*x, *y};
}

// The answer is a view into `text`, empty when the text consists of nothing but separators.
std::string_view FirstNonEmptyPiece(std::string_view text, std::string_view separator) {
  const std::vector<std::string_view> pieces = ConfigText::Split(text, separator, true);
  return pieces.empty() ? std::string_view() : pieces.front();
}

}  // namespace

// The pieces are views into `text` and must not outlive the characters it refers to.
std::vector<std::string_view> ConfigText::Split(std::string_view text, std::string_view separator,
                                                bool dropEmpty) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    // An empty separator would be found at `start` each time without moving it on, and the loop
    // would not end; the whole text is taken as one piece instead.
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator, start);
    const std::string_view piece =
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    // After a trailing separator `start` equals the text's size, which substr still allows, so
    // "a|" ends with an empty piece.
    start = at + separator.size();
  }
  return pieces;
}

bool ConfigText::ReadColor(std::string_view text, ConfigColor& color) {
  std::optional<ConfigColor> read = ColorOf(Split(text, ",", true), 4, DecimalNumber);
  if (!read) {
    ContentError("a colour needs four numbers", text);
    return false;
  }
  color = *read;
  return true;
}

ConfigColor ConfigText::ThousandthsOf(ConfigColor color) {
  const auto keep = [](float channel) {
    // For 128 / 255 = 0.50196 the scaled value is about 501.96, which rounds to 502 and gives
    // 0.502.
    const float scaled = channel * 1000.0f;
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(scaled));
    return static_cast<float>(static_cast<int32_t>(rounded)) / 1000.0f;
  };
  return {keep(color.r), keep(color.g), keep(color.b), keep(color.a)};
}

ConfigColor ConfigText::SkinColor(std::string_view text) {
  // Set beforehand because ReadColor leaves the colour alone when it fails.
  ConfigColor color = kFallbackConfigColor;
  ReadColor(text, color);
  return color;
}

ConfigColor ConfigText::LoadingBackground(std::string_view text) {
  // Empty pieces are kept, so "255||0" is an error; ReadColor would skip the gap and move later
  // numbers forward.
  std::optional<ConfigColor> color = ColorOf(Split(text, "|", false), 3, DecimalNumber);
  if (color) return *color;
  ContentError("a loading background needs three numbers", text);
  return kFallbackConfigColor;
}

std::vector<ConfigColor> ConfigText::PenColors(std::string_view text) {
  std::vector<ConfigColor> colors;
  for (std::string_view item : Split(text, "|", true)) {
    // The outer split drops empty items, so a trailing "|" is silent, while a gap inside an item
    // makes that item an error. The other items are still read.
    std::optional<ConfigColor> color = ColorOf(Split(item, ",", false), 4, WholeNumber);
    if (color) {
      colors.push_back(*color);
    } else {
      ContentError("a pen colour needs four whole numbers", item);
    }
  }
  return colors;
}

std::vector<std::string> ConfigText::StampTextures(std::string_view folderPrefix, std::string_view names) {
  std::vector<std::string> paths;
  for (std::string_view name : Split(names, "|", true))
    paths.push_back(std::string(folderPrefix) + std::string(name));
  return paths;
}

ConfigVector2 ConfigText::ScatterRange(std::string_view text) {
  // An empty cell is a valid way to give no range, so it returns before anything is logged.
  if (text.empty()) return {};
  std::optional<ConfigVector2> range = VectorOf(text);
  if (range) return *range;
  ContentError("a scatter range needs two numbers", text);
  return {};
}

std::array<ConfigVector2, 3> ConfigText::PetOffsets(std::string_view text) {
  std::array<ConfigVector2, 3> offsets{};
  const std::vector<std::string_view> grades = Split(text, "|", false);
  for (size_t i = 0; i < offsets.size(); ++i) {
    // Grades are read independently: one bad or missing entry is logged and stays (0, 0), and the
    // others keep their values.
    std::optional<ConfigVector2> offset = i < grades.size() ? VectorOf(grades[i]) : std::nullopt;
    if (offset) {
      offsets[i] = *offset;
    } else {
      ContentError("a pet offset of grade " + std::to_string(i) + " needs two numbers", text);
    }
  }
  return offsets;
}

std::optional<PetDecoPlacement> ConfigText::DecoPlacement(std::string_view cell) {
  // Empty means no decoration and is not logged, unlike a cell that fails to parse, though both
  // answer none.
  if (cell.empty()) return std::nullopt;
  const std::vector<std::string_view> pieces = Split(cell, "|", false);
  if (pieces.size() >= 3) {
    std::optional<ConfigVector2> offset = VectorOf(pieces[0]);
    std::optional<float> rotate = ConfigNumber::ParseFloat(pieces[1]);
    std::optional<ConfigVector2> scale = VectorOf(pieces[2]);
    if (offset && rotate && scale) return PetDecoPlacement{*offset, *rotate, *scale};
  }
  ContentError("a decoration placement needs \"x,y|angle|x,y\"", cell);
  return std::nullopt;
}

std::string ConfigText::TubeId(std::string_view objectName) {
  // "SkinColorTube_P007_003 (1)" splits into "" and "003 (1)"; the latter is the first non-empty
  // piece.
  const std::string_view piece = FirstNonEmptyPiece(objectName, "SkinColorTube_P007_");
  // Three characters, not three bytes.
  size_t end = 0;
  int characters = 0;
  // Each call moves `end` past one whole character, so the cut below cannot fall inside a
  // multi-byte one.
  for (; end < piece.size() && characters < 3; ++characters) engine::utf8::Next(piece, end);
  if (characters < 3) {
    ContentError("a tube name needs a three-character id", objectName);
    return std::string();
  }
  return std::string(piece.substr(0, end));
}

ConfigColor ConfigText::TubeColor(std::string_view text) {
  ConfigColor color = kFallbackConfigColor;
  ReadTubeColor(text, color);
  return color;
}

bool ConfigText::ReadTubeColor(std::string_view text, ConfigColor& color) {
  std::string_view inner = text;
  // Each pass cuts at one kind of bracket and keeps the first non-empty piece: "(1,2,3,4)" becomes
  // "1,2,3,4)" and then "1,2,3,4". Words before an opening bracket would be kept in place of the
  // numbers, and the read below then fails.
  for (std::string_view bracket : {"（", "(", ")", "）"}) {
    inner = FirstNonEmptyPiece(inner, bracket);
  }
  std::optional<ConfigColor> read = ColorOf(Split(inner, ",", true), 4, WholeNumber);
  if (!read) {
    ContentError("a tube colour needs four whole numbers", text);
    return false;
  }
  color = *read;
  return true;
}
