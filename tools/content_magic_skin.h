#pragma once
// The content of the magic room's skin-colour corner, drawn from plain shapes: the pot with its
// water layers, glow, bubbles and the table beside it; twenty colour tubes (the colour-mix table's
// rows 001 to 020; the first three stand in the village) and a revert tube; the magic spoon;
// potions 001, 004 and 008; the revert wand; and their effects. DrawAll writes them below
// "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentMagicSkin {
 public:
  static constexpr const char* kPot = "Contents/P007Magic/Prefabs/Object/Obj_P007_Pot.prefab";
  static constexpr const char* kRevertTube = "Contents/P007Magic/Prefabs/Object/SkinColorTube_P007_Revert.prefab";
  static constexpr const char* kSpoon = "Contents/P007Magic/Prefabs/Object/Obj_P007_Spoon.prefab";
  static constexpr const char* kWand = "Contents/P007Magic/Prefabs/Object/Obj_P007_RevertWand.prefab";
  static constexpr int kTubes = 20;
  // "Contents/P007Magic/Prefabs/Object/SkinColorTube_P007_0NN.prefab", n from 1 to 20.
  static std::string TubePath(int n);
  // "Contents/P007Magic/Prefabs/Object/MagicPotions_P007_00N.prefab".
  static std::string PotionPath(int n);
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
