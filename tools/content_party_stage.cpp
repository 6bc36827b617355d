/*
 * Builds the stage corner's files in memory and writes them: pictures, packed picture lists, two
 * skeletons and the templates of the stage, light ball, mixer, speaker, instruments and wand.
 * Files() gathers them and DrawAll() writes them out. AtlasEntries() feeds both the drawing of the
 * looks' atlas and the rectangles describing it, so these cannot drift apart. The looks run
 * through nearly everything: colour tables count them from 0, file and node names from 1.
 * Templates refer to pictures, skins and nodes by text, so a renamed one has to be changed
 * wherever it is spelled.
 */
#include "tools/content_party_stage.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace TemplateNodes;

constexpr std::string_view kTag = "ContentPartyStage";
// The pages' pictures: 3 pixels for each pixel of the layout (100 a unit).
constexpr float kWorld = 3.0f;
// Must stay kWorld times 100. The packed pictures and the skeletons' scale are built on it, while
// the pictures are drawn at kWorld, so changing one alone would alter the sizes shown.
constexpr int kPixelsPerUnit = 300;
constexpr const char* kTextures = "Contents/P102Snow/Textures/P005Party/";
// The stage's light and arrow pictures, which it loads by these paths for each look.
constexpr const char* kObjectPictures = "Contents/P005Party/Textures/Object/";
// The arrows' small lights go here and the bulbs and lamps into the folder above, so Pictures()
// and StageTemplate() must pick the same folder for a given kind.
constexpr const char* kBuildPictures = "Contents/P005Party/Textures/Build/";
// How many bulbs hang on the arch. StageTemplate() spaces them for exactly this number, so its
// start and step need a new sum if this changes.
constexpr int kStageLights = 12;

constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kInk(60, 60, 80, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
constexpr Color32 kNight(70, 50, 110, 255);
constexpr Color32 kCurtain(200, 50, 80, 255);
constexpr Color32 kCurtainDark(150, 30, 60, 255);
constexpr Color32 kGold(250, 205, 80, 255);
constexpr Color32 kSteel(150, 160, 175, 255);
constexpr Color32 kSteelDark(90, 98, 112, 255);
// The two looks: warm gold, and pink with sky blue.
constexpr Color32 kLookLight[] = {Color32(255, 214, 90, 255), Color32(255, 120, 190, 255)};
// These tables have two entries and are indexed by look, so kLooks must not grow past 2 without a
// new entry in each of them; an index beyond the end is undefined behaviour.
constexpr Color32 kLookLamp[] = {Color32(255, 170, 60, 255), Color32(110, 210, 255, 255)};
constexpr Color32 kDim(110, 100, 120, 255);
constexpr Color32 kSparkle(170, 255, 110, 255);

std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Text(const json& j) { return j.dump(2) + "\n"; }
// Pads to three digits, in spite of its name: 7 gives "007" and 16 gives "016". It works from 0 to
// 99; 100 would come out as "0100".
std::string Two(int n) { return (n < 10 ? "00" : "0") + std::to_string(n); }
json Vec3Of(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }
json Rgba(float r, float g, float b, float a) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }
// Size comes first and the offset from the node second, both in units.
json Box(float w, float h, float x, float y) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(w, h)}, {"offset", Vec(x, y)}}}};
}
json MainSlot(float w, float h, float y) {
  return json::array({Box(w, h, 0, y), SlotOf({{"_isMain", true}})});
}
json Sounds() { return Placed("Sounds", At(0, 0), json::array()); }
// Takes the picture's full path and not a bare name, because the stage also shows pictures from
// outside the folder that Texture() adds.
json Picture(const std::string& name, float x, float y, const std::string& picture, int order) {
  return Placed(name, At(x, y), json::array({SpriteOf(picture, order)}));
}

// ---- pictures, in layout pixels

