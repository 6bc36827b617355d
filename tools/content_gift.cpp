/*
 * Builds the art and data of a gift-wrapping scene in memory: pictures drawn from plain shapes,
 * prefabs put together as JSON text, and skeletons with their pages. Files gathers these as pairs
 * of path and bytes, and DrawAll writes that list below a folder. SceneToys gives the rack, pool
 * and pump as scene nodes and DesignerObjects gives their save records, so a position changed in
 * one must be changed in the other. The parts find one another by text: picture paths, node names,
 * animation names and varieties are repeated across functions and have to agree. Pictures count y
 * downwards in pixels, nodes and bones count it upwards, with a hundred pixels to a unit.
 */
#include "tools/content_gift.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/content_gift_post.h"
#include "tools/content_gift_small.h"
#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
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

constexpr std::string_view kTag = "ContentGift";
constexpr const char* kTextures = "Contents/P153Gift/Textures/";
constexpr const char* kSheets = "Contents/P153Gift/Texture/Object/";
constexpr const char* kPrefabs = "Contents/P153Gift/Prefabs/Object/";
// Six colours times four shapes, the full range of Deco. A 25th would land in Deco's default case
// and repeat decoration 19, the first heart.
constexpr int kDecorations = 24;
// The pool's physics is laid out three times as large as it appears. Numbers below the pool's
// Origin node are in that larger measure; a length used outside it has to be multiplied by this.
constexpr float kPoolScale = 1.0f / 3.0f;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kInk(70, 56, 52, 255);
constexpr Color32 kWhite(252, 250, 246, 255);
constexpr Color32 kMint(198, 236, 222, 255);
constexpr Color32 kMintStripe(184, 226, 210, 255);
constexpr Color32 kWood(196, 146, 96, 255);
constexpr Color32 kWoodDark(150, 104, 64, 255);
constexpr Color32 kTile(236, 214, 190, 255);
constexpr Color32 kTileDark(220, 194, 166, 255);
constexpr Color32 kBox(232, 206, 150, 255);
constexpr Color32 kBoxDark(200, 170, 112, 255);
constexpr Color32 kPoolBlue(90, 170, 230, 255);
constexpr Color32 kPoolDark(60, 130, 196, 255);

// The three papers of the rack, by compartment name.
struct Paper {
  // Also the ending of the sheet's picture and prefab names and the name of its compartment node,
  // so a new name here renames those together.
  const char* name;
  Color32 colour;
  Color32 pattern;
};
// The order is the order of the compartments from left to right. The table must outlive the
// picture list, whose drawing functions keep references to its entries.
constexpr Paper kPapers[] = {{"Red", Color32(226, 76, 88, 255), Color32(255, 214, 220, 255)},
                             {"Blue", Color32(80, 140, 220, 255), Color32(214, 232, 255, 255)},
                             {"Green", Color32(96, 186, 110, 255), Color32(226, 250, 210, 255)}};
// Looked up by ball number less one, so ContentGift::kBallColours must not exceed the four entries
// here.
constexpr Color32 kBallColourValues[4] = {Color32(236, 84, 84, 255), Color32(250, 206, 64, 255), Color32(84, 170, 236, 255),
                                          Color32(120, 200, 100, 255)};
// The decoration number, counted from 1, that goes with each ribbon. It must stay within 1 to
// kDecorations to have a picture.
constexpr int kRibbonDecorations[3] = {3, 7, 12};
constexpr Color32 kRibbonColours[3] = {Color32(230, 60, 120, 255), Color32(250, 180, 40, 255), Color32(120, 90, 210, 255)};

