/*
 * Makes the salon's hairdressing set: the shampoo chair, the tool shelf, the scissors, dryer,
 * styler and towels, and the hair styles they lead to. Files draws the pictures and builds the
 * templates, skeletons and hair table, while SceneToys and DesignerObjects place the chair and
 * shelf in the room and the tools on the shelf's boards. The parts find each other by text alone:
 * picture names, template paths, child node names and hair numbers recur in several functions and
 * have to agree.
 */
#include "tools/content_salon_hair.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/content_pictures.h"
#include "tools/content_salon.h"
#include "tools/picture_canvas.h"
#include "tools/skeleton_pages.h"
#include "tools/template_nodes.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

constexpr const char* kTextures = "Contents/P154Hair/Textures/Object/";
// Relative to "Spines/", which DryerData and StylerData put in front.
constexpr const char* kSpines = "P154Hair/Tools";
constexpr const char* kLiquidMaterial = "Materials/P005Party/Liquid.mat";
// Hair parts are written under this root by AddPart, not under kTextures.
constexpr const char* kHairRoot = "Spines/Npc/images/hair/";
// The slot tag shared by both seats of the chair and both boards of the shelf.
constexpr int kPlatform = 65;
constexpr float kScale = 3.0f;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kWhite(252, 252, 250, 255);
constexpr Color32 kPorcelain(236, 240, 246, 255);
constexpr Color32 kPorcelainDark(196, 206, 220, 255);
constexpr Color32 kCushion(120, 190, 220, 255);
constexpr Color32 kCushionDark(86, 150, 186, 255);
constexpr Color32 kChrome(186, 196, 210, 255);
constexpr Color32 kChromeDark(120, 132, 150, 255);
constexpr Color32 kWater(150, 206, 246, 255);
constexpr Color32 kWood(196, 140, 92, 255);
constexpr Color32 kWoodDark(150, 100, 64, 255);
constexpr Color32 kGlow(255, 246, 170, 190);
constexpr Color32 kSparkle(255, 236, 140, 255);

// The salon's cuts are the girl's own brown; wet hair is dark and shiny.
constexpr Color32 kHair(128, 78, 46, 255);
constexpr Color32 kHairShine(176, 120, 76, 255);
constexpr Color32 kWet(40, 40, 56, 255);
constexpr Color32 kWetShine(92, 96, 128, 255);
// SideFringe paints this over the hair to look like bare forehead; the fringe is not cut out
// there, so the colour has to suit the face under it.
constexpr Color32 kSkin(255, 218, 188, 255);
constexpr Color32 kRibbon(240, 110, 150, 255);

