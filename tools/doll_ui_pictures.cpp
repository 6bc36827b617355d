/*
 * Paints small interface pictures from flat shapes laid over one another, so the order of calls
 * within a painter decides what stays visible. All pairs each painter with a content path and a
 * canvas size; the painters use fixed coordinates that fit just that size, so the two must change
 * together. Curved mouths are cut from ellipses by covering part of them in the colour beneath.
 */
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
  // The hair disc spans 26 to 86 down the badge and the face 41 to 87, so hair shows above and
  // beside the face. The fringe is drawn after the skin to cover its top down to 52, clear of the
  // eyes, which start at 58.5.
  c.Ellipse(60, 56, 30, 30, kHair);
  c.Ellipse(60, 64, 24, 23, kSkin);
  c.RoundedRect(36, 34, 84, 52, 10, kHair);
  c.Ellipse(51, 63, 3.5f, 4.5f, kEye);
  c.Ellipse(69, 63, 3.5f, 4.5f, kEye);
  c.Ellipse(45, 72, 5, 3, kBlush);
  c.Ellipse(75, 72, 5, 3, kBlush);
  c.Ellipse(60, 76, 6, 4, kMouth);
  // Covers the mouth's top from 72 to 75 and leaves its lower part, down to 80, as a smile.
  c.Rect(53, 72, 67, 75, kSkin);
}

// The expression panel's faces: a round yellow face of 80 units, drawn with what each expression
// shows.
constexpr Color32 kFace(255, 214, 90, 255);
constexpr Color32 kFaceEdge(230, 160, 50, 255);
constexpr Color32 kAngryFace(250, 120, 90, 255);
constexpr Color32 kTear(110, 180, 240, 255);
constexpr Color32 kWhiteBand(255, 255, 255, 255);
constexpr Color32 kStrip(255, 255, 255, 215);
constexpr Color32 kStripEdge(150, 200, 230, 255);

void FaceDisc(PictureCanvas& c, Color32 face) {
  c.Ellipse(40, 40, 37, 37, kFaceEdge);
  c.Ellipse(40, 40, 33, 33, face);
}

void Eyes(PictureCanvas& c, float rx, float ry) {
  c.Ellipse(28, 34, rx, ry, kEye);
  c.Ellipse(52, 34, rx, ry, kEye);
}

void Laughing(PictureCanvas& c) {
  FaceDisc(c, kFace);
  c.Bar(22, 36, 28, 30, 3, kEye);
  c.Bar(28, 30, 34, 36, 3, kEye);
  c.Bar(46, 36, 52, 30, 3, kEye);
  c.Bar(52, 30, 58, 36, 3, kEye);
  c.Ellipse(40, 52, 16, 12, kMouth);
  // The mouth spans 40 to 64; hiding what lies above 52 leaves an open laugh. The cover starts at
  // 38 to spare the eyes, whose lines end at 36.
  c.Rect(22, 38, 58, 52, kFace);
}

void Angry(PictureCanvas& c) {
  FaceDisc(c, kAngryFace);
  Eyes(c, 4, 4);
  c.Bar(20, 22, 34, 29, 4, kEye);
  c.Bar(46, 29, 60, 22, 4, kEye);
  c.Ellipse(40, 58, 12, 7, kEye);
  // The cover spans 56 to 68 over a mouth of 51 to 65, leaving an arch that turns down. Its colour
  // has to be that of this face's disc.
  c.Ellipse(40, 62, 12, 6, kAngryFace);
}

void Crying(PictureCanvas& c) {
  FaceDisc(c, kFace);
  c.Bar(22, 32, 34, 36, 3, kEye);
  c.Bar(46, 36, 58, 32, 3, kEye);
  c.Ellipse(26, 48, 4, 9, kTear);
  c.Ellipse(54, 48, 4, 9, kTear);
  c.Ellipse(40, 60, 10, 7, kEye);
  c.Ellipse(40, 64, 10, 6, kFace);
}

void Surprised(PictureCanvas& c) {
  FaceDisc(c, kFace);
  c.Ellipse(28, 32, 7, 8, kWhiteBand);
  c.Ellipse(52, 32, 7, 8, kWhiteBand);
  Eyes(c, 3.5f, 4);
  c.Ellipse(40, 56, 7, 9, kEye);
}