using TemplateNodes::Numbered;
std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Prefab(const std::string& name) { return std::string(kPrefabs) + name + ".prefab"; }
// The JSON library keeps an object's keys sorted, so the same content gives the same text on every
// run, whatever order the code sets the fields in.
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
// With empty configs the "_configs" field is left out altogether instead of being written as an
// empty object.
json Object(const std::string& variety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_path", path}, {"_isSortByLocalY", false}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
json V3(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }
std::string DecoName(int n) { return Numbered("Obj_P153_BoxDeco%03d", n); }
std::string BallName(int n) { return Numbered("Obj_P153_SeaBall%03d", n); }

// ---- pictures -----------------------------------------------------------------------------------

void Wall(PictureCanvas& c) {
  c.Fill(kMint);
  for (int i = 0; i < 16; ++i) c.Rect(i * 40.0f, 0, i * 40.0f + 20, 360, kMintStripe);
  // Garlands of little flags along the top.
  const Color32 flags[] = {kPapers[0].colour, kPapers[1].colour, kPapers[2].colour, Color32(250, 200, 60, 255)};
  for (int i = 0; i < 20; ++i) c.Triangle(i * 32.0f + 4, 18, i * 32.0f + 28, 18, i * 32.0f + 16, 40, flags[i % 4]);
  // The cord is drawn after the flags, which start at y 18, so that it covers their upper edge.
  c.Rect(0, 16, 640, 19, kWoodDark);
}
void Floor(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 640, 110, kTile);
  // Squares of one parity are painted dark and the others are the light fill showing through. The
  // first row starts at 6, under the dark edge line.
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 3; ++j)
      if ((i + j) % 2 == 0) c.Rect(i * 40.0f, 6.0f + j * 36, i * 40.0f + 40, 42.0f + j * 36, kTileDark);
  c.Rect(0, 0, 640, 6, kWoodDark);
}
void Rack(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 2, 98, 78, 6, kWoodDark);
  c.RoundedRect(6, 6, 94, 74, 4, kWood);
  // The compartments' middles lie at x 22, 50 and 78, that is 28 pixels left of the picture's
  // middle, on it, and 28 right. RackNode puts its compartment nodes at -0.28, 0 and 0.28 to
  // match, so both must change together.
  for (int k = 0; k < 3; ++k) c.RoundedRect(10.0f + k * 28, 12, 34.0f + k * 28, 70, 3, kWoodDark);
}
void Sheet(PictureCanvas& c, const Paper& p) {
  c.Fill(kClear);
  c.RoundedRect(2, 2, 30, 42, 3, p.colour);
  for (int y = 8; y < 40; y += 10)
    for (int x = 8; x < 30; x += 10) c.Ellipse(static_cast<float>(x), static_cast<float>(y), 2.5f, 2.5f, p.pattern);
}
void BoxPicture(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 14, 56, 58, 4, kBox);
  // The lid is wider than the body and overlaps its top, so it has to come after it; the band
  // comes last to cross both.
  c.RoundedRect(2, 8, 58, 20, 3, kBoxDark);
  c.Rect(27, 8, 33, 58, Color32(236, 96, 110, 255));
}
// Decoration n: a bow of one of six colours in one of four shapes.
void Deco(PictureCanvas& c, int n) {
  const Color32 colours[] = {Color32(230, 60, 120, 255), Color32(250, 180, 40, 255), Color32(120, 90, 210, 255),
                             Color32(60, 170, 220, 255), Color32(90, 190, 90, 255),  Color32(240, 110, 60, 255)};
  // The colour changes with each number and the shape after every six. Decoration 12 gives 11 % 6
  // = 5, the orange, and 11 / 6 = 1, the rosette. Numbers start at 1; a 0 would index before the
  // table.
  const Color32 colour = colours[(n - 1) % 6];
  c.Fill(kClear);
  switch ((n - 1) / 6) {
    case 0:  // a bow
      c.Triangle(30, 20, 6, 8, 6, 32, colour);
      c.Triangle(30, 20, 54, 8, 54, 32, colour);
      break;
    case 1:  // a rosette
      for (int k = 0; k < 8; ++k) {
        // The eight petals stand an eighth of a turn apart on a flattened ring, 14 wide and 12
        // high, which keeps them inside the 40 pixels of height.
        const float a = 6.2831853f * static_cast<float>(k) / 8.0f;
        c.Ellipse(30 + 14 * std::cos(a), 20 + 12 * std::sin(a), 7, 6, colour);
      }
      break;
    case 2:  // a star
      c.Triangle(30, 2, 18, 34, 42, 34, colour);
      c.Triangle(30, 38, 16, 12, 44, 12, colour);
      break;
    default:  // a heart
      c.Ellipse(22, 16, 10, 10, colour);
      c.Ellipse(38, 16, 10, 10, colour);
      c.Triangle(12, 20, 48, 20, 30, 38, colour);
      break;
  }
  // The knot is common to the four shapes and sits at the middle of the 60 by 40 picture, so the
  // shapes are built around that point.
  c.Ellipse(30, 20, 5, 5, kWhite);
}
void Ribbon(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(20, 20, 16, 16, colour);
  c.Ellipse(20, 20, 7, 7, kWhite);
  c.Triangle(8, 30, 4, 40, 14, 36, colour);
}
void Duck(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(22, 28, 18, 11, Color32(250, 210, 60, 255));
  c.Ellipse(30, 14, 9, 9, Color32(250, 210, 60, 255));
  c.Triangle(37, 12, 37, 18, 45, 15, Color32(240, 130, 40, 255));
  c.Ellipse(32, 12, 1.6f, 1.6f, kInk);
}
void Ball(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(10, 10, 9, 9, colour);
  c.Ellipse(7, 7, 3, 2.4f, Color32(255, 255, 255, 200));
}
// The tub of the pool, behind the balls, and its front rim, before them.
void PoolBack(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 2, 318, 98, 12, kPoolDark);
  c.RoundedRect(8, 8, 312, 92, 8, kPoolBlue);
}
void PoolFront(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 320, 22, 8, kWhite);
  // Ten blocks, 16 wide with gaps of 16, repeat the papers' colours in turn: red, blue, green, red
  // and so on.
  for (int i = 0; i < 10; ++i) c.Rect(8.0f + i * 32, 6, 24.0f + i * 32, 16, kPapers[i % 3].colour);
}

// ---- the pump and the balloons, drawn as skeletons ---------------------------------------------

// The balloons' colours: balloon 1 (with a string) pink, balloon 2 blue.
constexpr Color32 kBalloonColours[2] = {Color32(236, 84, 120, 255), Color32(90, 180, 240, 255)};
constexpr Color32 kPumpBlue(90, 150, 220, 255);
constexpr Color32 kPumpDark(60, 110, 180, 255);
constexpr Color32 kRod(60, 60, 70, 255);
constexpr Color32 kGrip(250, 150, 60, 255);
// The pump's nozzle stands this high above the pump's foot, in layout pixels (a hundred a unit).
constexpr float kNozzleTop = 76;
// The inflated balloon, from its knot (the balloon's origin) up: its middle and half sizes.
constexpr float kBallMiddle = 35, kBallHalfWidth = 26, kBallHalfHeight = 30;
// The pump stands low enough that a balloon floating above it stays inside the screen.
constexpr float kPumpY = 0.1f;
// The string hangs from the knot down to the nozzle while the balloon floats 1.95 to 2.05 above it.
constexpr float kRopeLength = 206;

void FlatBalloon(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Ellipse(15, 20, 10, 6, colour);
  c.Triangle(13, 26, 17, 26, 15, 30, colour);
}

// The pump without its handle: the foot, the barrel with its label, the nozzle on top and the
// tube on its right into which the handle pushes.
SkeletonPages::Page PumpBodyPage() {
  // The page is as high as kNozzleTop, so its upper edge is the nozzle's top. The nozzle's middle
  // is at x 22 and the tube's at x 47; PumpSkeleton's offsets are worked out from these two, so
  // moving either one here means changing them.
  return {"pumpBody", 64, 76, [](PictureCanvas& c) {
            c.Fill(kClear);
            c.Rect(19, 0, 25, 16, kRod);
            c.RoundedRect(6, 12, 38, 70, 6, kPumpBlue);
            c.RoundedRect(10, 24, 34, 34, 3, kWhite);
            c.RoundedRect(42, 32, 52, 70, 3, kPumpDark);
            c.RoundedRect(36, 56, 46, 62, 2, kPumpDark);
            c.RoundedRect(0, 68, 60, 76, 3, kWoodDark);
          }};
}
SkeletonPages::Page PumpHandlePage() {
  return {"pumpHandle", 28, 40, [](PictureCanvas& c) {
            // The rod starts at y 6, behind the grip, which is drawn after it down to y 9, so no
            // gap shows between them.
            c.Fill(kClear);
            c.Rect(12, 6, 16, 40, kRod);
            c.RoundedRect(0, 0, 28, 9, 4, kGrip);
          }};
}

