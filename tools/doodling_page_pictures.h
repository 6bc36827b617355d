#pragma once
// The pictures of the doodling page, drawn from plain shapes: the four parts of the suit style
// "002" (each part's board, the mask of its paintable region and its line art), the page's
// background and buttons, and the photo the album hands over in the page's demo. Listed as
// content pictures are, by content path.

#include <vector>

#include "tools/content_pictures.h"

class DoodlingPagePictures {
 public:
  static constexpr const char* kSuitFolder = "Contents/P008Doodling/Textures/Suits/";
  static constexpr const char* kPhoto = "Contents/P008Doodling/Textures/AlbumPhoto.png";
  static const std::vector<ContentPictures::Picture>& All();
  // The designer picture documents (".dyn") of the style's parts, by content path, with their text.
  static std::vector<std::pair<std::string, std::string>> Documents();
};
