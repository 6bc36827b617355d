/*
 * Produces the snow park's machines and toys as files: painted pictures, object templates in JSON,
 * two balloon skeletons and particle effects. Small helpers build names and paths, so that a
 * picture, the template that shows it and the list that writes it agree. The template functions
 * build a tree of nodes whose action components refer to child nodes by path, so renaming or
 * moving a node means changing those strings too. Files() collects everything in memory and
 * DrawAll() writes it, while Records() separately says which objects stand in the park from the
 * start, and where.
 */
#include "tools/content_park_machines.h"

#include <fmt/format.h>

#include "tools/content_pictures.h"
#include "tools/snow_park_nodes.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace SnowParkNodes;

constexpr std::string_view kTag = "ContentParkMachines";
constexpr const char* kTextures = "Contents/P105SnowPark/Textures/";
constexpr const char* kObjects = "Contents/P105SnowPark/Prefabs/Object/";
constexpr const char* kFoodFolder = "Contents/P105SnowPark/Prefabs/Object/Food/";
// Under "Texture", not under the "Textures" folder of kTextures: the packed stick pictures are
// kept apart from the plain ones.
constexpr const char* kStickFolder = "Contents/P105SnowPark/Texture/Food/";
constexpr const char* kStickerFolder = "Contents/P105SnowPark/Prefabs/Object/SkiingObj/";
constexpr const char* kLost = "Contents/P105SnowPark/Prefabs/Object/Lost/Obj_P105_Lost009.prefab";
// Pixels drawn for each canvas unit. In the templates 100 canvas units make one world unit, so a
// picture 150 high has its centre at y 0.75 when it stands on the ground.
constexpr float kScale = 3.0f;
// Slots that take what is let go over them (place), and the machines that answer what touches
// them (contact).
constexpr int kPlaceTag = 65;
constexpr int kContactTag = 110;
// Must stay 7 x 3: the cotton-candy machine's template lists seven groups of three candies by
// number.
constexpr int kCandyFoods = 21;
constexpr int kSticks = 6;
// Tied to the ten entries of kFoodColours, which are indexed by food number without wrapping.
// kSticks depends on the six of kStickColours in the same way.
constexpr int kDinerFoods = 10;
constexpr int kStickers = 11;

const Color32 kClear(0, 0, 0, 0);
const Color32 kInk(60, 64, 90, 255);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kSteel(92, 104, 130, 255);
const Color32 kSteelLight(140, 154, 182, 255);
const Color32 kRed(222, 72, 78, 255);
const Color32 kPink(240, 130, 170, 255);
const Color32 kPinkLight(252, 196, 216, 255);
const Color32 kBlue(76, 140, 220, 255);
const Color32 kYellow(255, 210, 80, 255);
const Color32 kGreen(88, 196, 110, 255);
const Color32 kWood(175, 115, 65, 255);
const Color32 kWoodDark(130, 82, 46, 255);
const Color32 kGlass(200, 230, 250, 200);
const Color32 kShadow(60, 80, 110, 60);
// Seven colours for 21 candies: the index wraps, so candies 1, 8 and 15 look alike.
const Color32 kFlavours[] = {kPink, Color32(170, 210, 250, 255), Color32(250, 230, 140, 255), Color32(190, 240, 190, 255),
                             Color32(220, 190, 250, 255), Color32(255, 190, 150, 255), kPinkLight};
const Color32 kStickColours[] = {kWhite, kRed, kBlue, kYellow, kGreen, kPink};
const Color32 kStickerColours[] = {kRed,   kBlue, kYellow, kGreen, kPink, Color32(160, 110, 220, 255), Color32(245, 150, 60, 255),
                                   kSteel, kWood, Color32(60, 190, 200, 255), kInk};
const Color32 kFoodColours[] = {Color32(210, 150, 80, 255), Color32(240, 200, 120, 255), kRed,  kGreen,   kYellow,
                                Color32(200, 120, 70, 255), kPink,                       kBlue, kWoodDark, Color32(250, 240, 220, 255)};

// The name may carry a subfolder, as in "Food/..." or "Buildings/...", but not the extension,
// which is added here.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
// A sprite renderer whose picture its toy sets.
json EmptySprite(int order) { return {{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}; }
// Pads to three digits, so 7 becomes "007" and 21 becomes "021". Pictures, templates and the
// machines' lists all take their numbers from here.
std::string Nnn(int n) { return fmt::format("{:03d}", n); }
std::string CandyName(int n) { return "Food_P105_MarshmallowFood" + Nnn(n); }
std::string StickName(int n) { return "Food_P105_Stick" + Nnn(n); }
std::string DinerPath(int n) { return std::string(kFoodFolder) + "Food_P105_Food" + Nnn(n) + ".prefab"; }
std::string StickerName(int n) { return "Obj_P105_Sticker_" + Nnn(n); }

// ---- the pictures ---------------------------------------------------------------------------------

void Camera(PictureCanvas& c) {
  c.Fill(kClear);
  // The legs come first so that the camera's body, which ends at y 44, hides their upper ends at y
  // 40.
  c.Bar(35, 40, 12, 88, 4, kSteel);
  c.Bar(35, 40, 58, 88, 4, kSteel);
  c.Bar(35, 40, 35, 88, 4, kSteelLight);
  c.RoundedRect(8, 8, 62, 44, 6, kInk);
  c.Rect(16, 2, 30, 10, kInk);
  c.Ellipse(38, 26, 14, 14, kSteelLight);
  c.Ellipse(38, 26, 9, 9, Color32(40, 60, 100, 255));
  c.Ellipse(35, 23, 3, 3, kWhite);
  c.Ellipse(54, 14, 4, 3, kRed);
}

// A high table, so that its top stands above the snow and takes what drops on it.
void Plate(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(80, 86, 78, 5, kShadow);
  c.Rect(14, 14, 22, 86, kWoodDark);
  c.Rect(138, 14, 146, 86, kWoodDark);
  // The board spans y 4 to 16 of 90, which is 0.74 to 0.86 above the ground in the world.
  // PlateTemplate puts its placing area at 0.78 to match.
  c.RoundedRect(0, 4, 160, 16, 5, kWood);
}

void PhotoFrame(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 54, 44, 3, kWhite);
  c.Rect(5, 4, 49, 36, Color32(210, 220, 235, 255));
}