// The stage, 180 x 120: a gold arch over a wooden floor. The arch is open: the look's back wall
// and curtains (packed pictures) show inside it.
void Stage(PictureCanvas& c) {
  // The beam and the two posts leave the middle untouched, from x = 10 to 170 and y = 22 to 98,
  // and that is the opening through which the panels behind are seen. The floor comes after the
  // posts and covers their feet.
  c.Fill(kNone);
  c.RoundedRect(4, 8, 176, 22, 6, kGold);
  c.Rect(4, 14, 10, 104, kGold);
  c.Rect(170, 14, 176, 104, kGold);
  c.RoundedRect(0, 98, 180, 120, 6, kWoodDark);
  c.Rect(4, 100, 176, 112, kWood);
  // Six gaps between the boards, from x = 20 to 150; the next would be at 176, where the loop
  // stops.
  for (float x = 20; x < 176; x += 26) c.Bar(x, 101, x, 111, 1.5f, kWoodDark);
}
void Bulb(PictureCanvas& c, Color32 colour) {
  c.Fill(kNone);
  c.Ellipse(7, 7, 6, 6, colour);
  c.Ellipse(5, 5, 2, 2, kWhite);
}
void Lamp(PictureCanvas& c, Color32 colour) {
  c.Fill(kNone);
  c.RoundedRect(4, 2, 20, 16, 4, kSteelDark);
  c.Ellipse(12, 18, 9, 9, colour);
  c.Ellipse(9, 15, 3, 3, kWhite);
}
// A coloured beam of light, white so that the stage tints it: wide at the floor.
void Beam(PictureCanvas& c) {
  // The tip is at the top in the middle and the base spans the full width at the bottom. An alpha
  // of 90 out of 255 lets the stage show through.
  c.Fill(kNone);
  c.Triangle(25, 0, 0, 90, 50, 90, Color32(255, 255, 255, 90));
}
void ArrowPlate(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(0, 2, 44, 18, 6, kSteelDark);
  c.Triangle(44, 0, 44, 20, 50, 10, kSteelDark);
}
// The cord is drawn first so that the ball covers its lower end.
void Ball(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(15, 0, 15, 6, 1.5f, kSteel);
  c.Ellipse(15, 18, 12, 12, kSteel);
  // Sixteen tiles, four by four, 3 pixels wide at steps of 5, so 2 pixels of the ball's darker
  // steel show between them.
  for (float y = 10; y < 28; y += 5)
    for (float x = 7; x < 25; x += 5) c.Rect(x, y, x + 3, y + 3, Color32(225, 235, 250, 255));
}
void Mixer(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(0, 6, 100, 40, 6, kInk);
  c.RoundedRect(4, 10, 96, 36, 4, Color32(90, 90, 120, 255));
  // Four faders at x = 56, 65, 74 and 83. They keep to the right half, and the template puts the
  // keys for the looks in the left.
  for (float x = 56; x < 92; x += 9) c.Bar(x, 14, x, 32, 2, kSteel);
}
void Key(PictureCanvas& c, Color32 colour) {
  c.Fill(kNone);
  c.RoundedRect(1, 1, 17, 13, 3, colour);
}
// The speaker, 34 x 50, its cones ringed in the look's lamp colour; from (x, y).
void Speaker(PictureCanvas& c, float x, float y, Color32 ring) {
  // Does not clear the canvas, because it is drawn both as a picture of its own and as part of the
  // atlas, where a fill would wipe out its neighbours. A caller with a fresh canvas has to fill it
  // first.
  c.RoundedRect(x, y, x + 34, y + 50, 5, kInk);
  // Each cone is three circles, the largest first. The ring's radius is 2 more than that of the
  // dark one over it, so a 2 pixel band of the look's colour remains.
  c.Ellipse(x + 17, y + 14, 10, 10, ring);
  c.Ellipse(x + 17, y + 14, 8, 8, kSteelDark);
  c.Ellipse(x + 17, y + 14, 4, 4, kSteel);
  c.Ellipse(x + 17, y + 36, 13, 13, ring);
  c.Ellipse(x + 17, y + 36, 11, 11, kSteelDark);
  c.Ellipse(x + 17, y + 36, 5, 5, kSteel);
}
void Notes(PictureCanvas& c, float x, float y) {
  // Drawn on top of a finished instrument, so it does not clear either. The marks reach 4 above
  // the given y, so callers need to leave that much room at the top.
  c.Ellipse(x, y + 10, 3.5f, 3, kGold);
  c.Bar(x + 3, y + 10, x + 3, y, 1.5f, kGold);
  c.Ellipse(x + 9, y + 6, 3.5f, 3, kGold);
  c.Bar(x + 12, y + 6, x + 12, y - 4, 1.5f, kGold);
  c.Bar(x + 3, y, x + 12, y - 4, 2, kGold);
}
void Cello(PictureCanvas& c, bool playing) {
  c.Fill(kNone);
  c.Bar(24, 4, 24, 20, 2.5f, kWoodDark);
  c.Ellipse(24, 36, 12, 10, kWood);
  c.Ellipse(24, 50, 15, 12, kWood);
  c.Bar(24, 26, 24, 58, 1.2f, kInk);
  c.Bar(22, 62, 22, 70, 2, kSteelDark);
  // The notes are the one difference between the two pictures. The instrument itself is drawn at
  // the same place in both, so it does not jump when one is swapped for the other.
  if (playing) Notes(c, 2, 14);
}
void Guitar(PictureCanvas& c, bool playing) {
  c.Fill(kNone);
  c.Bar(26, 2, 26, 28, 3, kWoodDark);
  c.Ellipse(26, 36, 10, 9, kCurtain);
  c.Ellipse(26, 50, 13, 11, kCurtain);
  c.Ellipse(26, 44, 4, 4, kInk);
  if (playing) Notes(c, 2, 12);
}
void Piano(PictureCanvas& c, bool playing) {
  c.Fill(kNone);
  c.RoundedRect(0, 14, 60, 44, 4, kInk);
  c.Rect(4, 18, 56, 30, kWhite);
  // Six black keys, from x = 8 to 48 in steps of 8. They end at 25 while the white strip goes down
  // to 30, which leaves the white keys' fronts free.
  for (float x = 8; x < 56; x += 8) c.Rect(x, 18, x + 3, 25, kInk);
  if (playing) Notes(c, 40, 6);
}

// The wand, 60 x 16: a stick with a star at its tip.
void Wand(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(2, 8, 44, 8, 3, kWoodDark);
  // Two triangles pointing opposite ways over the same 16 x 16 square make the star. It ends at x
  // = 60, the edge of the picture.
  c.Triangle(44, 0, 44, 16, 60, 8, kGold);
  c.Triangle(60, 0, 60, 16, 44, 8, kGold);
}

// ---- the looks' packed pictures: one atlas, from which the stage's and the speaker's holders show
// each look's back wall, curtains, floor glow and speaker, and the stage's centre numbers 1 to 16.

constexpr const char* kAtlasPath = "Contents/P102Snow/Textures/P005Party/Bu_P005_StageAtlas.png";
// Sixteen centre signs of 30 take up the whole width. The two looks' walls and curtains need 2 x
// 200 = 400 of it.
constexpr int kAtlasWidth = 480;
// Three rows: walls and curtains from 0 to 92, speakers and floor glows from 92 to 142, centre
// signs from 142 to 172.
constexpr int kAtlasHeight = 172;
constexpr Color32 kLookWall[] = {kNight, Color32(150, 60, 130, 255)};
constexpr Color32 kLookCurtain[] = {kCurtain, Color32(90, 170, 235, 255)};
constexpr Color32 kLookCurtainDark[] = {kCurtainDark, Color32(50, 120, 200, 255)};

