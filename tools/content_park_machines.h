#pragma once
// The snow park's machines on the park's fourth and fifth screens, drawn and built from plain
// shapes: the park camera on its tripod with its snapshot camera, the photo plate and the photos,
// a special snowball, the cotton-candy machine with its shelf, a sugar jar and an empty stick
// (candies on six stick looks), the card reader with a cash card and its cash, the ski shop's
// sticker shelf with its eleven stickers, the dining car with its food carousel and foods, and the
// bar desk's balloon of three looks, the cotton-candy machine's own balloon of three more, and the
// travel magazine on its stand.
// Their records join the park's designer save.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentParkMachines {
 public:
  static constexpr const char* kCamera = "Contents/P105SnowPark/Prefabs/Buildings/ParkCamera_P105.prefab";
  static constexpr const char* kPhoto = "Contents/P105SnowPark/Prefabs/Object/Obj_P105_Photo.prefab";
  static constexpr const char* kPlate = "Contents/P105SnowPark/Prefabs/Buildings/PhotoPlate_P105.prefab";
  static constexpr const char* kSpecialBall = "Contents/P105SnowPark/Prefabs/Object/Obj_P105_SpecialSnowBall.prefab";
  static constexpr const char* kCandyMachine = "Contents/P105SnowPark/Prefabs/Buildings/CottonCandy_P105.prefab";
  static constexpr const char* kJar = "Contents/P105SnowPark/Prefabs/Object/Obj_P105_SugarJar.prefab";
  static constexpr const char* kStick = "Contents/P105SnowPark/Prefabs/Object/Obj_P105_CandyStick.prefab";
  static constexpr const char* kReader = "Contents/P105SnowPark/Prefabs/Buildings/CardReader_P105.prefab";
  static constexpr const char* kCard = "Contents/P105SnowPark/Prefabs/Object/Obj_P105_CashCard.prefab";
  static constexpr const char* kStickerShelf = "Contents/P105SnowPark/Prefabs/Buildings/StickerShelf_P105.prefab";
  static constexpr const char* kDiningCar = "Contents/P105SnowPark/Prefabs/Buildings/DiningCar_P105.prefab";
  static constexpr const char* kBarDesk = "Contents/P105SnowPark/Prefabs/Buildings/BarDesk_P105.prefab";
  static constexpr const char* kBalloonPage = "Spines/P105BarDeskBalloon/BarDeskBalloon.png";
  static constexpr const char* kBalloonSkeleton = "Spines/P105BarDeskBalloon/BarDeskBalloon_SkeletonData.asset";
  static constexpr const char* kCandyBalloonPage = "Spines/P105MarshmallowBalloon/MarshmallowBalloon.png";
  static constexpr const char* kCandyBalloonSkeleton = "Spines/P105MarshmallowBalloon/MarshmallowBalloon_SkeletonData.asset";
  static constexpr const char* kMagazineStand = "Contents/P105SnowPark/Prefabs/Buildings/MagazineStand_P105.prefab";

  // Where the machines stand in the world (their designer-save places are 1.8 higher).
  static constexpr float kCameraX = 10.6f, kCameraY = -0.95f;
  static constexpr float kPlateX = 12.0f, kPlateY = -1.15f;
  static constexpr float kCandyX = 14.3f, kCandyY = -0.9f;
  static constexpr float kReaderX = 17.8f, kReaderY = -0.85f;
  static constexpr float kShelfX = 20.0f, kShelfY = -0.2f;
  static constexpr float kCarX = 21.5f, kCarY = -0.75f;
  static constexpr float kMagazineX = 16.85f, kMagazineY = -0.85f;

  // The machines' records for the park's designer save.
  static std::vector<nlohmann::json> Records();
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
