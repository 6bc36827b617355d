/*
 * Builds the sweets factory page in memory as pairs of content path and bytes, then writes them
 * below a content folder. Files gathers the results: painter functions become pictures with their
 * sprite documents, and small JSON helpers are nested into food and box templates, skeletons, the
 * scene and the designers' save. The parts refer to one another by path strings, so a renamed node
 * or picture has to change on both sides. Painters measure in drawing units with y growing
 * downwards, while the JSON uses world units with y growing upwards. No state is kept between
 * calls.
 */
#include "tools/content_sweets.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/content_reactions.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentSweets";
constexpr const char* kTextures = "Contents/P104Sweets/Textures/";
constexpr const char* kFoods = "Contents/P104Sweets/Prefabs/FactoryFood/";
constexpr const char* kBoxes = "Contents/P104Sweets/Prefabs/Object/";
constexpr const char* kUnpackParticle = "Particles/Prefabs/p104/P104_FoodBoxMask.prefab";
// The pages' pictures: 3 pixels a drawing unit, 100 drawing units a world unit.
constexpr float kScale = 3.0f;
// The colour tables give just 20 different pairs: Cake picks n % 4 for the sponge and (n * 3) % 5
// for the icing, and that pair first repeats after 20 numbers. A 21st cake would have the sponge
// and icing of cake 1.
constexpr int kCakes = 20;
// The page is two screens wide: the line on the first, the cup ride on the second.
constexpr float kPageLeft = -3.2f, kPageWidth = 12.8f;
// -3.2 + 12.8 / 2 = 3.2, the line between the two screens. Things as wide as the page (background,
// floor, view, drag catcher) are placed by their middle and so sit at this x.
constexpr float kPageCentre = kPageLeft + kPageWidth / 2;
// Files writes the plate's skeleton to this path and the ride's SkeletonAnimation names the same
// path, so both go through this constant.
constexpr const char* kCupSkeleton = "Spines/P104CupRide/P104CupRide_SkeletonData.asset";
// The cup ride's turning plate: its picture's side in drawing units, and the skeleton's pixels.
constexpr int kPlateSide = 150;
// 450 pixels. CupSkeleton gives this size to the atlas page, its region and the attachment, and
// its scale of 1/300 turns it back into 1.5 world units, the same as 150 drawing units.
constexpr float kPlatePixels = kPlateSide * kScale;
// Raising this needs a new entry in the flavours of Pictures and in kPuddingX, and one more
// Pudding call in Scene, where the four are listed by hand. The designers' save follows by itself.
constexpr int kPuddings = 4;

// Painters of shapes with see-through surroundings start by filling with this. Background and
// Floor start with an opaque colour, as they cover their whole rectangle.
const Color32 kClear(0, 0, 0, 0);
const Color32 kSteel(170, 180, 195, 255);
const Color32 kSteelDark(110, 120, 140, 255);
const Color32 kCandyPink(245, 140, 180, 255);
const Color32 kMint(140, 215, 190, 255);
const Color32 kCocoa(120, 72, 45, 255);

// The looks of the foods, by number.
const Color32 kSponges[] = {{240, 200, 130, 255}, {200, 130, 80, 255}, {250, 225, 170, 255}, {150, 95, 60, 255}};
// The lengths of the sponge and icing tables appear again in Cake as the plain numbers 4 and 5, so
// a table and its divisor have to change together.
const Color32 kIcings[] = {{255, 170, 200, 255}, {255, 250, 245, 255}, {170, 110, 70, 255}, {180, 220, 255, 255},
                           {200, 240, 170, 255}};
// Creams, fruits and boxes have three looks each, index 0 belonging to the name that ends in 001.
// The loops in Pictures and Files count to 3 by hand, so a fourth colour has no effect until they
// are raised too.
const Color32 kCreams[] = {{255, 250, 245, 255}, {255, 175, 205, 255}, {140, 85, 55, 255}};
const Color32 kFruits[] = {{230, 50, 60, 255}, {250, 150, 40, 255}, {80, 90, 200, 255}};
const Color32 kBoxColours[] = {{250, 190, 210, 255}, {180, 225, 250, 255}, {250, 230, 150, 255}};

// The result serves both as the path a picture is written to and as the sprite reference in
// templates and scene. The name may hold a subfolder, as in "Foods/" followed by a cake's name.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
// Pads to three digits: 7 gives "007" and 20 gives "020". The buffer holds seven characters and
// the end mark; snprintf would cut a longer number short rather than write past it.
std::string Number3(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}
std::string CakeName(int n) { return "FactoryCake_P104_" + Number3(n); }
// The two zeros are fixed text, so this name and the two below have three digits for 1 to 9. A 10
// would give "0010", unlike Number3.
std::string CreamName(int n) { return "FactoryCream_P104_00" + std::to_string(n); }
std::string FruitName(int n) { return "FactoryFruit_P104_00" + std::to_string(n); }
std::string BoxName(int n) { return "FactoryBox_P104_00" + std::to_string(n); }

// ---- pictures

// A candy-pink factory hall two screens wide, 1280 x 360: striped wall paper, a window row and a
// shelf line; over the second screen's cup ride a garland of little flags.
void Background(PictureCanvas& c) {
  c.Fill(Color32(255, 236, 240, 255));
  for (float x = 0; x < 1280; x += 40) c.Rect(x, 0, x + 20, 300, Color32(255, 225, 232, 255));
  // The windows are 130 wide. The fourth ends at 830 and the fifth starts at 1090, which leaves
  // the wall between them free for the garland's string from 850 to 1070.
  for (float x : {60.0f, 250.0f, 440.0f, 700.0f, 1090.0f}) {
    c.RoundedRect(x, 30, x + 130, 110, 12, Color32(255, 255, 255, 255));
    c.RoundedRect(x + 6, 36, x + 124, 104, 9, Color32(185, 225, 250, 255));
  }
  c.Bar(850, 40, 1070, 40, 2, kSteelDark);
  for (int i = 0; i < 9; ++i) {
    // Flags are 18 wide and 24 apart, so the ninth starts at 860 + 192 = 1052 and ends at 1070,
    // exactly where the string ends.
    const float x = 860 + 24.0f * i;
    c.Triangle(x, 41, x + 18, 41, x + 9, 60, i % 2 ? kMint : kCandyPink);
  }
  c.Rect(0, 290, 1280, 300, Color32(230, 160, 185, 255));
}

// The tiled floor, 1280 x 100.
void Floor(PictureCanvas& c) {
  c.Fill(Color32(250, 240, 225, 255));
  // Four rows of 25 and 64 columns of 20 fill the 1280 x 100 picture exactly. Painting just the
  // tiles whose row and column add up to an even number gives the checks; the fill shows through
  // as the other colour.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 64; ++col)
      if ((row + col) % 2 == 0)
        c.Rect(col * 20.0f, row * 25.0f, col * 20.0f + 20, row * 25.0f + 25, Color32(240, 200, 210, 255));
  c.Rect(0, 0, 1280, 4, Color32(220, 150, 175, 255));
}

