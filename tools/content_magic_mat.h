#pragma once
// The snow village's magic mat and what it works with, drawn and built from plain shapes: the mat
// (a board of three suit designs, small icons with pins and two arrow buttons), the wardrobe list
// of mannequins under the table, the mannequin and painted-suit templates, the magic pen and the
// spell's effects. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"

class ContentMagicMat {
 public:
  static constexpr const char* kMat = "Contents/P102Snow/Prefabs/Buildings/WandMat_P102.prefab";
  static constexpr const char* kWardrobe = "Contents/P102Snow/Prefabs/Buildings/SandboxScrollList_P102_002.prefab";
  static constexpr const char* kModel = "Contents/Common/Prefabs/SandboxObjects/Model.prefab";
  static constexpr const char* kSuit = "Contents/Common/Prefabs/Suit/Diy/Suit.prefab";
  static constexpr const char* kPen = "Contents/Common/Prefabs/SandboxObjects/MagicPen.prefab";
  static constexpr const char* kCastMagic = "Particles/Prefabs/Common/MagicPen/CastMagic.prefab";
  static constexpr const char* kChangeStyle = "Particles/Prefabs/Common/MagicPen/ChangeStyle.prefab";
  static constexpr const char* kLightSpot = "Particles/Prefabs/Common/MagicPen/LightSpot.prefab";
  // The three designs of the board, by the doodling styles they hand over.
  static constexpr const char* kDesigns[] = {"002", "003", "004"};
  // A wardrobe list of mannequins (1.1 x 0.66 units: its rail, main slot "Body" and list slot
  // "Container") under its object name and template path.
  static std::string WardrobeTemplate(const std::string& name, const std::string& path);
  // A burst of sparkles in one colour, for a spell or a change.
  static std::string Burst(const char* name, engine::Color32 colour, float radius, int count);
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