SkeletonPages::Page BallPage(Color32 colour) {
  return {"ball", 56, 66, [colour](PictureCanvas& c) {
            c.Fill(kClear);
            // The middle at y 31 of a page 66 high stands 35 above the page's lower edge, which is
            // kBallMiddle. The knot fills the last few pixels, so the lower edge is the balloon's
            // origin.
            c.Ellipse(28, 31, kBallHalfWidth, kBallHalfHeight, colour);
            c.Ellipse(19, 19, 6, 9, Color32(255, 255, 255, 150));
            c.Triangle(24, 62, 32, 62, 28, 57, colour);
            c.Ellipse(28, 63, 3.5f, 2.5f, colour);
          }};
}
SkeletonPages::Page RopePage() {
  return {"rope", 8, static_cast<int>(kRopeLength), [](PictureCanvas& c) {
            c.Fill(kClear);
            // A slack string: it sways a little from side to side down its length.
            const int steps = 20;
            // Twenty short bars of 10.3 pixels follow a sine of 2 pixels to either side of x 4,
            // which keeps the string inside its page 8 wide. A full wave takes about 113 pixels,
            // so the string shows a little under two.
            for (int k = 0; k < steps; ++k) {
              const float y0 = kRopeLength * static_cast<float>(k) / steps, y1 = kRopeLength * static_cast<float>(k + 1) / steps;
              c.Bar(4 + 2 * std::sin(y0 / 18), y0, 4 + 2 * std::sin(y1 / 18), y1, 1.2f, kInk);
            }
          }};
}
// What is left of a popped balloon for a moment: a ring of shreds.
SkeletonPages::Page BurstPage(Color32 colour) {
  return {"burst", 80, 80, [colour](PictureCanvas& c) {
            c.Fill(kClear);
            for (int k = 0; k < 8; ++k) {
              // Each shred has its base across the ray at radius 30, 5 to either side, and its tip
              // at radius 38. For k = 0 that is a base from (70, 45) to (70, 35) and a tip at (78,
              // 40), just inside the page of 80.
              const float a = 6.2831853f * static_cast<float>(k) / 8.0f;
              const float x = 40 + 30 * std::cos(a), y = 40 + 30 * std::sin(a);
              c.Triangle(x - 5 * std::sin(a), y + 5 * std::cos(a), x + 5 * std::sin(a), y - 5 * std::cos(a), 40 + 38 * std::cos(a),
                         40 + 38 * std::sin(a), colour);
            }
          }};
}

std::string BalloonFolder(int b) { return Numbered("P153Balloon%03d", b); }
// Decides everything about the string together: its page, slot, attachment and keys in the three
// animations, and the HasRope field of the prefab.
bool HasRope(int b) { return b == 1; }

std::vector<SkeletonPages::Page> BalloonPages(int b) {
  // BalloonSkeleton takes these pages by position: 0 the ball, 1 the burst, 2 the string. The
  // string goes last so that the first two keep their places in a balloon without one.
  std::vector<SkeletonPages::Page> pages = {BallPage(kBalloonColours[b - 1]), BurstPage(kBalloonColours[b - 1])};
  if (HasRope(b)) pages.push_back(RopePage());
  return pages;
}
std::vector<SkeletonPages::Page> PumpPages() { return {PumpBodyPage(), PumpHandlePage()}; }

json Keys(std::initializer_list<std::tuple<float, float, float>> keys) {
  json k = json::array();
  for (auto [t, x, y] : keys) k.push_back({{"time", t}, {"x", x}, {"y", y}});
  return k;
}
// An attachment shown from `time` on; an empty name hides the slot.
json Shows(std::initializer_list<std::pair<float, const char*>> keys) {
  json k = json::array();
  // The test reads the first character, so a slot is hidden with "" and a null pointer must not be
  // passed.
  for (auto [t, name] : keys) k.push_back(*name ? json{{"time", t}, {"name", name}} : json{{"time", t}});
  return {{"attachment", k}};
}