// The chocolate river across the first screen's floor, 640 x 56: a dark bank, the flowing
// chocolate with a wavy top edge, and lighter swirls on it.
void RiverPicture(PictureCanvas& c) {
  c.Fill(kClear);
  const Color32 bank(95, 55, 35, 255), chocolate(135, 80, 48, 255), swirl(170, 110, 70, 255);
  c.RoundedRect(0, 6, 640, 56, 12, bank);
  c.RoundedRect(0, 10, 640, 52, 10, chocolate);
  // The bumps are 36 wide but 32 apart, so neighbours overlap by 4 and leave no gaps in the edge.
  // They reach up to y 6, the top of the bank.
  for (float x = 0; x < 640; x += 32) c.Ellipse(x + 16, 11, 18, 5, chocolate);
  // The second swirl of a pair is shifted by half the step of 90 and lies lower, which staggers
  // the two rows. The last pair stands at 570 and 615 and still ends inside the picture.
  for (float x = 30; x < 640; x += 90) {
    c.Ellipse(x, 28, 22, 3, swirl);
    c.Ellipse(x + 45, 40, 16, 2.5f, swirl);
  }
}

// A springy pudding on a plate, 60 x 50: a caramel top over the pudding in its flavour's colour,
// a dab of cream and a cherry.
void PuddingPicture(PictureCanvas& c, Color32 body) {
  c.Fill(kClear);
  // The plate comes first because the pudding's foot, drawn after it, has to cover its middle.
  c.Ellipse(30, 45, 29, 5, Color32(255, 255, 255, 255));
  c.Triangle(12, 16, 48, 16, 30, 16, body);
  c.RoundedRect(10, 16, 50, 44, 8, body);
  c.Ellipse(30, 44, 20, 3, body);
  c.RoundedRect(13, 12, 47, 22, 6, Color32(150, 85, 40, 255));
  c.Ellipse(30, 10, 10, 5, Color32(255, 250, 245, 255));
  c.Ellipse(30, 5, 4, 4, Color32(220, 40, 60, 255));
  c.Ellipse(18, 28, 3, 6, Color32(255, 255, 255, 120));
}

// The cup ride's stand, 240 x 150: a round candy-striped platform under the turning plate, a
// pole and a little roof.
void CupRideStand(PictureCanvas& c) {
  c.Fill(kClear);
  // The darker ellipse lies 6 units lower than the pink one and is slightly larger, so a rim of it
  // stays visible as the platform's edge.
  c.Ellipse(120, 128, 116, 20, Color32(230, 120, 160, 255));
  c.Ellipse(120, 122, 112, 18, kCandyPink);
  for (float x = 20; x < 230; x += 28) c.Rect(x, 118, x + 12, 126, Color32(255, 255, 255, 255));
  c.Rect(114, 20, 126, 118, kSteelDark);
  c.Triangle(60, 26, 180, 26, 120, 0, kMint);
  c.Rect(60, 24, 180, 30, Color32(255, 255, 255, 255));
}

// The turning plate seen from above, 150 x 150: three teacups around a candy centre.
void CupPlate(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(75, 75, 72, 72, Color32(255, 250, 245, 255));
  c.Ellipse(75, 75, 66, 66, Color32(185, 225, 250, 255));
  const Color32 cups[] = {kCandyPink, Color32(250, 210, 90, 255), kMint};
  for (int i = 0; i < 3; ++i) {
    // The angle steps by 120 degrees (2.0944) from -90 degrees (-1.5708). As y grows downwards,
    // the first cup stands at the top, at (75, 33). A cup reaches 42 + 22 = 64 units from the
    // centre and so stays inside the blue disc of 66.
    const float a = 2.0944f * static_cast<float>(i) - 1.5708f;
    const float x = 75 + 42 * std::cos(a), y = 75 + 42 * std::sin(a);
    c.Ellipse(x, y, 22, 22, cups[i]);
    c.Ellipse(x, y, 15, 15, Color32(255, 255, 255, 255));
    c.Ellipse(x, y, 11, 11, Color32(200, 140, 100, 255));
    // The handle sits 24 units from its cup's middle, a quarter turn on from the cup's own
    // direction, so the three handles point the same way round the plate.
    c.Ellipse(x + 24 * std::cos(a + 1.5708f), y + 24 * std::sin(a + 1.5708f), 6, 6, cups[i]);
  }
  c.Ellipse(75, 75, 12, 12, kCandyPink);
  c.Ellipse(75, 75, 5, 5, Color32(255, 255, 255, 255));
}

// The cup ride's button box, 150 x 46, and its buttons, 36 x 36: play, pause, faster, slower.
void RideButtonBox(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 150, 46, 12, kMint);
  c.RoundedRect(4, 4, 146, 42, 9, Color32(190, 240, 220, 255));
}

// Clears the canvas and paints its discs, so it has to run before the icon shapes, which it would
// otherwise cover. FasterIcon and SlowerIcon call it themselves; PlayIcon and PauseIcon draw just
// the white sign and rely on the lambdas in Pictures having painted the face first.
void RideButton(PictureCanvas& c, Color32 face) {
  c.Fill(kClear);
  c.Ellipse(18, 18, 17, 17, Color32(255, 255, 255, 255));
  c.Ellipse(18, 18, 14, 14, face);
}

void PlayIcon(PictureCanvas& c) { c.Triangle(13, 9, 13, 27, 28, 18, Color32(255, 255, 255, 255)); }
void PauseIcon(PictureCanvas& c) {
  c.Rect(11, 10, 16, 26, Color32(255, 255, 255, 255));
  c.Rect(20, 10, 25, 26, Color32(255, 255, 255, 255));
}
void FasterIcon(PictureCanvas& c) {
  RideButton(c, Color32(250, 150, 40, 255));
  c.Triangle(8, 11, 8, 25, 18, 18, Color32(255, 255, 255, 255));
  c.Triangle(18, 11, 18, 25, 28, 18, Color32(255, 255, 255, 255));
}
void SlowerIcon(PictureCanvas& c) {
  RideButton(c, Color32(120, 170, 230, 255));
  c.Triangle(10, 11, 10, 25, 22, 18, Color32(255, 255, 255, 255));
}

// The conveyor belt, 440 x 40: a dark band over rollers on legs.
void Belt(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 440, 16, 8, Color32(80, 85, 100, 255));
  for (float x = 10; x < 440; x += 28) c.Ellipse(x, 8, 5, 5, kSteel);
  c.Rect(20, 16, 30, 40, kSteelDark);
  c.Rect(410, 16, 420, 40, kSteelDark);
}

// The cake dispenser, 70 x 100: a tall pink machine with a round window and a chute.
void CakeMachine(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 2, 68, 98, 10, kCandyPink);
  c.Ellipse(35, 32, 20, 20, Color32(255, 255, 255, 255));
  c.Ellipse(35, 32, 15, 15, Color32(250, 220, 160, 255));
  c.RoundedRect(40, 64, 70, 84, 4, kSteelDark);
}

// A cream pipe, 36 x 50: a funnel of its cream's colour with a steel nozzle.
void Pipe(PictureCanvas& c, Color32 cream) {
  c.Fill(kClear);
  c.RoundedRect(2, 0, 34, 26, 6, cream);
  // The funnel starts at 24, two units above the lower edge of the rounded top, so that the two
  // shapes join without a gap.
  c.Triangle(4, 24, 32, 24, 18, 42, cream);
  c.Triangle(12, 38, 24, 38, 18, 50, kSteelDark);
}

