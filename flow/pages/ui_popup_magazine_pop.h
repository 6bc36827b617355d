#pragma once
// The travel magazine: a picture of one page of the game and a button that goes there (hidden in
// that page itself).

#include <string>

#include "flow/ui_popup_base.h"
#include "state/page_number.h"

class UIPopupMagazinePop : public Framework::UIPopupBase<UIPopupMagazinePop> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Common/Prefabs/UI/UIPopupMagazinePop.prefab";
  // The page picture's template, by the page's enumeration name.
  static constexpr const char* kScenePicturePath = "Contents/Common/Prefabs/UI/MagazinePop/{0}.prefab";
  // The entry mode the page change reports.
  static constexpr int kEntryMode = 7;
  UIPopupMagazinePop();

  PageNumber gotoPage = PageNumber::P000;
  std::string closeSound = "CommonUI_Close";

  // Puts the picture of gotoPage under the popup's descendant "Scene".
  void UpdateSceneIcon();

 protected:
  // Skips the group set-up of its base: the popup is not parked while it loads.
  void Initialize() override;
  void Deinitialize() override { UIPopupBase::Deinitialize(); }
};