using TemplateNodes::Numbered;
std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
std::string ScenePath(const std::string& scene, const std::string& name) { return scene + "/" + name; }
// With no configs the key is left out altogether rather than written as an empty object.
json Object(const std::string& variety, const std::string& subvariety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
json Comp(const std::string& type, json fields) { return {{"type", type}, {"fields", std::move(fields)}}; }
json Picture(const std::string& name, json at, const std::string& picture, int order) {
  return Placed(name, std::move(at), json::array({SpriteOf(picture, order)}));
}
// Works on its own copy of the node, so the caller's node stays active and can still be used.
json Hidden(json node) {
  node["active"] = false;
  return node;
}
json Scaled(json node, float x, float y) {
  node["transform"]["localScale"] = {{"x", x}, {"y", y}, {"z", 1}};
  return node;
}
// A board of a shelf or a seat: things put on it stand on its line (or at its point).
json Platform(const std::string& name, json at, float width, float height, int slotType, int count, json whiteList = json()) {
  // Leaving out the white list and giving an empty one are different: the null default writes no
  // list at all, an empty array would be written as it is. The shelf's boards pass slot type 1,
  // the chair's seats 0.
  json configs = {{"place", {{"isLimitWidth", false}}}};
  if (!whiteList.is_null()) configs["list"] = {{"whiteList", std::move(whiteList)}};
  return Placed(name, std::move(at),
                json::array({BoxCollider(width, height),
                             SlotOf({{"_slotTag", kPlatform}, {"_slotType", slotType}, {"_maxObjectCount", count}, {"_configs", configs}})}));
}
json Drops(const std::string& name, json at, Color32 colour, int count) {
  TemplateNodes::Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.size = 0.05f;
  dots.speed = 0.6f;
  dots.gravity = 1.2f;
  // The drops stay off when the node appears, so the chair's two sprays are dry until something
  // starts them. Order 30 lies above the chair's own layers, 2 to 5.
  dots.playOnShow = false;
  dots.order = 30;
  return Placed(name, std::move(at), TemplateNodes::ParticleDots(dots));
}

// ---- the chair's pictures (100 layout pixels a unit) ----------------------------------------------

// 110 x 200: the pedestal, the seat, the backrest and the basin's back behind the doll's head.
void ChairPicture(PictureCanvas& c) {
  // Drawn from back to front, with y growing downwards: the basin comes last so that it covers the
  // top of the backrest and the neck joining them. The scene places the picture at half its
  // height, 1.0, for a height of 200 units.
  c.Fill(kClear);
  c.RoundedRect(20, 186, 90, 200, 6, kChromeDark);
  c.Rect(47, 138, 63, 190, kChrome);
  c.RoundedRect(22, 60, 88, 124, 16, kCushionDark);
  c.RoundedRect(30, 68, 80, 118, 12, kCushion);
  c.RoundedRect(4, 112, 106, 142, 12, kCushionDark);
  c.RoundedRect(8, 114, 102, 134, 10, kCushion);
  c.Rect(50, 50, 60, 66, kChrome);
  c.Ellipse(55, 32, 54, 22, kPorcelainDark);
  c.Ellipse(55, 30, 50, 18, kPorcelain);
}
// 96 x 26: the inside of the basin, which the water fills from the bottom.
void WaterPicture(PictureCanvas& c) {
  c.Fill(kClear);
  // The ellipse is centred on the top edge, so just its lower half lands on the picture: a bowl
  // with a flat top, 25 deep. It is plain white; the water's blue is given apart, as liquidColor
  // in ShampooChair.
  c.Ellipse(48, 0, 46, 25, kWhite);
}
// 106 x 14: the basin's front lip, over the water.
void RimPicture(PictureCanvas& c) {
  c.Fill(kClear);
  // The lighter strip lies inside the darker one and leaves 3 units of it showing below, as the
  // lip's shadow.
  c.RoundedRect(0, 2, 106, 12, 5, kPorcelainDark);
  c.RoundedRect(2, 3, 104, 9, 4, kWhite);
}
// 36 x 46: the tap's arched spout over the basin, dry or running.
void TapPicture(PictureCanvas& c, bool running) {
  c.Fill(kClear);
  // The streams start at y 16, inside the mouth that spans 8 to 18, and are painted first so that
  // the mouth covers their upper ends.
  if (running)
    for (float x : {6.0f, 9.0f, 12.0f}) c.Bar(x, 16, x - 1, 46, 2, kWater);
  c.RoundedRect(26, 10, 34, 46, 3, kChromeDark);
  c.RoundedRect(6, 6, 34, 14, 4, kChrome);
  c.RoundedRect(4, 8, 14, 18, 3, kChromeDark);
  // The knob is blue when running and red when dry. Apart from knob colour and water the two
  // pictures are alike, so swapping them does not make the tap jump.
  c.RoundedRect(22, 0, 36, 6, 3, running ? Color32(90, 160, 230, 255) : Color32(230, 90, 100, 255));
}

// 180 x 74: two boards on the wall with their brackets.
void ShelfPicture(PictureCanvas& c) {
  c.Fill(kClear);
  // The boards lie 60 units apart, which is the 0.6 between the platforms "Upper" and "Lower" in
  // ToolShelf; move one and the other has to follow.
  for (float y : {8.0f, 68.0f}) {
    c.RoundedRect(0, y - 4, 180, y + 4, 3, kWood);
    c.Rect(0, y + 2, 180, y + 4, kWoodDark);
    // Brackets hang 12 below a board's middle, but the lower ones stop at the picture's edge: for
    // y 68 the tip is at 74, not 80.
    for (float x : {16.0f, 164.0f}) c.Triangle(x - 6, y + 4, x + 6, y + 4, x, std::min(y + 12, 74.0f), kWoodDark);
  }
}

// ---- the tools' pictures --------------------------------------------------------------------------

struct ScissorsLook {
  // Doubles as the last digit of the picture and template names, so "4" gives
  // Obj_P154_Scissors004. With the fixed "00" before it, one digit keeps the number three long.
  const char* subvariety;
  Color32 handle;
};
// Each row yields a resting picture, a glowing one and a template. A new pair of scissors also
// needs a row in Tools, or it is written but never laid on the shelf.
constexpr ScissorsLook kScissors[] = {{"4", Color32(240, 120, 168, 255)},
                                      {"5", Color32(90, 160, 230, 255)},
                                      {"6", Color32(120, 200, 110, 255)},
                                      {"7", Color32(176, 120, 230, 255)}};

// 30 x 50: the scissors' two handle rings below their pivot; working, a glow around them.
void ScissorsHandles(PictureCanvas& c, Color32 handle, bool working) {
  c.Fill(kClear);
  // Painted before the rings so that it shines from behind them.
  if (working) c.Ellipse(15, 38, 15, 12, kGlow);
  for (float x : {8.0f, 22.0f}) {
    c.Ellipse(x, 40, 7, 8, handle);
    // The finger holes are painted white, not left clear, so nothing behind the scissors shows
    // through them.
    c.Ellipse(x, 40, 4, 5, kWhite);
  }
  c.Ellipse(15, 26, 3, 3, kChromeDark);
}
// 30 x 50: the two blades open from the pivot upwards.
void Blades(PictureCanvas& c) {
  c.Fill(kClear);
  // Both blades share the base from 13 to 17 at y 28 and part towards x 4 and x 26. The canvas is
  // the same 30 x 50 as the handles', so the two pictures line up when laid on the same spot.
  c.Triangle(13, 28, 17, 28, 4, 2, kChrome);
  c.Triangle(13, 28, 17, 28, 26, 2, kChromeDark);
  c.Ellipse(15, 27, 3, 3, kChromeDark);
}
// A picture of nothing, for the blade that is not shown.
void Nothing(PictureCanvas& c) { c.Fill(kClear); }

// 70 x 56: the dryer's body and handle; the air it blows, in front of its nozzle.
void DryerBody(PictureCanvas& c) {
  // This goes onto the dryer's skeleton page, not into Pictures, because the body is moved by
  // animation. The nozzle points left, towards the air that DryerAir draws.
  c.Fill(kClear);
  c.RoundedRect(22, 4, 68, 30, 12, Color32(250, 200, 70, 255));
  c.Ellipse(26, 17, 5, 11, kChromeDark);
  c.RoundedRect(46, 26, 58, 54, 5, Color32(250, 200, 70, 255));
  c.Rect(49, 38, 55, 44, Color32(230, 90, 100, 255));
}
void DryerAir(PictureCanvas& c, bool working) {
  c.Fill(kClear);
  // The still dryer gets an empty picture of the same size, so that it has a resting look to swap
  // with the blowing one.
  if (!working) return;
  for (float y : {8.0f, 16.0f, 24.0f}) c.Bar(2, y, 18, y + 2, 2, kWater);
}
// 24 x 60: the styler's handle and its heated barrel.
void StylerBody(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(7, 30, 17, 60, 4, Color32(200, 90, 170, 255));
  c.RoundedRect(6, 2, 18, 32, 6, kChrome);
  // Four dark bands, at y 6, 12, 18 and 24, across the barrel's full width.
  for (float y = 6; y < 30; y += 6) c.Rect(6, y, 18, y + 2, kChromeDark);
}
// 40 x 40: the ring of sparkles that turns round the barrel while it works.
void StylerSwirl(PictureCanvas& c) {
  c.Fill(kClear);
  // Three dots a side, at heights 7.4, 20 and 32.6. Even numbers lie 16 out and odd ones 8, so the
  // right side has x 36, 28, 36 and the left 12, 4, 12. This uneven ring makes the turning
  // visible.
  for (int i = 0; i < 6; ++i) {
    const float x = 20 + 16 * (i % 2 ? 0.5f : 1.0f) * (i < 3 ? 1.0f : -1.0f);
    const float y = 20 + 14 * ((i % 3) - 1) * 0.9f;
    c.Ellipse(x, y, 3, 3, kSparkle);
  }
}
// 50 x 34: a folded towel.
void TowelPicture(PictureCanvas& c, Color32 cloth, Color32 stripe) {
  c.Fill(kClear);
  c.RoundedRect(0, 4, 50, 34, 6, cloth);
  c.RoundedRect(0, 0, 50, 12, 6, cloth);
  c.Rect(0, 20, 50, 24, stripe);
  // Shades the fold's lower edge with seven eighths of the cloth's own colour, so a red of 250
  // becomes about 218 and any cloth gets a fitting shadow.
  c.Rect(0, 10, 50, 12, Color32(cloth.r * 7 / 8, cloth.g * 7 / 8, cloth.b * 7 / 8, 255));
}

// ---- the hair styles --------------------------------------------------------------------------------

// A hair style's back (faH, 176 x 170) and its fringe (faD, 150 x 60), drawn like the dolls' own.
struct HairShape {
  // The number goes into the file names and has to stand in HairKinds too, which is where the hair
  // table gets its rows.
  int number;
  Color32 hair, shine;
  // Each drawing function is handed the shape itself, so one fringe can serve several styles and
  // take its colours from the style that calls it.
  std::function<void(PictureCanvas&, float w, float h, const HairShape&)> back, fringe;
};

void RoundBack(PictureCanvas& c, float w, float h, const HairShape& s, float chin) {
  // At 176 x 170 the ellipse reaches down to y 151 in the middle whatever the chin is. The chin
  // therefore sets how far the sides hang at full width: 0.8 brings them to y 136, 0.7 to y 119.
  c.Ellipse(w / 2, h * 0.45f, w / 2 - 2, h * 0.45f - 2, s.hair);
  c.RoundedRect(10, h * 0.4f, w - 10, h * chin, 30, s.hair);
}
void StraightFringe(PictureCanvas& c, float w, float h, const HairShape& s) {
  c.Ellipse(w / 2, h * 0.5f, w / 2 - 2, h * 0.5f - 2, s.hair);
  // Squares off the ellipse's lower corners, from half the height down to 4 above the edge, for a
  // straight cut.
  c.Rect(6, h * 0.5f, w - 6, h - 4, s.hair);
  c.Ellipse(w * 0.3f, h * 0.3f, 16, 5, s.shine);
}
void SideFringe(PictureCanvas& c, float w, float h, const HairShape& s) {
  c.Ellipse(w / 2, h * 0.55f, w / 2 - 2, h * 0.45f - 2, s.hair);
  // The parting: at 150 x 60 a skin-coloured triangle from (72, 58) to (138, 58) with its tip at
  // (93, 24). It has to come after the hair ellipse, which would otherwise cover it.
  c.Triangle(w * 0.48f, h - 2, w * 0.62f, h * 0.4f, w * 0.92f, h - 2, kSkin);
  c.Ellipse(w * 0.3f, h * 0.35f, 16, 5, s.shine);
}
void CurlFringe(PictureCanvas& c, float w, float h, const HairShape& s) {
  // At a width of 150 this gives six curls, from x 22.5 to 127.5 at a step of 21. Each is 27 wide,
  // so neighbours overlap by 6 and leave no gaps.
  for (float x = w * 0.15f; x < w * 0.9f; x += w * 0.14f) c.Ellipse(x, h * 0.5f, w * 0.09f, h * 0.36f, s.hair);
  c.Ellipse(w * 0.35f, h * 0.3f, 10, 4, s.shine);
}

std::vector<HairShape> HairShapes() {
  using C = PictureCanvas;
  using S = HairShape;
  // The functions here capture nothing, so the shapes can be returned and called later. Both parts
  // begin on a cleared canvas in AddPart and need no fill of their own.
  return {
      // 73: a chin bob with a side parting and a clip.
      {73, kHair, kHairShine, [](C& c, float w, float h, const S& s) { RoundBack(c, w, h, s, 0.8f); },
       [](C& c, float w, float h, const S& s) {
         // The clip is drawn after the shared fringe so that it lies on top of it.
         SideFringe(c, w, h, s);
         c.RoundedRect(w * 0.18f, h * 0.4f, w * 0.34f, h * 0.58f, 4, kRibbon);
       }},
      // 76: a page boy, cut straight across.
      {76, kHair, kHairShine, [](C& c, float w, float h, const S& s) { RoundBack(c, w, h, s, 0.72f); }, StraightFringe},
      // 78: long hair in a ponytail down one side.
      {78, kHair, kHairShine,
       [](C& c, float w, float h, const S& s) {
         // A cap for the head, then the tail on the right from y 51 to 168. The ribbon is last
         // because it marks the spot where two shapes of one colour meet.
         c.Ellipse(w / 2, h * 0.42f, w / 2 - 6, h * 0.4f, s.hair);
         c.RoundedRect(w * 0.72f, h * 0.3f, w - 2, h - 2, 18, s.hair);
         c.Ellipse(w * 0.86f, h * 0.3f, 10, 8, kRibbon);
       },
       SideFringe},
      // 79: curls all round, from the styler.
      {79, kHair, kHairShine,
       [](C& c, float w, float h, const S& s) {
         c.Ellipse(w / 2, h * 0.45f, w / 2 - 14, h * 0.42f, s.hair);
         for (int i = 0; i < 10; ++i) {
           // The added half turn and the two factors of -1 cancel out, leaving angles of 9 to 171
           // degrees. As y grows downwards, the ten curls follow the lower rim from right to left:
           // the first near (157, 96), the fifth near (99, 152), the last near (19, 96).
           const float a = 3.1416f * (0.05f + 0.1f * static_cast<float>(i)) + 3.1416f;
           c.Ellipse(w / 2 + (w / 2 - 18) * std::cos(a) * -1.0f, h * 0.5f + (h * 0.4f) * std::sin(a) * -1.0f, 16, 16, s.hair);
         }
         // One more curl on each side, at y 126, thickens the outline beside the cheeks.
         for (float x : {w * 0.14f, w * 0.86f}) c.Ellipse(x, h * 0.74f, 16, 16, s.hair);
       },
       CurlFringe},
      // 80: the washed hair towelled dry, soft and fluffy.
      {80, kHair, kHairShine,
       [](C& c, float w, float h, const S& s) {
         RoundBack(c, w, h, s, 0.74f);
         // Seven tufts, x 14 to 146, follow the cut's lower edge; at 26 wide and a step of 22 they
         // overlap by 4.
         for (float x = 14; x < w - 10; x += 22) c.Ellipse(x, h * 0.72f, 13, 12, s.hair);
         // Four tufts down each side, at y 34, 58, 82 and 106, break up the smooth outline of
         // RoundBack.
         for (float y = h * 0.2f; y < h * 0.7f; y += 24) {
           c.Ellipse(6, y, 8, 12, s.hair);
           c.Ellipse(w - 6, y, 8, 12, s.hair);
         }
       },
       CurlFringe},
      // 81: a pixie cut, close round the head, with a swept fringe.
      {81, kHair, kHairShine, [](C& c, float w, float h, const S& s) { c.Ellipse(w / 2, h * 0.42f, w / 2 - 14, h * 0.4f, s.hair); },
       SideFringe},
      // 82: a bob with a bun on top.
      {82, kHair, kHairShine,
       [](C& c, float w, float h, const S& s) {
         RoundBack(c, w, h, s, 0.7f);
         c.Ellipse(w / 2, h * 0.1f, w * 0.16f, h * 0.1f, s.hair);
         // Bun and head have the same colour, so this ribbon at y 32 is what tells them apart. It
         // has to be drawn last.
         c.Ellipse(w / 2, h * 0.19f, w * 0.1f, 4, kRibbon);
       },
       StraightFringe},
      // 98: long wet hair hanging straight down.
      {98, kWet, kWetShine,
       [](C& c, float w, float h, const S& s) {
         c.Ellipse(w / 2, h * 0.42f, w / 2 - 4, h * 0.4f, s.hair);
         // The straight sides run from y 51 to 168, almost the whole height, in contrast to the
         // bobs, which end at a chin line.
         c.RoundedRect(6, h * 0.3f, w - 6, h - 2, 20, s.hair);
         for (float x : {w * 0.2f, w * 0.8f}) c.Bar(x, h * 0.45f, x, h * 0.9f, 3, s.shine);
       },
       StraightFringe},
  };
}

// The two locks long wet hair wears over its fringe, like the short one's.
void WetLocks(PictureCanvas& c, float w, float h) {
  c.Fill(kClear);
  // At 150 x 90 the locks cover x 2 to 42 and 108 to 148 and leave the middle free for the face
  // and fringe.
  c.RoundedRect(2, 2, w * 0.28f, h - 2, w * 0.12f, kWet);
  c.RoundedRect(w * 0.72f, 2, w - 2, h - 2, w * 0.12f, kWet);
  c.Ellipse(w * 0.15f, h * 0.3f, 4, 8, kWetShine);
  c.Ellipse(w * 0.85f, h * 0.3f, 4, 8, kWetShine);
}

// A picture of the doll's parts: a PNG at its own size and its packed-picture document.
void AddPart(std::vector<std::pair<std::string, std::string>>& files, const std::string& path, int width, int height,
             const std::function<void(PictureCanvas&, float, float)>& draw) {
  // The canvas has the part's size in pixels, without the kScale used for the toys' pictures: a
  // back of 176 x 170 is exactly that many pixels.
  PictureCanvas canvas(width, height);
  canvas.Fill(kClear);
  draw(canvas, static_cast<float>(width), static_cast<float>(height));
  files.emplace_back(path + ".png", canvas.ToPng());
  // The part's name is what follows the last slash. With no slash, rfind gives npos, and adding 1
  // wraps to 0, so the whole path is the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  // An ordered_json keeps the keys as written here, where plain json would sort them by name. The
  // single sprite fills the whole texture, so the original size equals the size.
  const nlohmann::ordered_json dyn = {{"width", width},
                                      {"height", height},
                                      {"originWidth", width},
                                      {"originHeight", height},
                                      {"spriteInfos", nlohmann::ordered_json::array({{{"name", name},
                                                                                      {"rect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}}}})},
                                      {"texture", path + ".png"}};
  files.emplace_back(path + ".dyn", dyn.dump(2) + "\n");
}

// ---- pictures by path -------------------------------------------------------------------------------

struct Drawn {
  // Without folder or ending; Tex adds both, here and in the templates that show the picture.
  std::string name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

std::vector<Drawn> Pictures() {
  // Drawing functions that take a flag or colours are wrapped in lambdas, so that every entry fits
  // the one signature. The dryer's body and the styler's swirl are absent because
  // SkeletonPages::AddPages writes them.
  std::vector<Drawn> list = {
      {"Obj_P154_ShampooChair", 110, 200, ChairPicture},
      {"Obj_P154_ShampooWater", 96, 26, WaterPicture},
      {"Obj_P154_ShampooRim", 106, 14, RimPicture},
      {"Obj_P154_ShampooTap", 36, 46, [](PictureCanvas& c) { TapPicture(c, false); }},
      {"Obj_P154_ShampooTapOn", 36, 46, [](PictureCanvas& c) { TapPicture(c, true); }},
      {"Obj_P154_ToolShelf", 180, 74, ShelfPicture},
      {"Obj_P154_Blades", 30, 50, Blades},
      {"Obj_P154_NoBlades", 30, 50, Nothing},
      {"Obj_P154_DryerAir", 20, 32, [](PictureCanvas& c) { DryerAir(c, true); }},
      {"Obj_P154_DryerStill", 20, 32, [](PictureCanvas& c) { DryerAir(c, false); }},
      {"Obj_P154_Styler", 24, 60, StylerBody},
      {"Obj_P154_Towel001", 50, 34, [](PictureCanvas& c) { TowelPicture(c, Color32(250, 176, 200, 255), kWhite); }},
      {"Obj_P154_Towel002", 50, 34, [](PictureCanvas& c) { TowelPicture(c, Color32(170, 214, 245, 255), kWhite); }},
  };
  for (const ScissorsLook& s : kScissors) {
    // Copied and captured by value, since the functions are called after this loop and its locals
    // are gone.
    const Color32 handle = s.handle;
    list.push_back({std::string("Obj_P154_Scissors00") + s.subvariety, 30, 50, [handle](PictureCanvas& c) { ScissorsHandles(c, handle, false); }});
    list.push_back({std::string("Obj_P154_Scissors00") + s.subvariety + "_On", 30, 50,
                    [handle](PictureCanvas& c) { ScissorsHandles(c, handle, true); }});
  }
  return list;
}

// ---- the tools' skeletons ---------------------------------------------------------------------------

std::string DryerData() { return std::string("Spines/") + kSpines + "/Dryer_SkeletonData.asset"; }
// Names both the file that is written and the asset the template refers to, so neither can drift
// from the other.
std::string StylerData() { return std::string("Spines/") + kSpines + "/Styler_SkeletonData.asset"; }
constexpr const char* kStylerAnimator = "Spines/P154Hair/Tools/Styler.controller";

// Called once for the skeleton and once for writing the page; both have to see the same name and
// size.
std::vector<SkeletonPages::Page> DryerPages() { return {{"Dryer", 70, 56, DryerBody}}; }
std::vector<SkeletonPages::Page> StylerPages() { return {{"StylerSwirl", 40, 40, StylerSwirl}}; }

// The dryer hums while dragged: its body shakes a little.
std::string DryerSkeleton() {
  const auto pages = DryerPages();
  // Slot, bone and attachment are tied by name: the slot "body" shows "dryer", which the default
  // skin has to define under the same two names. The 28 is half the page's height of 56 and lifts
  // the picture so that its lower edge lies on the bone.
  json skeleton = {{"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("body", "root", 0, 0)})},
                   {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "dryer"}}})},
                   {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{"dryer", SkeletonPages::Region(pages[0], 0, 28)}}}}}}})}};
  // Swings 4 degrees to either side and ends at 0 where it began, so repeating it shows no jump.
  // This assignment sets the bone's whole entry, so the translation has to be added after it.
  skeleton["animations"]["aniDrag"]["bones"]["body"] = SkeletonPages::Rotate({{0.0f, 0}, {0.1f, 4}, {0.2f, 0}, {0.3f, -4}, {0.4f, 0}});
  skeleton["animations"]["aniDrag"]["bones"]["body"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {0.1f, 1, 1}, {0.2f, 0, 0}, {0.3f, -1, 1}, {0.4f, 0, 0}});
  return SkeletonPages::Asset(kSpines, pages, skeleton);
}
// The styler's sparkles turn round its barrel while it works.
std::string StylerSkeleton() {
  const auto pages = StylerPages();
  json skeleton = {{"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("swirl", "root", 0, 0)})},
                   {"slots", json::array({{{"name", "swirl"}, {"bone", "swirl"}, {"attachment", "swirl"}}})},
                   {"skins", json::array({{{"name", "default"}, {"attachments", {{"swirl", {{"swirl", SkeletonPages::Region(pages[0], 0, 0)}}}}}}})}};
  // One full turn in 0.9 seconds, ending at the angle it started from. The keys lie 120 degrees
  // apart, less than half a turn, so the direction stays clear even where the shorter way between
  // two angles is taken.
  skeleton["animations"]["aniWork"]["bones"]["swirl"] = SkeletonPages::Rotate({{0.0f, 0}, {0.3f, -120}, {0.6f, -240}, {0.9f, -360}});
  return SkeletonPages::Asset(kSpines, pages, skeleton);
}
std::string StylerAnimator() {
  // State and clip bear the name of the skeleton's animation, and the length of 0.9 is the time of
  // its last key. With one default state and no parameters, nothing has to be set before it runs.
  const json controller = {{"parameters", json::array()},
                           {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", "aniWork"},
                                                    {"states", json::array({{{"name", "aniWork"}, {"clip", "aniWork"}}})}}})},
                           {"animationClips", json::array({{{"name", "aniWork"}, {"length", 0.9f}, {"loop", true}}})}};
  return controller.dump(1) + "\n";
}

