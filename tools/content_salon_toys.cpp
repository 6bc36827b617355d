/*
 * Generates the data of the salon's photo booth, its dog and the things around them: pictures,
 * skeletons, toy templates, particle bursts and scene nodes. The drawing functions are gathered
 * once in a table, which Files turns into picture files before it adds the sheets and templates
 * that refer to them by path. SceneToys builds the standing toys as node trees, and
 * DesignerObjects lists the same toys as records, together with the loose things that start on the
 * floor, on the shelves and in the bowl. These outputs meet through shared strings (paths, node
 * names, varieties) and repeated positions, so a name or place changed in one has to change in the
 * others.
 */
#include "tools/content_salon_toys.h"

#include <cstdio>
#include <functional>

#include "tools/content_salon.h"
#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
#include "tools/template_nodes.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;

// The salon toys stand on the room's screen left of the door's.
constexpr float kScreen = ContentSalon::kToysScreen;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

// The folders end in a slash because Tex, Prefab and the sheets join the file's name straight onto
// them.
constexpr const char* kTextures = "Contents/P154Hair/Textures/";
constexpr const char* kSheets = "Contents/P154Hair/Texture/Build/";
constexpr const char* kPrefabs = "Contents/P154Hair/Prefabs/Object/";
// Backgrounds, frames, stickers and adverts are numbered from 1 but filters from 0, so the files
// run from PhotoBg_001 to PhotoBg_010 and from icon000 to icon007. The first two counts also size
// the colour tables below, so a higher count needs as many new colours.
constexpr int kBackgrounds = 10, kFrames = 12, kFilters = 8, kStickers = 23, kAdverts = 3;

// Most drawings begin by filling the canvas with this, so what they leave unpainted stays
// transparent. Background and Advert fill it with an opaque colour instead.
constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kWhite(252, 252, 250, 255);
constexpr Color32 kCabinet(214, 96, 140, 255);
constexpr Color32 kCabinetDark(170, 64, 108, 255);
constexpr Color32 kGold(232, 190, 90, 255);
constexpr Color32 kGrey(120, 120, 130, 255);
constexpr Color32 kDark(60, 60, 70, 255);
constexpr Color32 kWood(170, 112, 64, 255);
constexpr Color32 kChrome(196, 206, 218, 255);
constexpr Color32 kChromeDark(140, 152, 168, 255);
// Alpha 200 instead of 255 lets what stands behind the water show through a little.
constexpr Color32 kWater(150, 206, 250, 200);
constexpr Color32 kBrown(120, 80, 46, 255);
constexpr Color32 kBiscuit(222, 170, 96, 255);
constexpr Color32 kRibbon(236, 84, 140, 255);
constexpr Color32 kRibbonDark(196, 52, 108, 255);
constexpr Color32 kMint(120, 210, 190, 255);

// Ten backgrounds, twelve frames, twenty-three stickers: colours by number.
constexpr Color32 kSky[kBackgrounds] = {{150, 206, 240, 255}, {250, 196, 150, 255}, {180, 230, 170, 255}, {230, 180, 230, 255},
                                        {250, 240, 160, 255}, {170, 180, 240, 255}, {240, 170, 170, 255}, {160, 230, 220, 255},
                                        {220, 220, 220, 255}, {200, 170, 140, 255}};
// The cord of a number takes its colour from this table too, so a frame and its cord match.
constexpr Color32 kFrameColours[kFrames] = {{232, 190, 90, 255}, {220, 90, 120, 255}, {90, 160, 220, 255}, {110, 190, 100, 255},
                                            {160, 110, 210, 255}, {240, 150, 60, 255}, {250, 250, 250, 255}, {60, 60, 70, 255},
                                            {240, 130, 190, 255}, {70, 190, 190, 255}, {200, 60, 60, 255}, {170, 112, 64, 255}};
// Six colours serve 23 stickers and seven coloured filter icons, so both index it modulo 6.
constexpr Color32 kStickerColours[6] = {{240, 80, 110, 255}, {250, 200, 60, 255}, {90, 180, 240, 255},
                                        {120, 200, 90, 255}, {180, 110, 230, 255}, {250, 140, 60, 255}};

