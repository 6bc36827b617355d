/*
 * Builds the bedroom's toys and furniture as bytes in memory: pictures drawn from shapes, JSON
 * templates for the objects, the horse's skeleton, the clock's animator, the remover's particles
 * and the save records that put the objects in the room. Files draws the entries of Pics and then
 * adds the templates, which refer to those pictures, to child nodes and to each other's assets by
 * plain strings, so a renamed picture or node must be changed wherever its name is spelled.
 * DrawAll writes what Files returns below a folder, while Records is separate and writes nothing.
 * The varieties and slot names in Records must agree with those in the templates.
 */
#include "tools/content_bedroom_toys.h"

#include <cmath>
#include <functional>

#include "tools/content_pictures.h"
#include "tools/picture_canvas.h"
#include "tools/snow_park_nodes.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace SnowParkNodes;
using Toys = ContentBedroomToys;

constexpr std::string_view kTag = "ContentBedroomToys";
// Pixels to a drawing unit. A 60 by 40 picture becomes 180 by 120 pixels, and with 100 drawing
// units to a world unit that is 300 pixels a world unit. The horse's atlas size and
// kSkeletonPixels below repeat this factor as plain numbers, so they must change together with it.
constexpr float kWorld = 3.0f;
// The next three are slot tags and the two after them slot kinds. They are written as bare numbers
// into the templates, so a changed value only takes effect once the templates are written again.
constexpr int kPlatform = 65;
constexpr int kBed = 30;
constexpr int kWearable = 50;
constexpr int kPoint = 0;
constexpr int kLine = 1;

// Fully transparent. Each drawing function fills its canvas with it first, so whatever the shapes
// leave uncovered stays see-through.
const Color32 kNone(0, 0, 0, 0);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kInk(60, 64, 90, 255);
const Color32 kPink(240, 120, 168, 255);
const Color32 kPinkLight(250, 190, 214, 255);
const Color32 kBlue(80, 150, 225, 255);
const Color32 kBlueLight(190, 224, 250, 255);
const Color32 kTissueGrey(214, 220, 230, 255);
const Color32 kWood(176, 116, 70, 255);
const Color32 kWoodDark(130, 82, 48, 255);
const Color32 kCream(255, 244, 220, 255);
const Color32 kGold(255, 214, 90, 255);
const Color32 kOrange(255, 150, 60, 255);
// Half transparent, so it has to be drawn before the flame; painted afterwards it would tint the
// flame's colours.
const Color32 kGlow(255, 240, 160, 110);
const Color32 kSmoke(170, 176, 190, 200);
const Color32 kMint(120, 205, 170, 255);
const Color32 kLilac(176, 140, 230, 255);
const Color32 kLilacDark(130, 96, 190, 255);
const Color32 kYellow(250, 200, 70, 255);

std::string Texture(const std::string& name) { return std::string(Toys::kTextures) + name + ".png"; }
// A component without settings still gets an empty "fields" object, not a null, so callers may add
// keys to it afterwards.
json Comp(const std::string& type, json fields = json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}
// A node that only shows one sprite. The picture name must be one listed in Pics, since Texture
// turns it into the path Files writes. A higher order is drawn in front, and a look that starts
// hidden passes false for active.
json Picture(const std::string& node, const std::string& picture, float x, float y, int order,
             bool active = true) {
  return Node(node, x, y, json::array({Sprite(Texture(picture), order)}), json::array(), active);
}
// An empty node that every toy here carries as a direct child of its root; the horse's player
// names it by this path.
json Sounds() { return Node("Sounds", 0, 0.3f, json::array()); }

// A slot other than the main one, with its collider, tag, kind and capacity.
json SideSlot(int tag, int type, int count, json configs = json::object()) {
  json fields = {{"_slotTag", tag}, {"_slotType", type}, {"_maxObjectCount", count}};
  // The key is left out when there are no configs, so an empty object never appears in the
  // template.
  if (!configs.empty()) fields["_configs"] = std::move(configs);
  return Comp("SandboxSlot", fields);
}

// A toy the child carries about.
json Carried(const std::string& variety, const std::string& path) {
  json object = Object(variety, path);
  // This assignment replaces the whole "_configs" value, so any further setting for a carried toy
  // belongs in this same object or must be merged in afterwards.
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  return object;
}

// ---- Pictures (100 drawing units a world unit) ---------------------------------------------------

