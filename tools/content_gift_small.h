#pragma once
// The gift shop's small toys on a shelf over the ball pool, drawn and built from plain shapes: the
// toy camera that prints one of four photographs a moment after each tap, the jack-in-the-box
// whose bear springs out when tapped (a skeleton with its idle and tap animations), and the drink
// cup with its lid, which covers the cup once put on it.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentGiftSmall {
 public:
  static constexpr const char* kShelfName = "Obj_P153_ToyShelf";
  static constexpr const char* kShelfPrefab = "Contents/P153Gift/Prefabs/Object/Obj_P153_ToyShelf.prefab";
  static constexpr const char* kCameraPrefab = "Contents/P153Gift/Prefabs/Object/Obj_P153_ToyCamera.prefab";
  static constexpr const char* kSpineToyPrefab = "Contents/P153Gift/Prefabs/Object/Obj_P153_SpineToy.prefab";
  static constexpr const char* kCupPrefab = "Contents/P153Gift/Prefabs/Object/Obj_P153_Cup.prefab";
  static constexpr const char* kLidPrefab = "Contents/P153Gift/Prefabs/Object/Obj_P153_CupLid.prefab";
  static constexpr const char* kSpineToySkeleton = "Spines/P153Gift/SpineToy/SpineToy_SkeletonData.asset";
  static constexpr const char* kSpineToySound = "P153Gift_SpineToy";
  static constexpr const char* kClickAnimation = "aniClick";
  static constexpr const char* kIdleAnimation = "aniIdle";
  // The shelf's top in the page's world, and where each toy stands on it (x in the world).
  static constexpr float kShelfX = 1.6f;
  static constexpr float kShelfY = 1.9f;
  static constexpr float kCameraX = 1.05f;
  static constexpr float kSpineToyX = 2.0f;
  static constexpr float kCupX = 2.5f;
  static constexpr float kLidX = 2.9f;
  // A photograph comes out on the camera's right.
  static constexpr float kPhotoOffsetX = 0.45f;
  static constexpr float kDelayTime = 0.6f;

  // The designer records of the shelf and the toys on it.
  static std::vector<nlohmann::json> DesignerObjects();
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
