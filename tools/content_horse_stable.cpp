#include "tools/content_horse_stable.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentHorseStable";
constexpr float kScale = 3.0f;
constexpr const char* kTextures = "Contents/P106Horse/Textures/";
constexpr const char* kPrefabs = "Contents/P106Horse/Prefabs/Object/";
constexpr const char* kParticles = "Particles/Prefabs/p106/";

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kPlank(196, 140, 92, 255);
constexpr Color32 kPlankDark(150, 100, 62, 255);
constexpr Color32 kBarnRed(200, 70, 60, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kSnowShade(214, 228, 240, 255);
constexpr Color32 kStraw(236, 200, 96, 255);
constexpr Color32 kCoat(170, 110, 64, 255);
constexpr Color32 kCoatDark(120, 74, 40, 255);
constexpr Color32 kMane(70, 44, 30, 255);
constexpr Color32 kInk(50, 40, 40, 255);
constexpr Color32 kMud(112, 84, 52, 230);
constexpr Color32 kDung(104, 70, 40, 255);
constexpr Color32 kDungLight(140, 98, 60, 255);
constexpr Color32 kPink(245, 130, 160, 255);
constexpr Color32 kTear(110, 170, 240, 255);
constexpr Color32 kSpark(255, 240, 140, 255);
constexpr Color32 kMetal(170, 186, 200, 255);
constexpr Color32 kMetalDark(110, 126, 140, 255);
constexpr Color32 kWater(120, 190, 250, 220);
constexpr Color32 kBristle(240, 214, 150, 255);
constexpr Color32 kHandle(90, 150, 210, 255);
constexpr Color32 kSky(168, 214, 242, 255);

// ---- pictures ----------------------------------------------------------------------------------

void MapHouse(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(65, 112, 60, 8, Color32(40, 60, 90, 60));
  c.Triangle(8, 50, 65, 8, 122, 50, kPlankDark);
  c.Rect(16, 48, 114, 110, kBarnRed);
  c.Triangle(14, 50, 65, 14, 116, 50, kBarnRed);
  c.Triangle(30, 44, 65, 22, 100, 44, kSnow);
  c.Rect(46, 66, 84, 110, kPlank);
  c.Bar(46, 66, 84, 110, 3, kSnow);
  c.Bar(84, 66, 46, 110, 3, kSnow);
  c.Ellipse(65, 36, 7, 7, kSnow);
  // A horseshoe over the door.
  c.Ellipse(65, 58, 7, 6, kMetalDark);
  c.Ellipse(65, 59, 4, 4, kBarnRed);
}

void Wall(PictureCanvas& c) {
  c.Fill(kPlank);
  for (int i = 0; i < 9; ++i) c.Rect(i * 72.0f, 0, i * 72.0f + 3, 360, kPlankDark);
  c.Rect(0, 120, 640, 126, kPlankDark);
  // A window on the snowy night.
  c.RoundedRect(250, 30, 390, 130, 10, kPlankDark);
  c.RoundedRect(258, 38, 382, 122, 6, kSky);
  c.Ellipse(320, 122, 60, 14, kSnow);
  c.Rect(317, 38, 323, 122, kPlankDark);
}

void Ground(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 1280, 160, 24, kSnowShade);
  c.RoundedRect(0, 8, 1280, 160, 24, kSnow);
  for (int i = 0; i < 14; ++i) {
    const float x = 40.0f + i * 92;
    const float y = 70.0f + (i % 2) * 30;
    c.Bar(x, y, x + 30, y - 6, 3, kStraw);
    c.Bar(x + 8, y + 6, x + 36, y + 2, 3, kStraw);
  }
}

struct Coat {
  Color32 coat, dark, mane;
};
constexpr Coat kBay{kCoat, kCoatDark, kMane};
constexpr Coat kGrey{Color32(222, 222, 228, 255), Color32(160, 160, 172, 255), Color32(96, 96, 110, 255)};

// A horse's body: its legs, barrel and tail, on a 190 x 140 canvas, the hooves on its bottom.
void HorseBody(PictureCanvas& c, const Coat& k) {
  c.Fill(kClear);
  c.Ellipse(90, 132, 70, 8, Color32(40, 60, 90, 60));
  for (float x : {44.0f, 62.0f, 118.0f, 136.0f}) c.RoundedRect(x - 7, 80, x + 7, 132, 5, k.dark);
  c.Ellipse(90, 78, 62, 30, k.coat);
  c.Bar(40, 70, 18, 104, 9, k.mane);  // tail
  for (float x : {44.0f, 62.0f, 118.0f, 136.0f}) c.Rect(x - 7, 126, x + 7, 132, kInk);
}

// Its neck and head, drawn `dx` to the left of where they stand on the body's canvas.
void HorseHead(PictureCanvas& c, const Coat& k, float dx) {
  c.Bar(132 - dx, 62, 150 - dx, 28, 24, k.coat);  // neck
  c.Ellipse(160 - dx, 30, 20, 14, k.coat);  // head
  c.Ellipse(174 - dx, 34, 9, 8, k.dark);  // muzzle
  c.Triangle(146 - dx, 14, 150 - dx, 2, 156 - dx, 16, k.dark);  // ear
  c.Bar(128 - dx, 58, 146 - dx, 20, 7, k.mane);
  c.Ellipse(158 - dx, 26, 3, 3, kInk);
}

void Brush(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 6, 56, 24, 8, kHandle);
  for (int i = 0; i < 9; ++i) c.Rect(8.0f + i * 5.5f, 24, 11.0f + i * 5.5f, 36, kBristle);
}

void Broom(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(25, 4, 25, 66, 5, kPlankDark);
  c.Triangle(10, 96, 25, 62, 40, 96, kStraw);
  c.Rect(16, 62, 34, 70, kBarnRed);
}

void Shovel(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(20, 4, 20, 60, 5, kPlankDark);
  c.Rect(12, 4, 28, 10, kPlankDark);
  c.RoundedRect(6, 58, 34, 96, 6, kMetal);
  c.Rect(6, 88, 34, 96, kMetalDark);
}

// Snow thrown up by the shovel.
void SnowSpray(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 7; ++i) c.Ellipse(6.0f + i * 8.0f, 8.0f + (i % 3) * 7.0f, 4, 4, i % 2 ? kSnowShade : kSnow);
}

void Dung(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(20, 20, 18, 6, kDung);
  c.Ellipse(20, 14, 13, 6, kDung);
  c.Ellipse(20, 8, 7, 5, kDungLight);
}

void Mud(PictureCanvas& c) {
  c.Fill(kClear);
  const float spots[][3] = {{16, 18, 9}, {40, 12, 7}, {62, 22, 10}, {28, 36, 6}, {78, 36, 7}, {52, 38, 5}};
  for (const auto& s : spots) c.Ellipse(s[0], s[1], s[2], s[2] * 0.8f, kMud);
}

// Loose hair standing off the coat.
void Floating(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 7; ++i) c.Bar(8.0f + i * 12, 40, 14.0f + i * 12, 8.0f + (i % 3) * 6, 2.5f, kMane);
}

// Tangled curls in the mane.
void Curly(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 5; ++i) {
    c.Ellipse(12.0f + i * 16, 24, 7, 7, kMane);
    c.Ellipse(12.0f + i * 16, 24, 4, 4, kClear);
  }
}

// Flies buzzing round the horse.
void FlyingInsects(PictureCanvas& c) {
  c.Fill(kClear);
  for (const auto& f : {std::array<float, 2>{14, 16}, std::array<float, 2>{50, 10}, std::array<float, 2>{74, 30}, std::array<float, 2>{34, 36}}) {
    c.Ellipse(f[0] - 4, f[1] - 4, 4, 3, Color32(230, 240, 255, 220));
    c.Ellipse(f[0] + 4, f[1] - 4, 4, 3, Color32(230, 240, 255, 220));
    c.Ellipse(f[0], f[1], 4, 3, kInk);
  }
}

void Tear(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(15, 2, 8, 16, 22, 16, kTear);
  c.Ellipse(15, 19, 7, 7, kTear);
}

void Heart(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(10, 10, 8, 8, kPink);
  c.Ellipse(20, 10, 8, 8, kPink);
  c.Triangle(3, 13, 27, 13, 15, 27, kPink);
}

void Sparkle(PictureCanvas& c) {
  c.Fill(kClear);
  for (const auto& s : {std::array<float, 3>{20, 20, 9}, std::array<float, 3>{44, 30, 6}, std::array<float, 3>{28, 46, 5}}) {
    c.Triangle(s[0] - s[2], s[1], s[0], s[1] - s[2] * 2, s[0] + s[2], s[1], kSpark);
    c.Triangle(s[0] - s[2], s[1], s[0], s[1] + s[2] * 2, s[0] + s[2], s[1], kSpark);
  }
}

void ShowerHolder(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(6, 4, 34, 66, 6, kMetalDark);
  c.RoundedRect(10, 8, 30, 62, 4, kMetal);
  c.Ellipse(20, 62, 8, 6, kMetalDark);
}

void ShowerHead(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(18, 14, 15, 11, kMetalDark);
  c.Ellipse(18, 13, 12, 8, kMetal);
  for (int i = 0; i < 4; ++i) c.Ellipse(10.0f + i * 5.5f, 22, 1.6f, 1.6f, kMetalDark);
}

void WaterDrops(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 10; ++i) {
    const float x = 6.0f + (i % 5) * 7;
    const float y = 6.0f + (i / 5) * 20 + (i % 2) * 8;
    c.Triangle(x, y, x - 2.5f, y + 6, x + 2.5f, y + 6, kWater);
    c.Ellipse(x, y + 7, 2.5f, 2.5f, kWater);
  }
}


// ---- tack, shelves and the tree ------------------------------------------------------------------

constexpr Color32 kLeather(140, 76, 40, 255);
constexpr Color32 kLeatherDark(96, 50, 26, 255);
constexpr Color32 kBlanket(70, 120, 200, 255);
constexpr Color32 kGold(240, 196, 70, 255);
constexpr Color32 kGoldDark(190, 140, 40, 255);
constexpr Color32 kRibbon(220, 60, 80, 255);
constexpr Color32 kBark(124, 84, 52, 255);
constexpr Color32 kBarkDark(88, 58, 34, 255);
constexpr Color32 kLeaf(96, 170, 90, 255);
constexpr Color32 kLeafLight(140, 200, 110, 255);
constexpr Color32 kHollow(44, 30, 22, 255);

