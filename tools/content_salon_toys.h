#pragma once
// The hair salon's toys, one set of the salon's content: the photo booth with its backgrounds,
// frames, filter icons, stickers and photo template, the photo frame on the wall, and the dog
// with its three coats and its comb.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentSalonToys {
 public:
  static constexpr const char* kBoothName = "Obj_P154_PhotoBooth";
  static constexpr const char* kFrameName = "Obj_P154_PhotoFrame";
  static constexpr const char* kDogName = "Obj_P154_Dog";
  static constexpr const char* kCombPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_DogComb.prefab";
  static constexpr const char* kDogAnimatorPath = "Spines/P154Hair/Dog/Dog.controller";

  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  static std::vector<std::pair<std::string, std::string>> Files();
};
