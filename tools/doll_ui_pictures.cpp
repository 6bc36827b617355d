#include "tools/doll_ui_pictures.h"

namespace {

using engine::Color32;

// The interface's scale, as the scene map's button has it.
constexpr float kInterface = 1.5f;
constexpr Color32 kSkin(255, 218, 188, 255);
constexpr Color32 kHair(122, 74, 44, 255);
constexpr Color32 kEye(50, 40, 50, 255);
constexpr Color32 kMouth(214, 70, 80, 255);
constexpr Color32 kBlush(255, 150, 160, 140);

// The doll list: a girl's face with her brown hair on the badge.
void NpcListButton(PictureCanvas& c) {
  ContentPictures::DrawButtonBadge(c);
  c.Ellipse(60, 56, 30, 30, kHair);
  c.Ellipse(60, 64, 24, 23, kSkin);
  c.RoundedRect(36, 34, 84, 52, 10, kHair);
  c.Ellipse(51, 63, 3.5f, 4.5f, kEye);
  c.Ellipse(69, 63, 3.5f, 4.5f, kEye);
  c.Ellipse(45, 72, 5, 3, kBlush);
  c.Ellipse(75, 72, 5, 3, kBlush);
  c.Ellipse(60, 76, 6, 4, kMouth);
  c.Rect(53, 72, 67, 75, kSkin);
}

}  // namespace

const std::vector<ContentPictures::Picture>& DollUiPictures::All() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {"Contents/Common/Textures/UI/Btn/NpcListBtn.png", 120, 120, NpcListButton, kInterface},
  };
  return pictures;
}