// The fruit buttons' board, 130 x 40.
void FruitBoard(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 130, 40, 10, kMint);
  c.RoundedRect(4, 4, 126, 36, 8, Color32(190, 240, 220, 255));
}

// A fruit button, 30 x 30: its fruit on a round button, raised or pressed in.
void FruitButton(PictureCanvas& c, Color32 fruit, bool pressed) {
  c.Fill(kClear);
  // Both looks keep the same outer circle, so switching between them does not shift the button.
  // Pressed in, the disc is darker and the fruit's radius is 7 instead of 8.
  c.Ellipse(15, 15, 14, 14, pressed ? Color32(90, 160, 140, 255) : Color32(255, 255, 255, 255));
  c.Ellipse(15, 16, pressed ? 7 : 8, pressed ? 7 : 8, fruit);
  c.Ellipse(13, 13, 2.5f, 2, Color32(255, 255, 255, 200));
}

// The packing machine, 170 x 110: a blue box with a ribbon roll and three box places on its top.
void Packer(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 20, 168, 108, 12, Color32(120, 170, 230, 255));
  c.RoundedRect(10, 28, 160, 40, 5, Color32(90, 130, 200, 255));
  c.Ellipse(140, 75, 16, 16, kCandyPink);
  c.Ellipse(140, 75, 6, 6, Color32(255, 255, 255, 255));
  c.RoundedRect(20, 60, 110, 95, 8, Color32(200, 225, 250, 255));
}

// A cake, 40 x 36: a sponge in one of four colours, icing in one of five, a cherry for some.
void Cake(PictureCanvas& c, int n) {
  c.Fill(kClear);
  const Color32 sponge = kSponges[n % 4];
  // Cake 7, for example, takes sponge 3 and icing 21 % 5 = 1. The factor 3 lets neighbouring
  // numbers jump through the icings, and as 3 and 5 share no factor, the five icings are still all
  // used.
  const Color32 icing = kIcings[(n * 3) % 5];
  c.RoundedRect(3, 12, 37, 35, 5, sponge);
  c.Rect(3, 22, 37, 25, icing);
  c.RoundedRect(2, 8, 38, 16, 5, icing);
  for (float x = 6; x < 36; x += 7) c.Ellipse(x, 16, 3, 3, icing);
  // Among cakes 1 to 20 these are 3, 6, 9, 12, 15 and 18.
  if (n % 3 == 0) c.Ellipse(20, 6, 4, 4, Color32(220, 40, 60, 255));
}

// A swirl of cream, 34 x 18.
void Cream(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(17, 13, 16, 5, colour);
  c.Ellipse(17, 9, 11, 4, colour);
  c.Ellipse(17, 5, 6, 4, colour);
  c.Ellipse(13, 8, 2.5f, 1.5f, Color32(255, 255, 255, 180));
}

// A little round fruit with a leaf, 16 x 16.
void Fruit(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(8, 9, 6.5f, 6.5f, colour);
  c.Ellipse(10, 2.5f, 3, 1.8f, Color32(80, 170, 80, 255));
  c.Ellipse(6, 7, 1.5f, 1.5f, Color32(255, 255, 255, 200));
}

// A cake box, 50 x 50: its back, and its front panel (the lower half) with a ribbon.
void BoxBack(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.RoundedRect(1, 6, 49, 49, 4, colour);
  c.RoundedRect(5, 1, 45, 10, 3, Color32(255, 255, 255, 230));
}

void BoxFront(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  // The panel starts at 24 of 50 and the part above stays clear, so the upper part of the cake and
  // the box's back can be seen over it.
  c.RoundedRect(1, 24, 49, 49, 4, colour);
  c.Rect(22, 24, 28, 49, kCandyPink);
  c.Ellipse(25, 27, 6, 4, kCandyPink);
}

// The map's house of the sweets factory, 130 x 120: a pink hall with a cupcake roof and a chimney.
void MapHouse(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(10, 50, 120, 118, 8, kCandyPink);
  c.Ellipse(65, 52, 58, 26, Color32(255, 250, 245, 255));
  c.Ellipse(65, 40, 38, 20, Color32(255, 250, 245, 255));
  c.Ellipse(65, 22, 8, 8, Color32(220, 40, 60, 255));
  c.Rect(96, 8, 110, 40, kCocoa);
  c.RoundedRect(50, 80, 80, 118, 6, kCocoa);
  for (float x : {26.0f, 92.0f}) c.RoundedRect(x - 10, 72, x + 10, 92, 4, Color32(185, 225, 250, 255));
}

// A lollipop candy, 24 x 40: a round swirl on a stick, pivoting at its middle.
void Candy(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(11, 18, 13, 40, Color32(250, 250, 250, 255));
  c.Ellipse(12, 10, 10, 10, Color32(250, 210, 90, 255));
  c.Ellipse(12, 10, 6, 6, kCandyPink);
  c.Ellipse(12, 10, 2.5f, 2.5f, Color32(255, 255, 255, 255));
}