// ---- templates ----------------------------------------------------------------------------------

json Sounds() { return Placed("Sounds", At(0, 0.2f), json::array()); }

json ToolConfigs(const std::string& dragSound) {
  // Common to hair tools and towels, which differ just in the sound they make when dragged.
  return {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}, {"sound", {{"customDragSound", dragSound}}}};
}

// A hair tool: its main slot "Main", whose first child holds the resting and the working look;
// the scissors' blades are the two children of "Sprite".
json ToolTemplate(const std::string& name, const std::string& subvariety, float w, float h, json looks, json extra) {
  // The looks have to come first among the children of "Main"; the extra parts follow in the order
  // given, and an empty array adds none.
  json children = json::array({std::move(looks)});
  for (json& part : extra) children.push_back(std::move(part));
  // Raised by half the height, so the box stands on the template's origin: a height of 0.5 puts
  // its middle at 0.25 and its foot at 0, where a board carries it.
  json main = Placed("Main", At(0, h / 2), json::array({BoxCollider(w, h), SlotOf({{"_isMain", true}})}), children);
  // Any subvariety other than the dryer's and the styler's "2" gets the scissors' sound, so a new
  // kind of tool needs its own case here.
  const std::string sound = subvariety == "Hairdryer" ? "P154Hair_Dryer" : subvariety == "2" ? "P154Hair_Styler" : "P154Hair_Scissors";
  return Placed(name, At(0, 0),
                json::array({Object("P154HairTool", subvariety, ContentSalonHair::PrefabPath(name), ToolConfigs(sound)),
                             Comp("CustumActionAfterDragP154HairTool", json::object())}),
                json::array({std::move(main), Sounds()}));
}

