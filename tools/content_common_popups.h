#pragma once
// The popups a sandbox page shows over its play, drawn from plain shapes: the travel magazine
// ("UIPopupMagazinePop": a magazine cover with the picture of the page it offers under "Scene",
// its "EnterButton" and "CloseBtn") with the horse stable's page picture, and the photo popup
// ("UIPopupPhoto": a photo frame whose "Photo" image shows the photo file, and its "Close"
// button). Each is a screen canvas of its own above the page's interface, so that it shows and
// takes the touches wherever the page's camera stands. DrawAll writes them all below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/content_pictures.h"

class ContentCommonPopups {
 public:
  static constexpr const char* kMagazine = "Contents/Common/Prefabs/UI/UIPopupMagazinePop.prefab";
  static constexpr const char* kPhoto = "Contents/Common/Prefabs/UI/UIPopupPhoto.prefab";
  // The page picture of the horse stable, the page the snow park's magazine offers.
  static constexpr const char* kStablePage = "Contents/Common/Prefabs/UI/MagazinePop/P106.prefab";
  // Above the sandbox pages' interface groups.
  static constexpr int kSortingOrder = 50;

  static const std::vector<ContentPictures::Picture>& Pictures();
  static std::string MagazineTemplate();
  static std::string PhotoTemplate();
  static std::string StablePageTemplate();
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
