#pragma once
// The content of the market (page P151, scene "P151Market") and of the floor above it (page P152,
// scene "P152Cloth"), drawn and built from plain shapes: the map's market street with its four
// doors and its cart, the market's hall and the upper floor's workshop with their floors, the
// elevator on both floors (its car, sliding doors, floor buttons and dial), a teddy bear to ride
// it, and the prize wheel with its six prizes and bursts; the scenes, their object templates, the doors' skeleton and the designer saves.
// DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentMarket {
 public:
  static constexpr const char* kMarketScenePath = "Contents/P151Market/Scenes/P151Market.scene";
  static constexpr const char* kClothScenePath = "Contents/P152Cloth/Scenes/P152Cloth.scene";
  static constexpr const char* kMarketDesignerSavePath = "ObjectSerializeDatas/P151.json";
  static constexpr const char* kClothDesignerSavePath = "ObjectSerializeDatas/P152.json";
  static constexpr const char* kGiftScenePath = "Contents/P153Gift/Scenes/P153Gift.scene";
  static constexpr const char* kGiftDesignerSavePath = "ObjectSerializeDatas/P153.json";
  static constexpr const char* kDoorsSkeletonPath = "Spines/P151Elevator/P151Elevator_SkeletonData.asset";
  static constexpr const char* kBagBoxSkeletonPath = "Spines/P151BagBox/P151BagBox_SkeletonData.asset";
  static constexpr const char* kWheelSkeletonPath = "Spines/P151PrizeWheel/P151PrizeWheel_SkeletonData.asset";
  static constexpr const char* kWaterMeshPath = "Contents/P151Market/Meshes/WashBasinWater.mesh";
  static constexpr const char* kWaterMaterialPath = "Contents/P151Market/ShaderToys/WashWater.mat";
  static constexpr const char* kWaterToyPath = "Contents/P151Market/ShaderToys/WashWater.asset";
  static constexpr const char* kMapStreetPath = "Contents/P101Main/Textures/Buildings/Bu_P101_P150Building.png";
  static constexpr const char* kMapCartPath = "Contents/P101Main/Textures/Buildings/Bu_P101_P150Cart.png";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
