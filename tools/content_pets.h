#pragma once
// The content of the snow village's pet, drawn and built from plain shapes: the Dog001 atlas page
// (an egg, a puppy and a grown dog) with the egg, kid and grown skeleton data and their animator
// (every clip the pet's states play), the templates of the three skeletons and of the pet itself
// (its grade nodes, main and mouth slots, its experience bar, pet component and custom actions), a
// bowl and a snack with their pictures. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentPets {
 public:
  static constexpr const char* kPagePath = "Spines/Pet/Dog001.png";
  static constexpr const char* kAnimatorPath = "Spines/Pet/Pet_Animator.asset";
  static constexpr const char* kPetPath = "Contents/P006PetRoom/Prefabs/Pet/Dog001/Dog001.prefab";
  static constexpr const char* kSnackPath = "Contents/P006PetRoom/Prefabs/PetFood/PFood_P006_Bone.prefab";
  static constexpr const char* kBowlPath = "Contents/P006PetRoom/Prefabs/PetFood/PetBowl_P006.prefab";
  // The experience a snack gives: enough for a fresh puppy to grow up.
  static constexpr int kSnackExp = 60;
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
