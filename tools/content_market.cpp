/*
 * Draws the pictures and builds the prefabs, skeletons, effects, scenes and designer saves for
 * three pages: the market, the cloth floor above it and the gift shop. Files gathers everything:
 * it draws the picture table, serialises the templates, then calls Scene and DesignerSave for each
 * floor, and both of these let ContentCloth and ContentGift add their own objects. A scene's
 * fixtures find their parts by paths that begin at "AnchorWorld". The designer save repeats each
 * fixture's path and position, so a fixture that is moved or renamed must be changed in the scene
 * and in the save together. DrawAll writes the finished list below the content folder.
 */
#include "tools/content_market.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/content_cloth.h"
#include "tools/content_gift.h"
#include "tools/content_pictures.h"
#include "tools/quad_mesh.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

constexpr std::string_view kTag = "ContentMarket";
// Picture pixels for each layout pixel. Templates take 100 layout pixels as one unit, so a unit is
// 300 picture pixels, the number that the skeletons' scale of 1 / 300 repeats.
constexpr float kScale = 3.0f;
constexpr const char* kMarketTextures = "Contents/P151Market/Textures/";
constexpr const char* kClothTextures = "Contents/P152Cloth/Textures/";
constexpr const char* kPrefabs = "Contents/P151Market/Prefabs/Object/";
// The party's cups, which the coffee machine fills.
constexpr const char* kPartyCups[] = {"Contents/P102Snow/Prefabs/P005Party/Obj_P005_Cup01.prefab",
                                      "Contents/P102Snow/Prefabs/P005Party/Obj_P005_Cup02.prefab"};

// Zero alpha. Used as the ground of pictures that are not a full rectangle, and in a few places to
// cut a piece out again.
constexpr Color32 kClear(0, 0, 0, 0);
// Translucent, and drawn right after the fill in each picture that has a shadow, so the object
// itself covers the part of it that lies underneath.
constexpr Color32 kShadow(40, 60, 90, 60);
constexpr Color32 kInk(50, 40, 40, 255);
constexpr Color32 kWhite(252, 252, 250, 255);
constexpr Color32 kAwningRed(226, 82, 76, 255);
constexpr Color32 kAwningWhite(250, 244, 236, 255);
constexpr Color32 kBrick(236, 196, 140, 255);
constexpr Color32 kBrickDark(206, 160, 110, 255);
constexpr Color32 kGlass(170, 214, 240, 255);
constexpr Color32 kDoorBlue(84, 132, 200, 255);
constexpr Color32 kDoorPink(226, 120, 170, 255);
constexpr Color32 kDoorGreen(96, 176, 120, 255);
constexpr Color32 kDoorPurple(150, 110, 200, 255);
constexpr Color32 kWall(250, 234, 206, 255);
constexpr Color32 kWallStripe(244, 222, 186, 255);
constexpr Color32 kShelf(190, 138, 90, 255);
constexpr Color32 kShelfDark(150, 104, 64, 255);
constexpr Color32 kTile(224, 226, 232, 255);
constexpr Color32 kTileDark(196, 200, 210, 255);
constexpr Color32 kLilac(232, 220, 244, 255);
constexpr Color32 kLilacStripe(220, 204, 238, 255);
constexpr Color32 kPlank(214, 170, 120, 255);
constexpr Color32 kPlankDark(180, 136, 92, 255);
constexpr Color32 kMetal(178, 190, 204, 255);
constexpr Color32 kMetalDark(118, 132, 148, 255);
constexpr Color32 kMetalLight(214, 222, 232, 255);
constexpr Color32 kCarInside(250, 238, 200, 255);
constexpr Color32 kLamp(255, 214, 90, 255);
constexpr Color32 kLampOff(150, 156, 170, 255);
constexpr Color32 kRed(220, 64, 60, 255);
constexpr Color32 kFur(196, 140, 90, 255);
constexpr Color32 kFurLight(232, 196, 150, 255);
constexpr Color32 kWheel(70, 70, 80, 255);

// ---- pictures ----------------------------------------------------------------------------------

// The market street on the map: four shop fronts under one striped awning, each with its door.
void MapStreet(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(110, 142, 104, 8, kShadow);
  c.Rect(8, 40, 212, 140, kBrick);
  // Five darker courses, 2 pixels high, at y 58, 76, 94, 112 and 130. They are drawn before doors
  // and signs, which cover them.
  for (int row = 0; row < 5; ++row) c.Rect(8, 58.0f + row * 18, 212, 60.0f + row * 18, kBrickDark);
  c.Rect(4, 22, 216, 42, kAwningWhite);
  // Twelve red stripes, each 9 wide with a step of 18, over the white band; the last one ends at x
  // 211, inside the band's edge at 216.
  for (int i = 0; i < 12; ++i) c.Rect(4.0f + i * 18, 22, 13.0f + i * 18, 42, kAwningRed);
  // The scallops share the stripes' step and are centred under them, at 8.5, 26.5 and so on.
  for (int i = 0; i < 12; ++i) c.Ellipse(8.5f + i * 18, 42, 5, 5, i % 2 ? kAwningWhite : kAwningRed);
  c.Triangle(60, 22, 110, 2, 160, 22, kAwningRed);
  c.Ellipse(110, 14, 6, 6, kLamp);
  const Color32 doors[] = {kDoorBlue, kDoorPink, kDoorGreen, kDoorPurple};
  for (int i = 0; i < 4; ++i) {
    // Door centres at x 34, 85, 136 and 187. The sign above each door is 40 wide, so the row spans
    // 14 to 207 and stays within the wall.
    const float x = 34.0f + i * 51;
    c.RoundedRect(x - 15, 84, x + 15, 140, 6, doors[i]);
    c.Rect(x - 10, 90, x + 10, 108, kGlass);
    c.Ellipse(x + 9, 120, 2.5f, 2.5f, kLamp);
    c.RoundedRect(x - 20, 56, x + 20, 74, 4, kGlass);
  }
}

// The little cart that shuttles in front of the street, with a crate of fruit.
void MapCart(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 10, 56, 30, 4, kPlank);
  c.Rect(4, 18, 56, 20, kPlankDark);
  // The fruit sits across the crate's upper edge. Comparing floats for equality works here because
  // x is a copy of that very literal and was never calculated.
  for (float x : {16.0f, 30.0f, 44.0f}) c.Ellipse(x, 9, 6, 6, x == 30.0f ? kDoorGreen : kRed);
  for (float x : {14.0f, 46.0f}) {
    c.Ellipse(x, 32, 6, 6, kWheel);
    c.Ellipse(x, 32, 2.5f, 2.5f, kMetal);
  }
}

// The market's hall: a cream wall with shelves of goods and a sign band.
void MarketWall(PictureCanvas& c) {
  // An opaque fill, as nothing of the page should show behind the wall. At 640 x 360 it covers 6.4
  // by 3.6 units, exactly the camera's view.
  c.Fill(kWall);
  for (int i = 0; i < 16; ++i) c.Rect(i * 40.0f, 0, i * 40.0f + 20, 360, kWallStripe);
  c.Rect(0, 0, 640, 34, kAwningRed);
  for (int i = 0; i < 32; ++i) c.Ellipse(10.0f + i * 20, 34, 10, 8, i % 2 ? kAwningWhite : kAwningRed);
  // The two boards are the shelves that the fixtures stand on. A board from y 170 to 178 lies 1.90
  // to 1.82 units above the picture's bottom, and its middle is kShelfY, 1.86; the board at 110
  // gives kUpperShelfY, 2.46, in the same way. Moving a board here means changing those constants
  // too.
  for (float y : {110.0f, 170.0f}) {
    c.Rect(30, y, 340, y + 8, kShelf);
    for (int i = 0; i < 10; ++i) {
      const Color32 goods[] = {kDoorBlue, kRed, kDoorGreen, kLamp, kDoorPink};
      const float x = 44.0f + i * 30;
      c.RoundedRect(x, y - 30, x + 20, y, 4, goods[(i + static_cast<int>(y)) % 5]);
    }
  }
}

// The picture is 6.4 by 1.1 units, the same as the ground's collider, so everything that looks
// like floor also takes objects.
void MarketFloor(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 640, 110, kTileDark);
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 3; ++j)
      if ((i + j) % 2 == 0) c.Rect(i * 40.0f, 6.0f + j * 36, i * 40.0f + 40, 42.0f + j * 36, kTile);
  // A strip along the top edge that marks where the wall ends and the floor begins.
  c.Rect(0, 0, 640, 6, kShelf);
}

// The floor above: a lilac workshop with bolts of cloth on a rack.
void ClothWall(PictureCanvas& c) {
  c.Fill(kLilac);
  // The same stripes as in the market's hall, in lilac, so the two floors look like one building.
  for (int i = 0; i < 16; ++i) c.Rect(i * 40.0f, 0, i * 40.0f + 20, 360, kLilacStripe);
  c.Rect(40, 60, 340, 66, kShelf);
  const Color32 bolts[] = {kDoorPink, kDoorBlue, kLamp, kDoorGreen, kDoorPurple, kRed};
  for (int i = 0; i < 6; ++i) {
    const float x = 60.0f + i * 46;
    // The bolts hang from the rack's lower edge at y 66. The sixth ends at x 320, short of the
    // rack's end at 340.
    c.RoundedRect(x, 66, x + 30, 190, 8, bolts[i]);
    c.Rect(x, 90, x + 30, 96, kWhite);
  }
}

void ClothFloor(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 640, 110, kPlank);
  // Dark gaps every 18 pixels, from y 6 to 96, divide the floor into planks.
  for (int i = 0; i < 6; ++i) c.Rect(0, 6.0f + i * 18, 640, 8.0f + i * 18, kPlankDark);
  c.Rect(0, 0, 640, 6, kPlankDark);
}

// The elevator's frame: metal pillars and lintel round the lit car.
void ElevatorFrame(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 190, 230, 10, kMetalDark);
  c.RoundedRect(6, 6, 184, 230, 8, kMetal);
  // The opening is 100 wide and 190 high, the size of two door pictures side by side. A change of
  // the opening needs new doors as well.
  c.Rect(45, 40, 145, 230, kCarInside);
  c.Rect(45, 40, 145, 48, kLamp);
  for (float x : {22.0f, 168.0f}) c.Rect(x - 4, 44, x + 4, 226, kMetalLight);
  c.Rect(40, 12, 150, 34, kMetalDark);
  c.Ellipse(95, 23, 8, 8, kLamp);
}

// One sliding door, with a window strip.
void ElevatorDoor(PictureCanvas& c) {
  // Opaque all over, since the door fills its whole rectangle. The picture is used for both doors,
  // so it is kept symmetrical: equal edges at both sides and the window in the middle, at x 25.
  c.Fill(kMetalLight);
  c.Rect(0, 0, 3, 190, kMetalDark);
  c.Rect(47, 0, 50, 190, kMetalDark);
  c.RoundedRect(16, 30, 34, 110, 6, kMetal);
}

// A floor button, lit or not, with its arrow: up for the floor above, down for the market.
void ButtonIn(PictureCanvas& c, Color32 face, bool up) {
  // Face colour and arrow are independent, which yields the four looks below from one drawing.
  // They share size and outline, so a button can change its look without moving.
  c.Fill(kClear);
  c.Ellipse(15, 15, 14, 14, kMetalDark);
  c.Ellipse(15, 15, 11, 11, face);
  if (up)
    c.Triangle(8, 19, 15, 8, 22, 19, kInk);
  else
    c.Triangle(8, 11, 22, 11, 15, 22, kInk);
}
void UpLit(PictureCanvas& c) { ButtonIn(c, kLamp, true); }
void UpDark(PictureCanvas& c) { ButtonIn(c, kLampOff, true); }
void DownLit(PictureCanvas& c) { ButtonIn(c, kLamp, false); }
void DownDark(PictureCanvas& c) { ButtonIn(c, kLampOff, false); }

