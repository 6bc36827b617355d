#pragma once
// The content of the bedroom corner of the snow village, drawn and built from plain shapes: the
// bedroom's wallpaper and the magic room's starry wall behind their stretches, the hair tools (a
// brush, three styling tools and a dryer, each with its idle and working look), the ash bin with
// its three effects and its lid's skeleton, a toy teddy to throw away, a lipstick, and the star a
// first use of a make-up tool shows; and the bedroom's records of the village's designer save.
// DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentBedroom {
 public:
  static constexpr const char* kPrefabs = "Contents/P003BedRoom/Prefabs/Object/";
  static constexpr const char* kTextures = "Contents/P003BedRoom/Textures/";
  static constexpr const char* kLipstick = "Lipstick_P003_001";
  // The first-use star: every page's, so among the common content.
  static constexpr const char* kStarPrefab = "Contents/Common/Prefabs/Star.prefab";
  static constexpr const char* kStarTexture = "Contents/Common/Textures/Star/Obj_Star.png";
  // The bedroom's stretch of the village, in the world's units; the magic room's follows it.
  static constexpr float kLeft = 48.0f;
  static constexpr float kRight = 60.8f;
  static constexpr float kMagicRight = 73.6f;
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  // The bedroom's records of the snow village's designer save.
  static std::vector<nlohmann::json> Records();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
