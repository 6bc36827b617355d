#pragma once
// The content of the snow village's stretch between the snow cannon and the suit station, drawn
// and built from plain shapes: the ice stage with its sparkles, the yeti and a bear cub (their
// skeletons, atlas pages and state machines), the music box with its silent and playing looks,
// the big snow globe, the face-paint disc with its two face paintings, and the skin-colour
// liquid. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSnowStage {
 public:
  static constexpr const char* kStagePath = "Contents/P102Snow/Prefabs/Objects/Bu_P102_SnowStage.prefab";
  static constexpr const char* kYetiPath = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Yeti.prefab";
  static constexpr const char* kBearPath = "Contents/P102Snow/Prefabs/Objects/Obj_P102_BearCub.prefab";
  static constexpr const char* kMusicBoxPath = "Contents/P102Snow/Prefabs/Objects/Obj_P102_MusicBox.prefab";
  static constexpr const char* kGlobePath = "Contents/P102Snow/Prefabs/Objects/Obj_P102_SnowGlobe_002.prefab";
  static constexpr const char* kDiscPath = "Contents/P102Snow/Prefabs/Objects/Obj_P102_FacePaintDisc.prefab";
  static constexpr const char* kLiquidPath = "Contents/P102Snow/Prefabs/Objects/Obj_P102_SkinLiquid.prefab";
  static constexpr const char* kYetiAnimatorPath = "Contents/P102Snow/Animations/Yeti_Animator.asset";
  static constexpr const char* kBearAnimatorPath = "Contents/P102Snow/Animations/BearCub_Animator.asset";
  // The shelf's two pages of slots, in order.
  static constexpr const char* kShelfPagePaths[] = {"Contents/P102Snow/Prefabs/Buildings/ShelfPage_P102_001.prefab",
                                                   "Contents/P102Snow/Prefabs/Buildings/ShelfPage_P102_002.prefab"};
  // The face paintings the disc paints, by content path.
  static std::vector<std::string> FacePaintingPaths();

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
