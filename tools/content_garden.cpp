/*
 * Draws and builds the files of the P004 garden: pictures from plain shapes, prefabs as JSON trees
 * of nodes, two skeletons and the particle effects, along with the records that place the objects.
 * Control starts in DrawAll, which writes what Files returns; Files renders the picture table
 * first and then dumps what the template functions build. Records stands apart and meets the
 * prefabs through the same path helpers. Names are the links between the parts: a texture, a child
 * node or a prefab is found by its string, so a rename has to reach each place that uses it.
 * Pictures measure y downwards in drawing units, while nodes measure y upwards from an object's
 * feet in world units.
 */
#include "tools/content_garden.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "tools/content_pictures.h"
#include "tools/picture_canvas.h"
#include "tools/snow_park_nodes.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace SnowParkNodes;

constexpr std::string_view kTag = "ContentGarden";
// Pixels drawn for one drawing unit. With 100 drawing units to a world unit this gives 300 pixels
// a world unit, a number that the skeleton sizes and scales further down repeat as plain literals
// (90 * 3, 1 / 300), so they have to change together with it.
constexpr float kWorld = 3.0f;
// The tag of the slots that take things put down: the photo frame, the seagull's ball store, the
// drink machine, the grill, the grass hollow, the swing and the rack share it.
constexpr int kPlaceTag = 65;
// Drives two loops that have to agree: Pics draws a texture for each kind and Files writes a
// prefab for each kind that refers to that texture.
constexpr int kBallKinds = 20;
constexpr const char* kParticles = "Particles/Prefabs/";
// The skeleton and page paths are each used twice, once where a template or an atlas refers to the
// file and once where Files writes it. Sharing the constant keeps the two ends together.
constexpr const char* kSeagullSkeleton = "Spines/P004Seagull/P004Seagull_SkeletonData.asset";
constexpr const char* kSeagullPage = "Spines/P004Seagull/P004Seagull.png";
constexpr const char* kMachineSkeleton = "Spines/P004DrinkMachine/P004DrinkMachine_SkeletonData.asset";
constexpr const char* kMachinePage = "Spines/P004DrinkMachine/P004DrinkMachine.png";

// Fully transparent. Pictures with see-through parts begin by filling the canvas with it, and the
// shapes that follow lie on top in the order of their calls.
const Color32 kNone(0, 0, 0, 0);
const Color32 kInk(60, 64, 90, 255);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kCard(250, 248, 240, 255);
const Color32 kShade(215, 220, 230, 255);
const Color32 kWood(176, 116, 70, 255);
const Color32 kWoodDark(128, 80, 46, 255);
const Color32 kBark(150, 100, 60, 255);
const Color32 kRing(214, 170, 120, 255);
const Color32 kRed(222, 72, 78, 255);
const Color32 kBlue(76, 140, 220, 255);
const Color32 kYellow(255, 210, 80, 255);
const Color32 kOrange(245, 150, 60, 255);
const Color32 kGreen(88, 196, 110, 255);
const Color32 kPink(240, 130, 170, 255);
const Color32 kGrey(150, 160, 175, 255);
const Color32 kGreyDark(100, 110, 128, 255);
// Ten entries, and Pics indexes them with a literal modulo 10. A colour added here stays out of
// the balls until that modulo grows too, and with fewer than ten entries the index would run past
// the end.
const Color32 kBallColours[] = {kRed,   kBlue,  kYellow, kGreen, kPink,  kOrange, Color32(160, 110, 220, 255),
                                Color32(60, 190, 200, 255), kWood, kGrey};

