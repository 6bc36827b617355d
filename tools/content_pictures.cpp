/*
 * Paints a game's backgrounds, toys, buttons and loading icons from plain shapes and writes them
 * out as PNG files. Small drawing functions put ellipses, bars and rectangles on a canvas in
 * drawing units, and since later shapes cover earlier ones, the order of calls inside them
 * matters. A table joins such a function to a path, a size, a scale and sometimes a border.
 * DrawAll puts this table together with those of five other picture classes, renders the entries,
 * and writes a sprite list beside a picture whose scale or border calls for one. A failed file is
 * logged and turns the result false, but the rest are still drawn.
 */
#include "tools/content_pictures.h"

#include <cmath>

#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "tools/doll_ui_pictures.h"
#include "tools/doodling_page_pictures.h"
#include "tools/doodling_pictures.h"
#include "tools/painting_board_pictures.h"
#include "tools/snow_village_light_pictures.h"

namespace {

using engine::Color32;

constexpr const char* kTag = "ContentPictures";

// The palette of the content: soft winter colours.
constexpr Color32 kSky(168, 214, 242, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kSnowShade(214, 228, 240, 255);
constexpr Color32 kIce(150, 200, 230, 255);
constexpr Color32 kGrass(140, 196, 120, 255);
constexpr Color32 kPath(226, 204, 160, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
constexpr Color32 kRed(222, 82, 70, 255);
constexpr Color32 kYellow(250, 206, 80, 255);
constexpr Color32 kGreen(96, 186, 110, 255);
constexpr Color32 kBlue(80, 140, 220, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kWindow(255, 232, 150, 255);
constexpr Color32 kDark(60, 60, 70, 255);
constexpr Color32 kOrange(245, 150, 60, 255);
// Alpha 60 of 255, a little under a quarter, so a shadow only tints what it falls on.
constexpr Color32 kShadow(40, 60, 90, 60);

// The horizon is a reference line, not the top of the hills. With a height of 360 and a horizon of
// 230, the left hill is centred at 266 with a radius of 90, so it rises to 176, and the flat snow
// begins at 266.
void SnowHills(PictureCanvas& c, float horizon) {
  const float w = static_cast<float>(c.Width());
  const float h = static_cast<float>(c.Height());
  c.Ellipse(w * 0.2f, horizon + h * 0.1f, w * 0.45f, h * 0.25f, kSnowShade);
  c.Ellipse(w * 0.8f, horizon + h * 0.12f, w * 0.5f, h * 0.28f, kSnowShade);
  // Comes last to cover the lower halves of both hills, so only their domes show above the flat
  // snow.
  c.Rect(0, horizon + h * 0.1f, w, h, kSnow);
}

// The bottom must be at least 1, because it is cut to a whole number and used as a divisor. Flake
// centres stay above it, though a flake's radius of 3 can reach slightly past.
void Snowflakes(PictureCanvas& c, float bottom) {
  // A fixed scatter: the same flakes every time the picture is drawn.
  for (int i = 0; i < 24; ++i) {
    // The steps of 97 and 53 wrap round at the picture's edges and so spread the flakes. On a 640
    // wide picture with a bottom of 220, flake 0 lands at (31, 17) and flake 7 at (710 % 640, 388
    // % 220) = (70, 168).
    const float x = static_cast<float>((i * 97 + 31) % c.Width());
    const float y = static_cast<float>((i * 53 + 17) % static_cast<int>(bottom));
    c.Ellipse(x, y, 3, 3, kWhite);
  }
}

// The box given spans the roof, while the walls take only the middle 80% of its width. For left
// 70, top 200, width 110 and height 100, the walls run from (81, 240) to (169, 300) and the roof
// peaks at (125, 200). The snow on the eaves sticks out 2 units on both sides of the box, so leave
// that room at a picture's edge.
void House(PictureCanvas& c, float left, float top, float width, float height, Color32 wall) {
  const float roof = height * 0.4f;
  c.Rect(left + width * 0.1f, top + roof, left + width * 0.9f, top + height, wall);
  // The roof's base lies 2 units below the top of the wall, and the snow strip drawn next covers
  // that seam.
  c.Triangle(left, top + roof + 2, left + width / 2, top, left + width, top + roof + 2, kRed);
  c.RoundedRect(left - 2, top + roof - height * 0.08f, left + width + 2, top + roof + 4, 4, kSnow);
  c.RoundedRect(left + width * 0.4f, top + height * 0.62f, left + width * 0.6f, top + height, 4, kWoodDark);
  c.Rect(left + width * 0.18f, top + height * 0.55f, left + width * 0.34f, top + height * 0.72f, kWindow);
  c.Rect(left + width * 0.66f, top + height * 0.55f, left + width * 0.82f, top + height * 0.72f, kWindow);
}

// ---- the welcome page ------------------------------------------------------------------------

void WelcomeBackground(PictureCanvas& c) {
  c.Fill(kSky);
  c.Ellipse(540, 70, 40, 40, kYellow);
  // Drawn before the hills, so that flakes falling lower than the hilltops are hidden behind them.
  Snowflakes(c, 220);
  SnowHills(c, 230);
  House(c, 70, 200, 110, 100, kWood);
  House(c, 450, 190, 130, 120, kBlue);
}

void WelcomeLogo(PictureCanvas& c) {
  c.RoundedRect(0, 0, 320, 120, 40, kWhite);
  c.RoundedRect(8, 8, 312, 112, 34, kIce);
  const Color32 dots[] = {kRed, kYellow, kGreen, kBlue, kOrange};
  // The centres run 60, 110, 160, 210, 260, which is even about the middle of the 320 wide logo.
  for (int i = 0; i < 5; ++i) c.Ellipse(60.0f + i * 50, 60, 22, 22, dots[i]);
}

void StartButton(PictureCanvas& c) {
  // The shadow sits 6 units lower than the button and ends exactly at the picture's bottom edge:
  // 84 + 76 = 160.
  c.Ellipse(80, 84, 76, 76, kShadow);
  c.Ellipse(80, 78, 76, 76, kGreen);
  c.Triangle(62, 44, 62, 112, 118, 78, kWhite);
}

// A round arrow turning clockwise around the centre, its head at the top.
void TurnArrow(PictureCanvas& c, float cx, float cy, float radius, float width, Color32 colour, Color32 inside) {
  // The ring is a full disc with a smaller one painted over its middle, so the inside colour must
  // match the ground beneath the arrow. A radius of 22 and a width of 9 give discs of 26.5 and
  // 17.5.
  c.Ellipse(cx, cy, radius + width / 2, radius + width / 2, colour);
  c.Ellipse(cx, cy, radius - width / 2, radius - width / 2, inside);
  // The ring's upper left quarter is cut away by a triangle whose long side passes outside it, so no
  // sliver of the ring is left beside the cut.
  const float reach = (radius + width / 2) * 1.45f;
  // The long side passes the centre at reach / 1.414, so the factor 1.45 must stay above the
  // square root of 2. For an outer radius of 26.5 the reach is 38.4 and the distance 27.2, just
  // clear of the ring. The triangle also paints outside the ring, so the ground there must have
  // the inside colour too.
  c.Triangle(cx, cy, cx, cy - reach, cx - reach, cy, inside);
  // Must follow the cut: the head's base lies left of the centre, inside the quarter that was just
  // painted over.
  c.Triangle(cx - radius * 0.2f, cy - radius - width * 1.3f, cx - radius * 0.2f, cy - radius + width * 1.3f,
             cx + radius * 0.5f, cy - radius, colour);
}

void ResetButton(PictureCanvas& c) {
  c.Ellipse(48, 51, 45, 45, kShadow);
  c.Ellipse(48, 47, 45, 45, kOrange);
  TurnArrow(c, 48, 49, 22, 9, kWhite, kOrange);
}

// The darkening behind a popup: stretched over the whole screen.
void PopupShade(PictureCanvas& c) { c.Fill(Color32(30, 40, 60, 140)); }

void ResetPopupPanel(PictureCanvas& c) {
  // The shadow reaches down to 240 while the panel stops at 234, which leaves 6 units of shadow
  // showing below.
  c.RoundedRect(0, 6, 360, 240, 36, kShadow);
  c.RoundedRect(0, 0, 360, 234, 36, kWhite);
  c.RoundedRect(10, 10, 350, 224, 28, kIce);
  c.RoundedRect(22, 22, 338, 212, 22, kSnow);
}

void ResetPopupClock(PictureCanvas& c) {
  c.Ellipse(50, 50, 48, 48, kBlue);
  c.Ellipse(50, 50, 40, 40, kWhite);
  for (int i = 0; i < 12; ++i) {
    // Twelve marks 30 degrees apart, starting at the top and going clockwise. As y grows
    // downwards, the cosine is subtracted: mark 0 lands at (50, 17) and mark 3 at (83, 50).
    const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    c.Ellipse(50 + 33 * std::sin(a), 50 - 33 * std::cos(a), 3, 3, kDark);
  }
  // The long hand, 28 units, points straight up, and the short one, about 22, points close to the
  // mark of four. The red hub is drawn after them to cover the joint.
  c.Bar(50, 50, 50, 22, 6, kDark);
  c.Bar(50, 50, 70, 60, 6, kDark);
  c.Ellipse(50, 50, 6, 6, kRed);
}

void PopupResetButton(PictureCanvas& c) {
  c.RoundedRect(0, 6, 160, 80, 30, kShadow);
  c.RoundedRect(0, 0, 160, 74, 30, kRed);
  TurnArrow(c, 80, 38, 20, 8, kWhite, kRed);
}

void PopupCloseButton(PictureCanvas& c) {
  c.Ellipse(36, 39, 34, 34, kShadow);
  c.Ellipse(36, 36, 34, 34, kBlue);
  c.Bar(22, 22, 50, 50, 9, kWhite);
  c.Bar(50, 22, 22, 50, 9, kWhite);
}

// ---- the map ---------------------------------------------------------------------------------

void MapBackground(PictureCanvas& c) {
  c.Fill(kGrass);
  c.Ellipse(140, 90, 170, 110, kSnow);
  c.Ellipse(500, 280, 120, 60, kIce);
  // The two paths come after the snow and the ice so that they run unbroken across both.
  c.Rect(0, 200, 640, 230, kPath);
  c.Rect(300, 0, 330, 360, kPath);
}

void MapSnowVillageEntrance(PictureCanvas& c) {
  c.Ellipse(80, 150, 70, 10, kShadow);
  House(c, 10, 20, 140, 130, kWood);
}

// ---- the snow village ------------------------------------------------------------------------

void SnowBackground(PictureCanvas& c) {
  c.Fill(kSky);
  Snowflakes(c, 260);
  SnowHills(c, 250);
  // The houses stand on the far snow, their feet just behind the ground's top edge (200 down), in
  // the sky left free between the shelf, the table and the picture's right edge.
  House(c, 198, 130, 76, 75, kBlue);
  // Both houses end at the same height, 130 + 75 = 143 + 62 = 205, so a change to a top or a
  // height needs the other value changed with it.
  House(c, 556, 143, 60, 62, kWood);
}

void SnowGround(PictureCanvas& c) {
  c.RoundedRect(0, 0, 640, 160, 30, kSnowShade);
  // Starts 10 units below the shaded shape, which leaves a darker rim along the ground's top edge.
  c.RoundedRect(0, 10, 640, 160, 30, kSnow);
  for (int i = 0; i < 6; ++i) c.Ellipse(60.0f + i * 105, 90.0f + (i % 2) * 25, 30, 8, kSnowShade);
}

void Table(PictureCanvas& c) {
  c.RoundedRect(0, 20, 200, 44, 8, kWood);
  c.Rect(10, 14, 190, 24, kWoodDark);
  c.Rect(20, 44, 36, 120, kWoodDark);
  c.Rect(164, 44, 180, 120, kWoodDark);
}

void Shelf(PictureCanvas& c) {
  c.Rect(0, 0, 12, 200, kWoodDark);
  c.Rect(148, 0, 160, 200, kWoodDark);
  // The boards go over the posts. The lowest ends at 194, so the posts show 6 units below it as
  // feet.
  for (float y : {40.0f, 110.0f, 180.0f}) c.Rect(0, y, 160, y + 14, kWood);
}

void ToyBox(PictureCanvas& c) {
  c.RoundedRect(0, 20, 180, 120, 10, kRed);
  c.Rect(0, 54, 180, 70, kYellow);
  // The lid runs 6 units past both sides of the 180 wide picture, so most of its rounding falls
  // outside and it fills the full width.
  c.RoundedRect(-6, 10, 186, 30, 8, kOrange);
}

void ToyBall(PictureCanvas& c) {
  c.Ellipse(32, 32, 30, 30, kBlue);
  c.Rect(2, 26, 62, 38, kYellow);
  // A thin white veil over the finished ball, lightening the blue and the band alike.
  c.Ellipse(32, 32, 30, 30, Color32(255, 255, 255, 40));
}

void ToyBear(PictureCanvas& c) {
  c.Ellipse(14, 14, 10, 10, kWood);
  c.Ellipse(50, 14, 10, 10, kWood);
  c.Ellipse(32, 36, 26, 26, kWood);
  c.Ellipse(32, 44, 11, 8, kPath);
  c.Ellipse(23, 30, 3, 3, kDark);
  c.Ellipse(41, 30, 3, 3, kDark);
  c.Ellipse(32, 41, 4, 3, kDark);
}

void ToySnowman(PictureCanvas& c) {
  // A shaded rim, so that the snowman stands out from the snow he is put on.
  c.Ellipse(32, 46, 19.5f, 18.5f, kSnowShade);
  c.Ellipse(32, 20, 14.5f, 14.5f, kSnowShade);
  // Both rims have to be down before either snowball. If the head's rim came after the belly, an
  // arc of shade would cut across the snow under the head.
  c.Ellipse(32, 46, 18, 17, kSnow);
  c.Ellipse(32, 20, 13, 13, kSnow);
  c.Rect(20, 2, 44, 10, kDark);
  c.Rect(15, 9, 49, 12, kDark);
  c.Triangle(32, 20, 32, 24, 44, 22, kOrange);
  c.Ellipse(28, 17, 2, 2, kDark);
  c.Ellipse(36, 17, 2, 2, kDark);
}


// The toys drawn 64 x 64 like the others, standing on the picture's bottom edge (2 pixels above it).
void ToySled(PictureCanvas& c) {
  c.RoundedRect(4, 50, 60, 58, 4, kRed);
  c.Ellipse(58, 48, 5, 8, kRed);
  c.Rect(10, 36, 54, 44, kWood);
  c.Rect(14, 44, 18, 52, kWoodDark);
  c.Rect(46, 44, 50, 52, kWoodDark);
  c.Rect(10, 30, 54, 36, kWoodDark);
}

void ToyMittens(PictureCanvas& c) {
  // The thumb reaches 4 units left of x, so x = 4 puts the first thumb right at the picture's
  // edge, and x = 34 makes the second thumb just touch the first mitten, which ends at 30.
  for (float x : {4.0f, 34.0f}) {
    c.RoundedRect(x + 2, 16, x + 26, 54, 11, kBlue);
    c.Ellipse(x + 2, 34, 6, 9, kBlue);
    c.Rect(x + 2, 50, x + 26, 62, kWhite);
    c.Rect(x + 6, 30, x + 22, 34, kWhite);
  }
}

void ToyHat(PictureCanvas& c) {
  c.Ellipse(32, 14, 9, 9, kWhite);
  c.RoundedRect(10, 22, 54, 60, 20, kGreen);
  // Squares off the rounded lower corners, so that only the crown looks round and the sides run
  // straight into the band.
  c.Rect(10, 44, 54, 62, kGreen);
  c.Rect(8, 48, 56, 62, kYellow);
  c.Rect(8, 53, 56, 57, kRed);
}

void ToyDrum(PictureCanvas& c) {
  c.Rect(10, 22, 54, 56, kRed);
  // The two ellipses turn the flat rectangle into a cylinder: the light one is the skin on top,
  // and the red one rounds the base.
  c.Ellipse(32, 22, 22, 7, kSnow);
  c.Ellipse(32, 56, 22, 6, kRed);
  for (float x : {14.0f, 25.0f, 36.0f, 47.0f}) c.Triangle(x, 26, x + 6, 52, x + 12, 26, kYellow);
  c.Rect(4, 4, 8, 24, kWoodDark);
}

// The window of the toy box's list: toys are drawn only inside it.
void ToyListMask(PictureCanvas& c) { c.Fill(kWhite); }

// ---- the sandbox pages' interface ----------------------------------------------------------

// A round white badge with a soft shadow, the face of every interface button.
void ButtonBadge(PictureCanvas& c) {
  // Only the width is read, so the canvas should be square. A width of 120 gives a radius of 56
  // centred at 60, and the shadow, 4 units lower, ends exactly at 120. The inner disc is 6 units
  // smaller, so the width must be above 20.
  const float r = static_cast<float>(c.Width()) / 2 - 4;
  c.Ellipse(r + 4, r + 8, r, r, kShadow);
  c.Ellipse(r + 4, r + 4, r, r, kWhite);
  c.Ellipse(r + 4, r + 4, r - 6, r - 6, kIce);
}

// The scene map, folded: a little map with a path and a pin.
void MapButtonClosed(PictureCanvas& c) {
  ButtonBadge(c);
  c.RoundedRect(30, 34, 90, 82, 6, kGrass);
  c.Rect(30, 54, 90, 60, kPath);
  c.Rect(56, 34, 62, 82, kPath);
  c.Ellipse(74, 42, 9, 9, kRed);
  // The triangle's top edge lies inside the red disc, so the two join into one pin without corners
  // showing.
  c.Triangle(67, 46, 81, 46, 74, 58, kRed);
  c.Ellipse(74, 42, 3, 3, kWhite);
}

// The scene map, unfolded: a cross that folds it away.
void MapButtonOpen(PictureCanvas& c) {
  ButtonBadge(c);
  c.Bar(37, 37, 83, 89, 8.5f, kRed);
  c.Bar(83, 37, 37, 89, 8.5f, kRed);
}

// The board behind the unfolded row, drawn sliced: its rounded ends keep their size.
void MapBoard(PictureCanvas& c) {
  // The rounding of 52 fits within the 54 unit borders given in the table, so the left and right
  // ends are not stretched. Of the 112 units across, only the middle 4 are. A larger radius needs
  // larger borders and a wider picture.
  c.RoundedRect(0, 4, 112, 112, 52, kShadow);
  c.RoundedRect(0, 0, 112, 108, 52, Color32(255, 255, 255, 210));
}

// The map's entry back to the map hub: the map's house with a green arrow.
void MapHomeEntry(PictureCanvas& c) {
  ButtonBadge(c);
  House(c, 22, 20, 60, 56, kWood);
  c.Triangle(62, 70, 86, 56, 86, 84, kGreen);
  c.Rect(80, 64, 92, 76, kGreen);
}

// The map hub's button back to the welcome page.
void HomeButton(PictureCanvas& c) {
  ButtonBadge(c);
  House(c, 26, 24, 68, 64, kBlue);
}

// ---- the loading curtain ---------------------------------------------------------------------

void LoadingBarBack(PictureCanvas& c) {
  c.RoundedRect(0, 0, 640, 36, 18, kSnowShade);
  c.RoundedRect(4, 4, 636, 32, 14, kWhite);
}

// The same rectangle and rounding as the white trough in LoadingBarBack, in a picture of the same
// size, so that the fill covers the trough exactly when one lies over the other. Change both
// together.
void LoadingBarFill(PictureCanvas& c) { c.RoundedRect(4, 4, 636, 32, 14, kGreen); }

// The handle that rides along the bar: a sledge.
void LoadingHandle(PictureCanvas& c) {
  c.RoundedRect(6, 18, 58, 34, 6, kRed);
  c.Rect(10, 38, 54, 42, kWoodDark);
  c.Rect(14, 32, 18, 40, kWoodDark);
  c.Rect(46, 32, 50, 40, kWoodDark);
  c.Ellipse(56, 40, 5, 3, kWoodDark);
}

// The empty place of an icon before it pops in.
void LoadingIconPlace(PictureCanvas& c) {
  // A radius of 40 is smaller than the 44 of the icons' own discs, so an icon shown at the same
  // size and spot hides the place completely.
  c.Ellipse(50, 50, 40, 40, Color32(255, 255, 255, 150));
  c.Ellipse(50, 50, 34, 34, Color32(214, 228, 240, 150));
}

void LoadingSnowflake(PictureCanvas& c) {
  c.Ellipse(50, 50, 44, 44, kBlue);
  for (int i = 0; i < 3; ++i) {
    // Three bars through the centre, 60 degrees apart, make six arms. The slanted ones use (26,
    // 15), whose length is about 30, the same as the upright one's.
    const float dx = i == 0 ? 0 : (i == 1 ? 26 : -26);
    const float dy = i == 0 ? 30 : 15;
    c.Bar(50 - dx, 50 - dy, 50 + dx, 50 + dy, 6, kWhite);
  }
  c.Ellipse(50, 50, 8, 8, kWhite);
}

void LoadingStar(PictureCanvas& c) {
  c.Ellipse(50, 50, 44, 44, kOrange);
  c.Triangle(50, 16, 70, 72, 30, 72, kYellow);
  c.Triangle(18, 40, 82, 40, 50, 64, kYellow);
}

void LoadingHeart(PictureCanvas& c) {
  c.Ellipse(50, 50, 44, 44, kRed);
  c.Ellipse(38, 42, 14, 14, kWhite);
  c.Ellipse(62, 42, 14, 14, kWhite);
  // The top corners at 24 and 76 match the outer edges of the two lobes (38 - 14 and 62 + 14), so
  // the outline runs on smoothly down to the point.
  c.Triangle(24, 46, 76, 46, 50, 76, kWhite);
}

void LoadingTree(PictureCanvas& c) {
  c.Ellipse(50, 50, 44, 44, kGreen);
  c.Rect(46, 66, 54, 80, kWoodDark);
  c.Triangle(50, 16, 26, 48, 74, 48, kSnow);
  c.Triangle(50, 30, 22, 68, 78, 68, kSnow);
}

void LoadingSnowman(PictureCanvas& c) {
  c.Ellipse(50, 50, 44, 44, kIce);
  c.Ellipse(50, 62, 18, 17, kWhite);
  c.Ellipse(50, 36, 13, 13, kWhite);
  c.Triangle(50, 36, 50, 40, 62, 38, kOrange);
  c.Ellipse(46, 33, 2, 2, kDark);
  c.Ellipse(54, 33, 2, 2, kDark);
}

// A picture that shows as drawn has no sprite list; one left from an earlier drawing goes.
bool RemoveStale(const std::filesystem::path& path) {
  // Removing a file that does not exist sets no error, so the result is false only when the
  // removal itself fails.
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

// Pixels a drawing unit, as the pictures show on a 1920 x 1080 screen: the pages' cameras show
// 3.6 units of 100 drawing units each over the screen's 1080 rows, the interface canvases are laid
// out for 720 rows.
constexpr float kWorld = 3.0f;
// 1080 rows over 720 gives 1.5, as 1080 over 3.6 x 100 gives the 3 above. A 640 x 360 page
// background thus becomes 1920 x 1080 pixels, and a 120 unit button 180.
constexpr float kInterface = 1.5f;

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Sizes and borders are in drawing units, not pixels. Paths must differ, because DrawAll
// would write a later picture over an earlier one with the same path.
const std::vector<ContentPictures::Picture>& ContentPictures::All() {
  static const std::vector<Picture> pictures = {
      {"Contents/P100Welcome/Textures/Bg_P100_001.png", 640, 360, WelcomeBackground, kWorld},
      {"Contents/P100Welcome/Textures/Logo_P100_001.png", 320, 120, WelcomeLogo, kWorld},
      {"Contents/P100Welcome/Textures/Btn_P100_Start.png", 160, 160, StartButton, kWorld},
      {"Contents/P101Main/Textures/Bg_P101_001.png", 640, 360, MapBackground, kWorld},
      {"Contents/P101Main/Textures/Buildings/Bu_P101_P102Building.png", 160, 160, MapSnowVillageEntrance, kWorld},
      {"Contents/P102Snow/Textures/Bg_P102_001.png", 640, 360, SnowBackground, kWorld},
      {"Contents/P102Snow/Textures/Buildings/Ground_P102_001.png", 640, 160, SnowGround, kWorld},
      {"Contents/P102Snow/Textures/Buildings/Bu_P102_Table.png", 200, 120, Table, kWorld},
      {"Contents/P102Snow/Textures/Buildings/Bu_P102_Shelf.png", 160, 200, Shelf, kWorld},
      {"Contents/P102Snow/Textures/Buildings/SandboxScrollList_P102_002.png", 180, 120, ToyBox, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy001.png", 64, 64, ToyBall, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy002.png", 64, 64, ToyBear, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy003.png", 64, 64, ToySnowman, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy004.png", 64, 64, ToySled, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy005.png", 64, 64, ToyMittens, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy006.png", 64, 64, ToyHat, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Toy007.png", 64, 64, ToyDrum, kWorld},
      {"Contents/P102Snow/Textures/Buildings/SandboxScrollList_P102_002_Mask.png", 180, 80, ToyListMask, kWorld},
      {"Contents/P100Welcome/Textures/Btn_P100_Reset.png", 96, 96, ResetButton, kWorld},
      {"Contents/P100Welcome/Textures/Popup_P100_Shade.png", 16, 16, PopupShade, 1.0f},
      {"Contents/P100Welcome/Textures/Popup_P100_ResetData.png", 360, 240, ResetPopupPanel, kWorld},
      {"Contents/P100Welcome/Textures/Popup_P100_Clock.png", 100, 100, ResetPopupClock, kWorld},
      {"Contents/P100Welcome/Textures/Btn_P100_PopupReset.png", 160, 80, PopupResetButton, kWorld},
      {"Contents/P100Welcome/Textures/Btn_P100_PopupClose.png", 72, 72, PopupCloseButton, kWorld},

      {"Contents/Common/Textures/UI/FreeMap/UI_FreeMapBtn_Closed.png", 120, 120, MapButtonClosed, kInterface},
      {"Contents/Common/Textures/UI/FreeMap/UI_FreeMapBtn_Open.png", 120, 120, MapButtonOpen, kInterface},
      {"Contents/Common/Textures/UI/FreeMap/UI_FreeMapBoard.png", 112, 112, MapBoard, kInterface, {54, 54, 54, 54}},
      {"Contents/Common/Textures/UI/FreeMap/UI_FreeMapListIcon_Home.png", 100, 100, MapHomeEntry, kInterface},
      {"Contents/Common/Textures/UI/Btn/HomeBtn.png", 120, 120, HomeButton, kInterface},
      {"Contents/Loading/Textures/Loading_BarBack.png", 640, 36, LoadingBarBack, kInterface},
      {"Contents/Loading/Textures/Loading_BarFill.png", 640, 36, LoadingBarFill, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Handle.png", 64, 48, LoadingHandle, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Place.png", 100, 100, LoadingIconPlace, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Snowflake.png", 100, 100, LoadingSnowflake, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Star.png", 100, 100, LoadingStar, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Heart.png", 100, 100, LoadingHeart, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Tree.png", 100, 100, LoadingTree, kInterface},
      {"Contents/Loading/Textures/Icons/Loading_Snowman.png", 100, 100, LoadingSnowman, kInterface},
  };
  return pictures;
}

// The drawing function works in drawing units throughout; the scale is given only to the canvas,
// so a picture can be made finer without touching its shapes. DrawAll takes an empty result as a
// failure.
std::string ContentPictures::Draw(const Picture& picture) {
  PictureCanvas canvas(picture.width, picture.height, picture.scale);
  picture.draw(canvas);
  return canvas.ToPng();
}

// Gives the JSON text that tells how large the picture shows and how it is sliced, or an empty
// string when neither a scale nor a border needs telling. PopupShade, at scale 1 without a border,
// is such a case.
std::string ContentPictures::SpriteList(const Picture& picture) {
  const engine::Vector4& b = picture.border;
  const bool sliced = b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
  if (picture.scale == 1.0f && !sliced) return {};
  // Made only to ask for the size in pixels, so the rectangle agrees with the canvas that Draw
  // renders.
  const PictureCanvas size(picture.width, picture.height, picture.scale);
  const float s = picture.scale;
  engine::Json sprite = {
      {"name", std::filesystem::path(picture.contentPath).stem().string()},
      {"rect", {{"x", 0}, {"y", 0}, {"width", size.PixelWidth()}, {"height", size.PixelHeight()}}},
      {"pixelsPerUnit", static_cast<int>(std::lround(100 * s))},
  };
  // The table's border is in drawing units but the list counts pixels: the map board's 54 at scale
  // 1.5 becomes 81. Pixels per unit grow by the same scale, to 150, so the picture shows at its
  // intended size.
  if (sliced) sprite["border"] = {{"x", b.x * s}, {"y", b.y * s}, {"z", b.z * s}, {"w", b.w * s}};
  return engine::Json{{"sprites", engine::Json::array({sprite})}}.dump() + "\n";
}

// ButtonBadge and House are local to this file; this method and the next let other picture sources
// draw the same shapes.
void ContentPictures::DrawButtonBadge(PictureCanvas& c) { ButtonBadge(c); }

void ContentPictures::DrawHouse(PictureCanvas& c, float left, float top, float width, float height, Color32 wall) {
  House(c, left, top, width, height, wall);
}

// Returns true only if all pictures, sprite lists and documents were dealt with. A failure does
// not stop the run, so one pass reports all the paths that went wrong.
bool ContentPictures::DrawAll(const std::filesystem::path& contentFolder) {
  bool allWritten = true;
  // A copy, since the other tables are appended to it and the shared one must stay as it is.
  std::vector<Picture> pictures = All();
  const std::vector<Picture>& board = PaintingBoardPictures::All();
  pictures.insert(pictures.end(), board.begin(), board.end());
  const std::vector<Picture>& doodling = DoodlingPictures::All();
  pictures.insert(pictures.end(), doodling.begin(), doodling.end());
  const std::vector<Picture>& lights = SnowVillageLightPictures::All();
  pictures.insert(pictures.end(), lights.begin(), lights.end());
  const std::vector<Picture>& dollButtons = DollUiPictures::All();
  pictures.insert(pictures.end(), dollButtons.begin(), dollButtons.end());
  const std::vector<Picture>& page = DoodlingPagePictures::All();
  pictures.insert(pictures.end(), page.begin(), page.end());
  for (const Picture& picture : pictures) {
    const std::string png = Draw(picture);
    const std::filesystem::path path = contentFolder / picture.contentPath;
    std::error_code ec;
    // A folder that already exists is no error. A real failure stays in ec and is tested below,
    // before anything is written.
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::string sprites = SpriteList(picture);
    // The ending is added to the full file name, as in HomeBtn.png.meta.
    const std::filesystem::path spritesPath = path.string() + ".meta";
    // Tested from left to right: the picture is written only if it has bytes and its folder could
    // be made, and its sprite list is written or removed only once the picture is in place.
    if (png.empty() || ec || !engine::WriteFileAtomic(path, png) ||
        !(sprites.empty() ? RemoveStale(spritesPath) : engine::WriteFileAtomic(spritesPath, sprites))) {
      engine::Log::Error(engine::Tagged(kTag, "cannot write " + path.string()));
      allWritten = false;
      continue;
    }
    engine::Log::Message(engine::Tagged(kTag, "drew " + picture.contentPath));
  }
  // The documents follow the pictures. Unlike above, this loop makes no folders itself.
  for (const auto& [contentPath, text] : DoodlingPagePictures::Documents())
    if (!engine::WriteFileAtomic(contentFolder / contentPath, text)) {
      engine::Log::Error(engine::Tagged(kTag, "cannot write " + contentPath));
      allWritten = false;
    }
  return allWritten;
}