void SpecialBall(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(15, 15, 14, 14, Color32(235, 245, 255, 255));
  c.Ellipse(11, 10, 4, 4, kWhite);
  for (int i = 0; i < 5; ++i) c.Ellipse(8.0f + i * 4, 18.0f + (i % 2) * 4, 1.5f, 1.5f, kYellow);
}

void CandyMachine(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(70, 146, 66, 5, kShadow);
  c.RoundedRect(20, 80, 120, 146, 10, kPink);
  c.Rect(30, 92, 110, 100, kWhite);
  c.Ellipse(50, 146, 10, 4, kInk);
  c.Ellipse(90, 146, 10, 4, kInk);
  c.Ellipse(70, 62, 54, 26, kGlass);
  c.Ellipse(70, 72, 50, 12, kSteelLight);
  c.Rect(64, 30, 76, 60, kSteelLight);
  c.Ellipse(70, 22, 26, 16, kPinkLight);
  // The shelf on its right: two boards of two places.
  c.Rect(122, 40, 140, 44, kWoodDark);
  c.Rect(122, 86, 140, 90, kWoodDark);
}

void Candy(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(13, 11, 12, 10, colour);
  c.Ellipse(9, 8, 4, 3, kWhite);
}

void Stick(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.RoundedRect(3, 0, 7, 36, 2, colour);
}

void EmptyStick(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 0, 10, 40, 3, kStickColours[3]);
  c.Rect(4, 6, 10, 10, kRed);
}

void Jar(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(3, 8, 25, 38, 6, kGlass);
  c.RoundedRect(5, 18, 23, 36, 4, kPinkLight);
  c.Rect(6, 2, 22, 9, kRed);
}

void Reader(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(25, 108, 22, 4, kShadow);
  c.Rect(21, 40, 29, 108, kSteel);
  c.RoundedRect(4, 0, 46, 44, 6, kInk);
  c.Rect(10, 8, 40, 20, Color32(120, 220, 160, 255));
  c.Rect(12, 30, 38, 34, kSteelLight);
}

void Wrong(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(12, 12, 11, 11, kRed);
  c.Bar(7, 7, 17, 17, 3, kWhite);
  c.Bar(17, 7, 7, 17, 3, kWhite);
}

void Card(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 36, 24, 4, kBlue);
  c.Rect(0, 5, 36, 9, kInk);
  c.Rect(4, 14, 12, 19, kYellow);
}

void Cash(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 36, 20, 2, Color32(120, 200, 130, 255));
  c.Ellipse(18, 10, 6, 6, Color32(80, 160, 96, 255));
}

void StickerShelf(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 200, 96, 8, kWood);
  c.RoundedRect(6, 6, 194, 90, 6, Color32(236, 214, 180, 255));
  c.Rect(6, 46, 194, 50, kWoodDark);
  c.Rect(6, 86, 194, 90, kWoodDark);
}

void Sticker(PictureCanvas& c, int n) {
  c.Fill(kClear);
  // Numbers start at 1 and the colours at 0: sticker 1 takes entry 0 and sticker 11 entry 10.
  // Adding kStickers before the modulo keeps the index from going negative at 0.
  const Color32 colour = kStickerColours[(n + kStickers - 1) % kStickers];
  c.Ellipse(11, 11, 10, 10, kWhite);
  // The shape repeats every three stickers and the colour every eleven, so no two of the eleven
  // look the same: 1 and 4 are both discs, one red and one green.
  if (n % 3 == 0) {
    c.Triangle(11, 3, 3, 18, 19, 18, colour);
  } else if (n % 3 == 1) {
    c.Ellipse(11, 11, 7, 7, colour);
  } else {
    c.Rect(5, 5, 17, 17, colour);
  }
}

void DiningCar(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(90, 128, 84, 5, kShadow);
  c.RoundedRect(6, 20, 174, 120, 12, Color32(86, 150, 120, 255));
  c.RoundedRect(0, 6, 180, 26, 8, kRed);
  c.RoundedRect(20, 34, 160, 66, 6, Color32(240, 240, 230, 255));
  c.Rect(60, 86, 120, 116, Color32(60, 90, 80, 255));
  for (float x : {30.0f, 150.0f}) c.Ellipse(x, 122, 10, 6, kInk);
}

void Point(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(4, 4, 4, 4, kYellow);
}

void Button(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(15, 15, 14, 14, kInk);
  c.Ellipse(15, 15, 11, 11, kRed);
}

void Pressed(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(15, 15, 15, 15, Color32(255, 255, 255, 140));
}

void DinerFood(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(14, 18, 13, 5, kWhite);
  c.RoundedRect(4, 4, 24, 17, 6, colour);
}

void BarDesk(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(30, 56, 28, 4, kShadow);
  c.Rect(27, 14, 33, 56, kWoodDark);
  c.Rect(14, 50, 46, 56, kWoodDark);
  c.RoundedRect(2, 6, 58, 16, 4, kWood);
}

// A balloon's three looks side by side, one cell each: the bar desk's red, blue and yellow; the
// cotton-candy machine's pink, mint and lilac, each with a white heart.
constexpr int kBalloonCellW = 40, kBalloonCellH = 90;
// One colour for each cell of a balloon page, and whether each balloon gets a heart. The order of
// the colours is the order of the skins, 1 to 3.
struct BalloonLooks {
  Color32 looks[3];
  bool hearts = false;
};
const BalloonLooks kBarDeskLooks{{kRed, kBlue, kYellow}};
const BalloonLooks kCandyLooks{{kPink, Color32(120, 214, 180, 255), Color32(180, 140, 230, 255)}, true};