// The balloon grows from its knot ("aniBig", 1 s), sways while inflated ("aniIdle", 2 s a swing)
// and pops into shreds ("aniClick"); nothing shows before the first of them plays.
std::string BalloonSkeleton(int b) {
  const std::vector<SkeletonPages::Page> pages = BalloonPages(b);
  const bool rope = HasRope(b);
  json skeleton;
  // The ball's bone sits at the knot, so scaling it makes the balloon grow upwards from there. The
  // burst has its own bone at the balloon's middle, so the shreds spread evenly from it.
  skeleton["bones"] = json::array({{{"name", "root"}}, SkeletonPages::Bone("ball", "root", 0, 0),
                                   SkeletonPages::Bone("burst", "root", 0, kBallMiddle)});
  skeleton["slots"] = json::array();
  // Slots are drawn in list order, so the string comes first to lie behind the ball. It hangs on
  // the root, which keeps it from swaying and stretching with the ball's bone. No slot names an
  // attachment here, which is why nothing shows until an animation's key sets one.
  if (rope) skeleton["slots"].push_back({{"name", "rope"}, {"bone", "root"}});
  skeleton["slots"].push_back({{"name", "ball"}, {"bone", "ball"}});
  skeleton["slots"].push_back({{"name", "burst"}, {"bone", "burst"}});
  json attachments;
  // Half of the page's height of 66 puts its lower edge, the knot, on the bone.
  attachments["ball"]["ball"] = SkeletonPages::Region(pages[0], 0, 33);
  attachments["burst"]["burst"] = SkeletonPages::Region(pages[1], 0, 0);
  // The string's middle lies at -103 + 2 = -101, so it runs from 2 above the knot, hidden behind
  // the ball, to 204 below it.
  if (rope) attachments["rope"]["rope"] = SkeletonPages::Region(pages[2], 0, -kRopeLength / 2 + 2);
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});

  // The references big, idle and pop stay valid while further animations and slots are added,
  // since the JSON library keeps objects in a map. With a type that keeps its members in a vector
  // they could dangle.
  json& big = skeleton["animations"]["aniBig"];
  // The growth overshoots to 1.08 at 0.8 s and settles at exactly 1, the size with which "aniIdle"
  // and "aniClick" begin, so there is no jump between them.
  big["bones"]["ball"]["scale"] = Keys({{0.0f, 0.3f, 0.25f}, {0.5f, 0.65f, 0.6f}, {0.8f, 1.08f, 1.05f}, {1.0f, 1, 1}});
  big["slots"]["ball"] = Shows({{0.0f, "ball"}});
  json& idle = skeleton["animations"]["aniIdle"];
  // This assigns the whole entry of the bone, so the scale keys have to be added after it or they
  // would be lost. First and last keys are equal, which lets the swing repeat without a jerk.
  idle["bones"]["ball"] = SkeletonPages::Rotate({{0.0f, 0}, {0.5f, 4}, {1.0f, 0}, {1.5f, -4}, {2.0f, 0}});
  idle["bones"]["ball"]["scale"] = Keys({{0.0f, 1, 1}, {1.0f, 1.03f, 0.98f}, {2.0f, 1, 1}});
  idle["slots"]["ball"] = Shows({{0.0f, "ball"}});
  json& pop = skeleton["animations"]["aniClick"];
  // The ball swells until 0.15 s. At that same moment its slot is emptied and the burst appears,
  // growing from half size to 1.4 until it is hidden at 0.4 s. The times here and in the slot keys
  // below must move together.
  pop["bones"]["ball"]["scale"] = Keys({{0.0f, 1, 1}, {0.12f, 1.25f, 1.22f}, {0.15f, 1.3f, 1.3f}});
  pop["bones"]["burst"]["scale"] = Keys({{0.15f, 0.5f, 0.5f}, {0.4f, 1.4f, 1.4f}});
  pop["slots"]["ball"] = Shows({{0.0f, "ball"}, {0.15f, ""}});
  pop["slots"]["burst"] = Shows({{0.15f, "burst"}, {0.4f, ""}});
  if (rope) {
    // The string is switched off explicitly while the balloon grows and comes on with "aniIdle",
    // when the balloon has its full size.
    big["slots"]["rope"] = Shows({{0.0f, ""}});
    idle["slots"]["rope"] = Shows({{0.0f, "rope"}});
    pop["slots"]["rope"] = Shows({{0.0f, "rope"}, {0.15f, ""}});
  }
  return SkeletonPages::Asset(BalloonFolder(b), pages, skeleton);
}

// The pump stands on its foot; "aniPlay" pushes its handle down three times while a balloon fills.
std::string PumpSkeleton() {
  const std::vector<SkeletonPages::Page> pages = PumpPages();
  json skeleton;
  skeleton["bones"] = json::array({{{"name", "root"}}, SkeletonPages::Bone("handle", "root", 0, 0)});
  // The handle comes before the body and is therefore drawn behind it, so its rod seems to slide
  // into the tube.
  skeleton["slots"] = json::array({{{"name", "handle"}, {"bone", "handle"}, {"attachment", "pumpHandle"}},
                                   {{"name", "body"}, {"bone", "root"}, {"attachment", "pumpBody"}}});
  json attachments;
  // The page is 64 wide, so an offset of 10 brings the nozzle's middle to 22 - 32 + 10 = 0,
  // straight above the root. Half the page's height puts the foot at 0.
  attachments["body"]["pumpBody"] = SkeletonPages::Region(pages[0], 10, kNozzleTop / 2);
  // The tube's middle comes to 47 - 32 + 10 = 25, hence the x. With y 58 and a page 40 high the
  // handle reaches from 38 to 78, so the rod starts 6 pixels inside the tube, whose top is at 44.
  attachments["handle"]["pumpHandle"] = SkeletonPages::Region(pages[1], 25, 58);
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  // Three strokes of 14 pixels in one second, as long as "aniBig" takes. At the lowest point the
  // grip's underside is at 69 - 14 = 55, still clear of the tube's top at 44.
  skeleton["animations"]["aniPlay"]["bones"]["handle"]["translate"] =
      SkeletonPages::Move({{0.0f, 0, 0}, {0.17f, 0, -14}, {0.33f, 0, 0}, {0.5f, 0, -14}, {0.67f, 0, 0}, {0.83f, 0, -14}, {1.0f, 0, 0}});
  // A single key at zero sets the handle back to its upper position when the pump returns to
  // idling.
  skeleton["animations"]["aniIdle"]["bones"]["handle"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}});
  return SkeletonPages::Asset("P153BalloonPump", pages, skeleton);
}