json Looks(const std::string& idle, const std::string& working, int order) {
  // Both looks lie on the same spot and "Working" starts switched off, so just one is visible at
  // first.
  return Placed("Looks", At(0, 0), json::array(),
                json::array({Picture("Idle", At(0, 0), Tex(idle), order), Hidden(Picture("Working", At(0, 0), Tex(working), order))}));
}

std::string ScissorsTemplate(const ScissorsLook& s) {
  // Also the picture's name, with "_On" added for the working one, just as Pictures builds them.
  const std::string name = std::string("Obj_P154_Scissors00") + s.subvariety;
  // Dragged, the blades swap pictures: the open pair moves onto the narrow blade and closes.
  json blades = Placed("Sprite", At(0, 0, -0.001f), json::array(),
                       json::array({Picture("BladeA", At(0, 0), Tex("Obj_P154_Blades"), 13),
                                    Scaled(Picture("BladeB", At(0, 0), Tex("Obj_P154_NoBlades"), 13), 0.4f, 1.0f)}));
  // The blades have order 13 against the handles' 12 and lie slightly nearer, so they stay in
  // front in either look.
  return Dump(ToolTemplate(name, s.subvariety, 0.3f, 0.5f, Looks(name, name + "_On", 12), json::array({blades})));
}

std::string DryerTemplate() {
  // The -0.28 undoes the lift of "Main", half of 0.56, and the skeleton raises its picture by the
  // same amount again, so the body ends up in the middle of the box.
  json spine = Placed("Spine", At(0.07f, -0.28f, -0.001f),
                      json::array({{{"type", "MeshFilter"}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 12}}}},
                                   {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", DryerData()}}}}}));
  // Places the air against the nozzle. The body is 0.7 wide around x 0.07 and starts at -0.28; the
  // nozzle's edge, 21 units in, is at -0.07. The air is 0.2 wide around -0.17 and ends at -0.07
  // too. The body itself is in no look, so it stays visible in both.
  json looks = Placed("Looks", At(-0.17f, 0.1f), json::array(),
                      json::array({Picture("Idle", At(0, 0), Tex("Obj_P154_DryerStill"), 12),
                                   Hidden(Picture("Working", At(0, 0), Tex("Obj_P154_DryerAir"), 12))}));
  return Dump(ToolTemplate("Obj_P154_Hairdryer", "Hairdryer", 0.7f, 0.56f, looks, json::array({spine})));
}

std::string StylerTemplate() {
  // The Animator starts disabled, so the sparkles do not turn until it is switched on; its default
  // state then plays "aniWork".
  json swirl = Placed("Swirl", At(0, 0.15f, -0.002f),
                      json::array({{{"type", "Animator"}, {"enabled", false}, {"fields", {{"runtimeAnimatorController", kStylerAnimator}}}},
                                   {{"type", "MeshFilter"}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 13}}}},
                                   {{"type", "SkeletonAnimator"}, {"fields", {{"skeletonDataAsset", StylerData()}}}}}));
  // The swirl takes the place of the second look. It is not hidden as the other tools' working
  // pictures are, and the styler's own picture remains the resting look.
  json looks = Placed("Looks", At(0, 0), json::array(),
                      json::array({Picture("Idle", At(0, 0), Tex("Obj_P154_Styler"), 12), swirl}));
  return Dump(ToolTemplate("Obj_P154_Styler", "2", 0.24f, 0.6f, looks, json::array()));
}