void TissueBoxPicture(PictureCanvas& c) {  // 60 x 40: a pink box with an oval opening and dots
  c.Fill(kNone);
  c.RoundedRect(2, 4, 58, 40, 5, kPink);
  c.Rect(2, 4, 58, 10, kPinkLight);
  c.Ellipse(30, 8, 16, 4, Color32(190, 80, 130, 255));
  // Draws four dots, at x 10, 22, 34 and 46; the next one, at 58, would sit on the box's right
  // edge.
  for (float x = 10; x < 56; x += 12) c.Ellipse(x, 26, 2.5f, 2.5f, kWhite);
}

void TissueTipPicture(PictureCanvas& c) {  // 20 x 22: a tissue's corner sticking up
  c.Fill(kNone);
  // The grey triangle is slightly larger than the white one drawn over it, which leaves a thin
  // grey outline that keeps the white tip visible on a pale wall.
  c.Triangle(0, 22, 10, 0, 20, 22, kTissueGrey);
  c.Triangle(3, 22, 10, 4, 17, 22, kWhite);
  c.Bar(10, 6, 10, 20, 1, kTissueGrey);
}

// The look is 0 for dry, 1 for wet and 2 for crumpled, and any other value draws the dry sheet.
// The crumpled ball returns early because it shares neither the flat sheet nor its fold lines.
void TissuePicture(PictureCanvas& c, int look) {  // 34 x 30: dry, wet or crumpled
  c.Fill(kNone);
  if (look == 2) {  // crumpled: a round ball of folds
    c.Ellipse(17, 17, 13, 12, kWhite);
    c.Bar(8, 12, 20, 20, 1.2f, kTissueGrey);
    c.Bar(14, 8, 26, 18, 1.2f, kTissueGrey);
    c.Bar(10, 22, 24, 24, 1.2f, kTissueGrey);
    return;
  }
  const Color32 paper = look == 1 ? kBlueLight : kWhite;
  c.RoundedRect(2, 2, 32, 28, 3, paper);
  c.Bar(2, 15, 32, 15, 1, kTissueGrey);
  c.Bar(17, 2, 17, 28, 1, kTissueGrey);
  if (look == 1)
    for (float x : {9.0f, 24.0f}) c.Ellipse(x, 9, 3, 4, kBlue);
}

void RemoverPicture(PictureCanvas& c) {  // 36 x 56: a pump bottle, its nozzle to the right
  c.Fill(kNone);
  c.RoundedRect(4, 18, 28, 56, 6, kBlueLight);
  c.Rect(4, 30, 28, 44, kWhite);
  c.Ellipse(16, 37, 5, 4, kPink);
  c.Rect(12, 10, 20, 18, kInk);
  c.RoundedRect(8, 4, 24, 10, 2, kInk);
  // The nozzle ends at x 35, which is 17 units right of the picture's middle at 18, and lies about
  // 50 units above the bottom edge. Remover places the drop by these numbers, so moving the nozzle
  // means moving its effect area too.
  c.Rect(22, 5, 35, 8, kInk);
}

void DropPicture(PictureCanvas& c) {  // 20 x 26: a drop of the remover
  c.Fill(kNone);
  c.Triangle(10, 0, 2.5f, 15, 17.5f, 15, kBlue);
  c.Ellipse(10, 17, 8, 8.5f, kBlue);
  c.Ellipse(7.5f, 17, 2.5f, 3.5f, kBlueLight);
}

void ClockFacePicture(PictureCanvas& c) {  // 60 x 60: a round wall clock, twelve marks
  c.Fill(kNone);
  c.Ellipse(30, 30, 29, 29, kWood);
  c.Ellipse(30, 30, 24, 24, kCream);
  for (int i = 0; i < 12; ++i) {
    // Steps of 30 degrees, clockwise from the top: x uses the sine, and y subtracts the cosine
    // because y grows downwards on the canvas. For i = 3 the sine is 1 and the cosine 0, so the
    // mark runs from (49, 30) to (52, 30). Every third mark is twice as thick.
    const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    const float s = std::sin(a), k = std::cos(a);
    c.Bar(30 + 19 * s, 30 - 19 * k, 30 + 22 * s, 30 - 22 * k, i % 3 == 0 ? 2.4f : 1.2f, kInk);
  }
  c.Ellipse(30, 30, 3, 3, kInk);
}

// A corner radius of half the width gives the hand round ends. Width and length must equal the
// picture's size in Pics, or the hand would be cut off or leave an empty margin.
void HandPicture(PictureCanvas& c, float width, float length) {  // width x length: a hand, pointing up
  c.Fill(kNone);
  c.RoundedRect(0, 0, width, length, width / 2, kInk);
}