// Lists the pictures with their sizes in drawing units and the functions that paint them; nothing
// is painted until Files draws the list. The bare names Belt, CakeMachine and Packer mean the
// painters here, because the JSON builders of the same names are declared further down. Moving
// this function below them would leave two candidates for each of these names.
std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> pictures = {
      {Texture("Bg_P104_001"), 1280, 360, Background, kScale},
      {Texture("Buildings/Ground_P104_001"), 1280, 100, Floor, kScale},
      {Texture("Buildings/Bu_P104_River"), 640, 56, RiverPicture, kScale},
      {Texture("Buildings/Bu_P104_CupRide"), 240, 150, CupRideStand, kScale},
      {Texture("Buildings/Bu_P104_CupRide_Plate"), kPlateSide, kPlateSide, CupPlate, kScale},
      {Texture("Buildings/Bu_P104_CupRide_Buttons"), 150, 46, RideButtonBox, kScale},
      {Texture("Buildings/Bu_P104_CupRide_Play"), 36, 36, [](PictureCanvas& c) { RideButton(c, Color32(90, 190, 120, 255)); PlayIcon(c); }, kScale},
      {Texture("Buildings/Bu_P104_CupRide_Pause"), 36, 36, [](PictureCanvas& c) { RideButton(c, Color32(230, 90, 110, 255)); PauseIcon(c); }, kScale},
      {Texture("Buildings/Bu_P104_CupRide_Faster"), 36, 36, FasterIcon, kScale},
      {Texture("Buildings/Bu_P104_CupRide_Slower"), 36, 36, SlowerIcon, kScale},
      {Texture("Buildings/Bu_P104_Belt"), 440, 40, Belt, kScale},
      {Texture("Buildings/Bu_P104_CakeMachine"), 70, 100, CakeMachine, kScale},
      {Texture("Buildings/Bu_P104_FruitBoard"), 130, 40, FruitBoard, kScale},
      {Texture("Buildings/Bu_P104_Packer"), 170, 110, Packer, kScale},
      {ContentSweets::kMapHouse, 130, 120, MapHouse, kScale},
      {ContentSweets::kCandy, 24, 40, Candy, kScale},
  };
  // The index counts from 0 for the colour tables, while file names count from 1, hence the i + 1
  // in the names.
  for (int i = 0; i < 3; ++i) {
    // The lambdas below capture these by value. They run after this function has returned, so a
    // reference to a local would point at nothing by then.
    const Color32 cream = kCreams[i], fruit = kFruits[i], box = kBoxColours[i];
    const std::string n = std::to_string(i + 1);
    pictures.push_back({Texture("Buildings/Bu_P104_Pipe" + n), 36, 50, [cream](PictureCanvas& c) { Pipe(c, cream); }, kScale});
    pictures.push_back({Texture("Buildings/Bu_P104_FruitButton" + n + "_Off"), 30, 30,
                        [fruit](PictureCanvas& c) { FruitButton(c, fruit, false); }, kScale});
    pictures.push_back({Texture("Buildings/Bu_P104_FruitButton" + n + "_On"), 30, 30,
                        [fruit](PictureCanvas& c) { FruitButton(c, fruit, true); }, kScale});
    pictures.push_back({Texture("Foods/" + CreamName(i + 1)), 34, 18, [cream](PictureCanvas& c) { Cream(c, cream); }, kScale});
    pictures.push_back({Texture("Foods/" + FruitName(i + 1)), 16, 16, [fruit](PictureCanvas& c) { Fruit(c, fruit); }, kScale});
    pictures.push_back({Texture("Objects/" + BoxName(i + 1) + "_Back"), 50, 50, [box](PictureCanvas& c) { BoxBack(c, box); }, kScale});
    pictures.push_back({Texture("Objects/" + BoxName(i + 1) + "_Front"), 50, 50, [box](PictureCanvas& c) { BoxFront(c, box); }, kScale});
  }
  const Color32 flavours[kPuddings] = {{255, 225, 140, 255}, {250, 170, 190, 255}, {180, 215, 140, 255}, {175, 120, 85, 255}};
  for (int i = 0; i < kPuddings; ++i) {
    const Color32 body = flavours[i];
    pictures.push_back({Texture("Buildings/Bu_P104_Pudding" + std::to_string(i + 1)), 60, 50,
                        [body](PictureCanvas& c) { PuddingPicture(c, body); }, kScale});
  }
  for (int n = 1; n <= kCakes; ++n)
    pictures.push_back({Texture("Foods/" + CakeName(n)), 40, 36, [n](PictureCanvas& c) { Cake(c, n); }, kScale});
  return pictures;
}

// ---- templates and the scene

json At(float x, float y, float z = 0) { return {{"localPosition", {{"x", x}, {"y", y}, {"z", z}}}}; }

// Builds one node in the shape that templates and scene share. Components and children are passed
// as arrays, even when empty. They are taken by value and moved, since a subtree handed up through
// several levels would otherwise be copied at each one.
json Part(const std::string& name, json transform, json components, json children = json::array()) {
  return {{"name", name}, {"transform", std::move(transform)}, {"components", std::move(components)},
          {"children", std::move(children)}};
}

// A higher order draws over a lower one. The braces make objects here because this JSON library
// reads a list made up of pairs led by a string as an object; component lists elsewhere are
// wrapped in json::array so that they stay arrays whatever they hold.
json Picture(const std::string& sprite, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", sprite}, {"sortingOrder", order}}}};
}

json BoxCollider(float width, float height, float x = 0, float y = 0) {
  json fields = {{"size", {{"x", width}, {"y", height}}}};
  // A box in the middle of its node gets no offset field. The page's floor is the one user of an
  // offset: it lifts its box by 0.3.
  if (x != 0 || y != 0) fields["offset"] = {{"x", x}, {"y", y}};
  return {{"type", "BoxCollider2D"}, {"fields", fields}};
}

// A slot: tag, shape (0 point, 2 plane), capacity; `configs` for its behaviours.
json SlotOf(int tag, int type, int capacity, bool main, json configs = json::object()) {
  // The main mark and the configs are written just when they are set, so a plain slot has three
  // fields. Nodes that are there to be touched rather than to hold things, such as the Body of a
  // food or the ride's buttons, pass capacity 0.
  json fields = {{"_slotTag", tag}, {"_slotType", type}, {"_maxObjectCount", capacity}};
  if (main) fields["_isMain"] = true;
  if (!configs.empty()) fields["_configs"] = std::move(configs);
  return {{"type", "SandboxSlot"}, {"fields", fields}};
}

json Sandbox(const std::string& variety, const std::string& path, json extra = json::object()) {
  json fields = {{"_variety", variety}, {"_path", path}};
  // Extra fields are merged last, so one named _variety or _path would replace the value given
  // above. The argument has to be a JSON object; update throws for other kinds.
  fields.update(extra);
  return {{"type", "SandboxObject"}, {"fields", fields}};
}

// Objects keep their keys sorted, so the text does not depend on the order in which fields were
// added, and equal input gives equal bytes. Numbers are stored as double: 0.4f comes out as
// 0.4000000059604645, while 0.45 without the suffix stays 0.45.
std::string Text(const json& doc) { return doc.dump(2) + "\n"; }

// Tags for the first argument of SlotOf. Food tops, the belt, the packer's places and the pudding
// tops use kPlatform, the inside of a cake box uses kFloor, and the page's floor uses kGround.
constexpr int kPlatform = 65;
constexpr int kFloor = 60;
constexpr int kGround = 90;

// A factory food: its picture, its touch box, its topping slot on its top edge.
std::string FoodTemplate(const std::string& name, const std::string& variety, const std::string& picture,
                         float width, float height) {
  // The template carries its own path, and Files puts the same path together again when it lists
  // the file. The two have to stay equal.
  const std::string path = std::string(kFoods) + name + ".prefab";
  json components = json::array({Picture(picture, 20),
                                  Sandbox(variety, path, {{"_configs", {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}}}}),
                                  {{"type", "CanAddFactoryObj"}},
                                  {{"type", "CustomActionDragFactoryObj"}}});
  // The comparison is with the variety that Files passes in, so cakes and creams go without this
  // component.
  if (variety == "FactoryFruit") components.push_back({{"type", "FruitRayCheck"}, {"fields", {{"thisobj", ""}}}});
  // Body covers the whole food, while Container is a thin strip near the top edge that takes one
  // object. For a cake 0.4 wide and 0.36 high, the strip is 0.28 wide and lies at 0.36 * 0.45 =
  // 0.162, just below the edge at 0.18. A topping is built the same way and brings a strip of its
  // own.
  const json food = Part(name, At(0, 0),
                         components,
                         json::array({Part("Body", At(0, 0), json::array({BoxCollider(width, height), SlotOf(0, 0, 0, true)})),
                                      Part("Container", At(0, height * 0.45f),
                                           json::array({BoxCollider(width * 0.7f, 0.08f), SlotOf(kPlatform, 0, 1, false)}))}));
  return Text(food);
}