// The dial over the doors: a half disc with two floor marks.
void Dial(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(50, 44, 46, 40, kMetalDark);
  c.Ellipse(50, 44, 42, 36, kWhite);
  // Cuts the lower half away from the two full discs. This counts on a shape replacing the pixels
  // below it; a blended clear colour would leave the discs whole.
  c.Rect(0, 44, 100, 90, kClear);
  // The base line is drawn after the cut and is centred near y 44, which is where the Elevator
  // places the pointer's hub.
  c.Rect(4, 42, 96, 48, kMetalDark);
}
void Mark(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(6, 6, 5, 5, kRed);
}
// The pointer's needle, its hub at the left end.
void Needle(PictureCanvas& c) {
  // The hub is at x 4 of a 40-pixel picture, 0.16 units left of its centre. The Elevator moves the
  // needle 0.15 to the right, so the hub lies almost on the node that turns and the needle swings
  // round that end.
  c.Fill(kClear);
  c.Bar(4, 4, 34, 4, 3, kInk);
  c.Ellipse(4, 4, 4, 4, kInk);
}

// A teddy bear to ride the elevator.
void Teddy(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(30, 86, 26, 4, kShadow);
  // The ears come before the head, which then covers their inner halves; the scarf is drawn last,
  // over the place where head and body meet.
  for (float x : {12.0f, 48.0f}) c.Ellipse(x, 12, 9, 9, kFur);
  c.Ellipse(30, 60, 20, 24, kFur);
  c.Ellipse(30, 64, 12, 14, kFurLight);
  c.Ellipse(30, 26, 20, 18, kFur);
  c.Ellipse(30, 32, 8, 6, kFurLight);
  c.Ellipse(30, 30, 3, 2.5f, kInk);
  for (float x : {23.0f, 37.0f}) c.Ellipse(x, 22, 2.5f, 2.5f, kInk);
  for (float x : {14.0f, 46.0f}) c.Ellipse(x, 82, 9, 6, kFur);
  c.Bar(22, 42, 38, 42, 4, kRed);
}

// ---- the prize wheel ------------------------------------------------------------------------------

constexpr Color32 kSectors[] = {Color32(250, 200, 60, 255), Color32(230, 90, 90, 255), Color32(110, 170, 230, 255),
                                Color32(120, 200, 120, 255), Color32(240, 140, 200, 255), Color32(180, 180, 190, 255)};
constexpr float kPi = 3.14159265f;

// The wheel's six sectors: the sector of level n is centred at 90 + 60 n degrees (counter-clockwise
// from the right, the picture's y running down), so turning the wheel clockwise by 60 n brings it
// under the pointer at the top. A dot per sector counts the level from one to six.
void WheelFace(PictureCanvas& c) {
  c.Fill(kClear);
  const float cx = 60, cy = 60, r = 56;
  // A rim 3 pixels wider than the sectors, which are painted on top of it.
  c.Ellipse(cx, cy, r + 3, r + 3, kMetalDark);
  for (int level = 0; level < 6; ++level) {
    // Level 0 spans 60 to 120 degrees, centred on 90 at the top; level 1 spans 120 to 180, and so
    // on to level 5. WheelSkeleton's stopping angles rest on this order.
    const float from = (60.0f + 60 * level) * kPi / 180, to = (120.0f + 60 * level) * kPi / 180;
    for (int step = 0; step < 12; ++step) {
      // Each sector is a fan of twelve triangles of 5 degrees, fine enough for the straight outer
      // edges to pass for an arc. The sine is subtracted because y runs down, which is what makes
      // the angles go counter-clockwise on the picture.
      const float a0 = from + (to - from) * step / 12, a1 = from + (to - from) * (step + 1) / 12;
      c.Triangle(cx, cy, cx + r * std::cos(a0), cy - r * std::sin(a0), cx + r * std::cos(a1), cy - r * std::sin(a1), kSectors[level]);
    }
    const float mid = (90.0f + 60 * level) * kPi / 180;
    // Counting up to and including the level gives one dot for level 0 and six for level 5. The
    // sixth is 49.5 from the centre and ends at 52, inside the radius of 56.
    for (int dot = 0; dot <= level; ++dot) {
      const float d = 22 + dot * 5.5f;
      c.Ellipse(cx + d * std::cos(mid), cy - d * std::sin(mid), 2.5f, 2.5f, kWhite);
    }
  }
  // The hub hides the point where all the sectors meet.
  c.Ellipse(cx, cy, 9, 9, kMetal);
  c.Ellipse(cx, cy, 4, 4, kMetalDark);
}

// The machine the wheel turns on: a stand with a prize chute, and the pointer at the top.
void WheelStand(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(70, 196, 60, 6, kShadow);
  // The post begins at y 100, which is 40 below the wheel's centre, so its upper end stays hidden
  // behind the wheel.
  c.Rect(60, 100, 80, 170, kMetalDark);
  c.RoundedRect(20, 160, 120, 196, 8, kAwningRed);
  // The chute's mouth is centred at (50, 178). Measured from the bottom middle of the 140 x 200
  // picture that is (-0.2, 0.22), the CreatePos given to the prize wheel, so prizes appear in the
  // mouth.
  c.RoundedRect(30, 168, 70, 188, 5, kInk);
  c.Rect(20, 160, 120, 166, kAwningWhite);
}
void WheelPointer(PictureCanvas& c) {
  c.Fill(kClear);
  // The tip points down. With the pointer placed at 2.05 it reaches to 1.95, just over the wheel's
  // upper rim at 1.99.
  c.Triangle(2, 2, 22, 2, 12, 22, kRed);
  c.Ellipse(12, 6, 4, 4, kWhite);
}

// The prizes, first to sixth: a gold cup, a crown, a gift, a lollipop, a balloon and a sweet.
void Cup(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(10, 6, 40, 30, 10, kSectors[0]);
  // The handles come after the bowl and have its colour, so they merge with it into one outline.
  c.Ellipse(8, 14, 6, 7, kSectors[0]);
  c.Ellipse(42, 14, 6, 7, kSectors[0]);
  c.Rect(21, 30, 29, 40, kSectors[0]);
  c.RoundedRect(12, 40, 38, 48, 3, Color32(190, 140, 40, 255));
}
void Crown(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(6, 22, 44, 38, kSectors[0]);
  for (float x : {6.0f, 19.0f, 32.0f}) c.Triangle(x, 24, x + 6, 6, x + 12, 24, kSectors[0]);
  for (float x : {12.0f, 25.0f, 38.0f}) c.Ellipse(x, 30, 3, 3, kSectors[1]);
}
void Gift(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(6, 16, 44, 46, kSectors[2]);
  c.Rect(22, 16, 28, 46, kSectors[1]);
  c.Rect(6, 14, 44, 20, kSectors[1]);
  c.Ellipse(18, 10, 7, 5, kSectors[1]);
  c.Ellipse(32, 10, 7, 5, kSectors[1]);
}
void Lollipop(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(23, 24, 27, 48, kWhite);
  c.Ellipse(25, 15, 13, 13, kSectors[3]);
  c.Ellipse(25, 15, 7, 7, kSectors[4]);
}
void Balloon(PictureCanvas& c) {
  c.Fill(kClear);
  // The string goes first, so that the balloon and its knot cover its upper end.
  c.Bar(25, 36, 22, 48, 1.5f, kInk);
  c.Ellipse(25, 18, 14, 17, kSectors[4]);
  c.Triangle(21, 36, 29, 36, 25, 31, kSectors[4]);
}
void Sweet(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(25, 25, 11, 9, kSectors[5]);
  c.Triangle(4, 17, 14, 25, 4, 33, kSectors[5]);
  c.Triangle(46, 17, 36, 25, 46, 33, kSectors[5]);
}

// ---- the microwave oven ----------------------------------------------------------------------------

// The oven on its cabinet: the white box with its dark cavity, the dial panel on the right.
void Microwave(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(60, 116, 56, 5, kShadow);
  c.RoundedRect(4, 50, 116, 116, 6, kShelf);
  c.RoundedRect(4, 4, 116, 62, 8, kWhite);
  // The cavity is 72 by 46, centred at (46, 33). From the bottom middle of the picture that is
  // (-0.14, 0.87), where MicrowaveOven puts the window mask of the same size.
  c.RoundedRect(10, 10, 82, 56, 5, kInk);
  c.RoundedRect(88, 12, 110, 54, 4, kMetalLight);
  // Two knobs. The red lamp is placed at (0.39, 0.98), which is the centre of the upper one.
  for (float y : {22.0f, 36.0f}) c.Ellipse(99, y, 5, 5, kMetalDark);
  c.Rect(50, 64, 70, 70, kShelfDark);
}
// The shut door: a glass window over the cavity, and its handle.
void MicrowaveDoorShut(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 76, 50, 5, kMetalLight);
  c.RoundedRect(6, 6, 62, 44, 4, Color32(120, 150, 170, 150));
  c.Rect(66, 10, 70, 40, kMetalDark);
}
// The open door, swung down below the cavity.
void MicrowaveDoorOpen(PictureCanvas& c) {
  // As wide as the shut door but 14 high instead of 50, the door seen edge-on. It is a picture of
  // its own because the two doors are separate nodes that replace each other.
  c.Fill(kClear);
  c.RoundedRect(0, 0, 76, 14, 4, kMetalLight);
  c.Rect(6, 4, 62, 10, Color32(120, 150, 170, 255));
}
// The window's mask: the smoke of food inside shows only through it.
void WindowMask(PictureCanvas& c) {
  // 72 by 46, the cavity's size. If one changes, the other has to follow, or the mask would cut
  // too much or too little.
  c.Fill(kClear);
  c.RoundedRect(0, 0, 72, 46, 5, kWhite);
}
void RedLamp(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(6, 6, 5, 5, kRed);
}
// A bun to warm: pale dough that the oven browns.
void Bun(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(20, 20, 18, 12, Color32(246, 226, 180, 255));
  c.Ellipse(20, 16, 13, 7, Color32(252, 238, 204, 255));
  for (float x : {13.0f, 20.0f, 27.0f}) c.Ellipse(x, 13, 1.5f, 1.5f, kWhite);
}

// ---- the wash basin ---------------------------------------------------------------------------

// The tub on its short legs, its rim drawn in front of the water.
void WashTub(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(45, 44, 44, 3, kShadow);
  c.RoundedRect(2, 14, 88, 42, 10, kWhite);
  // The rim spans the full width of the tub and is drawn over its rounded upper corners.
  c.Rect(2, 12, 88, 18, kMetalLight);
  for (float x : {14.0f, 76.0f}) c.Rect(x - 3, 40, x + 3, 45, kMetalDark);
}
// The faucet over the tub's right side.
void Faucet(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(24, 6, 30, 40, kMetalDark);
  c.RoundedRect(4, 4, 30, 12, 3, kMetal);
  c.Rect(4, 10, 10, 16, kMetal);
  c.Ellipse(27, 4, 6, 3, kRed);
}
// The ball's painted colour is set here, while the colours it gives to the water are in Bombs. A
// changed bomb usually needs both.
void BombIn(PictureCanvas& c, Color32 colour, Color32 fleck) {
  c.Fill(kClear);
  c.Ellipse(11, 11, 10, 10, colour);
  for (auto [x, y] : {std::pair{7.0f, 8.0f}, std::pair{14.0f, 6.0f}, std::pair{12.0f, 14.0f}}) c.Ellipse(x, y, 1.5f, 1.5f, fleck);
}
void BombPink(PictureCanvas& c) { BombIn(c, Color32(240, 130, 190, 255), kWhite); }
void BombBlue(PictureCanvas& c) { BombIn(c, Color32(110, 170, 240, 255), kWhite); }
void BombYellow(PictureCanvas& c) { BombIn(c, Color32(250, 206, 80, 255), kWhite); }

// ---- the packing table -------------------------------------------------------------------------

// The wrapping counter: a wooden table with a roll of paper and a ribbon spool on its side.
void PackingTable(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(46, 58, 44, 3, kShadow);
  c.RoundedRect(2, 8, 90, 20, 4, kShelf);
  c.Rect(6, 20, 86, 56, kShelfDark);
  c.Rect(10, 24, 82, 52, kPlank);
  c.Rect(44, 24, 48, 52, kShelfDark);
  // A roll of paper and, further down, a ribbon spool, both resting on the table top that begins
  // at y 8.
  c.RoundedRect(8, 0, 40, 8, 3, Color32(240, 200, 220, 255));
  for (float x : {14.0f, 22.0f, 30.0f}) c.Rect(x, 1, x + 2, 7, Color32(226, 120, 170, 255));
  c.Ellipse(74, 4, 6, 4, kRed);
}

