#pragma once
// The pictures of the snow village's painting board, drawn from plain shapes: its region mask and
// line art (a snowman of two regions), its frame, the line pen, the undo button, the pen's stamp
// and the sparkle picture of painted canvases. Listed as content pictures are, by content path.

#include <vector>

#include "tools/content_pictures.h"

class PaintingBoardPictures {
 public:
  static const std::vector<ContentPictures::Picture>& All();
};
