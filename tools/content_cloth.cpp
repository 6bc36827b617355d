/*
 * Makes the content of a cloth workshop in memory, as pairs of a path and its bytes, and DrawAll
 * writes them out. The table in Pictures pairs each picture with its drawing function, and the
 * skeletons, packed sheets and templates refer to those pictures by path, so names and sizes have
 * to agree between the table and its users. SceneToys gives the nodes that stand in the scene, and
 * DesignerObjects the matching save records: both repeat the same names and positions and must
 * change together.
 */
#include "tools/content_cloth.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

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

constexpr std::string_view kTag = "ContentCloth";
// The PNG pictures lie here, while the ".dyn" sheets that name them lie below kSheets. Both are
// inside "Contents/P152Cloth/", as the content build demands of a sheet and its texture.
constexpr const char* kTextures = "Contents/P152Cloth/Textures/";
constexpr const char* kSheets = "Contents/P152Cloth/Texture/Object/";
constexpr const char* kPrefabs = "Contents/P152Cloth/Prefabs/Object/";
// Two pictures for each of the eight yarns: Tufted picks the yarn with (n - 1) / 2, so a 17th
// picture would read past the end of kYarns.
constexpr int kPictures = 16;
// There are more rugs than pictures, so RugTemplate wraps around: rugs 17 and 18 start with
// pictures 1 and 2.
constexpr int kRugs = 18;
constexpr int kCanvasPixels = 128;  // the board's canvas: 1.28 units at 100 pixels a unit
// Skeleton pictures are drawn three times as large, and the skeletons are scaled by 1/300, so one
// pixel of a drawing function is 0.01 units. The gun's 60 x 40 drawing becomes a 180 x 120 texture
// and measures 0.6 x 0.4 units, the size of its collider in GunTemplate.
constexpr float kSkeletonScale = 3.0f;
constexpr float kSwitchedScale = 1.5f;
// The clothes rail high on the wall left of the board.
constexpr float kHangerX = -2.72f;
// HangerRailNode and DesignerObjects both take the rail's place from this pair, so node and record
// cannot drift apart.
constexpr float kHangerY = 2.7f;
// The suit deployer reads the suit number from the name.
constexpr const char* kSuitName = "Suit002";

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kInk(70, 56, 52, 255);
constexpr Color32 kMesh(238, 228, 206, 255);
constexpr Color32 kMeshDot(214, 200, 172, 255);
constexpr Color32 kWood(196, 146, 96, 255);
constexpr Color32 kWoodDark(150, 104, 64, 255);
constexpr Color32 kWhite(252, 250, 246, 255);
constexpr Color32 kMetal(150, 162, 180, 255);
constexpr Color32 kMetalDark(96, 108, 126, 255);

// The eight yarn colours, colour c at entry c - 1.
constexpr Color32 kYarns[8] = {Color32(226, 72, 72, 255),  Color32(244, 150, 60, 255), Color32(246, 210, 70, 255),
                               Color32(110, 190, 90, 255), Color32(70, 190, 190, 255), Color32(80, 130, 220, 255),
                               Color32(150, 100, 210, 255), Color32(240, 130, 190, 255)};
// Moves each channel the fraction `by` of its way to 255 and leaves alpha alone; `by` belongs
// between 0 and 1. With 0.5, the channel 72 gives 72 + 91.5, cut to 163.
Color32 Lighter(Color32 c, float by) {
  auto up = [by](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * by); };
  return Color32(up(c.r), up(c.g), up(c.b), c.a);
}
// Scales each channel towards 0 and keeps alpha: with `by` 0.5, 255 becomes 127, since the cast
// drops the fraction.
Color32 Darker(Color32 c, float by) {
  auto down = [by](uint8_t v) { return static_cast<uint8_t>(v * (1.0f - by)); };
  return Color32(down(c.r), down(c.g), down(c.b), c.a);
}