// A cake box: its back behind the cake (the cake, lifted 20 in depth inside the box, draws at
// -20000 in the box), its front panel before it, its touch box and its inside.
std::string BoxTemplate(int n) {
  const std::string name = BoxName(n);
  const std::string path = std::string(kBoxes) + name + ".prefab";
  // The click component names its parts by the child names Front, Back and Main, so a renamed
  // child has to be renamed there too. Container is 0.4 wide, the width of a cake, lies 0.12 below
  // the box's middle and takes one object.
  const json box = Part(name, At(0, 0),
                        json::array({Sandbox("FactoryBox", path, {{"_configs", {{"hold", {{"isGiver", true}}}}}}),
                                     {{"type", "CustomActionClickFactorybox"},
                                      {"fields", {{"Box", ""}, {"FrontBox", "Front"}, {"BackBox", "Back"}, {"eventcollider", "Main"}}}}}),
                        json::array({Part("Back", At(0, 0), json::array({Picture(Texture("Objects/" + name + "_Back"), -30000)})),
                                     Part("Front", At(0, 0), json::array({Picture(Texture("Objects/" + name + "_Front"), 40)})),
                                     Part("Main", At(0, 0), json::array({BoxCollider(0.5f, 0.5f), SlotOf(0, 0, 0, true)})),
                                     Part("Container", At(0, -0.12f),
                                          json::array({BoxCollider(0.4f, 0.1f), SlotOf(kFloor, 0, 1, false)}))}));
  return Text(box);
}

// A reference in the scene: the path from the scene's "Game" root.
std::string W(const std::string& machine, const std::string& part = "") {
  // The packer with part "Places/Spot0" gives "AnchorWorld/Bu_P104_Packer/Places/Spot0"; without a
  // part the path ends at the machine. These are plain strings that nothing here checks against
  // the nodes, so a misspelt one is still written out.
  return "AnchorWorld/" + machine + (part.empty() ? "" : "/" + part);
}

// A machine's sandbox component and its entry in the designers' save both get their path from
// here, which keeps the two equal.
std::string ScenePath(const std::string& object) { return std::string(ContentSweets::kScene) + "/" + object; }

// A machine of the page: its picture and a main slot that takes no objects.
json Machine(const std::string& name, json at, const std::string& picture, float width, float height, json more,
             json children = json::array(), int pictureOrder = 2) {
  // The caller's own components in `more` have to come as an array, even when there is just one:
  // looping over a bare object would add its values instead of the component.
  json components = json::array({Picture(picture, pictureOrder),
                                 Sandbox("Building", ScenePath(name), {{"_isSortByLocalY", false}})});
  for (auto& c : more) components.push_back(c);
  // Body goes in front of the caller's children. Its size is passed separately from the picture's,
  // so the belt can have a touch box 0.3 high with a picture of 0.4.
  children.insert(children.begin(), Part("Body", At(0, 0), json::array({BoxCollider(width, height), SlotOf(0, 0, 0, true)})));
  return Part(name, std::move(at), components, children);
}

json Belt() {
  // With the belt at (-0.6, 1.75) the line runs at page height 1.75 + 0.36 = 2.11 from x -2.6 to
  // 1.4. It ends just short of the packer, whose left edge is at 2.35 - 0.85 = 1.5.
  const json line = {{"type", "EdgeCollider2D"},
                     {"fields", {{"isTrigger", true}, {"points", json::array({{{"x", -2.0}, {"y", 0.36}}, {{"x", 0.0}, {"y", 0.36}},
                                                                               {{"x", 2.0}, {"y", 0.36}}})}}}};
  // The Container path is also named by the cake dispenser and by the fruit adder, so the three
  // behaviours share this one slot. Renaming the node means changing the path in all three.
  const json belt = {{"type", "CustomActionAfterPlaceBelt"},
                     {"fields", {{"speed", 0.45}, {"PlaceCollider", W("Bu_P104_Belt", "Line")}, {"Container", W("Bu_P104_Belt", "Container")},
                                 {"PackingMachine", W("Bu_P104_Packer")}, {"maxhigh", 1.2}, {"maxweight", 1.0},
                                 {"thisobj", W("Bu_P104_Belt")}}}};
  // Container covers page heights 1.8 to 2.3 and so encloses the line at 2.11. Objects in it may
  // lie at free positions instead of at one point.
  return Machine("Bu_P104_Belt", At(-0.6f, 1.75f, 0.5f), Texture("Buildings/Bu_P104_Belt"), 4.4f, 0.3f, json::array({belt}),
                 json::array({Part("Container", At(0, 0.3f),
                                   json::array({BoxCollider(4.4f, 0.5f),
                                                SlotOf(kPlatform, 2, -1, false, {{"place", {{"isFreePosition", true}}}})})),
                              Part("Line", At(0, 0), json::array({line}))}));
}

json Packer() {
  json spots = json::array();
  // Gives the spots x -0.5, 0 and 0.5. They are bare nodes without components that just mark
  // positions.
  for (int i = 0; i < 3; ++i) spots.push_back(Part("Spot" + std::to_string(i), At(-0.5f + 0.5f * i, 0.05f), json::array()));
  // The white list names FactoryBox, the variety BoxTemplate writes, so the two spellings have to
  // agree. The slot takes three objects, one for each spot.
  const json places = Part("Places", At(0, 0.55f),
                           json::array({BoxCollider(1.6f, 0.5f),
                                        SlotOf(kPlatform, 2, 3, false,
                                               {{"list", {{"whiteList", {"FactoryBox"}}}},
                                                {"place", {{"isFreePosition", true}, {"canQBounce", false}}}})}),
                           spots);
  // Containers and CurrentBoxs both have three entries. A fourth place would need a new spot, an
  // entry in both lists and a larger capacity on Places.
  const json packer = {{"type", "PackCake"},
                       {"fields", {{"Containers", {W("Bu_P104_Packer", "Places/Spot0"), W("Bu_P104_Packer", "Places/Spot1"),
                                                   W("Bu_P104_Packer", "Places/Spot2")}},
                                   {"PlaceContainer", W("Bu_P104_Packer", "Places")},
                                   {"CurrentBoxs", {"null", "null", "null"}}}}};
  return Machine("Bu_P104_Packer", At(2.35f, 1.55f, 0.6f), Texture("Buildings/Bu_P104_Packer"), 1.7f, 0.9f,
                 json::array({packer}), json::array({places}));
}

json CakeMachine() {
  const json dispenser = {{"type", "CreatCake"},
                          {"fields", {{"CreatePos", W("Bu_P104_CakeMachine", "CreatePos")}, {"CreateInterval", 4},
                                      {"BeltContainer", W("Bu_P104_Belt", "Container")}, {"MaxCake", 10}}}};
  // CreatePos lies at (35 + 30, 50 + 15) = (65, 65) in the machine's 70 x 100 picture, at the
  // upper right of the chute. On the page that is (-2.55, 2.2), inside the belt's container and
  // just right of the line's left end at -2.6.
  return Machine("Bu_P104_CakeMachine", At(-2.85f, 2.35f, 0.4f), Texture("Buildings/Bu_P104_CakeMachine"), 0.7f, 1.0f,
                 json::array({dispenser}), json::array({Part("CreatePos", At(0.3f, -0.15f), json::array())}));
}

