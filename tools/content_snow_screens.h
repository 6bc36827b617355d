#pragma once
// The snow village's wider page: the sky and the snow of its second to fourteenth screens, drawn in
// the first screen's style and continuing its far hills, so that the page reads as one landscape
// from x -3.2 to 80, and the far clouds that drift with the view over them. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSnowScreens {
 public:
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
