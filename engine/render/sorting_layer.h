#pragma once
// The project's sorting layers: named bands that order 2D renderers before their sorting order
// does. "Default" always exists, with id 0.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // The layers in drawing order (first drawn first). "Default" is added at the front when the list
  // lacks it. A name keeps its id across calls.
  static void SetLayers(const std::vector<std::string>& namesInOrder);
  static std::vector<std::string> LayerNames();
  // The id of a layer; 0 (Default) for an unknown name.
  static int NameToID(std::string_view name);
  // The name of a layer id; empty for an unknown id.
  static std::string IDToName(int id);
  static bool IsValid(int id);
  // The layer's place in drawing order relative to Default (negative: drawn before it).
  static int GetLayerValueFromID(int id);
  // Only "Default" again.
  static void Reset();
};

}  // namespace engine