// The back wall, 160 x 90, with a scalloped pelmet and twinkles in the look's colours.
void Backdrop(PictureCanvas& c, float x, float y, int look) {
  c.Rect(x, y, x + 160, y + 90, kLookWall[look]);
  // The first look twinkles in gold, as its lamp colour is not used here; any other look would
  // take the second look's lamp colour.
  const Color32 twinkle = look == 0 ? kGold : kLookLamp[1];
  // The multiples of 37 and 23 scatter the nine twinkles without random numbers, so the picture is
  // the same on every run. For i = 4, 148 % 120 = 28 and 92 % 50 = 42, which puts one at (48, 66)
  // from the corner.
  for (int i = 0; i < 9; ++i) {
    const float tx = x + 20 + static_cast<float>((i * 37) % 120);
    const float ty = y + 24 + static_cast<float>((i * 23) % 50);
    c.Triangle(tx - 3, ty, tx + 3, ty, tx, ty - 5, twinkle);
    c.Triangle(tx - 3, ty, tx + 3, ty, tx, ty + 5, twinkle);
  }
  c.Rect(x, y, x + 160, y + 7, kLookCurtain[look]);
  // Ten ovals, 16 apart and 8 in radius, meet edge to edge and exactly fill the width of 160. They
  // hang over the strip drawn just before, whose lower edge they hide.
  for (float sx = x + 8; sx < x + 160; sx += 16) c.Ellipse(sx, y + 7, 8, 5, kLookCurtain[look]);
}
// The left curtain, 40 x 92 (the right one is the same picture flipped).
void Wing(PictureCanvas& c, float x, float y, int look) {
  // The darker fold lies behind and reaches further to the right, so it shows beside the lighter
  // one. The lighter tip at y + 92 sets the height of the curtain's entry in the atlas.
  c.Triangle(x, y, x + 40, y, x + 12, y + 86, kLookCurtainDark[look]);
  c.Triangle(x, y, x + 30, y, x + 4, y + 92, kLookCurtain[look]);
}
// The pool of light on the floor, 150 x 30.
void FloorGlow(PictureCanvas& c, float x, float y, int look) {
  // Takes the look's colour but replaces its full alpha with 70 and 80, as the glow is laid over
  // the stage and has to let the floor show.
  const Color32 light = kLookLight[look];
  c.Ellipse(x + 75, y + 15, 74, 14, Color32(light.r, light.g, light.b, 70));
  c.Ellipse(x + 75, y + 15, 50, 9, Color32(light.r, light.g, light.b, 80));
}
// One digit drawn with seven bars in the box of 8 x 14 from (x, y).
void Digit(PictureCanvas& c, float x, float y, int digit) {
  // Bits 0 to 6: top, upper right, lower right, bottom, lower left, upper left, middle.
  constexpr unsigned kSegments[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  // The digit is used as an index without a check, so it must be from 0 to 9; CentrePlate() splits
  // larger numbers before it calls this.
  const unsigned on = kSegments[digit];
  // The bars' centre lines run 1 inside the box, which leaves room for nearly all of half their
  // width of 2.2.
  const float l = x + 1, r = x + 7, t = y + 1, m = y + 7, b = y + 13, w = 2.2f;
  if (on & 0x01) c.Bar(l, t, r, t, w, kInk);
  if (on & 0x02) c.Bar(r, t, r, m, w, kInk);
  if (on & 0x04) c.Bar(r, m, r, b, w, kInk);
  if (on & 0x08) c.Bar(l, b, r, b, w, kInk);
  if (on & 0x10) c.Bar(l, m, l, b, w, kInk);
  if (on & 0x20) c.Bar(l, t, l, m, w, kInk);
  if (on & 0x40) c.Bar(l, m, r, m, w, kInk);
}
// The centre sign, 30 x 30: a gold-ringed plate with its number.
void CentrePlate(PictureCanvas& c, float x, float y, int number) {
  c.Ellipse(x + 15, y + 15, 14.5f, 14.5f, kGold);
  c.Ellipse(x + 15, y + 15, 11.5f, 11.5f, kWhite);
  // A single digit starts at 11 and is 8 wide, so its middle is at 15, the middle of the plate.
  // Two digits fill 6 to 14 and 16 to 24, which is centred as well. For 16 they are 16 / 10 = 1
  // and 16 % 10 = 6. Numbers from 100 up would pass 10 or more to Digit().
  if (number < 10) {
    Digit(c, x + 11, y + 8, number);
  } else {
    Digit(c, x + 6, y + 8, number / 10);
    Digit(c, x + 16, y + 8, number % 10);
  }
}

// Says where a packed picture lies and how to draw it there. The drawing function gets the corner
// as arguments, so it must work at any place and must not clear the canvas.
struct AtlasEntry {
  std::string name;
  float x, y, width, height;  // layout units from the atlas's top-left corner
  std::function<void(PictureCanvas&, float, float)> draw;
};

// Called once for drawing and once for the rectangles. It depends on constants alone, so both
// calls give the same list.
std::vector<AtlasEntry> AtlasEntries() {
  std::vector<AtlasEntry> all;
  for (int look = 0; look < ContentPartyStage::kLooks; ++look) {
    const std::string n = Two(look + 1);
    // A look's wall of 160 and curtain of 40 take 200 together, so the second look starts at x =
    // 200. A third would begin at 400 and run past the atlas's width of 480.
    const float shift = 200.0f * static_cast<float>(look);
    // The lambdas copy the look, since they are called after this loop has ended.
    all.push_back({"Bu_P005_Stage" + n + "_001", shift, 0, 160, 90,
                   [look](PictureCanvas& c, float x, float y) { Backdrop(c, x, y, look); }});
    all.push_back({"Bu_P005_Stage" + n + "_002", shift + 160, 0, 40, 92,
                   [look](PictureCanvas& c, float x, float y) { Wing(c, x, y, look); }});
    // The glows start at 68 because the two speakers, 34 wide each, lie to their left in the same
    // row.
    all.push_back({"Mask_P005_Stage" + n + "_008", 68 + 150 * static_cast<float>(look), 92, 150, 30,
                   [look](PictureCanvas& c, float x, float y) { FloorGlow(c, x, y, look); }});
    all.push_back({"Bu_P005_Stage" + n + "_007", 34 * static_cast<float>(look), 92, 34, 50,
                   [look](PictureCanvas& c, float x, float y) { Speaker(c, x, y, kLookLamp[look]); }});
  }
  // The stage counts its centre sign from "Bu_P005_StageCenter001" to "...016".
  for (int number = 1; number <= 16; ++number)
    all.push_back({"Bu_P005_StageCenter" + Two(number), 30 * static_cast<float>(number - 1), 142, 30, 30,
                   [number](PictureCanvas& c, float x, float y) { CentrePlate(c, x, y, number); }});
  return all;
}

void Atlas(PictureCanvas& c) {
  c.Fill(kNone);
  // The entries lie side by side with no gap, so a shape that leaves its box would show up at the
  // edge of the neighbouring picture.
  for (const AtlasEntry& e : AtlasEntries()) e.draw(c, e.x, e.y);
}

// The atlas's entries as rectangles in its pixels, counted from its lower-left corner.
std::string PackedAtlas() {
  // Layout y counts down from the top and the rectangles count up from the bottom, hence the
  // subtraction. The first look's wall, at y = 0 and 90 high, gets (172 - 0 - 90) x 3 = 246; a
  // centre sign at 142 gets 0.
  json sprites = json::array();
  for (const AtlasEntry& e : AtlasEntries())
    sprites.push_back({{"name", e.name},
                       {"pixelsPerUnit", kPixelsPerUnit},
                       {"rect",
                        {{"x", e.x * kWorld},
                         {"y", (kAtlasHeight - e.y - e.height) * kWorld},
                         {"width", e.width * kWorld},
                         {"height", e.height * kWorld}}}});
  // 480 x 172 layout units become 1440 x 516 pixels. Nothing is trimmed, so the original size
  // below is the same.
  const int w = static_cast<int>(kAtlasWidth * kWorld), h = static_cast<int>(kAtlasHeight * kWorld);
  return Text({{"width", w},
               {"height", h},
               {"originWidth", w},
               {"originHeight", h},
               {"pixelsPerUnit", kPixelsPerUnit},
               {"texture", kAtlasPath},
               {"spriteInfos", sprites}});
}

// Swaps the last four characters, ".png", for ".dyn". The holders and Files() both ask here, so
// they name the same file.
std::string AtlasDyn() {
  return std::string(kAtlasPath).substr(0, std::string(kAtlasPath).size() - 4) + ".dyn";
}

// ---- the spotlights and the turning stars: skeletons whose skins are the looks' colours

constexpr const char* kSpotSkeleton = "Spines/P005Stage/P005StageSpotlight_SkeletonData.asset";
constexpr const char* kTurnSkeleton = "Spines/P005Stage/P005StageTurn_SkeletonData.asset";
// PageAtlas() and Region() repeat this path's file name as the page's name, so the three have to
// agree.
constexpr const char* kSkeletonPage = "Spines/P005Stage/P005Stage.png";
// The page, in layout units: the beam (40 x 110, white so that a skin tints it), the lamp's head
// (24 x 20) and the star (30 x 30, white).
constexpr int kPageWidth = 94;
// As tall as the beam, its tallest part; the width of 94 is 40 + 24 + 30 for the three parts side
// by side.
constexpr int kPageHeight = 110;

void SkeletonPage(PictureCanvas& c) {
  c.Fill(kNone);
  // The beam stands on its tip: the wide end is at the top of the page and the point at the
  // bottom, so that it can open upwards from the lamp.
  c.Triangle(0, 0, 40, 0, 20, 110, Color32(255, 255, 255, 110));
  c.Triangle(10, 0, 30, 0, 20, 110, Color32(255, 255, 255, 60));
  c.RoundedRect(40, 2, 64, 18, 4, kSteelDark);
  c.Ellipse(52, 6, 7, 3, kSteel);
  // The middle of the star's region, which starts at x = 64 and is 30 x 30.
  const float cx = 79, cy = 15;
  for (int i = 0; i < 5; ++i) {
    // Angles are in radians. The first point is at a quarter turn back, which is straight up as y
    // grows downwards, and the others follow in steps of a fifth of a turn.
    const float a = -1.5708f + 1.2566f * static_cast<float>(i);
    // A tenth of a turn to either side of the point. The tip lies 15 from the centre and the two
    // base corners 6.
    const float b = a + 0.6283f, d = a - 0.6283f;
    c.Triangle(cx + 15 * std::cos(a), cy + 15 * std::sin(a), cx + 6 * std::cos(b), cy + 6 * std::sin(b),
               cx + 6 * std::cos(d), cy + 6 * std::sin(d), kWhite);
  }
  // The five triangles leave the middle open; this circle, a little larger than their inner
  // corners at 6, closes it.
  c.Ellipse(cx, cy, 6.5f, 6.5f, kWhite);
}

// Gives the whole page's size in pixels, 282 x 330, although each skeleton lists just the regions
// it uses.
json PageAtlas(const json& regions) {
  const int w = static_cast<int>(kPageWidth * kWorld), h = static_cast<int>(kPageHeight * kWorld);
  return {
      {"pages",
       json::array({{{"name", "P005Stage.png"}, {"texture", kSkeletonPage}, {"width", w}, {"height", h}}})},
      {"regions", regions}};
}
// Turns layout units into pixels. Unlike in PackedAtlas(), y is passed on unturned, so it counts
// from the top of the page; the regions in use all start at 0.
json Region(const std::string& name, float x, float y, float w, float h) {
  auto px = [](float v) { return static_cast<int>(v * kWorld); };
  return {{"name", name}, {"page", "P005Stage.png"}, {"x", px(x)},
          {"y", px(y)},   {"width", px(w)},          {"height", px(h)}};
}
// Writes the colour as eight hex digits with full alpha, whatever alpha the colour has. The first
// look's light (255, 214, 90) becomes "ffd65aff".
std::string Hex(Color32 c) { return fmt::format("{:02x}{:02x}{:02x}ff", c.r, c.g, c.b); }

// A lamp on the stage floor whose beam sweeps to and fro; its skins "ColorSpotlight001", "...002"
// colour the beam as the looks' bulbs.
std::string SpotlightSkeleton() {
  json skins = json::array();
  for (int look = 0; look < ContentPartyStage::kLooks; ++look) {
    // The centre is set 42.5 above the bone, half of the height of 85, so the beam's lower end,
    // its tip, sits on the bone and the beam swings around that point.
    const json beam = {{"path", "beam"},
                       {"width", 36 * kWorld},
                       {"height", 85 * kWorld},
                       {"y", 42.5f * kWorld},
                       {"color", Hex(kLookLight[look])}};
    // Carries no colour, so the lamp's head looks the same in both skins.
    const json lamp = {{"path", "lamp"}, {"width", 24 * kWorld}, {"height", 20 * kWorld}};
    skins.push_back({{"name", "ColorSpotlight" + Two(look + 1)},
                     {"attachments", {{"beam", {{"beam", beam}}}, {"lamp", {{"lamp", lamp}}}}}});
  }
  json sweep = json::array();
  // The last angle equals the first, so the loop closes without a jump. The keys lie at 0, 1.5 and
  // 3 seconds: one way, then back.
  const float angles[] = {-22, 22, -22};
  for (int i = 0; i < 3; ++i) sweep.push_back({{"time", 1.5 * i}, {"angle", angles[i]}});
  // Both slots hang on the head bone, so the lamp turns with its beam. Slots are drawn in the
  // order listed, which puts the lamp over the beam's tip.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "head"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "beam"}, {"bone", "head"}, {"attachment", "beam"}},
                             {{"name", "lamp"}, {"bone", "head"}, {"attachment", "lamp"}}})},
      {"skins", skins},
      {"animations", {{"aniSweep", {{"bones", {{"head", {{"rotate", sweep}}}}}}}}}};
  const json atlas = PageAtlas(json::array({Region("beam", 0, 0, 40, 110), Region("lamp", 40, 0, 24, 20)}));
  // Skeleton lengths are in pixels, and the scale of 1 / 300 brings them to units: the beam's 85 x
  // 3 = 255 pixels become 0.85 units.
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kPixelsPerUnit}}
             .dump(2) +
         "\n";
}

