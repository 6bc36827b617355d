/*
 * Builds in memory the pictures, skeletons, state machines and object templates for the snow
 * stage, yeti, bear cub, music box, globe, face paints, skin liquid and shelf pages, then writes
 * them to disk. Small drawing functions paint the shapes, JSON builders describe the objects, and
 * Files pairs each result with its path for DrawAll to write. The parts refer to one another by
 * plain strings: texture names, clip and state names, and node paths such as "Main/Spine". A
 * rename therefore has to be made on both sides, as the compiler can't notice a broken link. The
 * yeti's and the bear's page lists are shared by their picture pages and their skeletons, which
 * pick pages by index.
 */
#include "tools/content_snow_stage.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace TemplateNodes;
using namespace SkeletonPages;

constexpr std::string_view kTag = "ContentSnowStage";
// Both folders end in a slash because names are appended to them directly.
constexpr const char* kTextures = "Contents/P102Snow/Textures/Objects/";
constexpr const char* kPaintings = "Contents/DressUp/FacePainting/";

// Each picture here is first filled with this, so whatever its shapes leave uncovered stays
// transparent.
constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kInk(60, 60, 80, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kSnowShade(214, 228, 240, 255);
constexpr Color32 kIce(170, 215, 240, 255);
constexpr Color32 kIceDark(110, 165, 210, 255);
constexpr Color32 kGold(250, 205, 80, 255);
constexpr Color32 kPink(240, 130, 170, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
// The light and shade pairs make rims: a shape is drawn in the shade, then a slightly smaller or
// shifted one in the light colour covers all but its edge.
constexpr Color32 kFur(236, 244, 252, 255);
constexpr Color32 kFurShade(190, 210, 232, 255);
constexpr Color32 kYetiSkin(120, 160, 205, 255);
constexpr Color32 kBear(160, 104, 62, 255);
constexpr Color32 kBearLight(214, 168, 120, 255);
// The liquid's skin colour, icy blue.
constexpr Color32 kLiquid(176, 214, 255, 255);

// The same call serves the drawing list and the sprites in the templates, so a name spelled alike
// in both places leads to the same file.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }

// ---- pictures on the snow, in layout pixels

// The ice stage, 200 x 80: a snowy top on a block of ice with little lights along its front.
void Stage(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(6, 26, 194, 78, 12, kIceDark);
  c.RoundedRect(8, 24, 192, 72, 12, kIce);
  // The shaded ellipse reaches down to y 40 and the snow over it only to 35, which leaves a soft
  // lower edge on the ice. Both come after the block, since later shapes cover earlier ones.
  c.Ellipse(100, 24, 94, 16, kSnowShade);
  c.Ellipse(100, 22, 90, 13, kSnow);
  for (int i = 0; i < 8; ++i) {
    // Eight lights run from x 22 to 178.1, so the row is centred on the 200 wide stage and stays
    // within the ice, which spans 8 to 192.
    const float x = 22 + i * 22.3f;
    c.Ellipse(x, 54, 5, 5, i % 2 ? kGold : kPink);
    c.Ellipse(x - 1.5f, 52.5f, 1.6f, 1.6f, Color32(255, 255, 255, 200));
  }
}

// The music box shut, 70 x 60: a wooden box with a pink lid and its crank.
void MusicBoxShut(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(8, 26, 62, 58, 4, kWood);
  c.Rect(8, 40, 62, 43, kWoodDark);
  c.RoundedRect(5, 16, 65, 28, 4, kPink);
  c.Ellipse(35, 22, 5, 3, kGold);
  c.Bar(62, 44, 68, 44, 3, kWoodDark);
  c.Bar(68, 44, 68, 36, 3, kWoodDark);
}

// The music box playing, 70 x 60: the lid up, a snowflake turning above and two notes.
void MusicBoxOpen(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(8, 26, 62, 58, 4, kWood);
  c.Rect(8, 40, 62, 43, kWoodDark);
  c.RoundedRect(6, 4, 18, 28, 4, kPink);
  c.Rect(20, 24, 56, 28, kGold);
  for (int arm = 0; arm < 3; ++arm) {
    // Each bar runs through the centre (38, 13) to both sides, so three bars give six arms. Arm 0
    // is upright, from y 2 to 24; the other two slant with half-lengths (9, 5) and (9, -5).
    const float dx[] = {0, 9, 9}, dy[] = {11, 5, -5};
    c.Bar(38 - dx[arm], 13 - dy[arm], 38 + dx[arm], 13 + dy[arm], 2.5f, kIceDark);
  }
  c.Ellipse(38, 13, 3, 3, kSnow);
  // Comparing floats with == works here because x is exactly one of the two listed literals. The
  // first note has its head at y 12 and the second at y 20, each with a stem 11 high; a changed
  // literal must be changed in the comparisons too.
  for (float x : {56.0f, 64.0f}) {
    c.Ellipse(x, x == 56.0f ? 12 : 20, 3.5f, 2.8f, kInk);
    c.Bar(x + 3, x == 56.0f ? 12 : 20, x + 3, x == 56.0f ? 1 : 9, 1.6f, kInk);
  }
}

// The big snow globe, 60 x 70: a little snowman under glass on a wooden foot.
void Globe(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(10, 54, 50, 68, 4, kWood);
  c.Rect(10, 58, 50, 60, kWoodDark);
  c.Ellipse(30, 30, 27, 27, Color32(200, 230, 250, 200));
  // The snow, the snowman and the flakes are drawn after the glass so that they show at full
  // strength; the pale gleam comes last and lies over them.
  c.Ellipse(30, 47, 20, 6, kSnow);
  c.Ellipse(30, 40, 8, 8, kSnow);
  c.Ellipse(30, 29, 6, 6, kSnow);
  c.Ellipse(28, 28, 1.2f, 1.2f, kInk);
  c.Ellipse(32.5f, 28, 1.2f, 1.2f, kInk);
  c.Triangle(30, 30, 30, 32, 35, 31, Color32(245, 150, 60, 255));
  // The first flake spells out std::pair to give the braced list its element type; the others
  // follow it. All lie well inside the glass of radius 27 round (30, 30): the farthest, (42, 16),
  // is about 18 from the centre.
  for (auto [x, y] : {std::pair{16.0f, 20.0f}, {42.0f, 16.0f}, {20.0f, 36.0f}, {44.0f, 34.0f}, {31.0f, 12.0f}})
    c.Ellipse(x, y, 1.6f, 1.6f, kSnow);
  c.Ellipse(20, 16, 5, 8, Color32(255, 255, 255, 110));
}

// The face-paint disc, 60 x 40: a round case with four pans of paint.
void Disc(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(30, 22, 28, 17, kIceDark);
  c.Ellipse(30, 20, 27, 16, kSnow);
  const Color32 pans[] = {kPink, kIceDark, kGold, Color32(130, 200, 140, 255)};
  // The pans stand at x 15, 25, 35 and 45, and alternate between y 17 and 23 so that neighbours
  // don't touch.
  for (int i = 0; i < 4; ++i) c.Ellipse(15 + i * 10, 20 + (i % 2 ? 3 : -3), 5, 4, pans[i]);
}

// The skin-colour liquid, 34 x 60: a bottle of icy blue with a white drop on its label.
void Liquid(PictureCanvas& c) {
  c.Fill(kNone);
  c.Rect(12, 2, 22, 12, kWoodDark);
  c.RoundedRect(4, 12, 30, 58, 8, Color32(220, 236, 248, 230));
  // The filling uses the same constant that Files writes into the liquid's action, so the bottle
  // shows the colour it carries.
  c.RoundedRect(6, 22, 28, 56, 7, kLiquid);
  c.Ellipse(17, 40, 5, 6, kSnow);
  // The triangle's tip at y 30 above the ellipse completes the drop; its base lies at y 38, inside
  // the ellipse's height of 34 to 46.
  c.Triangle(13, 38, 21, 38, 17, 30, kSnow);
}

// A face painting, 40 x 16 at 100 pixels a unit: something on each cheek.
void SnowflakeCheeks(PictureCanvas& c) {
  c.Fill(kNone);
  // The cheeks are centred 6 from either edge of the 40 wide picture. Marks reach 5 to each side,
  // so they span 1 to 11 and 29 to 39 and leave the middle of the face free.
  for (float x : {6.0f, 34.0f}) {
    c.Bar(x - 5, 8, x + 5, 8, 1.4f, kIceDark);
    c.Bar(x - 3, 4, x + 3, 12, 1.4f, kIceDark);
    c.Bar(x - 3, 12, x + 3, 4, 1.4f, kIceDark);
  }
}
void HeartCheeks(PictureCanvas& c) {
  c.Fill(kNone);
  for (float x : {6.0f, 34.0f}) {
    // Two discs form the heart's lobes, and the triangle under them starts at y 7, inside the
    // discs, so that no gap shows between them.
    c.Ellipse(x - 2.2f, 6, 2.8f, 2.8f, kPink);
    c.Ellipse(x + 2.2f, 6, 2.8f, 2.8f, kPink);
    c.Triangle(x - 5, 7, x + 5, 7, x, 13, kPink);
  }
}

// Where a face painting shows on the girl's face, 48 x 44: her cheeks and forehead.
void FaceMask(PictureCanvas& c) {
  c.Fill(kNone);
  // The ellipse stops one pixel short of each edge, so its curve isn't cut off by the picture's
  // border.
  c.Ellipse(24, 22, 23, 21, kSnow);
}

// Where the shelf's pages show, 160 x 200: between its two posts, so a sliding page's toys go
// behind them.
void ShelfMask(PictureCanvas& c) {
  c.Fill(kNone);
  // The opening is 136 wide, with 12 left transparent on each side for the posts, and takes the
  // full height.
  c.Rect(12, 0, 148, 200, kSnow);
}

// The shelf's page buttons, 30 x 30: a round snowy badge with an arrow to the left or right.
void PageButton(PictureCanvas& c, bool left) {
  c.Fill(kNone);
  c.Ellipse(15, 15, 14, 14, kIceDark);
  // The snowy disc is smaller and sits one higher than the dark one, so the rim is 0.5 thick at
  // the top and 2.5 at the bottom, like a raised button.
  c.Ellipse(15, 14, 12.5f, 12.5f, kSnow);
  // The two arrows mirror each other about x 15: the tip at 8 becomes 22, and the base at 19
  // becomes 11.
  if (left)
    c.Triangle(8, 14, 19, 7, 19, 21, kPink);
  else
    c.Triangle(22, 14, 11, 7, 11, 21, kPink);
}

// ---- skeleton pages, in layout pixels (one part a page)

void YetiBody(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(55, 84, 50, 46, kFurShade);
  c.Ellipse(55, 82, 46, 43, kFur);
  c.Ellipse(55, 40, 38, 36, kFurShade);
  c.Ellipse(55, 38, 35, 33, kFur);
  // The feet reach y 131 of 132, practically the picture's lower edge. YetiSkeleton relies on this
  // when it puts that edge on the origin.
  for (float x : {33.0f, 77.0f}) c.Ellipse(x, 124, 18, 7, kFurShade);
  c.Ellipse(55, 90, 26, 28, Color32(225, 236, 248, 255));
}
// Drawn hanging, shoulder at the top and hand at the bottom, because the bone it follows turns
// about the shoulder. It is symmetrical, so one picture serves both arms.
void YetiArm(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(4, 2, 30, 66, 12, kFurShade);
  c.RoundedRect(6, 3, 28, 62, 11, kFur);
  c.Ellipse(17, 60, 9, 7, kYetiSkin);
}
// Both looks share the skin patch and the eye centres, so swapping them changes only the
// expression. Roaring flattens the eyes from 4.5 to 2 and opens a mouth, over which the teeth are
// drawn.
void YetiFace(PictureCanvas& c, bool roaring) {
  c.Fill(kNone);
  c.Ellipse(35, 24, 30, 20, kYetiSkin);
  c.Ellipse(24, 18, 4, roaring ? 2 : 4.5f, kInk);
  c.Ellipse(46, 18, 4, roaring ? 2 : 4.5f, kInk);
  if (roaring) {
    c.Ellipse(35, 32, 12, 9, Color32(120, 40, 60, 255));
    c.Triangle(28, 25, 32, 25, 30, 30, kSnow);
    c.Triangle(38, 25, 42, 25, 40, 30, kSnow);
  } else {
    c.Bar(28, 31, 35, 34, 2.2f, kInk);
    c.Bar(35, 34, 42, 31, 2.2f, kInk);
  }
}
void BearBody(PictureCanvas& c) {
  c.Fill(kNone);
  // The ears come first so that the head, drawn later, covers their inner lower part; the head
  // likewise covers the top of the trunk.
  for (float x : {18.0f, 62.0f}) {
    c.Ellipse(x, 12, 10, 10, kBear);
    c.Ellipse(x, 12, 5, 5, kBearLight);
  }
  c.Ellipse(40, 64, 30, 26, kBear);
  c.Ellipse(40, 68, 18, 16, kBearLight);
  c.Ellipse(40, 30, 26, 23, kBear);
  c.Ellipse(40, 37, 11, 8, kBearLight);
  c.Ellipse(40, 33, 4, 3, kInk);
  c.Ellipse(31, 25, 3, 3.5f, kInk);
  c.Ellipse(49, 25, 3, 3.5f, kInk);
  for (float x : {26.0f, 54.0f}) c.Ellipse(x, 88, 11, 5, kBear);
}
void BearArm(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 2, 20, 40, 9, kBear);
  c.Ellipse(11, 35, 6, 5, kBearLight);
}

// The order is part of the contract: YetiSkeleton takes the body, arm and two faces as entries 0
// to 3. Add new pages at the end, or renumber there. The lambdas bind the look, since a page's
// drawing function takes just the canvas.
const std::vector<Page>& YetiPages() {
  static const std::vector<Page> pages = {{"yetiBody", 110, 132, YetiBody},
                                          {"yetiArm", 34, 68, YetiArm},
                                          {"yetiFace", 70, 46, [](PictureCanvas& c) { YetiFace(c, false); }},
                                          {"yetiRoar", 70, 46, [](PictureCanvas& c) { YetiFace(c, true); }}};
  return pages;
}

// The yeti stands with its feet on the object's origin; its arms hang from the shoulders.
json YetiSkeleton() {
  const std::vector<Page>& p = YetiPages();
  // The arm's centre lies 28 below the shoulder bone. The picture is 68 high, so its top edge is
  // 34 - 28 = 6 above the bone, and the arm turns about a point just inside its upper end.
  json armL = Region(p[1], 0, -28), armR = Region(p[1], 0, -28);
  // The body is raised by 66, half its height of 132, which brings its lower edge to the origin.
  // The face slot holds two attachments; the names here are the ones that the slots and the face
  // keys below must use.
  const json attachments = {{"body", {{"yetiBody", Region(p[0], 0, 66)}}},
                            {"armL", {{"yetiArm", armL}}},
                            {"armR", {{"yetiArm", armR}}},
                            {"face", {{"yetiFace", Region(p[2], 0, 0)}, {"yetiRoar", Region(p[3], 0, 0)}}}};
  // A single key at time 0 picks the look for a whole clip. Each clip of the yeti sets its own, so
  // none depends on the clip before it having put the right face back.
  auto face = [](const char* look) {
    return json{{"face", {{"attachment", json::array({{{"time", 0}, {"name", look}}})}}}};
  };
  // Move keys are time, x, y and Rotate keys are time, angle. The first and last keys are equal so
  // that the loop closes without a jump. The arms turn by opposite angles, which makes them swing
  // out and in together.
  json idle = {{"slots", face("yetiFace")},
               {"bones",
                {{"body", {{"translate", Move({{0, 0, 0}, {1, 0, 3}, {2, 0, 0}})}}},
                 {"armL", Rotate({{0, -4}, {1, 4}, {2, -4}})},
                 {"armR", Rotate({{0, 4}, {1, -4}, {2, 4}})}}}};
  json wave = {{"slots", face("yetiFace")},
               {"bones", {{"armR", Rotate({{0, 0}, {0.4f, 150}, {0.8f, 110}, {1.2f, 150}, {1.6f, 0}})},
                          {"body", Rotate({{0, 0}, {0.8f, -5}, {1.6f, 0}})}}}};
  // The arms are up and the body is lifted by 10 from 0.25 to 1.0, then all return to rest at 1.2.
  // Starting and ending at rest lets the clip blend with idling at either end.
  json roar = {{"slots", face("yetiRoar")},
               {"bones",
                {{"armL", Rotate({{0, 0}, {0.25f, -150}, {1.0f, -150}, {1.2f, 0}})},
                 {"armR", Rotate({{0, 0}, {0.25f, 150}, {1.0f, 150}, {1.2f, 0}})},
                 {"body", {{"translate", Move({{0, 0, 0}, {0.25f, 0, 10}, {1.0f, 0, 10}, {1.2f, 0, 0}})}}}}}};
  // The arms and the head hang from the body bone, so they follow its bobbing and leaning. The
  // head bone at 100 lies 132 - 100 = 32 down the body picture, within the drawn head. Slots are
  // drawn in their listed order: the arms go behind the body and the face goes on top.
  return {{"bones", json::array({{{"name", "root"}}, Bone("body", "root", 0, 0), Bone("head", "body", 0, 100),
                                 Bone("armL", "body", -46, 92), Bone("armR", "body", 46, 92)})},
          {"slots", json::array({{{"name", "armL"}, {"bone", "armL"}, {"attachment", "yetiArm"}},
                                 {{"name", "armR"}, {"bone", "armR"}, {"attachment", "yetiArm"}},
                                 {{"name", "body"}, {"bone", "body"}, {"attachment", "yetiBody"}},
                                 {{"name", "face"}, {"bone", "head"}, {"attachment", "yetiFace"}}})},
          {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
          {"animations", {{"aniIdle01", idle}, {"aniRandom01", wave}, {"aniClick01", roar}}}};
}

// BearSkeleton takes the body as entry 0 and the arm as entry 1, so this order must stay.
const std::vector<Page>& BearPages() {
  static const std::vector<Page> pages = {{"bearBody", 80, 94, BearBody}, {"bearArm", 22, 42, BearArm}};
  return pages;
}

// The bear cub stands with its feet on the object's origin; its dance sways and waves its paws.
json BearSkeleton() {
  const std::vector<Page>& p = BearPages();
  // Placed as the yeti's parts are: 47 is half of the body's 94, which sets the feet on the
  // origin, and the arm's top edge ends 21 - 16 = 5 above its shoulder bone.
  const json attachments = {{"body", {{"bearBody", Region(p[0], 0, 47)}}},
                            {"armL", {{"bearArm", Region(p[1], 0, -16)}}},
                            {"armR", {{"bearArm", Region(p[1], 0, -16)}}}};
  json idle = {{"bones", {{"body", {{"translate", Move({{0, 0, 0}, {1, 0, 2}, {2, 0, 0}})}}}}}};
  // In 0.8 seconds the body sways from -10 to 10 and back, with a hop of 8 in the middle of each
  // half. The paws take turns: at 0 the left is low at -40 while the right is up at 150, and at
  // 0.4 they have swapped. Rotate returns an object with a "rotate" key, so its content is taken
  // out to stand beside "translate" in the one entry for the body.
  json dance = {{"bones",
                 {{"body", {{"rotate", Rotate({{0, -10}, {0.4f, 10}, {0.8f, -10}})["rotate"]},
                            {"translate", Move({{0, 0, 0}, {0.2f, 0, 8}, {0.4f, 0, 0}, {0.6f, 0, 8}, {0.8f, 0, 0}})}}},
                  {"armL", Rotate({{0, -40}, {0.4f, -150}, {0.8f, -40}})},
                  {"armR", Rotate({{0, 150}, {0.4f, 40}, {0.8f, 150}})}}}};
  // One key at time 0 holds the pose for as long as the clip runs, with both arms spread by 60.
  json drag = {{"bones", {{"armL", Rotate({{0, -60}}), }, {"armR", Rotate({{0, 60}})}}}};
  return {{"bones", json::array({{{"name", "root"}}, Bone("body", "root", 0, 0), Bone("armL", "body", -28, 58),
                                 Bone("armR", "body", 28, 58)})},
          {"slots", json::array({{{"name", "armL"}, {"bone", "armL"}, {"attachment", "bearArm"}},
                                 {{"name", "armR"}, {"bone", "armR"}, {"attachment", "bearArm"}},
                                 {{"name", "body"}, {"bone", "body"}, {"attachment", "bearBody"}}})},
          {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
          {"animations", {{"aniIdle", idle}, {"aniDance001", dance}, {"aniDrag", drag}}}};
}

// ---- state machines

json State(const std::string& name, json transitions, json behaviours = json::array()) {
  json s = {{"name", name}, {"clip", name}, {"transitions", std::move(transitions)}};
  if (!behaviours.empty()) s["behaviours"] = std::move(behaviours);
  return s;
}
json BackToIdle(const std::string& idle) {
  // With an exit time of 1.0 the clip plays to its end before the 0.2 blend to idling starts.
  return json::array({{{"destinationState", idle}, {"hasExitTime", true}, {"exitTime", 1.0}, {"duration", 0.2}}});
}

// Idling, the yeti waits and then waves; a tap on it plays its roar, after which it idles again.
json YetiAnimator() {
  const json yeti = json::array({{{"type", "YetiAnimatorBehaviour"}}});
  // The way from idling to the wave is the only one with a condition; its parameter must be
  // declared under "parameters" with the same name.
  const json toWave = json::array({{{"destinationState", "aniRandom01"},
                                    {"conditions", json::array({{{"mode", 1}, {"parameter", "RandomCountTrigger"}}})},
                                    {"duration", 0.2}}});
  // No transition leads into aniClick01: YetiTemplate names it in the click component, which
  // enters it from outside. The lengths 2, 1.6 and 1.2 repeat the last key times in YetiSkeleton,
  // so change them together; a shorter length here would end a clip before its last key.
  return {{"parameters", json::array({{{"name", "RandomCountTrigger"}, {"type", 9}}})},
          {"layers", json::array({{{"name", "Base Layer"},
                                   {"defaultState", "aniIdle01"},
                                   {"states", json::array({State("aniIdle01", toWave, yeti),
                                                           State("aniRandom01", BackToIdle("aniIdle01")),
                                                           State("aniClick01", BackToIdle("aniIdle01"), yeti)})}}})},
          {"animationClips", json::array({{{"name", "aniIdle01"}, {"length", 2}, {"loop", true}},
                                          {{"name", "aniRandom01"}, {"length", 1.6}, {"loop", false}},
                                          {{"name", "aniClick01"}, {"length", 1.2}, {"loop", false}}})}};
}

// The cub's states are played by name: idling, dancing, dangling while dragged.
json BearAnimator() {
  // With no parameters and no transitions, a state lasts until another is asked for, so all three
  // clips loop. The lengths 2 and 0.8 match the last keys in BearSkeleton; aniDrag has a single
  // key, so its length of 1 doesn't affect the pose.
  return {{"parameters", json::array()},
          {"layers", json::array({{{"name", "Base Layer"},
                                   {"defaultState", "aniIdle"},
                                   {"states", json::array({State("aniIdle", json::array()), State("aniDance001", json::array()),
                                                           State("aniDrag", json::array())})}}})},
          {"animationClips", json::array({{{"name", "aniIdle"}, {"length", 2}, {"loop", true}},
                                          {{"name", "aniDance001"}, {"length", 0.8}, {"loop", true}},
                                          {{"name", "aniDrag"}, {"length", 1}, {"loop", true}}})}};
}

// ---- templates

json MainSlot(float width, float height, float y, json more = json::array()) {
  json components = json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(width, height)}, {"offset", Vec(0, y)}}}},
                                 SlotOf({{"_isMain", true}})});
  for (json& c : more) components.push_back(std::move(c));
  return components;
}
json Draggable() { return {{"drag", {{"isGiver", true}}}}; }
std::string Text(const json& j) { return j.dump(2) + "\n"; }

