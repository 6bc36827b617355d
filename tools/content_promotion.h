#pragma once
// The cross-promotion's content, drawn from plain shapes: the interstitial picture card's frame,
// close and download buttons (a green button with a downward arrow, no words), the final card's
// play button, the more-games page's card, rows and dots, the more-games buttons, the "ad" corner
// mark, the icon button's default picture and the tester button, with the templates below
// "content/Resources/". The local service's fixture files (two game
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
  // The video interstitial with its final card, the more-games page with its banner pager and
  // dots, its banner and row items and its entry button, the scene buttons (small, and the big
  // one that shakes) and the channel's own more-games button.
  static constexpr const char* kVideoPanel = "InterstitialVideoPanel";
  static constexpr const char* kPage = "MoreGamePage";
  static constexpr const char* kSmallButton = "MoreGameSmall";
  static constexpr const char* kBigButton = "MoreGameBig";
  static constexpr const char* kChannelButton = "MoreWonderful";
  static std::string VideoPanelTemplate();
  static std::string PageTemplate();
  static std::string BannerItemTemplate();
  static std::string TableItemTemplate();
  static std::string EntryButtonTemplate();
  static std::string SceneButtonTemplate(bool big);
  static std::string ChannelButtonTemplate();
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
  // The local service's files by name: "icon1.png", "icon2.png", "inter.png".
  static std::vector<std::pair<std::string, std::string>> ServiceFiles();
  // The replies of the local service whose files are at `baseUrl` ("http://127.0.0.1:N/").
  static std::string IconListReply(const std::string& baseUrl);
  static std::string InterstitialReply(const std::string& baseUrl);
};
