#pragma once
// The more-games page: an entry button it places itself, and a card that slides up with a row of
// up to five banners (turned every 3 s, swipeable) above a table of games (icon, name,
// description, install button). Taps open the game's link, behind the parental gate when it is
// on; without data the entry opens the entry button's default link. The page fits the screen's
// safe area.
//
// The page's template names its parts "P2", "Mask", "root", "bannerRoot", "tableRoot",
// "bannerView" (with the PageView), "bgPanel" and "close"; the page's second child is the panel
// fitted to the safe area. Banners and rows come from the templates "BannerItem" and
// "TableItem", the entry button from "MoreGameButton".

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "panels/promotion/promote_models.h"

class MoreGameButtonScript;

namespace MoreGame {

namespace UI {
class PageView;
}

class BannerItemScript : public engine::Behaviour {
 public:
  engine::Ref<engine::RawImage> _rawImage;
  void Setup(const DisplayModel& dm, int index);
};

class TableItemScript : public engine::Behaviour {
 public:
  engine::Ref<engine::RawImage> icon;
  engine::Ref<engine::Text> appName, desc, buttonText;
  engine::Ref<engine::Graphic> installButton;
  void Setup(const DisplayModel& dm, int index);
};

class PromoteUIScript : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 3.0f;
  static constexpr float kRowHeight = 100.0f;
  static constexpr float kBannerAspect = 2.7f;

  engine::Ref<MoreGameButtonScript> mMoreGameButton;
  engine::Ref<engine::RectTransform> P2, Mask, root, bannerRoot, tableRoot, bannerView, bgPanel, Panel;
  engine::Ref<engine::Graphic> close;
  engine::Rect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
  bool ConformX = true, ConformY = true;
  float bannerHeight = 0.0f;
  engine::Ref<UI::PageView> mPageView;
  bool isChinese = false;
  std::function<void()> mOnClickClose;
  float t = 0.0f;
  std::vector<DisplayModel> _banners, _tables;

  void Awake() override;
  void Update() override;
  void Refresh();
  void ApplySafeArea(engine::Rect area);
  void OpenP1(bool chinese);
  void OnClickMoreGame(std::function<void()> onClickClose = nullptr);
  bool IsDataValid();
  void CloseAll();
  void CreateBanner();
  void CreateTable();
  // The entry button's tap: the card when there is data, else the default link.
  void OnEntryClick();

 private:
  engine::Routine OpenP2();
  engine::Routine Close();
};

}  // namespace MoreGame