std::string TowelTemplate(const std::string& name) {
  json configs = ToolConfigs("P154Hair_Towel");
  // A towel has one picture and no working look, so it is put together here and not by
  // ToolTemplate. The lift of 0.17 is again half the height of 0.34.
  json main = Placed("Main", At(0, 0.17f), json::array({BoxCollider(0.5f, 0.34f), SlotOf({{"_isMain", true}})}),
                     json::array({Picture("Picture", At(0, 0), Tex(name), 12)}));
  return Dump(Placed(name, At(0, 0),
                     json::array({Object("Towel", "", ContentSalonHair::PrefabPath(name), configs), Comp("CustomActionAfterDragP154Towel", json::object())}),
                     json::array({main, Sounds()})));
}

// The sparkle of a new hair style.
std::string HairSparkle() {
  TemplateNodes::Dots dots;
  dots.colour = kSparkle;
  dots.count = 24;
  dots.speed = 1.0f;
  dots.gravity = 0.1f;
  // Twice the order of the chair's drops, so the sparkle shows above them when both are seen.
  dots.order = 60;
  return Dump(Placed("NpcHairDye", At(0, 0), TemplateNodes::ParticleDots(dots)));
}

std::string HairTable() {
  json rows = json::array();
  // The key is text with three digits, as in the part files: 73 becomes "073", matching
  // cloth073_faH.
  for (const auto& [number, kind] : ContentSalonHair::HairKinds()) rows.push_back({{"key", Numbered("%03d", number)}, {"variaty", kind}});
  return rows.dump(1) + "\n";
}