// Paints three balloons in a row, one to a cell. BalloonSkeletonAsset cuts the page by the same
// cell constants, so nothing may reach over a cell's edge.
void BalloonPage(PictureCanvas& c, const BalloonLooks& balloons) {
  c.Fill(kClear);
  for (int i = 0; i < 3; ++i) {
    // The middle of cell i: 20, 60 and 100. The head is 17 wide to each side, so it keeps 3 units
    // clear of its cell's borders.
    const float x = static_cast<float>(i * kBalloonCellW) + kBalloonCellW / 2.0f;
    // The string ends at y 90, the cell's lower edge, which the skeleton takes as the point where
    // the balloon is tied.
    c.Bar(x, 44, x, 90, 1.5f, kInk);
    c.Ellipse(x, 24, 17, 22, balloons.looks[i]);
    c.Ellipse(x - 6, 16, 4, 6, Color32(255, 255, 255, 150));
    c.Triangle(x, 44, x - 4, 50, x + 4, 50, balloons.looks[i]);
    if (!balloons.hearts) continue;
    // Two discs and a triangle below them make the heart, painted last so that it lies on the
    // balloon.
    c.Ellipse(x - 3.5f, 24, 4, 4, kWhite);
    c.Ellipse(x + 3.5f, 24, 4, 4, kWhite);
    c.Triangle(x - 7.5f, 25, x + 7.5f, 25, x, 33, kWhite);
  }
}

// A wire stand with the travel magazine on it; the magazine's cover shows a barn and a horse.
void MagazineStand(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(30, 88, 26, 3, kShadow);
  c.Bar(14, 40, 8, 88, 3, kSteel);
  c.Bar(46, 40, 52, 88, 3, kSteel);
  c.Rect(8, 40, 52, 46, kSteelLight);
}

void Magazine(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 40, 50, 3, kWhite);
  c.Rect(0, 0, 40, 11, kRed);
  c.Rect(5, 3, 30, 7, kWhite);
  c.Rect(4, 15, 36, 46, Color32(170, 215, 245, 255));
  c.Rect(4, 38, 36, 46, kGreen);
  // A little red barn and a horse looking out of the cover.
  c.Rect(7, 29, 18, 38, kRed);
  c.Triangle(5, 30, 12.5f, 23, 20, 30, Color32(170, 52, 44, 255));
  c.Rect(11, 32, 14, 38, kWhite);
  const Color32 horse(170, 110, 60, 255);
  c.Bar(26, 40, 28, 27, 6, horse);
  c.Ellipse(31, 25, 5, 3.5f, horse);
  c.Triangle(25, 24, 26, 18, 29, 23, horse);
  // The mane is drawn over the back of the neck, so it has to follow the neck's bar.
  c.Bar(24, 37, 25, 25, 2, Color32(90, 56, 36, 255));
  c.Ellipse(30, 24, 0.9f, 0.9f, kInk);
}

// Builds a new list at each call. The stick pictures are not in it; StickPicture draws those,
// because they need an atlas of their own.
std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> pictures = {
      {Texture("Buildings/ParkCamera"), 70, 90, Camera, kScale},
      {Texture("Buildings/PhotoPlate"), 160, 90, Plate, kScale},
      {Texture("Object/Obj_P105_PhotoFrame"), 54, 44, PhotoFrame, kScale},
      {Texture("Object/Obj_P105_SpecialSnowBall"), 30, 30, SpecialBall, kScale},
      {Texture("Buildings/CottonCandy"), 140, 150, CandyMachine, kScale},
      {Texture("Object/Obj_P105_CandyStick"), 14, 40, EmptyStick, kScale},
      {Texture("Object/Obj_P105_SugarJar"), 28, 40, Jar, kScale},
      {Texture("Buildings/CardReader"), 50, 112, Reader, kScale},
      {Texture("Buildings/CardReader_Wrong"), 24, 24, Wrong, kScale},
      {Texture("Object/Obj_P105_CashCard"), 36, 24, Card, kScale},
      {Texture("Object/Obj_P105_Lost009"), 36, 20, Cash, kScale},
      {Texture("Buildings/StickerShelf"), 200, 96, StickerShelf, kScale},
      {Texture("Buildings/DiningCar"), 180, 130, DiningCar, kScale},
      {Texture("Buildings/DiningCar_Point"), 8, 8, Point, kScale},
      {Texture("Buildings/DiningCar_Button"), 30, 30, Button, kScale},
      {Texture("Buildings/DiningCar_Pressed"), 30, 30, Pressed, kScale},
      {Texture("Buildings/BarDesk"), 60, 58, BarDesk, kScale},
      {ContentParkMachines::kBalloonPage, 3 * kBalloonCellW, kBalloonCellH, [](PictureCanvas& c) { BalloonPage(c, kBarDeskLooks); }},
      {ContentParkMachines::kCandyBalloonPage, 3 * kBalloonCellW, kBalloonCellH, [](PictureCanvas& c) { BalloonPage(c, kCandyLooks); }},
      {Texture("Buildings/MagazineStand"), 60, 90, MagazineStand, kScale},
      {Texture("Object/Obj_P105_Magazine"), 40, 50, Magazine, kScale},
  };
  for (int n = 1; n <= kCandyFoods; ++n) {
    const Color32 colour = kFlavours[(n - 1) % std::size(kFlavours)];
    // The colour is captured by value because the painter runs later, after this loop's variable
    // is gone; a reference would dangle.
    pictures.push_back({Texture("Food/" + CandyName(n)), 26, 22, [colour](PictureCanvas& c) { Candy(c, colour); }, kScale});
  }
  for (int n = 1; n <= kStickers; ++n)
    pictures.push_back({Texture("Object/" + StickerName(n)), 22, 22, [n](PictureCanvas& c) { Sticker(c, n); }, kScale});
  for (int n = 1; n <= kDinerFoods; ++n) {
    // No wrapping here: a food number above the table's length would read past its end.
    const Color32 colour = kFoodColours[n - 1];
    pictures.push_back({Texture("Food/Food_P105_Food" + Nnn(n)), 28, 24, [colour](PictureCanvas& c) { DinerFood(c, colour); }, kScale});
  }
  return pictures;
}

