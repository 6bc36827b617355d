#pragma once
// The pictures of the game's own content, drawn from plain shapes and colours: the welcome page,
// the map and the snow village. The list names each picture by its content path below
// "content/"; DrawAll writes them all, so that a changed drawing is one run away from the files.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/picture_canvas.h"

class ContentPictures {
 public:
  struct Picture {
    std::string contentPath;  // "Contents/P102Snow/Textures/Buildings/Ground_P102_001.png"
    int width = 0;
    int height = 0;
    std::function<void(PictureCanvas&)> draw;
  };

  static const std::vector<Picture>& All();
  // The PNG bytes of one picture.
  static std::string Draw(const Picture& picture);
  // Writes every picture below the content source folder; false (logged) when one cannot be
  // written.
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