// ---- the room's toys ----------------------------------------------------------------------------

// The shampoo chair: one doll sits on it at a time with her head before the basin; the tap on
// the basin's right runs the water, which fills the basin and sprays over her hair.
json ShampooChair(const std::string& scene) {
  // The paths below start at the room's world node, which the salon's scene names "AnchorWorld".
  // Renaming that node or any child listed in the fields breaks the link without a compile error.
  const std::string root = std::string("AnchorWorld/") + ContentSalonHair::kChairName;
  json tapOn = Picture("TapOn", At(0.42f, 1.84f, -0.02f), Tex("Obj_P154_ShampooTapOn"), 5);
  // The sound hangs on the node's being switched on and off, so showing the running tap starts the
  // water's sound and hiding it stops it. The picture therefore has to start hidden, as it does
  // below.
  tapOn["components"].push_back(Comp("PlaySoundOnEnable", {{"soundEventNamePlayOnEnable", "P154Hair_Water"},
                                                           {"soundEventNamePlayOnDisable", "P154Hair_Water_Stop"},
                                                           {"soundsTF", root + "/Sounds"}, {"stopSelf", true}}));
  // Built by hand and not by Picture, because this sprite also needs the liquid material.
  json water = Placed("Water", At(0, 1.6f, -0.005f),
                      json::array({{{"type", "SpriteRenderer"},
                                    {"fields", {{"sprite", Tex("Obj_P154_ShampooWater")}, {"sortingOrder", 3}, {"sharedMaterials", {kLiquidMaterial}}}}}}));
  // The touch area "Tap" is a node apart from the two tap pictures at the same spot, so it stays
  // in place whichever picture is showing.
  const json fields = {{"childSlot", root + "/SeatChild"}, {"adultSlot", root + "/SeatAdult"}, {"stopcockGO", root + "/TapOn"},
                       {"emptyGO", root + "/TapOff"},    {"waterSlot", root + "/Tap"},       {"liquidTf", root + "/Water"},
                       {"ps", root + "/Spray"},          {"ps2", root + "/Spray2"},          {"maxProgress", 0.74},
                       {"liquidColor", {{"r", 0.55}, {"g", 0.8}, {"b", 1.0}, {"a", 0.85}}}};
  // Sorting orders build the basin up: chair 2, water 3, rim 4, tap 5. The rim has to stay above
  // the water, or the water would show over the basin's front. The position is repeated in
  // DesignerObjects, and dragging is off, so the chair stays there.
  return Placed(ContentSalonHair::kChairName, At(ContentSalonHair::kChairX, 0.35f, 0.55f),
                json::array({Object("ShampooChair", "", ScenePath(scene, ContentSalonHair::kChairName), {{"drag", {{"canDrag", false}}}}),
                             Comp("CustomActionShampooChair", fields)}),
                json::array({Picture("Picture", At(0, 1.0f), Tex("Obj_P154_ShampooChair"), 2), water,
                             Picture("Rim", At(0, 1.5f, -0.01f), Tex("Obj_P154_ShampooRim"), 4),
                             Placed("Body", At(0, 0.5f), json::array({BoxCollider(1.0f, 1.0f), SlotOf({{"_isMain", true}})})),
                             Platform("SeatAdult", At(-0.06f, 0.85f, -0.01f), 0.7f, 0.5f, 0, 1, json::array({"Adult"})),
                             Platform("SeatChild", At(0.42f, 0.78f, -0.02f), 0.24f, 0.34f, 0, 1, json::array({"Adult"})),
                             Placed("Tap", At(0.42f, 1.84f, -0.03f), json::array({BoxCollider(0.4f, 0.46f), SlotOf()})),
                             Picture("TapOff", At(0.42f, 1.84f, -0.02f), Tex("Obj_P154_ShampooTap"), 5), Hidden(tapOn),
                             Drops("Spray", At(0.28f, 1.95f, -0.03f), kWater, 24), Drops("Spray2", At(0.1f, 2.0f, -0.03f), kWhite, 12),
                             Placed("Sounds", At(0, 1.6f), json::array())}));
}