using TemplateNodes::Numbered;
// The name carries its subfolder but no extension: "Object/Obj_P154_Card" gives
// "Contents/P154Hair/Textures/Object/Obj_P154_Card.png". Pictures writes under the same call that
// the templates refer with, so the two paths agree as long as the names do.
std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Prefab(const std::string& name) { return std::string(kPrefabs) + name + ".prefab"; }
// An indent of one space and a closing line break keep the written files readable and easy to
// compare.
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
// The path of a toy that stands in the scene, while a toy made from a template goes by its
// prefab's path. DesignerObjects builds its records' paths with the same call.
std::string ScenePath(const std::string& scene, const std::string& name) { return scene + "/" + name; }
// The component that makes a node a toy. `_path` is the toy's identity and has to equal the "Path"
// of its record in DesignerObjects, where it has one.
json Object(const std::string& variety, const std::string& subvariety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false}};
  // Empty configs are left out altogether, so a toy without special rules has no `_configs` key;
  // the shower's head is one such toy.
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
// For toys that keep their place: the booth, the wall frame, the dog, the shelves and the other
// wall and floor pieces.
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
// A dog tool can be dragged and also takes part in contact, which is how it differs from the
// configs of Giver below.
json Tool() { return {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}; }
json V3(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

// ---- pictures -----------------------------------------------------------------------------------

void Background(PictureCanvas& c, int n) {
  // `n` runs from 1 to 10 and the table from 0, hence n - 1. The sun moves 8 to the right with
  // each number, from 28 to 100 on a canvas 120 wide. The four hills are centred on the lower
  // edge, so their upper halves show, and they are 22, 26 or 30 high by (n + i) % 3: for n = 1 the
  // first is 22 + 1 * 4 = 26. Their colour is the sky's with red and blue halved and green at
  // three quarters.
  const Color32 sky = kSky[n - 1];
  c.Fill(sky);
  c.Ellipse(20.0f + 8 * n, 22, 12, 12, Color32(255, 250, 220, 255));
  for (int i = 0; i < 4; ++i) c.Ellipse(15.0f + i * 30, 90, 26, 22 + (n + i) % 3 * 4, Color32(sky.r / 2, sky.g * 3 / 4, sky.b / 2, 255));
}
void FramePicture(PictureCanvas& c, int n) {
  c.Fill(kClear);
  // The bars are 8 wide on a canvas of 130 by 100, which leaves an opening of 114 by 84. The
  // background is 120 by 90, so the frame covers its edge by 3 on every side and no gap shows
  // between them.
  const Color32 f = kFrameColours[n - 1];
  c.Rect(0, 0, 130, 8, f);
  c.Rect(0, 92, 130, 100, f);
  c.Rect(0, 0, 8, 100, f);
  c.Rect(122, 0, 130, 100, f);
  // Bit by bit over i: odd numbers go right and even ones left, the first two to the upper corners
  // and the last two to the lower ones.
  for (int i = 0; i < 4; ++i) c.Ellipse(i % 2 ? 126.0f : 4.0f, i < 2 ? 4.0f : 96.0f, 6, 6, kWhite);
}
void Cord(PictureCanvas& c, int n) {
  c.Fill(kClear);
  c.Rect(5, 0, 7, 30, kGrey);
  c.Ellipse(6, 34, 6, 6, kFrameColours[n - 1]);
}
void FilterIcon(PictureCanvas& c, int n) {
  c.Fill(kClear);
  c.Ellipse(10, 10, 9, 9, kWhite);
  // The grey icon of number 0 is a case of its own because (0 - 1) % 6 is -1 in C++ and would read
  // before the table. Numbers 1 to 6 take the six colours in turn and 7 starts again with the
  // first.
  c.Ellipse(10, 10, 6, 6, n == 0 ? kGrey : kStickerColours[(n - 1) % 6]);
}
void Sticker(PictureCanvas& c, int n) {
  c.Fill(kClear);
  // Colour and shape step separately, modulo 6 and modulo 4, so a pair comes back after 12
  // numbers. Sticker 8 has colour index 7 % 6 = 1, the yellow, and shape 7 % 4 = 3, the badge;
  // sticker 13 looks like sticker 1.
  const Color32 colour = kStickerColours[(n - 1) % 6];
  switch ((n - 1) % 4) {
    case 0:  // a star
      c.Triangle(13, 1, 4, 24, 22, 24, colour);
      c.Triangle(1, 9, 25, 9, 13, 22, colour);
      break;
    case 1:  // a heart
      c.Ellipse(8, 9, 7, 7, colour);
      c.Ellipse(18, 9, 7, 7, colour);
      c.Triangle(1, 11, 25, 11, 13, 25, colour);
      break;
    case 2:  // a flower
      // The petals lie around the middle at 13: k = 0 left, 1 above, 2 right and 3 below. The gold
      // centre is drawn after them so that it covers where they meet.
      for (int k = 0; k < 4; ++k) c.Ellipse(k % 2 ? 13.0f : (k ? 20.0f : 6.0f), k % 2 ? (k == 1 ? 6.0f : 20.0f) : 13.0f, 6, 6, colour);
      c.Ellipse(13, 13, 4, 4, kGold);
      break;
    default:  // a round badge
      c.Ellipse(13, 13, 12, 12, colour);
      c.Ellipse(13, 13, 7, 7, kWhite);
  }
}
void Cabinet(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 160, 200, 14, kCabinet);
  // The dark window is 132 by 100, just wide enough for the photo frame of 130 by 100 that Booth
  // hangs over it.
  c.Rect(14, 30, 146, 130, kCabinetDark);
  c.Rect(0, 150, 160, 200, kCabinetDark);
  c.Rect(20, 6, 140, 22, kGold);
}
void ButtonLook(PictureCanvas& c, Color32 colour, bool pressed) {
  c.Fill(kClear);
  // The pressed look sits 2 lower and at half the brightness on a canvas of the same size, so
  // changing from one picture to the other moves the button and not its node.
  c.Ellipse(10, pressed ? 11.0f : 9.0f, 9, 9, pressed ? Color32(colour.r / 2, colour.g / 2, colour.b / 2, 255) : colour);
  c.Ellipse(10, pressed ? 11.0f : 9.0f, 4, 4, kWhite);
}
void WallFrame(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 100, 80, kWood);
  // The pale opening is 84 by 64 and gives the Inside collider of WallPhotoFrame its 0.84 by 0.64.
  c.Rect(8, 8, 92, 72, Color32(250, 236, 220, 255));
}
void Comb(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 50, 10, 4, Color32(90, 150, 230, 255));
  // Ten teeth, 2 wide and 4.6 apart, run from 3 to 46.4 and so end inside the back, which is 50
  // wide.
  for (int i = 0; i < 10; ++i) c.Rect(3.0f + i * 4.6f, 10, 5.0f + i * 4.6f, 22, Color32(90, 150, 230, 255));
}
void Tray(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 70, 16, 5, kGold);
}
// The dog's coats: clean and white, combed and smooth, blown and fluffy.
void DogLook(PictureCanvas& c, int look) {
  c.Fill(kClear);
  // Looks 1 and 2 have their own coats and other numbers take the pink one, but the puff belongs
  // to 3 alone. It widens the body, head and tail while the legs, eye and nose stay put, so the
  // slots and animations fit the three looks alike.
  const Color32 coat = look == 1 ? Color32(250, 250, 246, 255) : look == 2 ? Color32(226, 176, 120, 255) : Color32(246, 200, 220, 255);
  const float puff = look == 3 ? 8.0f : 0.0f;
  c.Ellipse(60, 58, 40 + puff, 22 + puff, coat);
  c.Ellipse(98, 34, 18 + puff / 2, 17 + puff / 2, coat);
  // The ear is drawn after the head and in three quarters of the coat's brightness, or it would
  // vanish into the head.
  c.Ellipse(108, 24, 6, 10, Color32(coat.r * 3 / 4, coat.g * 3 / 4, coat.b * 3 / 4, 255));
  c.Ellipse(104, 32, 3, 3, kDark);
  c.Ellipse(114, 38, 3, 2, kDark);
  for (float x : {32.0f, 48.0f, 74.0f, 88.0f}) c.Rect(x, 70, x + 8, 90, coat);
  c.Ellipse(18, 46, 8 + puff, 5 + puff / 2, coat);
  if (look == 2)
    for (int i = 0; i < 5; ++i) c.Bar(30.0f + i * 12, 48, 36.0f + i * 12, 66, 2, Color32(190, 140, 90, 255));
  if (look == 3)
    for (int i = 0; i < 6; ++i) c.Ellipse(26.0f + i * 14, 38, 6, 6, Color32(255, 226, 240, 255));
}

