#pragma once
// The content of the snow village's hop toy, drawn and built from plain shapes: a snow bunny's
// atlas page (the bunny, and the bunny smiling with its eyes shut) and its skeleton data, whose
// "aniJump" lifts the bunny 0.6 units and sets it down in 0.6 s, "aniIdle" shows the plain bunny
// and "aniIdle2" the smiling one. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentHopToy {
 public:
  static constexpr const char* kSkeletonPath = "Spines/HopToy/HopToy_SkeletonData.asset";
  static constexpr const char* kPagePath = "Spines/HopToy/HopToy.png";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