std::string PrefabPath(const std::string& folder, const std::string& name) {
  return std::string(ContentGarden::kPrefabs) + folder + "/" + name + ".prefab";
}
std::string ObjectPath(const std::string& name) { return PrefabPath("Object", name); }
// The number is padded to three digits, so 7 gives "Obj_P004_SeagullBall007". Pics and Files
// format the same name by themselves for the texture and the root node, so the padding has to be
// the same there.
std::string BallPath(int n) { return PrefabPath("SeagullBall", fmt::format("Obj_P004_SeagullBall{:03d}", n)); }
std::string Texture(const std::string& name) { return std::string(ContentGarden::kTextures) + name + ".png"; }
// A renderer that names no sprite and only fixes the draw order. It holds the place for a picture
// that is not known when the prefab is built, such as the photo on a card or the ingredients of a
// mix.
json EmptySprite(int order) { return {{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}; }
json Comp(const std::string& type, json fields) { return {{"type", type}, {"fields", std::move(fields)}}; }

// ---- Pictures (100 drawing units a world unit) ---------------------------------------------------

void PolaroidPicture(PictureCanvas& c) {  // 70 x 90: the camera on a tree stump
  // The stump is drawn before the camera so that the camera's lower edge covers the ring on top of
  // it. PolaroidTemplate relies on these places: its tap box spans 0.42 to 0.82 above the feet,
  // which is 8 to 48 from the top of this 90 high picture, where the camera sits.
  c.Fill(kNone);
  c.RoundedRect(10, 48, 60, 90, 5, kBark);
  c.Ellipse(35, 50, 25, 6, kRing);
  c.Ellipse(35, 50, 14, 3, kWood);
  c.RoundedRect(4, 8, 66, 46, 6, Color32(90, 170, 200, 255));
  c.Rect(4, 34, 66, 46, kWhite);
  c.RoundedRect(46, 2, 60, 10, 2, kInk);
  c.Ellipse(35, 25, 13, 13, kInk);
  c.Ellipse(35, 25, 9, 9, Color32(120, 150, 190, 255));
  c.Ellipse(32, 22, 3, 3, kWhite);
  c.Ellipse(12, 15, 4, 3, kYellow);
  c.Rect(20, 42, 50, 45, kInk);
}

// The dark field measures 44 by 32 units and has its centre 4 units above the card's centre.
// PhotoTemplate repeats both facts as pWidth and pHeight and as the 0.04 offset of its "Picture"
// node, so a change to the border has to be made there as well.
void PhotoPicture(PictureCanvas& c) {  // 50 x 46: a white card with its wide bottom edge
  c.Fill(kNone);
  c.RoundedRect(0, 0, 50, 46, 2, kShade);
  c.RoundedRect(1, 1, 49, 45, 2, kCard);
  c.Rect(3, 3, 47, 35, Color32(40, 44, 60, 255));
}

// The rails leave a transparent window from (14, 14) to (94, 74), which is 80 by 60, the size of
// FrameWindow and of the pWidth and pHeight in FrameTemplate. Its centre is 44 units from the top
// of a 130 high picture, hence the height 0.86 that the template gives to the container and the
// photo.
void FramePicture(PictureCanvas& c) {  // 108 x 130: a frame with its window open, on an easel
  c.Fill(kNone);
  c.Bar(30, 80, 14, 130, 5, kWoodDark);
  c.Bar(78, 80, 94, 130, 5, kWoodDark);
  c.Bar(54, 80, 54, 128, 4, kWoodDark);
  c.RoundedRect(0, 0, 108, 14, 5, kWood);
  c.RoundedRect(0, 74, 108, 88, 5, kWood);
  c.Rect(0, 7, 14, 81, kWood);
  c.Rect(94, 7, 108, 81, kWood);
  c.Rect(12, 12, 96, 14, kWoodDark);
  c.Rect(12, 74, 96, 76, kRing);
  for (float x : {8.0f, 100.0f}) c.Ellipse(x, 8, 3, 3, kYellow);
}

void FrameWindow(PictureCanvas& c) {  // 80 x 60: the window's backing before a photo is in
  c.Fill(Color32(235, 228, 210, 255));
  c.Ellipse(40, 30, 14, 10, Color32(220, 210, 188, 255));
}

void PostPicture(PictureCanvas& c) {  // 30 x 80: the seagull's post
  c.Fill(kNone);
  c.RoundedRect(6, 4, 24, 80, 4, kWood);
  c.Ellipse(15, 5, 9, 3, kRing);
  for (float y : {24.0f, 50.0f}) c.Bar(7, y, 23, y + 4, 2, kWoodDark);
}

// The whole drawing serves as one region of the skeleton's atlas, so its size has to stay 90 by 80
// as in kGullW and kGullH. The legs run down to the bottom edge, and SeagullSkeleton sets the
// region's height on the bone by that.
void SeagullPage(PictureCanvas& c) {  // 90 x 80: the seagull standing, facing left
  c.Fill(kNone);
  c.Bar(40, 64, 38, 80, 3, kOrange);
  c.Bar(52, 64, 54, 80, 3, kOrange);
  c.Ellipse(48, 50, 30, 18, kWhite);
  c.Ellipse(58, 44, 22, 10, kGrey);
  c.Triangle(70, 40, 90, 36, 78, 50, kGreyDark);
  c.Ellipse(26, 26, 14, 13, kWhite);
  c.Triangle(4, 28, 16, 22, 16, 32, kOrange);
  c.Ellipse(24, 22, 3, 3, kInk);
}

// Two wedges of the second colour run from the middle to the left and right edges of the first
// colour's disc, and the white cap hides the point where they meet.
void BallPicture(PictureCanvas& c, Color32 a, Color32 b) {  // 30 x 30: a two-coloured ball
  c.Fill(kNone);
  c.Ellipse(15, 15, 14, 14, a);
  c.Triangle(15, 15, 1, 8, 1, 22, b);
  c.Triangle(15, 15, 29, 8, 29, 22, b);
  c.Ellipse(15, 15, 4, 4, kWhite);
  c.Ellipse(10, 9, 3, 2, Color32(255, 255, 255, 170));
}

void GiftBallPicture(PictureCanvas& c) {  // 30 x 30: a ball with a star, for a gift inside
  c.Fill(kNone);
  c.Ellipse(15, 15, 14, 14, Color32(160, 110, 220, 255));
  // One triangle points up and the other down; their overlap gives a star with six points.
  c.Triangle(15, 5, 24, 19, 6, 19, kYellow);
  c.Triangle(15, 24, 24, 10, 6, 10, kYellow);
  c.Ellipse(10, 9, 3, 2, Color32(255, 255, 255, 170));
}

void GiftPicture(PictureCanvas& c) {  // 50 x 50: a package with its bow
  c.Fill(kNone);
  c.RoundedRect(4, 16, 46, 50, 3, kPink);
  c.Rect(2, 12, 48, 22, Color32(250, 160, 190, 255));
  c.Rect(21, 12, 29, 50, kYellow);
  c.Ellipse(17, 8, 8, 6, kYellow);
  c.Ellipse(33, 8, 8, 6, kYellow);
  c.Ellipse(25, 11, 4, 4, kOrange);
}

void StandPicture(PictureCanvas& c) {  // 30 x 40: a weather ball's little stand
  c.Fill(kNone);
  c.RoundedRect(4, 30, 26, 40, 3, kWoodDark);
  c.Rect(12, 8, 18, 32, kWood);
  c.Ellipse(15, 8, 9, 3, kRing);
}

// A weather ball: a glass ball with its weather inside.
void WeatherBallPicture(PictureCanvas& c, int weather) {  // 34 x 34
  c.Fill(kNone);
  c.Ellipse(17, 17, 16, 16, Color32(205, 232, 250, 255));
  // Weather 1 gets the sun, and any other number gets the cloud with rain, so a third weather
  // would need a branch of its own to look different.
  if (weather == 1) {
    c.Ellipse(17, 17, 7, 7, kYellow);
    for (int i = 0; i < 8; ++i) {
      // Eight steps of 0.785398, an eighth of a full turn, go once round. The rays reach from
      // radius 9 to 12, outside the sun's disc of 7 and inside the glass of 16: ray 0 runs from
      // (26, 17) to (29, 17).
      const float a = static_cast<float>(i) * 0.785398f;
      c.Bar(17 + 9 * std::cos(a), 17 + 9 * std::sin(a), 17 + 12 * std::cos(a), 17 + 12 * std::sin(a), 2, kOrange);
    }
  } else {
    c.Ellipse(17, 13, 10, 6, kGrey);
    for (float x : {11.0f, 17.0f, 23.0f}) c.Bar(x, 21, x - 2, 27, 2, kBlue);
  }
  c.Ellipse(11, 10, 4, 3, Color32(255, 255, 255, 190));
}

void MachinePage(PictureCanvas& c) {  // 90 x 120: the drink machine's body with its window
  c.Fill(kNone);
  c.RoundedRect(0, 0, 90, 120, 10, Color32(120, 200, 170, 255));
  c.RoundedRect(10, 10, 80, 34, 6, Color32(250, 245, 225, 255));
  for (float x : {22.0f, 38.0f, 54.0f, 70.0f}) c.Ellipse(x, 22, 5, 5, x < 40 ? kOrange : kPink);
  c.RoundedRect(12, 44, 78, 100, 6, Color32(70, 90, 110, 255));
  c.Rect(20, 100, 70, 112, Color32(90, 150, 130, 255));
}

// Both states have the same canvas size, and the open one fills only its top 8 units with the
// raised pane. The shut door is 66 by 56, just the size of the dark window that MachinePage draws
// from (12, 44) to (78, 100).
void DoorPicture(PictureCanvas& c, bool open) {  // 66 x 56: the glass door, shut or swung up
  c.Fill(kNone);
  if (open) {
    c.RoundedRect(0, 0, 66, 8, 3, Color32(200, 230, 245, 220));
    return;
  }
  c.RoundedRect(0, 0, 66, 56, 5, Color32(200, 230, 245, 200));
  c.Bar(10, 10, 22, 40, 3, Color32(255, 255, 255, 200));
  c.RoundedRect(26, 46, 40, 52, 2, kGreyDark);
}

void ButtonPicture(PictureCanvas& c) {  // 24 x 24: the machine's red button
  c.Fill(kNone);
  c.Ellipse(12, 12, 11, 11, Color32(150, 40, 50, 255));
  c.Ellipse(12, 11, 9, 9, kRed);
  c.Ellipse(9, 8, 3, 2, Color32(255, 200, 200, 255));
}

void FruitPicture(PictureCanvas& c, Color32 colour, Color32 leaf) {  // 30 x 30: an ingredient
  c.Fill(kNone);
  c.Ellipse(15, 17, 12, 12, colour);
  c.Ellipse(19, 5, 5, 3, leaf);
  c.Ellipse(10, 12, 3, 2, Color32(255, 255, 255, 150));
}

void CupPicture(PictureCanvas& c, Color32 drink) {  // 30 x 40: a drink in a tall glass
  c.Fill(kNone);
  c.RoundedRect(3, 6, 27, 40, 4, Color32(220, 240, 250, 200));
  c.RoundedRect(6, 14, 24, 37, 3, drink);
  c.Bar(20, 0, 16, 20, 2, kRed);
}


// ---- The drink locker ---------------------------------------------------------------------------

const Color32 kLocker(236, 176, 96, 255);
const Color32 kLockerDark(190, 128, 64, 255);
const Color32 kGlass(40, 52, 70, 255);

// The dark well at the top has its centre 34 units down in a 136 high picture, which is 1.02 above
// the feet and the height at which DrinkLockerTemplate hangs its screen.
void LockerPicture(PictureCanvas& c) {  // 84 x 136: the locker, its screen at the top, its booklet's nook below
  c.Fill(kNone);
  c.RoundedRect(0, 0, 84, 136, 8, kLocker);
  c.RoundedRect(4, 4, 80, 132, 6, Color32(246, 196, 120, 255));
  c.RoundedRect(6, 6, 78, 62, 5, kLockerDark);
  c.RoundedRect(8, 84, 76, 120, 4, kLockerDark);
  c.Rect(4, 124, 80, 132, kLockerDark);
  for (float x : {14.0f, 70.0f}) c.Ellipse(x, 128, 3, 3, kWoodDark);
}

void ScreenPicture(PictureCanvas& c) {  // 68 x 48: the screen's glass behind the mixes
  c.Fill(kGlass);
  c.Rect(0, 40, 68, 48, Color32(52, 66, 88, 255));
}

// The colour is of no account: an opaque picture makes a plain rectangle of a sprite mask. One
// function serves both masks because it fills whatever size the canvas has.
void MaskPicture(PictureCanvas& c) { c.Fill(kWhite); }

// Works in fractions of the canvas, so the same code draws the 16 x 12 screen arrows and the 12 x
// 20 page arrows. The corner radius is half the shorter side, which rounds the short ends fully: 6
// units in both of these sizes.
void ArrowPicture(PictureCanvas& c, bool right, Color32 colour) {  // an arrow in a round button
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  c.Fill(kNone);
  c.RoundedRect(0, 0, w, h, std::min(w, h) / 2, colour);
  if (right)
    c.Triangle(w * 0.32f, h * 0.22f, w * 0.32f, h * 0.78f, w * 0.74f, h * 0.5f, kWhite);
  else
    c.Triangle(w * 0.68f, h * 0.22f, w * 0.68f, h * 0.78f, w * 0.26f, h * 0.5f, kWhite);
}

void PlusPicture(PictureCanvas& c) {  // 10 x 10
  c.Fill(kNone);
  c.Rect(4, 0, 6, 10, kWhite);
  c.Rect(0, 4, 10, 6, kWhite);
}

void EqualsPicture(PictureCanvas& c) {  // 10 x 10
  c.Fill(kNone);
  c.Rect(0, 2, 10, 4, kWhite);
  c.Rect(0, 6, 10, 8, kWhite);
}

// A recipe page of the booklet: its ingredients, an arrow and the drink they make (44 x 30).
void PagePicture(PictureCanvas& c, Color32 first, Color32 second, Color32 drink) {
  // Opaque from edge to edge, unlike most toys, because it is a sheet of paper. The colours passed
  // in by Pics are those of the fruit and cup pictures, which is what makes a page readable as a
  // recipe.
  c.Fill(kCard);
  c.Rect(0, 0, 44, 2, kPink);
  c.Ellipse(7, 16, 5, 5, first);
  c.Rect(15, 15, 19, 17, kInk);
  c.Rect(16, 14, 18, 18, kInk);
  c.Ellipse(24, 16, 5, 5, second);
  c.Triangle(30, 13, 30, 19, 33, 16, kInk);
  c.RoundedRect(35, 8, 42, 24, 2, Color32(200, 225, 240, 255));
  c.RoundedRect(36, 12, 41, 23, 1, drink);
  for (float x : {4.0f, 10.0f, 16.0f, 22.0f, 28.0f, 34.0f, 40.0f}) c.Rect(x, 27, x + 3, 28, kShade);
}

// ---- The small toys -----------------------------------------------------------------------------

void MusicBoxPicture(PictureCanvas& c, bool open) {  // 36 x 40: a box with its lid shut or up
  // The box itself is drawn the same in both states, from 22 down to 40, and only the part above
  // it differs. The template swaps the two pictures in the same spot, so the box seems to stand
  // still while its lid moves.
  c.Fill(kNone);
  c.RoundedRect(2, 22, 34, 40, 3, kPink);
  c.Rect(2, 28, 34, 31, kYellow);
  c.Ellipse(18, 35, 3, 3, kYellow);
  if (open) {
    c.RoundedRect(2, 0, 34, 6, 2, Color32(250, 170, 200, 255));
    c.Rect(3, 6, 33, 22, Color32(250, 226, 236, 255));
    c.Ellipse(18, 15, 4, 5, kYellow);
    c.Triangle(14, 22, 22, 22, 18, 16, Color32(160, 110, 220, 255));
  } else {
    c.RoundedRect(0, 14, 36, 23, 3, Color32(250, 170, 200, 255));
    c.Ellipse(18, 14, 5, 3, kYellow);
  }
}

void KeyPicture(PictureCanvas& c) {  // 12 x 12: the music box's little winding key
  c.Fill(kNone);
  c.Ellipse(4, 6, 4, 4, kYellow);
  c.Rect(6, 5, 12, 7, kYellow);
}

void StovePicture(PictureCanvas& c) {  // 70 x 38: a little grill on legs
  c.Fill(kNone);
  c.Bar(12, 20, 6, 38, 3, kGreyDark);
  c.Bar(58, 20, 64, 38, 3, kGreyDark);
  c.RoundedRect(2, 4, 68, 24, 8, Color32(196, 60, 60, 255));
  c.Rect(2, 2, 68, 6, Color32(90, 90, 100, 255));
  for (float x : {10.0f, 22.0f, 34.0f, 46.0f, 58.0f}) c.Rect(x, 0, x + 2, 6, Color32(70, 70, 80, 255));
}

// On and off differ in the colour of the inner disc alone; the dial mark does not turn.
void KnobPicture(PictureCanvas& c, bool on) {  // 14 x 14: the grill's knob, its light red when on
  c.Fill(kNone);
  c.Ellipse(7, 7, 7, 7, kWhite);
  c.Ellipse(7, 7, 5, 5, on ? Color32(255, 80, 60, 255) : kGrey);
  c.Rect(6, 2, 8, 7, kInk);
}

void FlamePicture(PictureCanvas& c) {  // 56 x 12: the glow and flames under the grill
  c.Fill(kNone);
  for (float x : {6.0f, 17.0f, 28.0f, 39.0f, 50.0f}) {
    c.Triangle(x - 5, 12, x + 5, 12, x, 0, kOrange);
    c.Triangle(x - 3, 12, x + 3, 12, x, 5, kYellow);
  }
}

// Flipping mirrors only the way the blades lean, not the order of their colours. The left and the
// right tuft thus differ without a second drawing.
void TuftPicture(PictureCanvas& c, bool flip) {  // 40 x 30: a tuft of tall grass
  c.Fill(kNone);
  const Color32 light(120, 200, 90, 255), dark(70, 150, 70, 255);
  for (int i = 0; i < 7; ++i) {
    const float x = 3.0f + 5.5f * static_cast<float>(i);
    // The lean goes through -4, 0 and 4 as i runs on, and the tips alternate between heights 2 and
    // 8. Blade 2 starts at x 14 and ends at (18, 2), or at (10, 2) when flipped.
    const float lean = (flip ? -1.0f : 1.0f) * static_cast<float>((i % 3) - 1) * 4.0f;
    c.Triangle(x - 3, 30, x + 3, 30, x + lean, static_cast<float>(2 + (i % 2) * 6), i % 2 ? dark : light);
  }
  c.Ellipse(20, 28, 19, 3, dark);
}

void HolePicture(PictureCanvas& c) {  // 40 x 16: the hollow the grass hides, with a flower
  c.Fill(kNone);
  c.Ellipse(20, 11, 18, 5, Color32(150, 110, 80, 255));
  c.Ellipse(20, 11, 14, 3, Color32(110, 80, 60, 255));
  c.Bar(28, 10, 28, 2, 1, kGreen);
  for (float dx : {-2.5f, 2.5f}) c.Ellipse(28 + dx, 2.5f, 2, 2, kPink);
  c.Ellipse(28, 2.5f, 1.2f, 1.2f, kYellow);
}

void SwingFramePicture(PictureCanvas& c) {  // 90 x 100: the swing's wooden frame
  c.Fill(kNone);
  c.RoundedRect(2, 2, 88, 10, 4, kWood);
  c.Bar(10, 6, 2, 100, 4, kWoodDark);
  c.Bar(18, 6, 26, 100, 4, kWoodDark);
  c.Bar(80, 6, 88, 100, 4, kWoodDark);
  c.Bar(72, 6, 64, 100, 4, kWoodDark);
}

// The ropes begin at the top edge of the picture, because SwingTemplate treats that edge as the
// point the seat hangs from.
void SwingSeatPicture(PictureCanvas& c) {  // 40 x 70: two ropes and the seat
  c.Fill(kNone);
  c.Rect(5, 0, 7, 62, kRing);
  c.Rect(33, 0, 35, 62, kRing);
  c.RoundedRect(0, 60, 40, 68, 3, kRed);
}

void CornPicture(PictureCanvas& c) {  // 36 x 16: a corn cob in its leaves, for the grill
  c.Fill(kNone);
  c.Ellipse(20, 8, 15, 6, kYellow);
  for (float x : {10.0f, 15.0f, 20.0f, 25.0f, 30.0f}) c.Rect(x, 3, x + 1, 13, kOrange);
  c.Triangle(0, 2, 14, 6, 12, 12, kGreen);
  c.Triangle(0, 14, 14, 10, 10, 4, Color32(70, 150, 70, 255));
}

void RackPicture(PictureCanvas& c) {  // 60 x 80: a shelf hanging from three balloons
  c.Fill(kNone);
  // The strings of the three balloons run together at (30, 66), the middle of the shelf's top
  // edge. Each is drawn before its balloon so that the balloon covers the upper end.
  for (auto [x, colour] : {std::pair{14.0f, kRed}, std::pair{30.0f, kYellow}, std::pair{46.0f, kGreen}}) {
    c.Bar(x, 22, 30, 66, 1, kGreyDark);
    c.Ellipse(x, 14, 10, 12, colour);
    c.Ellipse(x - 3, 9, 3, 2, Color32(255, 255, 255, 170));
  }
  c.Bar(4, 66, 30, 66, 1, kGreyDark);
  c.Bar(56, 66, 30, 66, 1, kGreyDark);
  c.RoundedRect(0, 66, 60, 76, 3, kWood);
  c.Rect(0, 74, 60, 80, kWoodDark);
}

// One row of the picture table. The name becomes the texture's file name, the size is in drawing
// units, and the draw function gets a canvas to fill; std::function lets plain functions and
// lambdas with captured colours stand side by side.
struct Pic {
  std::string name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

// The table behind the sprites that the templates refer to through Texture(name). The two skeleton
// pages are left out, as Files draws them on its own and writes no sprite list beside them. A new
// sprite needs a row here, and its size has to fit the box and the height its template uses, at
// 100 units to one.
std::vector<Pic> Pics() {
  std::vector<Pic> pics = {
      {"Obj_P004_Polaroid", 70, 90, PolaroidPicture},   {"Obj_P004_Photo", 50, 46, PhotoPicture},
      {"Obj_P004_PhotoFrame", 108, 130, FramePicture},  {"Obj_P004_PhotoFrameWindow", 80, 60, FrameWindow},
      {"Obj_P004_SeagullPost", 30, 80, PostPicture},    {"Obj_P004_GiftBall", 30, 30, GiftBallPicture},
      {"Obj_P004_Gift", 50, 50, GiftPicture},
      {"Obj_P004_BeachBall", 30, 30, [](PictureCanvas& c) { BallPicture(c, kWhite, kRed); }},
      {"Obj_P004_WeatherStand", 30, 40, StandPicture},
      {"Obj_P004_DrinkDoorOpen", 66, 56, [](PictureCanvas& c) { DoorPicture(c, true); }},
      {"Obj_P004_DrinkDoorClose", 66, 56, [](PictureCanvas& c) { DoorPicture(c, false); }},
      {"Obj_P004_DrinkButton", 24, 24, ButtonPicture},
      {"Food_P004_Apple", 30, 30, [](PictureCanvas& c) { FruitPicture(c, kRed, kGreen); }},
      {"Food_P004_Lemon", 30, 30, [](PictureCanvas& c) { FruitPicture(c, kYellow, kGreen); }},
      {"Food_P004_Mint", 30, 30, [](PictureCanvas& c) { FruitPicture(c, kGreen, Color32(40, 130, 70, 255)); }},
      {"Food_P004_AppleJuice", 30, 40, [](PictureCanvas& c) { CupPicture(c, Color32(240, 120, 90, 255)); }},
      {"Food_P004_MintTea", 30, 40, [](PictureCanvas& c) { CupPicture(c, Color32(120, 200, 120, 255)); }},
      {"Obj_P004_DrinkLocker", 84, 136, LockerPicture},
      {"Obj_P004_DrinkScreen", 68, 48, ScreenPicture},
      {"Obj_P004_DrinkScreenMask", 68, 48, MaskPicture},
      {"Obj_P004_DrinkPageMask", 44, 30, MaskPicture},
      {"Obj_P004_ScreenArrowLeft", 16, 12, [](PictureCanvas& c) { ArrowPicture(c, false, kBlue); }},
      {"Obj_P004_ScreenArrowRight", 16, 12, [](PictureCanvas& c) { ArrowPicture(c, true, kBlue); }},
      {"Obj_P004_PageButtonLeft", 12, 20, [](PictureCanvas& c) { ArrowPicture(c, false, kPink); }},
      {"Obj_P004_PageButtonRight", 12, 20, [](PictureCanvas& c) { ArrowPicture(c, true, kPink); }},
      {"Obj_P004_MixPlus", 10, 10, PlusPicture},
      {"Obj_P004_MixEquals", 10, 10, EqualsPicture},
      {"Obj_P004_DrinkPage001", 44, 30, [](PictureCanvas& c) { PagePicture(c, kRed, kYellow, Color32(240, 120, 90, 255)); }},
      {"Obj_P004_DrinkPage002", 44, 30, [](PictureCanvas& c) { PagePicture(c, kGreen, kYellow, Color32(120, 200, 120, 255)); }},
      {"Obj_P004_DrinkPage003", 44, 30, [](PictureCanvas& c) { PagePicture(c, kGrey, kGreyDark, Color32(70, 60, 55, 255)); }},
      {"Obj_P004_MusicBoxClose", 36, 40, [](PictureCanvas& c) { MusicBoxPicture(c, false); }},
      {"Obj_P004_MusicBoxOpen", 36, 40, [](PictureCanvas& c) { MusicBoxPicture(c, true); }},
      {"Obj_P004_MusicBoxKey", 12, 12, KeyPicture},
      {"Obj_P004_Stove", 70, 38, StovePicture},
      {"Obj_P004_StoveKnobOff", 14, 14, [](PictureCanvas& c) { KnobPicture(c, false); }},
      {"Obj_P004_StoveKnobOn", 14, 14, [](PictureCanvas& c) { KnobPicture(c, true); }},
      {"Obj_P004_StoveFlame", 56, 12, FlamePicture},
      {"Obj_P004_GrassTuftLeft", 40, 30, [](PictureCanvas& c) { TuftPicture(c, false); }},
      {"Obj_P004_GrassTuftRight", 40, 30, [](PictureCanvas& c) { TuftPicture(c, true); }},
      {"Obj_P004_GrassHole", 40, 16, HolePicture},
      {"Obj_P004_SwingFrame", 90, 100, SwingFramePicture},
      {"Obj_P004_SwingSeat", 40, 70, SwingSeatPicture},
      {"Obj_P004_FloatingRack", 60, 80, RackPicture},
      {"Food_P004_Corn", 36, 16, CornPicture},
  };
  const Color32 dark[] = {Color32(70, 60, 55, 255), Color32(60, 55, 75, 255), Color32(55, 70, 60, 255)};
  // The colour is captured by value because the array is local and the lambda runs only after Pics
  // has returned. The array holds three colours, so the loop may not go beyond 3 without another
  // one.
  for (int n = 1; n <= 3; ++n)
    pics.push_back({fmt::format("Food_P004_DarkFood{:03d}", n), 30, 40, [c = dark[n - 1]](PictureCanvas& p) { CupPicture(p, c); }});
  for (int w = 1; w <= 2; ++w)
    pics.push_back({fmt::format("Obj_P004_WeatherBall{:03d}", w), 34, 34, [w](PictureCanvas& c) { WeatherBallPicture(c, w); }});
  for (int n = 1; n <= kBallKinds; ++n) {
    // The two colours lie four places apart in a ring of ten, so a ball never gets the same entry
    // twice. Ball 1 takes entries 0 and 4, red and pink; ball 7 takes entries 6 and 0; from ball
    // 11 on the pairs come round again.
    const Color32 a = kBallColours[(n - 1) % 10], b = kBallColours[(n + 3) % 10];
    pics.push_back({fmt::format("Obj_P004_SeagullBall{:03d}", n), 30, 30, [a, b](PictureCanvas& c) { BallPicture(c, a, b); }});
  }
  return pics;
}

// ---- Templates: every object's origin is at its feet ---------------------------------------------

json Sounds() { return Node("Sounds", 0, 0.3f, json::array()); }

// Shows the pattern of the standing objects: the root carries the object and its behaviour, "Body"
// its main slot and tap box, "Sprite" the picture raised by half its height so that it rests on
// the origin. The 90 high picture therefore sits at 0.45. The particle point at (0.24, 0.84) falls
// on the small button at the camera's top right.
json PolaroidTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_Polaroid"));
  return Node("Obj_P004_Polaroid", 0, 0,
              json::array({object, Comp("P004.CustomActionPolaroid", {{"soundEventName", "P004Garden_Camera"}})}),
              json::array({Node("Body", 0, 0.62f, json::array({Box(0.66f, 0.4f), Slot(0, 0, true)})),
                           Node("Sprite", 0, 0.45f, json::array({Sprite(Texture("Obj_P004_Polaroid"), 8)})),
                           Node("ParticlePoint", 0.24f, 0.84f, json::array()), Sounds()}));
}

json PhotoTemplate() {
  json object = Object("Photo", ObjectPath("Obj_P004_Photo"));
  // A photo can be dragged but has no "hold" entry, unlike the balls, the gift and the foods.
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  // The paths and names here point at the nodes built below: "Main/Picture" is the empty renderer
  // that receives the photo, and "Main" is the node with the slot. Renaming a node breaks the link
  // without any error while the files are built.
  const json photo = Comp("P004.CustomActionPhoto",
                          {{"photoSp", "Main/Picture"}, {"FolderPath", "P004"}, {"pWidth", 44}, {"pHeight", 32}, {"mainSlot", "Main"}});
  json main = Node("Main", 0, 0.23f, json::array({Box(0.5f, 0.46f), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_Photo"), 12)})),
                                Node("Picture", 0, 0.04f, json::array({EmptySprite(13)}))}));
  // Lists are wrapped in json::array on purpose. In nlohmann json, bare braces around pairs led by
  // a string become an object, and braces around a single value can be taken for that value
  // itself.
  return Node("Obj_P004_Photo", 0, 0, json::array({object, photo}), json::array({main}));
}

// The layers make the photo appear behind the frame: the window's backing is drawn at 6, the photo
// at 7 and the frame, with its transparent opening, at 8. "Container" takes the photo that is put
// in, and "Picture/Photo" is the separate renderer that the frame's component is told to use for
// showing it.
json FrameTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_PhotoFrame"));
  const json frame = Comp("P004.CustomActionPhotoFrame", {{"container", "Container"}, {"photoSp", "Picture/Photo"}, {"pWidth", 80}, {"pHeight", 60}});
  json container = Node("Container", 0, 0.86f, json::array({Box(0.8f, 0.6f), Slot(kPlaceTag, 2)}));
  return Node("Obj_P004_PhotoFrame", 0, 0, json::array({object, frame}),
              json::array({Node("Body", 0, 0.65f, json::array({Box(1.08f, 1.3f), Slot(0, 0, true)})), container,
                           Node("Picture", 0, 0.86f, json::array({Sprite(Texture("Obj_P004_PhotoFrameWindow"), 6)}),
                                json::array({Node("Photo", 0, 0, json::array({EmptySprite(7)}))})),
                           Node("Sprite", 0, 0.65f, json::array({Sprite(Texture("Obj_P004_PhotoFrame"), 8)})), Sounds()}));
}

json SeagullTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_Seagull"));
  // Ties the bird to the rest of the garden by name: the child nodes for the skeleton and for the
  // place of the balls, the two balls that Records puts into the store, and the feather effect
  // that Files writes under this very path.
  const json gull = Comp("P004.CustomActionSeagull", {{"skeletonAnimation", "Bird"},
                                                      {"ballObjPoint", "BallPoint"},
                                                      {"soundEventName", "P004Garden_Seagull"},
                                                      {"RandmX", {{"x", -120}, {"y", 120}}},
                                                      {"RandmY", {{"x", 0}, {"y", 100}}},
                                                      {"GetsoundEventName", "P004Garden_Ball"},
                                                      {"SortList", json::array({"Obj_P004_GiftBall", "Obj_P004_BeachBall"})},
                                                      {"parpath", std::string(kParticles) + "P004Garden/P004_Feather.prefab"}});
  // Spine's SkeletonAnimation draws through a mesh, so the filter and the renderer have to be on
  // the same node. Order 10 sets the bird before its post, which is drawn at 6.
  json bird = Node("Bird", 0, 0.78f,
                   json::array({{{"type", "MeshFilter"}},
                                {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 10}}}},
                                {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kSeagullSkeleton}}}}}));
  // Records names this node as the slot of the two preset balls, so "BallsContainer" has to be the
  // same there.
  json store = Node("BallsContainer", 0, 0.3f, json::array({Box(0.3f, 0.3f), Slot(kPlaceTag, -1)}));
  return Node("Obj_P004_Seagull", 0, 0, json::array({object, gull}),
              json::array({Node("Body", 0, 1.1f, json::array({Box(0.8f, 0.7f), Slot(0, 0, true)})), bird,
                           Node("Post", 0, 0.4f, json::array({Sprite(Texture("Obj_P004_SeagullPost"), 6)})), store,
                           Node("BallPoint", -0.9f, 0.3f, json::array()), Sounds()}));
}