// The shelf on the right wall, over the hair cart: tools on its upper board, towels on its lower.
json ToolShelf(const std::string& scene) {
  // "Upper" and "Lower" are the slot ids that DesignerObjects writes for the tools. Each board
  // takes up to nine things and has no white list; the main slot "Body" lies between them.
  return Placed(ContentSalonHair::kShelfName, At(ContentSalonHair::kShelfX, ContentSalonHair::kShelfY, 0.7f),
                json::array({Object("ToolShelf", "", ScenePath(scene, ContentSalonHair::kShelfName), {{"drag", {{"canDrag", false}}}})}),
                json::array({Picture("Picture", At(0, 0.3f), Tex("Obj_P154_ToolShelf"), 2),
                             Placed("Body", At(0, 0.3f), json::array({BoxCollider(1.8f, 0.2f), SlotOf({{"_isMain", true}})})),
                             Platform("Upper", At(0, 0.64f, -0.01f), 1.76f, 0.3f, 1, 9),
                             Platform("Lower", At(0, 0.04f, -0.01f), 1.76f, 0.3f, 1, 9)}));
}

}  // namespace

// Used for the file written, the path inside the template and the designer record, which all have
// to be equal.
std::string ContentSalonHair::PrefabPath(const std::string& name) { return std::string(ContentSalon::kPrefabs) + "Object/" + name + ".prefab"; }