// The dog's shower: the bracket on the wall, the head and its water.
void ShowerHolder(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(12, 0, 28, 70, 6, kChrome);
  c.RoundedRect(2, 22, 38, 34, 5, kChromeDark);
}
void ShowerHead(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(15, 0, 25, 22, 4, kChromeDark);
  c.Ellipse(20, 26, 19, 9, kChrome);
  for (int i = 0; i < 5; ++i) c.Ellipse(8.0f + i * 6, 30, 1.8f, 1.8f, kChromeDark);
}
void Water(PictureCanvas& c) {
  c.Fill(kClear);
  // Odd rows are shifted by 4, half the gap of 8 between drops, so the drops do not stand in
  // straight columns.
  for (int i = 0; i < 7; ++i)
    for (int row = 0; row < 5; ++row) c.Ellipse(6.0f + i * 8 + row % 2 * 4, 8.0f + row * 17, 2.2f, 5, kWater);
}
// The blower, the soap and the shelf they wait on.
void Blower(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(18, 14, 16, 13, kMint);
  c.Rect(30, 8, 48, 20, kMint);
  c.Ellipse(18, 14, 7, 6, kWhite);
  c.RoundedRect(12, 22, 24, 44, 4, Color32(80, 170, 150, 255));
}
void Soap(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 8, 36, 24, 6, Color32(250, 214, 120, 255));
  for (float x : {6.0f, 16.0f, 26.0f}) c.Ellipse(x, 6, 4, 4, Color32(230, 240, 252, 255));
}
void Shelf(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 110, 10, 3, kWood);
  c.Rect(10, 10, 16, 18, kBrown);
  c.Rect(94, 10, 100, 18, kBrown);
}
// What the dog wears: a bow on its head (its tails hang behind the ear), glasses, a collar with a
// bell, and a ribbon for the tail.
void Bow(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(2, 2, 2, 22, 16, 12, kRibbon);
  c.Triangle(30, 2, 30, 22, 16, 12, kRibbon);
  c.Ellipse(16, 12, 5, 5, kRibbonDark);
}
void BowTails(PictureCanvas& c) {
  // The tails are a picture apart from the bow so that they can be sorted behind the dog while the
  // bow stays in front of it.
  c.Fill(kClear);
  c.Bar(10, 2, 4, 20, 4, kRibbonDark);
  c.Bar(14, 2, 20, 20, 4, kRibbonDark);
}
void Glasses(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(9, 9, 8, 8, kDark);
  c.Ellipse(27, 9, 8, 8, kDark);
  c.Ellipse(9, 9, 5.5f, 5.5f, Color32(190, 230, 250, 255));
  c.Ellipse(27, 9, 5.5f, 5.5f, Color32(190, 230, 250, 255));
  c.Rect(16, 7, 20, 10, kDark);
}
void Collar(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 2, 34, 10, 4, Color32(90, 150, 230, 255));
  c.Ellipse(17, 14, 5, 5, kGold);
}
void TailBow(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(1, 1, 1, 17, 12, 9, kGold);
  c.Triangle(23, 1, 23, 17, 12, 9, kGold);
  c.Ellipse(12, 9, 4, 4, Color32(240, 150, 60, 255));
}
// The dog's food: a bone biscuit and its bowl; and what the dog leaves after two meals.
void Biscuit(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(8, 5, 30, 11, kBiscuit);
  for (float x : {5.0f, 33.0f})
    for (float y : {4.0f, 12.0f}) c.Ellipse(x, y, 4.5f, 4.5f, kBiscuit);
}
void Bowl(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(40, 8, 38, 7, Color32(236, 90, 90, 255));
  c.Triangle(4, 8, 76, 8, 40, 8, kClear);
  c.RoundedRect(6, 8, 74, 26, 8, Color32(220, 70, 80, 255));
  c.Rect(10, 10, 70, 13, Color32(250, 140, 140, 255));
}
void Droppings(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(16, 17, 14, 5, kBrown);
  c.Ellipse(16, 12, 10, 5, kBrown);
  c.Ellipse(16, 6, 5, 4, Color32(150, 104, 64, 255));
}
// The card holder on the wall and its cards, each a little salon card with a comb and a heart.
void CardHolder(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 14, 44, 40, 5, kCabinet);
  c.Rect(4, 14, 40, 18, kCabinetDark);
}
void Card(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 36, 24, 3, kWhite);
  c.Rect(0, 0, 36, 6, kCabinet);
  c.Ellipse(10, 15, 4, 4, kRibbon);
  c.Rect(18, 12, 32, 14, kGrey);
  c.Rect(18, 17, 28, 19, kGrey);
}
// The billboard's frame and its three pictures: a bottle of shampoo, scissors, a happy dog.
void Billboard(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 110, 70, 8, kCabinetDark);
  c.Rect(50, 70, 60, 76, kGrey);
}
void Advert(PictureCanvas& c, int n) {
  // One ground colour per advert, indexed by n - 1, so a higher kAdverts needs another colour here
  // as well as its own case below.
  const Color32 ground[3] = {Color32(200, 236, 250, 255), Color32(252, 240, 200, 255), Color32(220, 246, 214, 255)};
  c.Fill(ground[n - 1]);
  switch (n) {
    case 1:
      c.RoundedRect(38, 14, 62, 54, 6, kRibbon);
      c.Rect(45, 6, 55, 14, kChromeDark);
      for (float x : {24.0f, 76.0f}) c.Ellipse(x, 20, 5, 5, kWhite);
      break;
    case 2:
      c.Bar(30, 12, 70, 48, 4, kChromeDark);
      c.Bar(70, 12, 30, 48, 4, kChromeDark);
      c.Ellipse(27, 52, 7, 7, kRibbon);
      c.Ellipse(73, 52, 7, 7, kRibbon);
      break;
    default:
      c.Ellipse(44, 38, 22, 13, Color32(250, 250, 246, 255));
      c.Ellipse(66, 26, 11, 10, Color32(250, 250, 246, 255));
      c.Ellipse(70, 24, 2, 2, kDark);
      c.Ellipse(20, 16, 5, 5, kRibbon);
      c.Ellipse(84, 50, 4, 4, kGold);
  }
}

// A picture to be made: the file's path, the size in the units its function draws in and the scale
// that turns these into pixels. Booth buttons are drawn 20 by 20 at scale 3, which makes 60 by 60
// pixels.
struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
  float scale;
};

// The table is built on the first call and kept for the program's life, so the returned reference
// stays valid. It has to lie above the toy builders: CardHolder is also the name of a function
// further down that returns json, and with both in view the plain name in the table would be
// ambiguous for std::function.
const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> list;
    // The lambdas here capture `n` by value because they run long after the loop has ended.
    for (int n = 1; n <= kBackgrounds; ++n)
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoBg_%03d", n)), 120, 90, [n](PictureCanvas& c) { Background(c, n); }, 2.0f});
    for (int n = 1; n <= kFrames; ++n) {
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoFrame_%03d", n)), 130, 100, [n](PictureCanvas& c) { FramePicture(c, n); }, 2.0f});
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoFrameCord_%03d", n)), 12, 40, [n](PictureCanvas& c) { Cord(c, n); }, 2.0f});
    }
    for (int n = 0; n < kFilters; ++n)
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoBoothBtn_001_006_icon%03d", n)), 20, 20, [n](PictureCanvas& c) { FilterIcon(c, n); }, 3.0f});
    for (int n = 1; n <= kStickers; ++n)
      list.push_back({Tex(Numbered("Object/PhotoSticker/Bu_P154_PhotoSticker_%03d", n)), 26, 26, [n](PictureCanvas& c) { Sticker(c, n); }, 3.0f});
    list.push_back({Tex("Object/Obj_P154_PhotoBooth"), 160, 200, Cabinet, 2.0f});
    list.push_back({Tex("Object/Obj_P154_BoothButton_001"), 20, 20, [](PictureCanvas& c) { ButtonLook(c, kGold, false); }, 3.0f});
    list.push_back({Tex("Object/Obj_P154_BoothButton_002"), 20, 20, [](PictureCanvas& c) { ButtonLook(c, kGold, true); }, 3.0f});
    list.push_back({Tex("Object/Obj_P154_PhotoFrame"), 100, 80, WallFrame, 2.0f});
    list.push_back({Tex("Object/Obj_P154_PhotoTray"), 70, 16, Tray, 2.0f});
    list.push_back({Tex("Object/Obj_P154_DogComb"), 50, 22, Comb, 3.0f});
    // These functions take nothing but the canvas, so they stand in the table by name without a
    // lambda.
    for (const Drawn& d : std::vector<Drawn>{{Tex("Object/Obj_P154_Shower"), 40, 70, ShowerHolder, 3.0f},
                                             {Tex("Object/Obj_P154_ShowerHead"), 40, 36, ShowerHead, 3.0f},
                                             {Tex("Object/Obj_P154_ShowerWater"), 60, 90, Water, 2.0f},
                                             {Tex("Object/Obj_P154_DogBlower"), 48, 44, Blower, 3.0f},
                                             {Tex("Object/Obj_P154_DogSoap"), 36, 24, Soap, 3.0f},
                                             {Tex("Object/Obj_P154_DogShelf"), 110, 18, Shelf, 2.0f},
                                             {Tex("Object/Obj_P154_DogBow"), 32, 24, Bow, 3.0f},
                                             {Tex("Object/Obj_P154_DogBowTails"), 24, 22, BowTails, 3.0f},
                                             {Tex("Object/Obj_P154_DogGlasses"), 36, 18, Glasses, 3.0f},
                                             {Tex("Object/Obj_P154_DogCollar"), 34, 20, Collar, 3.0f},
                                             {Tex("Object/Obj_P154_DogTailBow"), 24, 18, TailBow, 3.0f},
                                             {Tex("Object/Obj_P154_DogBiscuit"), 38, 16, Biscuit, 3.0f},
                                             {Tex("Object/Obj_P154_DogBowl"), 80, 28, Bowl, 2.0f},
                                             {Tex("Object/Obj_P154_DogPoop"), 32, 22, Droppings, 3.0f},
                                             {Tex("Object/Obj_P154_CardHolder"), 44, 40, CardHolder, 3.0f},
                                             {Tex("Object/Obj_P154_Card"), 36, 24, Card, 3.0f},
                                             {Tex("Object/Obj_P154_Billboard"), 110, 76, Billboard, 2.0f}})
      list.push_back(d);
    for (int n = 1; n <= kAdverts; ++n)
      list.push_back({Tex(Numbered("Object/Obj_P154_Advert_%03d", n)), 100, 60, [n](PictureCanvas& c) { Advert(c, n); }, 2.0f});
    return list;
  }();
  return all;
}