// The saddle: a blue blanket under the leather seat, its stirrup hanging.
void Saddle(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 14, 76, 34, 6, kBlanket);
  c.Rect(4, 30, 76, 34, kSnow);
  c.Ellipse(40, 14, 28, 10, kLeather);
  c.Ellipse(16, 8, 8, 7, kLeatherDark);
  c.Ellipse(64, 8, 8, 7, kLeatherDark);
  c.Bar(40, 20, 40, 40, 3, kLeatherDark);
  c.RoundedRect(33, 38, 47, 46, 3, kMetalDark);
}

// The rein on a horse: a headstall round the head with the rein looped down the neck.
void LanyardWorn(PictureCanvas& c, Color32 rein) {
  c.Fill(kClear);
  c.Bar(14, 6, 20, 40, 4, rein);
  c.Bar(20, 40, 48, 36, 4, rein);
  c.Bar(10, 20, 44, 22, 4, rein);
  c.Ellipse(44, 30, 4, 4, kGold);
  c.Bar(20, 40, 6, 56, 3, kLeatherDark);
}

// The rein hanging from its peg.
void LanyardHanging(PictureCanvas& c, Color32 rein) {
  c.Fill(kClear);
  c.Bar(20, 4, 10, 50, 4, rein);
  c.Bar(20, 4, 30, 50, 4, rein);
  c.Ellipse(20, 52, 10, 6, rein);
  c.Ellipse(20, 52, 6, 3, kClear);
  c.Ellipse(20, 6, 4, 4, kGold);
}

// The rein anywhere else: a coil.
void LanyardLying(PictureCanvas& c, Color32 rein) {
  c.Fill(kClear);
  c.Ellipse(25, 15, 22, 11, rein);
  c.Ellipse(25, 15, 16, 7, kClear);
  c.Ellipse(25, 15, 12, 5, rein);
  c.Ellipse(25, 15, 8, 2.5f, kClear);
  c.Ellipse(44, 12, 4, 4, kGold);
}

// The reins' colours, the first red: rein n is "Obj_P106_Lanyard0nn".
constexpr Color32 kReins[] = {kRibbon, Color32(70, 120, 200, 255), Color32(96, 170, 90, 255), Color32(240, 196, 70, 255),
                              Color32(150, 90, 200, 255), Color32(245, 130, 160, 255), Color32(245, 140, 40, 255),
                              Color32(60, 180, 190, 255), Color32(140, 76, 40, 255), Color32(40, 40, 50, 255),
                              Color32(250, 250, 250, 255), Color32(200, 30, 120, 255), Color32(120, 200, 60, 255),
                              Color32(90, 90, 210, 255)};
constexpr int kReinCount = static_cast<int>(std::size(kReins));

// A bow with a flower for the horse's forelock.
void Headdress(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(20, 15, 3, 4, 3, 26, kPink);
  c.Triangle(20, 15, 37, 4, 37, 26, kPink);
  for (int i = 0; i < 5; ++i) {
    const float a = i * 1.2566f;
    c.Ellipse(20 + 6 * std::cos(a), 15 + 6 * std::sin(a), 4, 4, kSnow);
  }
  c.Ellipse(20, 15, 4, 4, kGold);
}

// A rosette with its two tails.
void Medal(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(8, 16, 4, 38, 14, 34, kRibbon);
  c.Triangle(22, 16, 26, 38, 16, 34, kRibbon);
  c.Ellipse(15, 13, 12, 12, kBlanket);
  c.Ellipse(15, 13, 8, 8, kGold);
  c.Ellipse(15, 13, 4, 4, kGoldDark);
}

// A wooden board on two brackets.
void SaddleShelf(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 130, 10, 3, kPlankDark);
  c.Rect(2, 2, 128, 8, kLeather);
  for (float x : {22.0f, 108.0f}) c.Triangle(x - 6, 10, x + 6, 10, x - 6, 30, kPlankDark);
}

// A peg rail: a bar with three pegs.
void LanyardShelf(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 8, 90, 20, 4, kPlankDark);
  for (float x : {15.0f, 45.0f, 75.0f}) c.RoundedRect(x - 4, 2, x + 4, 26, 3, kLeatherDark);
}

// The stand: a small cupboard, a shelf on top and the big compartment below.
void Stand(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 90, 80, 6, kPlankDark);
  c.Rect(6, 6, 84, 34, kPlank);
  c.Rect(6, 40, 84, 74, kPlank);
  c.Rect(6, 30, 84, 34, kPlankDark);
}

// The hollow tree: a wide trunk with roots and a leafy crown.
void Tree(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(45, 166, 42, 5, Color32(40, 60, 90, 60));
  c.RoundedRect(18, 50, 72, 166, 16, kBark);
  c.Triangle(8, 166, 24, 130, 30, 166, kBark);
  c.Triangle(82, 166, 66, 130, 60, 166, kBark);
  for (float y : {70.0f, 100.0f, 150.0f}) c.Bar(26, y, 34, y - 8, 2, kBarkDark);
  c.Ellipse(45, 34, 44, 32, kLeaf);
  c.Ellipse(28, 26, 18, 14, kLeafLight);
  c.Ellipse(62, 40, 16, 12, kLeafLight);
}

// The tree's door shut, its keyhole in the middle.
void DoorClosed(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(12, 2, 48, 58, 14, kPlankDark);
  c.RoundedRect(15, 5, 45, 56, 12, kPlank);
  c.Rect(29, 6, 31, 56, kPlankDark);
  c.Ellipse(38, 32, 4, 4, kGold);
  c.Triangle(36, 34, 40, 34, 38, 40, kInk);
}

// The door open: the dark hollow, and the door swung aside on its hinge.
void DoorOpen(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(12, 2, 48, 58, 14, kHollow);
  c.Ellipse(30, 50, 12, 4, kStraw);
  c.Triangle(2, 8, 12, 2, 12, 58, kPlank);
  c.Triangle(2, 8, 2, 54, 12, 58, kPlank);
  c.Ellipse(5, 30, 2, 2, kGold);
}

void Key(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(9, 10, 8, 8, kGold);
  c.Ellipse(9, 10, 4, 4, kClear);
  c.Rect(16, 8, 34, 12, kGold);
  c.Rect(26, 12, 29, 18, kGold);
  c.Rect(31, 12, 34, 16, kGold);
}

// The ventilation duct's grille.
void Duct(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 60, 40, 5, kMetalDark);
  c.RoundedRect(4, 4, 56, 36, 3, Color32(60, 70, 80, 255));
  for (float y : {10.0f, 18.0f, 26.0f}) c.Bar(8, y, 52, y + 4, 2.5f, kMetal);
}

// The forage rack on the wall: a wooden crib full of hay.
void ForageRack(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(0, 0, 70, 0, 35, 40, kPlankDark);
  c.Triangle(6, 3, 64, 3, 35, 34, kPlank);
  for (float x : {18.0f, 35.0f, 52.0f}) c.Bar(x, 3, 35, 34, 2, kPlankDark);
  c.Ellipse(35, 4, 30, 6, kStraw);
  c.Rect(0, 0, 70, 4, kPlankDark);
}

// A bundle of hay tied with string.
void Hay(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 4, 30, 22, 5, kStraw);
  for (float x : {6.0f, 12.0f, 18.0f, 24.0f}) c.Bar(x, 6, x + 2, 20, 1.2f, Color32(210, 170, 70, 255));
  c.Rect(14, 4, 18, 22, kBarnRed);
}

// A carrot with its leaves.
void Carrot(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(8, 3, 8, 13, 34, 8, Color32(245, 140, 40, 255));
  c.Triangle(2, 2, 9, 7, 3, 9, kLeaf);
  c.Triangle(1, 8, 9, 7, 4, 14, kLeafLight);
}

// A big bale of hay, two bundles' worth.
void HayBale(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 4, 46, 30, 6, kStraw);
  for (float x : {7.0f, 14.0f, 21.0f, 28.0f, 35.0f, 41.0f}) c.Bar(x, 7, x + 2, 27, 1.2f, Color32(210, 170, 70, 255));
  for (float x : {14.0f, 32.0f}) c.Rect(x, 4, x + 4, 30, kBarnRed);
}

// A bunch of three carrots tied at their leaves.
void Carrots(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 3; ++i) {
    const float y = 6.0f + i * 6;
    c.Triangle(10, y - 4, 10, y + 4, 36 - i * 2.0f, y, Color32(245, 140, 40, 255));
  }
  c.Triangle(2, 4, 11, 10, 3, 14, kLeaf);
  c.Triangle(1, 14, 11, 12, 4, 22, kLeafLight);
  c.Rect(9, 4, 12, 20, kBarnRed);
}

// The trophy stand on the wall: a shelf on a bracket with a gold rim.
void TrophyStand(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 80, 12, 3, kPlankDark);
  c.Rect(2, 2, 78, 5, kGold);
  c.Triangle(30, 12, 50, 12, 40, 34, kPlankDark);
}

// A gold cup on its plinth.
void Trophy(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(8, 12, 6, 7, kGoldDark);
  c.Ellipse(8, 12, 3, 4, kClear);
  c.Ellipse(32, 12, 6, 7, kGoldDark);
  c.Ellipse(32, 12, 3, 4, kClear);
  c.RoundedRect(8, 2, 32, 24, 10, kGold);
  c.Rect(17, 24, 23, 32, kGoldDark);
  c.RoundedRect(10, 32, 30, 40, 2, kPlankDark);
  c.Ellipse(20, 10, 4, 4, kSnow);
}

constexpr Color32 kGiftBlue(90, 160, 230, 255);

// The folding stool standing open: a padded seat on crossed legs.
void ChairOpen(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(12, 28, 52, 76, 5, kPlankDark);
  c.Bar(52, 28, 12, 76, 5, kPlankDark);
  c.RoundedRect(4, 18, 60, 30, 5, kBarnRed);
  c.Rect(4, 24, 60, 26, kGold);
}