json SkeletonNode(const std::string& name, json at, const std::string& dataPath, int order, json more = json::array()) {
  json components = json::array({{{"type", "MeshFilter"}},
                                 {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", order}}}},
                                 {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", dataPath}}}}});
  // Extra components follow the three that draw the skeleton; BalloonTemplate adds its second
  // outline to the node this way.
  for (json& c : more) components.push_back(c);
  return Placed(name, std::move(at), components);
}

json Polygon(const std::vector<std::pair<float, float>>& points) {
  json path = json::array();
  for (auto [x, y] : points) path.push_back({{"x", x}, {"y", y}});
  // The collider holds a list of outlines, so the one path is wrapped in an explicit array. A
  // closing point is not repeated at the end.
  return {{"type", "PolygonCollider2D"}, {"fields", {{"paths", json::array({path})}}}};
}
// The outline of the inflated balloon around its middle, in units.
std::vector<std::pair<float, float>> BallOutline() {
  std::vector<std::pair<float, float>> points;
  // Twelve points around the ellipse: k = 0 gives (0.26, 0) and k = 3 gives (0, 0.30). The picture
  // sizes are divided by 100 to get units.
  for (int k = 0; k < 12; ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / 12.0f;
    points.push_back({kBallHalfWidth / 100 * std::cos(a), kBallHalfHeight / 100 * std::sin(a)});
  }
  return points;
}

// One picture to draw: its path below the content folder, the size its shapes are laid out in, the
// drawing function and a scale handed on to ContentPictures.
struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
  float scale;
};

const std::vector<Drawn>& Pictures() {
  // Built on the first call and kept, so later calls return the same list. The drawing functions
  // run long after the loops end, hence they copy the loop's numbers and colours; a paper may be
  // held by reference because kPapers lasts as long as the program.
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> list;
    list.push_back({ContentGift::kWallPath, 640, 360, Wall, 1.0f});
    list.push_back({ContentGift::kFloorPath, 640, 110, Floor, 1.0f});
    list.push_back({Tex("Object/Obj_P153_WrappingRack"), 100, 80, Rack, 3.0f});
    for (const Paper& p : kPapers)
      list.push_back({Tex(std::string("Object/Obj_P153_DragPaper") + p.name), 32, 44, [&p](PictureCanvas& c) { Sheet(c, p); }, 3.0f});
    list.push_back({Tex("Object/Obj_P153_WrappedBox"), 60, 60, BoxPicture, 3.0f});
    // The size 60 by 40 is repeated in Files for the sprite sheets of the decorations and must be
    // the same there.
    for (int n = 1; n <= kDecorations; ++n)
      list.push_back({Tex("Object/" + DecoName(n)), 60, 40, [n](PictureCanvas& c) { Deco(c, n); }, 1.0f});
    for (int r = 1; r <= ContentGift::kRibbons; ++r)
      list.push_back({Tex(Numbered("Object/Obj_P153_Ribbon%03d", r)), 40, 44, [r](PictureCanvas& c) { Ribbon(c, kRibbonColours[r - 1]); }, 3.0f});
    list.push_back({Tex("Object/Obj_P153_Duck"), 48, 40, Duck, 3.0f});
    for (int n = 1; n <= ContentGift::kBallColours; ++n)
      list.push_back({Tex("Object/" + BallName(n)), 20, 20, [n](PictureCanvas& c) { Ball(c, kBallColourValues[n - 1]); }, 1.0f});
    list.push_back({Tex("Object/Obj_P153_PoolBack"), 320, 100, PoolBack, 1.0f});
    list.push_back({Tex("Object/Obj_P153_PoolFront"), 320, 22, PoolFront, 1.0f});
    for (int b = 1; b <= 2; ++b) {
      const Color32 colour = kBalloonColours[b - 1];
      list.push_back({Tex(Numbered("Object/Obj_P153_Balloon%03d_Flat", b)), 30, 32, [colour](PictureCanvas& c) { FlatBalloon(c, colour); }, 3.0f});
    }
    return list;
  }();
  return all;
}

ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, d.scale}; }

std::string Dyn(const std::string& picture, int width, int height) {
  // Takes the part between the last slash and the last dot: "Textures/Object/Star.png" gives
  // "Star". A path without a slash also works, since the unsigned sums wrap round to start 0 and a
  // length up to the dot.
  const std::string name = picture.substr(picture.rfind('/') + 1, picture.rfind('.') - picture.rfind('/') - 1);
  return Dump({{"width", width}, {"height", height}, {"originWidth", width}, {"originHeight", height},
               {"spriteInfos", json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}}}})},
               {"texture", picture}});
}

// ---- templates ----------------------------------------------------------------------------------

// A toy lying on the floor, dragged by its picture.
json ToyNode(const std::string& name, const std::string& variety, const std::string& path, const std::string& picture, float w, float h,
             json configs, json extra = json::array(), json more = json::array()) {
  // `extra` goes on the toy's root as further components and `more` becomes further children
  // beside Body, whereas the drag area and the picture belong to Body.
  json components = json::array({Object(variety, path, std::move(configs))});
  for (json& c : extra) components.push_back(c);
  json looks = json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(picture, 11)})),
                            Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(w, h)}))});
  // Body is raised by half the height, so the toy's origin is at its bottom: the duck, 0.38 high,
  // gets its body at 0.19. "Body/Area" is the path of the collider built just above and must
  // follow a renaming.
  json body = Placed("Body", At(0, h / 2), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}), looks);
  json children = json::array({body});
  for (json& m : more) children.push_back(m);
  return Placed(name, At(0, 0), components, children);
}

// A sheet of paper as it lies in the rack: its own drag and tap, the area tested on release.
std::string SheetTemplate(const Paper& p) {
  const std::string name = std::string("Obj_P153_DragPaper") + p.name;
  const std::string picture = Tex("Object/" + name);
  json lying = Placed("Main", At(0, 0), json::array({SpriteOf(picture, 30)}));
  json dragged = Placed("Sprite", At(0, 0), json::array({SpriteOf(picture, 60)}));
  // The enlarged copy starts switched off, so at first only the lying sheet shows. Its drawing
  // order of 60 puts it above the lying one at 30.
  dragged["active"] = false;
  dragged["transform"]["localScale"] = V3(1.3f, 1.3f, 1);
  json sheet = Placed(name, At(0, 0),
                      json::array({BoxCollider(0.32f, 0.44f), {{"type", "SandboxDragTrigger"}}, {{"type", "SandboxClickTrigger"}},
                                   {{"type", "CustomActionAfterDragWrapper"},
                                    {"fields", {{"drag", ""}, {"click", ""}, {"main", "Main"}, {"sprite", "Sprite"}, {"collider2D", ""},
                                                {"blackList", json::array({"Food", "Adult"})}}}}}),
                      json::array({lying, dragged}));
  return Dump(sheet);
}

