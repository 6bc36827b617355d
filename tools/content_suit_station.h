#pragma once
// The content of the suit-painting station, drawn from plain shapes: the suit style "001", a skirt
// and a body without arms (each part's board in a pale rose, the mask of its paintable region and
// its line art, with their picture documents). DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSuitStation {
 public:
  // The style's picture folder, the Doodling row's linePicPath.
  static constexpr const char* kStyleFolder = "Contents/P102Snow/Textures/SuitStation";
  static constexpr const char* kStyle = "001";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