using TemplateNodes::Numbered;
std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Prefab(const std::string& name) { return std::string(kPrefabs) + name + ".prefab"; }
// Part 1 is the empty outline and part 2 the tufted picture: (3, 2) gives the file
// "Obj_P152_TuftingPicture003_002.png". The two numbers are formatted by two calls and joined.
std::string PicturePng(int n, int part) { return Tex(Numbered("Object/Obj_P152_TuftingPicture%03d", n) + Numbered("_%03d", part)); }
std::string YarnName(int c) { return Numbered("Obj_P152_Yarn%03d", c); }
std::string RugName(int r) { return Numbered("Obj_P152_TuftingProduct%03d", r); }
// Channels go from 0..255 to 0..1. A negative `a` means the colour's own alpha, so 0 is a real
// value and gives a fully transparent colour, as Board needs for its glue spot.
json Rgba(Color32 c, float a = -1) {
  return {{"r", c.r / 255.0f}, {"g", c.g / 255.0f}, {"b", c.b / 255.0f}, {"a", a < 0 ? c.a / 255.0f : a}};
}
// Object keys come out sorted, because nlohmann::json keeps them in a sorted map, so the same
// document always gives the same bytes.
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
// The component that makes a node an object of the sandbox. A number of 0 and empty configs are
// left out of the fields instead of being written. Several templates change these fields
// afterwards, so the key names here are relied on further down.
json Object(const std::string& variety, const std::string& path, json configs = json::object(), int number = 0) {
  json fields = {{"_variety", variety}, {"_path", path}, {"_isSortByLocalY", false}};
  if (number != 0) fields["_varietyNumber"] = number;
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
// For toys that belong to the scene and stay where they are.
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
// The default for ToolNode: the object can be handed over by dragging and also acts by touching.
// Templates that want no contact replace the whole "_configs" value.
json Tool() { return {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}; }

// ---- pictures -----------------------------------------------------------------------------------

// The rug designs: the odd picture of a colour is a flower, the even one a heart, both centred on
// the canvas; `grow` widens the shape (for its outline).
void Flower(PictureCanvas& c, Color32 colour, float grow) {
  // The petals stand 72 degrees apart, and y grows downwards, so petal 0 is at the top: its centre
  // is (64, 34). At the widest `grow` used, 2.5, it reaches up to y 11.5, well inside the
  // 128-pixel canvas.
  for (int petal = 0; petal < 5; ++petal) {
    const float a = 6.2831853f * static_cast<float>(petal) / 5.0f;
    c.Ellipse(64 + 30 * std::sin(a), 64 - 30 * std::cos(a), 20 + grow, 20 + grow, colour);
  }
  c.Ellipse(64, 64, 18 + grow, 18 + grow, colour);
}
// Two round lobes over a triangle that points down. The tip moves by 1.4 times `grow`, because
// widening the slanted sides pushes the point where they meet further than the sides themselves.
void Heart(PictureCanvas& c, Color32 colour, float grow) {
  c.Ellipse(46, 52, 22 + grow, 22 + grow, colour);
  c.Ellipse(82, 52, 22 + grow, 22 + grow, colour);
  c.Triangle(25 - grow, 60, 103 + grow, 60, 64, 108 + grow * 1.4f, colour);
}
// The outline and the tufted picture both take their shape from here, so the finished picture lies
// exactly over its outline.
void Design(PictureCanvas& c, int n, Color32 colour, float grow) {
  if (n % 2 == 1)
    Flower(c, colour, grow);
  else
    Heart(c, colour, grow);
}
// Sixteen by sixteen dots, 8 pixels apart; the start at 4 leaves the same margin on all four
// sides.
void MeshGround(PictureCanvas& c) {
  c.Fill(kMesh);
  for (int y = 4; y < 128; y += 8)
    for (int x = 4; x < 128; x += 8) c.Ellipse(static_cast<float>(x), static_cast<float>(y), 1.2f, 1.2f, kMeshDot);
}
// Picture n as an empty outline on the tufting cloth.
void Outline(PictureCanvas& c, int n) {
  // The order makes the line: the grown design in ink first, then the same design at its plain
  // size in the cloth's colour, which leaves an ink border about 2.5 pixels wide. The other way
  // round the ink would cover everything.
  MeshGround(c);
  Design(c, n, kInk, 2.5f);
  Design(c, n, kMesh, 0.0f);
  // The flower's middle, which shows in the odd pictures alone.
  if (n % 2 == 1) c.Ellipse(64, 64, 16, 16, kMeshDot);
}
// Picture n tufted: a soft border, the design in its yarn colour with a lighter heart.
void Tufted(PictureCanvas& c, int n) {
  // Pictures 1 and 2 take yarn entry 0, pictures 15 and 16 entry 7.
  const Color32 yarn = kYarns[(n - 1) / 2];
  c.Fill(Lighter(yarn, 0.78f));
  // Every second row of tufts starts 3 pixels further right, half the spacing of 6: row y 3 starts
  // at x 3, row y 9 at x 6.
  for (int y = 3; y < 128; y += 6)
    for (int x = 3 + (y / 6 % 2) * 3; x < 128; x += 6) c.Ellipse(static_cast<float>(x), static_cast<float>(y), 2, 2, Lighter(yarn, 0.68f));
  // As in Outline, the wider and darker design goes down first and remains visible as a border.
  Design(c, n, Darker(yarn, 0.2f), 2.5f);
  Design(c, n, yarn, 0.0f);
  c.Ellipse(64, 64, 10, 10, n % 2 == 1 ? kWhite : Lighter(yarn, 0.5f));
}

// Each rectangle covers the middle of the one before. The dark opening runs from 10 to 140, so the
// canvas of 128 pixels fits with one pixel to spare on each side.
void BoardFrame(PictureCanvas& c) {
  c.RoundedRect(0, 0, 150, 150, 8, kWoodDark);
  c.RoundedRect(5, 5, 145, 145, 6, kWood);
  c.Rect(10, 10, 140, 140, kWoodDark);
  for (float x : {4.0f, 146.0f})
    for (float y : {4.0f, 146.0f}) c.Ellipse(x, y, 3, 3, kMetalDark);
}
// The tufting stroke: a round tuft, solid in the middle.
void Brush(PictureCanvas& c) { c.Ellipse(22, 22, 21, 21, Color32(255, 255, 255, 255)); }
// The spot is slightly see-through by itself; Board places it with alpha 0, so it is invisible at
// first.
void GlueSpot(PictureCanvas& c) {
  c.Ellipse(30, 20, 26, 15, Color32(250, 252, 255, 230));
  c.Ellipse(22, 15, 8, 4, Color32(255, 255, 255, 255));
}
void GlueBottle(PictureCanvas& c) {
  c.RoundedRect(2, 12, 22, 44, 5, kWhite);
  c.Rect(2, 22, 22, 34, Color32(250, 190, 60, 255));
  c.Triangle(6, 12, 18, 12, 12, 1, Color32(240, 120, 80, 255));
}
// The darker disc is larger by 2 pixels and so stays visible as a rim; the bars are windings and
// the last one is the loose end.
void YarnBall(PictureCanvas& c, Color32 colour) {
  c.Ellipse(15, 15, 14, 14, Darker(colour, 0.15f));
  c.Ellipse(15, 15, 12, 12, colour);
  for (float d : {-6.0f, 0.0f, 6.0f}) c.Bar(7 + d, 5, 23 + d, 25, 1.2f, Lighter(colour, 0.35f));
  c.Bar(24, 22, 29, 29, 1.4f, Darker(colour, 0.15f));
}
// The drawing fills a 60 x 40 canvas, which GunSkeleton repeats as the size of its only region.
void Gun(PictureCanvas& c) {
  c.RoundedRect(4, 6, 48, 22, 5, kMetal);
  c.Rect(48, 11, 58, 16, kMetalDark);
  c.RoundedRect(14, 20, 26, 38, 4, Color32(90, 150, 210, 255));
  c.Ellipse(12, 14, 4, 4, Color32(250, 200, 70, 255));
}
// The winder page: its stand with a spool in each of the eight colours, side by side.
void WinderPage(PictureCanvas& c) {
  // Colour i fills the cell from x 50 * i to 50 * i + 50. WinderSkeleton cuts the page into these
  // same cells, so nothing may be drawn across a cell's edge, and the page must stay eight cells,
  // or 400 pixels, wide.
  for (int i = 0; i < 8; ++i) {
    const float x = 50.0f * static_cast<float>(i);
    c.Rect(x + 8, 50, x + 42, 58, kWoodDark);
    c.Rect(x + 22, 20, x + 28, 52, kWood);
    c.RoundedRect(x + 10, 4, x + 40, 40, 6, kYarns[i]);
    for (float y : {12.0f, 20.0f, 28.0f}) c.Bar(x + 12, y, x + 38, y + 2, 1.0f, Lighter(kYarns[i], 0.35f));
    c.Rect(x + 8, 2, x + 42, 6, kWoodDark);
  }
}
// The rugs' fringed backings, in three shapes.
void RugBacking(PictureCanvas& c, int shape) {
  const Color32 back(246, 236, 214, 255);
  // Shape 0 is round, 1 square and 2 wide. These sizes, 80 x 80 and 96 x 64, stand again in
  // Pictures and, in units, in RugTemplate.
  if (shape == 0) {
    c.Ellipse(40, 40, 38, 38, Color32(214, 196, 160, 255));
    c.Ellipse(40, 40, 35, 35, back);
  } else {
    const float w = shape == 1 ? 80 : 96, h = shape == 1 ? 80 : 64;
    c.Rect(0, 0, w, h, Color32(214, 196, 160, 255));
    c.Rect(4, 4, w - 4, h - 4, back);
    // The fringe: short threads every 6 pixels along the left and right edges.
    for (float y = 2; y < h; y += 6) {
      c.Bar(-1, y, 3, y, 1.0f, Color32(214, 196, 160, 255));
      c.Bar(w - 3, y, w + 1, y, 1.0f, Color32(214, 196, 160, 255));
    }
  }
}

// The sewing machine: its body with the needle arm, the needle (a skeleton bone), cloths, spools
// and the gifts sewn from the cloths.
constexpr Color32 kCloths[3] = {Color32(230, 96, 110, 255), Color32(96, 170, 230, 255), Color32(250, 196, 70, 255)};
// Entry n - 1 belongs to spool n. SpoolTemplate hands the same colour to the thread's action, so
// the drawn spool and its thread match.
constexpr Color32 kSpools[2] = {Color32(230, 60, 90, 255), Color32(60, 120, 220, 255)};
// The needle arm ends between x 50 and 56. SewingMachine places the needle and the sewing slot by
// that spot.
void Machine(PictureCanvas& c) {
  c.RoundedRect(2, 48, 68, 62, 3, Color32(120, 132, 150, 255));
  c.RoundedRect(6, 8, 24, 52, 5, Color32(240, 236, 228, 255));
  c.RoundedRect(6, 6, 64, 22, 6, Color32(240, 236, 228, 255));
  c.Ellipse(14, 14, 5, 5, Color32(240, 120, 120, 255));
  c.Rect(50, 22, 56, 30, Color32(160, 168, 182, 255));
}
void Needle(PictureCanvas& c) {
  c.Rect(3, 0, 7, 16, Color32(190, 196, 206, 255));
  c.Triangle(3, 16, 7, 16, 5, 22, Color32(120, 126, 140, 255));
}
void ClothPiece(PictureCanvas& c, Color32 colour) {
  c.RoundedRect(1, 4, 39, 30, 4, Darker(colour, 0.15f));
  c.RoundedRect(1, 1, 39, 26, 4, colour);
  for (float x = 6; x < 38; x += 8) c.Bar(x, 3, x, 24, 1.5f, Lighter(colour, 0.4f));
}
// `dx` moves the whole spool to the right, so that SewingParts can draw it beside the needle on
// one page.
void Spool(PictureCanvas& c, Color32 colour, float dx = 0) {
  c.Rect(dx + 2, 0, dx + 22, 5, kWood);
  c.Rect(dx + 2, 27, dx + 22, 32, kWood);
  c.Rect(dx + 5, 5, dx + 19, 27, colour);
  for (float y = 9; y < 27; y += 5) c.Bar(dx + 5, y, dx + 19, y - 2, 1.0f, Lighter(colour, 0.35f));
}
// A cloth under the needle: its colour with a seam of stitches and a row of dots.
void ClothPattern(PictureCanvas& c, Color32 colour) {
  c.RoundedRect(0, 0, 40, 24, 3, colour);
  for (float x = 3; x < 38; x += 6) c.Rect(x, 11, x + 3, 13, kWhite);
  for (float x = 6; x < 38; x += 8) c.Ellipse(x, 5, 1.5f, 1.5f, Lighter(colour, 0.5f));
}
// The threads: from the spool along the arm, and down to the needle's eye.
void ThreadAlong(PictureCanvas& c) { c.Rect(0, 1, 24, 2, kWhite); }
void ThreadDown(PictureCanvas& c) { c.Rect(1, 0, 2, 14, kWhite); }
// The machine skeleton's own page: the needle, the first spool and an empty corner. The attachment
// switcher draws every slot it has not changed from one page, the first.
void SewingParts(PictureCanvas& c) {
  // The page is 36 pixels wide: the needle takes 0 to 10, the spool 10 to 34, and the last 2 stay
  // empty. MachineSkeleton cuts its regions at these borders, times three, so a change here must
  // be made there as well.
  Needle(c);
  Spool(c, kSpools[0], 10);
}
// Gift g of a cloth: a cushion, a bag or a bow in the cloth's colour.
void GiftOf(PictureCanvas& c, Color32 colour, int g) {
  // Gift 0 is the cushion, 1 the bag, and other numbers give the bow; the callers pass 0 to 2.
  if (g == 0) {
    c.RoundedRect(2, 6, 42, 34, 8, Darker(colour, 0.15f));
    c.RoundedRect(4, 8, 40, 32, 7, colour);
    c.Ellipse(22, 20, 4, 4, Lighter(colour, 0.5f));
  } else if (g == 1) {
    c.Bar(12, 14, 22, 2, 2.5f, Darker(colour, 0.3f));
    c.Bar(22, 2, 32, 14, 2.5f, Darker(colour, 0.3f));
    c.RoundedRect(4, 12, 40, 40, 4, colour);
    c.Rect(4, 20, 40, 24, Lighter(colour, 0.45f));
  } else {
    c.Triangle(2, 6, 2, 34, 22, 20, colour);
    c.Triangle(42, 6, 42, 34, 22, 20, colour);
    c.Ellipse(22, 20, 6, 6, Darker(colour, 0.2f));
  }
}

// The chalk box and its three chalks.
constexpr Color32 kChalks[3] = {Color32(250, 250, 246, 255), Color32(246, 150, 190, 255), Color32(130, 190, 246, 255)};
void ChalkStick(PictureCanvas& c, Color32 colour) {
  c.RoundedRect(1, 1, 11, 37, 3, Darker(colour, 0.12f));
  c.RoundedRect(2, 2, 10, 35, 3, colour);
}
void ChalkBox(PictureCanvas& c) {
  // The chalks come first because the box, drawn afterwards from y 10 down, has to cover their
  // lower ends.
  c.Rect(12, 2, 20, 14, kChalks[0]);
  c.Rect(22, 4, 30, 14, kChalks[1]);
  c.Rect(32, 2, 40, 14, kChalks[2]);
  c.RoundedRect(2, 10, 52, 34, 4, Color32(90, 150, 110, 255));
  c.Rect(8, 16, 46, 28, Color32(250, 240, 200, 255));
}

// The tool tray on the wall and the workshop tools in it.
void Tray(PictureCanvas& c) {
  // The two dividers split the 90 pixels into three equal compartments. The containers of TrayNode
  // sit at their middles, 30 pixels or 0.3 units apart.
  c.RoundedRect(0, 8, 90, 22, 4, kWoodDark);
  c.Rect(4, 4, 86, 12, kWood);
  for (float x : {30.0f, 60.0f}) c.Rect(x - 1, 4, x + 1, 12, kWoodDark);
}
void Scissors(PictureCanvas& c, bool open) {
  // Half the distance between the blade tips: shut they end at y 17 and 23, open at y 10 and 30.
  // The handles stay the same in both looks.
  const float spread = open ? 10.0f : 3.0f;
  c.Bar(20, 20, 4, 20 - spread, 3.0f, kMetal);
  c.Bar(20, 20, 4, 20 + spread, 3.0f, kMetal);
  c.Ellipse(28, 14, 6, 5, Color32(230, 80, 90, 255));
  c.Ellipse(28, 27, 6, 5, Color32(230, 80, 90, 255));
}
// The picture table wants functions that take a canvas and nothing else, so each look gets a
// wrapper of its own.
void ScissorsShut(PictureCanvas& c) { Scissors(c, false); }
void ScissorsOpen(PictureCanvas& c) { Scissors(c, true); }
void Tape(PictureCanvas& c, bool pulled) {
  // The pulled strip is drawn before the roll, which then hides where it begins.
  if (pulled) c.Rect(22, 18, 40, 24, Color32(250, 220, 80, 255));
  c.Ellipse(14, 20, 12, 12, Color32(240, 190, 50, 255));
  c.Ellipse(14, 20, 4, 4, kWoodDark);
}
void TapeRolled(PictureCanvas& c) { Tape(c, false); }
void TapePulled(PictureCanvas& c) { Tape(c, true); }

// The clothes rail on the wall: a wooden bar on two brackets with a hook for each hanger.
void HangerRail(PictureCanvas& c) {
  // The hooks at x 30 and 70 lie 20 pixels either side of the middle, which is where
  // HangerRailNode puts its two slots, at -0.2 and 0.2.
  c.Rect(4, 0, 10, 10, kWoodDark);
  c.Rect(90, 0, 96, 10, kWoodDark);
  c.RoundedRect(0, 8, 100, 16, 4, kWood);
  for (float x : {30.0f, 70.0f}) {
    c.Bar(x, 14, x, 24, 2.0f, kMetalDark);
    c.Bar(x - 12, 28, x, 22, 2.0f, kMetalDark);
    c.Bar(x + 12, 28, x, 22, 2.0f, kMetalDark);
    c.Bar(x - 12, 28, x + 12, 28, 2.0f, kMetalDark);
  }
}

// The chewing gum and the bubble a doll blows from it.
constexpr Color32 kGumPink(244, 120, 176, 255);
void Gum(PictureCanvas& c) {
  c.RoundedRect(6, 3, 28, 15, 3, kGumPink);
  c.Rect(12, 3, 22, 15, Lighter(kGumPink, 0.35f));
  c.Ellipse(4, 9, 4, 5, Darker(kGumPink, 0.1f));
  c.Ellipse(30, 9, 4, 5, Darker(kGumPink, 0.1f));
}
void GumBubble(PictureCanvas& c) {
  c.Ellipse(20, 20, 19, 19, Darker(kGumPink, 0.08f));
  c.Ellipse(20, 20, 17, 17, Lighter(kGumPink, 0.2f));
  c.Ellipse(13, 13, 5, 4, Lighter(kGumPink, 0.75f));
}

// The width and height are those the drawing function works in; the written texture is `scale`
// times as large. A skeleton region or a sheet, which counts texture pixels, has to multiply by
// the same scale.
struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
  float scale;
};