// A picture sheet of one picture drawn at `scale`, shown at its layout size.
std::string Dyn(const std::string& picture, int width, int height, float scale) {
  // The sprite's name is what stands between the last slash and the last dot:
  // ".../Build/Bu_P154_PhotoBg_001.png" gives "Bu_P154_PhotoBg_001".
  const std::string name = picture.substr(picture.rfind('/') + 1, picture.rfind('.') - picture.rfind('/') - 1);
  // From here on width and height are pixels. The pixels per unit grow by the same scale, so the
  // shown size does not depend on it: 120 by 90 at scale 2 is 240 by 180 pixels at 200 per unit,
  // which is 1.2 by 0.9 units.
  width = static_cast<int>(width * scale);
  height = static_cast<int>(height * scale);
  return Dump({{"width", width}, {"height", height}, {"originWidth", width}, {"originHeight", height}, {"pixelsPerUnit", 100.0f * scale},
               {"spriteInfos", json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}}}})},
               {"texture", picture}});
}

// ---- the dog's skeletons -------------------------------------------------------------------------

std::vector<SkeletonPages::Page> DogPages(int look) {
  // One page per look, named after it. Both DogSkeleton and Files call this, so the skeleton and
  // the written page share one name and size.
  return {{Numbered("Dog%03d", look), 130, 92, [look](PictureCanvas& c) { DogLook(c, look); }}};
}
std::string DogSkeleton(int look) {
  // The three looks share their bone, slot, attachment and animation names and differ in the page
  // alone. That lets a single animator serve them and a change of coat keep its animations. The 46
  // in the region is half the page's height of 92, so the two change together.
  const std::vector<SkeletonPages::Page> pages = DogPages(look);
  json skeleton = {{"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("body", "root", 0, 0)})},
                   {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "dogBody"}}})},
                   {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{"dogBody", SkeletonPages::Region(pages[0], 0, 46)}}}}}}})}};
  json& animations = skeleton["animations"];
  // A key is a time followed by x and y. First and last keys are equal, so the loop joins without
  // a jump.
  animations["aniIdle"]["bones"]["body"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {1.0f, 0, 2}, {2.0f, 0, 0}});
  // Eating nods down to the bowl; pooping squats; a new coat makes the dog hop and shake.
  animations["aniEat"]["bones"]["body"]["rotate"] = SkeletonPages::Rotate({{0.0f, 0}, {0.3f, -6}, {0.6f, 0}, {0.9f, -6}, {1.2f, 0}});
  animations["aniShit"]["bones"]["body"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {0.3f, 0, -6}, {0.9f, 0, -6}, {1.2f, 0, 0}});
  // The hop takes the first 0.4 seconds and the shake starts where it ends, so the two parts of
  // the change follow each other.
  animations["aniChange001"]["bones"]["body"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {0.2f, 0, 10}, {0.4f, 0, 0}});
  animations["aniChange001"]["bones"]["body"]["rotate"] = SkeletonPages::Rotate({{0.4f, 0}, {0.55f, 4}, {0.7f, -4}, {0.85f, 0}});
  // Two equal keys hold the dog 4 higher for as long as the clip loops.
  animations["aniDrag"]["bones"]["body"]["translate"] = SkeletonPages::Move({{0.0f, 0, 4}, {1.0f, 0, 4}});
  return SkeletonPages::Asset("P154Hair/Dog", pages, skeleton);
}
struct DogClip {
  const char* name;
  float length;
  bool loop;
};
// Each length is the time of the last key of that animation in DogSkeleton: 0.85 is where the
// shake of aniChange001 comes to rest. A longer animation needs its length raised here, or its end
// is cut off. Idle and drag loop, the other three play once.
constexpr DogClip kDogClips[] = {{"aniIdle", 2.0f, true}, {"aniEat", 1.2f, false}, {"aniShit", 1.2f, false},
                                 {"aniChange001", 0.85f, false}, {"aniDrag", 1.0f, true}};
