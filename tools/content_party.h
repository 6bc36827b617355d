#pragma once
// The content of the party corner of the snow village, drawn and built from plain shapes: the
// drink stand with its two machines and their pouring effects, two cups and a bottle, the grill
// plate with two sausages, a covered plate with a cake, the chocolate tower, the cannon with its
// ball and fireworks, a dolphin and a rocking toy, with the looks of drinks and cooked food (their
// materials). DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentParty {
 public:
  static constexpr const char* kPrefabs = "Contents/P102Snow/Prefabs/P005Party/";
  static constexpr const char* kStandPath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_DrinkStand.prefab";
  static constexpr const char* kCupPaths[] = {"Contents/P102Snow/Prefabs/P005Party/Obj_P005_Cup01.prefab",
                                             "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Cup02.prefab"};
  static constexpr const char* kBottlePath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Bottle01.prefab";
  static constexpr const char* kGrillPath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_BBQ.prefab";
  static constexpr const char* kSausagePaths[] = {"Contents/P102Snow/Prefabs/P005Party/Food_P005_Sausage01.prefab",
                                                 "Contents/P102Snow/Prefabs/P005Party/Food_P005_Sausage02.prefab"};
  static constexpr const char* kPlatePath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_CoverPlate.prefab";
  static constexpr const char* kCoverPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_PlateCover.prefab";
  static constexpr const char* kCakePath = "Contents/P102Snow/Prefabs/P005Party/Food_P005_ManFood001.prefab";
  static constexpr const char* kTowerPath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_ChocolateTower.prefab";
  static constexpr const char* kCannonPath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_Cannon.prefab";
  static constexpr const char* kBallPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_CannonBall01.prefab";
  static constexpr const char* kDolphinPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Dolphin.prefab";
  static constexpr const char* kRockerPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_RockingToy.prefab";

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