// A stick look: a picture of its own in a packed picture named after it, so that a candy's stick
// sprite is found by its name.
std::pair<std::string, std::string> StickPicture(int n) {
  // Drawn at scale 1, so the picture is exactly 10 x 36 pixels, the size that StickAtlas writes
  // down. A change of size or scale has to be made in both.
  const Color32 colour = kStickColours[n - 1];
  const std::string png = std::string(kStickFolder) + StickName(n) + ".png";
  return {png, ContentPictures::Draw({png, 10, 36, [colour](PictureCanvas& c) { Stick(c, colour); }, 1.0f})};
}
// Describes the packed picture of one stick: a single sprite that covers the whole page and bears
// the stick's name. At 100 pixels a unit it is 0.1 x 0.36 in the world. The texture path is built
// exactly as in StickPicture.
std::string StickAtlas(int n) {
  const std::string png = std::string(kStickFolder) + StickName(n) + ".png";
  return Dump({{"width", 10},
               {"height", 36},
               {"originWidth", 10},
               {"originHeight", 36},
               {"pixelsPerUnit", 100},
               {"spriteInfos", json::array({{{"name", StickName(n)}, {"rect", {{"x", 0}, {"y", 0}, {"width", 10}, {"height", 36}}}}})},
               {"texture", png}});
}

// ---- the templates --------------------------------------------------------------------------------

// A balloon's skeleton: one slot whose attachment each of the three skins `skinPrefix` + n draws
// from its own cell of the page.
std::string BalloonSkeletonAsset(const std::string& skinPrefix, const std::string& page) {
  // Keeps what follows the last slash, since the regions refer to their page by its bare name.
  // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole string is kept.
  const std::string pageName = page.substr(page.rfind('/') + 1);
  // The default skin is empty, so the slot has nothing to show until one of the three looks is
  // chosen. BalloonNode therefore always names a starting skin.
  json skins = json::array({{{"name", "default"}, {"attachments", json::object()}}});
  json regions = json::array();
  for (int i = 1; i <= 3; ++i) {
    const std::string look = "look" + std::to_string(i);
    // The attachment is raised by half its height, 45, so its lower edge, the end of the string,
    // lies on the root bone. "path" picks the region, which is what sets the three skins apart.
    json attachment = {{"path", look}, {"width", kBalloonCellW}, {"height", kBalloonCellH}, {"y", kBalloonCellH / 2}};
    json slotAttachments = json::object();
    // Nested as slot, then attachment name, and both are called "balloon". The inner name is the
    // same in each skin, so a change of skin swaps the picture without touching the slot.
    slotAttachments["balloon"] = attachment;
    json attachments = json::object();
    attachments["balloon"] = slotAttachments;
    skins.push_back({{"name", skinPrefix + std::to_string(i)}, {"attachments", attachments}});
    // Region i starts at 0, 40 or 80 on a page given as 120 wide. Page and regions are both in
    // canvas units, not in the pixels of the scaled picture, so their proportions agree.
    regions.push_back({{"name", look}, {"page", pageName}, {"x", (i - 1) * kBalloonCellW},
                       {"y", 0}, {"width", kBalloonCellW}, {"height", kBalloonCellH}});
  }
  const json skeleton = {{"bones", json::array({{{"name", "root"}}})},
                         {"slots", json::array({{{"name", "balloon"}, {"bone", "root"}, {"attachment", "balloon"}}})},
                         {"skins", skins},
                         {"animations", json::object()}};
  const json atlas = {{"pages", json::array({{{"name", pageName},
                                              {"texture", page},
                                              {"width", 3 * kBalloonCellW},
                                              {"height", kBalloonCellH}}})},
                      {"regions", regions}};
  // The scale of 0.01 turns canvas units into world units: a balloon 90 high becomes 0.9.
  return Dump({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 0.01f}});
}

// A balloon's skeleton node showing the first skin `skinPrefix` + 1, tied at its origin.
json BalloonNode(float x, float y, const std::string& skeleton, const std::string& skinPrefix, int order) {
  // The prefix has to be the one that Files() passes to BalloonSkeletonAsset for this skeleton, or
  // the starting skin would name one that does not exist.
  return Node("Balloon", x, y,
              json::array({{{"type", "MeshFilter"}, {"fields", json::object()}},
                           {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", order}}}},
                           {{"type", "SkeletonAnimation"},
                            {"fields", {{"skeletonDataAsset", skeleton}, {"initialSkinName", skinPrefix + "1"}}}}}),
              json::array(), true, -0.02f);
}

json Giver(const std::string& variety, const std::string& path) {
  json object = Object(variety, path);
  // Assigns "_configs" as a whole. A toy that needs a further setting has to add it to the
  // returned object, as the jar and the stick do with their own fields.
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  return object;
}

// A toy to carry: its main slot "Main" with its picture.
json Toy(const std::string& name, json object, float w, float h, const std::string& picture, json components = json::array(),
         json extra = json::array()) {
  // The object goes in front of whatever components the caller passes, so it is the first on each
  // toy.
  components.insert(components.begin(), object);
  // Main is raised by half the height, which puts the toy's origin at its foot: a jar 0.4 high has
  // its Main at 0.2.
  json main = Node("Main", 0, h / 2, json::array({Box(w, h), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(picture, 12)}))}));
  // Main is put before the caller's extra children, so it is child 0 in every toy; PhotoTemplate
  // reaches it by that index.
  extra.insert(extra.begin(), main);
  return Node(name, 0, 0, components, extra);
}