// A ball to carry and throw: its main slot "Main" with its picture and its tap.
json BallTemplate(const std::string& name, const std::string& path, const std::string& gift) {
  // The path and the name are given separately because the numbered balls live in a folder of
  // their own. The name picks the texture and the root node, and the path has to be the one under
  // which Files stores the result.
  json object = Object("SeagullBall", path);
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  // The click sound follows the gift: a ball that is given a gift prefab gets the sound's name,
  // and a ball without one gets an empty name.
  json click = Comp("P004.ClickSlotSeagullBall", {{"giftPrefab", gift}, {"clickSound", gift.empty() ? "" : "P004Garden_Ball"}});
  json main = Node("Main", 0, 0.15f, json::array({Box(0.3f, 0.3f), Slot(0, 0, true), click}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(name), 12)}))}));
  return Node(name, 0, 0, json::array({object}), json::array({main, Sounds()}));
}

json GiftTemplate() {
  json object = Object("Gift", ObjectPath("Obj_P004_Gift"));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  json main = Node("Main", 0, 0.25f, json::array({Box(0.5f, 0.5f), Slot(0, 1, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_Gift"), 12)}))}));
  return Node("Obj_P004_Gift", 0, 0, json::array({object}), json::array({main, Sounds()}));
}

// A weather ball on its stand; its name's third piece is its weather.
std::string WeatherBallName(int weather) { return fmt::format("Obj_P004_{:03d}_WeatherBall", weather); }

// The number stands in the middle of the object's name but at the end of its picture's name:
// weather 2 is "Obj_P004_002_WeatherBall" with the texture "Obj_P004_WeatherBall002". The ball has
// its own slot and box apart from the stand's main slot, so the two can be told apart by a tap.
json WeatherBallTemplate(int weather) {
  const std::string name = WeatherBallName(weather);
  const json object = Object("Building", ObjectPath(name));
  json ball = Node("Ball", 0, 0.55f, json::array({Box(0.34f, 0.34f), Slot(0, 0)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(fmt::format("Obj_P004_WeatherBall{:03d}", weather)), 12)}))}));
  return Node(name, 0, 0, json::array({object, Comp("P004.CustomActionParticleBall", {{"scaleInInterval", 1.5}})}),
              json::array({Node("Body", 0, 0.2f, json::array({Box(0.3f, 0.4f), Slot(0, 0, true)})),
                           Node("Stand", 0, 0.2f, json::array({Sprite(Texture("Obj_P004_WeatherStand"), 8)})), ball, Sounds()}));
}