void HorsePage(PictureCanvas& c) {  // 90 x 70: a wooden rocking horse on its rockers
  c.Fill(kNone);
  c.Bar(6, 60, 84, 60, 5, kWoodDark);
  // The front and back legs splay outwards: the one at 22 ends at 14 and the one at 62 ends at 70,
  // both on the rocker bar at y 60.
  for (float x : {22.0f, 62.0f}) c.Bar(x, 38, x + (x < 45 ? -8 : 8), 60, 5, kWood);
  c.RoundedRect(18, 26, 70, 44, 9, kWhite);
  c.Ellipse(74, 18, 11, 9, kWhite);
  c.Bar(66, 28, 72, 14, 9, kWhite);
  c.Ellipse(78, 16, 2, 2, kInk);
  // Four overlapping tufts, at y 6, 11, 16 and 21, make the mane. They come after the neck so that
  // they lie over it.
  for (float y = 6; y < 26; y += 5) c.Ellipse(64, y, 5, 3, kPink);
  c.Bar(18, 30, 8, 44, 4, kPink);
  c.RoundedRect(34, 22, 52, 30, 3, kBlue);
}

void BirdPicture(PictureCanvas& c, bool flying) {  // 44 x 34: a toy bird, wings folded or spread
  c.Fill(kNone);
  // Spread wings are drawn before the body and so stick out from behind it, while the folded wing
  // further down is drawn after the body and lies on top.
  if (flying) {
    c.Triangle(20, 16, 2, 2, 14, 22, kMint);
    c.Triangle(24, 16, 42, 2, 30, 22, kMint);
  }
  c.Ellipse(22, 20, 12, 10, kYellow);
  c.Ellipse(30, 12, 7, 7, kYellow);
  c.Triangle(36, 11, 43, 13, 36, 15, kOrange);
  c.Ellipse(31, 10, 1.5f, 1.5f, kInk);
  if (!flying) c.Ellipse(19, 21, 7, 5, kMint);
  c.Triangle(10, 20, 2, 16, 4, 26, kMint);
}

void CandlePicture(PictureCanvas& c) {  // 26 x 46: a candle on its dish
  c.Fill(kNone);
  c.Ellipse(13, 42, 12, 4, kGold);
  c.RoundedRect(6, 6, 20, 42, 3, kWhite);
  c.Rect(6, 12, 20, 16, kPinkLight);
  c.Bar(13, 0, 13, 6, 1.5f, kInk);
}

void FlamePicture(PictureCanvas& c) {  // 30 x 36: the flame and its glow
  c.Fill(kNone);
  c.Ellipse(15, 20, 14, 15, kGlow);
  c.Ellipse(15, 24, 5, 9, kOrange);
  c.Triangle(15, 6, 10, 22, 20, 22, kOrange);
  c.Ellipse(15, 26, 3, 5, kYellow);
}

void SmokePicture(PictureCanvas& c) {  // 20 x 30: a curl of smoke above a blown-out wick
  c.Fill(kNone);
  // The three strokes join end to end, from (10, 28) through (6, 20) and (13, 11) to (9, 2), so
  // moving one joint means editing two lines.
  c.Bar(10, 28, 6, 20, 2, kSmoke);
  c.Bar(6, 20, 13, 11, 2, kSmoke);
  c.Bar(13, 11, 9, 2, 2, kSmoke);
}

void BedPicture(PictureCanvas& c) {  // 150 x 70: a bed with its head board and two pillows
  c.Fill(kNone);
  c.RoundedRect(0, 0, 14, 70, 4, kWood);
  c.RoundedRect(140, 24, 150, 70, 3, kWood);
  c.Rect(10, 36, 144, 58, kWood);
  c.RoundedRect(12, 26, 142, 42, 4, kWhite);
  // Each pillow is 14 high and ends at y: the first covers 10 to 24 and the second 16 to 30, so
  // the second overlaps both the first and the top of the mattress at 26.
  for (float y : {24.0f, 30.0f}) c.RoundedRect(14, y - 14, 40, y, 6, kCream);
  c.Rect(12, 58, 18, 70, kWoodDark);
  c.Rect(136, 58, 142, 70, kWoodDark);
}

