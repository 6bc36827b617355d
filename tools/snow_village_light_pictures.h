#pragma once
// The pictures of the snow village's day and night: the sun and the moon the child taps, the
// lamp post by the blue house, and the soft glow that every lamp and window light shows as its
// shape at dusk. Listed as content pictures are, by content path.

#include <vector>

#include "tools/content_pictures.h"

class SnowVillageLightPictures {
 public:
  static const std::vector<ContentPictures::Picture>& All();
};
