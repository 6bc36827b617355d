#pragma once
// The content of the horse stable (page P106, scene "P106Horse"), drawn and built from plain
// shapes: the map's stable house, the stable's wall and snowy ground, a horse that shows its needs
// and wears tack, a brush, a broom and a dung heap on the ground, the telescopic shower on the wall
// with its hose, the tack (saddle, rein, bow, rosette) on its shelves and stand, the hollow tree
// with its door, state machine and key, and the duct the key hides in; the scene, its object
// templates, the need and grooming particles and the designer save. DrawAll writes them below
// "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentHorseStable {
 public:
  static constexpr const char* kScenePath = "Contents/P106Horse/Scenes/P106Horse.scene";
  static constexpr const char* kDesignerSavePath = "ObjectSerializeDatas/P106.json";
  static constexpr const char* kTreeDoorAnimatorPath = "Contents/P106Horse/Animations/TreeDoor_Animator.asset";
  static constexpr const char* kHorseAnimatorPath = "Contents/P106Horse/Animations/Horse_Animator.asset";
  static constexpr const char* kMapHousePath = "Contents/P101Main/Textures/Buildings/Bu_P101_P106Building.png";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
