#pragma once
// The sweets factory page, drawn and built from plain shapes: its background and floor, the
// conveyor belt with its cake dispenser, the three cream pipes and the three fruit buttons over
// it, the packing machine with three box places, the twenty cakes, three creams, three fruits and
// three cake boxes, and the page's scene; beside them the map's house of the sweets factory with
// its three candies. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSweets {
 public:
  static constexpr const char* kScene = "Contents/P104Sweets/Scenes/P104Sweets.scene";
  static constexpr const char* kDesignerSave = "ObjectSerializeDatas/P104.json";
  static constexpr const char* kMapHouse = "Contents/P101Main/Textures/Buildings/Bu_P101_P104Building.png";
  static constexpr const char* kCandy = "Contents/P101Main/Textures/Buildings/Bu_P101_P104Candy.png";
  static constexpr const char* kButtonSkeleton = "Spines/P104FruitButton/P104FruitButton_SkeletonData.asset";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