// The garden's weather: one effect at a time over the garden, high in its sky.
json WeatherTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_Weather"));
  return Node("Obj_P004_Weather", 0, 0, json::array({object, Comp("GlobalParticle", json::object())}),
              json::array({Node("Body", 0, 0, json::array({Slot(0, 0, true)}))}));
}

// A stream of dots, `count` a second, that goes on while it is shown.
TemplateNodes::Dots Stream(Color32 colour, int count, float size, float speed, float gravity, int order) {
  // Sets the fields of a lasting effect, with loop among them. The five-argument Effect below
  // leaves size, loop and order at the defaults of Dots. Negative gravity makes the dots rise,
  // which the steam and the music notes use, and positive gravity makes them fall.
  TemplateNodes::Dots dots{colour};
  dots.count = count;
  dots.size = size;
  dots.speed = speed;
  dots.gravity = gravity;
  dots.loop = true;
  dots.order = order;
  return dots;
}

// A weather of the garden: a stream of dots from high above that falls over the view.
std::string WeatherEffect(const std::string& name, Color32 colour, float size, float gravity) {
  // Order 90 lies above the other orders set here, where sprites go up to 18, steam has 40 and
  // notes have 45, so the weather falls in front of the whole garden.
  return SnowParkNodes::Effect(name, Stream(colour, 40, size, 2.2f, gravity, 90));
}

// ---- The drink machine -------------------------------------------------------------------------

std::string FoodPath(const std::string& folder, const std::string& name) { return PrefabPath(folder, name); }

// Something to carry: an ingredient or a drink, its main slot "Main" with its picture.
json FoodTemplate(const std::string& folder, const std::string& name, float w, float h) {
  // The caller gives the size in world units, and it has to fit the picture: 0.3 by 0.4 for a 30 x
  // 40 cup. Half the height is used as the offset, so the thing stands on its lower edge when put
  // down.
  json object = Object("Food", FoodPath(folder, name));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  json main = Node("Main", 0, h / 2, json::array({Box(w, h), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(name), 12)}))}));
  return Node(name, 0, 0, json::array({object}), json::array({main, Sounds()}));
}

// The depth of the machine comes from the draw orders: its body lies at -5, the foods bring their
// own sprites at 12, and the door and the button are at 14. What is put inside thus shows before
// the body and behind the glass.
json DrinkMachineTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_DrinkMachine"));
  const json machine = Comp("P004.CustomActionDrinkMachine", {{"runningSoundEventName", "P004Garden_DrinkRun"},
                                                               {"successSoundEventName", "P004Garden_DrinkSuccess"},
                                                               {"failSoundEventName", "P004Garden_DrinkFail"},
                                                               {"soundsTF", "Sounds"},
                                                               {"animation", "Skeleton"}});
  json skeleton = Node("Skeleton", 0, 0.6f,
                       json::array({{{"type", "MeshFilter"}},
                                    {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", -5}}}},
                                    {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kMachineSkeleton}}}}}));
  // Index 0 is "Open", so the machine starts with its door up, and "Close" is built hidden to
  // agree with it. The shut door has its centre at 0.48 and covers the window from 0.20 to 0.76;
  // the open one is moved up by 0.25.
  json door = Node("Door", 0, 0.48f,
                   json::array({Comp("SwitchActiveChild", {{"currentIndex", 0}})}),
                   json::array({Node("Open", 0, 0.25f, json::array({Sprite(Texture("Obj_P004_DrinkDoorOpen"), 14)})),
                                Node("Close", 0, 0, json::array({Sprite(Texture("Obj_P004_DrinkDoorClose"), 14)}), json::array(), false)}));
  // Collider and slot are put in front of the switch, giving the same order of components as the
  // other slot nodes. The box reaches from 0.73 to 0.93 above the feet, clear of the container's
  // box, which ends at 0.5.
  door["components"].insert(door["components"].begin(), json{{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 0.66}, {"y", 0.2}}}, {"offset", {{"x", 0}, {"y", 0.35}}}}}});
  door["components"].insert(door["components"].begin() + 1, Slot(0, 0));
  json container = Node("Container", 0, 0.3f, json::array({Box(0.6f, 0.4f), Slot(kPlaceTag, -1)}));
  // Index 1 is the slot, since the node was built as box and then slot. Another component placed
  // before it would send these fields to the wrong one.
  container["components"][1]["fields"]["_placeCollider"] = "Container";
  container["components"][1]["fields"]["_slotType"] = 1;
  return Node("Obj_P004_DrinkMachine", 0, 0, json::array({object, machine}),
              json::array({Node("Body", 0, 0.6f, json::array({Box(0.9f, 1.2f), Slot(0, 0, true)})), skeleton, container, door,
                           Node("Button", 0.3f, 1.02f, json::array({Box(0.24f, 0.24f), Slot(0, 0), Sprite(Texture("Obj_P004_DrinkButton"), 14)})),
                           Node("ParticlePoint", 0, 0.5f, json::array()), Sounds()}));
}

// The machine's skeleton: its body, which squeezes while it runs, hops on a drink and sags on a
// failed mix.
constexpr int kMachineW = 90 * 3, kMachineH = 120 * 3;

// One region covers the whole page, and the names carry the link from region to attachment to slot
// to bone. At 300 pixels a unit, 270 x 360 pixels become 0.9 by 1.2, the size of the machine's
// main box. The region is centred on its bone, which is why the "Skeleton" node sits at 0.6.
std::string MachineSkeleton() {
  const json atlas = {{"pages", json::array({{{"name", "P004DrinkMachine.png"}, {"texture", kMachinePage}, {"width", kMachineW}, {"height", kMachineH}}})},
                      {"regions", json::array({{{"name", "body"}, {"page", "P004DrinkMachine.png"}, {"x", 0}, {"y", 0}, {"width", kMachineW}, {"height", kMachineH}}})}};
  // Makes evenly spaced keys from a list of values. For "scale" the value is the height and the
  // width is its inverse, so the area stays the same: 0.94 makes the body about 1.064 wide. For
  // any other field the value is a shift in y, counted in skeleton pixels.
  auto keys = [](std::initializer_list<float> values, float step, const char* field) {
    json k = json::array();
    int i = 0;
    for (float v : values) {
      json key = {{"time", step * i++}};
      if (std::string(field) == "scale") {
        key["x"] = 1.0f / v;
        key["y"] = v;
      } else {
        key["x"] = 0;
        key["y"] = v;
      }
      k.push_back(key);
    }
    return k;
  };
  // The four animations begin and end in the rest pose, so one can follow another without a jump.
  // Six keys at steps of 0.12 make "aniStart" last 0.6 seconds, and the hop of 24 pixels in
  // "aniSuccessOpen" is 0.08 of a world unit.
  const json close = {{"bones", {{"body", {{"scale", keys({1.0f, 0.94f, 1.0f}, 0.15f, "scale")}}}}}};
  const json start = {{"bones", {{"body", {{"scale", keys({1.0f, 0.95f, 1.04f, 0.95f, 1.04f, 1.0f}, 0.12f, "scale")}}}}}};
  const json success = {{"bones", {{"body", {{"translate", keys({0, 24, 0}, 0.2f, "translate")}}}}}};
  const json fail = {{"bones", {{"body", {{"scale", keys({1.0f, 0.9f, 1.0f}, 0.25f, "scale")}}}}}};
  const json region = {{"width", kMachineW}, {"height", kMachineH}};
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{"body", region}}}}}}})},
      {"animations", {{"aniClose", close}, {"aniStart", start}, {"aniSuccessOpen", success}, {"aniFailOpen", fail}}}};
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 300.0f}}.dump(2) + "\n";
}

// ---- The seagull's skeleton: a bird that bobs and flaps -----------------------------------------

constexpr int kGullW = 90 * 3, kGullH = 80 * 3;
// The product of 100 drawing units and kWorld; the page and this scale have to change together or
// the bird no longer fits its tap box and its post.
constexpr float kGullPixels = 300.0f;

std::string SeagullSkeleton() {
  const json atlas = {{"pages", json::array({{{"name", "P004Seagull.png"}, {"texture", kSeagullPage}, {"width", kGullW}, {"height", kGullH}}})},
                      {"regions", json::array({{{"name", "bird"}, {"page", "P004Seagull.png"}, {"x", 0}, {"y", 0}, {"width", kGullW}, {"height", kGullH}}})}};
  json turn = json::array(), lift = json::array();
  const float angles[] = {0, -8, 6, -8, 0};
  const float heights[] = {0, 30, 10, 30, 0};
  // Five keys at steps of 0.15 give a click animation of 0.6 seconds that starts and ends at rest.
  // The highest lift, 30 pixels, is 0.1 of a world unit.
  for (int i = 0; i < 5; ++i) {
    turn.push_back({{"time", i * 0.15}, {"angle", angles[i]}});
    lift.push_back({{"time", i * 0.15}, {"x", 0}, {"y", heights[i]}});
  }
  // Raises the picture so that the feet lie 30 pixels below the bone: the centre is at 240 / 2 -
  // 30 = 90, and half the height is 120. With the "Bird" node at 0.78 the feet come to 0.68, a
  // little below the top of the 0.8 high post, so the legs overlap it.
  const json region = {{"width", kGullW}, {"height", kGullH}, {"y", kGullH / 2 - 30}};
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "bird"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "bird"}, {"bone", "bird"}, {"attachment", "bird"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"bird", {{"bird", region}}}}}}})},
      {"animations", {{"aniClick", {{"bones", {{"bird", {{"rotate", turn}, {"translate", lift}}}}}}}}}};
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kGullPixels}}.dump(2) + "\n";
}