const std::vector<ContentSalonHair::Tool>& ContentSalonHair::Tools() {
  // Each row gives template name, subvariety, whether it lies on the upper board, and its x along
  // that board. An empty subvariety marks a towel. A name without a template written by Files
  // would leave a record pointing at nothing.
  static const std::vector<Tool> tools = {
      {"Obj_P154_Hairdryer", "Hairdryer", true, -0.6f}, {"Obj_P154_Styler", "2", true, -0.26f},
      {"Obj_P154_Scissors004", "4", true, -0.02f},      {"Obj_P154_Scissors005", "5", true, 0.24f},
      {"Obj_P154_Scissors006", "6", true, 0.5f},        {"Obj_P154_Scissors007", "7", true, 0.76f},
      {"Obj_P154_Towel001", "", false, -0.45f},         {"Obj_P154_Towel002", "", false, 0.15f},
  };
  return tools;
}

const std::vector<std::pair<int, const char*>>& ContentSalonHair::HairKinds() {
  // Covers more numbers than HairShapes draws, such as 1, 7 and 12. Each number drawn there has to
  // be listed here, or its pictures exist without a row in the table. Of those drawn, 78 and 98
  // are the long ones.
  static const std::vector<std::pair<int, const char*>> kinds = {
      {1, "Shair"},  {7, "Shair"},  {12, "Shair"}, {46, "Shair"}, {47, "Shair"}, {61, "Shair"}, {73, "Shair"}, {76, "Shair"},
      {78, "Lhair"}, {79, "Shair"}, {80, "Shair"}, {81, "Shair"}, {82, "Shair"}, {85, "Shair"}, {96, "Shair"}, {98, "Lhair"},
  };
  return kinds;
}

std::vector<json> ContentSalonHair::SceneToys(const std::string& scenePath) { return {ShampooChair(scenePath), ToolShelf(scenePath)}; }

// The ground's id is unused: the chair and shelf stand in the room by position alone, and the
// tools belong to the shelf.
std::vector<json> ContentSalonHair::DesignerObjects(const std::string& scenePath, const std::string&) {
  std::vector<json> records = {
      {{"Path", ScenePath(scenePath, kChairName)}, {"Number", -1}, {"Variety", "ShampooChair"}, {"LocalPosition", {{"X", kChairX}, {"Y", 0.35}}}},
      {{"Path", ScenePath(scenePath, kShelfName)}, {"Number", -1}, {"Variety", "ToolShelf"}, {"LocalPosition", {{"X", kShelfX}, {"Y", kShelfY}}}},
  };
  // The shelf's id has to be built by SceneId from the same name as its scene node, or the tools
  // have no slot to belong to.
  const std::string shelf = ContentSalon::SceneId(kShelfName);
  for (const Tool& t : Tools()) {
    // Tests for an empty string, the mark of a towel in Tools; comparing the pointers would not
    // compare the text.
    const bool towel = *t.subvariety == '\0';
    // The position counts from the board's slot, not from the room, so x is the place along the
    // board and Y stays 0.
    records.push_back({{"Path", PrefabPath(t.name)}, {"Number", -1}, {"Variety", towel ? "Towel" : "P154HairTool"}, {"Subvariety", t.subvariety},
                       {"CreatedType", "Preset"}, {"LocalPosition", {{"X", t.x}, {"Y", 0}}},
                       {"BelongSlot", {{"ObjId", shelf}, {"SlotId", t.upper ? "Upper" : "Lower"}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
  }
  return records;
}

std::vector<std::pair<std::string, std::string>> ContentSalonHair::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    const ContentPictures::Picture p{Tex(d.name), d.width, d.height, d.draw, kScale};
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    // The .meta file is written just when there is a sprite list to put in it.
    if (std::string sprites = ContentPictures::SpriteList(p); !sprites.empty()) files.push_back({p.contentPath + ".meta", sprites});
  }
  for (const ScissorsLook& s : kScissors) files.push_back({PrefabPath(std::string("Obj_P154_Scissors00") + s.subvariety), ScissorsTemplate(s)});
  files.push_back({PrefabPath("Obj_P154_Hairdryer"), DryerTemplate()});
  files.push_back({PrefabPath("Obj_P154_Styler"), StylerTemplate()});
  for (const char* towel : {"Obj_P154_Towel001", "Obj_P154_Towel002"}) files.push_back({PrefabPath(towel), TowelTemplate(towel)});
  // The page's picture and the skeleton that refers to it go out together, both from DryerPages.
  SkeletonPages::AddPages(files, kSpines, DryerPages());
  files.push_back({DryerData(), DryerSkeleton()});
  SkeletonPages::AddPages(files, kSpines, StylerPages());
  files.push_back({StylerData(), StylerSkeleton()});
  files.push_back({kStylerAnimator, StylerAnimator()});
  for (const HairShape& s : HairShapes()) {
    // Capturing the shape by reference is enough, because AddPart calls the function before it
    // returns and does not keep it.
    AddPart(files, kHairRoot + Numbered("faH/cloth%03d_faH", s.number), 176, 170, [&s](PictureCanvas& c, float w, float h) { s.back(c, w, h, s); });
    AddPart(files, kHairRoot + Numbered("faD/cloth%03d_faD", s.number), 150, 60, [&s](PictureCanvas& c, float w, float h) { s.fringe(c, w, h, s); });
  }
  // An extra layer for style 98 alone. It is 90 high against the fringe's 60, so that the locks
  // can hang lower than the fringe.
  AddPart(files, std::string(kHairRoot) + "cloth098_001_fasDQ", 150, 90, [](PictureCanvas& c, float w, float h) { WetLocks(c, w, h); });
  files.push_back({"Particles/Prefabs/Common/Dress/NpcHairDye.prefab", HairSparkle()});
  files.push_back({kHairTablePath, HairTable()});
  return files;
}
