#pragma once
// The desktop advert stand-in's content, drawn from plain shapes: a full-screen shade, the advert
// card (a toy box under a sun, with an "AD" badge) and its close button, with the template
// "AdvertCard" below "content/Resources/". The template carries its own overlay canvas and the
// object names the stand-in binds: "card" and "closeBtn". DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/content_pictures.h"

class ContentAdvert {
 public:
  static const std::vector<ContentPictures::Picture>& Pictures();
  static std::string CardTemplate();
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