// A star on the arch's corner that keeps turning; its skins "aniTurn001", "...002" colour it as the
// looks' lamps.
std::string TurnSkeleton() {
  json skins = json::array();
  for (int look = 0; look < ContentPartyStage::kLooks; ++look) {
    // The page's star of 30 is shown at 22 layout pixels, or 0.22 units. It is white on the page,
    // so the skin's colour decides how it looks.
    const json star = {{"path", "star"},
                       {"width", 22 * kWorld},
                       {"height", 22 * kWorld},
                       {"color", Hex(look == 0 ? kGold : kLookLamp[1])}};
    skins.push_back({{"name", "aniTurn" + Two(look + 1)}, {"attachments", {{"star", {{"star", star}}}}}});
  }
  json turn = json::array();
  // Four keys at 0, 1, 2 and 3 seconds turn the star by 0, -120, -240 and -360 degrees. The last
  // pose looks like the first, so the loop is seamless, and steps below half a turn leave no doubt
  // about the direction.
  for (int i = 0; i <= 3; ++i) turn.push_back({{"time", 1.0 * i}, {"angle", -120.0 * i}});
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "star"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "star"}, {"bone", "star"}, {"attachment", "star"}}})},
      {"skins", skins},
      {"animations", {{"aniTurn", {{"bones", {{"star", {{"rotate", turn}}}}}}}}}};
  const json atlas = PageAtlas(json::array({Region("star", 64, 0, 30, 30)}));
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kPixelsPerUnit}}
             .dump(2) +
         "\n";
}

