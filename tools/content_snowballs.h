#pragma once
// The snow village's snowballs and ice hole, drawn and built from plain shapes: the snowball (four
// snow discs from S to XL, each with its arm places and its top place) at the snowman's old path
// and at the path the snow shovel makes balls from, two twigs and a hand-held broom for the
// snowman, the ice hole (its rim, its water and the mask that hides what is under the water), the
// three ice cubes, the water wave ring, and their effects. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSnowballs {
 public:
  // The snowman's body: a snowball whose template shows M.
  static constexpr const char* kBall = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy003.prefab";
  // The snowball the shovel makes, and the snowman's head: its template shows S.
  static constexpr const char* kSmallBall = "Contents/P102Snow/Prefabs/Object/Snowball_P102.prefab";
  static constexpr const char* kTwigL = "Contents/P102Snow/Prefabs/Objects/Obj_P102_TwigL.prefab";
  static constexpr const char* kTwigR = "Contents/P102Snow/Prefabs/Objects/Obj_P102_TwigR.prefab";
  static constexpr const char* kBroom = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Broom.prefab";
  static constexpr const char* kIceHole = "Contents/P102Snow/Prefabs/Objects/Obj_P102_IceHole.prefab";
  static constexpr const char* kWaterWave = "Contents/Common/Prefabs/Pool/WaterWave.prefab";
  // The radius of each size, S to XL, in world units; each size stands on the ball's origin.
  static constexpr float kRadius[4] = {0.12f, 0.17f, 0.23f, 0.3f};
  // The cubes' sides, cube 1 (large) to cube 3 (small).
  static constexpr float kCubeSide[3] = {1.0f, 0.72f, 0.5f};
  // The ice hole's water mask: its size and its middle below the hole's origin. Its top edge runs
  // through the water a little in front of the middle, so that a floating cube shows above it and
  // only what sinks goes out of sight.
  static constexpr float kMaskWidth = 1.24f, kMaskHeight = 2.4f, kMaskY = -1.37f;

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