std::string DogAnimator() {
  json states = json::array(), clips = json::array();
  for (const DogClip& clip : kDogClips) {
    // State and clip carry the same name, and that name is the skeleton's animation as well.
    states.push_back({{"name", clip.name}, {"clip", clip.name}});
    clips.push_back({{"name", clip.name}, {"length", clip.length}, {"loop", clip.loop}});
  }
  // The controller has neither parameters nor transitions, so nothing in it leads from one state
  // to another. json::array() is spelled out because a default json value would be written as null
  // instead of an empty list.
  const json controller = {{"parameters", json::array()},
                           {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", "aniIdle"}, {"states", states}}})},
                           {"animationClips", clips}};
  return controller.dump(1) + "\n";
}
// Files writes the skeletons under these paths and Dog starts with look 1, so the numbers have to
// stay 1 to 3 in both.
std::string DogData(int look) { return Numbered("Spines/P154Hair/Dog/Dog%03d_SkeletonData.asset", look); }

// ---- templates ----------------------------------------------------------------------------------

json Picture(const std::string& name, json at, const std::string& picture, int order) {
  // A child that only shows a sprite. Having no collider, it leaves touches to the node above it.
  return Placed(name, std::move(at), json::array({SpriteOf(picture, order)}));
}

std::string StickerTemplate(int n) {
  const std::string name = Numbered("Bu_P154_PhotoSticker_%03d", n);
  // Colliders here are a hundredth of the drawn size, so a sticker of 26 by 26 gets 0.26 by 0.26.
  // Order 14 lies between the booth's background at 5 and its frame at 15, so a sticker covers the
  // scene but slips under the frame.
  json body = Placed("Body", At(0, 0), json::array({BoxCollider(0.26f, 0.26f), SlotOf({{"_isMain", true}})}),
                     json::array({Picture("Picture", At(0, 0), Tex("Object/PhotoSticker/" + name), 14)}));
  return Dump(Placed(name, At(0, 0), json::array({Object("Sticker", "", Prefab("PhotoSticker/" + name), {{"drag", {{"isGiver", true}}}})}),
                     json::array({body})));
}

// A sprite renderer that its toy fills.
json EmptySprite(int order) { return {{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}; }

std::string PhotoTemplate() {
  // The main slot is raised by 0.26, half of its height of 0.52, so the photo stands on its
  // origin. Both sprites start empty and are ordered with the frame over the picture.
  json main = Placed("Main", At(0, 0.26f), json::array({BoxCollider(0.66f, 0.52f), SlotOf({{"_isMain", true}})}),
                     json::array({Placed("Picture", At(0, 0, -0.001f), json::array({EmptySprite(12)})),
                                  Placed("Frame", At(0, 0, -0.002f), json::array({EmptySprite(13)}))}));
  // Index 1 is the Frame, so the order of the two children above matters. At half size the frame
  // picture of 1.3 by 1.0 becomes 0.65 by 0.5 and just fits the collider.
  main["children"][1]["transform"]["localScale"] = V3(0.5f, 0.5f, 1);
  // The nodes are named from the photo's own root, unlike in the scene toys, whose fields use full
  // paths from AnchorWorld. 60 by 45 has the 4 to 3 shape of the booth camera's 240 by 180, so the
  // shot is not stretched.
  const json photo = {{"type", "P004.CustomActionPhoto"},
                      {"fields", {{"photoSp", "Main/Picture"}, {"FrameSp", "Main/Frame"}, {"pWidth", 60}, {"pHeight", 45},
                                  {"FolderPath", "P154"}, {"mainSlot", "Main"}}}};
  return Dump(Placed("Obj_P154_Photo", At(0, 0), json::array({Object("Photo", "", Prefab("Obj_P154_Photo"), {{"drag", {{"isGiver", true}}}}), photo}),
                     json::array({main})));
}

std::string CombTemplate() {
  // Raised by half the comb's height of 0.22, so that it lies on the floor at its origin.
  json body = Placed("Body", At(0, 0.11f), json::array({BoxCollider(0.5f, 0.22f), SlotOf({{"_isMain", true}})}),
                     json::array({Picture("Picture", At(0, 0), Tex("Object/Obj_P154_DogComb"), 11)}));
  return Dump(Placed("Obj_P154_DogComb", At(0, 0), json::array({Object("DogTool", "Comb", ContentSalonToys::kCombPath, Tool())}), json::array({body})));
}

json Burst(Color32 colour, int count) {
  TemplateNodes::Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.speed = 0.8f;
  // Far above the highest order of the toys here, the booth frame's 15, so the sparks fly in front
  // of them.
  dots.order = 60;
  return Placed("Burst", At(0, 0), TemplateNodes::ParticleDots(dots));
}

// ---- the room's toys ----------------------------------------------------------------------------

// The booth at the left: the stage (background, stickers) in its window, the frame around it, the
// cord at its side, the buttons below and the tray the photos drop into; its camera looks at where
// the stage goes for the shot.
json Booth(const std::string& scene) {
  // The fields further down name their nodes by full path from here, so a renamed child needs its
  // path changed there too.
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kBoothName;
  json buttons = json::array();
  json children = json::array();
  // Places of the eight buttons by number. The third, 0.72, belongs to the cord, which hangs
  // higher up at the side, while the others share one row at 0.32.
  const float xs[8] = {-0.62f, -0.44f, 0.72f, -0.18f, 0.02f, 0.28f, 0.52f, 0.68f};
  for (int i = 0; i < 8; ++i) {
    const std::string name = Numbered("Button%d", i);
    buttons.push_back(root + "/" + name);
    // The cord is pulled and not pressed: it has a taller collider and its own picture, without
    // the Raised and Pressed pair or the component that switches between them. It still goes into
    // `buttons` first, so the list's index stays the button's number.
    if (i == 2) {
      children.push_back(Placed(name, At(xs[i], 1.78f, -0.03f), json::array({BoxCollider(0.2f, 0.4f), SlotOf()}),
                                json::array({Picture("Cord", At(0, -0.1f), Tex("Build/Bu_P154_PhotoFrameCord_001"), 8)})));
      continue;
    }
    json components = json::array({BoxCollider(0.2f, 0.2f), SlotOf(), {{"type", "SwitchActiveChild"}, {"fields", {{"autoStart", false}}}}});
    // Button 4 carries the filter's icon on its own node at order 9, above its Raised and Pressed
    // pictures at 8, so the icon stays visible in both states.
    if (i == 4) components.push_back(SpriteOf(Tex("Build/Bu_P154_PhotoBoothBtn_001_006_icon000"), 9));
    json pressed = Picture("Pressed", At(0, 0), Tex("Object/Obj_P154_BoothButton_002"), 8);
    // Raised is the first child and the only active one at the start; with both active the two
    // looks would lie over each other.
    pressed["active"] = false;
    children.push_back(Placed(name, At(xs[i], 0.32f, -0.03f), components,
                              json::array({Picture("Raised", At(0, 0), Tex("Object/Obj_P154_BoothButton_001"), 8), pressed})));
  }
  // The stickers' slot is as large as the background picture, 1.2 by 0.9, and takes up to 60 of
  // them. It hangs under Stage, so the stickers travel with the stage when it is moved for the
  // shot.
  json deco = Placed("Deco", At(0, 0, -0.01f),
                     json::array({BoxCollider(1.2f, 0.9f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 60},
                                                                 {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  children.push_back(Placed("BG", At(0, 1.25f, -0.005f), json::array({SpriteOf(Tex("Build/Bu_P154_PhotoBg_001"), 5)})));
  children.push_back(Placed("Stage", At(0, 1.25f, -0.01f), json::array({SlotOf({{"_slotTag", 0}})}), json::array({deco})));
  // Smaller than the background by 0.1 on each side, at the same middle as the stage.
  children.push_back(Placed("DecoArea", At(0, 1.25f, -0.01f), json::array({BoxCollider(1.0f, 0.7f)})));
  // Nearer to the viewer than the stage and its stickers, and with the higher order of 15, so the
  // frame's bars cover sticker edges.
  children.push_back(Placed("Frame", At(0, 1.25f, -0.04f), json::array({SpriteOf(Tex("Build/Bu_P154_PhotoFrame_001"), 15)})));
  children.push_back(Placed("Output", At(1.12f, 0.25f, -0.02f),
                            json::array({BoxCollider(0.7f, 0.3f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 9},
                                                                        {"_configs", {{"place", {{"isLimitWidth", false}}}}}}),
                                         SpriteOf(Tex("Object/Obj_P154_PhotoTray"), 4)})));
  // The camera's half height of 0.45 takes in 0.9 units, and at 240 by 180 its width is 1.2,
  // exactly the background's size. It stands at the stage's height, 1000 to the side, so the room
  // does not get into the shot, and stays inactive until a picture is wanted.
  json eye = Placed("BoothCamera", At(1000, 1.25f, -10),
                    json::array({{{"type", "Camera"}, {"fields", {{"orthographic", true}, {"orthographicSize", 0.45}, {"depth", -5},
                                                                  {"backgroundColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}}}},
                                 {{"type", "CameraSnapshot"}, {"fields", {{"renderTextureSizeFollowScreen", false}, {"renderTextureWidth", 240},
                                                                          {"renderTextureHeight", 180}}}}}));
  eye["active"] = false;
  children.push_back(eye);
  // The body is put in front of the children already gathered, so Button0 is the child at index 1.
  // The fields go by path and do not depend on this.
  children.insert(children.begin(), Placed("Body", At(0, 1.0f), json::array({BoxCollider(1.6f, 2.0f), SlotOf({{"_isMain", true}}),
                                                                              SpriteOf(Tex("Object/Obj_P154_PhotoBooth"), 3)})));
  children.push_back(Placed("Sounds", At(0, 1.0f), json::array()));
  const json fields = {{"Container", root + "/Stage"}, {"PhotoContainer", root + "/Output"}, {"DecoContainer", root + "/Stage/Deco"},
                       {"Buttons", buttons}, {"DecoCollider", root + "/DecoArea"}, {"_sandobj", root}, {"BG", root + "/BG"},
                       {"Frame", root + "/Frame"}, {"SnapshotCamera", root + "/BoothCamera"}};
  // The position is written again in DesignerObjects, as it is for the other standing toys; the
  // two have to agree.
  return Placed(ContentSalonToys::kBoothName, At(kScreen - 2.3f, 0.45f, 0.8f),
                json::array({Object("PhotoBooth", "", ScenePath(scene, ContentSalonToys::kBoothName), Fixed()),
                             {{"type", "CustomActionPhotoBooth"}, {"fields", fields}}}),
                children);
}

// The frame on the wall above the middle: a photo put into it shows larger.
json WallPhotoFrame(const std::string& scene) {
  // The photo stands on its origin, so the Inside slot lies 0.3 below the middle. Enlarged by
  // 1.25, the photo's middle rises 0.26 * 1.25 = 0.325 and lands at 0.025, near the frame's
  // centre, and its frame of 0.65 by 0.5 grows to about 0.81 by 0.63, inside the opening of 0.84
  // by 0.64. The white list's "Photo" is the variety given in PhotoTemplate.
  return Placed(ContentSalonToys::kFrameName, At(kScreen - 0.6f, 2.55f, 0.8f),
                json::array({Object("PhotoFrame", "", ScenePath(scene, ContentSalonToys::kFrameName), Fixed()),
                             {{"type", "CustomActionAfterPlacePhotoFrame"}, {"fields", {{"Scale", V3(1.25f, 1.25f, 1)}}}}}),
                json::array({Placed("Body", At(0, 0), json::array({BoxCollider(1.0f, 0.8f), SlotOf({{"_isMain", true}}),
                                                                   SpriteOf(Tex("Object/Obj_P154_PhotoFrame"), 3)})),
                             Placed("Inside", At(0, -0.3f, -0.01f),
                                    json::array({BoxCollider(0.84f, 0.64f),
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}, {"list", {{"whiteList", json::array({"Photo"})}}}}}})}))}));
}

// Declared ahead because Dog uses it before its definition among the dog's things.
json Taking(const char* variety, int count);

// The dog on the floor right of the middle: tools held over it change its coat.
json Dog(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kDogName;
  // The spine hangs 0.4 below a body that is itself 0.4 up, so the skeleton's root falls on the
  // toy's origin, the floor under the paws. Its order of 6 is what accessories are sorted against:
  // 11 lies in front of the coat and 5 behind it.
  json spine = Placed("Spine", At(0, -0.4f, -0.001f), SkeletonPages::Components(DogData(1), ContentSalonToys::kDogAnimatorPath, 6));
  // The body's slot carries the animal's states, which play the skeleton.
  const json states = {{"type", "AnimalState"}, {"fields", {{"animalSkeleton", root + "/Body/Spine"}, {"isNeedInstantiatePrimaryMaterial", false}}}};
  json body = Placed("Body", At(0, 0.4f), json::array({BoxCollider(1.2f, 0.8f), SlotOf({{"_isMain", true}, {"_slotTag", 110}}), states}),
                     json::array({spine}));
  // Food brought to the muzzle is eaten; the accessories' places lie in front of the coat.
  auto slot = [](const char* name, float x, float y, float w, float h, json fields) {
    // Nearer than the body's collider and than the spine at -0.001. `fields` is the lambda's own
    // copy, so it can be moved on.
    return Placed(name, At(x, y, -0.01f), json::array({BoxCollider(w, h), SlotOf(std::move(fields))}));
  };
  // The places follow the drawing, whose middle is column 65: the eye at column 104 gives (104 -
  // 65) / 100 = 0.39 for ContainerEye. The white lists have to match the varieties in
  // kAccessories. The tail has two places for up to two ribbons each, and the droppings appear at
  // -0.55, behind the dog, which looks to the right.
  json children = json::array({body, slot("Mouth", 0.48f, 0.47f, 0.26f, 0.2f, {{"_slotTag", 5}}),
                               slot("ContainerHead", 0.3f, 0.8f, 0.3f, 0.24f, Taking("DogHeadwear", 1)),
                               slot("ContainerEye", 0.39f, 0.65f, 0.24f, 0.14f, Taking("DogGlasses", 1)),
                               slot("ContainerNeck", 0.18f, 0.45f, 0.22f, 0.22f, Taking("DogCollar", 1)),
                               slot("ContainerTail001", -0.48f, 0.5f, 0.26f, 0.26f, Taking("DogTailBow", 2)),
                               slot("ContainerTail002", -0.25f, 0.64f, 0.26f, 0.18f, Taking("DogTailBow", 2)),
                               Placed("ShitPos", At(-0.55f, 0.1f), json::array()), Placed("Sounds", At(0, 0.4f), json::array())});
  const json fields = {{"sandboxObject", root}, {"mainSlot", root + "/Body"}, {"skeleton", root + "/Body/Spine"}, {"dogName", "Dog"},
                       {"shitPath", ContentSalonToys::kDroppingsPath}, {"shitPos", root + "/ShitPos"}, {"shitSound", "P154Hair_DogPoop"}};
  return Placed(ContentSalonToys::kDogName, At(kScreen + 0.7f, 0.3f, 0.5f),
                json::array({Object("Animal", "Dog", ScenePath(scene, ContentSalonToys::kDogName), Fixed()), {{"type", "CustomActionAnimal"}},
                             {{"type", "CustomActionAfterOperateDog"}, {"fields", fields}}}),
                children);
}

// ---- the dog's things -----------------------------------------------------------------------------

// A small toy that is dragged by its picture: its main slot, collider and picture in one "Body".
// `lift` raises the toy above its origin, the point it stands on when it lies on the floor.
json SmallBody(float w, float h, const std::string& picture, int order, json extra, float lift) {
  // The picture comes first and the extras after it. `extra` is passed by value, so its children
  // can be moved out; an empty array adds none.
  json children = json::array({Picture("Picture", At(0, 0), picture, order)});
  for (json& child : extra) children.push_back(std::move(child));
  return Placed("Body", At(0, lift), json::array({BoxCollider(w, h), SlotOf({{"_isMain", true}})}), children);
}
std::string SmallTemplate(const std::string& name, const std::string& variety, const std::string& subvariety, json configs,
                          float w, float h, json extra = json::array(), float lift = 0.0f) {
  // The template's name is also its picture's name under "Object/", so a new toy needs an entry of
  // that name in Pictures.
  return Dump(Placed(name, At(0, 0), json::array({Object(variety, subvariety, Prefab(name), std::move(configs))}),
                     json::array({SmallBody(w, h, Tex("Object/" + name), 11, std::move(extra), lift)})));
}
// A small toy kept in a holder's slot: it stands at the slot's own depth, so its touch collider lies
// a little in front of it, and a press finds the toy before the holder.
std::string HeldTemplate(const std::string& name, const std::string& variety, json configs, float w, float h) {
  // Body has no collider of its own; its slot points to Area instead, by a path that starts at the
  // toy's root. Renaming either node without this path would leave the toy without a touch area.
  json body = Placed("Body", At(0, 0), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
                     json::array({Picture("Picture", At(0, 0), Tex("Object/" + name), 11),
                                  Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(w, h)}))}));
  return Dump(Placed(name, At(0, 0), json::array({Object(variety, "", Prefab(name), std::move(configs))}), json::array({body})));
}
json Giver() { return {{"drag", {{"isGiver", true}}}}; }
// Like Giver, with the feeding rules added. It is used for the biscuit, which the dog eats.
json Food() { return {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"pEat", true}}}}; }