// A gift bag: a paper bag in its colour with a lighter band, two rope handles and a bow.
void BagIn(PictureCanvas& c, Color32 paper, Color32 band, Color32 bow) {
  c.Fill(kClear);
  c.Ellipse(22, 52, 18, 2.5f, kShadow);
  // Each handle is a pair of bars that meet at y 4. Their lower ends at y 16 are hidden by the
  // paper, which starts at 14 and is drawn after them.
  for (float x : {14.0f, 30.0f}) c.Bar(x - 4, 16, x, 4, 2.0f, kInk);
  for (float x : {14.0f, 30.0f}) c.Bar(x + 4, 16, x, 4, 2.0f, kInk);
  c.RoundedRect(4, 14, 40, 52, 3, paper);
  c.Rect(4, 30, 40, 38, band);
  c.Triangle(22, 24, 12, 18, 12, 30, bow);
  c.Triangle(22, 24, 32, 18, 32, 30, bow);
  c.Ellipse(22, 24, 3, 3, bow);
}
constexpr Color32 kBagPaper[] = {Color32(236, 96, 110, 255), Color32(96, 150, 226, 255), Color32(110, 190, 120, 255),
                                 Color32(250, 200, 70, 255), Color32(170, 120, 210, 255), Color32(250, 150, 80, 255),
                                 Color32(80, 190, 200, 255), Color32(240, 140, 190, 255)};
// A template, because the picture table holds plain function pointers, which cannot carry a
// colour. N indexes the eight paper colours, so it must be 0 to 7, while the picture's number is
// one higher: GiftBag<0> draws "GiftBag001". Even N get a white bow, odd ones a cream bow.
template <int N>
void GiftBag(PictureCanvas& c) {
  const Color32 bow = N % 2 == 0 ? kWhite : Color32(255, 238, 140, 255);
  BagIn(c, kBagPaper[N], kAwningWhite, bow);
}

// A rubber duck to wrap.
void Duck(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(22, 36, 18, 3, kShadow);
  c.Ellipse(22, 26, 18, 10, kLamp);
  // The head overlaps the body and has the same colour, so the two join without a seam; beak and
  // eye follow on top.
  c.Ellipse(28, 13, 10, 9, kLamp);
  c.Triangle(36, 12, 44, 15, 36, 17, Color32(250, 140, 60, 255));
  c.Ellipse(31, 10, 1.8f, 1.8f, kInk);
  c.Ellipse(16, 24, 7, 4, Color32(240, 190, 60, 255));
}

// ---- the coffee machine and the checkout gate -------------------------------------------------------

constexpr Color32 kCoffee(110, 66, 36, 255);
constexpr Color32 kGreenLamp(80, 220, 110, 255);
constexpr Color32 kBlueLamp(80, 150, 240, 255);

// The coffee machine on the shelf: a red body with a dark spout over the cup place and a drip tray.
void CoffeeMachine(PictureCanvas& c) {
  // The left side is left empty between the spout, which ends at y 26, and the drip tray at 84.
  // That gap of 0.58 units is where the cup stands.
  c.Fill(kClear);
  c.RoundedRect(4, 0, 56, 18, 5, kRed);
  c.Rect(42, 0, 56, 95, kRed);
  c.RoundedRect(42, 0, 58, 95, 4, Color32(200, 56, 52, 255));
  c.Rect(20, 18, 32, 26, kInk);
  c.RoundedRect(2, 86, 46, 95, 3, kMetalDark);
  c.Rect(6, 84, 42, 87, kMetal);
}
// The coffee running from the spout into the cup.
void CoffeeStream(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 6, 30, 3, kCoffee);
}
// A dark ring round a coloured disc. All three lamps share this shape and size, so showing one in
// place of another looks like a change of colour.
void Lamp(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(7, 7, 6, 6, kInk);
  c.Ellipse(7, 7, 4.5f, 4.5f, colour);
}
void GreenLamp(PictureCanvas& c) { Lamp(c, kGreenLamp); }
void BlueLamp(PictureCanvas& c) { Lamp(c, kBlueLamp); }
void DarkLamp(PictureCanvas& c) { Lamp(c, kLampOff); }
// The checkout gate: one grey post with a panel of stripes, its lamps on top.
void GatePost(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(17, 98, 15, 2.5f, kShadow);
  c.RoundedRect(4, 10, 30, 98, 6, kMetalLight);
  c.RoundedRect(8, 16, 26, 92, 4, kMetal);
  // Three dark stripes on the panel, each 4 high, at y 30, 50 and 70.
  for (float y : {30.0f, 50.0f, 70.0f}) c.Rect(8, y, 26, y + 4, kMetalDark);
}

// ---- the tray stand and the plastic-bag box -----------------------------------------------------------

constexpr Color32 kTrayBlue(120, 170, 230, 255);
constexpr Color32 kTrayPink(240, 150, 190, 255);

// A tray seen from the front: a flat rounded board with a rim.
void TrayIn(PictureCanvas& c, Color32 colour) {
  // One shape for both kinds of tray; the colour alone tells them apart, and the piles below use
  // the same two colours.
  c.Fill(kClear);
  c.RoundedRect(0, 2, 50, 12, 4, colour);
  c.Rect(4, 2, 46, 4, kWhite);
}
void PlateTray(PictureCanvas& c) { TrayIn(c, kTrayBlue); }
void CakeTray(PictureCanvas& c) { TrayIn(c, kTrayPink); }
// A pile of trays on the stand.
void PileIn(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  // The trays are stacked upwards: the first lies at y 22 to 28 and the fourth at 4 to 10. Every
  // second one is white, so the layers can be told apart.
  for (int i = 0; i < 4; ++i) c.RoundedRect(2, 22 - i * 6.0f, 46, 28 - i * 6.0f, 3, i % 2 == 0 ? colour : kWhite);
}
void PlatePile(PictureCanvas& c) { PileIn(c, kTrayBlue); }
void CakePile(PictureCanvas& c) { PileIn(c, kTrayPink); }
// The tray stand: a low wooden rack with two bays.
void TrayStand(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 30, 110, 36, kShelfDark);
  // Three posts make two bays of 48 and 46 pixels. TrayStandObject sets one pile, 48 wide, in each
  // of them.
  for (float x : {2.0f, 54.0f, 104.0f}) c.Rect(x, 0, x + 4, 36, kShelf);
}
// The dispenser box of plastic bags, with the slot at its top.
void BagBox(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 8, 54, 40, 4, Color32(110, 190, 150, 255));
  c.RoundedRect(10, 6, 44, 14, 3, Color32(60, 130, 100, 255));
  c.Rect(6, 24, 48, 28, kWhite);
}
// The bags peeking out of the box while it holds some.
void BagStack(PictureCanvas& c) {
  c.Fill(kClear);
  // As wide as the box it belongs to, so the tips of the bags come out in the middle of the slot
  // when the two pictures share the same x.
  c.Triangle(10, 16, 27, 0, 44, 16, Color32(240, 240, 240, 230));
  c.Triangle(14, 16, 30, 4, 40, 16, Color32(220, 230, 240, 230));
}
// A plastic bag: a white back and a front, with its handles; the front turns see-through in use.
void PlasticBagBack(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 14, 40, 50, 4, Color32(236, 240, 246, 255));
  for (float x : {12.0f, 32.0f}) c.RoundedRect(x - 4, 2, x + 4, 16, 3, Color32(236, 240, 246, 255));
  // Meant to open the handles. Like the dial's lower half, it needs shapes that replace pixels
  // instead of blending with them.
  for (float x : {12.0f, 32.0f}) c.Rect(x - 1.5f, 5, x + 1.5f, 14, kClear);
}
void PlasticBagFront(PictureCanvas& c) {
  c.Fill(kClear);
  // The front starts at y 20 and the back at 14, so a strip of the back shows above the front as
  // the bag's mouth. Both pictures are 44 x 52 and line up when placed on the same point.
  c.RoundedRect(4, 20, 40, 50, 4, Color32(248, 250, 252, 255));
  c.Ellipse(22, 34, 6, 6, Color32(226, 82, 76, 255));
}

// One row of the picture table: the full content path, the size in layout pixels and the function
// that draws it. The function is a bare pointer, so a variant needs a function of its own, such as
// the four button looks.
struct Drawn {
  std::string path;
  int width, height;
  void (*draw)(PictureCanvas&);
};

// The folder must end in a slash, as nothing is put between it and the name.
std::string Tex(const char* folder, const char* name) { return std::string(folder) + name + ".png"; }
std::string Market(const char* name) { return Tex(kMarketTextures, name); }

// Built on the first call and kept, so the reference stays valid for the rest of the run. The size
// in a row has to suit both its drawing and the collider in its template; at 100 layout pixels a
// unit, the 190 x 230 elevator has a box of 1.9 by 2.3.
const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = {
      {ContentMarket::kMapStreetPath, 220, 150, MapStreet},
      {ContentMarket::kMapCartPath, 60, 40, MapCart},
      {Market("Bg_P151_001"), 640, 360, MarketWall},
      {Market("Buildings/Ground_P151_001"), 640, 110, MarketFloor},
      {Tex(kClothTextures, "Bg_P152_001"), 640, 360, ClothWall},
      {Tex(kClothTextures, "Buildings/Ground_P152_001"), 640, 110, ClothFloor},
      {Market("Object/Obj_P151_Elevator"), 190, 230, ElevatorFrame},
      {Market("Object/Obj_P151_ElevatorDoor"), 50, 190, ElevatorDoor},
      {Market("Object/Obj_P151_ElevatorUp"), 30, 30, UpLit},
      {Market("Object/Obj_P151_ElevatorUpOff"), 30, 30, UpDark},
      {Market("Object/Obj_P151_ElevatorDown"), 30, 30, DownLit},
      {Market("Object/Obj_P151_ElevatorDownOff"), 30, 30, DownDark},
      {Market("Object/Obj_P151_ElevatorDial"), 100, 50, Dial},
      {Market("Object/Obj_P151_ElevatorMark"), 12, 12, Mark},
      {Market("Object/Obj_P151_ElevatorNeedle"), 40, 8, Needle},
      {Market("Object/Obj_P151_Teddy"), 60, 90, Teddy},
      {Market("Object/Obj_P151_PrizeWheel"), 120, 120, WheelFace},
      {Market("Object/Obj_P151_PrizeWheelStand"), 140, 200, WheelStand},
      {Market("Object/Obj_P151_PrizeWheelPointer"), 24, 24, WheelPointer},
      {Market("Object/Obj_P151_Prize001"), 50, 50, Cup},
      {Market("Object/Obj_P151_Prize002"), 50, 50, Crown},
      {Market("Object/Obj_P151_Prize003"), 50, 50, Gift},
      {Market("Object/Obj_P151_Prize004"), 50, 50, Lollipop},
      {Market("Object/Obj_P151_Prize005"), 50, 50, Balloon},
      {Market("Object/Obj_P151_Prize006"), 50, 50, Sweet},
      {Market("Object/Obj_P151_Microwave"), 120, 120, Microwave},
      {Market("Object/Obj_P151_MicrowaveDoor"), 76, 50, MicrowaveDoorShut},
      {Market("Object/Obj_P151_MicrowaveDoorOpen"), 76, 14, MicrowaveDoorOpen},
      {Market("Object/Obj_P151_MicrowaveLight"), 12, 12, RedLamp},
      {Market("Object/Obj_P151_MicrowaveMask"), 72, 46, WindowMask},
      {Market("Object/Obj_P151_Bun"), 40, 34, Bun},
      {Market("Object/Obj_P151_WashBasin"), 90, 46, WashTub},
      {Market("Object/Obj_P151_Faucet"), 34, 42, Faucet},
      {Market("Object/Obj_P151_BathBomb001"), 22, 22, BombPink},
      {Market("Object/Obj_P151_BathBomb002"), 22, 22, BombBlue},
      {Market("Object/Obj_P151_BathBomb003"), 22, 22, BombYellow},
      {Market("Object/Obj_P151_PackingTable"), 92, 62, PackingTable},
      {Market("Object/Gift/Obj_P151_GiftBag001"), 44, 56, GiftBag<0>},
      {Market("Object/Gift/Obj_P151_GiftBag002"), 44, 56, GiftBag<1>},
      {Market("Object/Gift/Obj_P151_GiftBag003"), 44, 56, GiftBag<2>},
      {Market("Object/Gift/Obj_P151_GiftBag004"), 44, 56, GiftBag<3>},
      {Market("Object/Gift/Obj_P151_GiftBag005"), 44, 56, GiftBag<4>},
      {Market("Object/Gift/Obj_P151_GiftBag006"), 44, 56, GiftBag<5>},
      {Market("Object/Gift/Obj_P151_GiftBag007"), 44, 56, GiftBag<6>},
      {Market("Object/Gift/Obj_P151_GiftBag008"), 44, 56, GiftBag<7>},
      {Market("Object/Obj_P151_Duck"), 46, 40, Duck},
      {Market("Object/Obj_P151_CoffeeMachine"), 60, 96, CoffeeMachine},
      {Market("Object/Obj_P151_CoffeeStream"), 6, 30, CoffeeStream},
      {Market("Object/Obj_P151_LampGreen"), 14, 14, GreenLamp},
      {Market("Object/Obj_P151_LampBlue"), 14, 14, BlueLamp},
      {Market("Object/Obj_P151_LampOff"), 14, 14, DarkLamp},
      {Market("Object/Obj_P151_GatePost"), 34, 100, GatePost},
      {Market("Object/Obj_P151_TrayPlate"), 50, 14, PlateTray},
      {Market("Object/Obj_P151_TrayCake"), 50, 14, CakeTray},
      {Market("Object/Obj_P151_TrayPilePlate"), 48, 30, PlatePile},
      {Market("Object/Obj_P151_TrayPileCake"), 48, 30, CakePile},
      {Market("Object/Obj_P151_TrayStand"), 110, 36, TrayStand},
      {Market("Object/Obj_P151_BagBox"), 54, 40, BagBox},
      {Market("Object/Obj_P151_BagStack"), 54, 16, BagStack},
      {Market("Object/Obj_P151_PlasticBagBack"), 44, 52, PlasticBagBack},
      {Market("Object/Obj_P151_PlasticBagFront"), 44, 52, PlasticBagFront},
  };
  return all;
}