std::string BoxTemplate() {
  // The decoration shows no picture until a ribbon gives it one.
  json deco = Placed("Deco", At(0, 0.12f, -0.004f), json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", 13}}}}}));
  // Centred at half the box's height of 0.6, it holds at most one object.
  json container = Placed("Container", At(0, 0.3f, -0.002f),
                          json::array({BoxCollider(0.4f, 0.4f), SlotOf({{"_slotTag", 60}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                                        {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  // The upper band of the box, behind the body: a ribbon hovers over it, a tap below is the body's.
  json contact = Placed("ContactSlot", At(0, 0.5f, 0.006f), json::array({BoxCollider(0.6f, 0.3f), SlotOf({{"_slotTag", 110}})}));
  // The WrappedBox component refers to Body, Container and Deco by name. ToyNode makes Body
  // itself, and the other two come from the list of further children.
  json box = ToyNode("Obj_P153_WrappedBox", "WrappedBox", Prefab("WrappedBox/Obj_P153_WrappedBox"), Tex("Object/Obj_P153_WrappedBox"), 0.6f, 0.6f,
                     {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}},
                     json::array({{{"type", "WrappedBox"},
                                   {"fields", {{"sandboxObject", ""}, {"main", "Body"}, {"container", "Container"}, {"sprite", "Deco"}}}}}),
                     json::array({deco, container, contact}));
  return Dump(box);
}

std::string RibbonTemplate(int r) {
  const std::string name = Numbered("Obj_P153_Ribbon%03d", r);
  // The component's index is the decoration's own number, counted from 1, not the ribbon's: ribbon
  // 2 passes 7.
  return Dump(ToyNode(name, "Ribbon", ContentGift::RibbonPrefab(r), Tex("Object/" + name), 0.36f, 0.4f,
                      {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}},
                      json::array({{{"type", "CustomActionAfterDragRibbon"}, {"fields", {{"index", kRibbonDecorations[r - 1]}}}}})));
}

std::string DuckTemplate() {
  return Dump(ToyNode("Obj_P153_Duck", "Toy", ContentGift::kDuckPrefab, Tex("Object/Obj_P153_Duck"), 0.45f, 0.38f,
                      {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}}));
}

// A ball of the pool: a sphere of the 3D physics drawn as a sprite in its own drawing order.
std::string BallTemplate(int n) {
  // The picture is a flat child of the sphere and would turn with it, so rotation is frozen to
  // keep it facing the front while the ball moves.
  const std::string name = BallName(n);
  return Dump(Placed(name, At(0, 0),
                     json::array({{{"type", "SphereCollider"}, {"fields", {{"radius", 0.28f}}}},
                                  {{"type", "Rigidbody"}, {"fields", {{"freezeRotation", true}}}},
                                  {{"type", "SortingGroup"}, {"fields", {{"sortingOrder", 0}}}},
                                  {{"type", "SeaBall"}, {"fields", {{"group", ""}, {"sprite", "Picture"}}}}}),
                     json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(Tex("Object/" + name), 0)}))})));
}

std::string SphereTemplate() {
  // Kinematic, so the balls cannot push it back. Its radius of 2 is in the pool's larger measure
  // and is repeated in PoolNode, which brings it down to about 0.67.
  return Dump(Placed("Collider", At(0, 0),
                     json::array({{{"type", "SphereCollider"}, {"fields", {{"radius", 2.0f}}}}, {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}}})));
}

// A gift balloon, flat at first: balloon 1 has a string (it floats on the pump), balloon 2 has none.
// The main slot shows the flat balloon; once inflated the looks switch to nothing there, the
// skeleton beside it shows the balloon, and the slot moves up to the balloon's middle and takes
// the skeleton's outline.
std::string BalloonTemplate(int b) {
  const std::string name = Numbered("Obj_P153_Balloon%03d", b);
  // The height of Body while the balloon is flat. It is used again in BlowOffset, so the raised
  // slot ends in the right place whatever value this has.
  constexpr float kFlatMiddle = 0.12f;
  json flat = Placed("Flat", At(0, 0), json::array({SpriteOf(Tex("Object/" + name + "_Flat"), 11)}));
  json inflated = Placed("Inflated", At(0, 0), json::array());
  inflated["active"] = false;
  json flatOutline = Polygon({{-0.15f, -0.13f}, {0.15f, -0.13f}, {0.15f, 0.12f}, {-0.15f, 0.12f}});
  json body = Placed("Body", At(0, kFlatMiddle), json::array({flatOutline, SlotOf({{"_isMain", true}}), {{"type", "SwitchActiveChild"}}}),
                     json::array({flat, inflated}));
  json outline = Polygon(BallOutline());
  // The flag stands beside "type", not among the fields. The outline rests here unused while the
  // flat one on Body is in force.
  outline["enabled"] = false;
  json skeleton = SkeletonNode("Skeleton", At(0, 0, -0.002f), ContentGift::BalloonSkeletonPath(b), 11, json::array({outline}));
  // BlowOffset comes to 0.35 - 0.12 = 0.23, which lifts Body from 0.12 to the balloon's middle at
  // 0.35. BallOutline is given around that middle and so fits the slot after the move. The other
  // fields name the nodes built above.
  const json fields = {{"HasRope", HasRope(b)}, {"BlowOffset", V3(0, kBallMiddle / 100 - kFlatMiddle, 0)}, {"Slot", "Body"}, {"obj", ""},
                       {"SW", "Body"}, {"Ske", "Skeleton"}, {"SlotClick", "Body"}};
  return Dump(Placed(name, At(0, 0),
                     json::array({Object("GiftBalloon", Prefab(name), {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}}),
                                  {{"type", "GiftBalloon"}, {"fields", fields}}}),
                     json::array({body, skeleton})));
}

std::string ScenePath(const std::string& scene, const char* name) { return scene + "/" + name; }