// What the dog wears, where it sits on the dog and which slot takes it.
struct Accessory {
  // The name serves for template and picture alike, the variety has to be one that a slot of the
  // dog takes, and the size is a hundredth of the drawn one.
  const char* name;
  const char* variety;
  float w, h;
};
// DesignerObjects puts these on the shelf by index and holds four places for them, so a fifth row
// needs a fifth place there.
constexpr Accessory kAccessories[] = {{"Obj_P154_DogBow", "DogHeadwear", 0.32f, 0.24f},
                                      {"Obj_P154_DogGlasses", "DogGlasses", 0.36f, 0.18f},
                                      {"Obj_P154_DogCollar", "DogCollar", 0.34f, 0.2f},
                                      {"Obj_P154_DogTailBow", "DogTailBow", 0.24f, 0.18f}};

std::string AccessoryTemplate(const Accessory& a) {
  // Compared as std::string because == on two `const char*` would compare addresses. Order 5 is
  // just under the dog's 6, which puts the tails behind the coat while the bow itself, at 11,
  // stays in front.
  json extra = json::array();
  // The bow's tails go behind the dog's ear while it is worn.
  if (std::string(a.variety) == "DogHeadwear") extra.push_back(Picture("back", At(0.02f, -0.12f, 0.002f), Tex("Object/Obj_P154_DogBowTails"), 5));
  return SmallTemplate(a.name, a.variety, "", Giver(), a.w, a.h, std::move(extra));
}

// A slot that takes `count` things of one variety.
json Taking(const char* variety, int count) {
  // The white list holds the variety of the toys' Object component, not their template's name. A
  // thing of another variety is not on the list and the slot does not take it.
  return {{"_slotTag", 65}, {"_maxObjectCount", count},
          {"_configs", {{"list", {{"whiteList", json::array({variety})}}}, {"place", {{"isLimitWidth", false}, {"canQBounce", false}}}}}};
}

