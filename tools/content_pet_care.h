#pragma once
// The content of the pet-care corner of the snow village, drawn and built from plain shapes: the
// pool with its fountain and weather sparkles, the fish tank, the pet toilet with its markers, the
// droppings shovel, the liquid-food bottle and a feeder, the catmint box with its pieces and a
// basin, the bathtub, the soap, the towel rack with a towel and a sponge, the shaker, the surprise
// box, the door to the map, the pet sketch and a rubber duck, with their effects. DrawAll writes
// them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentPetCare {
 public:
  static constexpr const char* kPrefabs = "Contents/P006PetRoom/Prefabs/Object/";
  static constexpr const char* kTextures = "Contents/P006PetRoom/Textures/Object/";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