// The stool folded: legs together, the seat on its edge.
void ChairClosed(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(28, 8, 34, 76, 5, kPlankDark);
  c.Bar(36, 8, 30, 76, 5, kPlankDark);
  c.RoundedRect(24, 2, 40, 22, 4, kBarnRed);
}

// A gift box with a ribbon and a bow.
void GiftBox(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 14, 40, 44, 3, kGiftBlue);
  c.Rect(2, 10, 42, 18, kGiftBlue);
  c.Rect(19, 10, 25, 44, kPink);
  c.Rect(2, 12, 42, 16, kPink);
  c.Triangle(22, 10, 10, 2, 12, 12, kPink);
  c.Triangle(22, 10, 34, 2, 32, 12, kPink);
}

constexpr Color32 kSea(110, 190, 230, 200);
constexpr Color32 kCoral(245, 120, 110, 255);
constexpr Color32 kSeaHorse(250, 200, 60, 255);

// The reef: a little glass tank on the wall with sand and a coral in it.
void Reef(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 80, 50, 6, kMetalDark);
  c.RoundedRect(4, 4, 76, 46, 4, kSea);
  c.Ellipse(40, 46, 36, 8, kStraw);
  for (float x : {16.0f, 62.0f}) {
    c.Bar(x, 44, x, 22, 4, kCoral);
    c.Bar(x, 32, x - 7, 24, 3, kCoral);
    c.Bar(x, 30, x + 7, 20, 3, kCoral);
  }
}

// The sea-horse toy: a curled tail, a round belly and a snout.
void FishHorse(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(14, 26, 8, 11, kSeaHorse);
  c.Ellipse(16, 10, 7, 7, kSeaHorse);
  c.Bar(20, 10, 28, 8, 4, kSeaHorse);
  c.Bar(12, 34, 16, 40, 4, kSeaHorse);
  c.Ellipse(19, 40, 4, 3, kSeaHorse);
  c.Ellipse(17, 8, 2, 2, kInk);
  for (float y : {20.0f, 26.0f, 32.0f}) c.Bar(7, y, 11, y, 1.5f, kGoldDark);
}

// Bubbles rising from the sea-horse's snout.
void Bubbles(PictureCanvas& c) {
  c.Fill(kClear);
  for (const auto& b : {std::array<float, 3>{10, 34, 4}, std::array<float, 3>{18, 22, 5}, std::array<float, 3>{12, 9, 6}}) {
    c.Ellipse(b[0], b[1], b[2], b[2], Color32(200, 235, 255, 240));
    c.Ellipse(b[0] - b[2] * 0.3f, b[1] - b[2] * 0.3f, b[2] * 0.3f, b[2] * 0.3f, kSnow);
  }
}

// A double sink on the wall: a metal basin with two taps.
void Sink(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 26, 120, 60, 8, kMetalDark);
  c.RoundedRect(6, 30, 114, 44, 5, kMetal);
  for (float x : {30.0f, 90.0f}) {
    c.Rect(x - 3, 8, x + 3, 28, kMetalDark);
    c.Bar(x, 8, x + 12, 8, 5, kMetalDark);
    c.Rect(x + 9, 8, x + 15, 22, kMetalDark);
    c.Ellipse(x, 6, 8, 4, kRibbon);
  }
}

// The railing's base: two wooden feet on a low plank.
void RailingBase(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 6, 90, 16, 3, kPlankDark);
  for (float x : {8.0f, 82.0f}) c.RoundedRect(x - 8, 0, x + 8, 16, 3, kLeatherDark);
}

// A jumping railing: two striped posts with a striped pole between them.
void Railing(PictureCanvas& c) {
  c.Fill(kClear);
  for (float x : {8.0f, 82.0f}) {
    c.Rect(x - 4, 0, x + 4, 44, kSnow);
    for (float y : {4.0f, 20.0f, 36.0f}) c.Rect(x - 4, y, x + 4, y + 8, kRibbon);
  }
  c.Rect(8, 14, 82, 20, kSnow);
  for (float x : {14.0f, 34.0f, 54.0f, 74.0f}) c.Rect(x, 14, x + 8, 20, kBlanket);
}

// The winners' podium: three steps, the middle one highest, with their numbers' dots.
void Podium(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 16, 34, 44, 3, kBlanket);
  c.RoundedRect(33, 0, 67, 44, 3, kGold);
  c.RoundedRect(66, 22, 100, 44, 3, kRibbon);
  c.Ellipse(50, 14, 5, 5, kSnow);
  for (float x : {13.0f, 21.0f}) c.Ellipse(x, 28, 3, 3, kSnow);
  for (float x : {75.0f, 83.0f, 91.0f}) c.Ellipse(x, 32, 2.5f, 2.5f, kSnow);
}

// The podium's spotlight: a beam of warm light widening downwards.
void PodiumLight(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(35, 0, 4, 110, 66, 110, Color32(255, 236, 150, 120));
  c.Triangle(35, 0, 18, 110, 52, 110, Color32(255, 246, 190, 110));
}

struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
  float scale = kScale;
};

std::string Tex(const char* name) { return std::string(kTextures) + name + ".png"; }
std::string Tex(const std::string& name) { return Tex(name.c_str()); }

// Rein n's name, "Obj_P106_Lanyard0nn", and the folder of its three pictures.
std::string Rein(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "Obj_P106_Lanyard0%02d", n);
  return name;
}
std::string ReinPicture(int n, const char* look) { return "HorseWear/Lanyard/" + Rein(n) + look; }

const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> drawn = {
      {ContentHorseStable::kMapHousePath, 130, 120, MapHouse},
      {Tex("Bg_P106_001"), 640, 360, Wall},
      {Tex("Buildings/Ground_P106_001"), 1280, 160, Ground},
      {Tex("Object/Obj_P106_Brush"), 60, 40, Brush},
      {Tex("Object/Obj_P106_Broom"), 50, 100, Broom},
      {Tex("Object/Obj_P106_Shovel"), 40, 100, Shovel},
      {Tex("Object/Obj_P106_HorsePoop"), 40, 26, Dung},
      {Tex("Object/Obj_P106_Shower"), 40, 70, ShowerHolder},
      {Tex("Object/Obj_P106_ShowerHead"), 36, 28, ShowerHead},
      {Tex("Object/Obj_P106_Water"), 40, 50, WaterDrops},
      {Tex("Effects/P106_Dirty"), 90, 48, Mud},
      {Tex("Effects/P106_Floating"), 90, 48, Floating},
      {Tex("Effects/P106_Curly"), 90, 48, Curly},
      {Tex("Effects/P106_FlyingInsect"), 90, 48, FlyingInsects},
      {Tex("Effects/P106_HorseSad"), 30, 28, Tear},
      {Tex("Effects/P106_HorseHappy"), 30, 30, Heart},
      {Tex("Effects/P106_Cleaned"), 60, 60, Sparkle},
      {Tex("Effects/P106_WearShiny"), 60, 60, Sparkle},
      {Tex("Effects/P106_ShinyHorse"), 60, 60, Sparkle},
      {Tex("Effects/P106_Snow"), 60, 30, SnowSpray},
      {Tex("Object/Obj_P106_Saddle001"), 80, 48, Saddle},
      {Tex("Object/Obj_P106_Headdress_001"), 40, 30, Headdress},
      {Tex("Object/Obj_P106_Medal001"), 30, 40, Medal},
      {Tex("Object/Obj_P106_SaddleShelf"), 130, 30, SaddleShelf},
      {Tex("Object/Obj_P106_LanyardShelf"), 90, 28, LanyardShelf},
      {Tex("Object/Obj_P106_Stand"), 90, 80, Stand},
      {Tex("Object/Obj_P106_Tree"), 90, 170, Tree},
      {Tex("Object/Obj_P106_TreeDoor"), 60, 60, DoorClosed},
      {Tex("Object/Obj_P106_TreeDoorOpen"), 60, 60, DoorOpen},
      {Tex("Object/Obj_P106_Key"), 36, 20, Key},
      {Tex("Object/Obj_P106_Duct"), 60, 40, Duct},
      {Tex("Object/Obj_P106_ForageRack"), 70, 40, ForageRack},
      {Tex("Object/Obj_P106_Feed001"), 32, 26, Hay},
      {Tex("Object/Obj_P106_Feed002"), 36, 16, Carrot},
      {Tex("Object/Obj_P106_Feed001_003"), 48, 34, HayBale},
      {Tex("Object/Obj_P106_Feed002_003"), 40, 26, Carrots},
      {Tex("Object/Obj_P106_TrophyStand"), 80, 34, TrophyStand},
      {Tex("Object/Obj_P106_Trophy"), 40, 40, Trophy},
      {Tex("Object/Obj_P106_StandChair_Open"), 64, 78, ChairOpen},
      {Tex("Object/Obj_P106_StandChair_Close"), 64, 78, ChairClosed},
      {Tex("Object/Obj_P106_GiftBox"), 44, 46, GiftBox},
      {Tex("Object/Obj_P106_Reef"), 80, 50, Reef},
      {Tex("Object/Obj_P106_Sink"), 120, 60, Sink},
      {Tex("Object/Obj_P106_RailingBase"), 90, 16, RailingBase},
      {Tex("Object/Obj_P106_Podium"), 100, 44, Podium},
      {Tex("Object/Obj_P106_Railing"), 90, 44, Railing},
      {Tex("Object/Obj_P106_FishHorse"), 30, 44, FishHorse},
      {Tex("Effects/P106_FishHorse"), 24, 42, Bubbles},
    };
    // The reins' pictures are shown whole at 100 pixels a unit, as a worn or shelved rein's are.
    for (int n = 1; n <= kReinCount; ++n) {
      const Color32 colour = kReins[n - 1];
      drawn.push_back({Tex(ReinPicture(n, "_001")), 56, 60, [colour](PictureCanvas& c) { LanyardWorn(c, colour); }, 1.0f});
      drawn.push_back({Tex(ReinPicture(n, "_002")), 40, 60, [colour](PictureCanvas& c) { LanyardHanging(c, colour); }, 1.0f});
      drawn.push_back({Tex(ReinPicture(n, "_003")), 50, 30, [colour](PictureCanvas& c) { LanyardLying(c, colour); }, 1.0f});
    }
    return drawn;
  }();
  return all;
}

ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, d.scale}; }

