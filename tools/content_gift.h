#pragma once
// The gift shop's toys on the market street (page P153, scene "P153Gift"), drawn and built from
// plain shapes: the wrapping-paper rack with its three sheets, the wrapped box with its 24
// decorations and three ribbons, a duck to wrap, the balloon pump with a balloon with a string and
// one without (skeletons both), and the ball pool with its 200 balls in four
// colours, its walls and floor of the 3D physics and the sphere that pushes balls aside. The page's
// scene and designer save are the market's, with these toys.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentGift {
 public:
  static constexpr const char* kWallPath = "Contents/P153Gift/Textures/Bg_P153_001.png";
  static constexpr const char* kFloorPath = "Contents/P153Gift/Textures/Buildings/Ground_P153_001.png";
  static constexpr const char* kRackName = "Obj_P153_WrappingRack";
  static constexpr const char* kPoolName = "Obj_P153_SeaBallPool";
  static constexpr const char* kPumpName = "Obj_P153_BalloonPump";
  static constexpr const char* kDuckPrefab = "Contents/P153Gift/Prefabs/Object/Obj_P153_Duck.prefab";
  static constexpr const char* kDollPrefab = "Contents/P102Snow/Prefabs/Npc/Npc012.prefab";
  static constexpr int kRibbons = 3;
  static constexpr int kBallColours = 4;

  // The ribbons' decoration numbers, ribbon r at entry r - 1.
  static int RibbonDecoration(int r);
  static std::string RibbonPrefab(int r);
  // Balloon 1 has a string, balloon 2 has none.
  static std::string BalloonPrefab(int b);
  // The skeletons of the balloons (growing, floating, popping) and of the pump (pumping).
  static std::string BalloonSkeletonPath(int b);
  static constexpr const char* kPumpSkeletonPath = "Spines/P153BalloonPump/P153BalloonPump_SkeletonData.asset";

  // The toys placed in the page's world (children of its anchor), given the scene's path.
  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  // The designer records of the toys, given the scene's path and the id of the page's ground.
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  // Every file by its path below "content/", with its bytes (the scene itself is the market's).
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
