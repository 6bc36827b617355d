#pragma once
// The content of the snow village's scarf toy, drawn and built from plain shapes: a wooden stand
// with a hook and a striped scarf of six pieces hanging from it. Its skeleton has the stand on the
// root and a chain of six bones "scarf1" > ... > "scarf6" hanging straight down from the hook's
// bone, which the toy's skeleton ragdoll swings while it is dragged. DrawAll writes them below
// "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentScarfToy {
 public:
  static constexpr const char* kSkeletonPath = "Spines/ScarfToy/ScarfToy_SkeletonData.asset";
  static constexpr const char* kPagePath = "Spines/ScarfToy/ScarfToy.png";
  // Pixels a unit of the world, and the length of one scarf piece in pixels.
  static constexpr float kPixelsPerUnit = 300.0f;
  static constexpr int kPiece = 42;
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