// ---- the horses' skeletons --------------------------------------------------------------------

// Each horse is a skeleton of two pages: the body (legs, barrel, tail) and the neck with the head,
// which turns at the withers to graze, nod and toss. Layout pixels from the hooves, y up: a point
// (x, y) of the body's canvas stands at (x - 95, 140 - y).
constexpr float kHeadDx = 118;  // the head's page starts this far right on the body's canvas

std::vector<SkeletonPages::Page> HorsePages(const Coat& k) {
  return {{"horseBody", 190, 140, [k](PictureCanvas& c) { HorseBody(c, k); }},
          {"horseHead", 70, 78, [k](PictureCanvas& c) {
             c.Fill(kClear);
             HorseHead(c, k, kHeadDx);
           }}};
}

// The clips the animal's states play (idling, landing, dragged, sleeping, eating, jumping, showing
// off, dancing and the change), each with its length and whether it loops.
struct HorseClip {
  const char* name;
  float length;
  bool loop;
  json keys;
};
std::vector<HorseClip> HorseClips() {
  using SkeletonPages::Move;
  using SkeletonPages::Rotate;
  auto head = [](json turn) { return json{{"bones", {{"head", std::move(turn)}}}}; };
  auto body = [](json move, json headTurn = json()) {
    json bones = {{"body", {{"translate", std::move(move)}}}};
    if (!headTurn.is_null()) bones["head"] = std::move(headTurn);
    return json{{"bones", bones}};
  };
  return {
      {"aniIdle", 2.0f, true, head(Rotate({{0, 0}, {1.0f, 4}, {2.0f, 0}}))},
      {"aniIn", 0.5f, false, body(Move({{0, 0, 0}, {0.2f, 0, 10}, {0.5f, 0, 0}}))},
      {"aniDrag", 1.0f, true, body(Move({{0, 0, 0}, {0.5f, 4, 0}, {1.0f, 0, 0}}), Rotate({{0, 12}, {0.5f, 18}, {1.0f, 12}}))},
      {"aniSleep", 2.0f, true, head(Rotate({{0, -20}, {1.0f, -24}, {2.0f, -20}}))},
      // Grazing: the head goes down to the mouthful and chews, nodding, then comes up again.
      {"aniEat", 1.6f, false, head(Rotate({{0, 0}, {0.3f, -40}, {0.6f, -30}, {0.9f, -40}, {1.2f, -30}, {1.6f, 0}}))},
      {"aniJump", 0.8f, false, body(Move({{0, 0, 0}, {0.4f, 0, 50}, {0.8f, 0, 0}}), Rotate({{0, 0}, {0.4f, 15}, {0.8f, 0}}))},
      {"aniShow001", 1.2f, false, head(Rotate({{0, 0}, {0.3f, 20}, {0.6f, -6}, {0.9f, 20}, {1.2f, 0}}))},
      {"aniDance001", 1.0f, true, body(Move({{0, 0, 0}, {0.25f, -6, 6}, {0.5f, 0, 0}, {0.75f, 6, 6}, {1.0f, 0, 0}}))},
      {"aniChange001", 0.8f, false, body(Move({{0, 0, 0}, {0.4f, 0, 14}, {0.8f, 0, 0}}))},
  };
}

json HorseSkeleton(const Coat& k) {
  using SkeletonPages::Bone;
  using SkeletonPages::Region;
  const std::vector<SkeletonPages::Page> p = HorsePages(k);
  const json attachments = {{"body", {{"horseBody", Region(p[0], 0, 70)}}}, {"head", {{"horseHead", Region(p[1], 17, 27)}}}};
  json animations = json::object();
  for (const HorseClip& clip : HorseClips()) animations[clip.name] = clip.keys;
  return {{"bones", json::array({{{"name", "root"}}, Bone("body", "root", 0, 0), Bone("head", "body", 41, 74)})},
          {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "horseBody"}},
                                 {{"name", "head"}, {"bone", "head"}, {"attachment", "horseHead"}}})},
          {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
          {"animations", animations}};
}

// One state a clip, idling first; the animal's states choose among them.
std::string HorseAnimator() {
  json states = json::array(), clips = json::array();
  for (const HorseClip& clip : HorseClips()) {
    states.push_back({{"name", clip.name}, {"clip", clip.name}});
    clips.push_back({{"name", clip.name}, {"length", clip.length}, {"loop", clip.loop}});
  }
  const json controller = {{"parameters", json::array()},
                           {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", "aniIdle"}, {"states", states}}})},
                           {"animationClips", clips}};
  return controller.dump(1) + "\n";
}

// The skeleton folder of each horse by its object name, with its coat.
struct HorseLook {
  const char* name;
  const char* folder;
  Coat coat;
};
constexpr HorseLook kHorses[] = {{"Obj_P106_Horse001", "Horse001", kBay}, {"Obj_P106_Horse002", "Horse002", kGrey}};
std::string HorseDataPath(const char* folder) { return std::string("Spines/") + folder + "/" + folder + "_SkeletonData.asset"; }

// ---- templates and the scene ---------------------------------------------------------------------

json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
json V2(float x, float y) { return {{"x", x}, {"y", y}}; }

json Node(const std::string& name, json at, json components, json children = json::array()) {
  return {{"name", name}, {"transform", {{"localPosition", at}}}, {"components", components}, {"children", children}};
}
json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}
json Box(float w, float h, float ox = 0, float oy = 0) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", V2(w, h)}, {"offset", V2(ox, oy)}}}};
}
json Slot(json fields) { return {{"type", "SandboxSlot"}, {"fields", fields}}; }
json Object(const std::string& variety, const std::string& subvariety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
std::string Prefab(const char* name) { return std::string(kPrefabs) + name + ".prefab"; }

// A particle of the stable: its picture, drawn in front of what it sits on, with a few sparks
// that set its length (a need's particle stays until it is cleared).
std::string ParticleTemplate(const char* name) {
  auto constant = [](float v) { return json{{"mode", 3}, {"constantMin", v}, {"constantMax", v}}; };
  json system = {{"type", "ParticleSystem"},
                 {"fields", {{"main", {{"duration", 1.0}, {"loop", false}, {"startLifetime", constant(0.6f)},
                                       {"startSpeed", constant(0.4f)}, {"startSize", constant(0.06f)},
                                       {"startColor", {{"r", 1}, {"g", 0.95}, {"b", 0.6}, {"a", 1}}}, {"maxParticles", 12},
                                       {"playOnAwake", true}}},
                             {"emission", {{"enabled", true}, {"rateOverTime", 10}}}}}};
  json renderer = {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 61}}}};
  return Dump(Node(name, Vec(0, 0), json::array({system, renderer}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex((std::string("Effects/") + name).c_str()), 60)}))})));
}

// A grooming tool lying on the ground: dragged onto a horse it touches it; `particle` shows while it works.
std::string ToolTemplate(const char* name, const char* subvariety, float w, float h) {
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  json body = Node("Body", Vec(0, h / 2), json::array({Box(w, h), Slot({{"_isMain", true}})}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex((std::string("Object/") + name).c_str()), 12)}))}));
  json spark = Node("Sparkle", Vec(0, h), json::array({Sprite(Tex("Effects/P106_Cleaned"), 13)}));
  return Dump(Node(name, Vec(0, 0),
                   json::array({Object("HorseTool", subvariety, Prefab(name), configs),
                                {{"type", "CustomActionAfterDragHorseTool"},
                                 {"fields", {{"par", "Sparkle"}, {"playParWhenValid", true}}}}}),
                   json::array({body, spark})));
}

// The snow shovel lying on the ground: rubbed over the snowy ground it throws snow and, rubbed long
// enough, makes a snowball there (the snow village's snowball).
std::string ShovelTemplate() {
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  json body = Node("Body", Vec(0, 0.5f), json::array({Box(0.4f, 1.0f), Slot({{"_isMain", true}})}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_Shovel"), 12)}))}));
  auto constant = [](float v) { return json{{"mode", 3}, {"constantMin", v}, {"constantMax", v}}; };
  json snow = Node("Snow", Vec(0, 0.05f),
                   json::array({{{"type", "ParticleSystem"},
                                 {"fields", {{"main", {{"duration", 0.5}, {"loop", false}, {"startLifetime", constant(0.5f)},
                                                       {"startSpeed", constant(0.8f)}, {"startSize", constant(0.08f)},
                                                       {"startColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}},
                                                       {"maxParticles", 20}, {"playOnAwake", false}}},
                                             {"emission", {{"enabled", true}, {"rateOverTime", 30}}}}}},
                                {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 61}}}}}),
                   json::array({Node("Flakes", Vec(0, 0.08f), json::array({Sprite(Tex("Effects/P106_Snow"), 60)}))}));
  snow["active"] = false;
  return Dump(Node("Obj_P106_Shovel", Vec(0, 0),
                   json::array({Object("Shovel", "P106", Prefab("Obj_P106_Shovel"), configs),
                                {{"type", "SnowToolCustomAction"}, {"fields", {{"dragParticleGO", "Snow"}, {"maxDragTime", 1.5}}}}}),
                   json::array({body, snow})));
}

