/*
 * Keeps the 32 layer names in one shared table and turns names into indices and bit masks. The
 * table starts with the engine's own names, and an empty entry marks an unnamed layer.
 */
#include "engine/core/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

std::array<std::string, kLayerCount> BuiltInNames() {
  std::array<std::string, kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = BuiltInNames();
  return names;
}

// Asks a fresh built-in table, not the live one, so a layer the game has named can be renamed.
bool IsBuiltIn(int layer) { return !BuiltInNames()[static_cast<size_t>(layer)].empty(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty text, so without this an empty name would match layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // Unknown names add no bit. "Default" and "UI" give 1 | 32 = 33.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
  // The range tests come first, so IsBuiltIn never indexes outside the table.
  ENGINE_FAIL_COND_V_MSG(
      layer < 0 || layer >= kLayerCount || IsBuiltIn(layer), false,
      Tagged("LayerMask", "layer " + std::to_string(layer) + " cannot be named by the game"));
  Names()[static_cast<size_t>(layer)] = name;
  return true;
}

void LayerMask::ResetNames() { Names() = BuiltInNames(); }

}  // namespace engine
