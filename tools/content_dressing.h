#pragma once
// The pictures and table rows a doll is dressed with, drawn from plain shapes: the face, the hair
// styles (1, 7, 85 with its special variant 2, 96 with its locks) and the expressions of the snow
// village's girl, the suits 1, 2 and 12 in every slot they show on a doll, standing, sitting and as
// a mermaid, the shoes 12, and the suit 2 and shoes 12 as items (their hung pictures). Each
// picture is a PNG with its packed-picture document (".dyn", one sprite named like the file).
// DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentDressing {
 public:
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