void QuiltPicture(PictureCanvas& c, bool closed) {  // 110 x 40 closed, 34 x 40 folded at the foot
  c.Fill(kNone);
  const float w = closed ? 110.0f : 34.0f;
  c.RoundedRect(0, 4, w, 40, 6, kLilac);
  // The limit follows the width: the closed quilt gets five columns of dots, at x 10 to 90, and
  // the folded one a single column at 10, as 30 is not below 34 - 4. Both have three rows, at y
  // 12, 24 and 36.
  for (float x = 10; x < w - 4; x += 20)
    for (float y = 12; y < 38; y += 12) c.Ellipse(x, y, 3, 3, kLilacDark);
  c.Rect(0, 4, w, 10, kPinkLight);
}

// One picture to draw: its name without folder or ending, its size in drawing units and the
// function that fills the canvas. The functions that take extra arguments are wrapped in lambdas
// to fit this one signature.
struct Pic {
  std::string name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

// The toys' sprite pictures, each becoming an image and a ".meta" entry in Files. The horse is not
// listed, because its page is cut by the skeleton's atlas and Files adds it on its own.
std::vector<Pic> Pics() {
  return {{"Obj_P003_TissueBox", 60, 40, TissueBoxPicture},
          {"Obj_P003_TissueTip", 20, 22, TissueTipPicture},
          {"Obj_P003_Tissue_Dry", 34, 30, [](PictureCanvas& c) { TissuePicture(c, 0); }},
          {"Obj_P003_Tissue_Wet", 34, 30, [](PictureCanvas& c) { TissuePicture(c, 1); }},
          {"Obj_P003_Tissue_Crease", 34, 30, [](PictureCanvas& c) { TissuePicture(c, 2); }},
          {"Obj_P003_MakeupRemover", 36, 56, RemoverPicture},
          {"Obj_P003_MakeupRemover_Drop", 20, 26, DropPicture},
          {"Obj_P003_Clock", 60, 60, ClockFacePicture},
          {"Obj_P003_Clock_Hour", 6, 16, [](PictureCanvas& c) { HandPicture(c, 6, 16); }},
          {"Obj_P003_Clock_Minute", 4, 22, [](PictureCanvas& c) { HandPicture(c, 4, 22); }},
          {"Obj_P003_ToyBird", 44, 34, [](PictureCanvas& c) { BirdPicture(c, false); }},
          {"Obj_P003_ToyBird_Fly", 44, 34, [](PictureCanvas& c) { BirdPicture(c, true); }},
          {"Obj_P003_Candle", 26, 46, CandlePicture},
          {"Obj_P003_Candle_Flame", 30, 36, FlamePicture},
          {"Obj_P003_Candle_Smoke", 20, 30, SmokePicture},
          {"Obj_P003_Bed", 150, 70, BedPicture},
          {"Obj_P003_Quilt_Closed", 110, 40, [](PictureCanvas& c) { QuiltPicture(c, true); }},
          {"Obj_P003_Quilt_Opened", 34, 40, [](PictureCanvas& c) { QuiltPicture(c, false); }}};
}

// ---- Templates: every object's origin is at its feet ---------------------------------------------

// The box holds the tissues in its "Container" (tissues only); its two tips show while it holds one.
json TissueBox() {
  const json box =
      Comp("CustomActionAfterPlaceTissueBox", {{"TissueParts", json::array({"Tips/Tip1", "Tips/Tip2"})},
                                               {"tissueOutSound", Toys::kTissueOutSound},
                                               {"tissueInSound", Toys::kTissueInSound}});
  // These names are varieties: a fresh tissue has "TissueNotUse" in its template and in its save
  // records, so renaming it in one place would shut it out of the box.
  const json configs = {{"list", {{"whiteList", json::array({"TissueNotUse", "TissueUsed"})}}},
                        {"place", {{"isLimitWidth", false}, {"canQBounce", false}}}};
  // The tips have order 7, behind the box's 8, so their lower ends are hidden. A tip 0.22 high
  // centred at 0.42 starts at 0.31, while the drawn box reaches up to 0.36, so only the part above
  // that shows.
  const json tips = Node("Tips", 0, 0.42f, json::array(),
                         json::array({Picture("Tip1", "Obj_P003_TissueTip", -0.07f, 0, 7),
                                      Picture("Tip2", "Obj_P003_TissueTip", 0.06f, 0.02f, 7)}));
  return Node(
      "Obj_P003_TissueBox", 0, 0, json::array({Object("TissueBox", Toys::kTissueBoxPath), box}),
      json::array({Node("Body", 0, 0.2f, json::array({Box(0.6f, 0.4f), Slot(0, 0, true)})),
                   Picture("Sprite", "Obj_P003_TissueBox", 0, 0.2f, 8), tips,
                   Node("Container", 0, 0.28f,
                        json::array({Box(0.56f, 0.36f, 0, 0.14f), SideSlot(kPlatform, kPoint, 3, configs)})),
                   Sounds()}));
}

// A tissue: its dry, wet and crumpled looks under its main slot, where the erase behaviour finds them;
// the slot is tagged as a doll's face slots are, as a dragged remover looks at tagged slots only.
json Tissue() {
  // The paths start at the object's root, hence the "Main/" in front of each look. Only the dry
  // look starts active, so a new tissue does not show all three at once.
  const json tissue = Comp("CustomActionAfterDragTissue",
                           {{"Wry", "Main/Wry"}, {"Wet", "Main/Wet"}, {"Crease", "Main/Crease"}});
  const json looks = json::array({Picture("Wry", "Obj_P003_Tissue_Dry", 0, 0, 12),
                                  Picture("Wet", "Obj_P003_Tissue_Wet", 0, 0, 12, false),
                                  Picture("Crease", "Obj_P003_Tissue_Crease", 0, 0, 12, false)});
  return Node(
      "Obj_P003_Tissue", 0, 0, json::array({Carried("TissueNotUse", Toys::kTissuePath), tissue}),
      json::array({Node("Main", 0, 0.15f, json::array({Box(0.34f, 0.3f), Slot(kWearable, 0, true)}), looks),
                   Sounds()}));
}

// The bottle: its drop ("EffectArea/trop") falls from the nozzle, the effect area drawn at 0.6 so
// that the drop's fall of one unit of its own is 0.6 of the world's.
json Remover() {
  // The drop starts at the nozzle's tip: the area stands 0.17 to the right and 0.2 up, and the
  // drop's 0.5 counts as 0.3 after the scaling below, giving a height of 0.5. The scale shrinks
  // the drop's picture as well.
  json area = Node("EffectArea", 0.17f, 0.2f, json::array({Box(0.3f, 1.0f)}),
                   json::array({Picture("trop", "Obj_P003_MakeupRemover_Drop", 0, 0.5f, 30)}));
  area["transform"]["localScale"] = Vec(0.6f, 0.6f, 1);
  return Node("Obj_P003_MakeupRemover", 0, 0, json::array({Carried("MakeupRemover", Toys::kRemoverPath)}),
              json::array({Node("Main", 0, 0.28f,
                                json::array({Box(0.34f, 0.56f), Slot(0, 0, true), Comp("MakeupRemover")}),
                                json::array({Picture("Sprite", "Obj_P003_MakeupRemover", 0, 0, 12)})),
                           area, Sounds()}));
}

// A hand turning about the clock's centre: its picture stands up from the centre.
json Hand(const std::string& name, float length, float angle, int order) {
  return Node(name, 0, 0, json::array(),
              json::array({Picture("Sprite", "Obj_P003_Clock_" + name, 0, length / 2 - 0.02f, order)}), true,
              0, angle);
}

// The wall clock hangs where it is placed (its origin at its centre) and is not carried; its taps
// are reported.
json Clock() {
  const json main = Node("Main", 0, 0,
                         json::array({Box(0.6f, 0.6f), Slot(0, 0, true),
                                      Comp("Animator", {{"runtimeAnimatorController", Toys::kClockAnimator}}),
                                      Comp("ClickClock", {{"Hour", "Main/Hour"}, {"Minute", "Main/Minute"}}),
                                      Comp("ClickToTrackYQ", {{"TrackID", Toys::kClockTrackId}})}),
                         json::array({Picture("Face", "Obj_P003_Clock", 0, 0, 6), Hand("Hour", 0.16f, -60, 7),
                                      Hand("Minute", 0.22f, 60, 8)}));
  return Node("Obj_P003_Clock", 0, 0, json::array({Object("WallClock", Toys::kClockPath)}),
              json::array({main, Sounds()}));
}

// "Idle" until the clock's "Clock" is set; then "Run" turns its hands (ClockHandsBehaviour).
json ClockAnimator() {
  // Both conditions test the same parameter: mode 1 leads from Idle to Run and mode 2 leads back,
  // so the hands keep running until "Clock" is cleared. The parameter's name must be the same here
  // and in the parameter list.
  const json on = {{"mode", 1}, {"parameter", "Clock"}}, off = {{"mode", 2}, {"parameter", "Clock"}};
  // The extra inner braces make each array hold one object; in this JSON library a brace list made
  // up only of name and value pairs turns into an object. The clip's name must match the one the
  // "Run" state plays.
  return {{"animationClips", json::array({{{"name", "ClockRun"}, {"length", 2.0}}})},
          {"parameters", json::array({{{"name", "Clock"}, {"type", 4}}})},
          {"layers",
           json::array(
               {{{"name", "Base Layer"},
                 {"defaultState", "Idle"},
                 {"states",
                  json::array({{{"name", "Idle"},
                                {"transitions", json::array({{{"destinationState", "Run"},
                                                              {"conditions", json::array({on})}}})}},
                               {{"name", "Run"},
                                {"clip", "ClockRun"},
                                {"behaviours", json::array({{{"type", "ClockHandsBehaviour"}}})},
                                {"transitions", json::array({{{"destinationState", "Idle"},
                                                              {"conditions", json::array({off})}}})}}})}}})}};
}

// The horse rocks once with its sound when a doll is put on its saddle.
json Horse() {
  // The animation name must match the one in HorseSkeleton. This player sits on "Body", and the
  // root's placing action names that node to reach it.
  const json player = Comp("PlaySkeletonAnimationOnce", {{"skeletonAnimation", "Body"},
                                                         {"animationName", "aniRock"},
                                                         {"soundEventName", Toys::kHorseSound},
                                                         {"soundsTF", "Sounds"}});
  const json body =
      Node("Body", 0, 0,
           json::array({Box(0.8f, 0.6f, 0, 0.3f), Slot(0, 0, true), Comp("MeshFilter"),
                        Comp("MeshRenderer", {{"sortingOrder", 10}}),
                        Comp("SkeletonAnimation", {{"skeletonDataAsset", Toys::kHorseSkeleton}}), player}));
  // The x of -0.02 follows the blue saddle in HorsePage, which spans 34 to 52 and so has its
  // middle at 43, two units left of the page's middle at 45. A single place means one rider at a
  // time.
  const json saddle = Node(
      "Saddle", -0.02f, 0.42f,
      json::array(
          {Box(0.6f, 0.5f, 0, 0.1f),
           SideSlot(kPlatform, kLine, 1, {{"place", {{"isLimitWidth", false}, {"canQBounce", false}}}})}));
  return Node("Obj_P003_ToyHorse", 0, 0,
              json::array({Carried("ToyHorse", Toys::kHorsePath),
                           Comp("CustomActionAfterPlaceToyHorse", {{"m_player", "Body"}})}),
              json::array({body, saddle, Sounds()}));
}

// The page's size in pixels, 270 by 210: the 90 by 70 drawing times kWorld. Divided by
// kSkeletonPixels it gives a horse 0.9 wide and 0.7 high in the world, the same scale as the
// sprites.
constexpr int kHorseW = 90 * 3, kHorseH = 70 * 3;
constexpr float kSkeletonPixels = 300.0f;
constexpr const char* kHorsePage = "Spines/P003Horse/P003Horse.png";

// One bone at the middle of the rockers, rocking to and fro twice, less the second time.
std::string HorseSkeleton() {
  // The atlas has one region that covers the whole page. Its name "horse" must equal the
  // attachment's name in the skeleton, and the region's "page" must equal the page's name, which
  // is the bare file name and not the full texture path.
  const json atlas = {
      {"pages",
       json::array(
           {{{"name", "P003Horse.png"}, {"texture", kHorsePage}, {"width", kHorseW}, {"height", kHorseH}}})},
      {"regions", json::array({{{"name", "horse"},
                                {"page", "P003Horse.png"},
                                {"x", 0},
                                {"y", 0},
                                {"width", kHorseW},
                                {"height", kHorseH}}})}};
  json keys = json::array();
  // Nine keys 0.15 seconds apart: 9 degrees at 0.15, -9 at 0.45, 5 at 0.75, -5 at 1.05 and back to
  // 0 at 1.2. Starting and ending at 0 leaves the horse upright after it has played. The loop's
  // count of 9 must follow the array's length.
  const float angles[] = {0, 9, 0, -9, 0, 5, 0, -5, 0};
  for (int i = 0; i < 9; ++i) keys.push_back({{"time", i * 0.15}, {"angle", angles[i]}});
  // Raising the picture by half its height, 105 pixels, puts its bottom edge on the bone. Without
  // it the horse would turn about its belly and half of it would hang below its feet.
  const json region = {{"width", kHorseW}, {"height", kHorseH}, {"y", kHorseH / 2}};
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "horse"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "horse"}, {"bone", "horse"}, {"attachment", "horse"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"horse", {{"horse", region}}}}}}})},
      {"animations", {{"aniRock", {{"bones", {{"horse", {{"rotate", keys}}}}}}}}}};
  // Skeleton, atlas and scale go into one JSON text; the scale turns the pixel sizes above into
  // world units.
  return json{
             {"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kSkeletonPixels}}
             .dump(2) +
         "\n";
}

// The bird spreads its wings while carried.
json Bird() {
  // The two looks share one place and only "Rest" starts active. The root's component names this
  // node as "Main/Looks", so it has to stay a child of "Main".
  const json looks = Node("Looks", 0, 0, json::array({Comp("SwitchActiveChild")}),
                          json::array({Picture("Rest", "Obj_P003_ToyBird", 0, 0, 12),
                                       Picture("Fly", "Obj_P003_ToyBird_Fly", 0, 0, 12, false)}));
  return Node("Obj_P003_ToyBird", 0, 0,
              json::array({Carried("Toy", Toys::kBirdPath),
                           Comp("CustomActionDragAndChangeSprite", {{"swtich", "Main/Looks"}})}),
              json::array({Node("Main", 0, 0.17f, json::array({Box(0.44f, 0.34f), Slot(0, 0, true)}),
                                json::array({looks})),
                           Sounds()}));
}

// The candle burns ("Light/On") until it is put into a fish tank, which blows it out ("Light/Off").
json Candle() {
  // The light starts at 0.46, the top of the 46 unit candle picture. The smoke is 0.3 high and
  // raised by 0.15, so it begins exactly at the wick's top, while the flame, 0.36 high and raised
  // by only 0.12, reaches down over the wick.
  const json light = Node("Light", 0, 0.46f, json::array({Comp("SwitchActiveChild")}),
                          json::array({Picture("On", "Obj_P003_Candle_Flame", 0, 0.12f, 13),
                                       Picture("Off", "Obj_P003_Candle_Smoke", 0, 0.15f, 13, false)}));
  return Node("Obj_P003_Candle", 0, 0,
              json::array({Carried("Candle", Toys::kCandlePath), Comp("CustumActionCandle")}),
              json::array({Node("Main", 0, 0.23f, json::array({Box(0.26f, 0.46f), Slot(0, 0, true)}),
                                json::array({Picture("Sprite", "Obj_P003_Candle", 0, 0, 12)})),
                           light, Sounds()}));
}

// A little nearer the camera than the bed, so that a tap on the quilt is the quilt's.
constexpr float kNearer = -0.05f;

// A look of the quilt that a tap turns to the other, telling the quilt to tuck the dolls in or
// let them up.
json QuiltLook(const std::string& name, const std::string& message, float x, float width, bool active) {
  json slot = SideSlot(0, kPoint, 0);
  slot["fields"]["_onClick"] = {
      {"persistentCalls", json::array({{{"target", ""}, {"methodName", message}}})}};
  return Node(name, x, 0,
              json::array({Box(width, 0.4f), slot,
                           Comp("ClickSlotToSwitchActiveChild", {{"switchActiveChild", "Quilt"}})}),
              json::array({Picture("Sprite", "Obj_P003_Quilt_" + name, 0, 0, 60)}), active, kNearer);
}

// The bed: two places to sleep and the quilt, folded at the foot until tapped.
json Bed() {
  const json quilt = Comp("OpenedQuilt", {{"humanContainer", "Place1"}, {"humanContainer2", "Place2"}});
  const json place = SideSlot(kBed, kPoint, 1);
  // The bed reaches from -0.75 to 0.75. Folded, the quilt covers 0.33 to 0.67 at the foot; closed,
  // it covers -0.45 to 0.65 and leaves most of the pillows, which lie between -0.61 and -0.35, in
  // view. The opened look starts active and the closed one hidden, so the first tap closes the
  // quilt.
  const json looks = Node("Quilt", 0, 0.52f, json::array({Comp("SwitchActiveChild")}),
                          json::array({QuiltLook("Opened", "CloseQuilt", 0.5f, 0.34f, true),
                                       QuiltLook("Closed", "OpenQuilt", 0.1f, 1.1f, false)}));
  return Node(
      "Obj_P003_Bed", 0, 0, json::array({Object("Bed", Toys::kBedPath), quilt}),
      json::array({Node("Body", 0, 0.35f, json::array({Box(1.5f, 0.7f), Slot(0, 0, true)}),
                        json::array({Picture("Sprite", "Obj_P003_Bed", 0, 0, 4)})),
                   Node("Place1", -0.25f, 0.5f, json::array({Box(0.5f, 0.6f), place})),
                   Node("Place2", 0.3f, 0.5f, json::array({Box(0.5f, 0.6f), place})), looks, Sounds()}));
}

// Pale blue dots for the remover. Their order of 40 puts them in front of the falling drop at 30
// and the tissue at 12.
json RemoverSparkle() {
  TemplateNodes::Dots dots{Color32(150, 210, 255, 255)};
  dots.count = 14;
  dots.speed = 0.8f;
  dots.order = 40;
  return Node("P102_MakeupRemover", 0, 0, TemplateNodes::ParticleDots(dots));
}

}  // namespace

