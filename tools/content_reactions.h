#pragma once
// The snow village's toys the girl reacts to, drawn and built from plain shapes: a little chair she
// sits on, a doll's bed whose quilt is drawn up over her while she sleeps, a cookie she eats, a
// bubble gum she chews into a pink bubble (the bubble's template at the path the gum's number
// names), the sleeping sign over her head, and the effects shown at her mouth and where she lands;
// beside them a towel that hangs open while dragged and a snow globe that swirls snow when tapped.
// DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentReactions {
 public:
  static constexpr const char* kChair = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Chair.prefab";
  static constexpr const char* kBed = "Contents/P102Snow/Prefabs/Objects/Obj_P102_DollBed.prefab";
  static constexpr const char* kCookie = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Cookie.prefab";
  static constexpr const char* kGum = "Contents/P102Snow/Prefabs/Objects/Obj_P102_BubbleGum3.prefab";
  static constexpr const char* kBubble = "Contents/P105SnowPark/Prefabs/Object/Bubble/Bubble_P105_003.prefab";
  static constexpr const char* kTowel = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Towel.prefab";
  static constexpr const char* kSnowGlobe = "Contents/P102Snow/Prefabs/Objects/Obj_P102_SnowGlobe.prefab";
  static constexpr const char* kSnowSwirl = "Particles/Prefabs/p102/P102_SnowSwirl.prefab";
  static constexpr const char* kSleepSign = "Contents/P102Snow/Textures/Objects/Npc_Sleep.png";
  // A short puff of `count` small particles of the colour, rising where it is played.
  static std::string Burst(const std::string& name, float r, float g, float b, int count);
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