// The shower on the wall right of the dog: its bracket (a tap on it switches the water), the hose's
// outlet below it and the head resting in the bracket.
json Shower(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kShowerName;
  // The head hangs under Holder in the tree, and the fields use this full path. Its toy path, by
  // contrast, is the scene's path with the bare name.
  const std::string head = root + "/Holder/Obj_P154_ShowerHead";
  json hose = Placed("Hose", At(0, 0), json::array({{{"type", "LineRenderer"},
                                                      {"fields", {{"sortingOrder", 6}, {"color", {{"r", 0.55}, {"g", 0.6}, {"b", 0.68}, {"a", 1}}}}}}}));
  // The water is 0.9 high with its middle at -0.58, so it begins at -0.13, while the head reaches
  // down to -0.18. The overlap of 0.05 hides the seam.
  json water = Placed("Water", At(0, -0.58f), json::array({SpriteOf(Tex("Object/Obj_P154_ShowerWater"), 7), BoxCollider(0.6f, 0.9f)}));
  json headBody = Placed("Body", At(0, 0), json::array({BoxCollider(0.4f, 0.36f), SlotOf({{"_isMain", true}}), {{"type", "SandboxDragTrigger"}},
                                                        SpriteOf(Tex("Object/Obj_P154_ShowerHead"), 7)}));
  // Two bodies take part: mainSlot is the bracket's, which takes the tap, and sandboxDragTrigger
  // is the head's, which is dragged. The picture of the water and the area it reaches are one
  // node, so both fields name it.
  const json fields = {{"lineRenderer", root + "/Hose"}, {"containerTra", root + "/Holder"}, {"startPos", root + "/Outlet"},
                       {"particle", head + "/Water"}, {"mainSlot", root + "/Body"}, {"sandboxDragTrigger", head + "/Body"},
                       {"collider2D", head + "/Water"}, {"limitDis", 3.0f}, {"elongationSound", "P154Hair_ShowerOut"},
                       {"shortenSound", "P154Hair_ShowerIn"}};
  // No configs are given, so the head is not held fast as its bracket is by Fixed().
  json showerHead = Placed("Obj_P154_ShowerHead", At(0, 0),
                           json::array({Object("DogTool", "TelescopicShower", ScenePath(scene, "Obj_P154_ShowerHead")),
                                        {{"type", "CustomActionAfterDragTelescopicShower1"}, {"fields", fields}}}),
                           json::array({headBody, water}));
  return Placed(ContentSalonToys::kShowerName, At(kScreen + 1.0f, 2.5f, 0.6f),
                json::array({Object("Building", "", ScenePath(scene, ContentSalonToys::kShowerName), Fixed())}),
                json::array({Placed("Body", At(0, 0), json::array({BoxCollider(0.4f, 0.7f), SlotOf({{"_isMain", true}}),
                                                                    SpriteOf(Tex("Object/Obj_P154_Shower"), 4)})),
                             hose, Placed("Outlet", At(0, -0.3f), json::array()),
                             Placed("Holder", At(0, 0.05f, -0.01f), json::array(), json::array({showerHead}))}));
}

// A shelf on the wall right of the shower, its top a slot of `count` things. The shelves, the
// billboard, the card holder and the bowl keep clear of the screen's edges: a toy dragged near an
// edge pushes the view along.
json WallShelf(const std::string& scene, const char* name, float x, float y, int count) {
  // Without a white list the shelf takes things of different varieties, so tools and accessories
  // can be put on either one; only the count limits it.
  json any = {{"_slotTag", 65}, {"_maxObjectCount", count}, {"_configs", {{"place", {{"isLimitWidth", false}, {"canQBounce", false}}}}}};
  return Placed(name, At(x, y, 0.6f), json::array({Object("Building", "", ScenePath(scene, name), Fixed())}),
                json::array({Placed("Body", At(0, 0), json::array({BoxCollider(1.1f, 0.12f), SlotOf({{"_isMain", true}}),
                                                                    SpriteOf(Tex("Object/Obj_P154_DogShelf"), 3)})),
                             Placed("Top", At(0, 0.05f, -0.01f), json::array({BoxCollider(1.1f, 0.4f), SlotOf(any)}))}));
}

// The dog's bowl on the floor, between the booth and the dog.
json DogBowl(const std::string& scene) {
  // The slot takes six pieces of food while four lie in it at the start, so there is room to put
  // more back.
  return Placed(ContentSalonToys::kBowlName, At(kScreen - 0.45f, 0.24f, 0.4f),
                json::array({Object("Building", "", ScenePath(scene, ContentSalonToys::kBowlName), Fixed())}),
                json::array({Placed("Body", At(0, 0.14f), json::array({BoxCollider(0.8f, 0.28f), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Tex("Object/Obj_P154_DogBowl"), 5)})),
                             Placed("Bowl", At(0, 0.2f, -0.01f), json::array({BoxCollider(0.7f, 0.3f), SlotOf(Taking("DogFood", 6))}))}));
}

// The card holder on the wall between the frame and the shower: one card always waits in it.
json CardHolder(const std::string& scene) {
  // The component finds its slot by this path plus "/Pocket". The pocket takes two things of
  // variety "Card", the variety Files gives the card's template, and cards at order 11 are drawn
  // over the holder at 6.
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kCardHolderName;
  return Placed(ContentSalonToys::kCardHolderName, At(kScreen + 0.35f, 2.3f, 0.6f),
                json::array({Object("Building", "", ScenePath(scene, ContentSalonToys::kCardHolderName), Fixed()),
                             {{"type", "CustomActionAfterPlaceCard"}, {"fields", {{"container", root + "/Pocket"}}}}}),
                json::array({Placed("Body", At(0, 0), json::array({BoxCollider(0.44f, 0.4f), SlotOf({{"_isMain", true}}),
                                                                    SpriteOf(Tex("Object/Obj_P154_CardHolder"), 6)})),
                             Placed("Pocket", At(0, 0.12f, -0.01f), json::array({BoxCollider(0.44f, 0.4f), SlotOf(Taking("Card", 2))})),
                             Placed("Sounds", At(0, 0), json::array())}));
}

// The billboard high on the wall: its pictures take turns, a tap shows the next at once.
json BillboardToy(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kBillboardName;
  json pictures = json::array();
  for (int n = 1; n <= kAdverts; ++n) {
    json picture = Picture(Numbered("Advert%d", n), At(0, 0.04f, -0.001f), Tex(Numbered("Object/Obj_P154_Advert_%03d", n)), 4);
    // The first advert alone starts active, since the pictures lie in the same place and would
    // cover each other. The maxCount of 3 below repeats kAdverts and has to follow it.
    if (n > 1) picture["active"] = false;
    pictures.push_back(picture);
  }
  return Placed(ContentSalonToys::kBillboardName, At(kScreen + 1.85f, 2.45f, 0.7f),
                json::array({Object("Building", "", ScenePath(scene, ContentSalonToys::kBillboardName), Fixed()),
                             {{"type", "CustomActionAfterClickAdvertising"},
                              {"fields", {{"slot", root + "/Body"}, {"switchActiveChild", root + "/Pictures"}, {"maxCount", 3.0f}}}}}),
                json::array({Placed("Body", At(0, 0), json::array({BoxCollider(1.1f, 0.76f), SlotOf({{"_isMain", true}}),
                                                                    SpriteOf(Tex("Object/Obj_P154_Billboard"), 3)})),
                             Placed("Pictures", At(0, 0, -0.001f), json::array({{{"type", "SwitchActiveChild"}, {"fields", {{"autoStart", false}}}}}),
                                    pictures)}));
}

}  // namespace

// The two shelves come from one builder and differ in name, height and count: four things on the
// lower one for tools, six on the upper one for accessories.
std::vector<json> ContentSalonToys::SceneToys(const std::string& scenePath) {
  return {Booth(scenePath), WallPhotoFrame(scenePath), Dog(scenePath), Shower(scenePath),
          WallShelf(scenePath, kToolShelfName, kScreen + 1.85f, 1.2f, 4), WallShelf(scenePath, kAccessoryShelfName, kScreen + 1.85f, 1.72f, 6),
          DogBowl(scenePath), CardHolder(scenePath), BillboardToy(scenePath)};
}