// ---- The drink locker: its screen of mixes and its booklet of recipe pages --------------------

constexpr const char* kMixThree = "DrinkMix_1+1+1";
// The mix names count the ingredients, and they serve both as file names and as root names. Files
// has to pass as many positions to MixLayout as the name has ones.
constexpr const char* kMixTwo = "DrinkMix_1+1";
// Sets the page count, the list of page paths and the number of parked templates at once. The
// pictures are separate rows in Pics, so one more page also needs a "DrinkPage" picture there.
constexpr int kPages = 3;
// The screen's mixes are drawn at half size: a slide moves them by a unit of the screen's own, half a
// unit of the world, so that the leaving mix and the coming one both show on the way.
constexpr float kScreenScale = 0.5f;
// The depth of a toy's slots in front of its main slot, so that a tap on them finds them first.
constexpr float kPartZ = -0.02f;
// A little more than the 0.44 of a page picture. The next page's left edge lies at 0.5 - 0.22 =
// 0.28, outside the mask that ends at 0.22, so a resting booklet shows one page.
constexpr float kPageWidth = 0.5f;

// Works on its own copy and hands it back, so calls can be nested in a list of children. It
// replaces any scale the node had; it does not multiply the two.
json Scaled(json node, float scale) {
  node["transform"]["localScale"] = {{"x", scale}, {"y", scale}, {"z", 1}};
  return node;
}

// A screen layout of a mix: its ingredients ("Part", in order) with a plus between them, an equals
// sign and the drink ("Product"); the pictures come from the mix. Laid out in the screen's own
// units (see kScreenScale), the x of the parts given on the screen.
json MixLayout(const std::string& name, const std::vector<float>& parts, float scale) {
  // The inverse of the scale on the locker's "Screen" node, here 2. Positions and sizes are
  // multiplied by it and shrink back when the layout hangs below that node, so the numbers given
  // by the caller are the ones seen on the screen.
  const float k = 1.0f / kScreenScale;
  json children = json::array();
  for (size_t i = 0; i < parts.size(); ++i) {
    children.push_back(Scaled(Node("Part", parts[i] * k, 0, json::array({EmptySprite(8)})), scale * k));
    // A plus goes halfway between two parts, and the equals sign goes 42 percent of the way from
    // the last part to 0.33. With parts at -0.26, -0.08 and 0.1 the signs stand at -0.17, 0.01 and
    // about 0.197, before the drink at 0.27. Comparing i + 1 with the size avoids subtracting from
    // an unsigned number.
    const float sign = i + 1 < parts.size() ? (parts[i] + parts[i + 1]) / 2 : parts[i] + (0.33f - parts[i]) * 0.42f;
    children.push_back(Scaled(Node(i + 1 < parts.size() ? "Plus" : "Equals", sign * k, 0,
                                   json::array({Sprite(Texture(i + 1 < parts.size() ? "Obj_P004_MixPlus" : "Obj_P004_MixEquals"), 8)})),
                              k));
  }
  children.push_back(Scaled(Node("Product", 0.27f * k, 0, json::array({EmptySprite(8)})), scale * k));
  return Node(name, 0, 0, json::array(), children);
}

std::string PageName(int n) { return fmt::format("DrinkPage_{:03d}", n); }

// A recipe page, seen only inside the booklet's window.
json PageTemplate(int n) {
  // The texture's name has no underscore before the number, while the node's name from PageName
  // has one: "Obj_P004_DrinkPage001" and "DrinkPage_001".
  json sprite = Sprite(Texture(fmt::format("Obj_P004_DrinkPage{:03d}", n)), 8);
  sprite["fields"]["maskInteraction"] = 1;
  return Node(PageName(n), 0, 0, json::array({Comp("P004.DrinkPageItem", json::object())}),
              json::array({Node("Sprite", 0, 0, json::array({sprite}))}));
}

// Screen and booklet work the same way: a fixed node with a sprite mask, and contents that are
// brought in and move behind it. "Screen" is empty here, and the pages exist as templates below a
// separate node, named to the controller by their paths.
json DrinkLockerTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_DrinkLocker"));
  json pageList = json::array();
  // These paths start at the parked node's name, so "PageTemplates" and PageName have to match
  // what is built for it further down.
  for (int n = 1; n <= kPages; ++n) pageList.push_back("PageTemplates/" + PageName(n));
  const json locker = Comp("P004.CustomActionDrinkLocker", {{"pageController", "Booklet"}, {"BlackList", json::array()}, {"screenScrollInterval", 30}});
  json screen = Node("DrinkScreen", 0, 1.02f,
                     json::array({Box(0.68f, 0.48f), Slot(0, 0), Sprite(Texture("Obj_P004_DrinkScreen"), 7),
                                  Comp("SpriteMask", {{"sprite", Texture("Obj_P004_DrinkScreenMask")}})}),
                     json::array({Scaled(Node("Screen", 0, 0, json::array()), kScreenScale)}), true, kPartZ);
  // The four arrow buttons differ in name, place, size and picture only. They sit slightly in
  // front through kPartZ, because they lie inside the box of the locker's main slot, which would
  // otherwise compete for the same tap.
  auto button = [](const char* name, float x, float y, float w, float h, const std::string& picture) {
    return Node(name, x, y, json::array({Box(w, h), Slot(0, 0)}), json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(picture), 9)}))}), true,
                kPartZ);
  };
  json booklet = Node("Booklet", 0, 0.38f,
                      json::array({Comp("P004.DrinkPageController", {{"pageCount", kPages}, {"pageWidth", kPageWidth}, {"drinkPagePrefabs", pageList}}),
                                   Comp("SpriteMask", {{"sprite", Texture("Obj_P004_DrinkPageMask")}})}));
  json pages = json::array();
  for (int n = 1; n <= kPages; ++n) pages.push_back(PageTemplate(n));
  // The pages the booklet copies, parked far away (and drawn only inside a mask).
  json parked = Node("PageTemplates", -1000, 0, json::array(), pages);
  return Node("Obj_P004_DrinkLocker", 0, 0, json::array({object, locker}),
              json::array({Node("Body", 0, 0.68f, json::array({Box(0.84f, 1.36f), Slot(0, 0, true), Sprite(Texture("Obj_P004_DrinkLocker"), 6)})),
                           screen, button("ScreenLeftBtn", -0.22f, 0.68f, 0.18f, 0.14f, "Obj_P004_ScreenArrowLeft"),
                           button("ScreenRightBtn", 0.22f, 0.68f, 0.18f, 0.14f, "Obj_P004_ScreenArrowRight"), booklet,
                           button("LeftBtn", -0.32f, 0.38f, 0.14f, 0.24f, "Obj_P004_PageButtonLeft"),
                           button("RightBtn", 0.32f, 0.38f, 0.14f, 0.24f, "Obj_P004_PageButtonRight"), parked, Sounds()}));
}

// ---- The small toys -----------------------------------------------------------------------------

// A look of a switch that is itself a slot: a tap on it steps the switch at `switchAt` and sends
// the object's own components `message` (with `argument` when set).
json TappableLook(const std::string& name, float x, float y, float w, float h, const std::string& switchAt, json pictures,
                  const std::string& message, std::optional<bool> argument, bool shown) {
  // The tap has two effects from two components: the slot's click list sends the message, and the
  // switch component moves on to the next look. Since the slot belongs to the look, the message
  // always fits the state that was showing when it was tapped.
  json slot = Slot(0, 0);
  json call = {{"target", ""}, {"methodName", message}};
  // Asks whether an argument was given, not whether it is true. The grill's "On" look passes
  // false, and that false has to be written.
  if (argument) call["boolArgument"] = *argument;
  slot["fields"]["_onClick"] = {{"persistentCalls", json::array({call})}};
  return Node(name, x, y, json::array({Box(w, h), slot, Comp("ClickSlotToSwitchActiveChild", {{"switchActiveChild", switchAt}, {"clickDelay", 0.3}})}),
              std::move(pictures), shown);
}

// The music box on the drink locker: a tap opens its lid, which plays its tune with its notes; a
// tap on the open box's key changes the notes; a tap on the open box shuts it and stops them.
json MusicBoxTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_MusicBox"));
  // The key is a child of the open look, so it can be tapped only while the lid is up. It overlaps
  // the edge of the open box, from 0.13 to 0.27 against a half width of 0.18, and its own kPartZ
  // on top of the lid's puts it in front of the box, where a tap would shut the lid.
  json key = Node("Key", 0.2f, 0.1f, json::array({Box(0.14f, 0.14f), Slot(0, 0), Sprite(Texture("Obj_P004_MusicBoxKey"), 11)}), json::array(), true, kPartZ);
  key["components"][1]["fields"]["_onClick"] = {{"persistentCalls", json::array({{{"target", ""}, {"methodName", "PlayParticle2"}}})}};
  // Hangs on the open look's sprite node, so the tune starts when the switch shows that look; no
  // separate call to play it is needed.
  const json tune = Comp("PlaySoundOnEnable", {{"soundEventNamePlayOnEnable", "P102_MusicBox"}, {"soundsTF", "Sounds"}, {"stopSelf", true}});
  json lid = Node("Lid", 0, 0, json::array({Comp("SwitchActiveChild", {{"currentIndex", 0}})}),
                  json::array({TappableLook("Close", 0, 0.2f, 0.36f, 0.4f, "Lid",
                                            json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_MusicBoxClose"), 10)}))}),
                                            "PlayParticle1", std::nullopt, true),
                               TappableLook("Open", 0, 0.2f, 0.36f, 0.4f, "Lid",
                                            json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_MusicBoxOpen"), 10), tune})), key}),
                                            "StopParticle", std::nullopt, false)}),
                  true, kPartZ);
  return Node("Obj_P004_MusicBox", 0, 0, json::array({object, Comp("P004.CustomActionMusicBox", json::object())}),
              json::array({Node("Body", 0, 0.2f, json::array({Box(0.36f, 0.4f), Slot(0, 0, true)})), lid,
                           Node("ParticlePoint", 0, 0.45f, json::array()), Sounds()}));
}