json CreamPipes() {
  json pipes = json::array();
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The pipes stand 0.6 apart, at page x -1.9, -1.3 and -0.7, above the left half of the belt.
    // Touch box and slot sit on the pipe's own node.
    pipes.push_back(Part("Pipe" + n, At(-0.6f + 0.6f * i, 0),
                         json::array({Picture(Texture("Buildings/Bu_P104_Pipe" + n), 3), BoxCollider(0.36f, 0.5f),
                                      SlotOf(0, 0, 0, false)})));
  }
  // Pipe n is painted in the colour of cream n, both from kCreams[n - 1]. The list keeps that same
  // order, so do not sort or shorten it on its own.
  const json cream = {{"type", "CreatCream"}, {"fields", {{"Pipelines", {W("Bu_P104_CreamPipes", "Pipelines/Pipe1"), W("Bu_P104_CreamPipes", "Pipelines/Pipe2"),
                                                   W("Bu_P104_CreamPipes", "Pipelines/Pipe3")}}}}};
  // Built with Part rather than Machine because the group has no picture and no main Body; its
  // pipes are touched one by one. The fruit board below goes without a Body for the same reason.
  return Part("Bu_P104_CreamPipes", At(-1.3f, 3.05f, 0.4f),
              json::array({Sandbox("Building", ScenePath("Bu_P104_CreamPipes"), {{"_isSortByLocalY", false}}), cream}),
              json::array({Part("Pipelines", At(0, 0), json::array(), pipes)}));
}

json FruitButtons() {
  json buttons = json::array();
  // Both lists receive the same path, because a button's touch box sits on the button node itself.
  // Entry i of one belongs to entry i of the other.
  json paths = json::array(), colliders = json::array();
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string name = "Button" + n;
    // The order matters: SwitchActiveChild below starts with index 0, so Off has to be the first
    // child and On the second. The name "aniOn" has to match the animation that ButtonSkeleton
    // writes.
    const json looks = json::array(
        {Part("Off", At(0, 0), json::array({Picture(Texture("Buildings/Bu_P104_FruitButton" + n + "_Off"), 4)})),
         Part("On", At(0, 0),
              json::array({Picture(Texture("Buildings/Bu_P104_FruitButton" + n + "_On"), 4),
                           {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", ContentSweets::kButtonSkeleton}}}},
                           {{"type", "PlaySkeletonAnimationOnEnable"}, {"fields", {{"animationName", "aniOn"}}}}}))});
    buttons.push_back(Part(name, At(-0.38f + 0.38f * i, 0),
                           json::array({BoxCollider(0.3f, 0.3f), SlotOf(0, 0, 0, false),
                                        {{"type", "SwitchActiveChild"}, {"fields", {{"currentIndex", 0}}}}}),
                           looks));
    paths.push_back(W("Bu_P104_FruitBoard", name));
    colliders.push_back(W("Bu_P104_FruitBoard", name));
  }
  // Added after the loop, so it becomes a child of the board without entering the lists of
  // buttons. On the page it lies at (0.55, 2.9), above the belt's line at 2.11.
  buttons.push_back(Part("BornPoint", At(0, -0.3f), json::array()));
  const json adder = {{"type", "CustomActionAfterClickFruitAdder"},
                      {"fields", {{"Buttons", paths}, {"ButtonsCollider", colliders}, {"BornPoint", W("Bu_P104_FruitBoard", "BornPoint")},
                                  {"BeltContainer", W("Bu_P104_Belt", "Container")}, {"FallTime", 1}, {"CreateTime", 0.5}}}};
  return Part("Bu_P104_FruitBoard", At(0.55f, 3.2f, 0.4f),
              json::array({Picture(Texture("Buildings/Bu_P104_FruitBoard"), 2),
                           Sandbox("Building", ScenePath("Bu_P104_FruitBoard"), {{"_isSortByLocalY", false}}), adder}),
              buttons);
}

constexpr int kPool = 70;
// The river on the first screen's floor, in front of the puddings: its course runs from right to
// left a little above its middle line, waving.
constexpr float kRiverY = 0.32f;

// The water covers page heights 0.09 to 0.55, while the floor's slot set up in Scene begins at
// 0.6, so the two do not overlap. Raising kRiverY by more than 0.05 would make them meet.
json River() {
  json points = json::array();
  const struct {
    const char* name;
    float x, y;
  } course[] = {{"Start", 2.9f, 0.02f}, {"Control", 1.0f, 0.12f}, {"Control2", -1.0f, -0.1f}, {"End", -2.9f, 0.02f}};
  // Turns the course into bare child nodes of the river, with offsets from its middle. The picture
  // reaches 3.2 to either side, so the course starts and ends 0.3 inside it.
  for (const auto& p : course) points.push_back(Part(p.name, At(p.x, p.y), json::array()));
  // The four point paths repeat the names of the course table above, so both have to change
  // together.
  const json river = {{"type", "CustomActionAfterPlaceChocolateRiver"},
                      {"fields", {{"startPoint", W("Bu_P104_River", "Start")}, {"controlPoint", W("Bu_P104_River", "Control")},
                                  {"controlPoint2", W("Bu_P104_River", "Control2")}, {"endPoint", W("Bu_P104_River", "End")},
                                  {"height", 0.06}}}};
  // The weather's looks: none on a clear day; the page has no weather toy yet.
  json looks = json::array();
  // Clear has to stay first, since the switcher below starts at index 0.
  for (const char* look : {"Clear", "Rain", "Snow"}) looks.push_back(Part(look, At(0, 0), json::array()));
  // The swimmers' slot is a plane for up to six objects. Its box of 6.2 x 0.46 is slightly smaller
  // than the river's picture of 6.4 x 0.56.
  points.push_back(Part("Water", At(0, 0),
                        json::array({BoxCollider(6.2f, 0.46f), SlotOf(kPool, 2, 6, false)})));
  points.push_back(Part("PartilcesSwitcher", At(0, 0),
                        json::array({SlotOf(0, 0, 0, false), {{"type", "SwitchActiveChild"}, {"fields", {{"currentIndex", 0}}}}}),
                        looks));
  // The chocolate is drawn below the swimmers, whose slot draws at order 0 in the river.
  return Machine("Bu_P104_River", At(0, kRiverY, 1.0f), Texture("Buildings/Bu_P104_River"), 6.4f, 0.5f, json::array({river}),
                 points, -1);
}

// Four puddings behind the river, each throwing to the next; the last one names no pudding, so it
// throws to its landing spot over the river, where the thrown thing drops in and swims.
constexpr float kPuddingY = 0.87f;
// Used by both the scene and the designers' save, so the two cannot drift apart. Pudding numbers
// start at 1 and are looked up with n - 1.
constexpr float kPuddingX[kPuddings] = {-2.4f, -1.6f, -0.8f, 0.0f};

// At page height 0.37 this point lies within the water, which ends at 0.55. It hangs directly
// under the world, not under the last pudding, which is why its path is just its own name.
json PuddingLanding() { return Part("PuddingLanding", At(0.9f, kRiverY + 0.05f), json::array()); }