const std::vector<Drawn>& Pictures() {
  // Built at the first call and kept for the rest of the run. The lambdas capture their loop
  // numbers by value, as they are called long after the loops have ended.
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> list;
    for (int n = 1; n <= kPictures; ++n) {
      list.push_back({PicturePng(n, 1), kCanvasPixels, kCanvasPixels, [n](PictureCanvas& c) { Outline(c, n); }, 1.0f});
      list.push_back({PicturePng(n, 2), kCanvasPixels, kCanvasPixels, [n](PictureCanvas& c) { Tufted(c, n); }, 1.0f});
    }
    list.push_back({Tex("Object/Obj_P152_TuftingBoard"), 150, 150, BoardFrame, 2.0f});
    list.push_back({Tex("Object/Obj_P152_GlueSpot"), 60, 40, GlueSpot, 2.0f});
    list.push_back({Tex("Object/Obj_P152_TuftingBrush"), 44, 44, Brush, 1.0f});
    list.push_back({Tex("Object/Obj_P152_Glue"), 24, 44, GlueBottle, 3.0f});
    for (int c = 1; c <= 8; ++c)
      list.push_back({Tex("Object/" + YarnName(c)), 30, 30, [c](PictureCanvas& p) { YarnBall(p, kYarns[c - 1]); }, 3.0f});
    list.push_back({Tex("Object/Obj_P152_TuftingGun"), 60, 40, Gun, kSkeletonScale});
    // At scale 3 this is a texture of 1200 x 180 pixels, eight cells of 150 x 180.
    list.push_back({Tex("Object/Obj_P152_Winder"), 400, 60, WinderPage, kSkeletonScale});
    list.push_back({Tex("Object/Obj_P152_SewingMachine"), 70, 64, Machine, 2.0f});
    list.push_back({Tex("Object/Obj_P152_Needle"), 10, 22, Needle, kSkeletonScale});
    list.push_back({Tex("Object/Obj_P152_SewingParts"), 36, 32, SewingParts, kSkeletonScale});
    // The pictures the machine's attachment switcher puts on its slots, at its 150 pixels a unit.
    list.push_back({Tex("Object/Obj_P152_Xian001"), 24, 3, ThreadAlong, kSwitchedScale});
    list.push_back({Tex("Object/Obj_P152_Xian002"), 3, 14, ThreadDown, kSwitchedScale});
    for (int n = 1; n <= 3; ++n)
      list.push_back({Tex(Numbered("Object/Obj_P152_Cloth%03d_002", n)), 40, 24, [n](PictureCanvas& c) { ClothPattern(c, kCloths[n - 1]); },
                      kSwitchedScale});
    // These spools sit on the machine and are smaller than the ones on the floor: 1.5 * 0.7 is
    // 1.05, so 24 x 32 becomes about 25 x 34 pixels. Files uses the same factor for their sheets.
    for (int n = 1; n <= 2; ++n)
      list.push_back({Tex(Numbered("Object/Obj_P152_ThreadOnMachine%03d", n)), 24, 32, [n](PictureCanvas& c) { Spool(c, kSpools[n - 1]); },
                      kSwitchedScale * 0.7f});
    for (int n = 1; n <= 3; ++n) {
      list.push_back({Tex(Numbered("Object/Obj_P152_Cloth%03d", n)), 40, 30, [n](PictureCanvas& c) { ClothPiece(c, kCloths[n - 1]); }, 3.0f});
      // The gifts are numbered through all cloths: cloth 1 has 1 to 3, cloth 2 has 4 to 6 and
      // cloth 3 has 7 to 9. SewingMachine lists them by the same formula.
      for (int g = 0; g < 3; ++g)
        list.push_back({Tex(Numbered("Object/Obj_P152_Gift%03d", (n - 1) * 3 + g + 1)), 44, 42,
                        [n, g](PictureCanvas& c) { GiftOf(c, kCloths[n - 1], g); }, 3.0f});
    }
    for (int n = 1; n <= 2; ++n)
      list.push_back({Tex(Numbered("Object/Obj_P152_Thread%03d", n)), 24, 32, [n](PictureCanvas& c) { Spool(c, kSpools[n - 1]); }, 3.0f});
    list.push_back({Tex("Object/Obj_P152_ChalkBox"), 54, 36, ChalkBox, 2.0f});
    list.push_back({Tex("Object/Obj_P152_Tray"), 90, 24, Tray, 2.0f});
    list.push_back({Tex("Object/Obj_P152_Scissors_001"), 40, 40, ScissorsShut, 3.0f});
    list.push_back({Tex("Object/Obj_P152_Scissors_002"), 40, 40, ScissorsOpen, 3.0f});
    list.push_back({Tex("Object/Obj_P152_Tape_001"), 40, 40, TapeRolled, 3.0f});
    list.push_back({Tex("Object/Obj_P152_Tape_002"), 40, 40, TapePulled, 3.0f});
    for (int n = 1; n <= 3; ++n)
      list.push_back({Tex(Numbered("Object/Obj_P152_Chalk%03d", n)), 12, 38, [n](PictureCanvas& c) { ChalkStick(c, kChalks[n - 1]); }, 3.0f});
    list.push_back({Tex("Object/Obj_P152_ClothHanger"), 100, 30, HangerRail, 2.0f});
    list.push_back({Tex("Object/" + std::string(ContentCloth::kGumName)), 34, 18, Gum, 3.0f});
    list.push_back({ContentCloth::kBubblePicture, 40, 40, GumBubble, kSkeletonScale});
    for (int shape = 0; shape < 3; ++shape)
      list.push_back({Tex(Numbered("Object/Obj_P152_RugBacking%03d", shape + 1)), shape == 2 ? 96 : 80, shape == 2 ? 64 : 80,
                      [shape](PictureCanvas& c) { RugBacking(c, shape); }, 2.0f});
    return list;
  }();
  return all;
}

ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, d.scale}; }