// Sparkles rising from the stage while somebody dances on it.
json Sparkles(const std::string& name, float r, float g, float b) {
  const json colour = {{"r", r}, {"g", g}, {"b", b}, {"a", 1}};
  // The end colour is the start colour with alpha 0, so the sparkles fade away without changing
  // hue.
  json faded = colour;
  faded["a"] = 0;
  auto range = [](float lo, float hi) { return json{{"mode", 3}, {"constantMin", lo}, {"constantMax", hi}}; };
  // The system doesn't start by itself; StageTemplate hands its name to the stage's action. At 24
  // a second and at most 1.4 seconds of life about 34 sparkles are alive at once, so the cap of 60
  // doesn't cut the stream.
  const json main = {{"duration", 1.0},        {"loop", true},           {"startLifetime", range(0.8f, 1.4f)},
                     {"startSpeed", range(0.5f, 1.0f)}, {"startSize", range(0.05f, 0.11f)}, {"startColor", colour},
                     {"gravityModifier", 0.05}, {"maxParticles", 60},     {"simulationSpace", 1},
                     {"playOnAwake", false}};
  return Placed(name, At(0, 0.15f),
                json::array({{{"type", "ParticleSystem"},
                              {"fields",
                               {{"main", main},
                                {"emission", {{"enabled", true}, {"rateOverTime", 24}}},
                                {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.7}}},
                                {"colorOverLifetime", {{"enabled", true}, {"startColor", colour}, {"endColor", faded}}}}}},
                             {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 30}}}}}));
}

