#pragma once
// The pictures of the pen bars and the paster, drawn from plain shapes: the bar backgrounds, the
// pen-type buttons, the pen icons, the selection marks, the sticker and the paster's frame and
// buttons. Listed as content pictures are, by content path.

#include <vector>

#include "tools/content_pictures.h"

class DoodlingPictures {
 public:
  static const std::vector<ContentPictures::Picture>& All();
};