// Describes a picture as a sheet with one sprite that covers it entirely. The sprite is named
// after the picture's file, between the last slash and the last dot: "Obj_P152_Xian001" for
// ".../Obj_P152_Xian001.png". The texture is given by content path; the content build replaces it
// with the stored path when it packs the sheet.
std::string Dyn(const std::string& picture, int width, int height) {
  const std::string name = picture.substr(picture.rfind('/') + 1, picture.rfind('.') - picture.rfind('/') - 1);
  return Dump({{"width", width}, {"height", height}, {"originWidth", width}, {"originHeight", height},
               {"spriteInfos", json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}}}})},
               {"texture", picture}});
}

// ---- skeletons ----------------------------------------------------------------------------------

json Atlas(const std::string& page, const std::string& texture, int width, int height, json regions) {
  // An atlas of one page. The page's name merely ties the regions to it; the file to load is the
  // one given as texture.
  return {{"pages", json::array({{{"name", page}, {"texture", texture}, {"width", width}, {"height", height}}})}, {"regions", regions}};
}
// Position and size count in pixels of the texture, after the drawing's scale has been applied.
json Region(const std::string& name, const std::string& page, int x, int y, int w, int h) {
  return {{"name", name}, {"page", page}, {"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

// A skeleton of one picture (`w` x `h` pixels of the texture) on one bone, moved by one timeline of
// one animation: the bone's "translate" or "scale" keys (time, x, y).
struct Key {
  // One moment of a timeline: `time` in seconds, x and y an offset or a scale factor, depending on
  // the property it is used for.
  float time, x, y;
};
// Bone, slot, attachment and atlas region all carry the name given as `bone`, which is how the
// parts of the document find one another. The region covers the whole texture, so `w` and `h` must
// be its real size in pixels.
std::string OnePictureSkeleton(const std::string& bone, const std::string& texture, int w, int h, const std::string& animation,
                               const char* property, std::initializer_list<Key> keys) {
  const std::string page = bone + ".png";
  json skeleton;
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", bone}, {"parent", "root"}}});
  skeleton["slots"] = json::array({{{"name", bone}, {"bone", bone}, {"attachment", bone}}});
  json attachments = json::object();
  attachments[bone][bone] = {{"width", w}, {"height", h}};
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  json timeline = json::array();
  for (const Key& k : keys) timeline.push_back({{"time", k.time}, {"x", k.x}, {"y", k.y}});
  // The timeline's kind is the key itself, so `property` has to be a name the skeleton format
  // knows, such as "translate" or "scale".
  skeleton["animations"][animation]["bones"][bone][property] = timeline;
  return Dump({{"skeletonJson", skeleton},
               {"atlases", json::array({Atlas(page, texture, w, h, json::array({Region(bone, page, 0, 0, w, h)}))})},
               {"scale", 1.0f / 300.0f}});
}

// The gun: one picture on a bone that shakes quickly while it tufts ("aniPlay", looped).
std::string GunSkeleton() {
  // First and last key are both at 0, so the loop closes without a jump. The widest offset, 6
  // pixels, is 6/300 or 0.02 units.
  return OnePictureSkeleton("gun", Tex("Object/Obj_P152_TuftingGun"), 60 * 3, 40 * 3, "aniPlay", "translate",
                            {{0.0f, 0, 0}, {0.04f, 6, 0}, {0.08f, -4, 0}, {0.12f, 0, 0}});
}

// The winder: its stand and spool, one skin a colour ("Winder01" .. "Winder08").
std::string WinderSkeleton() {
  // One cell of WinderPage in texture pixels: 150 x 180.
  const int w = 50 * 3, h = 60 * 3;
  const std::string page = "P152Winder.png";
  json regions = json::array();
  json skins = json::array();
  for (int c = 1; c <= 8; ++c) {
    // The skins all fill the same slot under the same attachment name and differ in "path", the
    // region they show. Choosing another skin therefore changes the colour and nothing else. There
    // is no "default" skin, which is why Winder names "Winder01" to start with.
    const std::string region = Numbered("winder%02d", c);
    regions.push_back(Region(region, page, (c - 1) * w, 0, w, h));
    json attachments = json::object();
    attachments["winder"]["winder"] = {{"path", region}, {"width", w}, {"height", h}};
    skins.push_back({{"name", Numbered("Winder%02d", c)}, {"attachments", attachments}});
  }
  json skeleton;
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", "winder"}, {"parent", "root"}}});
  skeleton["slots"] = json::array({{{"name", "winder"}, {"bone", "winder"}, {"attachment", "winder"}}});
  skeleton["skins"] = skins;
  return Dump({{"skeletonJson", skeleton}, {"atlases", json::array({Atlas(page, Tex("Object/Obj_P152_Winder"), 8 * w, h, regions)})},
               {"scale", 1.0f / 300.0f}});
}

// The machine's skeleton: the needle, which goes up and down six times while the machine sews
// ("aniPlay", 1.2 s, the cloth under it sliding along), the cloth under the needle (none until a
// cloth is sewn), the spool on the arm and the two threads from it to the needle. The attachment
// switcher puts the cloth's pattern and the spool's picture on their slots.
std::string MachineSkeleton() {
  // Each part: its region of the page (in pixels), its size on the skeleton and its bone's place.
  struct Part {
    const char* name;
    int rx, ry, rw, rh, w, h;
    float x, y;
  };
  // The corner begins at pixel 102 of 108, which leaves 6 pixels, just enough for the 6 x 6
  // regions below.
  constexpr int kEmpty = 34 * 3;  // the page's empty corner, right of the spool
  // The order here is the order of drawing, back to front, so the needle stays in front of the
  // cloth. Cloth and threads start on the empty corner and thus show nothing, but they already
  // have a size and a place for the picture that is switched in later: "xian1" is 72 x 9, three
  // times the 24 x 3 of its drawing.
  const Part parts[] = {{"Cloth", kEmpty, 0, 6, 6, 12, 12, 0, -60},
                        {"xian1", kEmpty, 0, 6, 6, 72, 9, -36, 36},
                        {"xian2", kEmpty, 0, 6, 6, 9, 42, 3, 12},
                        {"Obj_P152_Thread", 10 * 3, 0, 24 * 3, 32 * 3, 51, 66, -72, 60},
                        {"needle", 0, 0, 10 * 3, 22 * 3, 30, 66, 0, 0}};
  const std::string page = "P152SewingMachine.png";
  json bones = json::array({{{"name", "root"}}});
  json slots = json::array();
  json attachments = json::object();
  json regions = json::array();
  // Each part gets a bone, a slot, an attachment and a region under one name. The bones hang
  // directly from the root, so the needle can move without taking the cloth along.
  for (const Part& part : parts) {
    bones.push_back({{"name", part.name}, {"parent", "root"}, {"x", part.x}, {"y", part.y}});
    slots.push_back({{"name", part.name}, {"bone", part.name}, {"attachment", part.name}});
    attachments[part.name][part.name] = {{"width", part.w}, {"height", part.h}};
    regions.push_back(Region(part.name, page, part.rx, part.ry, part.rw, part.rh));
  }
  json skeleton;
  skeleton["bones"] = bones;
  skeleton["slots"] = slots;
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  json needle = json::array();
  // Thirteen keys, 0.1 s apart: the odd ones are 18 pixels down, the even ones up. That gives low
  // points at 0.1, 0.3 and so on to 1.1 s, and the needle starts and ends raised, so the animation
  // can repeat smoothly.
  for (int k = 0; k <= 12; ++k) needle.push_back({{"time", 0.1f * static_cast<float>(k)}, {"x", 0}, {"y", k % 2 == 1 ? -18 : 0}});
  skeleton["animations"]["aniPlay"]["bones"]["needle"]["translate"] = needle;
  // Over the same 1.2 s the cloth glides from 18 pixels right of its place to 18 left of it, 0.12
  // units in all.
  skeleton["animations"]["aniPlay"]["bones"]["Cloth"]["translate"] =
      json::array({{{"time", 0.0f}, {"x", 18}, {"y", 0}}, {{"time", 1.2f}, {"x", -18}, {"y", 0}}});
  return Dump({{"skeletonJson", skeleton},
               {"atlases", json::array({Atlas(page, Tex("Object/Obj_P152_SewingParts"), 36 * 3, 32 * 3, regions)})},
               {"scale", 1.0f / 300.0f}});
}

// The gum bubble: one picture on a bone; a tap swells it and it bursts ("aniClick", 0.3 s).
std::string BubbleSkeleton() {
  // Swells to 1.35 times its size within 0.18 s and then shrinks to nothing. The last scale is 0,
  // so no bubble is left to see when the animation ends.
  return OnePictureSkeleton("bubble", ContentCloth::kBubblePicture, 40 * 3, 40 * 3, "aniClick", "scale",
                            {{0.0f, 1, 1}, {0.18f, 1.35f, 1.35f}, {0.3f, 0, 0}});
}

// The skeleton is drawn through the mesh filter and renderer of its own node, so the three
// components belong together. Without a skin name the field is left out.
json SkeletonNode(const std::string& name, json at, const std::string& data, int order, const std::string& skin = "") {
  json fields = {{"skeletonDataAsset", data}};
  if (!skin.empty()) fields["initialSkinName"] = skin;
  return Placed(name, std::move(at),
                json::array({{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", order}}}},
                             {{"type", "SkeletonAnimation"}, {"fields", fields}}}));
}

// ---- templates ----------------------------------------------------------------------------------

// A free tool lying on the floor, dragged by its picture, acting by contact.
json ToolNode(const std::string& name, const std::string& variety, int number, const std::string& picture, float w, float h,
              json extra, json looks = json::array()) {
  // The SandboxObject has to stay component 0: the gift, chalk, tool and gum templates reach it by
  // that index to change its fields. The components in `extra` follow it.
  json components = json::array({Object(variety, Prefab(name), Tool(), number)});
  for (json& c : extra) components.push_back(c);
  // `picture` is used only when no looks are given, so callers with their own looks pass an empty
  // one. The picture becomes the first child of Body, which ChalkTemplate relies on when it
  // removes it.
  if (looks.empty()) looks.push_back(Placed("Picture", At(0, 0), json::array({SpriteOf(picture, 11)})));
  // The area that takes the finger comes after the looks and lies slightly in front of them. The
  // slot finds it by the path "Body/Area", so neither node may be renamed alone.
  looks.push_back(Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(w, h)})));
  // Raised by half its height, so that the object's origin is at its lower edge: for the glue,
  // 0.44 high, the middle is at 0.22.
  json body = Placed("Body", At(0, h / 2), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}), looks);
  return Placed(name, At(0, 0), components, json::array({body}));
}