json StageTemplate() {
  const std::string path = ContentSnowStage::kStagePath;
  // A second slot apart from the main one, for up to four objects on the snow. Its collider covers
  // y 0.02 to 0.42, while Body's covers -0.35 to 0.15, so the two overlap slightly.
  const json top = Placed("Top", At(0, 0.22f),
                          json::array({BoxCollider(1.8f, 0.4f), SlotOf({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 4}})}));
  // The names in "_pars" are those of the two sparkle children added below; rename them together.
  return Placed("Bu_P102_SnowStage", At(0, 0),
                json::array({SpriteOf(Texture("Bu_P102_SnowStage"), 2), SandboxObjectOf(path, "Building"),
                             {{"type", "SnowStageCustomAction"}, {"fields", {{"_pars", {"Sparkles_Gold", "Sparkles_Blue"}}}}}}),
                json::array({Placed("Body", At(0, -0.1f), MainSlot(2.0f, 0.5f, 0)), top, Sparkles("Sparkles_Gold", 1.0f, 0.85f, 0.35f),
                             Sparkles("Sparkles_Blue", 0.6f, 0.85f, 1.0f)}));
}

json YetiTemplate() {
  const std::string path = ContentSnowStage::kYetiPath;
  // The path runs from the object's root down to the child with the skeleton, although the
  // component sits on Main. The state name must be one that YetiAnimator declares.
  const json click = {{"type", "ClickSlotToSwitchAnimatorChild"},
                      {"fields", {{"animator", "Main/Spine"}, {"animatorNames", {"aniClick01"}}}}};
  // Unlike the cub and the toys, the yeti can't be dragged.
  json object = SandboxObjectOf(path, "Building", {{"drag", {{"canDrag", false}}}});
  return Placed("Obj_P102_Yeti", At(0, 0),
                json::array({object, {{"type", "YetiCustomAction"},
                                      {"fields", {{"miniRandomCount", 4}, {"maxRandomCount", 8}, {"yetiSound", "P102_Yeti_Roar"}}}}}),
                json::array({Placed("Main", At(0, 0), MainSlot(1.0f, 1.3f, 0.65f, json::array({click})),
                                    json::array({Placed("Spine", At(0, 0), Components("Spines/Yeti/Yeti_SkeletonData.asset",
                                                                                    ContentSnowStage::kYetiAnimatorPath, 4))}))}));
}

