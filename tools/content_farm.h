#pragma once
// The content of the farm page P103 ("P103Planting"), drawn and built from plain shapes: the
// meadow and its soil, three pits (a mound and a dug hole), two plants whose skeletons grow
// through "aniIdle001" to "aniIdle004" and bear three fruit, their fruit, four insects, the nine
// hand tools, two seed packs, the sprinkler with its spray area, the particles, the page's scene
// and designer save, and the farm house of the map. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentFarm {
 public:
  static constexpr const char* kScenePath = "Contents/P103Planting/Scenes/P103Planting.scene";
  static constexpr const char* kDesignerSavePath = "ObjectSerializeDatas/P103.json";
  static constexpr const char* kHousePicture = "Contents/P101Main/Textures/Buildings/Bu_P101_P103Building.png";
  // The seed kinds of the two packs: plants of three different fruit each.
  static constexpr int kSeeds[] = {9, 10};

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
