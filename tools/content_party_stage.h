#pragma once
// The party stage of the snow village, drawn and built from plain shapes: the stage with two looks
// (its lights, lamps, coloured beams, chasing arrow lights, confetti and music notes), the light
// ball above it, the mixer with a button per look and the visualiser button, the speaker, and a
// band of cello, guitar and piano, each with its stopped and playing look, and a wand that sparkles
// over the stage. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentPartyStage {
 public:
  static constexpr const char* kStagePath = "Contents/P102Snow/Prefabs/P005Party/Stage_P005.prefab";
  static constexpr const char* kBallPath = "Contents/P102Snow/Prefabs/P005Party/LightBall_P005.prefab";
  static constexpr const char* kMixerPath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_Mixer.prefab";
  static constexpr const char* kSpeakerPath = "Contents/P102Snow/Prefabs/P005Party/Bu_P005_Speaker.prefab";
  static constexpr const char* kCelloPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Cello.prefab";
  static constexpr const char* kGuitarPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Guitar.prefab";
  static constexpr const char* kPianoPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Piano.prefab";
  static constexpr const char* kWandPath = "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Wand.prefab";
  static constexpr int kLooks = 2;

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