json Pudding(int n) {
  const std::string name = "Bu_P104_Pudding" + std::to_string(n);
  // The indexes come out as 2, 3, 4 and 0 for puddings 1 to 4. The number is a pudding's own,
  // counted from 1, which leaves 0 free for the last one.
  const json pudding = {{"type", "CustomActionAfterPlacePudding"},
                        {"fields", {{"index", n < kPuddings ? n + 1 : 0}, {"obj", W(name)}, {"JumpHigh", 0.5}, {"JumpTime", 0.5},
                                    {"jumpSound", "Common_Bounce"}, {"soundsTf", W(name)}, {"landingPoint", W("PuddingLanding")}}}};
  // Container lies 0.2 above the pudding's middle, at the top edge of its touch box of 0.4, and
  // takes one object.
  return Machine(name, At(kPuddingX[n - 1], kPuddingY, 0.9f), Texture("Buildings/" + name), 0.5f, 0.4f, json::array({pudding}),
                 json::array({Part("Container", At(0, 0.2f), json::array({BoxCollider(0.44f, 0.2f), SlotOf(kPlatform, 0, 1, false)}))}));
}

// The cup ride on the second screen: its stand, the turning plate (a skeleton whose time scale is
// the ride's speed) and the button box in front of it: play or pause, slower, faster.
constexpr float kRideX = 6.4f, kRideY = 1.7f;

// Makes a button of the ride that calls a method of the ride by name when clicked. The message has
// to be spelled exactly as the method, since it is passed on as text.
json RideButton(const std::string& name, float x, const std::string& picture, const std::string& message,
                json children = json::array()) {
  // SlotOf has no argument for click calls, so the call is written into the finished slot's fields
  // afterwards.
  json slot = SlotOf(0, 0, 0, false);
  slot["fields"]["_onClick"] = {{"persistentCalls", json::array({{{"target", W("Bu_P104_CupRide")}, {"methodName", message}}})}};
  json components = json::array({BoxCollider(0.36f, 0.36f), slot});
  // An empty picture name means that the button's looks come from its children, as with PlayPause
  // and its two icons.
  if (!picture.empty()) components.push_back(Picture(Texture("Buildings/" + picture), 6));
  return Part(name, At(x, 0), components, std::move(children));
}

json CupRide() {
  json playIcon = Part("PlayIcon", At(0, 0), json::array({Picture(Texture("Buildings/Bu_P104_CupRide_Play"), 6)}));
  // The plate's animation is set to run in a loop from the start, so at first the pause sign shows
  // and the play sign is hidden.
  playIcon["active"] = false;
  const json pauseIcon = Part("PauseIcon", At(0, 0), json::array({Picture(Texture("Buildings/Bu_P104_CupRide_Pause"), 6)}));
  // Buttons stand 0.48 apart and are 0.36 wide, so the row reaches 0.66 to either side, within the
  // 0.75 of the box. They lie at -1.3, clear of the stand's touch box, which ends at -0.75. Within
  // the ride the stand draws at 2, the plate at 3, the box at 5 and the signs at 6.
  const json buttons = Part("Buttons", At(0, -1.3f), json::array({Picture(Texture("Buildings/Bu_P104_CupRide_Buttons"), 5)}),
                            json::array({RideButton("PlayPause", -0.48f, "", "PlayOrPause", json::array({playIcon, pauseIcon})),
                                         RideButton("Slower", 0, "Bu_P104_CupRide_Slower", "SlowDown"),
                                         RideButton("Faster", 0.48f, "Bu_P104_CupRide_Faster", "SpeedUp")}));
  // "aniRotate" has to match the animation name in CupSkeleton. The depth of -0.01 sets the plate
  // a trifle nearer to the camera than the stand.
  const json plate = Part("Cups", At(0, 0.12f, -0.01f),
                          json::array({{{"type", "MeshFilter"}},
                                       {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 3}}}},
                                       {{"type", "SkeletonAnimation"},
                                        {"fields", {{"skeletonDataAsset", kCupSkeleton}, {"AnimationName", "aniRotate"}, {"loop", true}}}}}));
  // The icon paths follow the nesting of Buttons, PlayPause and the icon nodes built above; moving
  // one of these nodes changes its path here.
  const json ride = {{"type", "CupRotator"},
                     {"fields", {{"sandbox", W("Bu_P104_CupRide")}, {"rotator", W("Bu_P104_CupRide", "Cups")},
                                 {"playIcon", W("Bu_P104_CupRide", "Buttons/PlayPause/PlayIcon")},
                                 {"pauseIcon", W("Bu_P104_CupRide", "Buttons/PlayPause/PauseIcon")}}}};
  return Machine("Bu_P104_CupRide", At(kRideX, kRideY, 0.6f), Texture("Buildings/Bu_P104_CupRide"), 2.4f, 1.5f, json::array({ride}),
                 json::array({plate, buttons}));
}

// The view of the page, which a drag on empty wall slides over the two screens, and the catcher
// behind everything that hands such drags to the world.
json ViewRect() {
  // The rectangle of 12.8 x 3.6 around (3.2, 1.8) spans x -3.2 to 9.6 and heights 0 to 3.6, which
  // is the whole page.
  json view = Part("ViewRect", At(kPageCentre, 1.8f),
                   json::array({{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {{"x", kPageWidth}, {"y", 3.6}}}}}},
                                Sandbox("View", ScenePath("ViewRect"), {{"_serializable", true}}),
                                {{"type", "SandboxCameraController"}, {"fields", {{"customViewSizeAndPosition", true}}}}}));
  return view;
}

json DragCatcher() {
  // A depth of 50 lies beyond the rest of the page, whose deepest node is the floor at 1.7, so
  // this page-wide box stands behind the machines' own touch boxes.
  return Part("DragCatcher", At(kPageCentre, 1.8f, 50.0f),
              json::array({BoxCollider(kPageWidth, 3.6f), {{"type", "ForwardEvent"}, {"fields", {{"target", "AnchorWorld"}}}}}));
}

// The cup ride's plate turns once a second at time scale 1.
std::string CupSkeleton() {
  const std::string page = "P104CupRide.png";
  // The page name links the atlas entries: the region's page has to repeat the page's name. One
  // region covers the full picture.
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", Texture("Buildings/Bu_P104_CupRide_Plate")},
                                              {"width", kPlatePixels}, {"height", kPlatePixels}}})},
                      {"regions", json::array({{{"name", "plate"}, {"page", page}, {"x", 0}, {"y", 0}, {"width", kPlatePixels},
                                                {"height", kPlatePixels}}})}};
  json turn = json::array();
  // Writes keys at 0, 1/3, 2/3 and 1 second with 0, -120, -240 and -360 degrees. The last key
  // looks like the first, so the loop has no jump, and steps below 180 degrees leave the direction
  // plain if the shorter way is taken between keys. Dividing by 3.0 matters: with whole numbers
  // the times would be 0, 0, 0 and 1.
  for (int i = 0; i <= 3; ++i) turn.push_back({{"time", i / 3.0}, {"angle", -120 * i}});
  const json plateRegion = {{"width", kPlatePixels}, {"height", kPlatePixels}};
  json skeleton;
  // Bone, slot, attachment and atlas region are all called "plate". The slot hangs on the plate
  // bone and the animation turns that bone, while root stays still.
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", "plate"}, {"parent", "root"}}});
  skeleton["slots"] = json::array({{{"name", "plate"}, {"bone", "plate"}, {"attachment", "plate"}}});
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", {{"plate", {{"plate", plateRegion}}}}}}});
  skeleton["animations"]["aniRotate"]["bones"]["plate"]["rotate"] = turn;
  // 1/300 is 3 pixels a drawing unit times 100 drawing units a world unit, so it has to change
  // together with kScale.
  return Text({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 300.0f}});
}