json BearTemplate() {
  const std::string path = ContentSnowStage::kBearPath;
  // "Main/Spine" again names the skeleton's child from the root, so it must follow any renaming of
  // the two nodes below.
  const json animal = {{"type", "AnimalState"}, {"fields", {{"animalSkeleton", "Main/Spine"}, {"isNeedInstantiatePrimaryMaterial", false}}}};
  return Placed("Obj_P102_BearCub", At(0, 0), json::array({SandboxObjectOf(path, "Animal", Draggable())}),
                json::array({Placed("Main", At(0, 0), MainSlot(0.6f, 0.85f, 0.42f, json::array({animal})),
                                    json::array({Placed("Spine", At(0, 0), Components("Spines/BearCub/BearCub_SkeletonData.asset",
                                                                                    ContentSnowStage::kBearAnimatorPath, 12))}))}));
}

// Tapped, the box steps from its silent look to its playing one (which plays the tune) and back.
json MusicBoxTemplate() {
  const std::string path = ContentSnowStage::kMusicBoxPath;
  // Both looks sit at the same spot, so the switch doesn't move the box. The sound component is on
  // Playing alone, which ties the tune to that look being active.
  const json looks = Placed(
      "Looks", At(0, 0.3f), json::array({{{"type", "SwitchActiveChild"}}}),
      json::array({Placed("Silent", At(0, 0), json::array({SpriteOf(Texture("Obj_P102_MusicBox_Shut"), 12)})),
                   Placed("Playing", At(0, 0),
                          json::array({SpriteOf(Texture("Obj_P102_MusicBox_Open"), 12),
                                       {{"type", "PlaySoundOnEnable"},
                                        {"fields", {{"soundEventNamePlayOnEnable", "P102_MusicBox"}, {"stopSelf", true},
                                                    {"playAfterLoaded", true}}}}}))}));
  // The click is taken by Body, which has the collider, while the switch is on Looks, so the
  // component has to name its target.
  const json click = {{"type", "ClickSlotToSwitchActiveChild"}, {"fields", {{"switchActiveChild", "Looks"}, {"clickDelay", 0.3}}}};
  return Placed("Obj_P102_MusicBox", At(0, 0),
                json::array({SandboxObjectOf(path, "Toy", Draggable()),
                             {{"type", "P102MusicBoxAction"},
                              {"fields", {{"isSnowGlobeCaused", true}, {"playGO", "Looks/Playing"}, {"sandboxObject", ""},
                                          {"clickSlotToSwitch", "Body"}}}}}),
                json::array({Placed("Body", At(0, 0), MainSlot(0.6f, 0.5f, 0.3f, json::array({click}))), looks}));
}

