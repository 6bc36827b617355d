#pragma once
// The drink-mix table of the garden set: up to three ingredients and the product of each mix.

#include "config/template_byte.h"

#define P004_DRINK_MIX_TEMPLATE_COLUMNS(X) \
  X(std::string, key)                      \
  X(std::string, Original001)              \
  X(std::string, OriginalPath001)          \
  X(std::string, remark)                   \
  X(std::string, Original002)              \
  X(std::string, OriginalPath002)          \
  X(std::string, Original003)              \
  X(std::string, OriginalPath003)          \
  X(std::string, DrinkFinal)               \
  X(std::string, DrinkFinalPath)

// One ingredient or product: its object template path and its picture path without ".dyn".
struct DrinkMixPart {
  std::string prefabPath;
  std::string texturePath;
  bool operator==(const DrinkMixPart&) const = default;
};

class P004DrinkMixTemplate : public TemplateRow<P004DrinkMixTemplate> {
 public:
  CONFIG_COLUMNS(P004_DRINK_MIX_TEMPLATE_COLUMNS)

  // Ingredients 1, 2 and 3 in that order, each only when its object template path is not empty.
  std::vector<DrinkMixPart> Parts() const {
    std::vector<DrinkMixPart> parts;
    for (auto [prefab, texture] :
         {std::pair{&OriginalPath001, &Original001}, std::pair{&OriginalPath002, &Original002},
          std::pair{&OriginalPath003, &Original003}}) {
      if (!prefab->empty()) parts.push_back({*prefab, *texture});
    }
    return parts;
  }
  DrinkMixPart Product() const { return {DrinkFinalPath, DrinkFinal}; }
};
#undef P004_DRINK_MIX_TEMPLATE_COLUMNS

class P004DrinkMixTemplateByte final : public TemplateByte<P004DrinkMixTemplateByte, P004DrinkMixTemplate> {
 public:
  static constexpr std::string_view kClassName = "P004DrinkMixTemplateByte";
};
