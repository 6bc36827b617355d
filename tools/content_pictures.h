#pragma once
// The pictures of the game's own content, drawn from plain shapes and colours: the welcome page,
// the map and the snow village. The list names each picture by its content path below
// "content/"; DrawAll writes them all, so that a changed drawing is one run away from the files.
// Each is drawn at the size it shows on a 1920 x 1080 screen: `scale` pixels a drawing unit, where
// a unit is a pixel of the 100-pixels-a-unit layout the scenes and canvases are placed in. A scaled
// picture gets a sprite list beside it ("<picture>.meta") whose pixels a unit keep it at its place
// and size.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector4.h"
#include "tools/picture_canvas.h"

class ContentPictures {
 public:
  struct Picture {
    std::string contentPath;  // "Contents/P102Snow/Textures/Buildings/Ground_P102_001.png"
    int width = 0;
    int height = 0;
    std::function<void(PictureCanvas&)> draw;
    float scale = 1.0f;
    // A sliced picture's edges that keep their size (left, bottom, right, top), in drawing units.
    engine::Vector4 border = engine::Vector4::Zero();
  };

  static const std::vector<Picture>& All();
  // The round badge the interface buttons are drawn on, filling the canvas's width.
  static void DrawButtonBadge(PictureCanvas& c);
  // A little house of the snowy backgrounds: its wall, a red roof with snow on it, a door, two lit
  // windows, in the box from (left, top) of the size given.
  static void DrawHouse(PictureCanvas& c, float left, float top, float width, float height, engine::Color32 wall);
  // The PNG bytes of one picture.
  static std::string Draw(const Picture& picture);
  // The sprite list of a scaled or sliced picture; empty for one that shows as drawn.
  static std::string SpriteList(const Picture& picture);
  // Writes every picture below the content source folder; false (logged) when one cannot be
  // written.
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