json GlobeTemplate() {
  const std::string path = ContentSnowStage::kGlobePath;
  // "Body/Top" is the empty node added at the end of this template; it has no components and
  // serves just as the place for the swirl.
  const json swirl = {{"type", "ClickToPlayParticle"},
                      {"fields", {{"particlePath", "Particles/Prefabs/p102/P102_SnowSwirl.prefab"}, {"particlePlayTs", "Body/Top"},
                                  {"delayDestroy", 1.5}, {"toworld", true}}}};
  return Placed("Obj_P102_SnowGlobe_002", At(0, 0),
                json::array({SpriteOf(Texture("Obj_P102_SnowGlobe_002"), 12), SandboxObjectOf(path, "Toy", Draggable()),
                             {{"type", "SnowGlobeCustomAction"}}}),
                json::array({Placed("Body", At(0, 0), MainSlot(0.56f, 0.66f, 0, json::array({swirl})),
                                    json::array({Placed("Top", At(0, 0.1f), json::array())}))}));
}

// The name is used for the node and for the texture, so it must also be the name of a picture
// listed in Pictures. The disc and the liquid differ only in variety, action and size.
json ContactTool(const std::string& name, const std::string& path, const std::string& variety, json action, float w, float h) {
  return Placed(name, At(0, 0),
                json::array({SpriteOf(Texture(name), 12),
                             SandboxObjectOf(path, variety, {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}),
                             std::move(action)}),
                json::array({Placed("Body", At(0, 0), MainSlot(w, h, 0))}));
}

