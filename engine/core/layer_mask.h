#pragma once
// Layer names and masks. Layers 0 to 31; the engine names "Default" (0), "TransparentFX" (1),
// "Ignore Raycast" (2), "Water" (4) and "UI" (5); the game may name the others.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // The empty text for an unnamed layer.
  static std::string LayerToName(int layer);
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Names one of the layers the engine leaves free (3, 6 to 31); false (logged) otherwise.
  static bool SetLayerName(int layer, std::string_view name);
  // Forgets the game's names.
  static void ResetNames();
};

}  // namespace engine