// Each path is paired with its finished bytes and nothing touches the disk here. A new toy needs
// its pictures in Pics, its template here and, if it should stand in the room, an entry in
// Records.
std::vector<std::pair<std::string, std::string>> ContentBedroomToys::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Pic& p : Pics()) {
    const ContentPictures::Picture picture{Texture(p.name), p.width, p.height, p.draw, kWorld};
    files.push_back({picture.contentPath, ContentPictures::Draw(picture)});
    files.push_back({picture.contentPath + ".meta", ContentPictures::SpriteList(picture)});
  }
  // The horse's page gets no ".meta" entry, since the skeleton's atlas describes its only region.
  // Its 90 by 70 must agree with kHorseW and kHorseH.
  files.push_back({kHorsePage, ContentPictures::Draw({kHorsePage, 90, 70, HorsePage, kWorld})});
  files.push_back({kHorseSkeleton, HorseSkeleton()});
  files.push_back({kClockAnimator, Dump(ClockAnimator())});
  files.push_back({kTissueBoxPath, Dump(TissueBox())});
  files.push_back({kTissuePath, Dump(Tissue())});
  files.push_back({kRemoverPath, Dump(Remover())});
  files.push_back({kClockPath, Dump(Clock())});
  files.push_back({kHorsePath, Dump(Horse())});
  files.push_back({kBirdPath, Dump(Bird())});
  files.push_back({kCandlePath, Dump(Candle())});
  files.push_back({kBedPath, Dump(Bed())});
  files.push_back({kRemoverParticle, Dump(RemoverSparkle())});
  return files;
}

