#pragma once
// The content of the snow village's own toys, drawn and built from plain shapes: the snow cannon
// (its carriage, its barrel turning on its pivot, the firing state machine that re-arms it), its
// snowball and its six balloons (three plain ones, three carrying a gift box). DrawAll writes the
// pictures, templates and state machine below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSnowToys {
 public:
  static constexpr const char* kCannonAnimatorPath = "Contents/P102Snow/Animations/SnowCannon_Animator.asset";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
