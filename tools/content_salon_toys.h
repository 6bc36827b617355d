#pragma once
// The hair salon's toys, one set of the salon's content: the photo booth with its backgrounds,
// frames, filter icons, stickers and photo template, the photo frame on the wall, the dog with
// its three coats, its comb, blower, soap, shower, accessories, food and droppings, the card holder
// with its cards and the billboard.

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
  static constexpr const char* kShowerName = "Obj_P154_Shower";
  static constexpr const char* kToolShelfName = "Obj_P154_DogToolShelf";
  static constexpr const char* kAccessoryShelfName = "Obj_P154_DogAccessoryShelf";
  static constexpr const char* kBowlName = "Obj_P154_DogBowl";
  static constexpr const char* kCardHolderName = "Obj_P154_CardHolder";
  static constexpr const char* kBillboardName = "Obj_P154_Billboard";
  static constexpr const char* kBlowerPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_DogBlower.prefab";
  static constexpr const char* kSoapPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_DogSoap.prefab";
  static constexpr const char* kBiscuitPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_DogBiscuit.prefab";
  static constexpr const char* kDroppingsPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_DogPoop.prefab";
  static constexpr const char* kCardPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_Card.prefab";

  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  static std::vector<std::pair<std::string, std::string>> Files();
};
