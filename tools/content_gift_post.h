#pragma once
// The gift shop's post box and doll dresses (page P153), drawn and built from plain shapes: the
// post box on the wall with its door, its mouth, its inner compartment and the pigeon on its
// roof, three skeleton layers (back, front, pigeon) that play the box's taps, posting and door;
// and on a shelf under the paper rack the dress form, the doll figure and two dresses, each suit
// (1 to 5) drawn in seven picture parts.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentGiftPost {
 public:
  static constexpr const char* kPostBoxName = "Obj_P153_PostBox";
  static constexpr const char* kShelfName = "Obj_P153_DressShelf";
  static constexpr const char* kFormName = "Obj_P153_DressForm";
  static constexpr const char* kFigureName = "Obj_P153_DollFigure";
  static constexpr const char* kPostBoxSkeleton = "Spines/P153PostBox/PostBox_SkeletonData.asset";
  static constexpr const char* kPigeonSkeleton = "Spines/P153PostBox/Pigeon_SkeletonData.asset";
  static constexpr const char* kDressVariety = "BarbieDress";
  static constexpr int kDresses = 2;
  // Where the post box hangs: its foot, in the page's world.
  static constexpr float kPostBoxX = -0.45f;
  static constexpr float kPostBoxY = 1.75f;
  // The top of the dress shelf, in the page's world.
  static constexpr float kShelfY = 1.12f;

  // Dress d (1 or 2): its template and the suit it comes in.
  static std::string DressPrefab(int d);
  static int DressSuit(int d);
  // The suit the figure wears from the start.
  static constexpr int kFigureSuit = 2;

  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  // The dresses: dress 1 on the form, dress 2 on the shelf; `groundId` names the page's ground.
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  static std::vector<std::pair<std::string, std::string>> Files();
};