// The grill in front of the drink locker: its knob switches its fire on and off; with food on it
// while the fire burns it steams and sizzles.
json StoveTemplate() {
  // The grill's component finds its steam and its sounds by the node names given here. The steam
  // node is built hidden, so a new grill shows none until that component turns it on.
  const json object = Object("Building", ObjectPath("Obj_P004_Stove"));
  const json stove = Comp("P004.CustomActionStove", {{"steamParTF", "Steam"}, {"soundsTF", "Sounds"}, {"soundEventName", "P004Garden_Sizzle"}});
  // The box is shifted up by 0.07, so it spans 0.36 to 0.50 and lies around the top of the 0.38
  // high grill, where the food rests.
  json container = Node("Container", 0, 0.36f, json::array({Box(0.62f, 0.14f, 0, 0.07f), Slot(kPlaceTag, 2)}), json::array(), true, kPartZ);
  container["components"][1]["fields"]["_slotType"] = 1;
  const json off = json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_StoveKnobOff"), 18)}))});
  // The flame belongs to the "On" look and so goes with the fire. Its offset of -0.27 cancels the
  // knob's place at 0.27 and centres it under the grill, and order 17 puts it between the grill at
  // 16 and the knob at 18.
  const json on = json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_StoveKnobOn"), 18)})),
                               Node("Flame", -0.27f, 0.2f, json::array({Sprite(Texture("Obj_P004_StoveFlame"), 17)}))});
  // Each look sends the state that the tap leads to: "Off" sends true because the fire is then on,
  // and "On" sends false. The tap boxes are 0.2 wide around a 0.14 knob, which makes the small
  // target easier to hit.
  json light = Node("Light", 0.27f, 0.14f, json::array({Slot(0, 0), Comp("SwitchActiveChild", {{"currentIndex", 0}})}),
                    json::array({TappableLook("Off", 0, 0, 0.2f, 0.2f, "Light", off, "ChangeSteamParticle", true, true),
                                 TappableLook("On", 0, 0, 0.2f, 0.2f, "Light", on, "ChangeSteamParticle", false, false)}),
                    true, kPartZ);
  const TemplateNodes::Dots steam = Stream(Color32(250, 250, 250, 235), 20, 0.12f, 0.25f, -0.35f, 40);
  return Node("Obj_P004_Stove", 0, 0, json::array({object, stove}),
              json::array({Node("Body", 0, 0.19f, json::array({Box(0.7f, 0.38f), Slot(0, 0, true), Sprite(Texture("Obj_P004_Stove"), 16)})),
                           container, light, Node("Steam", 0, 0.5f, TemplateNodes::ParticleDots(steam), json::array(), false), Sounds()}));
}

// The grass patch in front of the photo frame: a tap parts its two tufts, which glide aside and
// show the hollow they hide, where something can be put; another tap closes them over it.
json GrassTemplate() {
  // The looks of this switch are empty nodes: they hold only the state, open or closed, and the
  // grass component gets the switch and moves the tufts. The click delay of 1.2, against 0.3 for
  // the other toys, leaves time for the glide.
  json object = Object("Building", ObjectPath("Obj_P004_Grass"));
  json body = Node("Body", 0, 0.15f, json::array({Box(0.8f, 0.3f), Slot(0, 0, true), Comp("ClickSlotToSwitchActiveChild", {{"switchActiveChild", "Looks"}, {"clickDelay", 1.2}})}));
  json looks = Node("Looks", 0, 0, json::array({Comp("SwitchActiveChild", {{"currentIndex", 0}})}),
                    json::array({Node("Close", 0, 0, json::array()), Node("Open", 0, 0, json::array(), json::array(), false)}));
  json hollow = Node("Container", 0, 0.08f, json::array({Box(0.36f, 0.16f), Slot(kPlaceTag, 1), Sprite(Texture("Obj_P004_GrassHole"), 15)}));
  json infos = json::array();
  json tufts = json::array();
  // A tuft node stands at its open place, and a separate point marks the closed one. Tufts are 0.4
  // wide: closed at -0.1 and 0.1 they cover -0.3 to 0.3 and so the whole 0.4 wide hollow; open at
  // -0.3 and 0.3 they leave -0.1 to 0.1 free.
  for (auto [name, open, closed] : {std::tuple{"Left", -0.3f, -0.1f}, std::tuple{"Right", 0.3f, 0.1f}}) {
    tufts.push_back(Node(std::string("Tuft") + name, open, 0.15f, json::array({Sprite(Texture(std::string("Obj_P004_GrassTuft") + name), 17)})));
    tufts.push_back(Node(std::string("ClosePoint") + name, closed, 0.15f, json::array()));
    infos.push_back({{"grass", std::string("Tuft") + name}, {"closePoint", std::string("ClosePoint") + name}});
  }
  json children = json::array({body, looks, hollow});
  // The nodes are moved out of the list, which is not used again. The entries in infos hold names
  // only, so they stay good.
  for (json& t : tufts) children.push_back(std::move(t));
  children.push_back(Sounds());
  return Node("Obj_P004_Grass", 0, 0, json::array({object, Comp("P004.CustomActionInteractiveGrass", {{"swithcer", "Looks"}, {"grassInfos", infos}})}),
              children);
}

// The swing behind the garden: it hangs still, and swings while a thing or a doll is on it.
json SwingTemplate() {
  // The swing is shown by two looks that hold copies of the same seat. The switch node sits at
  // 0.92, on the frame's beam, and acts as the point of suspension for both.
  const json object = Object("Building", ObjectPath("Obj_P004_Swing"));
  const json seat = json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_SwingSeat"), 3)}))});
  // The open seat is the hanging one turned by 16 degrees about that point. Its centre hangs 0.35
  // below, so it moves to 0.35 * sin 16 = 0.10 sideways and 0.35 * cos 16 = 0.34 down, close to
  // the values used here. A new angle needs a new offset, or the ropes leave the beam.
  json looks = Node("Switcher", 0, 0.92f, json::array({Comp("SwitchActiveChild", {{"currentIndex", 0}})}),
                    json::array({Node("Close", 0, 0, json::array(), json::array({Node("Seat", 0, -0.35f, json::array(), seat)})),
                                 Node("Open", 0, 0, json::array(), json::array({Node("Seat", 0.1f, -0.33f, json::array(), seat, true, 0, 16)}), false)}));
  json container = Node("Container", 0, 0.28f, json::array({Box(0.5f, 0.24f, 0, 0.08f), Slot(kPlaceTag, 1)}), json::array(), true, kPartZ);
  // A second slot at the same seat under another tag, so dolls and things are kept apart. Both
  // boxes are shifted upwards to catch what is dropped above the seat.
  json human = Node("HumanContainer", 0, 0.28f, json::array({Box(0.4f, 0.3f, 0, 0.1f), Slot(20, 1)}), json::array(), true, kPartZ);
  return Node("Obj_P004_Swing", 0, 0, json::array({object, Comp("P004.CustomActionSwing", {{"switcher", "Switcher"}})}),
              json::array({Node("Body", 0, 0.5f, json::array({Box(0.9f, 1.0f), Slot(0, 0, true), Sprite(Texture("Obj_P004_SwingFrame"), 2)})), looks,
                           container, human, Sounds()}));
}

// The floating rack above the weather balls: a shelf on balloons; what a thing put on it carries
// falls off.
json FloatingRackTemplate() {
  // The shelf's top edge is 0.14 above the feet, as it is drawn 66 units down in an 80 high
  // picture. The container's box goes from 0.06 to 0.18 and so lies around that edge.
  const json object = Object("Building", ObjectPath("Obj_P004_FloatingRack"));
  // One thing at a time: what the thing put on it sheds falls past it onto the snow.
  json container = Node("Container", 0, 0.06f, json::array({Box(0.56f, 0.12f, 0, 0.06f), Slot(kPlaceTag, 1)}), json::array(), true, kPartZ);
  container["components"][1]["fields"]["_slotType"] = 1;
  return Node("Obj_P004_FloatingRack", 0, 0, json::array({object, Comp("P004.CustomActionAfterPlaceFloatingRack", json::object())}),
              json::array({Node("Body", 0, 0.4f, json::array({Box(0.6f, 0.8f), Slot(0, 0, true), Sprite(Texture("Obj_P004_FloatingRack"), 2)})),
                           container, Sounds()}));
}

std::string Effect(const std::string& name, Color32 colour, int count, float speed, float gravity) {
  TemplateNodes::Dots dots{colour};
  dots.count = count;
  dots.speed = speed;
  dots.gravity = gravity;
  // The qualified name is needed. Inside this unnamed namespace a plain Effect finds the
  // five-argument function itself, which hides the one brought in by the using directive.
  return SnowParkNodes::Effect(name, dots);
}

}  // namespace

