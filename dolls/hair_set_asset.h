#pragma once
// The bounding boxes of the hair styles in the parts renderers' mesh space, as a settings asset:
// a dye gradient runs across all hair parts of one style as across one picture.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "foundation/base_setting_asset.h"

namespace engine {
class Mesh;
}  // namespace engine

class HairSet {
 public:
  int hairStyleIndex = 0;
  std::vector<std::string> hairSlots;
  // Content paths of the style's hair pictures, loaded when asked for.
  std::vector<std::string> hairTextures;
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;

  // One coordinate per vertex of the mesh: its position mapped into the style's box.
  std::vector<engine::Vector2> GetUV(const engine::Mesh& mesh) const;

  template <class V>
  void VisitFields(V& v) {
    v("hairStyleIndex", hairStyleIndex);
    v("hairSlots", hairSlots);
    v("hairTextures", hairTextures);
    v("xMin", xMin);
    v("xMax", xMax);
    v("yMin", yMin);
    v("yMax", yMax);
  }
};

class HairSetAsset : public BaseSettingAsset<HairSetAsset> {
 public:
  static constexpr const char* kTypeName = "HairSetAsset";

  std::vector<HairSet> hairSets;

  // The coordinates of the style's set for the mesh; none for a style without a set.
  std::optional<std::vector<engine::Vector2>> GetUV(int hairStyleIndex, const engine::Mesh& mesh);
  void OnCreatedRuntime() override;

  template <class V>
  void VisitFields(V& v) {
    v("hairSets", hairSets);
  }

 private:
  std::map<int, const HairSet*> hairSetDict;
  size_t indexedCount_ = static_cast<size_t>(-1);
};
