#pragma once
// The cloth workshop's toys on the upper floor of the market (page P152, scene "P152Cloth"), drawn
// and built from plain shapes: the tufting board with its sixteen outline and tufted rug pictures,
// eight balls of yarn, the tufting gun and the yarn winder (skeletons), the glue bottle, the
// eighteen rug templates and the finish burst; the sewing machine with three cloths of three gifts
// each and two thread spools; the clothes rail with its hangers and suits, and the girl with her
// chewing gum. The floor's scene and designer save take the toys from here.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentCloth {
 public:
  static constexpr const char* kGunSkeletonPath = "Spines/P152TuftingGun/P152TuftingGun_SkeletonData.asset";
  static constexpr const char* kWinderSkeletonPath = "Spines/P152Winder/P152Winder_SkeletonData.asset";
  static constexpr const char* kCanvasMeshPath = "Contents/P152Cloth/Meshes/TuftingCanvas.mesh";
  static constexpr const char* kCanvasMaterialPath = "Contents/P152Cloth/Materials/TuftingCanvas.mat";
  static constexpr const char* kYarnPrefabFormat = "Contents/P152Cloth/Prefabs/Object/Obj_P152_Yarn%03d.prefab";
  static constexpr const char* kGunPrefab = "Contents/P152Cloth/Prefabs/Object/Obj_P152_TuftingGun.prefab";
  static constexpr const char* kGluePrefab = "Contents/P152Cloth/Prefabs/Object/Obj_P152_Glue.prefab";
  // The board and the winder hang on the wall; their scene paths are below the floor's scene.
  static constexpr const char* kBoardName = "Obj_P152_TuftingBoard";
  static constexpr const char* kWinderName = "Obj_P152_Winder";
  static constexpr const char* kMachineName = "Obj_P152_SewingMachine";
  static constexpr const char* kChalkBoxName = "Obj_P152_ChalkBox";
  static constexpr const char* kTrayName = "Obj_P152_Tray";
  static constexpr const char* kNeedleSkeletonPath = "Spines/P152Needle/P152Needle_SkeletonData.asset";
  // The clothes rail with its two hangers, and the suits that hang on them (the snow village's
  // suit 2, smaller).
  static constexpr const char* kHangerName = "Obj_P152_ClothHanger";
  static constexpr const char* kSuitPrefab = "Contents/P152Cloth/Prefabs/Object/Suit002.prefab";
  // The girl in the workshop, her chewing gum and the bubble she blows from it (a gum of the market
  // makes the market's bubble).
  static constexpr const char* kDollPrefab = "Contents/P102Snow/Prefabs/Npc/Npc012.prefab";
  static constexpr const char* kGumName = "Obj_P152_BubbleGum1";
  static constexpr const char* kGumPrefab = "Contents/P152Cloth/Prefabs/Object/Obj_P152_BubbleGum1.prefab";
  static constexpr const char* kBubblePrefab = "Contents/P151Market/Prefabs/Object/Bubble_P151_001.prefab";
  static constexpr const char* kBubblePicture = "Contents/P151Market/Textures/Object/Bubble_P151_001.png";
  static constexpr const char* kBubbleSkeletonPath = "Spines/P151Bubble/P151Bubble_SkeletonData.asset";

  // The toys placed in the floor's world (children of its anchor), given the scene's path.
  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  // The designer records of the toys, given the scene's path and the id of the floor's ground.
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  // Every file by its path below "content/", with its bytes (the scene itself is the market's).
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