std::vector<json> ContentSalonToys::DesignerObjects(const std::string& scenePath, const std::string& groundId) {
  // One record for each toy of SceneToys, with the path and position used there, and then the
  // loose things. A Number of -1 marks what exists once. The comb lies on the floor, so it belongs
  // to the ground's "Body" slot and its position is the room's; its path is that of its template.
  std::vector<json> records = {
      {{"Path", ScenePath(scenePath, kBoothName)}, {"Number", -1}, {"Variety", "PhotoBooth"}, {"LocalPosition", {{"X", kScreen - 2.3f}, {"Y", 0.45}}}},
      {{"Path", ScenePath(scenePath, kFrameName)}, {"Number", -1}, {"Variety", "PhotoFrame"}, {"LocalPosition", {{"X", kScreen - 0.6f}, {"Y", 2.55}}}},
      {{"Path", ScenePath(scenePath, kDogName)}, {"Number", -1}, {"Variety", "Animal"}, {"LocalPosition", {{"X", kScreen + 0.7f}, {"Y", 0.3}}}},
      {{"Path", kCombPath}, {"Number", -1}, {"Variety", "DogTool"}, {"CreatedType", "Preset"}, {"LocalPosition", {{"X", kScreen + 2.0f}, {"Y", 0.3}}},
       {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}},
  };
  // Captures `records` by reference and appends to it, so the calls below decide the order of the
  // records.
  auto fixed = [&](const char* name, const char* variety, float x, float y) {
    records.push_back({{"Path", ScenePath(scenePath, name)}, {"Number", -1}, {"Variety", variety}, {"LocalPosition", {{"X", x}, {"Y", y}}}});
  };
  fixed(kShowerName, "Building", kScreen + 1.0f, 2.5f);
  fixed(kToolShelfName, "Building", kScreen + 1.85f, 1.2f);
  fixed(kAccessoryShelfName, "Building", kScreen + 1.85f, 1.72f);
  fixed(kBowlName, "Building", kScreen - 0.45f, 0.24f);
  fixed(kCardHolderName, "Building", kScreen + 0.35f, 2.3f);
  fixed(kBillboardName, "Building", kScreen + 1.85f, 2.45f);
  // For things made from templates that start in a toy's slot. The position counts from the slot
  // and not from the room, which is why the values are small. `slot` has to be the name of the
  // holder's node: "Top" for the shelves, "Bowl" for the bowl. The biscuits pass their own number;
  // the last one, i = 3, gets x = 0.24, y = 0.02 and number 4.
  auto placed = [&](const std::string& path, const char* variety, const char* holder, const char* slot, float x, float y, int number = -1) {
    records.push_back({{"Path", path}, {"Number", number}, {"Variety", variety}, {"CreatedType", "Preset"}, {"LocalPosition", {{"X", x}, {"Y", y}}},
                       {"BelongSlot", {{"ObjId", ContentSalon::SceneId(holder)}, {"SlotId", slot}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
  };
  // The heights bring the lower edges into line: the blower is 0.44 tall and the soap 0.24, and
  // 0.18 - 0.22 and 0.08 - 0.12 both give -0.04.
  placed(kBlowerPath, "DogTool", kToolShelfName, "Top", -0.15f, 0.18f);
  placed(kSoapPath, "DogTool", kToolShelfName, "Top", 0.25f, 0.08f);
  // One place for each row of kAccessories, 0.28 apart and even about the shelf's middle.
  const float accessoryX[] = {-0.42f, -0.14f, 0.14f, 0.42f};
  for (size_t i = 0; i < std::size(kAccessories); ++i)
    placed(Prefab(kAccessories[i].name), kAccessories[i].variety, kAccessoryShelfName, "Top", accessoryX[i], 0.12f);
  // Biscuits of one template are told apart by their numbers.
  for (int i = 0; i < 4; ++i) placed(kBiscuitPath, "DogFood", kBowlName, "Bowl", -0.24f + i * 0.16f, 0.02f * (i % 2), i + 1);
  return records;
}

std::vector<std::pair<std::string, std::string>> ContentSalonToys::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    // The same entry serves twice: once for the picture's own file and once for its sprite list.
    const ContentPictures::Picture p{d.path, d.width, d.height, d.draw, d.scale};
    files.push_back({d.path, ContentPictures::Draw(p)});
    // The list goes beside the picture under the same path with ".meta" added. A picture whose
    // list comes back empty gets no such file.
    if (std::string sprites = ContentPictures::SpriteList(p); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  // Writes the sheet of a picture from Build. The size and scale have to repeat those in Pictures,
  // as the sheet's pixel size is worked out from them: the icons pass 3, so 20 by 20 becomes 60 by
  // 60, where the default of 2 would describe 40 by 40.
  auto sheet = [&files](const char* format, int n, int w, int h, float scale = 2.0f) {
    const std::string name = Numbered(format, n);
    files.push_back({std::string(kSheets) + name + ".dyn", Dyn(Tex("Build/" + name), w, h, scale)});
  };
  for (int n = 1; n <= kBackgrounds; ++n) sheet("Bu_P154_PhotoBg_%03d", n, 120, 90);
  for (int n = 1; n <= kFrames; ++n) {
    sheet("Bu_P154_PhotoFrame_%03d", n, 130, 100);
    sheet("Bu_P154_PhotoFrameCord_%03d", n, 12, 40);
  }
  for (int n = 0; n < kFilters; ++n) sheet("Bu_P154_PhotoBoothBtn_001_006_icon%03d", n, 20, 20, 3.0f);
  for (int n = 1; n <= kStickers; ++n) files.push_back({Prefab(Numbered("PhotoSticker/Bu_P154_PhotoSticker_%03d", n)), StickerTemplate(n)});
  files.push_back({Prefab("Obj_P154_Photo"), PhotoTemplate()});
  files.push_back({kCombPath, CombTemplate()});
  // The three coats are written out though Dog names the first alone, so the other two are there
  // to change into.
  for (int look = 1; look <= 3; ++look) {
    SkeletonPages::AddPages(files, "P154Hair/Dog", DogPages(look));
    files.push_back({DogData(look), DogSkeleton(look)});
  }
  files.push_back({kDogAnimatorPath, DogAnimator()});
  files.push_back({kBlowerPath, SmallTemplate("Obj_P154_DogBlower", "DogTool", "Blower", Tool(), 0.48f, 0.44f)});
  files.push_back({kSoapPath, SmallTemplate("Obj_P154_DogSoap", "DogTool", "Soap", Tool(), 0.36f, 0.24f)});
  for (const Accessory& a : kAccessories) files.push_back({Prefab(a.name), AccessoryTemplate(a)});
  // The collider is 0.2 high and the drawn biscuit 0.16, which gives a finger a little more to
  // press.
  files.push_back({kBiscuitPath, HeldTemplate("Obj_P154_DogBiscuit", "DogFood", Food(), 0.38f, 0.2f)});
  // A lift of 0.28 raises the body above the toy's origin; the other small toys keep the default
  // of 0 and are centred on it.
  files.push_back({kDroppingsPath, SmallTemplate("Obj_P154_DogPoop", "DogPoop", "", Giver(), 0.32f, 0.22f, json::array(), 0.28f)});
  files.push_back({kCardPath, HeldTemplate("Obj_P154_Card", "Card", Giver(), 0.36f, 0.24f)});
  // The braced list needs one tuple type throughout, so a new row has to give a text, a Color32
  // and an int; 20.0f in place of 20 would not compile.
  for (const auto& [name, colour, count] : {std::tuple{"P154_ChangeFrame", kGold, 16}, std::tuple{"P154_Photo", kWhite, 30},
                                            std::tuple{"P154_GetPhoto", kGold, 20}, std::tuple{"P154_DogChange01", kGold, 12},
                                            std::tuple{"P154_DogChange02", Color32(255, 200, 230, 255), 30},
                                            std::tuple{"P154_DogChange03", Color32(200, 230, 255, 255), 20}})
    files.push_back({std::string("Particles/Prefabs/p154/") + name + ".prefab", Dump(Burst(colour, count))});
  return files;
}