// A page of the shelf: its slots, each a shelf board's place for one object, and its number label.
// What the slots hold shows only inside the shelf's mask, so a page sliding out leaves the shelf
// behind its posts.
json ShelfPage(int number, const std::vector<std::pair<std::string, float>>& slots) {
  json children = json::array();
  const json inside = {{"place", {{"maskInteraction", 1}}}};
  // Each slot takes one object in an area 1.4 by 0.5 around its height. Files uses heights 0.2 and
  // -0.5, giving -0.05 to 0.45 and -0.75 to -0.25, so the two boards don't overlap; heights less
  // than 0.5 apart would.
  for (const auto& [name, y] : slots)
    children.push_back(Placed(
        name, At(0, y),
        json::array({BoxCollider(1.4f, 0.5f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1}, {"_configs", inside}})})));
  children.push_back(Placed("Label", At(0.62f, 0.82f),
                            json::array({{{"type", "TextMesh"},
                                          {"fields", {{"text", ""}, {"fontSize", 0.24}, {"color", {{"r", 0.4}, {"g", 0.26}, {"b", 0.15}, {"a", 1}}},
                                                      {"sortingOrder", 3}}}}})));
  // The fixed zeros suit one-digit numbers: page 1 becomes ShelfPage_P102_001.
  const std::string name = "ShelfPage_P102_00" + std::to_string(number);
  return Placed(name, At(0, 0), json::array({{{"type", "SnowPageItem"}, {"fields", {{"text", "Label"}}}}}), children);
}