std::string DungTemplate() {
  const json configs = json::object();
  json body = Node("Body", Vec(0, 0.13f), json::array({Box(0.7f, 0.5f), Slot({{"_isMain", true}, {"_slotTag", 110}})}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_HorsePoop"), 8)}))}));
  return Dump(Node("Obj_P106_HorsePoop", Vec(0, 0), json::array({Object("HorsePoop", "", Prefab("Obj_P106_HorsePoop"), configs)}),
                   json::array({body})));
}

// Objects put in a slot of a holder are drawn as one group at the slot's order, which its depth
// gives (-1000 x z): 10, in front of the holder's own pictures.
constexpr float kSlotZ = -0.01f;

std::string ScenePath(const char* name) { return std::string(ContentHorseStable::kScenePath) + "/" + name; }
std::string SceneId(const char* name) { return ScenePath(name) + "_P106_-1"; }
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
json Accepting(const char* variety, int count) {
  return {{"_slotTag", 65}, {"_maxObjectCount", count},
          {"_configs", {{"list", {{"whiteList", json::array({variety})}}}, {"place", {{"isLimitWidth", false}, {"canQBounce", false}}}}}};
}
json Shown(json node, bool active) {
  node["active"] = active;
  return node;
}
json Polygon(const std::vector<std::array<float, 2>>& points) {
  json path = json::array();
  for (const auto& p : points) path.push_back(V2(p[0], p[1]));
  return {{"type", "PolygonCollider2D"}, {"fields", {{"paths", json::array({path})}}}};
}

// A horse of the stable, `name` also naming its picture, standing at x on the ground.
json Horse(const HorseLook& look, float x) {
  const char* name = look.name;
  const std::string root = std::string("AnchorWorld/") + name;
  // The body's slot carries the animal's states, which play its skeleton (standing on the hooves).
  const json states = {{"type", "AnimalState"}, {"fields", {{"animalSkeleton", root + "/Body/Spine"}, {"isNeedInstantiatePrimaryMaterial", false}}}};
  json body = Node("Body", Vec(0, 0.7f), json::array({Box(1.6f, 1.2f), Slot({{"_isMain", true}, {"_slotTag", 110}}), states}),
                   json::array({Node("Spine", Vec(0, -0.7f), SkeletonPages::Components(HorseDataPath(look.folder), ContentHorseStable::kHorseAnimatorPath, 5))}));
  // Forage brought to the muzzle is eaten there.
  json mouth = Node("Mouth", Vec(0.8f, 1.02f, kSlotZ), json::array({Box(0.45f, 0.4f), Slot({{"_slotTag", 5}})}));
  // Where tack sits on the horse: a bow on the forelock, the saddle on the back, the rein on the
  // head and a rosette on the chest; tack going on sparkles at the middle of the horse.
  json tack = Node("Tack", Vec(0, 0.7f), json::array(),
                   json::array({Node("HeadContainer", Vec(0.72f, 0.68f, kSlotZ), json::array({Box(0.3f, 0.3f), Slot(Accepting("P106_Headdress", 2))})),
                                Node("SaddleContainer", Vec(-0.05f, 0.16f, kSlotZ), json::array({Box(0.7f, 0.4f), Slot(Accepting("P106_Saddle", 2))})),
                                Node("ReinContainer", Vec(0.72f, 0.42f, kSlotZ), json::array({Box(0.4f, 0.36f), Slot(Accepting("P106_Lanyard", 2))})),
                                Node("MedalContainer", Vec(0.45f, 0.02f, kSlotZ), json::array({Box(0.3f, 0.3f), Slot(Accepting("Medal", 2))}))}));
  json particles = Node("Particles", Vec(0, 0.75f), json::array());
  json dung = Node("ShitPos", Vec(-0.6f, 0.1f), json::array());
  return Node(name, Vec(x, 0.35f),
              json::array({Object("Animal", "Horse", ScenePath(name)), {{"type", "CustomActionAnimal"}},
                           {{"type", "CustomActionAfterOperateHorse"},
                            {"fields", {{"time", 5.0f}, {"probability", 99}, {"particlePos", root + "/Particles"},
                                        {"shitPos", root + "/ShitPos"}}}}}),
              json::array({body, tack, mouth, particles, dung}));
}

// The shower on the wall: a holder (its slot switches the water), the hose's outlet, and the head
// resting in the holder.
json Shower() {
  const std::string root = "AnchorWorld/Obj_P106_Shower";
  const std::string head = root + "/Holder/Obj_P106_ShowerHead";
  json holderBody = Node("Body", Vec(0, 0), json::array({Box(0.4f, 0.7f), Slot({{"_isMain", true}}),
                                                         Sprite(Tex("Object/Obj_P106_Shower"), 4)}));
  json hose = Node("Hose", Vec(0, 0),
                   json::array({{{"type", "LineRenderer"},
                                 {"fields", {{"sortingOrder", 6}, {"color", {{"r", 0.35}, {"g", 0.55}, {"b", 0.45}, {"a", 1}}}}}}}));
  json headBody = Node("Body", Vec(0, 0), json::array({Box(0.4f, 0.35f), Slot({{"_isMain", true}}), {{"type", "SandboxDragTrigger"}},
                                                       Sprite(Tex("Object/Obj_P106_ShowerHead"), 7)}));
  json water = Node("Water", Vec(0, -0.35f), json::array({Sprite(Tex("Object/Obj_P106_Water"), 7), Box(0.6f, 0.9f, 0, -0.3f)}));
  json showerHead = Node("Obj_P106_ShowerHead", Vec(0, 0),
                         json::array({Object("HorseTool", "TelescopicShower", std::string(ContentHorseStable::kScenePath) + "/Obj_P106_ShowerHead"),
                                      {{"type", "CustomActionAfterDragTelescopicShower"},
                                       {"fields", {{"lineRenderer", root + "/Hose"}, {"containerTra", root + "/Holder"},
                                                   {"startPos", root + "/Outlet"}, {"particle", head + "/Water"},
                                                   {"mainSlot", root + "/Body"}, {"sandboxDragTrigger", head + "/Body"},
                                                   {"collider2D", head + "/Water"}, {"limitDis", 3.5f},
                                                   {"elongationSound", "Common_Drag_01"}}}}}),
                         json::array({headBody, water}));
  json holder = Node("Holder", Vec(0, 0.45f), json::array(), json::array({showerHead}));
  json outlet = Node("Outlet", Vec(0, -0.3f), json::array());
  return Node("Obj_P106_Shower", Vec(2.3f, 2.3f),
              json::array({Object("Building", "", std::string(ContentHorseStable::kScenePath) + "/Obj_P106_Shower")}),
              json::array({holderBody, hose, outlet, holder}));
}


// ---- tack, shelves, the stand, the tree and its key ------------------------------------------------

// The main slot of a toy kept in a holder's slot. Its collider lies a little in front of it: a toy
// put in a slot stands at the slot's own depth (the holders move it there), and a tap must find the
// toy before the slot.
json PickedBody(float w, float h, json picture) {
  return Node("Body", Vec(0, 0), json::array({Slot({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
              json::array({std::move(picture), Node("Area", Vec(0, 0, -0.005f), json::array({Box(w, h)}))}));
}

// A piece of tack: dragged by its picture, the first child of its main slot (a rein shows its
// other pictures there).
std::string TackTemplate(const char* name, const char* variety, const std::string& picture, float w, float h) {
  json body = PickedBody(w, h, Node("Picture", Vec(0, 0), json::array({Sprite(picture, 11)})));
  return Dump(Node(name, Vec(0, 0), json::array({Object(variety, "", Prefab(name), {{"drag", {{"isGiver", true}}}})}),
                   json::array({body})));
}

// The key of the tree door: it touches the tree to open it.
std::string KeyTemplate() {
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  json body = PickedBody(0.4f, 0.25f, Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_Key"), 12)})));
  return Dump(Node("Obj_P106_Key", Vec(0, 0),
                   json::array({Object("Key", "P106", Prefab("Obj_P106_Key"), configs), {{"type", "CustomActionAfterContactKey"}}}),
                   json::array({body})));
}

// A picture document of a whole picture, with no trim.
std::string DynOf(const std::string& picture, int width, int height) {
  const std::string name = picture.substr(picture.rfind('/') + 1, picture.rfind('.') - picture.rfind('/') - 1);
  return Dump({{"width", width}, {"height", height}, {"originWidth", width}, {"originHeight", height},
               {"spriteInfos", json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}}}})},
               {"texture", picture}});
}

// The saddle shelf on the wall: a saddle on its left half faces left.
json SaddleShelf() {
  const char* name = "Obj_P106_SaddleShelf";
  return Node(name, Vec(-1.9f, 2.2f, 0.2f),
              json::array({Object("Building", "", ScenePath(name), Fixed()),
                           {{"type", "CustomActionAfterPlaceSaddleShelf"}, {"fields", {{"Offset", V2(0, 0.22f)}}}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(1.3f, 0.12f), Slot({{"_isMain", true}}),
                                                               Sprite(Tex("Object/Obj_P106_SaddleShelf"), 4)})),
                           Node("Left", Vec(-0.34f, 0.05f, kSlotZ), json::array({Box(0.62f, 0.5f, 0, 0.2f), Slot(Accepting("P106_Saddle", 1))})),
                           Node("Right", Vec(0.34f, 0.05f, kSlotZ), json::array({Box(0.62f, 0.5f, 0, 0.2f), Slot(Accepting("P106_Saddle", 1))}))}));
}

// The peg rail of the reins.
json LanyardShelf() {
  const char* name = "Obj_P106_LanyardShelf";
  return Node(name, Vec(-1.7f, 3.35f, 0.2f),
              json::array({Object("Building", "", ScenePath(name), Fixed()),
                           {{"type", "CustomActionAfterPlaceLanyardShelf"}, {"fields", {{"Offset", V2(0, -0.26f)}}}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(0.9f, 0.12f), Slot({{"_isMain", true}}),
                                                               Sprite(Tex("Object/Obj_P106_LanyardShelf"), 4)})),
                           Node("Peg", Vec(0, 0, kSlotZ), json::array({Box(0.9f, 0.7f, 0, -0.25f), Slot(Accepting("P106_Lanyard", 1))}))}));
}

// The stand: a shelf on top for a bow and a rosette, and the big compartment, which shrinks what
// is put in it to half size.
json Stand() {
  const char* name = "Obj_P106_Stand";
  json any = {{"_slotTag", 65}, {"_maxObjectCount", 2}, {"_configs", {{"place", {{"isLimitWidth", false}, {"canQBounce", false}}}}}};
  json big = any;
  big["_maxObjectCount"] = 1;
  return Node(name, Vec(1.05f, 1.6f, 0.2f),
              json::array({Object("Building", "", ScenePath(name), Fixed()), {{"type", "CustomActionAfterPlaceStandContainer"}}}),
              json::array({Node("Body", Vec(0, 0.4f), json::array({Box(0.9f, 0.8f), Slot({{"_isMain", true}}),
                                                                   Sprite(Tex("Object/Obj_P106_Stand"), 3)})),
                           Node("Small_container", Vec(0, 0.52f, kSlotZ), json::array({Box(0.78f, 0.26f, 0, 0.13f), Slot(any)})),
                           Node("Big_container", Vec(0, 0.08f, kSlotZ), json::array({Box(0.78f, 0.34f, 0, 0.17f), Slot(big)}))}));
}