json Scene() {
  // The world is lowered by 1.8, half the height of the view. That puts height 0 of the page at
  // the lower edge of the screen, and positions inside the world count upwards from there. The
  // name AnchorWorld is the first step of the paths W makes.
  json world = Part("AnchorWorld", At(0, -1.8f), json::array({{{"type", "SandboxWorld"}}}),
                    json::array({Part("Ground_P104_001", At(kPageCentre, 0.5f, 1.7f),
                                      json::array({Picture(Texture("Buildings/Ground_P104_001"), 1),
                                                   Sandbox("Ground", ScenePath("Ground_P104_001"), {{"_isSortByLocalY", false}})}),
                                      // The floor behind the river: what is let go over the river swims.
                                      json::array({Part("Body", At(0, 0),
                                                        json::array({BoxCollider(kPageWidth, 0.4f, 0, 0.3f), SlotOf(kGround, 2, 99, true)}))})),
                                 CakeMachine(), Belt(), Packer(), CreamPipes(), FruitButtons(), River(), PuddingLanding(),
                                 Pudding(1), Pudding(2), Pudding(3), Pudding(4), CupRide(), ViewRect(), DragCatcher()}));
  // Written out in full because Part has no place for a tag. An orthographic size of 1.8 shows 3.6
  // world units in height, which at 16:9 is 6.4 in width, one of the page's two screens.
  const json camera = {{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"transform", At(0, 0, -10)},
                       {"components", json::array({{{"type", "Camera"},
                                                    {"fields", {{"orthographic", true}, {"orthographicSize", 1.8},
                                                                {"backgroundColor", {{"r", 1}, {"g", 0.93}, {"b", 0.95}, {"a", 1}}}}}},
                                                   {{"type", "SandboxCamera"}}})},
                       {"children", json::array()}};
  // Game has to stay the parent of the world, since the paths from W start below it. The
  // background hangs directly under Game at y 0; being 3.6 high, it spans the same heights as the
  // page inside the lowered world.
  const json scene = {
      {"roots",
       json::array({camera,
                    Part("EventSystem", At(0, 0), json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}})),
                    Part("SandboxScene", At(0, 0), json::array({{{"type", "SandboxScene"}, {"fields", {{"_currentScene", 104}}}}})),
                    // Tells the belt's dispenser whether the belt is in view.
                    Part("RendererClipperManager", At(0, 0), json::array({{{"type", "RendererClipperManager"}}})),
                    Part("Game", At(0, 0), json::array(),
                         json::array({Part("Bg_P104_001", At(kPageCentre, 0), json::array({Picture(Texture("Bg_P104_001"), -10000)})),
                                      world}))})}};
  return Text(scene);
}

// The scene's machines as the designers place them on a first visit.
std::string DesignerSave() {
  json objects = json::array();
  // Apart from the river, the ride and the page's centre, these positions repeat the numbers given
  // to At in the machine functions. Moving a machine means changing both places. The depth is not
  // part of the save.
  const struct {
    const char* name;
    const char* variety;
    float x, y;
  } placed[] = {{"Ground_P104_001", "Ground", kPageCentre, 0.5f},   {"Bu_P104_CakeMachine", "Building", -2.85f, 2.35f},
                {"Bu_P104_Belt", "Building", -0.6f, 1.75f},           {"Bu_P104_Packer", "Building", 2.35f, 1.55f},
                {"Bu_P104_CreamPipes", "Building", -1.3f, 3.05f},     {"Bu_P104_FruitBoard", "Building", 0.55f, 3.2f},
                {"Bu_P104_River", "Building", 0, kRiverY},            {"Bu_P104_CupRide", "Building", kRideX, kRideY}};
  for (const auto& p : placed)
    objects.push_back({{"Path", ScenePath(p.name)}, {"Number", -1}, {"Variety", p.variety},
                       {"LocalPosition", {{"X", p.x}, {"Y", p.y}}}});
  // The puddings share their row height and take their x from the table the scene uses, so they
  // need no rows above.
  for (int n = 1; n <= kPuddings; ++n)
    objects.push_back({{"Path", ScenePath("Bu_P104_Pudding" + std::to_string(n))}, {"Number", -1}, {"Variety", "Building"},
                       {"LocalPosition", {{"X", kPuddingX[n - 1]}, {"Y", kPuddingY}}}});
  return Text({{"objects", objects}});
}

// The fruit button's pressed look plays once for 0.4 s.
std::string ButtonSkeleton() { return Text({{"animations", json::array({{{"name", "aniOn"}, {"duration", 0.4}}})}}); }

}  // namespace

// Builds the complete list anew on each call, with the bytes of the files held in memory together.
// The folder is not part of the paths; DrawAll puts it in front.
std::vector<std::pair<std::string, std::string>> ContentSweets::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  // Each picture gives two files, the image and the sprite document beside it, whose path is the
  // picture's path with ".meta" added.
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  // The sizes are the picture's drawing units divided by 100: a cake of 40 x 36 gets 0.4 x 0.36.
  // They are typed again here, so a picture resized in Pictures needs its new size here as well.
  for (int n = 1; n <= kCakes; ++n)
    files.push_back({std::string(kFoods) + CakeName(n) + ".prefab",
                     FoodTemplate(CakeName(n), "FactoryCake", Texture("Foods/" + CakeName(n)), 0.4f, 0.36f)});
  for (int n = 1; n <= 3; ++n) {
    files.push_back({std::string(kFoods) + CreamName(n) + ".prefab",
                     FoodTemplate(CreamName(n), "FactoryCream", Texture("Foods/" + CreamName(n)), 0.34f, 0.18f)});
    files.push_back({std::string(kFoods) + FruitName(n) + ".prefab",
                     FoodTemplate(FruitName(n), "FactoryFruit", Texture("Foods/" + FruitName(n)), 0.16f, 0.16f)});
    files.push_back({std::string(kBoxes) + BoxName(n) + ".prefab", BoxTemplate(n)});
  }
  files.push_back({kUnpackParticle, ContentReactions::Burst("P104_FoodBoxMask", 1.0f, 0.75f, 0.85f, 30)});
  files.push_back({kButtonSkeleton, ButtonSkeleton()});
  files.push_back({kCupSkeleton, CupSkeleton()});
  files.push_back({kScene, Scene()});
  files.push_back({kDesignerSave, DesignerSave()});
  return files;
}

bool ContentSweets::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before `&& ok` so that it runs even after an earlier failure. With the two
  // swapped, the first failed file would stop the later ones from being written. The result is
  // false if at least one file failed, and files already written stay in place.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