// The slot of a machine that reacts to being touched by a dragged object, whatever its kind,
// instead of holding it. The candy machine and the card reader use it.
json Contact() {
  return {{"type", "SandboxSlot"},
          {"fields", {{"_slotTag", kContactTag}, {"_isMain", true}, {"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}}}};
}

// The lens is a child of the building, so the building's own place is subtracted to bring it to
// page x 12.8. An orthographic size of 1.8 is half the height: the view is 3.6 high and, at 640 x
// 360, 6.4 wide, so it takes in x 9.6 to 16.
std::string CameraTemplate() {
  // The snapshot camera looks at the camera's own two screens; it draws only when a photo is taken.
  const json eye = Node("Snapshot", 12.8f - ContentParkMachines::kCameraX, 1.8f - 0.0f,
                        json::array({{{"type", "Camera"},
                                      {"enabled", false},
                                      {"fields",
                                       {{"orthographic", true},
                                        {"orthographicSize", 1.8},
                                        {"backgroundColor", {{"r", 0.66}, {"g", 0.84}, {"b", 0.95}, {"a", 1}}}}}},
                                     {{"type", "CameraSnapshot"},
                                      {"fields", {{"renderTextureSizeFollowScreen", false}, {"renderTextureWidth", 640}, {"renderTextureHeight", 360}}}}}),
                        json::array(), true, -10.0f);
  const json camera = {{"type", "CustomActionP105Camera"},
                       {"fields", {{"snapshot", "Snapshot"}, {"offset", {{"x", 1.3}, {"y", -0.1}}}, {"soundEventName", "P105SnowPark_Camera"}}}};
  // Snapshot camera: its position is the view's centre, 1.8 above the anchor and at the page's depth.
  json root = Node("ParkCamera_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kCamera), camera}),
                   json::array({Node("Body", 0, 0.72f, json::array({Box(0.56f, 0.4f), Slot(0, 0, true)})),
                                Node("Sprite", 0, 0.45f, json::array({Sprite(Texture("Buildings/ParkCamera"), 8)})),
                                Node("ParticlePoint", 0.05f, 0.75f, json::array()), Node("Sounds", 0, 0.7f, json::array()), eye}));
  // Replaces the place given when the node was made. Index 4 is the Snapshot node, the fifth
  // child; a child added before it would be moved in its stead.
  root["children"][4]["transform"]["localPosition"] = Vec(12.8f - ContentParkMachines::kCameraX, -ContentParkMachines::kCameraY, -10.0f);
  return Dump(root);
}

std::string PhotoTemplate() {
  // The photo's 44 x 32 is the window that PhotoFrame paints, x 5 to 49 and y 4 to 36. If the
  // frame is redrawn, these numbers have to follow.
  const json photo = {{"type", "P004.CustomActionPhoto"},
                      {"fields", {{"photoSp", "Main/Picture"}, {"FolderPath", "P105"}, {"pWidth", 44}, {"pHeight", 32}, {"mainSlot", "Main"}}}};
  json root = Toy("Obj_P105_Photo", Giver("Photo", ContentParkMachines::kPhoto), 0.54f, 0.44f, Texture("Object/Obj_P105_PhotoFrame"),
                  json::array({photo}));
  // Hung below Main, as "Main/Picture" above expects. The window's middle is at y 20 and the
  // frame's at 22, hence 0.02 higher, and order 13 puts the photo in front of the frame's 12.
  root["children"][0]["children"].push_back(Node("Picture", 0, 0.02f, json::array({EmptySprite(13)})));
  return Dump(root);
}

std::string PlateTemplate() {
  const json plate = {{"type", "CustomActionPhotoPlate"}, {"fields", {{"platesTf", "Pictures"}, {"container", "Body"}}}};
  json body = Node("Body", 0, 0.78f, json::array({Box(1.5f, 0.24f, 0, 0.02f), Slot(kPlaceTag, 6, true)}));
  // Index 1 is the slot, since the box stands before it in the component list. Putting another
  // component ahead of the slot would send these settings to the wrong one.
  body["components"][1]["fields"]["_placeCollider"] = "Body";
  // Pictures may be laid anywhere on the table and are not limited by width, rather than being
  // tied to one spot.
  body["components"][1]["fields"]["_configs"] = {{"place", {{"isLimitWidth", false}, {"isFreePosition", true}}}};
  return Dump(Node("PhotoPlate_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kPlate), plate}),
                   json::array({body, Node("Pictures", 0, 0.2f, json::array(),
                                           json::array({Node("Board", 0, 0.25f, json::array({Sprite(Texture("Buildings/PhotoPlate"), 6)}))}))})));
}

std::string SpecialBallTemplate() {
  return Dump(Toy("Obj_P105_SpecialSnowBall", Giver("SpecialSnowBall", ContentParkMachines::kSpecialBall), 0.3f, 0.3f,
                  Texture("Object/Obj_P105_SpecialSnowBall"), json::array({{{"type", "CustomActionSpecialSnowBall"}}})));
}

std::string CandyMachineTemplate() {
  json places = json::array(), placeNames = json::array();
  // The two heights are the middles of the shelf boards in the picture: boards at y 40 to 44 and
  // 86 to 90 of 150 give 1.08 and 0.62. The x values count from the Shelf node, which is shifted
  // by 0.2 just as the picture is.
  const float spots[4][2] = {{0.6f, 1.08f}, {0.82f, 1.08f}, {0.6f, 0.62f}, {0.82f, 0.62f}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Place" + std::to_string(i);
    places.push_back(Node(name, spots[i][0], spots[i][1], json::array({Box(0.2f, 0.2f), Slot(kPlaceTag, 1)})));
    // The places become children of Shelf below, so the machine has to look for them under that
    // name.
    placeNames.push_back("Shelf/" + name);
  }
  json info = json::array();
  for (int group = 1; group <= 7; ++group) {
    json names = json::array();
    // Group 1 lists candies 1 to 3 and group 7 lists 19 to 21. The names come from CandyName, as
    // do those of the candies' templates.
    for (int k = 0; k < 3; ++k) names.push_back(CandyName((group - 1) * 3 + k + 1));
    info.push_back({{"marshmallIndex", group}, {"marshmallowFoodNames", names}});
  }
  // The string fields are paths from the template's root to the nodes built below. The balloon
  // serves twice: as the skeleton to change and as the place of the particles.
  const json machine = {{"type", "CustomMarshmallmachine"},
                        {"fields",
                         {{"createSlot", "Create"},
                          {"placeSlots", placeNames},
                          {"particleTF", "Particles"},
                          {"balloonSlot", "BalloonTap"},
                          {"balloonSA", "Balloon"},
                          {"parPos", "Balloon"},
                          {"marshmallInfo", info},
                          {"scaleTime", 0.8},
                          {"upOffset", 0.6},
                          {"upTime", 0.6},
                          {"flyTime", 0.6}}}};
  json body = Node("Body", 0, 0.5f, json::array({Box(1.1f, 1.0f), Contact()}));
  // The tap area follows from the drawing: the balloon's head is centred at y 24 of 90, so 0.66
  // above the string's end, and 0.75 + 0.66 = 1.41. Move the balloon and its tap area together.
  return Dump(Node("CottonCandy_P105", 0, 0, json::array({Object("Marshmallowmachine", ContentParkMachines::kCandyMachine), machine}),
                   json::array({body, Node("Sprite", 0.2f, 0.75f, json::array({Sprite(Texture("Buildings/CottonCandy"), 4)})),
                                Node("Create", 0, 1.0f, json::array({Box(0.1f, 0.1f), Slot(0, 0)})),
                                Node("Particles", 0, 1.05f, json::array()), Node("Shelf", 0.2f, 0, json::array(), places),
                                Node("Sounds", 0, 0.5f, json::array()),
                                // Tied at the machine's upper left corner, behind its dome; a tap on the
                                // balloon's head changes its look.
                                BalloonNode(-0.3f, 0.75f, ContentParkMachines::kCandyBalloonSkeleton, "P105Balloon002_", 3),
                                Node("BalloonTap", -0.3f, 1.41f, json::array({Box(0.4f, 0.5f), Slot(0, 0)}), json::array(), true, -0.05f)})));
}

std::string CandyTemplate(int n) {
  // The stick's path has to match the nesting below: Main, then Sprites, then stick.
  const json candy = {{"type", "CustomActionMarshmallowFood"}, {"fields", {{"obj", ""}, {"stickSR", "Main/Sprites/stick"}}}};
  // Built by hand rather than with Toy, because Main carries two pictures. The stick has no
  // picture of its own at first and lies at order 11, behind the candy at 12.
  json root = Node(CandyName(n), 0, 0, json::array({Giver("Food", std::string(kFoodFolder) + CandyName(n) + ".prefab"), candy}),
                   json::array({Node("Main", 0, 0.2f, json::array({Box(0.26f, 0.4f), Slot(0, 0, true)}),
                                     json::array({Node("Sprites", 0, 0, json::array(),
                                                       json::array({Node("stick", 0, -0.06f, json::array({EmptySprite(11)})),
                                                                    Node("candy", 0, 0.08f, json::array({Sprite(Texture("Food/" + CandyName(n)), 12)}))})),
                                                  Node("Particles", 0, 0, json::array())}))}));
  return Dump(root);
}

std::string JarTemplate() {
  // Thirty small dots that keep falling while shown. Their node starts hidden, at 0.4, the jar's
  // upper edge, and is named in the jar's action so that it can be found.
  TemplateNodes::Dots sugar{kPinkLight};
  sugar.count = 30;
  sugar.size = 0.05f;
  sugar.speed = 0.4f;
  sugar.gravity = 0.6f;
  sugar.loop = true;
  json object = Giver("SugarJar", ContentParkMachines::kJar);
  object["fields"]["_varietyNumber"] = 2;
  const json jar = {{"type", "CustomActionMarshmallow"}, {"fields", {{"obj", ""}, {"particleGO", "Sugar"}}}};
  return Dump(Toy("Obj_P105_SugarJar", object, 0.28f, 0.4f, Texture("Object/Obj_P105_SugarJar"), json::array({jar}),
                  json::array({Node("Sugar", 0, 0.4f, TemplateNodes::ParticleDots(sugar), json::array(), false)})));
}

std::string StickTemplate() {
  json object = Giver("CandyStick", ContentParkMachines::kStick);
  object["fields"]["_varietyNumber"] = 4;
  return Dump(Toy("Obj_P105_CandyStick", object, 0.14f, 0.4f, Texture("Object/Obj_P105_CandyStick"),
                  json::array({{{"type", "CustomActionMarshmallowStick"}, {"fields", {{"obj", ""}}}}})));
}

std::string ReaderTemplate() {
  // "Wrong" names the red cross, which starts hidden. "Slot" is a bare point at 0.8, the height of
  // the slit in the picture: y 32 of 112 leaves 80 units below it.
  const json reader = {{"type", "P105.CustomActionCardSwiper"}, {"fields", {{"wrongGO", "Wrong"}, {"particlePlayTs", "Slot"}}}};
  return Dump(Node("CardReader_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kReader), reader}),
                   json::array({Node("Body", 0, 0.9f, json::array({Box(0.5f, 0.5f), Contact()})),
                                Node("Sprite", 0, 0.56f, json::array({Sprite(Texture("Buildings/CardReader"), 6)})),
                                Node("Slot", 0, 0.8f, json::array()),
                                Node("Wrong", 0.32f, 1.2f, json::array({Sprite(Texture("Buildings/CardReader_Wrong"), 9)}), json::array(), false)})));
}

std::string CardTemplate() {
  return Dump(Toy("Obj_P105_CashCard", Giver("CashCard", ContentParkMachines::kCard), 0.36f, 0.24f, Texture("Object/Obj_P105_CashCard")));
}

std::string CashTemplate() {
  return Dump(Toy("Obj_P105_Lost009", Giver("Cash", kLost), 0.36f, 0.2f, Texture("Object/Obj_P105_Lost009"),
                  json::array({{{"type", "P105.CustomActionCash"}}})));
}

std::string StickerTemplate(int n) {
  // The path keeps the sticker's own number even for 0, so that template has a file of its own
  // while it borrows a picture.
  const std::string path = std::string(kStickerFolder) + StickerName(n) + ".prefab";
  // Sticker 000 is listed with the shelf but never laid: it shows the first sticker's picture.
  return Dump(Toy(StickerName(n), Giver("SkiilingSticker", path), 0.22f, 0.22f, Texture("Object/" + StickerName(n > 0 ? n : 1)),
                  json::array({{{"type", "CustomActionAfterDragItem"}}})));
}

std::string StickerShelfTemplate() {
  json places = json::array(), names = json::array();
  for (int k = 0; k < 6; ++k) {
    const std::string name = "SkiilingStickerContainer" + std::to_string(k);
    // Three columns in two rows: k 0 to 2 lie at x -0.6, 0 and 0.6 in the upper row, and k 4, for
    // example, at x 0 and y 0.16 in the lower.
    const float x = -0.6f + 0.6f * static_cast<float>(k % 3), y = k < 3 ? 0.56f : 0.16f;
    places.push_back(Node(name, x, y, json::array({Box(0.3f, 0.3f), Slot(kPlaceTag, 1)})));
    names.push_back("Places/" + name);
  }
  const json shelf = {{"type", "CustomActionAfterPlaceSkiingShelf"},
                      {"fields", {{"GenerateTime", 2.0}, {"Sandobj", ""}, {"StickerContainers", names}}}};
  // Depth decides what lies in front: the picture is set back to 0.1 and drawn at order -5, while
  // the sticker places come forward to -0.05. The names collected above start with "Places/"
  // because of this node.
  return Dump(Node("StickerShelf_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kStickerShelf), shelf}),
                   json::array({Node("Body", 0, 0.48f, json::array({Box(2.0f, 0.96f), Slot(0, 0, true)})),
                                Node("Sprite", 0, 0.48f, json::array({Sprite(Texture("Buildings/StickerShelf"), -5)}), json::array(), true, 0.1f),
                                Node("Places", 0, 0, json::array(), places, true, -0.05f)})));
}

// Gathers nodes and their paths side by side: each loop step adds a node to one list and its path
// to another, so entry i of the three name lists belongs to the same position of the carousel.
std::string DiningCarTemplate() {
  json points = json::array(), pointNames = json::array(), poss = json::array(), posNames = json::array(), icons = json::array();
  for (int i = 0; i < 4; ++i) {
    // The last argument is whether the node starts active: Point0 is hidden at the start and the
    // other three are shown.
    points.push_back(Node("Point" + std::to_string(i), -0.3f + 0.2f * static_cast<float>(i), -0.22f,
                          json::array({Sprite(Texture("Buildings/DiningCar_Point"), 9)}), json::array(), i != 0));
    pointNames.push_back("Icons/Point" + std::to_string(i));
    const std::string icon = "Icon" + std::to_string(i);
    // Four positions 0.3 apart, from -0.45 to 0.45. Each icon is a child of its position at offset
    // 0, and the icons show the first four foods of the ten.
    poss.push_back(Node("Pos" + std::to_string(i), -0.45f + 0.3f * static_cast<float>(i), 0, json::array(),
                        json::array({Node(icon, 0, 0, json::array({Sprite(Texture("Food/Food_P105_Food" + Nnn(i + 1)), 9)}))})));
    posNames.push_back("Carousel/Pos" + std::to_string(i));
    icons.push_back("Carousel/Pos" + std::to_string(i) + "/" + icon);
  }
  // Points are looked up under Icons and positions under Carousel. The two nodes are separate
  // children at the same height of 1.0, so their paths must not be mixed up.
  const json car = {{"type", "CustomActionDinningCar"},
                    {"fields",
                     {{"iconSlot", "Icons"},
                      {"startSlot", "Start"},
                      {"createContainer", "Serve"},
                      {"iconPointTfArray", pointNames},
                      {"iconPosArray", posNames},
                      {"iconArray", icons},
                      {"timeInterval", 3.0},
                      {"pressGO", "Start/Pressed"}}}};
  // Made ahead of the tree because its slot, component 1, is given a setting afterwards: food
  // served here is not limited by width.
  json serve = Node("Serve", 0, 0.2f, json::array({Box(0.6f, 0.3f), Slot(kPlaceTag, 9)}), json::array(), true, -0.1f);
  serve["components"][1]["fields"]["_configs"] = {{"place", {{"isLimitWidth", false}}}};
  return Dump(Node("DiningCar_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kDiningCar), car}),
                   json::array({Node("Body", 0, 0.65f, json::array({Box(1.8f, 1.3f), Slot(0, 0, true)})),
                                Node("Sprite", 0, 0.65f, json::array({Sprite(Texture("Buildings/DiningCar"), 4)})),
                                Node("Icons", 0, 1.0f, json::array({Box(1.3f, 0.3f), Slot(0, 0)}), points, true, -0.05f),
                                Node("Carousel", 0, 1.0f, json::array(), poss, true, -0.05f),
                                Node("Start", 0.62f, 0.4f, json::array({Sprite(Texture("Buildings/DiningCar_Button"), 9), Box(0.3f, 0.3f), Slot(0, 0)}),
                                     json::array({Node("Pressed", 0, 0, json::array({Sprite(Texture("Buildings/DiningCar_Pressed"), 10)}),
                                                       json::array(), false)}),
                                     true, -0.06f),
                                serve, Node("Sounds", 0, 0.5f, json::array())})));
}

std::string DinerTemplate(int n) {
  return Dump(Toy("Food_P105_Food" + Nnn(n), Giver("Food", DinerPath(n)), 0.28f, 0.24f, Texture("Food/Food_P105_Food" + Nnn(n))));
}

std::string BarDeskTemplate() {
  const json balloon = {{"type", "ClickBarDeskBalloon"}, {"fields", {{"balloonSlot", "Tap"}, {"balloonSA", "Balloon"}, {"parPos", "Balloon"}}}};
  // The tap area lies on the balloon's head again: tied at 0.52, the head is centred at 1.18,
  // close to the 1.2 used here. The skin prefix differs from the candy machine's, as each has its
  // own skeleton.
  return Dump(Node("BarDesk_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kBarDesk), balloon}),
                   json::array({Node("Body", 0, 0.29f, json::array({Box(0.6f, 0.5f), Slot(0, 0, true)})),
                                Node("Sprite", 0, 0.29f, json::array({Sprite(Texture("Buildings/BarDesk"), 4)})),
                                BalloonNode(0.05f, 0.52f, ContentParkMachines::kBalloonSkeleton, "P105Balloon001_", 5),
                                Node("Tap", 0.05f, 1.2f, json::array({Box(0.4f, 0.5f), Slot(0, 0)}), json::array(), true, -0.05f)})));
}

// The travel magazine on its stand: a tap opens the magazine on the horse stable's page.
std::string MagazineStandTemplate() {
  const json magazine = {{"type", "CustomActionSceneMagazine"}, {"fields", {{"mainSlot", "Body"}, {"pageNumber", 106}}}};
  // The magazine is a picture of its own, tilted by 8 degrees and slightly in front of the stand.
  // The tap is taken by Body, whose box covers both.
  return Dump(Node("MagazineStand_P105", 0, 0, json::array({Object("Building", ContentParkMachines::kMagazineStand), magazine}),
                   json::array({Node("Body", 0, 0.5f, json::array({Box(0.55f, 1.0f), Slot(0, 0, true)})),
                                Node("Sprite", 0, 0.45f, json::array({Sprite(Texture("Buildings/MagazineStand"), 4)})),
                                Node("Magazine", 0, 0.72f, json::array({Sprite(Texture("Object/Obj_P105_Magazine"), 5)}), json::array(),
                                     true, -0.01f, -8.0f)})));
}

// Gives the effects one dot size and leaves colour, number, speed and gravity to the caller. A
// negative gravity makes the dots rise, as for the balloons and the candy.
std::string Effect(const std::string& name, Color32 colour, int count, float speed, float gravity) {
  TemplateNodes::Dots dots{colour};
  dots.count = count;
  dots.size = 0.06f;
  dots.speed = speed;
  dots.gravity = gravity;
  // The namespace has to be written out: the function of the same name here hides the shared one
  // from a plain call.
  return SnowParkNodes::Effect(name, dots);
}

}  // namespace

std::vector<nlohmann::json> ContentParkMachines::Records() {
  // Given at page points; the sandbox world stands 1.8 units below the page's origin, so a
  // record's place on it is 1.8 units higher.
  auto record = [](const std::string& path, const std::string& variety, float x, float y, bool preset) {
    // For example, the jar at page height -1.45 is recorded at 0.35.
    return Record(path, variety, x, y + 1.8f, preset);
  };
  // These twelve are in place at the start. The photo, the cash, the candies, the stickers and the
  // diner's foods have templates in Files() but no record here.
  return {record(kCamera, "Building", kCameraX, kCameraY, true),
          record(kPlate, "Building", kPlateX, kPlateY, true),
          record(kSpecialBall, "SpecialSnowBall", 12.95f, -1.45f, true),
          record(kJar, "SugarJar", 13.3f, -1.45f, true),
          record(kStick, "CandyStick", 13.6f, -1.45f, true),
          record(kCandyMachine, "Marshmallowmachine", kCandyX, kCandyY, true),
          record(kReader, "Building", kReaderX, kReaderY, true),
          record(kCard, "CashCard", 18.5f, -1.45f, true),
          record(kStickerShelf, "Building", kShelfX, kShelfY, true),
          record(kDiningCar, "Building", kCarX, kCarY, true),
          record(kBarDesk, "Building", 15.68f, -1.0f, true),
          record(kMagazineStand, "Building", kMagazineX, kMagazineY, true)};
}

// The order of the list does not matter for the content, since each entry carries its full path.
// What matters is that every path named in a template appears here under the same spelling.
std::vector<std::pair<std::string, std::string>> ContentParkMachines::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    const std::string sprites = ContentPictures::SpriteList(p);
    if (!sprites.empty()) files.push_back({p.contentPath + ".meta", sprites});
  }
  for (int n = 1; n <= kSticks; ++n) {
    files.push_back(StickPicture(n));
    // The atlas lies beside its picture under the same name, with ".dyn" in place of ".png".
    files.push_back({std::string(kStickFolder) + StickName(n) + ".dyn", StickAtlas(n)});
  }
  files.push_back({kCamera, CameraTemplate()});
  files.push_back({kPhoto, PhotoTemplate()});
  files.push_back({kPlate, PlateTemplate()});
  files.push_back({kSpecialBall, SpecialBallTemplate()});
  files.push_back({kCandyMachine, CandyMachineTemplate()});
  for (int n = 1; n <= kCandyFoods; ++n) files.push_back({std::string(kFoodFolder) + CandyName(n) + ".prefab", CandyTemplate(n)});
  files.push_back({kJar, JarTemplate()});
  files.push_back({kStick, StickTemplate()});
  files.push_back({kReader, ReaderTemplate()});
  files.push_back({kCard, CardTemplate()});
  files.push_back({kLost, CashTemplate()});
  // Runs from 0 to 11, so there are twelve templates for eleven pictures; number 0 has no picture
  // file.
  for (int n = 0; n <= kStickers; ++n) files.push_back({std::string(kStickerFolder) + StickerName(n) + ".prefab", StickerTemplate(n)});
  files.push_back({kStickerShelf, StickerShelfTemplate()});
  files.push_back({kDiningCar, DiningCarTemplate()});
  for (int n = 1; n <= kDinerFoods; ++n) files.push_back({DinerPath(n), DinerTemplate(n)});
  files.push_back({"Particles/Prefabs/P004Garden/P004_Carmera.prefab", Effect("P004_Carmera", kWhite, 30, 1.2f, 0.0f)});
  for (int n = 1; n <= 3; ++n)
    files.push_back({"Particles/Prefabs/p105/P105_Marshmallow" + Nnn(n) + ".prefab",
                     Effect("P105_Marshmallow" + Nnn(n), n == 3 ? kYellow : kPinkLight, 20, 0.6f, -0.1f)});
  files.push_back({"Particles/Prefabs/p105/P105_Money001.prefab", Effect("P105_Money001", kGreen, 20, 0.8f, 0.3f)});
  // In the order of the bar desk's three looks, so the dots of effect n have the colour of skin n.
  const Color32 balloonLooks[] = {kRed, kBlue, kYellow};
  for (int n = 1; n <= 3; ++n)
    files.push_back({"Particles/Prefabs/p105/P105_balloonFly" + Nnn(n) + ".prefab",
                     Effect("P105_balloonFly" + Nnn(n), balloonLooks[n - 1], 16, 0.5f, -0.4f)});
  // Each skeleton is paired with its own page and skin prefix. The prefixes appear again in the
  // two templates that hold a balloon and have to stay equal there.
  files.push_back({kBalloonSkeleton, BalloonSkeletonAsset("P105Balloon001_", kBalloonPage)});
  files.push_back({kCandyBalloonSkeleton, BalloonSkeletonAsset("P105Balloon002_", kCandyBalloonPage)});
  files.push_back({kBarDesk, BarDeskTemplate()});
  files.push_back({kMagazineStand, MagazineStandTemplate()});
  return files;
}

bool ContentParkMachines::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // The write comes first in the expression, so one failed file still lets the others be written,
  // and the result is false if any of them failed.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