// The double sink on the second screen's wall: a tap on a tap turns its water on or off, and one
// running-water sound plays while any runs.
json Sinks() {
  const std::string root = "AnchorWorld/Obj_P106_Sink";
  auto tap = [&](const char* name, float x) {
    const std::string at = root + "/" + name;
    return Node(name, Vec(x, 0.18f, -0.1f),
                json::array({Box(0.3f, 0.3f), Slot(json::object()), {{"type", "SinkTap"}, {"fields", {{"slot", at}, {"water", at + "/Water"}}}}}),
                json::array({Shown(Node("Water", Vec(0.12f, -0.3f), json::array({Sprite(Tex("Object/Obj_P106_Water"), 6)})), false)}));
  };
  const json fields = {{"soundEventName", "P103Planting_Sprinkler"}, {"stopSoundEventName", "P103Planting_ToolStop"}, {"soundsTf", root},
                       {"sinkOpenGOs", json::array({root + "/TapL/Water", root + "/TapR/Water"})}};
  return Node("Obj_P106_Sink", Vec(4.6f, 2.2f, 0.2f),
              json::array({Object("Building", "", ScenePath("Obj_P106_Sink"), Fixed()), {{"type", "MultiSoundEventsManager"}, {"fields", fields}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(1.2f, 0.3f, 0, -0.15f), Slot({{"_isMain", true}}), Sprite(Tex("Object/Obj_P106_Sink"), 3)})),
                           tap("TapL", -0.3f), tap("TapR", 0.3f)}));
}

// The railing's base in front on the second screen: a railing set up on it or taken off bursts
// with sparkles at both ends and rings.
json RailingBase() {
  const std::string root = "AnchorWorld/Obj_P106_RailingBase";
  const json fields = {{"soundEventName", "P106Horse_Celebrate"}, {"particlePath", "Particles/Prefabs/p106/P106_Cleaned.prefab"},
                       {"soundsTf", root}, {"particleTf1", root + "/EndL"}, {"particleTf2", root + "/EndR"}};
  return Node("Obj_P106_RailingBase", Vec(7.3f, 0.05f, -0.2f),
              json::array({Object("Building", "", ScenePath("Obj_P106_RailingBase"), Fixed()), {{"type", "RailingCustomAction"}, {"fields", fields}}}),
              json::array({Node("Body", Vec(0, 0.08f), json::array({Box(0.9f, 0.16f), Slot({{"_isMain", true}}), Sprite(Tex("Object/Obj_P106_RailingBase"), 3)})),
                           Node("Top", Vec(0, 0.12f, kSlotZ), json::array({Box(0.9f, 0.4f, 0, 0.2f), Slot(Accepting("HorseRailing", 1))})),
                           Node("EndL", Vec(-0.37f, 0.5f), json::array()), Node("EndR", Vec(0.37f, 0.5f), json::array())}));
}

// The railing: a horse led against it jumps (its contact slot), and it is set up on its base.
std::string RailingTemplate() {
  json body = PickedBody(0.9f, 0.44f, Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_Railing"), 11)})));
  body["components"].push_back({{"type", "BoxCollider2D"}, {"fields", {{"size", V2(0.9f, 0.44f)}}}});
  body["components"][0]["fields"]["_slotTag"] = 110;
  return Dump(Node("Obj_P106_Railing", Vec(0, 0), json::array({Object("HorseRailing", "", Prefab("Obj_P106_Railing"), {{"drag", {{"isGiver", true}}}})}),
                   json::array({body})));
}

// The spotlight's skeleton: the beam hangs from its lamp and sways while it shines.
const std::vector<SkeletonPages::Page>& PodiumLightPages() {
  static const std::vector<SkeletonPages::Page> pages = {{"podiumLight", 70, 110, PodiumLight}};
  return pages;
}
json PodiumLightSkeleton() {
  using namespace SkeletonPages;
  const json attachments = {{"beam", {{"podiumLight", Region(PodiumLightPages()[0], 0, -55)}}}};
  const json idle = {{"bones", {{"beam", Rotate({{0, -12}, {1.0f, 12}, {2.0f, -12}})}}}};
  return {{"bones", json::array({{{"name", "root"}}, Bone("beam", "root", 0, 0)})},
          {"slots", json::array({{{"name", "beam"}, {"bone", "beam"}, {"attachment", "podiumLight"}}})},
          {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
          {"animations", {{"aniIdle", idle}}}};
}
constexpr const char* kPodiumLightPath = "Spines/P106Podium/P106Podium_SkeletonData.asset";

// The podium in front on the second screen: whoever stands on it celebrates with a burst and a
// cheer, and the spotlight shines while anybody is there.
json PodiumNode() {
  const std::string root = "AnchorWorld/Obj_P106_Podium";
  const json fields = {{"skeletonAnimation", root + "/Light"}, {"celebrateSoundEventName", "P106Horse_Celebrate"}, {"soundsTf", root},
                       {"containers", json::array({root + "/Container1", root + "/Container2"})},
                       {"particlePath1", "Particles/Prefabs/p106/P106_WearShiny.prefab"}, {"particlePath2", "Particles/Prefabs/p106/P106_Cleaned.prefab"}};
  auto step = [](const char* name, float x, float y) {
    return Node(name, Vec(x, y, kSlotZ),
                json::array({Box(0.34f, 0.3f, 0, 0.15f),
                             Slot({{"_slotTag", 65}, {"_maxObjectCount", 1}, {"_configs", {{"place", {{"isLimitWidth", false}, {"canQBounce", false}}}}}})}),
                json::array({Node("Particle", Vec(0, 0.3f), json::array())}));
  };
  json light = Node("Light", Vec(0, 1.5f, -0.3f),
                    json::array({{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 30}}}},
                                 {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kPodiumLightPath}, {"AnimationName", "aniIdle"}, {"loop", true}}}}}));
  return Node("Obj_P106_Podium", Vec(6.05f, 0.12f, -0.2f),
              json::array({Object("Building", "", ScenePath("Obj_P106_Podium"), Fixed()), {{"type", "CustomActionAfterPlaceP106Podium"}, {"fields", fields}}}),
              json::array({Node("Body", Vec(0, 0.22f), json::array({Box(1.0f, 0.44f), Slot({{"_isMain", true}}), Sprite(Tex("Object/Obj_P106_Podium"), 3)})),
                           step("Container1", 0, 0.44f), step("Container2", 0.33f, 0.22f), Shown(light, false)}));
}

// The reef on the second screen's wall: the sea-horse toy on it blows bubbles.
json Reef() {
  const char* name = "Obj_P106_Reef";
  return Node(name, Vec(7.5f, 2.0f, 0.2f), json::array({Object("Building", "", ScenePath(name), Fixed()), {{"type", "CustomActionAfterPlaceReef"}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(0.8f, 0.5f), Slot({{"_isMain", true}}), Sprite(Tex("Object/Obj_P106_Reef"), 3)})),
                           Node("Top", Vec(0, -0.2f, kSlotZ), json::array({Box(0.7f, 0.4f, 0, 0.2f), Slot(Accepting("Toy", 1))}))}));
}

// A toy whose bubbles come from its "Mouth": the sea-horse.
std::string FishHorseTemplate() {
  json body = PickedBody(0.3f, 0.44f, Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_FishHorse"), 11)})));
  body["children"].push_back(Node("Mouth", Vec(0.13f, 0.16f, -0.01f), json::array()));
  return Dump(Node("Obj_P106_FishHorse", Vec(0, 0), json::array({Object("Toy", "Horse", Prefab("Obj_P106_FishHorse"), {{"drag", {{"isGiver", true}}}})}),
                   json::array({body})));
}

// The trophy stand on the second screen's wall: a trophy put on it bursts with sparkles and the
// stable cheers.
json TrophyStand() {
  const char* name = "Obj_P106_TrophyStand";
  return Node(name, Vec(8.4f, 2.1f, 0.2f),
              json::array({Object("Building", "", ScenePath(name), Fixed()),
                           {{"type", "CustomActionAfterPlaceTrophy"}, {"fields", {{"particlePath", "Particles/Prefabs/p106/P106_Cleaned.prefab"}}}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(0.8f, 0.34f), Slot({{"_isMain", true}}),
                                                               Sprite(Tex("Object/Obj_P106_TrophyStand"), 3)})),
                           Node("Top", Vec(0, 0.17f, kSlotZ), json::array({Box(0.7f, 0.4f, 0, 0.2f), Slot(Accepting("Trophy", 1))}),
                                json::array({Node("Particle", Vec(0, 0.3f), json::array())}))}));
}

// The folding stool on the second screen: a tap folds it or stands it open again (one holding a
// toy or a doll stays open), and the first tap pops a gift out of it, once.
json StandChair() {
  const std::string root = "AnchorWorld/Obj_P106_StandChair";
  const std::vector<std::array<float, 2>> open = {{-0.32f, -0.39f}, {0.32f, -0.39f}, {0.32f, 0.2f}, {-0.32f, 0.2f}};
  const std::vector<std::array<float, 2>> closed = {{-0.1f, -0.39f}, {0.1f, -0.39f}, {0.1f, 0.39f}, {-0.1f, 0.39f}};
  const json fields = {{"isGiftChair", true}, {"giftObjPoint", root + "/GiftPoint"}, {"_giftBoxPath", Prefab("Obj_P106_GiftBox")},
                       {"_chairOpenGO", root + "/Open"}, {"_chairCloseGO", root + "/Closed"}, {"_slot", root + "/Chair"},
                       {"_container", root + "/Seat"}, {"_humanContainer", root + "/HumanSeat"},
                       {"openCol", root + "/Shapes/Open"}, {"closeCol", root + "/Shapes/Close"}};
  return Node("Obj_P106_StandChair", Vec(6.5f, 0.3f, 0.3f),
              json::array({Object("Building", "", ScenePath("Obj_P106_StandChair"), Fixed()),
                           {{"type", "Runtime.P106.StandChairCustomAction"}, {"fields", fields}}}),
              json::array({Node("Body", Vec(0, 0.39f), json::array({Box(0.2f, 0.2f), Slot({{"_isMain", true}})})),
                           Node("Chair", Vec(0, 0.39f, -0.1f), json::array({Polygon(open), Slot(json::object())})),
                           Node("Open", Vec(0, 0.39f), json::array({Sprite(Tex("Object/Obj_P106_StandChair_Open"), 4)})),
                           Shown(Node("Closed", Vec(0, 0.39f), json::array({Sprite(Tex("Object/Obj_P106_StandChair_Close"), 4)})), false),
                           Node("Seat", Vec(0, 0.6f, -0.12f), json::array({Box(0.56f, 0.2f, 0, 0.1f), Slot({{"_slotTag", 65}, {"_maxObjectCount", 1}})})),
                           Node("HumanSeat", Vec(0, 0.6f, -0.12f), json::array({Box(0.56f, 0.2f, 0, 0.1f), Slot({{"_slotTag", 20}, {"_maxObjectCount", 1}})})),
                           Node("GiftPoint", Vec(0.5f, 0.5f), json::array()),
                           Shown(Node("Shapes", Vec(0, 0.39f), json::array(),
                                      json::array({Node("Open", Vec(0, 0), json::array({Polygon(open)})),
                                                   Node("Close", Vec(0, 0), json::array({Polygon(closed)}))})),
                                 false)}));
}

