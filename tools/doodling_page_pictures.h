#pragma once
// The pictures of the doodling page, drawn from plain shapes: the four parts of the suit style
// "002" (each part's board, the mask of its paintable region and its line art), the page's
// background and buttons, and the photo the album hands over in the page's demo. Listed as
// content pictures are, by content path.

#include <string>
#include <utility>
#include <vector>

#include "tools/content_pictures.h"

class DoodlingPagePictures {
 public:
  static constexpr const char* kSuitFolder = "Contents/P008Doodling/Textures/Suits/";
  static constexpr const char* kPhoto = "Contents/P008Doodling/Textures/AlbumPhoto.png";
  static const std::vector<ContentPictures::Picture>& All();
  // The board, mask and line art of the named parts ("body", "skirt", "armL", "armR") of a style, below
  // `folder` (ending in "/"): folder + part + "/" + style + "_body.png" and its siblings; the board
  // in the colour given.
  static std::vector<ContentPictures::Picture> Style(const std::string& folder, const std::string& style,
                                                     const std::vector<std::string>& parts, engine::Color32 board);
  // Their picture documents, by content path, with their text.
  static std::vector<std::pair<std::string, std::string>> StyleDocuments(const std::string& folder,
                                                                         const std::string& style,
                                                                         const std::vector<std::string>& parts);
  // The designer picture documents (".dyn") of the style's parts, by content path, with their text.
  static std::vector<std::pair<std::string, std::string>> Documents();
};
