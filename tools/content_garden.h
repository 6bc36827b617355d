#pragma once
// The content of the garden corner of the snow village, drawn and built from plain shapes: the
// instant camera on its stump, the photo it drops, the photo frame on its easel, the seagull on its
// post (a skeleton that flaps on a tap) with its store of two balls, the twenty kinds of ball it
// brings later, the gift a gift ball turns into (its packing effect is the market's), two weather
// balls on their stands with the garden's weather and its two effects, and their effects; the drink
// locker with its screen of drink mixes (its two layouts and the mixes' packed pictures) and its
// booklet of recipe pages, the music box, the grill with its corn cob, the grass over its hollow,
// the swing and the floating rack; and the garden's records of the village's designer save.
// DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentGarden {
 public:
  static constexpr const char* kPrefabs = "Contents/P004Garden/Prefabs/";
  static constexpr const char* kTextures = "Contents/P004Garden/Textures/";
  // The garden's stretch of the village, in the world's units.
  static constexpr float kLeft = 38.0f;
  static constexpr float kRight = 44.8f;
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  // The garden's records of the snow village's designer save.
  static std::vector<nlohmann::json> Records();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