// The balloon pump on the floor: its nozzle takes gift balloons only, and its handle pumps while
// a balloon is put on it.
json PumpNode(const std::string& scene) {
  // Components on the pump find its parts by their full path in the scene, so these paths must
  // follow the node names used below.
  const std::string root = std::string("AnchorWorld/") + ContentGift::kPumpName;
  // At 0.75, a hair under the nozzle's top of 0.76. The white list has to hold the same variety
  // that BalloonTemplate gives its object, or no balloon would fit, and there is room for one at a
  // time.
  json nozzle = Placed("Nozzle", At(0, kNozzleTop / 100 - 0.01f, -0.01f),
                       json::array({BoxCollider(0.3f, 0.2f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                                     {"_configs", {{"list", {{"whiteList", json::array({"GiftBalloon"})}}},
                                                                                   {"place", {{"isLimitWidth", false}}}}}})}));
  // The animation names are those made in PumpSkeleton, and Spine and Nozzle are the children
  // added below.
  const json pumping = {{"skeletonAnimation", root + "/Spine"}, {"animationName", "aniPlay"}, {"idleAnimationName", "aniIdle"},
                        {"slot", root + "/Nozzle"}};
  // The x and y are repeated in DesignerObjects; kPumpY is shared, but the -1.15 is written out
  // twice.
  return Placed(ContentGift::kPumpName, At(-1.15f, kPumpY, 0.2f),
                json::array({Object("BalloonPump", ScenePath(scene, ContentGift::kPumpName), Fixed()), {{"type", "CustomActionBlowUpBalloon"}},
                             {{"type", "PlaySkeletonAnimationAfterPlace"}, {"fields", pumping}}}),
                json::array({Placed("Body", At(0, 0.4f), json::array({BoxCollider(0.5f, 0.7f), SlotOf({{"_isMain", true}})})),
                             SkeletonNode("Spine", At(0, 0), ContentGift::kPumpSkeletonPath, 3), nozzle, Placed("Sounds", At(0, 0.5f), json::array())}));
}

// The rack on the left wall: a sheet of each paper in its three compartments.
json RackNode(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentGift::kRackName;
  json children = json::array({Placed("Body", At(0, 0), json::array({BoxCollider(1.0f, 0.8f), SlotOf({{"_isMain", true}}),
                                                                     SpriteOf(Tex("Object/Obj_P153_WrappingRack"), 3)}))});
  json compartments = json::array();
  for (int k = 0; k < 3; ++k) {
    // The same spacing as the compartments in the rack's picture: -0.28, 0 and 0.28 for red, blue
    // and green. The paths collected beside them keep that order.
    children.push_back(Placed(kPapers[k].name, At(-0.28f + 0.28f * static_cast<float>(k), 0.0f, -0.02f), json::array()));
    compartments.push_back(root + "/" + kPapers[k].name);
  }
  return Placed(ContentGift::kRackName, At(-2.45f, 2.2f, 0.8f),
                json::array({Object("WrappingRack", ScenePath(scene, ContentGift::kRackName), Fixed()),
                             {{"type", "WrappingPaperRack"}, {"fields", {{"sandboxObject", root}, {"paperRacks", compartments}}}}}),
                children);
}

// The ball pool on the right: its tub, its slot that takes dolls and toys (placed in it, which is
// what makes the balls give way; a swimming doll would be drawn outside masks only, and her own
// face mask would cut her face out), and below its origin
// (drawn at a third of its size) the walls and the floor of the 3D physics.
json PoolNode(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentGift::kPoolName;
  // Makes one unseen box of the physics. The tilt is in degrees around the x axis and is left out
  // of the node when it is zero.
  auto wall = [](const char* name, json at, json size, float tilt = 0) {
    json w = Placed(name, std::move(at), json::array({{{"type", "BoxCollider"}, {"fields", {{"size", std::move(size)}}}}}));
    if (tilt != 0) w["transform"]["localEulerAngles"] = V3(tilt, 0, 0);
    return w;
  };
  // Between their inner faces the side walls leave 9, which at a third is 3 units and fits in the
  // tub of 3.2. The floor, 3.6 long and tilted by 45 degrees, covers about 2.55 in depth, from the
  // front wall to the back one, so no gap is left for a ball to drop through.
  json origin = Placed("Origin", At(0, 0.95f, 0),
                       json::array(),
                       json::array({Placed("Create", At(0, 1.2f, 1.2f), json::array()),
                                    wall("Floor", At(0, -1.25f, 1.25f), V3(12, 0.2f, 3.6f), 45),
                                    wall("Back", At(0, 0, 2.6f), V3(12, 12, 0.2f)), wall("Front", At(0, 0, -0.1f), V3(12, 12, 0.2f)),
                                    wall("Left", At(-4.6f, 0, 1.25f), V3(0.2f, 12, 3)), wall("Right", At(4.6f, 0, 1.25f), V3(0.2f, 12, 3))}));
  // The scale is on Origin alone. Back, Front, Body and Inside are its siblings and keep their
  // sizes in plain units.
  origin["transform"]["localScale"] = V3(kPoolScale, kPoolScale, kPoolScale);
  json prefabs = json::array();
  // These paths must be the ones under which Files stores the ball prefabs.
  for (int n = 1; n <= ContentGift::kBallColours; ++n) prefabs.push_back(Prefab("SeaBall/" + BallName(n)));
  // The push-aside sphere hangs under the doll, outside the pool's scaled origin: its radius is given
  // at the pool's scale.
  const json fields = {{"originPos", root + "/Origin"}, {"creatPos", root + "/Origin/Create"}, {"prefabs", prefabs},
                       {"radius", 2.0f * kPoolScale}};
  // The pool's sorting group compares its members among themselves, so -5000 puts the tub behind
  // the balls without sending it behind the wall, and 100 puts the rim before those still at their
  // starting order of 0.
  json back = Placed("Back", At(0, 0.55f, 1.5f), json::array({SpriteOf(Tex("Object/Obj_P153_PoolBack"), -5000)}));
  json front = Placed("Front", At(0, 0.1f, -0.05f), json::array({SpriteOf(Tex("Object/Obj_P153_PoolFront"), 100)}));
  json body = Placed("Body", At(0, 0.55f), json::array({BoxCollider(3.2f, 1.0f), SlotOf({{"_isMain", true}})}));
  // Smaller than the tub on both sides and limited to six objects at a time.
  json inside = Placed("Inside", At(0, 0.6f, -0.01f),
                       json::array({BoxCollider(2.8f, 0.7f), SlotOf({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 6}})}));
  return Placed(ContentGift::kPoolName, At(1.5f, 0.25f, 0.5f),
                json::array({Object("SeaBallPool", ScenePath(scene, ContentGift::kPoolName), Fixed()),
                             {{"type", "SortingGroup"}, {"fields", {{"sortingOrder", 4}}}},
                             {{"type", "SeaBallPoolController"}, {"fields", fields}}}),
                json::array({body, inside, back, origin, front, Placed("Sounds", At(0, 0.5f), json::array())}));
}