// A skeleton node that plays its looping animation in the first look's skin.
json Skeleton(const std::string& name, float x, float y, const char* data, const std::string& skin,
              const char* animation, int order) {
  // The skin and animation are passed as names and must exist in the skeleton data; the stage
  // passes the first look's skin and leaves later changes to its component.
  return Placed(name, At(x, y),
                json::array({{{"type", "MeshFilter"}},
                             {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", order}}}},
                             {{"type", "SkeletonAnimation"},
                              {"fields",
                               {{"skeletonDataAsset", data},
                                {"initialSkinName", skin},
                                {"AnimationName", animation},
                                {"loop", true}}}}}));
}

// A picture that a holder picks from the looks' atlas by name; empty until its look is set.
json Held(const std::string& name, float x, float y, int order, bool flip = false) {
  // The null sprite is written on purpose, to state that the node starts without a picture.
  // "flipX" is added just for a flipped node, so the others keep the renderer's default.
  json renderer = {{"type", "SpriteRenderer"}, {"fields", {{"sprite", nullptr}, {"sortingOrder", order}}}};
  if (flip) renderer["fields"]["flipX"] = true;
  return Placed(
      name, At(x, y),
      json::array(
          {renderer, {{"type", "DynamicTextureHolder"}, {"fields", {{"dynamicTexture", AtlasDyn()}}}}}));
}

// Like ContentPictures::Picture, but without the scale, which Files() adds, and with the mark for
// a packed copy.
struct Drawn {
  std::string path;  // below "content/"
  int width;
  int height;
  std::function<void(PictureCanvas&)> draw;
  bool packed;  // also a packed picture (".dyn") the stage loads by path
};

// Looks count from 1 in these names: look 1 gives "Obj_P005_StageLight_Open001_001".
std::string LightName(int look) { return "Obj_P005_StageLight_Open" + Two(look) + "_001"; }
std::string LampName(int look) { return "Obj_P005_StageLamp002_Open" + Two(look); }
// The ending tells the states apart: "_001" is the unlit and "_002" the lit light of the same
// look.
std::string ArrowName(int look, bool lit) {
  return "Bu_P005_StageArrow" + Two(look) + (lit ? "_002" : "_001");
}

std::vector<Drawn> Pictures() {
  std::vector<Drawn> all = {
      {Texture("Bu_P005_Stage"), 180, 120, Stage, false},
      {Texture("Obj_P005_StageBeam"), 50, 90, Beam, false},
      {Texture("Bu_P005_StageArrowPlate"), 50, 20, ArrowPlate, false},
      {Texture("Obj_P005_LightBall"), 30, 30, Ball, false},
      {Texture("Bu_P005_Mixer"), 100, 40, Mixer, false},
      {Texture("Bu_P005_MixerDown"), 18, 14, [](PictureCanvas& c) { Key(c, kSteel); }, false},
      {Texture("Bu_P005_Speaker"), 34, 50,
       [](PictureCanvas& c) {
         // Speaker() leaves the canvas as it finds it, so the fill has to happen here before the
         // call.
         c.Fill(kNone);
         Speaker(c, 0, 0, kLookLamp[0]);
       },
       false},
      {Texture("Obj_P005_Cello"), 48, 72, [](PictureCanvas& c) { Cello(c, false); }, false},
      {Texture("Obj_P005_CelloPlay"), 48, 72, [](PictureCanvas& c) { Cello(c, true); }, false},
      {Texture("Obj_P005_Guitar"), 48, 64, [](PictureCanvas& c) { Guitar(c, false); }, false},
      {Texture("Obj_P005_GuitarPlay"), 48, 64, [](PictureCanvas& c) { Guitar(c, true); }, false},
      {Texture("Obj_P005_Piano"), 60, 44, [](PictureCanvas& c) { Piano(c, false); }, false},
      {Texture("Obj_P005_PianoPlay"), 60, 44, [](PictureCanvas& c) { Piano(c, true); }, false},
      {Texture("Obj_P005_Wand"), 60, 16, Wand, false}};
  // Counts from 1 for the names and takes 1 off for the colour tables.
  for (int look = 1; look <= ContentPartyStage::kLooks; ++look) {
    // Copied into local values, which the lambdas capture by value; they are run by Files() when
    // this loop is long over.
    const Color32 light = kLookLight[look - 1], lamp = kLookLamp[look - 1];
    all.push_back({std::string(kObjectPictures) + LightName(look) + ".png", 14, 14,
                   [light](PictureCanvas& c) { Bulb(c, light); }, true});
    all.push_back({std::string(kObjectPictures) + LampName(look) + ".png", 24, 28,
                   [lamp](PictureCanvas& c) { Lamp(c, lamp); }, true});
    // The unlit light looks the same for both looks but is written once for each, because the
    // look's number is part of the name.
    all.push_back({std::string(kBuildPictures) + ArrowName(look, false) + ".png", 12, 12,
                   [](PictureCanvas& c) { Bulb(c, kDim); }, true});
    all.push_back({std::string(kBuildPictures) + ArrowName(look, true) + ".png", 12, 12,
                   [light](PictureCanvas& c) { Bulb(c, light); }, true});
    // Not packed: MixerTemplate() names these keys directly as sprites.
    all.push_back({Texture("Bu_P005_MixerKey" + Two(look)), 18, 14,
                   [light](PictureCanvas& c) { Key(c, light); }, false});
  }
  all.push_back({Texture("Bu_P005_MixerKeyOff"), 18, 14, [](PictureCanvas& c) { Key(c, kDim); }, false});
  return all;
}

// The packed picture of a whole drawn picture: one entry named after the file.
std::string PackedPicture(const Drawn& d) {
  // Cuts out the name between the last slash and the ending. The 5 stands for the slash and
  // ".png", so "a/b.png" gives 7 - 1 - 5 = 1 character, "b".
  const std::string stem = d.path.substr(d.path.rfind('/') + 1, d.path.size() - d.path.rfind('/') - 5);
  // The one rectangle covers the whole picture, so its corner is 0 and there is no need to turn y
  // round as the atlas does.
  const int w = static_cast<int>(d.width * kWorld), h = static_cast<int>(d.height * kWorld);
  return Text(
      {{"width", w},
       {"height", h},
       {"originWidth", w},
       {"originHeight", h},
       {"pixelsPerUnit", kPixelsPerUnit},
       {"texture", d.path},
       {"spriteInfos", json::array({{{"name", stem},
                                     {"pixelsPerUnit", kPixelsPerUnit},
                                     {"rect", {{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}}}})}});
}

// ---- effects

Dots Confetti(Color32 colour) {
  // Falls slowly because its gravity is positive. It loops and is not started when shown, since
  // the stage decides when a look's confetti plays.
  Dots d{colour};
  d.count = 24;
  d.size = 0.07f;
  d.speed = 0.9f;
  d.gravity = 0.4f;
  d.loop = true;
  d.playOnShow = false;
  d.order = 30;
  return d;
}
// Negative gravity lets these dots float upwards, with fewer and slower dots than the confetti.
Dots MusicDots(Color32 colour) {
  Dots d{colour};
  d.count = 10;
  d.size = 0.06f;
  d.speed = 0.35f;
  d.gravity = -0.25f;
  d.loop = true;
  d.playOnShow = false;
  d.order = 30;
  return d;
}

// ---- templates

// The stage: dancers are placed on its floor; each look lights its bulbs, lamps, arrow lights and
// beams in its colours, and plays its confetti (while someone dances) and music notes.
json StageTemplate() {
  // The drawing orders build up the depth: back wall 0, arch 1, curtains and beams 2, floor glow
  // 3, floor lamps 4, bulbs 6, arrow plates 7, their lights 8, centre sign and stars 9. The place
  // in this list does not set the depth, so a new part needs a fitting order.
  json children = json::array(
      {Placed("Body", At(0, 0), MainSlot(1.8f, 1.2f, 0.6f)),
       // In front of the stage's own pictures (the slot's order is its depth x -1000).
       Placed("Floor", At(0, 0.1f, -0.05f),
              json::array({Box(1.5f, 0.3f, 0, 0.1f),
                           SlotOf({{"_slotTag", 65},
                                   {"_slotType", 2},
                                   {"_maxObjectCount", 2},
                                   {"_configs", {{"place", {{"isLimitWidth", false}}}}}})})),
       // Where a wand waved over the stage leaves its sparkles.
       Placed("Sparkle", At(0, 0.6f, -0.01f),
              json::array({Box(1.6f, 1.0f, 0, 0), SlotOf({{"_slotTag", 110}})})),
       Placed("SparkleAt", At(0, 0.8f), json::array()), Picture("Look", 0, 0.6f, Texture("Bu_P005_Stage"), 1),
       Sounds(),
       // The look's back wall, curtains and floor glow inside the arch, and the
       // counting sign on the arch's right corner, clear of a dancer's head.
       Placed("Panels", At(0, 0), json::array(),
              json::array({Held("WingLeft", -0.6f, 0.6f, 2), Held("WingRight", 0.6f, 0.6f, 2, true),
                           Held("Backdrop", 0, 0.61f, 0), Held("Glow", 0, 0.2f, 3)})),
       Held("Centre", 0.6f, 1.3f, 9),
       // Two lamps on the floor's front corners sweep their beams over the
       // stage; two stars turn on the arch's corners.
       Placed(
           "Spots", At(0, 0), json::array(),
           json::array({Skeleton("SpotLeft", -0.62f, 0.2f, kSpotSkeleton, "ColorSpotlight001", "aniSweep", 4),
                        Skeleton("SpotRight", 0.62f, 0.2f, kSpotSkeleton, "ColorSpotlight001", "aniSweep", 4),
                        Skeleton("StarLeft", -0.86f, 1.16f, kTurnSkeleton, "aniTurn001", "aniTurn", 9),
                        Skeleton("StarRight", 0.86f, 1.16f, kTurnSkeleton, "aniTurn001", "aniTurn", 9)}))});
  json lights = json::array(), lightRefs = json::array();
  // The bulbs run from x = -0.66 to -0.66 + 11 x 0.12 = 0.66, evenly to both sides of the middle.
  for (int i = 0; i < kStageLights; ++i) {
    const std::string name = "Light" + std::to_string(i);
    // The first look's picture serves as the start, so the stage is complete before a look is
    // chosen.
    const std::string first = std::string(kObjectPictures) + LightName(1) + ".png";
    lights.push_back(Picture(name, -0.66f + 0.12f * static_cast<float>(i), 1.02f, first, 6));
    lightRefs.push_back("Lights/" + name);
  }
  // The lamps follow the bulbs in the same list of references, at positions 12 and 13 counted from
  // 0. They share the "Lights" parent, which is why their paths begin with it too.
  for (int i = 0; i < 2; ++i) {
    const std::string name = "Lamp" + std::to_string(i);
    lights.push_back(Picture(name, i == 0 ? -0.55f : 0.55f, 0.82f,
                             std::string(kObjectPictures) + LampName(1) + ".png", 6));
    lightRefs.push_back("Lights/" + name);
  }
  children.push_back(Placed("Lights", At(0, 0), json::array(), lights));
  children.push_back(Placed("Beams", At(0, 0), json::array(),
                            json::array({Picture("Beam0", -0.55f, 0.4f, Texture("Obj_P005_StageBeam"), 2),
                                         Picture("Beam1", 0.55f, 0.4f, Texture("Obj_P005_StageBeam"), 2)})));
  // Both arrows have the same make-up and differ in the name and the side. The name is turned into
  // a string before it is compared, as comparing the bare pointers would not compare the text.
  for (const char* side : {"ArrowLeft", "ArrowRight"}) {
    const float x = std::string(side) == "ArrowLeft" ? -0.72f : 0.72f;
    json dots = json::array();
    // Three lights at -0.1, 0 and 0.1 from the arrow's middle. They are added before the plate and
    // so are the node's first three children; their order of 8 still draws them over the plate at
    // 7.
    for (int i = 0; i < 3; ++i)
      dots.push_back(Picture("Dot" + std::to_string(i), -0.1f + 0.1f * static_cast<float>(i), 0,
                             std::string(kBuildPictures) + ArrowName(1, false) + ".png", 8));
    dots.push_back(Picture("Plate", 0, 0, Texture("Bu_P005_StageArrowPlate"), 7));
    children.push_back(Placed(side, At(x, 0.5f), json::array(), dots));
  }
  // These lists run in parallel, with one entry for each look, the first look at index 0. The
  // component gets them as separate fields, so an entry added to one is needed in all.
  json pars = json::array(), stageRefs = json::array(), soundRefs = json::array(), colours = json::array(),
       skins = json::array(), scales = json::array();
  // The first table colours one beam and the second the other, so a look can light the stage in
  // two tones: the second look has a pink beam and a blue one.
  const json beamColours[] = {Rgba(1.0f, 0.85f, 0.4f, 1), Rgba(1.0f, 0.5f, 0.8f, 1)};
  const json beamColours2[] = {Rgba(1.0f, 0.7f, 0.3f, 1), Rgba(0.45f, 0.85f, 1.0f, 1)};
  for (int look = 1; look <= ContentPartyStage::kLooks; ++look) {
    const std::string n = std::to_string(look);
    // Named "StagePar1" and "StagePar2", with the look's number unpadded, unlike the picture names
    // that go through Two().
    pars.push_back(Placed("StagePar" + n, At(0, 0.9f), ParticleDots(Confetti(kLookLight[look - 1]))));
    pars.push_back(
        Placed("SoundPar" + n, At(0, 0.3f), json::array(),
               json::array({Placed("Left", At(-0.8f, 0), ParticleDots(MusicDots(kLookLamp[look - 1]))),
                            Placed("Right", At(0.8f, 0), ParticleDots(MusicDots(kLookLamp[look - 1])))})));
    // The paths start with the parent's name because the effects are hung below "ParParent" after
    // the loop.
    stageRefs.push_back("ParParent/StagePar" + n);
    soundRefs.push_back("ParParent/SoundPar" + n);
    colours.push_back({{"currentlightcolor", {beamColours[look - 1], beamColours2[look - 1]}}});
    // One part a skeleton: the spotlights' colour and the stars' turn skin.
    skins.push_back(n + "/" + n + "/" + n + "/" + n);
    scales.push_back(Vec3Of(1, 1, 1));
  }
  children.push_back(Placed("ParParent", At(0, 0), json::array(), pars));
  // Each path here is spelled from the stage's root and must match a node built above. "Sps" lists
  // four skeletons, and an entry of "allskins" has four parts parted by slashes, such as
  // "2/2/2/2", so a fifth skeleton needs a fifth part.
  const json stage = {
      {"type", "ChangeStage"},
      {"fields",
       {{"DynamicTextures", {"Panels/WingLeft", "Panels/WingRight", "Panels/Backdrop", "Panels/Glow"}},
        {"StageCenter", "Centre"},
        {"Sps", {"Spots/SpotLeft", "Spots/SpotRight", "Spots/StarLeft", "Spots/StarRight"}},
        {"Lights", lightRefs},
        {"StageLights", {"Beams/Beam0", "Beams/Beam1"}},
        {"StageLightColors", colours},
        {"stageObj", ""},
        {"ParParent", "ParParent"},
        {"StagePars", stageRefs},
        {"SoundPars", soundRefs},
        {"soundsTF", "Sounds"},
        {"ArrowLeft", "ArrowLeft"},
        {"ArrowRight", "ArrowRight"},
        {"allskins", skins},
        {"MaskScale", scales},
        {"soundparscalerate", 1.0},
        {"shakerange", 4},
        {"ChangeArrowTime", 0.4},
        {"ChangeCenterTime", 1.0}}}};
  return Placed("Stage_P005", At(0, 0),
                json::array({SandboxObjectOf(ContentPartyStage::kStagePath, "Building"),
                             stage,
                             {{"type", "AudioMapDataGenerator"}}}),
                children);
}

// The light ball hangs high above its object's place, which lies in front of the stage's.
json BallTemplate() {
  // The root stays on the ground while the touch area and the picture are both raised by 1.1; move
  // them together, or a tap on the ball will miss.
  return Placed("LightBall_P005", At(0, 0),
                json::array({SandboxObjectOf(ContentPartyStage::kBallPath, "Building")}),
                json::array({Placed("Body", At(0, 1.1f), MainSlot(0.3f, 0.3f, 0)),
                             Picture("Look", 0, 1.1f, Texture("Obj_P005_LightBall"), 9)}));
}

// The mixer: a key per look (lit while it is the look shown) and the visualiser key.
json MixerTemplate() {
  json keys = json::array(), refs = json::array();
  for (int look = 1; look <= ContentPartyStage::kLooks; ++look) {
    const std::string name = "Button" + std::to_string(look);
    // Keys stand 0.22 apart: -0.38 and -0.16. A third look's key would land at 0.06, on top of the
    // "Down" key at 0.02.
    keys.push_back(Placed(name, At(-0.38f + 0.22f * static_cast<float>(look - 1), 0.23f),
                          json::array({Box(0.2f, 0.16f, 0, 0), SlotOf()}),
                          json::array({Picture("On", 0, 0, Texture("Bu_P005_MixerKey" + Two(look)), 6),
                                       Picture("Off", 0, 0, Texture("Bu_P005_MixerKeyOff"), 6)})));
    refs.push_back("Buttons/" + name);
  }
  // The keys are listed in the order of the looks, and "Down" is a direct child of the mixer,
  // outside the "Buttons" parent.
  const json mixer = {{"type", "ClickMixer"}, {"fields", {{"Buttons", refs}, {"Down", "Down"}}}};
  return Placed("Bu_P005_Mixer", At(0, 0),
                json::array({SandboxObjectOf(ContentPartyStage::kMixerPath, "Building"), mixer}),
                json::array({// The main slot lies over the faders only, clear of the keys' own slots.
                             Placed("Body", At(0.3f, 0.2f), MainSlot(0.35f, 0.34f, 0)),
                             Picture("Look", 0, 0.2f, Texture("Bu_P005_Mixer"), 5),
                             Placed("Buttons", At(0, 0), json::array(), keys),
                             Placed("Down", At(0.02f, 0.23f),
                                    json::array({Box(0.18f, 0.14f, 0, 0), SlotOf(),
                                                 SpriteOf(Texture("Bu_P005_MixerDown"), 6)}))}));
}

// The touch area and the picture are centred at 0.25, half the speaker's height of 0.5, so its
// foot is at the object's origin.
json SpeakerTemplate() {
  // Its picture is the first look's until the mixer picks a look.
  const json speaker = {{"type", "CustomActionClickAcoustics"},
                        {"fields", {{"m_slot", "Body"}, {"sprite", "Look"}}}};
  // Not made with Held(), which starts without a picture. Here the holder is joined by a real
  // sprite, and the "sprite" field above names this node.
  const json look =
      Placed("Look", At(0, 0.25f),
             json::array({SpriteOf(Texture("Bu_P005_Speaker"), 5),
                          {{"type", "DynamicTextureHolder"}, {"fields", {{"dynamicTexture", AtlasDyn()}}}}}));
  return Placed("Bu_P005_Speaker", At(0, 0),
                json::array({SandboxObjectOf(ContentPartyStage::kSpeakerPath, "Building"), speaker}),
                json::array({Placed("Body", At(0, 0.25f), MainSlot(0.34f, 0.5f, 0)), look}));
}

// An instrument: a tap switches its look between stopped ("Stop") and playing and its track.
json InstrumentTemplate(const std::string& name, const std::string& path, int category,
                        const std::string& picture, float w, float h) {
  // The playing picture is found by adding "Play" to the name, so Pictures() must offer both for
  // an instrument. The stopped look comes first among the children.
  const json looks = json::array(
      {Picture("Stop", 0, 0, Texture(picture), 5), Picture("Play", 0, 0, Texture(picture + "Play"), 5)});
  // Raised by half its height so that the instrument stands on its origin: the cello, 0.72 high,
  // is centred at 0.36. The click component names "Body", the node it sits on itself.
  const json body = Placed(
      "Body", At(0, h / 2),
      json::array({Box(w, h, 0, 0),
                   SlotOf({{"_isMain", true}}),
                   {{"type", "SwitchActiveChild"}},
                   {{"type", "ClickSlotToSwitchActiveChild"}, {"fields", {{"switchActiveChild", "Body"}}}}}),
      looks);
  // The slot and the switch are the same node, so both fields say "Body". The category tells the
  // instruments apart; Files() passes 0, 1 and 2, a different one for each.
  const json action = {{"type", "MusicalInstrumentsCustomAction"},
                       {"fields",
                        {{"category", category},
                         {"slot", "Body"},
                         {"clickSlotToSwitchActiveChild", "Body"},
                         {"soundsTF", "Sounds"},
                         {"addSlotClickListener", true}}}};
  return Placed(name, At(0, 0), json::array({SandboxObjectOf(path, "Building"), action}),
                json::array({body, Sounds()}));
}

// The wand: dragged, it trails sparks after a moment; waved over the stage it sparkles there.
json WandTemplate() {
  // Used twice below, for the trail while dragging and for the effect at the tip, so a change here
  // shows in both.
  Dots trail{Color32(255, 240, 150, 255)};
  trail.count = 16;
  trail.size = 0.05f;
  trail.speed = 0.3f;
  trail.gravity = 0.2f;
  trail.loop = true;
  trail.playOnShow = false;
  Dots sparkle{kSparkle};
  sparkle.count = 30;
  sparkle.size = 0.07f;
  sparkle.speed = 0.8f;
  sparkle.gravity = 0.1f;
  sparkle.loop = true;
  sparkle.playOnShow = false;
  sparkle.order = 50;
  json trailNode = Placed("Trail", At(0.25f, 0), ParticleDots(trail));
  // The node starts switched off, so nothing trails from a wand that just lies there; "delayTime"
  // sets 0.3 for the drag effect.
  trailNode["active"] = false;
  // "Sparkle" and "SparkleAt" are not nodes of the wand: StageTemplate() builds them, and renaming
  // them there breaks the wand's sparkles. "Trail", "Tip" and "Sparkles" are the wand's own
  // children.
  const json action = {{"type", "CustumActionAfterDragAndPlayParticle"},
                       {"fields",
                        {{"filterList", {{{"variety", "Building"}, {"responseSlot", "Sparkle"}}}},
                         {"dragParticleRoot", "Trail"},
                         {"delayTime", 0.3},
                         {"particleOnGiver", "Tip"},
                         {"particleOnReceiver", "Sparkles"},
                         {"particleNodeNameOnReceiver", "SparkleAt"},
                         {"receiverDelayDestroy", 1.0},
                         {"soundsTF", "Sounds"},
                         {"sendYQ", true}}}};
  // Without the contact part the wand could be dragged but would not be set up to touch the stage.
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  // The trail and the tip sit 0.25 to the right of the middle, which is where the star is drawn:
  // pixel 55 of 60 when the picture is centred on its node.
  return Placed("Obj_P005_Wand", At(0, 0),
                json::array({SandboxObjectOf(ContentPartyStage::kWandPath, "Toy", configs), action}),
                json::array({Placed("Main", At(0, 0), MainSlot(0.6f, 0.2f, 0)),
                             Picture("Look", 0, 0, Texture("Obj_P005_Wand"), 12), trailNode,
                             Placed("Tip", At(0.25f, 0), ParticleDots(trail)),
                             Placed("Sparkles", At(0, 0), ParticleDots(sparkle)), Sounds()}));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentPartyStage::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    // The picture is made from the table's row, with the scale added here so that it is the same
    // for the whole table.
    const ContentPictures::Picture p{d.path, d.width, d.height, d.draw, kWorld};
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
    // The packed description lies beside the image under the same name, with ".dyn" in place of
    // ".png"; the stage reaches it by that path.
    if (d.packed) files.push_back({d.path.substr(0, d.path.size() - 4) + ".dyn", PackedPicture(d)});
  }
  // Gets no ".meta" file, since the skeletons cut their parts from this page by the regions in
  // their own data and no node uses it as a sprite.
  files.push_back(
      {kSkeletonPage, ContentPictures::Draw({kSkeletonPage, kPageWidth, kPageHeight, SkeletonPage, kWorld})});
  files.push_back({kSpotSkeleton, SpotlightSkeleton()});
  files.push_back({kTurnSkeleton, TurnSkeleton()});
  // Drawn like the other pictures but kept out of their table, because its packed list has many
  // entries and comes from PackedAtlas().
  const ContentPictures::Picture atlas{kAtlasPath, kAtlasWidth, kAtlasHeight, Atlas, kWorld};
  files.push_back({atlas.contentPath, ContentPictures::Draw(atlas)});
  files.push_back({atlas.contentPath + ".meta", ContentPictures::SpriteList(atlas)});
  files.push_back({AtlasDyn(), PackedAtlas()});
  // The holders' settings: the default choice of what a holder draws on.
  files.push_back({"Resources/DynamicTextureSetting.json", Text(json::object())});
  files.push_back({kStagePath, Text(StageTemplate())});
  files.push_back({kBallPath, Text(BallTemplate())});
  files.push_back({kMixerPath, Text(MixerTemplate())});
  files.push_back({kSpeakerPath, Text(SpeakerTemplate())});
  // An instrument's path is given twice, as the file's place and for the object to store. The last
  // two numbers are its picture's size in units, so 48 x 72 pixels become 0.48 x 0.72.
  files.push_back({kCelloPath, Text(InstrumentTemplate("Obj_P005_Cello", kCelloPath, 1, "Obj_P005_Cello",
                                                       0.48f, 0.72f))});
  files.push_back({kGuitarPath, Text(InstrumentTemplate("Obj_P005_Guitar", kGuitarPath, 2, "Obj_P005_Guitar",
                                                        0.48f, 0.64f))});
  files.push_back({kWandPath, Text(WandTemplate())});
  files.push_back(
      {kPianoPath, Text(InstrumentTemplate("Obj_P005_Piano", kPianoPath, 0, "Obj_P005_Piano", 0.6f, 0.44f))});
  return files;
}

// Files() finishes before anything is written, so all the bytes are held in memory at once.
bool ContentPartyStage::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Writing comes before the check of "ok", so a failed file does not stop the ones after it, and
  // one failure is enough to make the result false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