// Adds the shared scale, so no row of the table can be drawn at a different one.
ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, kScale}; }

// ---- templates and the scenes --------------------------------------------------------------------

json V2(float x, float y) { return {{"x", x}, {"y", y}}; }
// The path is the object's identity: a prefab path for things that are created, and a ScenePath
// for fixtures that are part of the page. DesignerSave has to give the same string.
json Object(const std::string& variety, const std::string& subvariety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false}};
  // Left out when there is nothing to set, instead of writing an empty block.
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
// For fixtures, which stay where the scene puts them.
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
// Names a prefab both when it is written and when it is referred to, so the path within the
// template always matches the file's.
std::string Prefab(const char* name) { return std::string(kPrefabs) + name + ".prefab"; }

// Objects put in a slot of a holder are drawn as one group at the slot's order, which its depth
// gives (-1000 x z): 10, in front of the holder's own pictures; the doors come in front of them.
constexpr float kSlotZ = -0.01f;
// Above the order of 10 at which riders are drawn, so the closing doors hide them.
constexpr int kDoorsOrder = 20;

// One floor of the building: where its page's scene is, what its page is called.
struct Floor {
  // Also the prefix of the path of every object on the floor, so the objects' identities change if
  // the scene is moved.
  const char* scenePath;
  // Becomes part of names such as "Ground_P151_001" and "Bg_P151_001", and closes the ids made by
  // SceneId.
  const char* page;
  // Decides which toys Scene and DesignerSave add, and is written as the page's current scene, so
  // it has to be different for each floor.
  int number;
};
constexpr Floor kMarket{ContentMarket::kMarketScenePath, "P151", 151};
constexpr Floor kCloth{ContentMarket::kClothScenePath, "P152", 152};
constexpr Floor kGift{ContentMarket::kGiftScenePath, "P153", 153};

std::string ScenePath(const Floor& f, const char* name) { return std::string(f.scenePath) + "/" + name; }
// The id by which a saved object names its holder. For the shelf it is the scene's path, then
// "/Obj_P151_Shelf_P151_-1". The -1 is the Number that the save gives to scene fixtures, so the
// two must stay alike.
std::string SceneId(const Floor& f, const char* name) { return ScenePath(f, name) + "_" + f.page + "_-1"; }

// A toy of the market (the teddy, the wheel's prizes): standing on its feet, dragged by its
// picture, put on the floor or in the elevator's car.
std::string ToyTemplate(const char* name, const char* subvariety, float w, float h) {
  // The body is raised by half the height, which puts the toy's origin at its feet: the teddy's
  // 0.85 puts the body at 0.425. The touch area is a child of its own, named by _eventCollider.
  // The bun, bomb and tray templates reach into this result by index, so SandboxObject must stay
  // the first component and Picture the first child of Body.
  json body = Placed("Body", At(0, h / 2), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
                     json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(Market((std::string("Object/") + name).c_str()), 11)})),
                                  Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(w, h)}))}));
  return Dump(Placed(name, At(0, 0), json::array({Object("Toy", subvariety, Prefab(name), {{"drag", {{"isGiver", true}}}})}),
                     json::array({body})));
}

// A bun the microwave warms: the oven browns it with the farm's cooked look.
std::string BunTemplate() {
  // Reads the finished toy back as JSON and changes it, instead of repeating its layout.
  json bun = json::parse(ToyTemplate("Obj_P151_Bun", "Bun", 0.4f, 0.34f));
  // components[0] is the SandboxObject. The new variety has to agree with the "Food" under which
  // the designer save lists the bun.
  bun["components"][0]["fields"]["_variety"] = "Food";
  bun["components"].push_back({{"type", "Runtime.P103.Cooked"}, {"fields", {{"cookedColor", {{"r", 0.75}, {"g", 0.5}, {"b", 0.3}, {"a", 1}}}}}});
  return Dump(bun);
}

constexpr const char* kPrizes[] = {"Obj_P151_Prize001", "Obj_P151_Prize002", "Obj_P151_Prize003",
                                   "Obj_P151_Prize004", "Obj_P151_Prize005", "Obj_P151_Prize006"};

// The prize wheel on its stand: a tap on the wheel spins it; a prize pops out of the chute and jumps
// down beside the stand.
json PrizeWheel(const Floor& f) {
  // The fixture is part of the scene, so its parts are named from AnchorWorld and not from the
  // fixture itself. The last piece must equal the node's name below.
  const std::string root = "AnchorWorld/Obj_P151_PrizeWheel";
  // The six chances go by level and add up to 100: the gold cup of the first level has 5 and the
  // sweet of the last has 25. A change to one should be made up for in another.
  json fields = {{"anim", root + "/Wheel"}, {"mainSlot", root + "/Body"}, {"createPos", root + "/CreatePos"},
                 {"fallPos", root + "/FallPos"}, {"winningProbability", json::array({5, 10, 15, 20, 25, 25})},
                 {"offset1", V2(0, 1.4f)}, {"offset2", V2(0, 1.4f)}, {"offset3", V2(0, 1.4f)}};
  // The keys count from 0 and the prefabs from 001, so "prize0Path" holds Prize001. Each is a
  // list, here with a single entry.
  for (int level = 0; level < 6; ++level) fields["prize" + std::to_string(level) + "Path"] = json::array({Prefab(kPrizes[level])});
  // Order 5 puts the wheel between its stand at 3 and the pointer at 7. The height of 1.4 is
  // shared by the tap area, which covers the whole face.
  json wheel = Placed("Wheel", At(0, 1.4f, -0.01f),
                      json::array({{{"type", "MeshFilter"}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 5}}}},
                                   {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", ContentMarket::kWheelSkeletonPath}}}}}));
  // DesignerSave repeats this position as plain numbers, so move both together.
  return Placed("Obj_P151_PrizeWheel", At(-0.2f, 0.45f, 0.6f),
                json::array({Object("PrizeWheel", "", ScenePath(f, "Obj_P151_PrizeWheel"), Fixed()),
                             {{"type", "CustomActionAfterOperatePrizeWheel"}, {"fields", fields}}}),
                json::array({Placed("Stand", At(0, 1.0f), json::array({SpriteOf(Market("Object/Obj_P151_PrizeWheelStand"), 3)})),
                             wheel,
                             Placed("Pointer", At(0, 2.05f, -0.02f), json::array({SpriteOf(Market("Object/Obj_P151_PrizeWheelPointer"), 7)})),
                             Placed("Body", At(0, 1.4f), json::array({BoxCollider(1.2f, 1.2f), SlotOf({{"_isMain", true}})})),
                             Placed("CreatePos", At(-0.2f, 0.22f), json::array()),
                             Placed("FallPos", At(-0.55f, 0.1f), json::array())}));
}

// The microwave on its cabinet: a tap on the open door shuts it and the oven cooks what is inside;
// a tap on the shut door opens it. The cavity takes up to two foods.
json MicrowaveOven(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_Microwave";
  // Both doors carry the same action on the same parent, so a tap on whichever is shown brings up
  // the other. They differ in height, box, picture and in which one starts out visible.
  auto door = [&](const char* name, float y, float w, float h, const char* picture, bool shown) {
    json node = Placed(name, At(-0.18f, y, -0.03f),
                       json::array({BoxCollider(w, h), SlotOf(),
                                    {{"type", "ClickSlotToSwitchActiveChild"}, {"fields", {{"switchActiveChild", root + "/Door"}, {"clickDelay", 0.0}}}}}),
                       json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(Market(picture), 9)}))}));
    // Just one door may start active, since the two stand for one door in two positions. The oven
    // starts open.
    node["active"] = shown;
    return node;
  };
  // The action gets both the two doors and their parent, so it can tell the states apart and also
  // shut the door by switching the child.
  const json fields = {{"DoorOpened", root + "/Door/Opened"}, {"DoorCloseed", root + "/Door/Closed"}, {"DoorCtrl", root + "/Door"},
                       {"Container", root + "/Container"}, {"RedLight", root + "/RedLight"}};
  json light = Placed("RedLight", At(0.39f, 0.98f, -0.03f), json::array({SpriteOf(Market("Object/Obj_P151_MicrowaveLight"), 9)}));
  // Dark at first, as the oven starts open with nothing cooking.
  light["active"] = false;
  // The parts are measured from the cabinet's foot, as Body is centred at 0.6 under a picture 1.2
  // high.
  return Placed("Obj_P151_Microwave", At(-2.45f, 0.3f, 0.6f),
                json::array({Object("Microwave", "", ScenePath(f, "Obj_P151_Microwave"), Fixed()),
                             {{"type", "CustomActionAfterClickMicrowaveOven"}, {"fields", fields}}}),
                json::array({Placed("Body", At(0, 0.6f), json::array({BoxCollider(1.2f, 1.2f), SlotOf({{"_isMain", true}}),
                                                                      SpriteOf(Market("Object/Obj_P151_Microwave"), 3)})),
                             Placed("Container", At(-0.14f, 0.72f, kSlotZ),
                                    json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", V2(0.7f, 0.45f)}, {"offset", V2(0, 0.2f)}}}},
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 2},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
                             Placed("Door", At(0, 0), json::array({{{"type", "SwitchActiveChild"}}}),
                                    json::array({door("Opened", 0.68f, 0.76f, 0.2f, "Object/Obj_P151_MicrowaveDoorOpen", true),
                                                 door("Closed", 0.93f, 0.76f, 0.5f, "Object/Obj_P151_MicrowaveDoor", false)})),
                             Placed("WindowMask", At(-0.14f, 0.87f), json::array({{{"type", "SpriteMask"}, {"fields", {{"sprite", Market("Object/Obj_P151_MicrowaveMask")}}}}})),
                             light}));
}