// Builds the whole set in memory, without touching the disk, so the result is the same on each
// call. Paths have to be unique, since DrawAll would write a repeated one over the earlier file.
std::vector<std::pair<std::string, std::string>> ContentGarden::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Pic& p : Pics()) {
    const ContentPictures::Picture picture{Texture(p.name), p.width, p.height, p.draw, kWorld};
    files.push_back({picture.contentPath, ContentPictures::Draw(picture)});
    files.push_back({picture.contentPath + ".meta", ContentPictures::SpriteList(picture)});
  }
  // A skeleton's page gets no ".meta" sprite list, as the atlas inside the skeleton file already
  // says where its region lies. The size has to agree with that atlas.
  files.push_back({kSeagullPage, ContentPictures::Draw({kSeagullPage, 90, 80, SeagullPage, kWorld})});
  files.push_back({kSeagullSkeleton, SeagullSkeleton()});
  files.push_back({ObjectPath("Obj_P004_Polaroid"), Dump(PolaroidTemplate())});
  files.push_back({ObjectPath("Obj_P004_Photo"), Dump(PhotoTemplate())});
  files.push_back({ObjectPath("Obj_P004_PhotoFrame"), Dump(FrameTemplate())});
  files.push_back({ObjectPath("Obj_P004_Seagull"), Dump(SeagullTemplate())});
  files.push_back({ObjectPath("Obj_P004_Gift"), Dump(GiftTemplate())});
  files.push_back({ObjectPath("Obj_P004_GiftBall"), Dump(BallTemplate("Obj_P004_GiftBall", ObjectPath("Obj_P004_GiftBall"), ObjectPath("Obj_P004_Gift")))});
  files.push_back({ObjectPath("Obj_P004_BeachBall"), Dump(BallTemplate("Obj_P004_BeachBall", ObjectPath("Obj_P004_BeachBall"), ""))});
  for (int n = 1; n <= kBallKinds; ++n)
    files.push_back({BallPath(n), Dump(BallTemplate(fmt::format("Obj_P004_SeagullBall{:03d}", n), BallPath(n), ObjectPath("Obj_P004_Gift")))});
  for (int w = 1; w <= 2; ++w) files.push_back({ObjectPath(WeatherBallName(w)), Dump(WeatherBallTemplate(w))});
  files.push_back({kMachinePage, ContentPictures::Draw({kMachinePage, 90, 120, MachinePage, kWorld})});
  files.push_back({kMachineSkeleton, MachineSkeleton()});
  files.push_back({ObjectPath("Obj_P004_DrinkMachine"), Dump(DrinkMachineTemplate())});
  // The size given here is the picture's size in Pics divided by 100, which is why ingredients and
  // drinks have separate loops.
  for (const char* name : {"Food_P004_Apple", "Food_P004_Lemon", "Food_P004_Mint"})
    files.push_back({FoodPath("DrinkOriginal", name), Dump(FoodTemplate("DrinkOriginal", name, 0.3f, 0.3f))});
  for (const std::string name : {"Food_P004_AppleJuice", "Food_P004_MintTea", "Food_P004_DarkFood001", "Food_P004_DarkFood002", "Food_P004_DarkFood003"})
    files.push_back({FoodPath("DrinkFinal", name), Dump(FoodTemplate("DrinkFinal", name, 0.3f, 0.4f))});
  // The name appears twice on such a line, as the file's name and as the effect's root name, and
  // the two are kept the same.
  files.push_back({std::string(kParticles) + "P004Garden/P004_DrinkMachineG.prefab", Effect("P004_DrinkMachineG", kGreen, 24, 1.0f, 0.2f)});
  files.push_back({std::string(kParticles) + "P004Garden/P004_DrinkMachineB.prefab", Effect("P004_DrinkMachineB", kGreyDark, 24, 0.8f, 0.2f)});
  files.push_back({ObjectPath("Obj_P004_Weather"), Dump(WeatherTemplate())});
  files.push_back({std::string(kParticles) + "P004Garden/P004_Sence001.prefab", WeatherEffect("P004_Sence001", kYellow, 0.08f, 0.2f)});
  files.push_back({std::string(kParticles) + "P004Garden/P004_Sence002.prefab", WeatherEffect("P004_Sence002", kBlue, 0.06f, 1.2f)});
  files.push_back({std::string(kParticles) + "P006PetRoom/P006_ChangePic.prefab", Effect("P006_ChangePic", kYellow, 24, 0.9f, 0.1f)});
  files.push_back({std::string(kParticles) + "P004Garden/P004_Feather.prefab", Effect("P004_Feather", kWhite, 10, 0.6f, 0.2f)});
  // The drink locker: the pictures the screen shows are read as packed pictures of the mixes.
  for (const char* name : {"Food_P004_Apple", "Food_P004_Lemon", "Food_P004_Mint", "Food_P004_AppleJuice", "Food_P004_MintTea"})
    files.push_back({std::string(kTextures) + name + ".dyn",
                     json{{"texture", Texture(name)}, {"pixelsPerUnit", 100 * kWorld}}.dump() + "\n"});
  // The positions are places on a screen that is 0.68 wide, so they have to stay within -0.34 and
  // 0.34. Two parts leave more room than three and are drawn a little larger, 0.16 against 0.13.
  files.push_back({std::string(kPrefabs) + kMixThree + ".prefab", Dump(MixLayout(kMixThree, {-0.26f, -0.08f, 0.1f}, 0.13f))});
  files.push_back({std::string(kPrefabs) + kMixTwo + ".prefab", Dump(MixLayout(kMixTwo, {-0.2f, 0.04f}, 0.16f))});
  files.push_back({ObjectPath("Obj_P004_DrinkLocker"), Dump(DrinkLockerTemplate())});
  files.push_back({ObjectPath("Obj_P004_MusicBox"), Dump(MusicBoxTemplate())});
  // The two note effects, numbered for the two messages the music box sends: the lid's
  // "PlayParticle1" and the key's "PlayParticle2". The negative gravity lets the notes float up.
  for (auto [n, colour] : {std::pair{1, kPink}, std::pair{2, kYellow}})
    files.push_back({std::string(kParticles) + fmt::format("P004Garden/P004_MusicBox{:03d}.prefab", n),
                     SnowParkNodes::Effect(fmt::format("P004_MusicBox{:03d}", n), Stream(colour, 6, 0.07f, 0.5f, -0.3f, 45))});
  files.push_back({ObjectPath("Obj_P004_Stove"), Dump(StoveTemplate())});
  files.push_back({FoodPath("Food", "Food_P004_Corn"), Dump(FoodTemplate("Food", "Food_P004_Corn", 0.36f, 0.16f))});
  files.push_back({ObjectPath("Obj_P004_Grass"), Dump(GrassTemplate())});
  files.push_back({ObjectPath("Obj_P004_Swing"), Dump(SwingTemplate())});
  files.push_back({ObjectPath("Obj_P004_FloatingRack"), Dump(FloatingRackTemplate())});
  return files;
}

// Gives the garden's objects their places in the village; the paths come from the same helpers as
// the files, so an entry cannot drift from its prefab. Heights build on each other: the music box
// at 1.86 is the locker's 0.5 plus its height of 1.36, so moving the locker means moving the box
// as well.
std::vector<json> ContentGarden::Records() {
  // Standing on the village's snow, from left to right; the store's balls are the seagull's.
  std::vector<json> records = {Record(ObjectPath("Obj_P004_Polaroid"), "Building", 39.0f, 0.4f, true),
                               Record(ObjectPath("Obj_P004_PhotoFrame"), "Building", 40.9f, 0.35f, true),
                               Record(ObjectPath("Obj_P004_Seagull"), "Building", 43.2f, 0.3f, true),
                               Record(ObjectPath(WeatherBallName(1)), "Building", 38.2f, 0.45f, true),
                               Record(ObjectPath(WeatherBallName(2)), "Building", 38.55f, 0.45f, true),
                               Record(ObjectPath("Obj_P004_Weather"), "Building", 41.2f, 3.4f, true),
                               Record(ObjectPath("Obj_P004_DrinkMachine"), "Building", 44.25f, 0.45f, true),
                               Record(FoodPath("DrinkOriginal", "Food_P004_Apple"), "Food", 43.55f, 0.1f, true),
                               Record(FoodPath("DrinkOriginal", "Food_P004_Lemon"), "Food", 43.9f, 0.05f, true),
                               Record(FoodPath("DrinkOriginal", "Food_P004_Mint"), "Food", 44.6f, 0.05f, true),
                               // Between the camera and the frame the drink locker, its music box on its top and the
                               // grill in front of it; the grass in front of the frame; the swing and the floating
                               // rack further back. The lower row stands clear of the bottom edge of the view, where
                               // the village's swipes begin.
                               Record(ObjectPath("Obj_P004_DrinkLocker"), "Building", 39.86f, 0.5f, true),
                               Record(ObjectPath("Obj_P004_MusicBox"), "Building", 39.86f, 1.86f, true),
                               Record(ObjectPath("Obj_P004_Stove"), "Building", 39.86f, 0.1f, true),
                               Record(ObjectPath("Obj_P004_Grass"), "Building", 40.9f, 0.1f, true),
                               Record(ObjectPath("Obj_P004_Swing"), "Building", 42.05f, 1.25f, true),
                               Record(ObjectPath("Obj_P004_FloatingRack"), "Building", 38.45f, 2.1f, true)};
  // The corn cob lies on the grill.
  json corn = {{"Path", FoodPath("Food", "Food_P004_Corn")}, {"Number", -1}, {"Variety", "Food"}, {"CreatedType", "Preset"}};
  // The cob gets no position of its own but is tied to a slot. The owner's id is made from the
  // grill's prefab path and a suffix, and "Container" has to be the name of the slot node in
  // StoveTemplate.
  corn["BelongSlot"] = {{"ObjId", ObjectPath("Obj_P004_Stove") + "_P102_-1"}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}, {"SlotId", "Container"}};
  records.push_back(corn);
  // The two balls that start in the seagull's store, the same two that its SortList names. They
  // are tied to "BallsContainer" in the way the cob is tied to the grill.
  for (const char* ball : {"Obj_P004_BeachBall", "Obj_P004_GiftBall"}) {
    json r = {{"Path", ObjectPath(ball)}, {"Number", -1}, {"Variety", "SeagullBall"}, {"CreatedType", "Preset"}};
    r["BelongSlot"] = {{"ObjId", ObjectPath("Obj_P004_Seagull") + "_P102_-1"},
                       {"BehaviourType", "Sandbox.SandboxBehaviourPlace"},
                       {"SlotId", "BallsContainer"}};
    records.push_back(r);
  }
  return records;
}

bool ContentGarden::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // The write stands before "&& ok" so that it runs even after a failure: the remaining files are
  // still written, and one failed write is enough to make the result false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
