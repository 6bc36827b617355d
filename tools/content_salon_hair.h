#pragma once
// The hair salon's hair work, one set of the salon's content: the shampoo chair with its basin and
// tap at the left of the machines' screen, the tool shelf on the right wall with the dryer, the
// styler, four pairs of scissors and two towels, the hair styles the chair, the tools and the towel
// give (their pictures, short or long in the hair style table) and the sparkle of a new style.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentSalonHair {
 public:
  static constexpr const char* kChairName = "Obj_P154_ShampooChair";
  static constexpr const char* kShelfName = "Obj_P154_ToolShelf";
  static constexpr const char* kHairTablePath = "ConfigTables/HairstyleTemplateByte.json";
  // The chair stands left of the ordinary machine's chair, the shelf hangs above the hair cart.
  static constexpr float kChairX = -2.62f;
  static constexpr float kShelfX = 2.15f;
  static constexpr float kShelfY = 1.55f;

  // A tool of the shelf: its template's name, its subvariety and where it stands on which board.
  struct Tool {
    const char* name;
    const char* subvariety;
    bool upper;
    float x;  // along the board, from the shelf's middle
  };
  static const std::vector<Tool>& Tools();
  static std::string PrefabPath(const std::string& name);

  // The hair styles drawn here and whether each is short ("Shair") or long ("Lhair").
  static const std::vector<std::pair<int, const char*>>& HairKinds();

  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  static std::vector<std::pair<std::string, std::string>> Files();
};