// The bath bombs: each swirls its two colours into the water and leaves their average.
struct Bomb {
  // Names the prefab, its node and its picture alike, so the picture table needs an entry of the
  // same name.
  const char* name;
  // Two colours, given to the BathBall component as a list in this order.
  json colours;
};
// Channels from 0 to 1 with full alpha, unlike Color32, which goes to 255.
json Rgb(float r, float g, float b) { return {{"r", r}, {"g", g}, {"b", b}, {"a", 1}}; }
// Used for the prefabs and again for the bombs laid out on the market's floor, so an entry added
// here turns up in both.
const std::vector<Bomb>& Bombs() {
  static const std::vector<Bomb> all = {
      {"Obj_P151_BathBomb001", json::array({Rgb(0.95f, 0.45f, 0.7f), Rgb(0.7f, 0.45f, 0.95f)})},
      {"Obj_P151_BathBomb002", json::array({Rgb(0.35f, 0.6f, 0.95f), Rgb(0.35f, 0.85f, 0.65f)})},
      {"Obj_P151_BathBomb003", json::array({Rgb(0.98f, 0.8f, 0.3f), Rgb(0.98f, 0.55f, 0.3f)})},
  };
  return all;
}
std::string BombTemplate(const Bomb& bomb) {
  json ball = json::parse(ToyTemplate(bomb.name, "BathBall", 0.22f, 0.22f));
  // The default "Toy" is replaced, so variety and subvariety are both "BathBall", as the save also
  // has it.
  ball["components"][0]["fields"]["_variety"] = "BathBall";
  ball["components"].push_back({{"type", "BathBall"}, {"fields", {{"colors", bomb.colours}, {"picPath", ""}}}});
  return Dump(ball);
}