// The name is the stem of the painting's three files, .png, .dyn and .prefab, and also the name of
// its sprite and root node.
struct Painting {
  const char* name;
  std::function<void(PictureCanvas&)> draw;
};
const std::vector<Painting>& Paintings() {
  // An entry added here gets its files and its place in the disc's list without further changes,
  // as Files and FacePaintingPaths both walk this list.
  static const std::vector<Painting> paintings = {{"FacePainting_P102_001", SnowflakeCheeks}, {"FacePainting_P102_002", HeartCheeks}};
  return paintings;
}
// At 100 pixels a unit this is 0.4 by 0.16 units, the size written out in PaintingTemplate's main
// slot; change both together.
constexpr int kPaintingWidth = 40, kPaintingHeight = 16;

// A face painting worn on the face: the deployer on its main slot shows its picture by name.
json PaintingTemplate(const Painting& p) {
  const std::string path = std::string(kPaintings) + p.name + ".prefab";
  const json sprite = Placed("sprite", At(0, 0), json::array({SpriteOf(std::string(kPaintings) + p.name + ".png", 0)}));
  const json parts = Placed("Parts", At(0, 0), json::array(), json::array({sprite}));
  json main = MainSlot(0.4f, 0.16f, 0, json::array({{{"type", "DeployersGenerator"}}}));
  return Placed(p.name, At(0, 0), json::array({SandboxObjectOf(path, "FacePainting", Draggable())}),
                json::array({Placed("Main", At(0, 0), main, json::array({Placed("PivotOffset", At(0, 0), json::array()), parts}))}));
}
std::string PaintingPicture(const Painting& p) {
  // The one sprite covers the whole picture and bears the painting's name, by which it is looked
  // up.
  const json dyn = {{"texture", std::string(kPaintings) + p.name + ".png"},
                    {"pixelsPerUnit", 100},
                    {"spriteInfos", json::array({{{"name", p.name},
                                                  {"rect", {{"x", 0}, {"y", 0}, {"width", kPaintingWidth}, {"height", kPaintingHeight}}}}})}};
  return Text(dyn);
}

