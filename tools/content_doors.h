#pragma once
// The snow village's doors to the doodling page and to the map, drawn and built from plain shapes:
// each bubble's picture of its page (with its dynamic texture document) and the bubble's template,
// a door slot and a tap area. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentDoors {
 public:
  static constexpr const char* kDoodlingPicture = "Contents/Common/Textures/UI/Btn/NextBubble_P008.png";
  static constexpr const char* kDoodlingDynamic = "Contents/Common/Textures/UI/Btn/NextBubble_P008.dyn";
  static constexpr const char* kDoodlingDoor = "Contents/Common/Prefabs/Doors/NextBubble_P008.prefab";
  static constexpr const char* kMapPicture = "Contents/Common/Textures/UI/Btn/NextBubble_P101.png";
  static constexpr const char* kMapDynamic = "Contents/Common/Textures/UI/Btn/NextBubble_P101.dyn";
  static constexpr const char* kMapDoor = "Contents/Common/Prefabs/Doors/NextBubble_P101.prefab";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