// The eight gift bags the packing table wraps into: a tap opens one that is not on the table; what
// it holds stays hidden in its container.
std::string GiftBagTemplate(int n) {
  // Two fixed zeros and one digit, so n must be 1 to 9; Files asks for 1 to 8. The same name finds
  // the picture in the Gift folder.
  const std::string name = "Obj_P151_GiftBag00" + std::to_string(n);
  const std::string picture = Market(("Object/Gift/" + name).c_str());
  // 0.28 is half the height of the 56-pixel picture, which puts the bag's foot at the origin.
  json body = Placed("Body", At(0, 0.28f), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
                     json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(picture, 11)})),
                                  Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(0.42f, 0.52f)}))}));
  // Room for one object, the thing that was wrapped.
  json container = Placed("Container", At(0, 0.2f, kSlotZ),
                          json::array({BoxCollider(0.3f, 0.3f),
                                       SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                               {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  // Beyond being dragged, a bag can also be given while held, which the plain toys of ToyTemplate
  // do not have set.
  json configs = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  return Dump(Placed(name, At(0, 0),
                     json::array({Object("Gift", "Bag", std::string(kPrefabs) + "Gift/" + name + ".prefab", configs),
                                  {{"type", "CustomActionAfterClickGiftBag"}, {"fields", {{"sandObj", ""}, {"main", "Body"}, {"container", "Container"}}}}}),
                     json::array({body, container})));
}

// The table's place is a constant because both the scene and the designer save need it.
constexpr float kTableX = 0.55f;
constexpr float kTableY = -0.05f;

// The packing table at the front between the wheel and the elevator: what is let go on its top is
// wrapped into a gift bag; the living, and what is too big, are put down beside it.
json PackingTableObject(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_PackingTable";
  // Objects wider or higher than 1 unit are turned away, as are the varieties listed in limits.
  // The names must be spelt as the objects' varieties are.
  const json fields = {{"packingSlot", root + "/Packing"}, {"delay", 0.5f}, {"offset", V2(0, 0.1f)}, {"maxWidth", 1.0f},
                       {"maxHeight", 1.0f}, {"limits", json::array({"Adult", "Pet", "Animal", "Elevator"})}};
  // The packing slot begins at the table top, 0.5 up, and reaches half a unit above it, so a thing
  // let go just over the table is taken as well.
  return Placed("Obj_P151_PackingTable", At(kTableX, kTableY, 0.3f),
                json::array({Object("PackingTable", "", ScenePath(f, "Obj_P151_PackingTable"), Fixed()),
                             {{"type", "CustomActionAfterPlacePackingTable"}, {"fields", fields}}}),
                json::array({Placed("Body", At(0, 0.33f), json::array({BoxCollider(0.9f, 0.5f), SlotOf({{"_isMain", true}}),
                                                                       SpriteOf(Market("Object/Obj_P151_PackingTable"), 4)})),
                             Placed("Packing", At(0, 0.5f, kSlotZ),
                                    json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", V2(0.9f, 0.5f)}, {"offset", V2(0, 0.25f)}}}},
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}))}));
}

// The lower shelf on the wall: cups stand on it, and the coffee machine at its left end.
constexpr float kShelfY = 1.86f;

// Has no picture, since the board is painted on the wall; kShelfY is the middle of that board. The
// box rises 0.5 above it and spans x -2.8 to -0.9, so only this part of the painted shelf takes
// objects. Body is both the main slot and the place for things, six at most.
json Shelf(const Floor& f) {
  return Placed("Obj_P151_Shelf", At(-1.85f, kShelfY, 0.55f),
                json::array({Object("Shelf", "", ScenePath(f, "Obj_P151_Shelf"), Fixed())}),
                json::array({Placed("Body", At(0, 0),
                                    json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", V2(1.9f, 0.5f)}, {"offset", V2(0, 0.25f)}}}},
                                                 SlotOf({{"_isMain", true}, {"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 6},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}))}));
}

// Within the shelf's span, near its left end; shared with the designer save.
constexpr float kCoffeeX = -2.55f;

// The coffee machine: a tap on its switch turns it on, and while it is on every cup under the
// spout fills with coffee.
json CoffeeMachineObject(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_CoffeeMachine";
  // The lamp that is on doubles as the sign for the machine's state: "Light" is the On node itself
  // and "sw" is the parent that switches between Off and On.
  const json fields = {{"RayPoint", root + "/Mouth"}, {"Switch", root + "/Switch"}, {"data", root + "/Coffee"},
                       {"Light", root + "/Switch/Switcher/On"}, {"skes", json::array({root + "/Stream"})}, {"sw", root + "/Switch/Switcher"}};
  json off = Placed("Off", At(0, 0), json::array({SpriteOf(Market("Object/Obj_P151_LampOff"), 9)}));
  json on = Placed("On", At(0, 0), json::array({SpriteOf(Market("Object/Obj_P151_LampGreen"), 9)}));
  // Off is the first child and the one shown, so the machine starts switched off, and the stream
  // below is hidden to match.
  on["active"] = false;
  // Centred at 0.56 and 0.3 high, the stream runs from 0.71 down to 0.41. Its top is right below
  // the Mouth at 0.72 and its lower end is inside the cup's box, which reaches up to 0.55.
  json stream = Placed("Stream", At(-0.08f, 0.56f, -0.01f), json::array({SpriteOf(Market("Object/Obj_P151_CoffeeStream"), 14)}));
  stream["active"] = false;
  // Stands at the shelf's height but a little nearer the camera, with z 0.5 against the shelf's
  // 0.55.
  return Placed("Obj_P151_CoffeeMachine", At(kCoffeeX, kShelfY, 0.5f),
                json::array({Object("CoffeeMachine", "", ScenePath(f, "Obj_P151_CoffeeMachine"), Fixed()),
                             {{"type", "CustomActionPickUpCoffee"}, {"fields", fields}}}),
                json::array({Placed("Body", At(0, 0.48f), json::array({BoxCollider(0.6f, 0.96f), SlotOf({{"_isMain", true}}),
                                                                       SpriteOf(Market("Object/Obj_P151_CoffeeMachine"), 4)})),
                             Placed("Cup", At(-0.08f, 0.3f, kSlotZ),
                                    json::array({BoxCollider(0.36f, 0.5f),
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
                             Placed("Mouth", At(-0.08f, 0.72f), json::array()),
                             stream,
                             Placed("Switch", At(0.2f, 0.82f, -0.02f),
                                    json::array({BoxCollider(0.2f, 0.2f), SlotOf(),
                                                 {{"type", "ClickSlotToSwitchActiveChild"},
                                                  {"fields", {{"switchActiveChild", root + "/Switch/Switcher"}, {"clickDelay", 0.0}}}}}),
                                    json::array({Placed("Switcher", At(0, 0), json::array({{{"type", "SwitchActiveChild"}}}), json::array({off, on}))})),
                             Placed("Coffee", At(0, 0),
                                    json::array({{{"type", "DrinkData"},
                                                  {"fields", {{"currentcolor", Rgb(0.43f, 0.26f, 0.14f)}, {"sufacecolor", Rgb(0.93f, 0.84f, 0.68f)},
                                                              {"TopSaturate", 0.4f}}}}}))}));
}

// The view ends at x 3.2. With a box 0.34 wide the gate reaches 3.19, so it stands right at the
// edge and is still seen whole.
constexpr float kGateX = 3.02f;

// The checkout gate at the right edge: the market's goods carried through it, or a tap, set off its
// alarm; its lamps turn from blue to green for two seconds.
json CheckoutGate(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_CheckoutGate";
  // All the lamps sit at one height; only the side shift, the picture and the first state differ.
  auto lamp = [](const char* name, float x, const char* picture, bool shown) {
    json node = Placed(name, At(x, 1.05f, -0.02f), json::array({SpriteOf(Market(picture), 8)}));
    node["active"] = shown;
    return node;
  };
  // Two green lamps and a single blue one. At rest the blue one is lit and the green ones are
  // hidden, which is how the nodes below start out.
  const json fields = {{"BlinkTime", 2.0f}, {"Greens", json::array({root + "/Green1", root + "/Green2"})}, {"Blues", root + "/Blue"},
                       {"MainSlot", root + "/Body"}};
  // The tag of 110 sets Body apart from the slots with 65 that things are put into: here they are
  // carried through, not put down.
  return Placed("Obj_P151_CheckoutGate", At(kGateX, 0.05f, 0.35f),
                json::array({Object("CheckoutGate", "", ScenePath(f, "Obj_P151_CheckoutGate"), Fixed()),
                             {{"type", "CustomActionContactCanner"}, {"fields", fields}}}),
                json::array({Placed("Body", At(0, 0), json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", V2(0.34f, 1.0f)}, {"offset", V2(0, 0.5f)}}}},
                                                                   SlotOf({{"_isMain", true}, {"_slotTag", 110}})})),
                             Placed("Post", At(0, 0.5f), json::array({SpriteOf(Market("Object/Obj_P151_GatePost"), 4)})),
                             lamp("Green1", -0.07f, "Object/Obj_P151_LampGreen", false), lamp("Green2", 0.07f, "Object/Obj_P151_LampGreen", false),
                             lamp("Blue", 0, "Object/Obj_P151_LampBlue", true)}));
}

// A tray the stand takes: the blue one for plates, the pink one for cakes.
std::string TrayTemplate(const char* name, const char* subvariety, const char* picture) {
  // The subvariety is what separates the plate tray from the cake tray; size and layout are the
  // same.
  json tray = json::parse(ToyTemplate(name, subvariety, 0.5f, 0.14f));
  tray["components"][0]["fields"]["_variety"] = "Tray";
  // Walks from Body to its Picture and to the sprite on it. It depends on the order used in
  // ToyTemplate, and a wrong index would not fail: on a json value that can be changed, these
  // brackets add whatever is missing.
  tray["children"][0]["children"][0]["components"][0]["fields"]["sprite"] = Market(picture);
  return Dump(tray);
}

// A plastic bag: a back and a front picture and a content slot; stored in the box it is invisible.
std::string PlasticBagTemplate() {
  // The back has order 10 and the front 12. What is in the bag is drawn at 10 because of kSlotZ,
  // so the front always lies over it.
  json body = Placed("Body", At(0, 0.26f), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
                     json::array({Placed("Back", At(0, 0, 0.002f), json::array({SpriteOf(Market("Object/Obj_P151_PlasticBagBack"), 10)})),
                                  Placed("Front", At(0, 0, -0.004f), json::array({SpriteOf(Market("Object/Obj_P151_PlasticBagFront"), 12)})),
                                  Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(0.44f, 0.52f)}))}));
  // Room for two things, unlike the gift bag, which takes one.
  json container = Placed("Container", At(0, 0.2f, kSlotZ),
                          json::array({BoxCollider(0.34f, 0.3f),
                                       SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 2},
                                               {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  // These paths start at the bag itself, because it is a prefab and can be anywhere in a scene.
  const json fields = {{"frontsp", "Body/Front"}, {"backsp", "Body/Back"}, {"Cointainer", "Container"}};
  return Dump(Placed("Obj_P151_PlasticBag", At(0, 0),
                     json::array({Object("PlasticBag", "", Prefab("Obj_P151_PlasticBag"), {{"drag", {{"isGiver", true}}}}),
                                  {{"type", "CustomActionAfterDragPlasticBag"}, {"fields", fields}}}),
                     json::array({body, container})));
}

// The middle of the upper painted board, which lies 2.42 to 2.50 above the floor's lower edge.
constexpr float kUpperShelfY = 2.46f;
constexpr float kStandX = -1.75f;
constexpr float kBagBoxX = -1.05f;

// The tray stand on the upper shelf: its piles show until a tray lies on it.
json TrayStandObject(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_TrayStand";
  // The piles are slots in their own right and are handed to the action one by one, as PlateSlot
  // and ContainerSlot.
  auto pile = [](const char* name, float x, const char* picture) {
    return Placed(name, At(x, 0.14f, -0.01f), json::array({SlotOf(), SpriteOf(Market(picture), 5)}));
  };
  // A single tray may lie on top, in a slot as wide as the stand, so it does not matter over which
  // pile it is let go.
  return Placed("Obj_P151_TrayStand", At(kStandX, kUpperShelfY, 0.55f),
                json::array({Object("TrayStand", "", ScenePath(f, "Obj_P151_TrayStand"), Fixed()),
                             {{"type", "CustomActionAfterPlacePiledTray"}, {"fields", {{"PlateSlot", root + "/Plates"}, {"ContainerSlot", root + "/Cakes"}}}}}),
                json::array({Placed("Body", At(0, 0.18f), json::array({BoxCollider(1.1f, 0.36f), SlotOf({{"_isMain", true}}),
                                                                       SpriteOf(Market("Object/Obj_P151_TrayStand"), 4)})),
                             Placed("Top", At(0, 0.3f, kSlotZ),
                                    json::array({BoxCollider(1.1f, 0.4f),
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
                             pile("Plates", -0.27f, "Object/Obj_P151_TrayPilePlate"), pile("Cakes", 0.27f, "Object/Obj_P151_TrayPileCake")}));
}

// The hop of the bag box when a bag goes in: up and back in 0.3 s.
std::string BagBoxSkeleton() {
  // Needed as numbers for the atlas and the attachment; they follow the picture table's size times
  // kScale.
  constexpr int kWidth = 162, kHeight = 120;  // the 54 x 40 picture at scale 3
  const std::string page = "P151BagBox.png";
  // The atlas uses the normal box picture. The page's name only ties the region to its page, while
  // "texture" is the path that is loaded.
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", Market("Object/Obj_P151_BagBox")}, {"width", kWidth}, {"height", kHeight}}})},
                      {"regions", json::array({{{"name", "box"}, {"page", page}, {"x", 0}, {"y", 0}, {"width", kWidth}, {"height", kHeight}}})}};
  json skeleton;
  // The box hangs on a bone below the root, so the hop moves the box and leaves the skeleton's own
  // place alone.
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", "box"}, {"parent", "root"}}});
  skeleton["slots"] = json::array({{{"name", "box"}, {"bone", "box"}, {"attachment", "box"}}});
  json attachments = json::object();
  attachments["box"]["box"] = {{"width", kWidth}, {"height", kHeight}};
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  // Up by 24 pixels, or 0.08 units, and back to 0, so hops can follow one another without the box
  // creeping upwards. BagBoxObject asks for "aniPlay" by name.
  skeleton["animations"]["aniPlay"]["bones"]["box"]["translate"] =
      json::array({{{"time", 0.0}, {"x", 0}, {"y", 0}}, {{"time", 0.15}, {"x", 0}, {"y", 24}}, {{"time", 0.3}, {"x", 0}, {"y", 0}}});
  return Dump({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 300.0f}});
}

// The plastic-bag box beside the tray stand: empty bags put in vanish into it with a hop, a bag
// pulled out rustles, and its stack shows while it holds a bag.
json BagBoxObject(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_BagBox";
  // Order 5 puts the bags behind the box at 6, so only their tips show above its edge.
  json stack = Placed("Stack", At(0, 0.42f, -0.005f), json::array({SpriteOf(Market("Object/Obj_P151_BagStack"), 5)}));
  // The box's picture comes from the skeleton and not from a sprite on Body, or a second, still
  // copy would remain while it hops.
  json spine = Placed("Spine", At(0, 0.2f),
                      json::array({{{"type", "MeshFilter"}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 6}}}},
                                   {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", ContentMarket::kBagBoxSkeletonPath}}}}}));
  const json box = {{"Container", root + "/Store"}, {"Parts", json::array({root + "/Stack"})}, {"soundEvent", "P151Market_PlasticBag"}};
  // Both actions listen to the same Store slot: one puts the bag away, the other plays the hop.
  const json hop = {{"skeletonAnimation", root + "/Spine"}, {"animationName", "aniPlay"}, {"slot", root + "/Store"}};
  // The store takes five bags; the designer save starts it with two, so there is room for more.
  return Placed("Obj_P151_BagBox", At(kBagBoxX, kUpperShelfY, 0.55f),
                json::array({Object("BagBox", "", ScenePath(f, "Obj_P151_BagBox"), Fixed()),
                             {{"type", "CustomActionAfterPlacePlasticBagBox"}, {"fields", box}},
                             {{"type", "PlaySkeletonAnimationAfterPlace"}, {"fields", hop}}}),
                json::array({Placed("Body", At(0, 0.2f), json::array({BoxCollider(0.54f, 0.4f), SlotOf({{"_isMain", true}})})),
                             spine, stack,
                             Placed("Store", At(0, 0.3f, kSlotZ),
                                    json::array({BoxCollider(0.54f, 0.4f),
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 5},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}))}));
}

// The basin's place is shared with the designer save, and also enters the swirl's points below.
constexpr float kBasinX = -1.3f;
constexpr float kBasinY = 0.0f;
// Must equal the height at which Scene places AnchorWorld.
constexpr float kWorldY = -1.8f;  // the world anchor's height on the scene

// The wash basin at the front between the microwave and the wheel: its water is a shader toy whose
// colour a bath bomb let go over it changes; a tap on the faucet washes the colour out.
json WashBasin(const Floor& f) {
  const std::string root = "AnchorWorld/Obj_P151_WashBasin";
  constexpr float kWaterY = 0.3f;
  json path = json::array();
  // These points are in scene coordinates, so the basin's place and the anchor's height are added
  // in: x -1.55, -1.3 and -1.05, at y -1.8 + 0 + 0.3 = -1.5. The other parts are placed relative
  // to the basin and need no such sum.
  for (float dx : {-0.25f, 0.0f, 0.25f}) path.push_back({{"x", kBasinX + dx}, {"y", kWorldY + kBasinY + kWaterY}, {"z", 0}});
  // One node, Bombs, is both the slot that catches the ball and the box used for it, and Water is
  // given twice, once for each of its renderers.
  const json fields = {{"helper", root}, {"bathBallContainer", root + "/Bombs"}, {"box2d", root + "/Bombs"},
                       {"meshRenderer", root + "/Water"}, {"shaderToyRenderer", root + "/Water"}, {"dur", 5.0f},
                       {"dur1", 1.0f}, {"clickSlot", root + "/Faucet"}};
  // Order 3 is behind the tub's 4. The water is 0.26 high around 0.3 and so reaches 0.43, while
  // the rim ends at 0.34: a strip shows above the rim and the tub hides the rest.
  json water = Placed("Water", At(0, kWaterY, -0.005f),
                      json::array({{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", ContentMarket::kWaterMeshPath}}}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 3}}}},
                                   {{"type", "ShaderToyRenderer"},
                                    {"fields", {{"assetPath", ContentMarket::kWaterToyPath}, {"renderTarget", root + "/Water"},
                                                {"color", Rgb(0.72f, 0.88f, 0.97f)}}}}}));
  // The basin has z 0.4, nearer the camera than the wheel and the microwave at 0.6, because it
  // stands in front of them.
  return Placed("Obj_P151_WashBasin", At(kBasinX, kBasinY, 0.4f),
                json::array({Object("WashBasin", "", ScenePath(f, "Obj_P151_WashBasin"), Fixed()),
                             {{"type", "CustomActionAfterOperateWashBasin"}, {"fields", fields}},
                             {{"type", "WashBasinHelper"}, {"fields", {{"pos", path}}}}}),
                json::array({Placed("Body", At(0, 0.23f), json::array({BoxCollider(0.9f, 0.46f), SlotOf({{"_isMain", true}}),
                                                                       SpriteOf(Market("Object/Obj_P151_WashBasin"), 4)})),
                             water,
                             Placed("Bombs", At(0, kWaterY, kSlotZ),
                                    json::array({BoxCollider(0.8f, 0.3f),
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 2},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
                             Placed("Faucet", At(0.38f, 0.5f, -0.02f),
                                    json::array({BoxCollider(0.34f, 0.42f), SlotOf(), SpriteOf(Market("Object/Obj_P151_Faucet"), 6)})),
                             Placed("Sounds", At(0, 0.3f), json::array())}));
}

// The water's effect: one image pass, 64 pixels square, drawing the water and the bomb's swirl.
std::string WaterToy() {
  // The list of inputs is an explicit empty array, because an empty pair of braces would be
  // written as null.
  return Dump({{"image", {{"bufferName", 1}, {"inputBufferNames", json::array()}, {"material", ContentMarket::kWaterMaterialPath}, {"size", 64}}}});
}

// The wheel's six spins: each turns it clockwise twice and on by 60 degrees a level, fast at first,
// and stops within 2.6 s with the level's sector under the pointer.
std::string WheelSkeleton() {
  // Must follow the size of the wheel in the picture table and kScale.
  constexpr int kPixels = 360;  // the 120 x 120 picture at scale 3
  const std::string page = "P151PrizeWheel.png";
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", Market("Object/Obj_P151_PrizeWheel")},
                                              {"width", kPixels}, {"height", kPixels}}})},
                      {"regions", json::array({{{"name", "wheel"}, {"page", page}, {"x", 0}, {"y", 0}, {"width", kPixels},
                                                {"height", kPixels}}})}};
  json skeleton;
  // The wheel has its own bone with no offset, so it turns about the middle of its picture.
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", "wheel"}, {"parent", "root"}}});
  skeleton["slots"] = json::array({{{"name", "wheel"}, {"bone", "wheel"}, {"attachment", "wheel"}}});
  json attachments = json::object();
  attachments["wheel"]["wheel"] = {{"width", kPixels}, {"height", kPixels}};
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  for (int level = 0; level < 6; ++level) {
    // Negative angles turn clockwise. Level 2 turns by 720 + 120 = 840 degrees; its sector is
    // drawn at 90 + 120 = 210, and 210 - 840 = -630, which is the same direction as 90, the top.
    // Two full turns come first, so even level 0 is seen to spin.
    const float turn = -(720.0f + 60.0f * level);
    json keys = json::array();
    // Each pair is a time and the share of the turn done by then. Level 0 covers its first 360
    // degrees in 0.8 s, about 450 a second, and its last 21.6 in 0.4 s, about 54 a second, so the
    // wheel runs down slowly.
    for (const auto& [time, part] : {std::pair{0.0f, 0.0f}, std::pair{0.8f, 0.5f}, std::pair{1.6f, 0.85f}, std::pair{2.2f, 0.97f},
                                     std::pair{2.6f, 1.0f}})
      keys.push_back({{"time", time}, {"angle", turn * part}});
    // The names count from one: level 0 is "aniClick01" and level 5 is "aniClick06".
    skeleton["animations"]["aniClick0" + std::to_string(level + 1)]["bones"]["wheel"]["rotate"] = keys;
  }
  return Dump({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 300.0f}});
}

// The wheel's bursts: gold for the first three prizes, pink for the fourth and fifth, grey for the sixth.
std::string Burst(const char* name, Color32 colour, int count) {
  // Size, gravity and looping keep the defaults of Dots. Order 60 lies above the elevator doors'
  // 20, so a burst is not hidden by the page's fixtures.
  TemplateNodes::Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.speed = 1.4f;
  dots.order = 60;
  return Dump(Placed(name, At(0, 0), TemplateNodes::ParticleDots(dots)));
}

// A floor button: named by its page, lit while its floor is chosen.
json FloorButton(const char* page, float y, const char* lit, const char* dark) {
  // The page's name is the node's name, which ties a button to its floor and to the mark of the
  // same name on the dial. The two looks lie on the same spot.
  return Placed(page, At(0, y, -0.03f),
                json::array({BoxCollider(0.34f, 0.34f), SlotOf(), {{"type", "ElevatorButton"}}}),
                json::array({Placed("Selected", At(0, 0), json::array({SpriteOf(Market(lit), 8)})),
                             Placed("Unselected", At(0, 0), json::array({SpriteOf(Market(dark), 8)}))}));
}

// The elevator, the same on both floors (its twin is the one of the same variety and subvariety):
// the frame, the car (a platform that takes up to three riders), the sliding doors drawn in front
// of the riders, the buttons beside the right pillar and the dial over the doors.
json Elevator(const Floor& f, float x) {
  // The same path on both floors, as the node has the same name there. The floors' elevators
  // differ by their ScenePath alone.
  const std::string root = "AnchorWorld/Obj_P151_Elevator";
  json body = Placed("Body", At(0, 1.15f), json::array({BoxCollider(1.9f, 2.3f), SlotOf({{"_isMain", true}}),
                                                        SpriteOf(Market("Object/Obj_P151_Elevator"), 4)}));
  // Riders stand on the car's floor; what is let go anywhere in the car goes in.
  json car = Placed("Car", At(0, 0.15f, kSlotZ),
                    json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", V2(1.0f, 1.5f)}, {"offset", V2(0, 0.75f)}}}},
                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 3},
                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  json doors = Placed("Doors", At(0, 0.9f, -0.02f),
                      json::array({{{"type", "MeshFilter"}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", kDoorsOrder}}}},
                                   {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", ContentMarket::kDoorsSkeletonPath}}}}}));
  // The upper floor's button is the upper one, as its arrow suggests. At x 1.22 the buttons stand
  // clear of the frame, which ends at 0.95.
  json buttons = Placed("Buttons", At(1.22f, 1.1f), json::array(),
                        json::array({FloorButton("P152", 0.22f, "Object/Obj_P151_ElevatorUp", "Object/Obj_P151_ElevatorUpOff"),
                                     FloorButton("P151", -0.22f, "Object/Obj_P151_ElevatorDown", "Object/Obj_P151_ElevatorDownOff")}));
  // The pointer's hub sits on the dial's base line; the marks lie above it, the market's to the
  // left (the pointer turns by an unsigned angle, so only the upper half can be pointed at).
  json indicators = Placed("Indicators", At(0, -0.19f), json::array(),
                           json::array({Placed("P151", At(-0.3f, 0.22f, -0.03f), json::array({SpriteOf(Market("Object/Obj_P151_ElevatorMark"), 7)})),
                                        Placed("P152", At(0.3f, 0.22f, -0.03f), json::array({SpriteOf(Market("Object/Obj_P151_ElevatorMark"), 7)}))}));
  // Turning this node swings the needle; the node itself has no picture, and its child is shifted
  // so that the hub sits on it.
  json pointer = Placed("Pointer", At(0, -0.19f, -0.04f), json::array(),
                        json::array({Placed("Needle", At(0.15f, 0), json::array({SpriteOf(Market("Object/Obj_P151_ElevatorNeedle"), 8)}))}));
  json dial = Placed("Dial", At(0, 2.5f), json::array({SpriteOf(Market("Object/Obj_P151_ElevatorDial"), 6)}),
                     json::array({indicators, pointer}));
  json sounds = Placed("Sounds", At(0, 1.0f), json::array());
  // The parts are passed as full scene paths. The indicators and buttons go as parent nodes, whose
  // children carry the pages' names.
  const json fields = {{"_sandboxObj", root}, {"_container", root + "/Car"}, {"_buttonsNode", root + "/Buttons"},
                       {"_indicatorsNode", root + "/Dial/Indicators"}, {"_pointerTrans", root + "/Dial/Pointer"},
                       {"_skeleton", root + "/Doors"}, {"_waitTime", 1.0f}};
  // DesignerSave repeats this height of 0.4 and the x of 1.6 from Scene as plain numbers; they
  // have to be changed together.
  return Placed("Obj_P151_Elevator", At(x, 0.4f, 0.5f),
                json::array({Object("Elevator", "Market", ScenePath(f, "Obj_P151_Elevator"), Fixed()),
                             {{"type", "CustomActionElevatorP151"}, {"fields", fields}}}),
                json::array({body, car, doors, buttons, dial, sounds}));
}

// The doors' skeleton: two doors that stand open in the setup pose and slide together to shut
// ("aniClose") and apart again ("aniOpen") in 0.4 s. Its units are the door picture's pixels.
std::string DoorsSkeleton() {
  constexpr int kDoorWidth = 150, kDoorHeight = 570;  // the 50 x 190 picture at scale 3
  // Shut, each door's centre is half a door, 75 pixels, from the middle, so the inner edges meet
  // at 0. Open, a door covers 130 to 280 pixels from the middle and stays within the frame, whose
  // half width is 285.
  constexpr float kShut = 75, kOpen = 205;             // the doors' centres from the middle
  const std::string page = "P151ElevatorDoor.png";
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", Market("Object/Obj_P151_ElevatorDoor")},
                                              {"width", kDoorWidth}, {"height", kDoorHeight}}})},
                      {"regions", json::array({{{"name", "door"}, {"page", page}, {"x", 0}, {"y", 0}, {"width", kDoorWidth},
                                                {"height", kDoorHeight}}})}};
  // One region serves both doors, so they are always the same picture.
  const json region = {{"width", kDoorWidth}, {"height", kDoorHeight}};
  json skeleton;
  // The setup pose is the open one, so the doors stand open as long as no animation plays.
  skeleton["bones"] = json::array({{{"name", "root"}},
                                   {{"name", "left"}, {"parent", "root"}, {"x", -kOpen}},
                                   {{"name", "right"}, {"parent", "root"}, {"x", kOpen}}});
  skeleton["slots"] = json::array({{{"name", "left"}, {"bone", "left"}, {"attachment", "door"}},
                                   {{"name", "right"}, {"bone", "right"}, {"attachment", "door"}}});
  json attachments = json::object();
  attachments["left"]["door"] = region;
  attachments["right"]["door"] = region;
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  // Two keys, 0.4 s apart. The values are offsets from the setup pose and not positions.
  auto slide = [](float from, float to) {
    return json::array({{{"time", 0.0}, {"x", from}, {"y", 0}}, {{"time", 0.4}, {"x", to}, {"y", 0}}});
  };
  // 130 pixels, the way from open to shut. The left door goes from -205 to -75 and the right one
  // from 205 to 75.
  const float shut = kOpen - kShut;
  skeleton["animations"]["aniClose"]["bones"]["left"]["translate"] = slide(0, shut);
  skeleton["animations"]["aniClose"]["bones"]["right"]["translate"] = slide(0, -shut);
  // Runs the same way back, starting exactly where "aniClose" ends, so opening after shutting has
  // no jump.
  skeleton["animations"]["aniOpen"]["bones"]["left"]["translate"] = slide(shut, 0);
  skeleton["animations"]["aniOpen"]["bones"]["right"]["translate"] = slide(-shut, 0);
  return Dump({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 300.0f}});
}

// The floor a page stands on: the page's ground that takes what is let go over it.
json Ground(const Floor& f, const std::string& picture) {
  // DesignerSave makes the same name from the page; the id of whatever stands on the floor is
  // based on it.
  const std::string name = std::string("Ground_") + f.page + "_001";
  // Half the height of 1.1 puts the floor's lower edge on the anchor, which is the bottom of the
  // view. With z 1.7 it is farther from the camera than the fixtures, so they come first where
  // both lie under a touch.
  return Placed(name, At(0, 0.55f, 1.7f), json::array({Object("Ground", "", ScenePath(f, name.c_str()))}),
                json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(picture, 1)})),
                             Placed("Body", At(0, 0), json::array({BoxCollider(6.4f, 1.1f),
                                                                   SlotOf({{"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 99}, {"_isMain", true}})}))}));
}

json CameraView(const Floor& f) {
  // 1.8 above an anchor at -1.8 puts the view's centre at 0, in line with the main camera. Its
  // size of 6.4 by 3.6 is that of the wall picture.
  return Placed("SandboxCameraView", At(0, 1.8f),
                json::array({{{"type", "RectTransform"},
                              {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, 0)},
                                          {"sizeDelta", V2(6.4f, 3.6f)}, {"pivot", V2(0.5f, 0.5f)}}}},
                             Object("Building", "", ScenePath(f, "SandboxCameraView")),
                             {{"type", "SandboxCameraController"}, {"fields", {{"npcListDownOffset", 0}}}}}));
}

std::string Scene(const Floor& f, const std::string& wall, const std::string& floor, json background) {
  // The orthographic size is half the height seen, so 1.8 shows the 3.6 units of the page.
  json camera = Placed("Main Camera", At(0, 0, -10),
                       json::array({{{"type", "Camera"}, {"fields", {{"orthographic", true}, {"orthographicSize", 1.8}, {"backgroundColor", background}}}},
                                    {{"type", "SandboxCamera"}}}));
  camera["tag"] = "MainCamera";
  json events = Placed("EventSystem", At(0, 0), json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}));
  // Tells the page which scene it is by the floor's number.
  json page = Placed("SandboxScene", At(0, 0), json::array({{{"type", "SandboxScene"}, {"fields", {{"_currentScene", f.number}}}}}));
  // The anchor is at the bottom of the view, so the heights of all fixtures count up from there.
  // The children's order matters: the elevator is at index 1, and the gift shop, which has none,
  // removes it by that index further down. Put new children after these three.
  json world = Placed("AnchorWorld", At(0, -1.8f),
                      json::array({{{"type", "RectTransform"},
                                    {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, -1.8f)},
                                                {"sizeDelta", V2(6.4f, 3.6f)}, {"pivot", V2(0.5f, 0)}}}},
                                   {{"type", "SandboxWorld"}}}),
                      json::array({Ground(f, floor), Elevator(f, 1.6f), CameraView(f)}));
  // The market's own fixtures. Each of them also has an entry in DesignerSave, and a new one needs
  // both.
  if (f.number == kMarket.number) {
    world["children"].push_back(PrizeWheel(f));
    world["children"].push_back(MicrowaveOven(f));
    world["children"].push_back(WashBasin(f));
    world["children"].push_back(PackingTableObject(f));
    world["children"].push_back(Shelf(f));
    world["children"].push_back(CoffeeMachineObject(f));
    world["children"].push_back(CheckoutGate(f));
    world["children"].push_back(TrayStandObject(f));
    world["children"].push_back(BagBoxObject(f));
  }
  // The other floors' toys come from their own builders, which get the scene's path to make the
  // objects' paths with.
  if (f.number == kCloth.number)
    for (const json& toy : ContentCloth::SceneToys(f.scenePath)) world["children"].push_back(toy);
  // The elevator does not serve the gift shop.
  if (f.number == kGift.number) world["children"].erase(1);
  if (f.number == kGift.number)
    for (const json& toy : ContentGift::SceneToys(f.scenePath)) world["children"].push_back(toy);
  const std::string bg = std::string("Bg_") + f.page + "_001";
  // The wall's order of -10000 keeps it behind everything else. It is a neighbour of the anchor
  // and not a child, so it stays centred on the view.
  json game = Placed("Game", At(0, 0), json::array(), json::array({Placed(bg, At(0, 0), json::array({SpriteOf(wall, -10000)})), world}));
  return Dump({{"roots", json::array({camera, events, page, game})}});
}

// The flag brings the teddy and all of the market's fixtures and loose things with it, so it must
// be set for the market only: the paths it adds are those of fixtures that Scene puts on no other
// floor.
std::string DesignerSave(const Floor& f, bool withTeddy) {
  const std::string ground = std::string("Ground_") + f.page + "_001";
  // Fixtures are listed by scene path and position. Things made from a prefab also have
  // "CreatedType" and a "BelongSlot", which names the holder's id and the slot they lie in. The
  // elevator must remain at index 1, as the gift shop's case below erases it there.
  json objects = json::array({
      {{"Path", ScenePath(f, ground.c_str())}, {"Number", -1}, {"Variety", "Ground"}, {"LocalPosition", {{"X", 0}, {"Y", 0.55}}}},
      {{"Path", ScenePath(f, "Obj_P151_Elevator")}, {"Number", -1}, {"Variety", "Elevator"}, {"Subvariety", "Market"},
       {"LocalPosition", {{"X", 1.6}, {"Y", 0.4}}}},
  });
  if (withTeddy) {
    // The same numbers as in PrizeWheel; those of the microwave below are repeated from
    // MicrowaveOven.
    objects.push_back({{"Path", ScenePath(f, "Obj_P151_PrizeWheel")}, {"Number", -1}, {"Variety", "PrizeWheel"},
                       {"LocalPosition", {{"X", -0.2}, {"Y", 0.45}}}});
    objects.push_back({{"Path", ScenePath(f, "Obj_P151_Microwave")}, {"Number", -1}, {"Variety", "Microwave"},
                       {"LocalPosition", {{"X", -2.45}, {"Y", 0.3}}}});
    objects.push_back({{"Path", ScenePath(f, "Obj_P151_WashBasin")}, {"Number", -1}, {"Variety", "WashBasin"},
                       {"LocalPosition", {{"X", kBasinX}, {"Y", kBasinY}}}});
    // The bombs lie in a row at x -2.85, -2.53 and -2.21; a step of 0.32 leaves 0.1 between balls
    // 0.22 wide.
    float x = -2.85f;
    for (const Bomb& bomb : Bombs()) {
      objects.push_back({{"Path", Prefab(bomb.name)}, {"Number", -1}, {"Variety", "BathBall"}, {"CreatedType", "Preset"},
                         {"LocalPosition", {{"X", x}, {"Y", 0.12}}},
                         {"BelongSlot", {{"ObjId", SceneId(f, ground.c_str())}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}});
      x += 0.32f;
    }
    objects.push_back({{"Path", ScenePath(f, "Obj_P151_PackingTable")}, {"Number", -1}, {"Variety", "PackingTable"},
                       {"LocalPosition", {{"X", kTableX}, {"Y", kTableY}}}});
    // The duck lies on the floor at the right, free to be dragged to the packing table.
    objects.push_back({{"Path", Prefab("Obj_P151_Duck")}, {"Number", -1}, {"Variety", "Toy"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", 2.6}, {"Y", 0.08}}},
                       {"BelongSlot", {{"ObjId", SceneId(f, ground.c_str())}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}});
    // Within this block the struct hides the node builder of the same name, so the builder cannot
    // be called here by its short name.
    struct Placed {
      const char* name;
      const char* variety;
      float x, y;
    };
    // These fixtures take their places from the same constants as the scene, apart from the gate's
    // height and the shelf's x, which are written out in both.
    for (const Placed& p : {Placed{"Obj_P151_Shelf", "Shelf", -1.85f, kShelfY}, Placed{"Obj_P151_CoffeeMachine", "CoffeeMachine", kCoffeeX, kShelfY},
                            Placed{"Obj_P151_CheckoutGate", "CheckoutGate", kGateX, 0.05f},
                            Placed{"Obj_P151_TrayStand", "TrayStand", kStandX, kUpperShelfY}, Placed{"Obj_P151_BagBox", "BagBox", kBagBoxX, kUpperShelfY}})
      objects.push_back({{"Path", ScenePath(f, p.name)}, {"Number", -1}, {"Variety", p.variety}, {"LocalPosition", {{"X", p.x}, {"Y", p.y}}}});
    // Two of the party's cups: one under the coffee spout, one on the shelf.
    objects.push_back({{"Path", kPartyCups[0]}, {"Number", -1}, {"Variety", "LiquidCup"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", 0}, {"Y", 0}}},
                       {"BelongSlot", {{"ObjId", SceneId(f, "Obj_P151_CoffeeMachine")}, {"SlotId", "Cup"},
                                       {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
    objects.push_back({{"Path", kPartyCups[1]}, {"Number", -1}, {"Variety", "LiquidCup"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", 0.2}, {"Y", 0.3}}},
                       {"BelongSlot", {{"ObjId", SceneId(f, "Obj_P151_Shelf")}, {"SlotId", "Body"},
                                       {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
    // The two trays on the lower shelf, and two plastic bags stored in their box.
    for (auto [name, y] : {std::pair{"Obj_P151_TrayPlate", 0.02}, std::pair{"Obj_P151_TrayCake", 0.16}})
      objects.push_back({{"Path", Prefab(name)}, {"Number", -1}, {"Variety", "Tray"}, {"CreatedType", "Preset"},
                         {"LocalPosition", {{"X", 0.7}, {"Y", y}}},
                         {"BelongSlot", {{"ObjId", SceneId(f, "Obj_P151_Shelf")}, {"SlotId", "Body"},
                                         {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
    // Both bags come from one prefab and so have the same path; the numbers -1 and -2 tell them
    // apart.
    for (int i = 0; i < 2; ++i)
      objects.push_back({{"Path", Prefab("Obj_P151_PlasticBag")}, {"Number", -1 - i}, {"Variety", "PlasticBag"}, {"CreatedType", "Preset"},
                         {"LocalPosition", {{"X", 0}, {"Y", 0}}},
                         {"BelongSlot", {{"ObjId", SceneId(f, "Obj_P151_BagBox")}, {"SlotId", "Store"},
                                         {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
    // The bun waits inside the open oven, so a single tap on the door is enough to warm it.
    objects.push_back({{"Path", Prefab("Obj_P151_Bun")}, {"Number", -1}, {"Variety", "Food"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", 0}, {"Y", 0}}},
                       {"BelongSlot", {{"ObjId", SceneId(f, "Obj_P151_Microwave")}, {"SlotId", "Container"},
                                       {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
  }
  // The builders get the ground's id, so their toys can be saved as lying on this floor.
  if (f.number == kCloth.number)
    for (const json& toy : ContentCloth::DesignerObjects(f.scenePath, SceneId(f, ground.c_str()))) objects.push_back(toy);
  // Removes the elevator. Everything since the first two entries was added at the end, so it is
  // still at index 1.
  if (f.number == kGift.number) objects.erase(1);
  if (f.number == kGift.number)
    for (const json& toy : ContentGift::DesignerObjects(f.scenePath, SceneId(f, ground.c_str()))) objects.push_back(toy);
  // Comes last, so the teddy's entry follows everything else on the market's floor.
  if (withTeddy)
    objects.push_back({{"Path", Prefab("Obj_P151_Teddy")}, {"Number", -1}, {"Variety", "Toy"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", -1.2}, {"Y", 0.3}}},
                       {"BelongSlot", {{"ObjId", SceneId(f, ground.c_str())}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}});
  return Dump({{"objects", objects}});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentMarket::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  // Each picture is drawn at the shared scale from the one table, so a picture missing there is
  // missing on disk too.
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    // Not every picture has a sprite list; an empty one means that no ".meta" file is written.
    if (std::string sprites = ContentPictures::SpriteList(PictureOf(d)); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  // The touch box is slightly smaller than the picture of 0.6 by 0.9, so the clear corners react
  // less.
  files.push_back({Prefab("Obj_P151_Teddy"), ToyTemplate("Obj_P151_Teddy", "Teddy", 0.55f, 0.85f)});
  // All six prizes share one subvariety and one box of 0.45, a little inside their 50 x 50
  // pictures.
  for (const char* prize : kPrizes) files.push_back({Prefab(prize), ToyTemplate(prize, "Prize", 0.45f, 0.45f)});
  files.push_back({kWheelSkeletonPath, WheelSkeleton()});
  files.push_back({Prefab("Obj_P151_Bun"), BunTemplate()});
  files.push_back({"Particles/Prefabs/p151/P151_prizeone.prefab", Burst("P151_prizeone", Color32(255, 210, 70, 255), 40)});
  files.push_back({"Particles/Prefabs/p151/P151_prizefour.prefab", Burst("P151_prizefour", Color32(240, 140, 200, 255), 25)});
  files.push_back({"Particles/Prefabs/p151/P151_prizesix.prefab", Burst("P151_prizesix", Color32(170, 170, 180, 255), 12)});
  files.push_back({kDoorsSkeletonPath, DoorsSkeleton()});
  for (const Bomb& bomb : Bombs()) files.push_back({Prefab(bomb.name), BombTemplate(bomb)});
  // Spells out the same path that GiftBagTemplate writes into the bag, and both must stay equal.
  for (int n = 1; n <= 8; ++n) files.push_back({std::string(kPrefabs) + "Gift/Obj_P151_GiftBag00" + std::to_string(n) + ".prefab", GiftBagTemplate(n)});
  files.push_back({Prefab("Obj_P151_Duck"), ToyTemplate("Obj_P151_Duck", "Duck", 0.42f, 0.36f)});
  files.push_back({"Particles/Prefabs/p151/P151_packing.prefab", Burst("P151_packing", Color32(250, 200, 220, 255), 24)});
  files.push_back({"Particles/Prefabs/p102/P102_PackagingBag.prefab", Burst("P102_PackagingBag", Color32(255, 230, 120, 255), 16)});
  files.push_back({Prefab("Obj_P151_TrayPlate"), TrayTemplate("Obj_P151_TrayPlate", "151tray", "Object/Obj_P151_TrayPlate")});
  files.push_back({Prefab("Obj_P151_TrayCake"), TrayTemplate("Obj_P151_TrayCake", "151caketray", "Object/Obj_P151_TrayCake")});
  files.push_back({Prefab("Obj_P151_PlasticBag"), PlasticBagTemplate()});
  files.push_back({kBagBoxSkeletonPath, BagBoxSkeleton()});
  // 0.8 by 0.26 units, narrower than the tub's 0.9, so the water does not stick out at the sides.
  files.push_back({kWaterMeshPath, EncodedQuad("wash basin water", 0.8f, 0.26f)});
  // The same colour as the one WashBasin gives to the water's renderer, so the clean water looks
  // alike from either source.
  files.push_back({kWaterMaterialPath, Dump({{"shader", "ShaderToy/WashWater"}, {"vectors", {{"baseColor", {0.72, 0.88, 0.97, 1}}}}})});
  files.push_back({kWaterToyPath, WaterToy()});
  // The camera's background is the wall's colour as fractions of 255: 250, 234 and 206 give 0.98,
  // 0.92 and 0.81. If anything beyond the wall comes into view, it blends in.
  files.push_back({kMarketScenePath, Scene(kMarket, Market("Bg_P151_001"), Market("Buildings/Ground_P151_001"),
                                           {{"r", 0.98}, {"g", 0.92}, {"b", 0.81}, {"a", 1}})});
  files.push_back({kClothScenePath, Scene(kCloth, Tex(kClothTextures, "Bg_P152_001"), Tex(kClothTextures, "Buildings/Ground_P152_001"),
                                          {{"r", 0.91}, {"g", 0.86}, {"b", 0.96}, {"a", 1}})});
  // The save must be made for the same floor as the scene, because its paths and ids are built
  // from that scene's path.
  files.push_back({kMarketDesignerSavePath, DesignerSave(kMarket, true)});
  files.push_back({kClothDesignerSavePath, DesignerSave(kCloth, false)});
  // The gift shop takes its wall and floor pictures from ContentGift; they are not in the table
  // above.
  files.push_back({kGiftScenePath, Scene(kGift, ContentGift::kWallPath, ContentGift::kFloorPath, {{"r", 0.86}, {"g", 0.95}, {"b", 0.91}, {"a", 1}})});
  files.push_back({kGiftDesignerSavePath, DesignerSave(kGift, false)});
  return files;
}

// The write comes before "&& ok", so one failure does not keep the remaining files from being
// written, yet it still makes the result false.
bool ContentMarket::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