// The variety number is the colour's number, 1 to 8, in the order of kYarns.
std::string YarnTemplate(int c) {
  return Dump(ToolNode(YarnName(c), "Yarn", c, Tex("Object/" + YarnName(c)), 0.3f, 0.3f,
                       json::array({{{"type", "CustomActionAfterDragYarn"}}})));
}

// The skeleton takes the place of the plain picture, and the action finds it by the path
// "Body/Skeleton". The contact slot is a little smaller than the gun itself.
std::string GunTemplate() {
  return Dump(ToolNode("Obj_P152_TuftingGun", "TuftingGun", 1, "", 0.6f, 0.4f,
                       json::array({{{"type", "CustomActionTuftingGun"}, {"fields", {{"_sandboxObject", ""}, {"_skeleton", "Body/Skeleton"}}}}}),
                       json::array({SkeletonNode("Skeleton", At(0, 0), ContentCloth::kGunSkeletonPath, 11),
                                    // A yarn held over the gun gives it its colour.
                                    Placed("ContactSlot", At(0, 0, -0.004f), json::array({BoxCollider(0.5f, 0.3f), SlotOf({{"_slotTag", 110}})}))})));
}

std::string GiftName(int g) { return Numbered("Obj_P152_Gift%03d", g); }
std::string ClothName(int n) { return Numbered("Obj_P152_Cloth%03d", n); }
std::string SpoolName(int n) { return Numbered("Obj_P152_Thread%03d", n); }

// The cloths share one variety and carry no number, so it is the path that tells them apart in the
// template.
std::string ClothTemplate(int n) {
  return Dump(ToolNode(ClothName(n), "Cloth", 0, Tex("Object/" + ClothName(n)), 0.4f, 0.3f, json::array({{{"type", "CustomActionAfterContactCloth"}}})));
}
// Passes on the colour the spool is drawn in, so the action and the picture agree.
std::string SpoolTemplate(int n) {
  return Dump(ToolNode(SpoolName(n), "Thread", 0, Tex("Object/" + SpoolName(n)), 0.24f, 0.32f,
                       json::array({{{"type", "CustomActionAfterContactThread"}, {"fields", {{"color", Rgba(kSpools[n - 1])}}}}})));
}
std::string GiftTemplate(int g) {
  json gift = ToolNode(GiftName(g), "Toy", 0, Tex("Object/" + GiftName(g)), 0.44f, 0.42f, json::array());
  // Replaces the configs of Tool, which removes the contact part: a gift can be carried and given,
  // but it does not act on what it touches.
  gift["components"][0]["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  return Dump(gift);
}

std::string ChalkTemplate(int n) {
  const std::string name = Numbered("Obj_P152_Chalk%03d", n);
  json chalk = ToolNode(name, "Chalk", 0, Tex("Object/" + name), 0.12f, 0.38f, json::array());
  // ToolNode has written the path without the subfolder. Files stores the chalks below "Chalk/",
  // and the object's path must name the place where its template really is.
  chalk["components"][0]["fields"]["_path"] = Prefab("Chalk/" + name);
  chalk["components"][0]["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  // The picture is the main slot's own, which the box hides while the chalk is inside.
  json& body = chalk["children"][0];
  // Moves the picture from the child onto Body itself. Child 0 is the "Picture" that ToolNode
  // added; once it is erased, "Area" remains, and the slot still finds its collider.
  body["components"].push_back(SpriteOf(Tex("Object/" + name), 11));
  body["children"].erase(0);
  return Dump(chalk);
}

// A workshop tool: its resting picture, its working picture and sparkles while it is dragged.
std::string WorkTool(const std::string& name) {
  // The sparkle loops, as it has to last as long as the drag, and its order of 30 puts it over the
  // tool's pictures at 11.
  TemplateNodes::Dots dots;
  dots.colour = Color32(255, 240, 150, 255);
  dots.count = 12;
  dots.speed = 0.4f;
  dots.loop = true;
  dots.order = 30;
  json work = Placed("Work", At(0, 0, -0.001f), json::array({SpriteOf(Tex("Object/" + name + "_002"), 11)}));
  json sparkle = Placed("Sparkle", At(0, 0, -0.002f), TemplateNodes::ParticleDots(dots));
  // The action reaches the three looks by path, so the names "Rest", "Work" and "Sparkle" must
  // match the nodes. The pictures come from the tool's name with "_001" for rest and "_002" for
  // work.
  json tool = ToolNode(name, "Tool", 0, "", 0.4f, 0.4f,
                       json::array({{{"type", "CustomActionAfterDrag152Tools"},
                                     {"fields", {{"par", "Body/Sparkle"}, {"ani", "Body/Work"}, {"ani2", "Body/Rest"}}}}}),
                       json::array({Placed("Rest", At(0, 0), json::array({SpriteOf(Tex("Object/" + name + "_001"), 11)})), work, sparkle}));
  tool["components"][0]["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  return Dump(tool);
}

std::string GlueTemplate() {
  // The sound is placed at Body, so "soundsTf" has to keep naming that node.
  return Dump(ToolNode("Obj_P152_Glue", "Glue", 0, Tex("Object/Obj_P152_Glue"), 0.24f, 0.44f,
                       json::array({{{"type", "CustomActionAfterContactGlue"},
                                     {"fields", {{"soundsEventName", "P152Cloth_Glue"}, {"soundsTf", "Body"}, {"duration", 1.5f}}}}})));
}

// The workshop's suit, sewn from the snow village's suit 2: dragged and hung it shows the suit at a
// third of a doll's size, lying on the floor it is folded.
std::string SuitTemplate() {
  // A renderer with a drawing order and no sprite set. The order puts the first part, at 11, in
  // front, the second behind it, and both arms at the back.
  auto part = [](const char* name, float y, int order) {
    return Placed(name, At(0, y), json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}}));
  };
  // The four parts keep the distances of a doll's full size, and the scale of 0.34 on their common
  // parent shrinks them together, so no part needs a place of its own for the small suit.
  json drag = Placed("drag", At(0, 0), json::array(),
                     json::array({part("Sprite", 0.3f, 11), part("SpriteS", -0.55f, 10), part("ArmL", 0, 9), part("ArmR", 0, 9)}));
  drag["transform"]["localScale"] = {{"x", 0.34f}, {"y", 0.34f}, {"z", 1}};
  // The folded look borrows its picture from the snow village's content, a different group, so
  // that picture has to exist for the suit to show when folded.
  json fold = Placed("fold", At(0, 0), json::array(),
                     json::array({Placed("FoldPicture", At(0, 0), json::array({SpriteOf("Contents/P102Snow/Textures/Objects/Suit002_fold.png", 10)}))}));
  fold["transform"]["localScale"] = {{"x", 0.7f}, {"y", 0.7f}, {"z", 1}};
  // Both looks are children of the main slot and move with it.
  json main = Placed("Main", At(0, 0),
                     json::array({BoxCollider(0.6f, 0.4f), {{"type", "PolygonCollider2D"}}, SlotOf({{"_isMain", true}}),
                                  {{"type", "DeployersGenerator"}}}),
                     json::array({drag, fold}));
  json suit = Placed(kSuitName, At(0, 0), json::array({Object("Suit", ContentCloth::kSuitPrefab, {{"drag", {{"isGiver", true}}}})}),
                     json::array({main}));
  // Object always writes this field; removing it leaves the suit to whatever holds when a template
  // says nothing about it.
  suit["components"][0]["fields"].erase("_isSortByLocalY");
  return Dump(suit);
}

