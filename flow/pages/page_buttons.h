#pragma once
// What the page buttons share: the "clickButton" analytics record, the page change, and putting
// a whole dynamic texture on an image.

#include <any>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "state/page_number.h"

class PageButtons {
 public:
  // "clickButton" with the current page's name and the clicked thing.
  static void TrackClick(std::any clicked);
  // LoadSceneSystem.GotoScene with the loading curtain; logged when there is no page change system.
  static void GotoScene(PageNumber page, int entryMode);
  // Loads the dynamic texture at `path` and shows all of it on `image` (centre pivot); false when
  // it cannot be loaded. With `resize` the image takes the texture's size.
  static bool ShowDynamicTexture(engine::Image* image, const std::string& path, bool resize);
  // The whole texture of the dynamic texture at `path` as a sprite (centre pivot); none when it
  // cannot be loaded.
  static engine::Sprite* WholeSprite(const std::string& path);
  static PageNumber CurrentPage();
};