// Pictures that get a ".meta" sprite list beside them. The face paintings aren't among them: Files
// draws those separately and describes each in a ".dyn" instead.
std::vector<ContentPictures::Picture> Pictures() {
  return {{Texture("Bu_P102_SnowStage"), 200, 80, Stage, kWorld},
          {Texture("Obj_P102_MusicBox_Shut"), 70, 60, MusicBoxShut, kWorld},
          {Texture("Obj_P102_MusicBox_Open"), 70, 60, MusicBoxOpen, kWorld},
          {Texture("Obj_P102_SnowGlobe_002"), 60, 70, Globe, kWorld},
          {Texture("Obj_P102_FacePaintDisc"), 60, 40, Disc, kWorld},
          {Texture("Obj_P102_SkinLiquid"), 34, 60, Liquid, kWorld},
          {Texture("Npc_P102_FaceMask"), 48, 44, FaceMask, kWorld},
          {Texture("Bu_P102_ShelfMask"), 160, 200, ShelfMask, kWorld},
          {Texture("Btn_P102_ShelfLeft"), 30, 30, [](PictureCanvas& c) { PageButton(c, true); }, kWorld},
          {Texture("Btn_P102_ShelfRight"), 30, 30, [](PictureCanvas& c) { PageButton(c, false); }, kWorld}};
}

}  // namespace

// The paths must be spelled as in Files and PaintingTemplate, which build them from the same
// folder, name and ending.
std::vector<std::string> ContentSnowStage::FacePaintingPaths() {
  std::vector<std::string> paths;
  for (const Painting& p : Paintings()) paths.push_back(std::string(kPaintings) + p.name + ".prefab");
  return paths;
}

// Does no writing itself. Each call draws and builds everything afresh, so keep the result if it
// is needed more than once.
std::vector<std::pair<std::string, std::string>> ContentSnowStage::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  // AddPages and Asset must get the same skeleton name and the same page list, or the skeleton
  // would refer to pages that weren't drawn. The folder in the asset's path repeats that name as
  // well.
  AddPages(files, "Yeti", YetiPages());
  files.push_back({"Spines/Yeti/Yeti_SkeletonData.asset", Asset("Yeti", YetiPages(), YetiSkeleton())});
  AddPages(files, "BearCub", BearPages());
  files.push_back({"Spines/BearCub/BearCub_SkeletonData.asset", Asset("BearCub", BearPages(), BearSkeleton())});
  files.push_back({kYetiAnimatorPath, Text(YetiAnimator())});
  files.push_back({kBearAnimatorPath, Text(BearAnimator())});
  files.push_back({kStagePath, Text(StageTemplate())});
  files.push_back({kYetiPath, Text(YetiTemplate())});
  files.push_back({kBearPath, Text(BearTemplate())});
  files.push_back({kMusicBoxPath, Text(MusicBoxTemplate())});
  files.push_back({kGlobePath, Text(GlobeTemplate())});
  json disc = {{"type", "EyeShadowDiscCustomAction"}, {"fields", {{"facePaintingPaths", FacePaintingPaths()}}}};
  files.push_back({kDiscPath, Text(ContactTool("Obj_P102_FacePaintDisc", kDiscPath, "FacePaint", disc, 0.6f, 0.4f))});
  // The colour goes out as whole numbers from 0 to 255, here 176, 214, 255, 255, unlike the
  // sparkles' colours, which run from 0 to 1.
  json liquid = {{"type", "LiquidToolCustomAction"},
                 {"fields", {{"r", kLiquid.r}, {"g", kLiquid.g}, {"b", kLiquid.b}, {"a", kLiquid.a}}}};
  files.push_back({kLiquidPath, Text(ContactTool("Obj_P102_SkinLiquid", kLiquidPath, "SkinLiquid", liquid, 0.34f, 0.6f))});
  // Page numbers count from 1 and the path array from 0, so page 1 goes to entry 0.
  files.push_back({kShelfPagePaths[0], Text(ShelfPage(1, {{"Slot_001", 0.2f}, {"Slot_002", -0.5f}}))});
  files.push_back({kShelfPagePaths[1], Text(ShelfPage(2, {{"Slot_003", 0.2f}, {"Big_container", -0.5f}}))});
  for (const Painting& p : Paintings()) {
    const std::string png = std::string(kPaintings) + p.name + ".png";
    // No scale is passed here, unlike the pictures from Pictures; the ".dyn" written next gives
    // its rectangle as the same 40 by 16.
    files.push_back({png, ContentPictures::Draw({png, kPaintingWidth, kPaintingHeight, p.draw})});
    files.push_back({std::string(kPaintings) + p.name + ".dyn", PaintingPicture(p)});
    files.push_back({std::string(kPaintings) + p.name + ".prefab", Text(PaintingTemplate(p))});
  }
  return files;
}

bool ContentSnowStage::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before "&& ok" so that it still runs after an earlier failure: the remaining
  // files are written, and the result is false if at least one failed.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