// The skeletons of the balloons and the pump with their pages.
void BalloonFiles(std::vector<std::pair<std::string, std::string>>& files) {
  // The skeleton makes its own list of pages through the same BalloonPages call, so the stored
  // pages and the ones it refers to are equal as long as both use this function and the same
  // folder name.
  for (int b = 1; b <= 2; ++b) {
    SkeletonPages::AddPages(files, BalloonFolder(b), BalloonPages(b));
    files.push_back({ContentGift::BalloonSkeletonPath(b), BalloonSkeleton(b)});
  }
  SkeletonPages::AddPages(files, "P153BalloonPump", PumpPages());
  files.push_back({ContentGift::kPumpSkeletonPath, PumpSkeleton()});
}

}  // namespace

// Ribbons count from 1, and r is not checked: it must lie within 1 to 3.
int ContentGift::RibbonDecoration(int r) { return kRibbonDecorations[r - 1]; }

std::string ContentGift::RibbonPrefab(int r) { return Prefab(Numbered("Obj_P153_Ribbon%03d", r)); }

std::vector<json> ContentGift::SceneToys(const std::string& scenePath) {
  std::vector<json> toys = {RackNode(scenePath), PoolNode(scenePath), PumpNode(scenePath)};
  for (json& toy : ContentGiftPost::SceneToys(scenePath)) toys.push_back(std::move(toy));
  return toys;
}

std::string ContentGift::BalloonPrefab(int b) { return Prefab(Numbered("Obj_P153_Balloon%03d", b)); }

// The folder name appears twice: balloon 1 gives
// "Spines/P153Balloon001/P153Balloon001_SkeletonData.asset". BalloonSkeleton and the page files
// use the same folder name.
std::string ContentGift::BalloonSkeletonPath(int b) { return "Spines/" + BalloonFolder(b) + "/" + BalloonFolder(b) + "_SkeletonData.asset"; }

std::vector<json> ContentGift::DesignerObjects(const std::string& scenePath, const std::string& groundId) {
  // The three fixed toys are recorded by their path in the scene and belong to no slot. Their
  // positions repeat the x and y of RackNode, PoolNode and PumpNode.
  std::vector<json> objects = {
      {{"Path", ScenePath(scenePath, kRackName)}, {"Number", -1}, {"Variety", "WrappingRack"}, {"LocalPosition", {{"X", -2.45}, {"Y", 2.2}}}},
      {{"Path", ScenePath(scenePath, kPoolName)}, {"Number", -1}, {"Variety", "SeaBallPool"}, {"LocalPosition", {{"X", 1.5}, {"Y", 0.25}}}},
      {{"Path", ScenePath(scenePath, kPumpName)}, {"Number", -1}, {"Variety", "BalloonPump"}, {"LocalPosition", {{"X", -1.15}, {"Y", kPumpY}}}},
  };
  // Loose things are recorded by their prefab and tied to the Body slot of the ground whose id the
  // caller gives, so that id must be the one of the scene's ground object.
  auto onGround = [&](const std::string& path, const char* variety, float x, float y) {
    objects.push_back({{"Path", path}, {"Number", -1}, {"Variety", variety}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", x}, {"Y", y}}},
                       {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}});
  };
  onGround(kDuckPrefab, "Toy", -1.7f, 0.35f);
  // The ribbons lie in a row 0.4 apart, at x -2.9, -2.5 and -2.1.
  for (int r = 1; r <= kRibbons; ++r) onGround(RibbonPrefab(r), "Ribbon", -2.9f + 0.4f * static_cast<float>(r - 1), 0.15f);
  onGround(kDollPrefab, "Adult", -0.7f, 0.3f);
  onGround(BalloonPrefab(1), "GiftBalloon", -2.75f, 0.75f);
  onGround(BalloonPrefab(2), "GiftBalloon", -2.4f, 0.75f);
  for (json& record : ContentGiftSmall::DesignerObjects()) objects.push_back(std::move(record));
  for (json& toy : ContentGiftPost::DesignerObjects(scenePath, groundId)) objects.push_back(std::move(toy));
  return objects;
}

std::vector<std::pair<std::string, std::string>> ContentGift::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    // The list of sprites goes beside the picture as a ".meta" file, and a picture for which the
    // list comes back empty gets none.
    if (std::string sprites = ContentPictures::SpriteList(PictureOf(d)); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  // A sheet holds one sprite that covers the whole decoration picture, with the width and height
  // given in Pictures.
  for (int n = 1; n <= kDecorations; ++n)
    files.push_back({std::string(kSheets) + DecoName(n) + ".dyn", Dyn(Tex("Object/" + DecoName(n)), 60, 40)});
  for (const Paper& p : kPapers) files.push_back({Prefab(std::string("DragPaper/Obj_P153_DragPaper") + p.name), SheetTemplate(p)});
  files.push_back({Prefab("WrappedBox/Obj_P153_WrappedBox"), BoxTemplate()});
  for (int r = 1; r <= kRibbons; ++r) files.push_back({RibbonPrefab(r), RibbonTemplate(r)});
  files.push_back({kDuckPrefab, DuckTemplate()});
  for (int b = 1; b <= 2; ++b) files.push_back({BalloonPrefab(b), BalloonTemplate(b)});
  for (int n = 1; n <= kBallColours; ++n) files.push_back({Prefab("SeaBall/" + BallName(n)), BallTemplate(n)});
  files.push_back({Prefab("SeaBall/Collider"), SphereTemplate()});
  BalloonFiles(files);
  for (auto& file : ContentGiftPost::Files()) files.push_back(std::move(file));
  return files;
}

bool ContentGift::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // The write stands before `&& ok`, so after a failure the remaining files are still written and
  // the result still says false. The other way round, the first failure would skip the rest.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
