#pragma once
// The cross-promotion's content, drawn from plain shapes: the interstitial picture card's frame,
// close and download buttons (a green button with a downward arrow, no words), the icon button's
// default picture and the tester button, with the templates "InterstitialPicPanel" and
// "PromotionOverlay" below "content/Resources/". The local service's fixture files (two game
// icons, one interstitial picture, the icon-list and interstitial replies) are drawn here too,
// for the demo and its test.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/content_pictures.h"

class ContentPromotion {
 public:
  static const std::vector<ContentPictures::Picture>& Pictures();
  static std::string PicPanelTemplate();
  static std::string OverlayTemplate();
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
  // The local service's files by name: "icon1.png", "icon2.png", "inter.png".
  static std::vector<std::pair<std::string, std::string>> ServiceFiles();
  // The replies of the local service whose files are at `baseUrl` ("http://127.0.0.1:N/").
  static std::string IconListReply(const std::string& baseUrl);
  static std::string InterstitialReply(const std::string& baseUrl);
};