// The chewing gum on the floor: food a doll chews into a bubble.
std::string GumTemplate() {
  json gum = ToolNode(ContentCloth::kGumName, "Food", 0, Tex("Object/" + std::string(ContentCloth::kGumName)), 0.34f, 0.2f, json::array());
  json& fields = gum["components"][0]["fields"];
  // Replaces the tool's configs: the gum can be dragged and also fed to a doll, and it no longer
  // acts by contact.
  fields["_configs"] = {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"manEat", true}}}};
  fields["_subvariety"] = "BubbleGum";
  // Set directly because ToolNode was given 0, for which Object writes no number.
  fields["_varietyNumber"] = 151;
  return Dump(gum);
}

// The bubble on a doll's bubble place: a tap pops it.
std::string BubbleTemplate() {
  // The collider is 0.36 wide and the picture 0.4, so the outermost rim of the bubble does not
  // take a tap. The skeleton's order of 30 draws it over objects at 10 to 12.
  const json body = Placed("Body", At(0, 0), json::array({BoxCollider(0.36f, 0.36f), SlotOf({{"_isMain", true}})}),
                           json::array({SkeletonNode("Skeleton", At(0, 0, -0.001f), ContentCloth::kBubbleSkeletonPath, 30)}));
  return Dump(Placed("Bubble_P151_001", At(0, 0),
                     json::array({Object("Bubble", ContentCloth::kBubblePrefab, {{"drag", {{"isGiver", true}}}}),
                                  {{"type", "CustomActionAfterClickBubble"},
                                   {"fields", {{"sandboxObject", ""}, {"mainSlot", "Body"}, {"skeAni", "Body/Skeleton"}}}}}),
                     json::array({body})));
}

// A finished rug: its fringed backing and, above it, the tufted picture the board gives it.
std::string RugTemplate(int r) {
  // The backing repeats every three rugs: 1 is round, 2 square, 3 wide, 4 round again. The picture
  // repeats every 16, so the two combine differently when the numbers go on.
  const int shape = (r - 1) % 3;
  const float w = shape == 2 ? 0.96f : 0.8f, h = shape == 2 ? 0.64f : 0.8f;
  json picture = Placed("TuftingPicture", At(0, 0, -0.002f), json::array({SpriteOf(PicturePng(1 + (r - 1) % kPictures, 2), 12)}));
  // Hidden at first, so a rug that did not come from the board shows its bare backing. The picture
  // set above is a starting value.
  picture["active"] = false;
  // Halved, the 1.28 units of the canvas become 0.64, which is exactly the height of the wide
  // backing and fits on the other two as well.
  picture["transform"]["localScale"] = {{"x", 0.5f}, {"y", 0.5f}, {"z", 1}};
  json body = Placed("Body", At(0, h / 2),
                     json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
                     json::array({Placed("Backing", At(0, 0), json::array({SpriteOf(Tex(Numbered("Object/Obj_P152_RugBacking%03d", shape + 1)), 11)})),
                                  picture, Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(w, h)}))}));
  // The path must match the one under which Files stores the rug, subfolder included.
  return Dump(Placed(RugName(r), At(0, 0),
                     json::array({Object("TuftingProduct", Prefab("TuftingProduct/" + RugName(r)),
                                         {{"drag", {{"isGiver", true}}}}),
                                  {{"type", "CustomActionTuftingProduct"}}}),
                     json::array({body})));
}

// A burst of dots drawn at order 60, over the toys. TrayNode names the stored file as its effect.
std::string Burst() {
  TemplateNodes::Dots dots;
  dots.colour = Color32(255, 220, 120, 255);
  dots.count = 36;
  dots.speed = 1.3f;
  dots.order = 60;
  return Dump(Placed("P152_TuftingProduct", At(0, 0), TemplateNodes::ParticleDots(dots)));
}

// The path of a toy that stands in the scene itself. The records of DesignerObjects use the same
// path, which is how a record finds its node.
std::string ScenePath(const std::string& scene, const char* name) { return scene + "/" + name; }

// The board on the wall, left of the elevator: its frame, the canvas copy it shows, the painter
// that holds the strokes (and takes the finger), its contact slot, the glue spot and where rugs drop.
json Board(const std::string& scene) {
  // The action's fields name nodes by their path from here on. The children added at the end
  // therefore have to keep exactly the names used in `fields`.
  const std::string root = std::string("AnchorWorld/") + ContentCloth::kBoardName;
  // In the order of kYarns, so colour c is entry c - 1 here too.
  json colours = json::array();
  for (Color32 c : kYarns) colours.push_back(Rgba(c));
  const json fields = {{"_sandboxObject", root}, {"_paint", root + "/Paint"}, {"_paintMeshRenderer", root + "/Paint"},
                       {"_canvasMeshRenderer", root + "/Canvas"}, {"_drawParticleTrans", root + "/DrawParticles"},
                       {"_productPointTras", root + "/ProductPoint"}, {"_finishRatio", 0.6f}, {"_drawParticleColors", colours}};
  json glue = Placed("glue", At(0.2f, -0.3f, -0.03f), json::array({SpriteOf(Tex("Object/Obj_P152_GlueSpot"), 8)}));
  // Component 0 is the sprite. White with alpha 0 leaves its own colours unchanged but makes it
  // invisible until something raises the alpha.
  glue["components"][0]["fields"]["color"] = Rgba(kWhite, 0.0f);
  json body = Placed("Body", At(0, 0), json::array({BoxCollider(1.5f, 1.5f), SlotOf({{"_isMain", true}}),
                                                    SpriteOf(Tex("Object/Obj_P152_TuftingBoard"), 3)}),
                     json::array({glue}));
  // Canvas and paint share the sorting order 5 and differ in depth: the canvas is at -0.005 and
  // the paint at -0.02, in front, so the finger meets the painter first.
  json canvas = Placed("Canvas", At(0, 0, -0.005f),
                       json::array({{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", ContentCloth::kCanvasMeshPath}}}},
                                    {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 5}, {"sharedMaterials", json::array({ContentCloth::kCanvasMaterialPath})}}}}}));
  // The painter's canvas counts the same 128 x 128 pixels as the pictures, and its collider covers
  // the 1.28 units they measure, so one stroke pixel falls on one picture pixel.
  json paint = Placed("Paint", At(0, 0, -0.02f),
                      json::array({{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 5}}}},
                                   {{"type", "Paint"}, {"fields", {{"mode", 2}, {"canvasWidth", kCanvasPixels}, {"canvasHeight", kCanvasPixels},
                                                                   {"brushTexture", Tex("Object/Obj_P152_TuftingBrush")}, {"brushScale", 1.0f},
                                                                   {"startClearWithScratchTexture", false}}}},
                                   BoxCollider(1.28f, 1.28f)}));
  // Lies between canvas and paint. The same slot tag, 110, is on the contact places of the gun,
  // the winder and the sewing machine.
  json contact = Placed("ContactSlot", At(0, 0, -0.01f), json::array({BoxCollider(1.28f, 1.28f), SlotOf({{"_slotTag", 110}})}));
  // The place is repeated in the board's record in DesignerObjects. "ProductPoint" is relative to
  // it: rugs appear at x -1.1 and y 0.45, near the floor.
  return Placed(ContentCloth::kBoardName, At(-1.55f, 2.05f, 0.8f),
                json::array({Object("TuftingBoard", ScenePath(scene, ContentCloth::kBoardName), Fixed()),
                             {{"type", "CustomActionTuftingBoard"}, {"fields", fields}}}),
                json::array({body, canvas, paint, contact, Placed("DrawParticles", At(0, 0, -0.03f), json::array()),
                             Placed("ProductPoint", At(0.45f, -1.6f), json::array()), Placed("Sounds", At(0, 0), json::array())}));
}

