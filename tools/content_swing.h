#pragma once
// The content of the snow village's stretch of things that swing and ride, drawn and built from
// plain shapes: the party balloon bunch (three balloons on spring sticks, each balloon a skeleton
// that puffs up as it pops, and two gifts for its hidden container), the cat teaser with its soft
// string, the pet-room slide with its four curve points, the podium, the seesaw and the
// trampoline. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSwing {
 public:
  static constexpr const char* kBunchPath = "Contents/P102Snow/Prefabs/Objects/Obj_P005_Balloons.prefab";
  static constexpr const char* kGiftPaths[] = {"Contents/P102Snow/Prefabs/Objects/Obj_P005_Gift001.prefab",
                                               "Contents/P102Snow/Prefabs/Objects/Obj_P005_Gift002.prefab"};
  static constexpr const char* kTeaserPath = "Contents/P102Snow/Prefabs/Objects/Obj_P006_CatTeaser.prefab";
  static constexpr const char* kSlidePath = "Contents/P102Snow/Prefabs/Objects/Obj_P006_Slide.prefab";
  static constexpr const char* kPodiumPath = "Contents/P102Snow/Prefabs/Objects/Obj_P006_Podium.prefab";
  static constexpr const char* kSeesawPath = "Contents/P102Snow/Prefabs/Objects/Obj_P006_Seesaw.prefab";
  static constexpr const char* kTrampolinePath = "Contents/P102Snow/Prefabs/Objects/Obj_P006_Trampoline.prefab";
  static constexpr const char* kSliderParticlePath = "Particles/Prefabs/P006PetRoom/NpcSlider.prefab";

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
