#pragma once
// The pictures of the dolls' interface buttons: the button that opens the doll and pet list (a
// doll's face on the round badge of the page's buttons), and the expression panel's toggle, strip
// and faces. Listed as content pictures are, by
// content path.

#include <vector>

#include "tools/content_pictures.h"

class DollUiPictures {
 public:
  static const std::vector<ContentPictures::Picture>& All();
};
