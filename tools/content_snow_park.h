#pragma once
// The snow park's page, drawn and built from plain shapes: its map house, its scene (five screens
// wide, a slide controller on its view rectangle, the snow ground), the Ferris wheel with four
// carriages, blinking lamps and its play and speed buttons, the cable-car line with two cars and
// its buttons, the flying chairs (a skeleton whose state machine blends three gear clips on "Blend")
// with their balloons and gifts, the claw machine with its ten little figures, the ski slope with a
// pair of skis on the left screen, the park's particle effects, and the page's designer save
// placing the rides. DrawAll writes them below
// "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSnowPark {
 public:
  static constexpr const char* kScene = "Contents/P105SnowPark/Scenes/P105SnowPark.scene";
  static constexpr const char* kWheel = "Contents/P105SnowPark/Prefabs/Buildings/FerrisWheel_P105.prefab";
  static constexpr const char* kCableLine = "Contents/P105SnowPark/Prefabs/Buildings/CableLine_P105.prefab";
  static constexpr const char* kClawMachine = "Contents/P105SnowPark/Prefabs/Buildings/ClawMachine_P105.prefab";
  static constexpr const char* kSkiSlope = "Contents/P105SnowPark/Prefabs/Buildings/SkiSlope_P105.prefab";
  static constexpr const char* kSkis = "Contents/P105SnowPark/Prefabs/Object/Skis_P105.prefab";
  static constexpr const char* kFlyingChairs = "Contents/P105SnowPark/Prefabs/Buildings/FlyingChairs_P105.prefab";
  static constexpr const char* kChairsPage = "Spines/P105FlyingChairs/FlyingChairs.png";
  static constexpr const char* kChairsSkeleton = "Spines/P105FlyingChairs/FlyingChairs_SkeletonData.asset";
  static constexpr const char* kChairsAnimator = "Spines/P105FlyingChairs/FlyingChairs_Animator.asset";
  static constexpr const char* kGifts[] = {"Contents/P105SnowPark/Prefabs/Object/Gift_P105_001.prefab",
                                           "Contents/P105SnowPark/Prefabs/Object/Gift_P105_002.prefab"};
  static constexpr const char* kDesignerSave = "ObjectSerializeDatas/P105.json";
  static constexpr const char* kMapHouse = "Contents/P101Main/Textures/Buildings/Bu_P101_P105Building.png";
  // The world the page spans, in units: five screens from x -9.6 to 22.4, 3.6 high, centred on
  // y 0; the camera starts on the second one. The machines stand on the last two (ContentParkMachines).
  static constexpr float kLeft = -9.6f;
  static constexpr float kWidth = 32.0f;
  // Where the Ferris wheel's hub and the cable line's stations stand in the world.
  static constexpr float kWheelX = -0.5f, kWheelY = 0.3f;
  // The claw machine stands left of the wheel.
  static constexpr float kClawX = -2.45f, kClawY = -0.1f;
  // The snow under the cable line, clear of it, where the flying chairs stand: x 5.6 to 8.6, y -1.7 to 0.5.
  static constexpr float kClearLeft = 5.6f, kClearRight = 8.6f, kClearBottom = -1.7f, kClearTop = 0.5f;
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
