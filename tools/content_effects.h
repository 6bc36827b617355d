#pragma once
// The content of the snow village's effect toys, drawn and built from plain shapes: the three
// fold-cloth phase meshes (from FoldCloth with its initial values and the outline scale
// (1.08, 1.15)) and their two materials, the folded content suit's picture and template, the
// scratch board (its hidden picture and frame) and the soft round brush the stroke painter stamps
// with, and the snow window (its quad, frame and the two-pass shader toy of falling snow).
// DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentEffects {
 public:
  static constexpr const char* kMeshFolder = "Contents/Common/Meshes/";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
