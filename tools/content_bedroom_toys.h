#pragma once
// The small toys of the bedroom's second screen in the snow village, drawn and built from plain
// shapes: the tissue box with its tips and three tissues (dry, wet and crumpled looks), the
// make-up remover bottle with its falling drop and its sparkle, the wall clock with its two hands
// and its running animation (its taps reported), the rocking toy horse with its skeleton, a toy
// bird that spreads its wings while carried, a candle (lit and blown out) and the bed with its
// quilt (open and closed); a doll to play with them; and their records of the village's designer
// save. DrawAll writes them below "content/".

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

class ContentBedroomToys {
 public:
  static constexpr const char* kPrefabs = "Contents/P003BedRoom/Prefabs/Object/";
  static constexpr const char* kTextures = "Contents/P003BedRoom/Textures/";
  static constexpr const char* kTissueBoxPath =
      "Contents/P003BedRoom/Prefabs/Object/Obj_P003_TissueBox.prefab";
  static constexpr const char* kTissuePath = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_Tissue.prefab";
  static constexpr const char* kRemoverPath =
      "Contents/P003BedRoom/Prefabs/Object/Obj_P003_MakeupRemover.prefab";
  static constexpr const char* kClockPath = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_Clock.prefab";
  static constexpr const char* kHorsePath = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_ToyHorse.prefab";
  static constexpr const char* kBirdPath = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_ToyBird.prefab";
  static constexpr const char* kCandlePath = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_Candle.prefab";
  static constexpr const char* kBedPath = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_Bed.prefab";
  static constexpr const char* kClockAnimator = "Contents/P003BedRoom/Animations/P003_Clock_Animator.asset";
  static constexpr const char* kHorseSkeleton = "Spines/P003Horse/P003Horse_SkeletonData.asset";
  static constexpr const char* kRemoverParticle = "Particles/Prefabs/p102/P102_MakeupRemover.prefab";
  static constexpr const char* kDollPath = "Contents/P102Snow/Prefabs/Npc/Npc012.prefab";
  // The sound events the toys play.
  static constexpr const char* kTissueInSound = "P003BedRoom_tissueIn";
  static constexpr const char* kTissueOutSound = "P003BedRoom_tissueOut";
  static constexpr const char* kHorseSound = "P003BedRoom_horse";
  // What the clock's taps are reported as.
  static constexpr const char* kClockTrackId = "P003BedRoom_Clock";
  // The bedroom's second screen, in the world's units.
  static constexpr float kLeft = 54.4f;
  static constexpr float kRight = 60.8f;
  // The place of each toy on it (the box's x, and so on), standing on the snow.
  static constexpr float kTissueBoxX = 55.65f;
  static constexpr float kRemoverX = 56.25f;
  static constexpr float kDollX = 57.0f;
  static constexpr float kHorseX = 57.85f;
  static constexpr float kClockX = 56.0f;
  static constexpr float kClockY = 2.5f;
  static constexpr float kBirdX = 58.55f;
  static constexpr float kCandleX = 58.95f;
  static constexpr float kBedX = 59.95f;
  static constexpr int kDollNumber = 8;

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  // The toys' records of the snow village's designer save.
  static std::vector<nlohmann::json> Records();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