// The sewing machine between the winder and the elevator: a cloth held over its needle is sewn
// into the cloth's next gift, which drops onto the table in front of it.
json SewingMachine(const std::string& scene) {
  // As for the board, the fields hold paths built from this root, and the nodes below must keep
  // those names.
  const std::string root = std::string("AnchorWorld/") + ContentCloth::kMachineName;
  json cloths = json::array();
  for (int n = 1; n <= 3; ++n) {
    json gifts = json::array();
    // Cloth 2 gets gifts 4, 5 and 6. The order in the list is the order of the numbers.
    for (int g = 1; g <= 3; ++g) gifts.push_back(Prefab(GiftName((n - 1) * 3 + g)));
    cloths.push_back({{"clothIndex", std::to_string(n)}, {"giftPathList", gifts}});
  }
  const json fields = {{"skeletonAnimation", root + "/Needle"}, {"container2", root + "/Container2"}, {"sewSlot", root + "/Sew"},
                       {"clothGO", root + "/Main/Picture"}, {"attachmentSwitchEx", root + "/Needle"},
                       {"xianMRs", json::array({root + "/Thread"})}, {"xian1", std::string(kSheets) + "Obj_P152_Xian001.dyn"},
                       {"xian2", std::string(kSheets) + "Obj_P152_Xian002.dyn"}, {"clothInfoList", cloths},
                       {"offset", {{"x", 0}, {"y", 0}}}};
  // The x of 0.18 follows from the drawing: the arm's middle is at pixel 53 of 70, 18 pixels right
  // of the centre. The slot "Sew" uses the same x, so the cloth is held where the needle is.
  json needle = SkeletonNode("Needle", At(0.18f, 0.62f, -0.01f), ContentCloth::kNeedleSkeletonPath, 4);
  // Must sit on the same node as the skeleton, since "attachmentSwitchEx" and "skeletonAnimation"
  // both name "Needle".
  needle["components"].push_back({{"type", "SpineAttachmentSwitchEx"}});
  // The thread running down the machine's side from the spool, tinted in the spool's colour.
  json thread = Placed("Thread", At(-0.03f, 0.8f, -0.012f),
                       json::array({{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", ContentCloth::kThreadMeshPath}}}},
                                    {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 5}, {"sharedMaterials", json::array({ContentCloth::kThreadMaterialPath})}}}}}));
  // The place stands again in the machine's record. In "Container2" the collider is shifted up by
  // half its height, so its lower edge is on the node's own line; it holds up to nine gifts.
  return Placed(ContentCloth::kMachineName, At(0.28f, 1.0f, 0.6f),
                json::array({Object("PackingTable", ScenePath(scene, ContentCloth::kMachineName), Fixed()),
                             {{"type", "CustomActionSew"}, {"fields", fields}}}),
                json::array({Placed("Main", At(0, 0.45f), json::array({BoxCollider(0.7f, 0.64f), SlotOf({{"_isMain", true}})}),
                                    json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(Tex("Object/Obj_P152_SewingMachine"), 3)}))})),
                             needle, thread,
                             Placed("Sew", At(0.18f, 0.4f, -0.01f), json::array({BoxCollider(0.4f, 0.34f), SlotOf({{"_slotTag", 110}})})),
                             Placed("Container2", At(0, 0.0f, -0.01f),
                                    json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 0.7f}, {"y", 0.2f}}}, {"offset", {{"x", 0}, {"y", 0.1f}}}}}},
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 9},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
                             Placed("Sounds", At(0, 0.4f), json::array())}));
}

// The tool tray on the wall above the sewing machine: three places; something put into the third
// one sparkles and rings.
json TrayNode(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentCloth::kTrayName;
  // The three places are at x -0.3, 0 and 0.3, and each holds one object. At 0.28 wide they leave
  // a gap of 0.02 between them, so an object dropped there meets a single place. DesignerObjects
  // puts tools into them by the names "Container001" and "Container002".
  json places = json::array();
  for (int k = 1; k <= 3; ++k)
    places.push_back(Placed(Numbered("Container%03d", k), At(-0.6f + 0.3f * static_cast<float>(k), 0.1f, -0.01f),
                            json::array({BoxCollider(0.28f, 0.26f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                                            {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})));
  json children = json::array({Placed("Body", At(0, 0), json::array({BoxCollider(0.9f, 0.24f), SlotOf({{"_isMain", true}}),
                                                                     SpriteOf(Tex("Object/Obj_P152_Tray"), 3)}))});
  // Added one by one, so the containers become direct children of the tray beside Body and not a
  // nested list.
  for (json& place : places) children.push_back(place);
  children.push_back(Placed("Sounds", At(0, 0.1f), json::array()));
  // The effect is the file written from Burst; its path is spelled out both here and in Files.
  const json fields = {{"sandbox", root}, {"path", "Particles/Prefabs/p152/P152_TuftingProduct.prefab"}, {"soundEventName", "P151Market_Finish"}};
  return Placed(ContentCloth::kTrayName, At(0.1f, 2.45f, 0.7f),
                json::array({Object("Tray", ScenePath(scene, ContentCloth::kTrayName), Fixed()),
                             {{"type", "CustomActionAfterPlaceTray"}, {"fields", fields}}}),
                children);
}

// The clothes rail on the wall left of the board: two hangers, each with room for two suits; a
// suit hung on a full hanger pushes the earlier one off, folded.
json HangerRailNode(const std::string& scene) {
  // The hanger slots hang 0.3 below the rail and accept the variety "Suit". Each holds two, and
  // their names, "ClothHanger001" and "ClothHanger002", are the slot names used by the suits'
  // records.
  json children = json::array({Placed("Body", At(0, 0), json::array({BoxCollider(1.0f, 0.2f), SlotOf({{"_isMain", true}}),
                                                                   SpriteOf(Tex("Object/Obj_P152_ClothHanger"), 3)}))});
  for (int k = 1; k <= 2; ++k)
    children.push_back(Placed(Numbered("ClothHanger%03d", k), At(k == 1 ? -0.2f : 0.2f, -0.3f, -0.01f),
                              json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 0.44f}, {"y", 0.6f}}}}}},
                                           SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 2},
                                                   {"_configs", {{"place", {{"isLimitWidth", false}}}, {"list", {{"whiteList", {"Suit"}}}}}}})})));
  children.push_back(Placed("Sounds", At(0, 0), json::array()));
  return Placed(ContentCloth::kHangerName, At(kHangerX, kHangerY, 0.75f),
                json::array({Object("ClothHanger", ScenePath(scene, ContentCloth::kHangerName), Fixed()),
                             {{"type", "CustomActionAfterPlaceHanger"}}}),
                children);
}

