#pragma once
// The pictures of the snow village's painting board, drawn from plain shapes: its region mask and
// line art (a snowman of two regions), its frame, the line pen, the undo button, the pen's stamp
// and the sparkle picture of painted canvases. Listed as content pictures are, by content path.

#include <functional>
#include <vector>

#include "tools/content_pictures.h"

class PaintingBoardPictures {
 public:
  static const std::vector<ContentPictures::Picture>& All();
  // Draws at four times the size and averages each 4 x 4 block (in premultiplied colour), so
  // that edges come out anti-aliased. `draw` gets the canvas and the scale to draw at.
  static void Smooth(PictureCanvas& out, const std::function<void(PictureCanvas&, float)>& draw);
  // A small four-pointed sparkle centred on (x, y), in drawn pixels.
  static void Sparkle(PictureCanvas& c, float x, float y, float r, engine::Color32 colour);
};