void Impish(PictureCanvas& c) {
  FaceDisc(c, kFace);
  c.Ellipse(28, 34, 4, 5, kEye);
  c.Bar(46, 34, 58, 34, 3, kEye);
  c.Ellipse(40, 52, 14, 9, kMouth);
  c.Rect(24, 40, 56, 52, kFace);
  c.Ellipse(48, 58, 5, 4, kBlush);
}

void Embarrassed(PictureCanvas& c) {
  FaceDisc(c, kFace);
  Eyes(c, 3, 3);
  c.Ellipse(22, 46, 8, 5, kBlush);
  c.Ellipse(58, 46, 8, 5, kBlush);
  c.Bar(32, 56, 36, 53, 2.5f, kEye);
  c.Bar(36, 53, 40, 56, 2.5f, kEye);
  c.Bar(40, 56, 44, 53, 2.5f, kEye);
  c.Bar(44, 53, 48, 56, 2.5f, kEye);
}

void Default(PictureCanvas& c) {
  FaceDisc(c, kFace);
  Eyes(c, 4, 5);
  c.Ellipse(40, 52, 10, 6, kEye);
  // One unit wider and three higher than the dark ellipse, this cover leaves a thin smile, 3 units
  // thick at the middle.
  c.Ellipse(40, 49, 11, 6, kFace);
}

// The panel's toggle: a smiling face on the badge while the panel is closed, a cross while open.
void FxOpenButton(PictureCanvas& c) {
  ContentPictures::DrawButtonBadge(c);
  c.Ellipse(50, 50, 28, 28, kFace);
  c.Ellipse(40, 44, 3.5f, 4.5f, kEye);
  c.Ellipse(60, 44, 3.5f, 4.5f, kEye);
  c.Ellipse(50, 58, 11, 7, kMouth);
  c.Rect(38, 51, 62, 58, kFace);
}

void FxCloseButton(PictureCanvas& c) {
  ContentPictures::DrawButtonBadge(c);
  c.Bar(34, 34, 66, 66, 9, kWhiteBand);
  c.Bar(66, 34, 34, 66, 9, kWhiteBand);
}

// The strip behind the faces, sliced so that its round ends keep their size while it grows.
void FxStrip(PictureCanvas& c) {
  // A radius of 50 is half the height, so the ends are half circles. The borders of 50 in All keep
  // them whole and leave the 20 units between to stretch.
  c.RoundedRect(0, 0, 120, 100, 50, kStripEdge);
  c.RoundedRect(5, 5, 115, 95, 45, kStrip);
}

}  // namespace

const std::vector<ContentPictures::Picture>& DollUiPictures::All() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {"Contents/Common/Textures/UI/Btn/NpcListBtn.png", 120, 120, NpcListButton, kInterface},
      {"Contents/Common/Textures/UI/Fx/FxOpenBtn.png", 100, 100, FxOpenButton, kInterface},
      {"Contents/Common/Textures/UI/Fx/FxCloseBtn.png", 100, 100, FxCloseButton, kInterface},
      {"Contents/Common/Textures/UI/Fx/FxListBg.png", 120, 100, FxStrip, kInterface, {50, 0, 50, 0}},
      {"Contents/Common/Textures/UI/Fx/Fx_Laughing.png", 80, 80, Laughing, kInterface},
      {"Contents/Common/Textures/UI/Fx/Fx_Angry.png", 80, 80, Angry, kInterface},
      {"Contents/Common/Textures/UI/Fx/Fx_Crying.png", 80, 80, Crying, kInterface},
      {"Contents/Common/Textures/UI/Fx/Fx_Surprised.png", 80, 80, Surprised, kInterface},
      {"Contents/Common/Textures/UI/Fx/Fx_Impish.png", 80, 80, Impish, kInterface},
      {"Contents/Common/Textures/UI/Fx/Fx_Embarrassed.png", 80, 80, Embarrassed, kInterface},
      {"Contents/Common/Textures/UI/Fx/Fx_Default.png", 80, 80, Default, kInterface},
  };
  return pictures;
}