// The hollow tree: its door (clicked once the key has opened it), the room behind it, the door's
// two shapes and its state machine.
json TreeWithDoor() {
  const std::string root = "AnchorWorld/Obj_P106_Tree";
  const std::vector<std::array<float, 2>> closed = {{-0.18f, -0.28f}, {0.18f, -0.28f}, {0.18f, 0.28f}, {-0.18f, 0.28f}};
  const std::vector<std::array<float, 2>> open = {{-0.28f, -0.26f}, {-0.18f, -0.28f}, {-0.18f, 0.28f}, {-0.28f, 0.22f}};
  json door = Node("Door", Vec(0, 0.5f, -0.1f),
                   json::array({Polygon(closed), Slot(json::object()),
                                {{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", ContentHorseStable::kTreeDoorAnimatorPath}}}}}),
                   json::array({Node("Closed", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_TreeDoor"), 5)})),
                                Shown(Node("Open", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_TreeDoorOpen"), 5)})), false)}));
  json room = Node("Room", Vec(0, 0.26f, kSlotZ),
                   json::array({{{"type", "BoxCollider2D"}, {"enabled", false}, {"fields", {{"size", V2(0.34f, 0.4f)}, {"offset", V2(0, 0.2f)}}}},
                                Slot({{"_slotTag", 65}, {"_maxObjectCount", 1}, {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  json shapes = Shown(Node("Shapes", Vec(0, 0.5f), json::array(),
                           json::array({Node("Open", Vec(0, 0), json::array({Polygon(open)})),
                                        Node("Close", Vec(0, 0), json::array({Polygon(closed)}))})),
                      false);
  const json fields = {{"openCol", root + "/Shapes/Open"}, {"closeCol", root + "/Shapes/Close"}, {"doorCol", root + "/Door"},
                       {"containerCol2d", root + "/Room"}, {"slot", root + "/Door"}, {"obj", root},
                       {"animator", root + "/Door"}, {"openSound", "P106Horse_DoorOpen"}, {"closeSound", "P106Horse_DoorClose"},
                       {"soundsTf", root + "/Sounds"}};
  return Node("Obj_P106_Tree", Vec(2.0f, 0.1f, 0.3f),
              json::array({Object("SurpriseTree", "", ScenePath("Obj_P106_Tree"), Fixed()),
                           {{"type", "CustomActionAfterClickTreeDoor"}, {"fields", fields}}}),
              json::array({Node("Body", Vec(0, 0.85f), json::array({Box(0.8f, 1.6f), Slot({{"_isMain", true}, {"_slotTag", 110}}),
                                                                    Sprite(Tex("Object/Obj_P106_Tree"), 3)})),
                           room, door, shapes, Node("Sounds", Vec(0, 0.5f), json::array())}));
}

// A forage of the rack: it registers with the rack it was made by, and is dragged by its picture
// (hidden while it lies in the rack, whose own picture shows the feed at rest).
std::string ForageTemplate(const char* name, const char* picture, float w, float h) {
  json body = PickedBody(w, h, Node("Picture", Vec(0, 0), json::array({Sprite(Tex(picture), 11)})));
  return Dump(Node(name, Vec(0, 0),
                   json::array({Object("HorseForage", "Forage", Prefab(name), {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"pEat", true}}}}),
                                {{"type", "Forage"}, {"fields", {{"creatorName", "Obj_P106_ForageRack"}}}}}),
                   json::array({body})));
}

// The forage rack under the window: a hay bundle and a carrot ready at its two points, one made
// again each time one is taken.
json ForageRack() {
  const std::string root = "AnchorWorld/Obj_P106_ForageRack";
  return Node("Obj_P106_ForageRack", Vec(0.2f, 2.0f, 0.2f),
              json::array({Object("Building", "", ScenePath("Obj_P106_ForageRack"), Fixed()),
                           {{"type", "ForageCreator"}, {"fields", {{"tra", root + "/Points"}, {"max", 5}}}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(0.7f, 0.4f), Slot({{"_isMain", true}}),
                                                               Sprite(Tex("Object/Obj_P106_ForageRack"), 3)})),
                           Node("Points", Vec(0, 0.16f, kSlotZ),
                                json::array(), json::array({Node("Obj_P106_Feed001_001", Vec(-0.15f, 0), json::array()),
                                                            Node("Obj_P106_Feed002_001", Vec(0.17f, 0), json::array())}))}));
}

// The ventilation duct high on the wall, where the key hides; it sparkles until the key has once
// been taken out.
json Duct() {
  const std::string root = "AnchorWorld/Obj_P106_Duct";
  return Node("Obj_P106_Duct", Vec(1.35f, 3.1f, 0.2f),
              json::array({Object("Building", "", ScenePath("Obj_P106_Duct"), Fixed()),
                           {{"type", "CustomActionAfterPlaceVentilationDuct"}, {"fields", {{"par", root + "/Sparkle"}}}}}),
              json::array({Node("Body", Vec(0, 0), json::array({Box(0.6f, 0.4f), Slot({{"_isMain", true}}),
                                                               Sprite(Tex("Object/Obj_P106_Duct"), 4)})),
                           Node("Hole", Vec(0, -0.1f, kSlotZ), json::array({Box(0.5f, 0.3f, 0, 0.1f), Slot(Accepting("Key", 1))})),
                           // Shown by the duct while the key lies in it, on a device where it was never taken out.
                           Shown(Node("Sparkle", Vec(0.2f, 0.15f), json::array({Sprite(Tex("Effects/P106_Cleaned"), 13)})), false)}));
}

// The door's states: shut and locked ("Empty", a click only rattles it), opened by the key
// ("aniLoclOpen"), then open ("aniOpen") and shut ("aniIdle"), each reached through a short move
// that ignores clicks.
json TreeDoorAnimator() {
  auto state = [](const char* name, bool open, json transitions, const char* clip = "") {
    json s = {{"name", name}, {"transitions", transitions},
              {"behaviours", json::array({{{"type", "TreeDoorLookBehaviour"}, {"fields", {{"open", open}}}}})}};
    if (*clip) s["clip"] = clip;
    return s;
  };
  auto on = [](const char* to, json conditions) { return json{{"destinationState", to}, {"conditions", conditions}}; };
  auto after = [](const char* to) { return json{{"destinationState", to}, {"hasExitTime", true}, {"exitTime", 1.0}}; };
  const json click = {{"mode", 1}, {"parameter", "Click"}};
  const json unlocked = {{"mode", 2}, {"parameter", "isLocked"}};
  return {{"parameters", json::array({{{"name", "isLocked"}, {"type", 4}, {"defaultBool", true}}, {{"name", "Click"}, {"type", 9}}})},
          {"animationClips", json::array({{{"name", "DoorMove"}, {"length", 0.4}}})},
          {"layers",
           json::array({{{"name", "Base Layer"},
                         {"defaultState", "Empty"},
                         {"states",
                          json::array({state("Empty", false, json::array({on("aniLoclOpen", json::array({click, unlocked})),
                                                                          on("aniShake", json::array({click}))})),
                                       state("aniShake", false, json::array({after("Empty")}), "DoorMove"),
                                       state("aniLoclOpen", true, json::array({on("aniClosing", json::array({click}))})),
                                       state("aniClosing", false, json::array({after("aniIdle")}), "DoorMove"),
                                       state("aniIdle", false, json::array({on("aniOpening", json::array({click}))})),
                                       state("aniOpening", true, json::array({after("aniOpen")}), "DoorMove"),
                                       state("aniOpen", true, json::array({on("aniClosing", json::array({click}))}))})}}})}};
}

// The view the scene camera shows: the stable is two screens wide, the camera starting on the first.
json CameraView() {
  return Node("SandboxCameraView", Vec(3.2f, 1.8f),
              json::array({{{"type", "RectTransform"},
                            {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, 0)},
                                        {"sizeDelta", V2(12.8f, 3.6f)}, {"pivot", V2(0.5f, 0.5f)}}}},
                           Object("Building", "", std::string(ContentHorseStable::kScenePath) + "/SandboxCameraView"),
                           {{"type", "SandboxCameraController"}, {"fields", {{"npcListDownOffset", 0}}}}}));
}

std::string Scene() {
  json camera = Node("Main Camera", Vec(0, 0, -10),
                     json::array({{{"type", "Camera"},
                                   {"fields", {{"orthographic", true}, {"orthographicSize", 1.8},
                                               {"backgroundColor", {{"r", 0.77}, {"g", 0.55}, {"b", 0.36}, {"a", 1}}}}}},
                                  {{"type", "SandboxCamera"}}}));
  camera["tag"] = "MainCamera";
  json events = Node("EventSystem", Vec(0, 0), json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}));
  json page = Node("SandboxScene", Vec(0, 0), json::array({{{"type", "SandboxScene"}, {"fields", {{"_currentScene", 106}}}}}));
  // The stable is two screens wide: the ground and the wall run on to the second horse.
  // Its snow is the shovel's: the shovel touches the contact slot "SnowGroundContact" (only the
  // shovel does) and rubs where its ray meets it. The contact comes before the body, so that a
  // ray that stands still finds it first, and lies behind it, so that taps go to the ground.
  json ground = Node("Ground_P106_001", Vec(0, 0.8f, 1.7f),
                     json::array({Object("SnowGround", "", std::string(ContentHorseStable::kScenePath) + "/Ground_P106_001")}),
                     json::array({Node("Picture", Vec(3.2f, 0), json::array({Sprite(Tex("Buildings/Ground_P106_001"), 1)})),
                                  Node("SnowGroundContact", Vec(0, 0, 0.5f),
                                       json::array({Box(12.8f, 1.6f, 3.2f, 0),
                                                    Slot({{"_slotTag", 110}, {"_maxObjectCount", 99},
                                                          {"_configs", {{"list", {{"whiteList", json::array({"Shovel"})}}}}}})})),
                                  Node("Body", Vec(0, 0), json::array({Box(12.8f, 1.6f, 3.2f, 0),
                                                                       Slot({{"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 99}, {"_isMain", true}})}))}));
  json world = Node("AnchorWorld", Vec(0, -1.8f),
                    json::array({{{"type", "RectTransform"},
                                  {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, -1.8f)},
                                              {"sizeDelta", V2(12.8f, 3.6f)}, {"pivot", V2(0.25f, 0)}}}},
                                 {{"type", "SandboxWorld"}}}),
                    json::array({ground, Horse(kHorses[0], -1.4f), Horse(kHorses[1], 5.0f), Shower(), SaddleShelf(), LanyardShelf(), Stand(), TreeWithDoor(), Duct(), ForageRack(), TrophyStand(), StandChair(), Reef(), Sinks(), RailingBase(), PodiumNode(), CameraView()}));
  json game = Node("Game", Vec(0, 0), json::array(),
                   json::array({Node("Bg_P106_001", Vec(0, 0), json::array({Sprite(Tex("Bg_P106_001"), -10000)})),
                                Node("Bg_P106_002", Vec(6.4f, 0), json::array({Sprite(Tex("Bg_P106_001"), -10000)})), world}));
  return Dump({{"roots", json::array({camera, events, page, game})}});
}

std::string DesignerSave() {
  const std::string groundId = std::string(ContentHorseStable::kScenePath) + "/Ground_P106_001_P106_-1";
  auto onGround = [&](const std::string& path, const char* variety, float x, float y) {
    return json{{"Path", path}, {"Number", -1}, {"Variety", variety}, {"CreatedType", "Preset"},
                {"LocalPosition", {{"X", x}, {"Y", y}}},
                {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}};
  };
  auto placed = [](const std::string& path, const char* variety, const char* holder, const char* slot, float x = 0, float y = 0) {
    return json{{"Path", path}, {"Number", -1}, {"Variety", variety}, {"CreatedType", "Preset"},
                {"LocalPosition", {{"X", x}, {"Y", y}}},
                {"BelongSlot", {{"ObjId", SceneId(holder)}, {"SlotId", slot}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}};
  };
  json objects = json::array({
      {{"Path", std::string(ContentHorseStable::kScenePath) + "/Ground_P106_001"}, {"Number", -1}, {"Variety", "SnowGround"},
       {"LocalPosition", {{"X", 0}, {"Y", 0.8}}}},
      // The brush lies clear of the dung: one it touched as it was picked up kept it from the horse.
      onGround(Prefab("Obj_P106_Brush"), "HorseTool", 0.72f, 0.5f),
      onGround(Prefab("Obj_P106_Broom"), "HorseTool", 1.2f, 0.45f),
      onGround(Prefab("Obj_P106_HorsePoop"), "HorsePoop", -0.1f, 0.4f),
      onGround(Prefab("Obj_P106_Shovel"), "Shovel", 7.6f, 0.45f),
      placed(Prefab("Obj_P106_Saddle001"), "P106_Saddle", "Obj_P106_SaddleShelf", "Right"),
      placed(Prefab("Obj_P106_Lanyard001"), "P106_Lanyard", "Obj_P106_LanyardShelf", "Peg"),
      placed(Prefab("Obj_P106_Headdress_001"), "P106_Headdress", "Obj_P106_Stand", "Small_container", -0.2f, 0.15f),
      placed(Prefab("Obj_P106_Medal001"), "Medal", "Obj_P106_Stand", "Small_container", 0.2f, 0.2f),
      placed(Prefab("Obj_P106_Key"), "Key", "Obj_P106_Duct", "Hole", 0, 0.12f),
      placed(Prefab("Obj_P106_Trophy"), "Trophy", "Obj_P106_TrophyStand", "Top", 0, 0.2f),
      placed(Prefab("Obj_P106_FishHorse"), "Toy", "Obj_P106_Reef", "Top", 0, 0.22f),
      placed(Prefab("Obj_P106_Railing"), "HorseRailing", "Obj_P106_RailingBase", "Top", 0, 0.22f),
  });
  return Dump({{"objects", objects}});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentHorseStable::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    if (std::string sprites = ContentPictures::SpriteList(PictureOf(d)); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  for (const char* name : {"P106_Dirty", "P106_Floating", "P106_Curly", "P106_FlyingInsect", "P106_HorseSad",
                           "P106_HorseHappy", "P106_Cleaned", "P106_WearShiny", "P106_ShinyHorse", "P106_FishHorse"})
    files.push_back({std::string(kParticles) + name + ".prefab", ParticleTemplate(name)});
  files.push_back({Prefab("Obj_P106_Brush"), ToolTemplate("Obj_P106_Brush", "Brush", 0.6f, 0.4f)});
  files.push_back({Prefab("Obj_P106_Broom"), ToolTemplate("Obj_P106_Broom", "Broom", 0.5f, 1.0f)});
  files.push_back({Prefab("Obj_P106_HorsePoop"), DungTemplate()});
  files.push_back({Prefab("Obj_P106_Shovel"), ShovelTemplate()});
  files.push_back({Prefab("Obj_P106_Saddle001"), TackTemplate("Obj_P106_Saddle001", "P106_Saddle", Tex("Object/Obj_P106_Saddle001"), 0.8f, 0.48f)});
  for (int n = 1; n <= kReinCount; ++n)
    files.push_back({Prefab(Rein(n).c_str()), TackTemplate(Rein(n).c_str(), "P106_Lanyard", Tex(ReinPicture(n, "_003")), 0.5f, 0.3f)});
  files.push_back({Prefab("Obj_P106_Headdress_001"), TackTemplate("Obj_P106_Headdress_001", "P106_Headdress", Tex("Object/Obj_P106_Headdress_001"), 0.4f, 0.3f)});
  files.push_back({Prefab("Obj_P106_Medal001"), TackTemplate("Obj_P106_Medal001", "Medal", Tex("Object/Obj_P106_Medal001"), 0.3f, 0.4f)});
  files.push_back({Prefab("Obj_P106_Key"), KeyTemplate()});
  files.push_back({Prefab("Obj_P106_FishHorse"), FishHorseTemplate()});
  files.push_back({Prefab("Obj_P106_Railing"), RailingTemplate()});
  files.push_back({Prefab("Obj_P106_GiftBox"), TackTemplate("Obj_P106_GiftBox", "Toy", Tex("Object/Obj_P106_GiftBox"), 0.44f, 0.46f)});
  files.push_back({Prefab("Obj_P106_Trophy"), TackTemplate("Obj_P106_Trophy", "Trophy", Tex("Object/Obj_P106_Trophy"), 0.4f, 0.4f)});
  files.push_back({Prefab("Obj_P106_Feed001_001"), ForageTemplate("Obj_P106_Feed001_001", "Object/Obj_P106_Feed001", 0.32f, 0.26f)});
  files.push_back({Prefab("Obj_P106_Feed002_001"), ForageTemplate("Obj_P106_Feed002_001", "Object/Obj_P106_Feed002", 0.36f, 0.16f)});
  files.push_back({Prefab("Obj_P106_Feed001_003"), ForageTemplate("Obj_P106_Feed001_003", "Object/Obj_P106_Feed001_003", 0.48f, 0.34f)});
  files.push_back({Prefab("Obj_P106_Feed002_003"), ForageTemplate("Obj_P106_Feed002_003", "Object/Obj_P106_Feed002_003", 0.4f, 0.26f)});
  // The tack's picture documents, which place it on a horse or a shelf.
  files.push_back({std::string(kTextures) + "HorseWear/Saddle/Obj_P106_Saddle001.dyn", DynOf(Tex("Object/Obj_P106_Saddle001"), 240, 144)});
  files.push_back({std::string(kTextures) + "HorseWear/Headdress/Obj_P106_Headdress_001.dyn", DynOf(Tex("Object/Obj_P106_Headdress_001"), 120, 90)});
  files.push_back({std::string(kTextures) + "Object/Obj_P106_Medal001.dyn", DynOf(Tex("Object/Obj_P106_Medal001"), 90, 120)});
  for (int n = 1; n <= kReinCount; ++n) {
    files.push_back({std::string(kTextures) + ReinPicture(n, "_001.dyn"), DynOf(Tex(ReinPicture(n, "_001")), 56, 60)});
    files.push_back({std::string(kTextures) + ReinPicture(n, "_002.dyn"), DynOf(Tex(ReinPicture(n, "_002")), 40, 60)});
    files.push_back({std::string(kTextures) + ReinPicture(n, "_003.dyn"), DynOf(Tex(ReinPicture(n, "_003")), 50, 30)});
  }
  files.push_back({kTreeDoorAnimatorPath, Dump(TreeDoorAnimator())});
  for (const HorseLook& look : kHorses) {
    SkeletonPages::AddPages(files, look.folder, HorsePages(look.coat));
    files.push_back({HorseDataPath(look.folder), SkeletonPages::Asset(look.folder, HorsePages(look.coat), HorseSkeleton(look.coat))});
  }
  files.push_back({kHorseAnimatorPath, HorseAnimator()});
  SkeletonPages::AddPages(files, "P106Podium", PodiumLightPages());
  files.push_back({kPodiumLightPath, SkeletonPages::Asset("P106Podium", PodiumLightPages(), PodiumLightSkeleton())});
  files.push_back({kScenePath, Scene()});
  files.push_back({kDesignerSavePath, DesignerSave()});
  return files;
}

bool ContentHorseStable::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