// The chalk box on the floor right of the elevator: it always offers one chalk.
json ChalkBoxNode(const std::string& scene) {
  // The action finds the slot for the chalks by this path. The slot overlaps the upper part of the
  // box, where the chalks stick out of the drawing.
  const std::string root = std::string("AnchorWorld/") + ContentCloth::kChalkBoxName;
  return Placed(ContentCloth::kChalkBoxName, At(2.92f, 0.62f, 0.3f),
                json::array({Object("ChalkBox", ScenePath(scene, ContentCloth::kChalkBoxName), Fixed()),
                             {{"type", "CustomActionAfterPlaceChalkBox"}, {"fields", {{"container", root + "/Container"}}}}}),
                json::array({Placed("Body", At(0, 0.18f), json::array({BoxCollider(0.54f, 0.36f), SlotOf({{"_isMain", true}}),
                                                                       SpriteOf(Tex("Object/Obj_P152_ChalkBox"), 3)})),
                             Placed("Container", At(0, 0.3f, -0.01f),
                                    json::array({BoxCollider(0.4f, 0.3f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 3},
                                                                                 {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
                             Placed("Sounds", At(0, 0.2f), json::array())}));
}

// The winder on its shelf right of the board: a yarn held over it winds its colour on.
json Winder(const std::string& scene) {
  // The yarn's contact slot is the main slot itself here, so Body carries both "_isMain" and the
  // tag 110. It covers 0.5 x 0.6 units, one cell of the winder's page.
  const std::string root = std::string("AnchorWorld/") + ContentCloth::kWinderName;
  const json fields = {{"_sandboxObject", root}, {"_skeleton", root + "/Skeleton"}};
  return Placed(ContentCloth::kWinderName, At(-0.35f, 1.55f, 0.7f),
                json::array({Object("TuftingWinder", ScenePath(scene, ContentCloth::kWinderName), Fixed(), 1),
                             {{"type", "CustomActionTuftingWinder"}, {"fields", fields}}}),
                json::array({Placed("Body", At(0, 0.3f), json::array({BoxCollider(0.5f, 0.6f), SlotOf({{"_isMain", true}, {"_slotTag", 110}})})),
                             SkeletonNode("Skeleton", At(0, 0.3f, -0.01f), ContentCloth::kWinderSkeletonPath, 4, "Winder01"),
                             Placed("Sounds", At(0, 0.3f), json::array())}));
}

}  // namespace

std::vector<json> ContentCloth::SceneToys(const std::string& scenePath) {
  // A toy in this list needs its record in DesignerObjects under the same scene path.
  return {Board(scenePath), Winder(scenePath), SewingMachine(scenePath), ChalkBoxNode(scenePath), TrayNode(scenePath),
          HangerRailNode(scenePath)};
}

std::vector<json> ContentCloth::DesignerObjects(const std::string& scenePath, const std::string& groundId) {
  // The places repeat those of the nodes above: moving a toy in its function means changing it
  // here too. The rail is the exception, taking both from shared constants.
  std::vector<json> objects = {
      {{"Path", ScenePath(scenePath, kBoardName)}, {"Number", -1}, {"Variety", "TuftingBoard"}, {"LocalPosition", {{"X", -1.55}, {"Y", 2.05}}}},
      {{"Path", ScenePath(scenePath, kWinderName)}, {"Number", -1}, {"Variety", "TuftingWinder"}, {"LocalPosition", {{"X", -0.35}, {"Y", 1.55}}}},
      {{"Path", ScenePath(scenePath, kMachineName)}, {"Number", -1}, {"Variety", "PackingTable"}, {"LocalPosition", {{"X", 0.28}, {"Y", 1.0}}}},
      {{"Path", ScenePath(scenePath, kChalkBoxName)}, {"Number", -1}, {"Variety", "ChalkBox"}, {"LocalPosition", {{"X", 2.92}, {"Y", 0.62}}}},
  };
  objects.push_back({{"Path", ScenePath(scenePath, kTrayName)}, {"Number", -1}, {"Variety", "Tray"}, {"LocalPosition", {{"X", 0.1}, {"Y", 2.45}}}});
  // An object's id is its path, then the page and its "Number": the tray has number -1, hence the
  // ending. A wrong ending would leave the tools without a slot to belong to.
  const std::string trayId = ScenePath(scenePath, kTrayName) + "_P152_-1";
  for (const auto& [tool, place] : {std::pair{"Obj_P152_Scissors", "Container001"}, std::pair{"Obj_P152_Tape", "Container002"}})
    objects.push_back({{"Path", Prefab(tool)}, {"Number", -1}, {"Variety", "Tool"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", 0}, {"Y", 0}}},
                       {"BelongSlot", {{"ObjId", trayId}, {"SlotId", place}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
  // Puts a template on the ground object whose id the caller passes in, all at the height 0.3; x
  // is the place along the floor.
  auto onGround = [&](const std::string& path, const char* variety, float x) {
    objects.push_back({{"Path", path}, {"Number", -1}, {"Variety", variety}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", x}, {"Y", 0.3}}},
                       {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}});
  };
  // Eight balls of yarn, 0.27 apart, from x -3.05 to -1.16.
  for (int c = 1; c <= 8; ++c) onGround(Prefab(YarnName(c)), "Yarn", -3.05f + 0.27f * static_cast<float>(c - 1));
  // The girl stands between the first cloth and the other two.
  for (int n = 1; n <= 3; ++n) onGround(Prefab(ClothName(n)), "Cloth", n == 1 ? -0.95f : 0.4f * static_cast<float>(n - 2));
  // The cloths above stand at -0.95, 0 and 0.4, so the spools begin to the right of the last one.
  onGround(Prefab(SpoolName(1)), "Thread", 0.72f);
  onGround(Prefab(SpoolName(2)), "Thread", 0.9f);
  onGround(kGunPrefab, "TuftingGun", 2.9f);
  onGround(kGluePrefab, "Glue", 2.7f);
  // Has to stay the last call before the line that lowers the height, since that line changes
  // whatever record is at the back of the list.
  onGround(kGumPrefab, "Food", -1.35f);
  // In front of the balls of yarn.
  objects.back()["LocalPosition"]["Y"] = 0.12;
  // The girl stands in front of the cloths; the suits hang on the rail.
  objects.push_back({{"Path", kDollPrefab}, {"Number", -1}, {"Variety", "Adult"}, {"CreatedType", "Preset"},
                     {"LocalPosition", {{"X", -0.5}, {"Y", 0.05}}},
                     {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}});
  // Built like the tray's id, from the rail's path and its number -1.
  const std::string railId = ScenePath(scenePath, kHangerName) + "_P152_-1";
  objects.push_back({{"Path", ScenePath(scenePath, kHangerName)}, {"Number", -1}, {"Variety", "ClothHanger"},
                     {"LocalPosition", {{"X", kHangerX}, {"Y", kHangerY}}}});
  // Both suits use one template, so the numbers 1 and 2 keep their records apart; each goes to the
  // hanger of the same number.
  for (int k = 1; k <= 2; ++k)
    objects.push_back({{"Path", kSuitPrefab}, {"Number", k}, {"Variety", "Suit"}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", 0}, {"Y", 0}}},
                       {"BelongSlot", {{"ObjId", railId}, {"SlotId", Numbered("ClothHanger%03d", k)}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
  return objects;
}

// Everything the other parts refer to has to be listed here under the same path: a template or
// sheet that is built but not added would leave a reference to a file that does not exist.
std::vector<std::pair<std::string, std::string>> ContentCloth::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    // The sprite description lies beside its picture with ".meta" added to the name. An empty one
    // means there is nothing to describe, and no file is made.
    if (std::string sprites = ContentPictures::SpriteList(PictureOf(d)); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  // Two sheets per picture, 32 in all, named like the pictures but below kSheets. They give 128 x
  // 128 pixels, which is right because these pictures are drawn at scale 1.
  for (int n = 1; n <= kPictures; ++n)
    for (int part : {1, 2})
      files.push_back({std::string(kSheets) + Numbered("Obj_P152_TuftingPicture%03d", n) + Numbered("_%03d.dyn", part),
                       Dyn(PicturePng(n, part), kCanvasPixels, kCanvasPixels)});
  for (int c = 1; c <= 8; ++c) files.push_back({Prefab(YarnName(c)), YarnTemplate(c)});
  files.push_back({kGunPrefab, GunTemplate()});
  for (int n = 1; n <= 3; ++n) files.push_back({Prefab(ClothName(n)), ClothTemplate(n)});
  for (int n = 1; n <= 2; ++n) files.push_back({Prefab(SpoolName(n)), SpoolTemplate(n)});
  for (int g = 1; g <= 9; ++g) files.push_back({Prefab(GiftName(g)), GiftTemplate(g)});
  files.push_back({kNeedleSkeletonPath, MachineSkeleton()});
  // The picture sheets the machine's attachment switcher loads: the cloths' patterns, the spools
  // and the two threads.
  auto sheet = [&](const std::string& name, const std::string& picture, float w, float h, float scale) {
    // The size must be that of the written texture, so the drawing's size is multiplied by its
    // scale and rounded: 40 x 24 at 1.5 gives 60 x 36. A half is rounded up, so 3 at 1.5, which is
    // 4.5, becomes 5.
    files.push_back({std::string(kSheets) + name + ".dyn",
                     Dyn(Tex("Object/" + picture), static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale)))});
  };
  for (int n = 1; n <= 3; ++n)
    sheet(Numbered("Obj_P152_Cloth%03d_002", n), Numbered("Obj_P152_Cloth%03d_002", n), 40, 24, kSwitchedScale);
  // Sheet and picture have different names here, because "Obj_P152_Thread001.png" is already the
  // spool on the floor. The sprite inside the sheet bears the picture's name.
  for (int n = 1; n <= 2; ++n) sheet(Numbered("Obj_P152_Thread%03d", n), Numbered("Obj_P152_ThreadOnMachine%03d", n), 24, 32, kSwitchedScale * 0.7f);
  sheet("Obj_P152_Xian001", "Obj_P152_Xian001", 24, 3, kSwitchedScale);
  sheet("Obj_P152_Xian002", "Obj_P152_Xian002", 3, 14, kSwitchedScale);
  files.push_back({kThreadMeshPath, EncodedQuad("sewing thread", 0.02f, 0.14f)});
  files.push_back({kThreadMaterialPath, Dump({{"shader", "OSTREL/URP/Lit/2D/Sprite-Lit-HSLpure"}})});
  // The subfolder has to agree with the path that ChalkTemplate writes into the object.
  for (int n = 1; n <= 3; ++n) files.push_back({Prefab(Numbered("Chalk/Obj_P152_Chalk%03d", n)), ChalkTemplate(n)});
  files.push_back({Prefab("Obj_P152_Scissors"), WorkTool("Obj_P152_Scissors")});
  files.push_back({Prefab("Obj_P152_Tape"), WorkTool("Obj_P152_Tape")});
  files.push_back({kGluePrefab, GlueTemplate()});
  files.push_back({kGumPrefab, GumTemplate()});
  files.push_back({kSuitPrefab, SuitTemplate()});
  files.push_back({kBubblePrefab, BubbleTemplate()});
  files.push_back({kBubbleSkeletonPath, BubbleSkeleton()});
  // All 18 rugs are written, with the folder that RugTemplate also puts into each object's path.
  for (int r = 1; r <= kRugs; ++r) files.push_back({Prefab("TuftingProduct/" + RugName(r)), RugTemplate(r)});
  files.push_back({"Particles/Prefabs/p152/P152_TuftingProduct.prefab", Burst()});
  files.push_back({kGunSkeletonPath, GunSkeleton()});
  files.push_back({kWinderSkeletonPath, WinderSkeleton()});
  // The mesh and the material are the two files that the board's "Canvas" node refers to by path.
  files.push_back({kCanvasMeshPath, EncodedQuad("tufting canvas", 1.0f, 1.0f)});
  files.push_back({kCanvasMaterialPath, Dump({{"shader", "Unlit/Texture"}})});
  return files;
}

bool ContentCloth::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before `&& ok` on purpose: with the two swapped, the first failure would stop the
  // rest from being written. As it is, all files are tried and the result is false if at least one
  // failed.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