// The variety given to each record repeats the one in the object's template, such as "Toy" for the
// bird and "WallClock" for the clock.
std::vector<json> ContentBedroomToys::Records() {
  std::vector<json> records;
  records.push_back(Record(kTissueBoxPath, "TissueBox", kTissueBoxX, 0.3f, true));
  // Three tissues wait in the box.
  for (int n = 1; n <= 3; ++n) {
    // The tissues share one path, so the numbers 1 to 3 tell them apart. They have no position of
    // their own here; their place comes from the slot they belong to.
    json tissue = {
        {"Path", kTissuePath}, {"Number", n}, {"Variety", "TissueNotUse"}, {"CreatedType", "Preset"}};
    // The owner is named by the box's path followed by "_P102_-1", so the box's record and this id
    // have to stay in step.
    tissue["BelongSlot"] = {{"ObjId", std::string(kTissueBoxPath) + "_P102_-1"},
                            {"SlotId", "Container"},
                            {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}};
    records.push_back(tissue);
  }
  records.push_back(Record(kRemoverPath, "MakeupRemover", kRemoverX, 0.3f, true));
  json doll = Record(kDollPath, "Adult", kDollX, 0.2f, true);
  // The doll gets a number of its own and is tied by name to the ground's "Body" slot, set after
  // Record has built the common part so that these values are the ones kept.
  doll["Number"] = kDollNumber;
  doll["BelongSlot"] = {{"ObjId", "Contents/P102Snow/Scenes/P102Snow.scene/Ground_P102_001_P102_-1"},
                        {"SlotId", "Body"},
                        {"BehaviourType", "Sandbox.SandboxBehaviourGround"}};
  records.push_back(doll);
  records.push_back(Record(kHorsePath, "ToyHorse", kHorseX, 0.3f, true));
  records.push_back(Record(kClockPath, "WallClock", kClockX, kClockY, true));
  records.push_back(Record(kBirdPath, "Toy", kBirdX, 0.3f, true));
  records.push_back(Record(kCandlePath, "Candle", kCandleX, 0.3f, true));
  records.push_back(Record(kBedPath, "Bed", kBedX, 0.3f, true));
  return records;
}

bool ContentBedroomToys::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // The write stands before "&& ok" so that it runs even after an earlier failure; the other way
  // round, the first failure would skip the remaining files. The result is true only if every
  // write succeeded.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
