#pragma once
// The snow village's door to the doodling page, drawn and built from plain shapes: the bubble's
// picture of the page (with its dynamic texture document) and the bubble's template, a door slot
// and a tap area. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentDoors {
 public:
  static constexpr const char* kDoodlingPicture = "Contents/Common/Textures/UI/Btn/NextBubble_P008.png";
  static constexpr const char* kDoodlingDynamic = "Contents/Common/Textures/UI/Btn/NextBubble_P008.dyn";
  static constexpr const char* kDoodlingDoor = "Contents/Common/Prefabs/Doors/NextBubble_P008.prefab";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
