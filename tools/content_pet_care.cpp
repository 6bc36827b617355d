/*
 * Builds the pet-care corner's textures, object templates, effects and one skeleton in memory, as
 * pairs of path and bytes, and writes them below a content folder. Pics lists the pictures, each
 * with a drawing function; Scaled gives a picture its texture path, and Files has it rendered with
 * a sprite list beside it. The templates are JSON trees put together by small helpers, with Object
 * as their common frame. They refer to pictures, effects and their own child nodes by text, so a
 * name changed in one place has to be changed wherever it is spelled.
 */
#include "tools/content_pet_care.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;
using TemplateNodes::Placed;

constexpr std::string_view kTag = "ContentPetCare";
// Passed as the scale of each picture. With 100 drawing units to a world unit it gives 300 pixels
// a world unit: the 160 x 50 pool comes out as 480 x 150 pixels. The shaker's page size and
// kShakerPixels count on the same 3.
constexpr float kWorld = 3.0f;
constexpr const char* kPetFood = "Contents/P006PetRoom/Prefabs/PetFood/";
constexpr const char* kParticles = "Particles/Prefabs/P006PetRoom/";
constexpr const char* kShakerSkeleton = "Spines/P006Shaker/P006Shaker_SkeletonData.asset";
constexpr const char* kShakerPage = "Spines/P006Shaker/P006Shaker.png";

// Slot tags, written into the templates as bare numbers. The pool and the bathtub's water share
// kPool; the tank's water, the toilet seat, the rack's bar and the shaker take kPlatform; the
// feeder's main slot takes kContact.
constexpr int kPool = 70, kPlatform = 65, kContact = 110;
// Slot types. The fish tank's water is the one plane; the other slots that name a type are lines.
constexpr int kLine = 1, kPlane = 2;

// Alpha 0. Each picture starts with a Fill of it, so whatever the shapes leave uncovered stays
// see-through.
constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kWater(120, 190, 235, 230);
constexpr Color32 kWaterLight(175, 225, 250, 240);
constexpr Color32 kTile(235, 240, 248, 255);
constexpr Color32 kTileShade(190, 200, 218, 255);
constexpr Color32 kStone(170, 178, 190, 255);
constexpr Color32 kGlass(210, 235, 250, 90);
constexpr Color32 kGlassEdge(140, 170, 200, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
constexpr Color32 kMint(110, 190, 120, 255);
constexpr Color32 kMintDark(60, 140, 80, 255);
constexpr Color32 kPink(240, 140, 180, 255);
constexpr Color32 kRed(225, 75, 80, 255);
constexpr Color32 kYellow(250, 210, 80, 255);
constexpr Color32 kBlue(90, 140, 220, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kInk(70, 70, 90, 255);
constexpr Color32 kSteel(150, 160, 175, 255);

// ---- Pictures (100 drawing units a world unit) ---------------------------------------------------

void PoolPicture(PictureCanvas& c) {  // 160 x 50
  // Canvas y runs downward, the other way from the templates' y: the pool's foot is at 50 here and
  // at 0 there. Each shape lies smaller on the one before, so shade, tile and water show as rings;
  // drawn in another order, a larger one would hide the rest.
  c.Fill(kNone);
  c.RoundedRect(0, 4, 160, 50, 14, kTileShade);
  c.RoundedRect(4, 8, 156, 46, 11, kTile);
  c.RoundedRect(12, 12, 148, 40, 9, kWater);
  for (float x : {30.0f, 70.0f, 110.0f}) c.Bar(x, 22, x + 18, 22, 3, kWaterLight);
}

void FountainPicture(PictureCanvas& c) {  // 40 x 70
  c.Fill(kNone);
  c.RoundedRect(8, 48, 32, 70, 4, kStone);
  c.RoundedRect(16, 18, 24, 50, 3, kStone);
  c.Ellipse(20, 16, 16, 7, kStone);
  c.Ellipse(20, 8, 6, 8, kWaterLight);
}

// A weather's sparkle over the fountain: a small star of the colour.
void Star(PictureCanvas& c, Color32 colour) {  // 20 x 20
  // Four spikes with their bases crossing at the middle (10, 10), each 6 wide there and 10 long,
  // so the star touches the four edges of its canvas.
  c.Fill(kNone);
  c.Triangle(10, 0, 13, 10, 7, 10, colour);
  c.Triangle(10, 20, 13, 10, 7, 10, colour);
  c.Triangle(0, 10, 10, 7, 10, 13, colour);
  c.Triangle(20, 10, 10, 7, 10, 13, colour);
}

void TankBack(PictureCanvas& c) {  // 100 x 85
  c.Fill(kNone);
  c.RoundedRect(2, 2, 98, 80, 6, kGlass);
  c.Rect(6, 30, 94, 78, kWater);
  c.Bar(12, 36, 88, 36, 3, kWaterLight);
  c.Ellipse(22, 72, 10, 6, kMint);
  c.Ellipse(78, 70, 8, 8, kMintDark);
  c.RoundedRect(0, 78, 100, 85, 3, kWoodDark);
}

// The part of the tank drawn over what is inside. Its middle stays clear but for a faint streak of
// alpha 70, and the canvas has the same size as TankBack's, so both pictures take the same node
// position and line up.
void TankFront(PictureCanvas& c) {  // 100 x 85
  c.Fill(kNone);
  c.Bar(2, 4, 2, 80, 3, kGlassEdge);
  c.Bar(98, 4, 98, 80, 3, kGlassEdge);
  c.Bar(2, 3, 98, 3, 3, kGlassEdge);
  c.Rect(8, 10, 14, 60, Color32(255, 255, 255, 70));
}

void ToiletPicture(PictureCanvas& c) {  // 70 x 45
  c.Fill(kNone);
  c.RoundedRect(0, 8, 70, 45, 8, kPink);
  c.RoundedRect(6, 12, 64, 26, 6, Color32(250, 225, 190, 255));
  for (float x : {14.0f, 26.0f, 38.0f, 50.0f}) c.Ellipse(x, 19, 3, 2, Color32(225, 195, 150, 255));
}

void ShovelPicture(PictureCanvas& c) {  // 25 x 60
  c.Fill(kNone);
  c.Bar(12, 2, 12, 36, 4, kWood);
  c.RoundedRect(2, 34, 23, 60, 4, kSteel);
  c.Rect(4, 36, 21, 40, kWhite);
}

void BottlePicture(PictureCanvas& c, bool tilted) {  // 30 x 45
  c.Fill(kNone);
  // The dragged look leans to the right: a thick slanted bar is the body, a thinner one going on
  // from its end at (24, 10) is the neck, and a drop sits at the mouth. The return keeps the
  // upright bottle from being drawn on top.
  if (tilted) {
    c.Bar(6, 38, 24, 10, 16, kWhite);
    c.Bar(24, 10, 29, 3, 6, kBlue);
    c.Ellipse(29, 6, 2, 3, kWaterLight);
    return;
  }
  c.RoundedRect(6, 14, 24, 45, 5, kWhite);
  c.Rect(6, 24, 24, 34, kBlue);
  c.RoundedRect(11, 2, 19, 15, 3, kBlue);
}

void FeederPicture(PictureCanvas& c) {  // 50 x 20
  c.Fill(kNone);
  c.RoundedRect(0, 2, 50, 20, 7, kRed);
  c.Ellipse(25, 5, 21, 4, Color32(150, 40, 45, 255));
}

void WaterPicture(PictureCanvas& c) {  // 40 x 10
  c.Fill(kNone);
  c.Ellipse(20, 5, 19, 4, kWater);
}

void CatmintBoxPicture(PictureCanvas& c) {  // 70 x 50
  c.Fill(kNone);
  c.RoundedRect(0, 14, 70, 50, 5, kWood);
  c.Rect(4, 18, 66, 22, kWoodDark);
  c.Rect(24, 30, 46, 40, kWhite);
  c.Ellipse(35, 35, 5, 4, kMint);
}

void HeapPicture(PictureCanvas& c) {  // 60 x 20
  c.Fill(kNone);
  // x takes 8, 17, 26, 35, 44 and 53: six tufts, the first three light and the last three dark. A
  // radius of 7 with a step of 9 makes them overlap into one heap, and the last one ends exactly
  // at the canvas edge, 60.
  for (float x = 8; x < 56; x += 9) c.Ellipse(x, 12, 7, 8, x < 30 ? kMint : kMintDark);
}

void CatmintPicture(PictureCanvas& c) {  // 22 x 22
  c.Fill(kNone);
  c.Bar(11, 21, 11, 8, 2, kMintDark);
  c.Ellipse(7, 10, 5, 3, kMint);
  c.Ellipse(15, 7, 5, 3, kMint);
  c.Ellipse(11, 3, 3, 3, Color32(190, 150, 230, 255));
}

// A piece's small leaf, shown in the box and out of it.
void LeafPicture(PictureCanvas& c) {  // 12 x 12
  c.Fill(kNone);
  c.Ellipse(6, 6, 5, 4, kMintDark);
  c.Ellipse(6, 5, 3, 2, kMint);
}

void BasinPicture(PictureCanvas& c) {  // 50 x 30
  c.Fill(kNone);
  c.RoundedRect(0, 8, 50, 30, 10, Color32(150, 200, 160, 255));
  c.Ellipse(25, 10, 23, 5, kMintDark);
  for (float x : {14.0f, 25.0f, 36.0f}) c.Ellipse(x, 7, 5, 4, kMint);
}

void TubBack(PictureCanvas& c) {  // 110 x 50
  c.Fill(kNone);
  c.RoundedRect(0, 6, 110, 44, 16, kWhite);
  c.RoundedRect(8, 10, 102, 30, 10, kWaterLight);
  for (float x : {14.0f, 96.0f}) c.Bar(x, 42, x, 50, 4, kSteel);
}

// The tub's near wall once more, from 24 down to 44, so that it can cover the lower part of
// whoever sits inside. The canvas matches TubBack's 110 x 50, which lets both pictures share one
// position.
void TubFront(PictureCanvas& c) {  // 110 x 50
  c.Fill(kNone);
  c.RoundedRect(0, 24, 110, 44, 10, Color32(245, 248, 255, 255));
  c.Bar(8, 28, 102, 28, 2, kTileShade);
}

void SoapPicture(PictureCanvas& c) {  // 25 x 15
  c.Fill(kNone);
  c.RoundedRect(1, 2, 24, 14, 5, kPink);
  c.Ellipse(9, 6, 4, 2, Color32(255, 210, 230, 255));
}

void RackPicture(PictureCanvas& c) {  // 60 x 120
  c.Fill(kNone);
  c.Bar(8, 10, 8, 116, 5, kWood);
  c.Bar(52, 10, 52, 116, 5, kWood);
  // The crossbar at y 22 is 98 units above the foot, which is where TowelRack puts its hanging
  // slot (0.98), and its length of 52 units is that slot's 0.52. Bar and slot have to move
  // together.
  c.Bar(4, 22, 56, 22, 5, kWoodDark);
  c.Ellipse(8, 117, 7, 3, kWoodDark);
  c.Ellipse(52, 117, 7, 3, kWoodDark);
}

void TowelPicture(PictureCanvas& c) {  // 30 x 40
  c.Fill(kNone);
  c.RoundedRect(1, 0, 29, 40, 3, kBlue);
  for (float y : {30.0f, 35.0f}) c.Bar(2, y, 28, y, 2, kWhite);
}

void SpongePicture(PictureCanvas& c) {  // 22 x 16
  c.Fill(kNone);
  c.RoundedRect(1, 1, 21, 15, 4, kYellow);
  for (float x : {6.0f, 12.0f, 17.0f}) c.Ellipse(x, 8, 2, 2, Color32(220, 170, 50, 255));
}

void SurpriseBoxPicture(PictureCanvas& c) {  // 50 x 55
  c.Fill(kNone);
  c.RoundedRect(2, 18, 48, 55, 3, kRed);
  c.Rect(22, 18, 28, 55, kYellow);
  c.RoundedRect(0, 12, 50, 22, 3, Color32(200, 55, 60, 255));
  c.Ellipse(17, 9, 9, 6, kYellow);
  c.Ellipse(33, 9, 9, 6, kYellow);
  c.Ellipse(25, 26, 5, 5, kWhite);
  c.Bar(25, 33, 25, 44, 3, kWhite);
}

void DoorPicture(PictureCanvas& c, bool open) {  // 80 x 150
  c.Fill(kNone);
  c.RoundedRect(0, 0, 80, 150, 10, kWoodDark);
  // Open is a bright doorway with the leaf swung aside as a narrow wedge on the left. The return
  // keeps the closed leaf and its knob from covering it. Both looks share frame and size, so one
  // can lie exactly over the other.
  if (open) {
    c.RoundedRect(8, 8, 72, 150, 8, Color32(255, 235, 170, 255));
    c.Triangle(8, 8, 28, 18, 8, 150, kWood);
    c.Rect(8, 140, 28, 150, kWood);
    return;
  }
  c.RoundedRect(8, 8, 72, 150, 8, kWood);
  c.Ellipse(60, 82, 5, 5, kYellow);
}

void SketchPicture(PictureCanvas& c) {  // 70 x 80
  c.Fill(kNone);
  // The legs come first so that the board hides their upper ends, which meet at (35, 50), above
  // its lower edge at 56. The face goes on last, over the paper.
  c.Bar(35, 50, 14, 80, 3, kWoodDark);
  c.Bar(35, 50, 56, 80, 3, kWoodDark);
  c.RoundedRect(2, 2, 68, 56, 3, kWoodDark);
  c.Rect(6, 6, 64, 52, kWhite);
  c.Ellipse(35, 33, 14, 11, Color32(230, 190, 140, 255));
  c.Ellipse(24, 22, 5, 8, Color32(180, 130, 90, 255));
  c.Ellipse(46, 22, 5, 8, Color32(180, 130, 90, 255));
  c.Ellipse(30, 31, 2, 2, kInk);
  c.Ellipse(40, 31, 2, 2, kInk);
  c.Ellipse(35, 37, 3, 2, kInk);
}

void DuckPicture(PictureCanvas& c) {  // 34 x 30
  c.Fill(kNone);
  c.Ellipse(15, 20, 14, 9, kYellow);
  c.Ellipse(24, 10, 8, 8, kYellow);
  c.Triangle(30, 9, 34, 12, 30, 14, Color32(245, 140, 40, 255));
  c.Ellipse(25, 8, 2, 2, kInk);
}

void ShakerPage(PictureCanvas& c) {  // 60 x 50: a round cushion on a spring base
  c.Fill(kNone);
  // The base begins at 30 and the cushion, drawn later, ends at 32, so the cushion covers the
  // joint. The page is one single region of the skeleton, so base and cushion tilt together.
  c.RoundedRect(12, 30, 48, 50, 4, kSteel);
  for (float y : {34.0f, 40.0f, 46.0f}) c.Bar(14, y, 46, y, 2, Color32(110, 120, 135, 255));
  c.RoundedRect(0, 8, 60, 32, 11, Color32(160, 120, 220, 255));
  c.Ellipse(30, 14, 22, 5, Color32(195, 165, 240, 255));
}

// One texture to draw. Scaled turns the name into the file's path, and the templates' Picture
// builds the same path from the same name. Width and height are drawing units. The std::function
// takes plain functions as well as lambdas that bind an argument.
struct Pic {
  std::string name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

// The sizes here go with numbers in the templates: the pool's 160 x 50 belongs to a main slot of
// 1.6 x 0.5 and a picture middle at y 0.25. A picture that is resized needs its template's numbers
// changed too.
std::vector<Pic> Pics() {
  std::vector<Pic> pics = {
      {"Obj_P006_Pool", 160, 50, PoolPicture},
      {"Obj_P006_Fountain", 40, 70, FountainPicture},
      {"Obj_P006_FishTank", 100, 85, TankBack},
      {"Obj_P006_FishTank_Front", 100, 85, TankFront},
      {"Obj_P006_Toilet", 70, 45, ToiletPicture},
      {"Obj_P006_Shovel", 25, 60, ShovelPicture},
      {"Obj_P006_LiquidFood", 30, 45, [](PictureCanvas& c) { BottlePicture(c, false); }},
      {"Obj_P006_LiquidFood_Drag", 30, 45, [](PictureCanvas& c) { BottlePicture(c, true); }},
      {"Obj_P006_Feeder", 50, 20, FeederPicture},
      {"PFood_P006_Water", 40, 10, WaterPicture},
      {"Obj_P006_CatmintBox", 70, 50, CatmintBoxPicture},
      {"Obj_P006_CatmintHeap", 60, 20, HeapPicture},
      {"Obj_P006_Catmint", 22, 22, CatmintPicture},
      {"Obj_P006_CatmintLeaf", 12, 12, LeafPicture},
      {"Obj_P006_CatmintBasin", 50, 30, BasinPicture},
      {"Obj_P006_Bathtub", 110, 50, TubBack},
      {"Obj_P006_Bathtub_Front", 110, 50, TubFront},
      {"Obj_P006_Soap", 25, 15, SoapPicture},
      {"Obj_P006_TowelRack", 60, 120, RackPicture},
      {"Obj_P006_Towel", 30, 40, TowelPicture},
      {"Obj_P006_Sponge", 22, 16, SpongePicture},
      {"Obj_P006_SurpriseBox", 50, 55, SurpriseBoxPicture},
      {"Obj_P006_Door", 80, 150, [](PictureCanvas& c) { DoorPicture(c, false); }},
      {"Obj_P006_Door_Open", 80, 150, [](PictureCanvas& c) { DoorPicture(c, true); }},
      {"Obj_P006_PetSketch", 70, 80, SketchPicture},
      {"Obj_P006_Duck", 34, 30, DuckPicture},
  };
  const Color32 weather[] = {kYellow, kWhite, kBlue, kPink};
  // Makes Obj_P006_Weather0 to Obj_P006_Weather3, the names that Pool asks for in its own loop of
  // four. The lambda holds a copy of the colour, because the array is gone once this function
  // returns and the drawing happens later.
  for (int i = 0; i < 4; ++i)
    pics.push_back({"Obj_P006_Weather" + std::to_string(i), 20, 20, [c = weather[i]](PictureCanvas& p) { Star(p, c); }});
  return pics;
}

ContentPictures::Picture Scaled(const Pic& p) {
  return {std::string(ContentPetCare::kTextures) + p.name + ".png", p.width, p.height, p.draw, kWorld};
}

// ---- Templates: every object's origin is at its feet ---------------------------------------------

std::string PrefabPath(const std::string& name) { return std::string(ContentPetCare::kPrefabs) + name + ".prefab"; }
// A component of the type; its fields only when it has any (a type without a field list reads none).
json Comp(const std::string& type, json fields = json::object()) {
  json c = {{"type", type}};
  if (!fields.empty()) c["fields"] = std::move(fields);
  return c;
}
json Vec(float x, float y) { return {{"x", x}, {"y", y}}; }
json Box(float w, float h, float ox, float oy) { return Comp("BoxCollider2D", {{"size", Vec(w, h)}, {"offset", Vec(ox, oy)}}); }
// A picture by name, its middle at (x, y).
json Picture(const std::string& node, const std::string& picture, float x, float y, int order) {
  return Placed(node, At(x, y), json::array({TemplateNodes::SpriteOf(std::string(ContentPetCare::kTextures) + picture + ".png", order)}));
}
// The main slot "Body": a box of w x h standing on the origin.
json MainSlot(float w, float h, json fields = json::object(), json children = json::array()) {
  // The box is raised by half its height so that its lower edge lies at y 0: a height of 0.5 gives
  // an offset of 0.25. The fields are a copy, so the main mark joins whatever tag and limit the
  // caller gave.
  fields["_isMain"] = true;
  return Placed("Body", At(0, 0), json::array({Box(w, h, 0, h / 2), Comp("SandboxSlot", fields)}), std::move(children));
}
// A further slot, with its box centred on the node, unlike the main slot's. So y is the slot's
// middle: the fish tank's water, at 0.4 and 0.5 high, reaches from 0.15 to 0.65.
json Slot(const std::string& name, float x, float y, float w, float h, json fields) {
  return Placed(name, At(x, y), json::array({Box(w, h, 0, 0), Comp("SandboxSlot", std::move(fields))}));
}
json Sounds() { return Placed("Sounds", At(0, 0), json::array()); }
// The common frame of the object templates. SandboxObject comes first, the caller's components
// follow in their order, and an empty Sounds node becomes the last child. The object carries its
// own file path in _path: without a path given it is the one below kPrefabs, where Files writes
// it, and a template kept in another folder must pass its own.
json Object(const std::string& name, const std::string& variety, json configs, json components, json children,
            const std::string& path = {}) {
  json fields = {{"_variety", variety}, {"_path", path.empty() ? PrefabPath(name) : path}};
  // An empty object means no configs, and the key is then left out instead of being written empty.
  if (!configs.empty()) fields["_configs"] = std::move(configs);
  json all = json::array({Comp("SandboxObject", fields)});
  for (json& c : components) all.push_back(std::move(c));
  children.push_back(Sounds());
  return {{"name", name}, {"transform", {{"localPosition", At(0, 0)}}}, {"components", all}, {"children", children}};
}
// Shared configs: kDragged makes an object a giver for drag, and kTool adds contact. The objects
// that feed spell theirs out, because neither of these has a feed entry.
const json kDragged = {{"drag", {{"isGiver", true}}}};
const json kTool = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};

json Pool() {
  json weather = json::array();
  for (int i = 0; i < 4; ++i) {
    // The index ties three things together: the node's name, the star picture of that number and
    // the last part of the parTF path.
    const std::string node = "Weather" + std::to_string(i);
    json look = Picture(node, "Obj_P006_Weather" + std::to_string(i), 0, 0, 14);
    // parTF is a path from the pool's root, so its first part must be spelled exactly like the
    // switcher node below. particlePath must stay the one under which Files writes the sparkle.
    look["components"].push_back(Comp("PlayParticleOnEnable", {{"particlePath", std::string(kParticles) + "P006_Sparkle.prefab"},
                                                               {"sortGroup", 999},
                                                               {"isFollowed", true},
                                                               {"parTF", "PartilcesSwitcher/" + node}}));
    // The first look alone starts switched on, in step with the currentIndex of 0 given to the
    // switcher.
    if (i != 0) look["active"] = false;
    weather.push_back(look);
  }
  // Stands right over the fountain: that picture is 0.7 high with its middle at 0.55, so it ends
  // at 0.9, and a star 0.2 high around y 1.0 begins just there.
  json switcher = Placed("PartilcesSwitcher", At(-0.55f, 1.0f),
                         json::array({Comp("SandboxSlot"), Comp("SwitchActiveChild", {{"currentIndex", 0}})}), weather);
  json fountain = Picture("Sculpture", "Obj_P006_Fountain", -0.55f, 0.55f, 9);
  fountain["components"].push_back(Comp("SculptureState", {{"state", 1}}));
  return Object("Obj_P006_Pool", "Pool", json::object(), json::array({Comp("CustumActionAfterSwimmingPool", {{"sculpture1State", "Sculpture"}})}),
                json::array({Picture("Picture", "Obj_P006_Pool", 0, 0.25f, 5),
                             MainSlot(1.6f, 0.5f, {{"_slotTag", kPool}, {"_slotType", kLine}, {"_maxObjectCount", 3}}), fountain,
                             switcher}));
}

// The two pictures share one place and are kept apart by their order, 5 behind and 40 in front.
// The orders between are left for what is put into the water, such as the duck at 12.
json FishTank() {
  return Object("Obj_P006_FishTank", "FishTank", json::object(), json::array({Comp("CustomActionAfterPlaceFishtank")}),
                json::array({Picture("Picture", "Obj_P006_FishTank", 0, 0.425f, 5), Picture("Front", "Obj_P006_FishTank_Front", 0, 0.425f, 40),
                             MainSlot(1.0f, 0.85f),
                             Slot("Water", 0, 0.4f, 0.86f, 0.5f, {{"_slotTag", kPlatform}, {"_slotType", kPlane}, {"_maxObjectCount", 3}})}));
}

json Toilet() {
  // A marker is a bare node, there for its position alone. The component's four fields name the
  // markers, so both spellings must agree.
  auto marker = [](const char* name, float x, float y) { return Placed(name, At(x, y), json::array()); };
  return Object("Obj_P006_Toilet", "PetToilet", json::object(),
                json::array({Comp("CustomActionAfterPlacePetToilet",
                                  {{"shitTsLeft", "Left"}, {"shitTsRight", "Right"}, {"shitTsDown", "Down"}, {"shitTsUp", "Up"}})}),
                json::array({Picture("Picture", "Obj_P006_Toilet", 0, 0.225f, 5), MainSlot(0.7f, 0.45f),
                             Slot("Seat", 0, 0.3f, 0.6f, 0.2f, {{"_slotTag", kPlatform}, {"_slotType", kLine}, {"_maxObjectCount", 1}}),
                             marker("Left", -0.25f, 0.2f), marker("Right", 0.25f, 0.2f), marker("Down", 0, 0.15f),
                             marker("Up", 0, 0.45f)}));
}

json Shovel() {
  return Object("Obj_P006_Shovel", "Shovel", kTool, json::array({Comp("CustumActionCatShovel")}),
                json::array({Picture("Picture", "Obj_P006_Shovel", 0, 0.3f, 12), MainSlot(0.25f, 0.6f)}));
}

// The upright and the tilted bottle are two nodes at the same spot. The component gets them by
// name, through defaultTs and dragTs.
json LiquidFood() {
  return Object("Obj_P006_LiquidFood", "LiquidFood", kTool, json::array({Comp("CustumActionDragLiquidFood", {{"defaultTs", "Default"}, {"dragTs", "Drag"}})}),
                json::array({Picture("Default", "Obj_P006_LiquidFood", 0, 0.225f, 12), Picture("Drag", "Obj_P006_LiquidFood_Drag", 0, 0.225f, 12),
                             MainSlot(0.3f, 0.45f)}));
}

json Feeder() {
  // The main slot covers the whole dish, tagged for contact and without a limit (-1). What is
  // served goes into Container, a flat slot near the rim that takes one object.
  return Object("Obj_P006_Feeder", "Feder", {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"pEat", true}}}},
                json::array({Comp("PetBowl")}),
                json::array({Picture("Picture", "Obj_P006_Feeder", 0, 0.1f, 10), MainSlot(0.5f, 0.2f, {{"_slotTag", kContact}, {"_maxObjectCount", -1}}),
                             Slot("Container", 0, 0.15f, 0.4f, 0.1f, {{"_maxObjectCount", 1}})}));
}

json Water() {
  // Kept with the pet food and not with the objects, hence the path passed at the end. It has to
  // be the one Files uses for this template.
  return Object("PFood_P006_Water", "PetFood", {{"feed", {{"isGiver", true}, {"pEat", true}}}},
                json::array({Comp("PetFoodItem", {{"exp", 10}})}),
                json::array({Picture("Picture", "PFood_P006_Water", 0, 0.05f, 11), MainSlot(0.4f, 0.1f)}),
                std::string(kPetFood) + "PFood_P006_Water.prefab");
}

json CatmintBox() {
  // A child of the main slot's node, so it moves with Body. At y 0.42 and 0.2 high it covers 0.32
  // to 0.52 and so rises over the box's rim at 0.36; order 11 draws it in front of the box at 10.
  json heap = Picture("Part002", "Obj_P006_CatmintHeap", 0, 0.42f, 11);
  return Object("Obj_P006_CatmintBox", "CatmintBox", json::object(), json::array({Comp("CustomActionAfterPlaceCatmint", {{"catminCount", 5}})}),
                json::array({Picture("Picture", "Obj_P006_CatmintBox", 0, 0.25f, 10), MainSlot(0.7f, 0.5f, json::object(), json::array({heap})),
                             Slot("Container", 0, 0.42f, 0.6f, 0.2f, {{"_slotTag", kPlatform}, {"_slotType", kLine}, {"_maxObjectCount", -1}})}));
}

json Catmint() {
  // Bare boxes that stand on the origin, one for each size of the piece: 0.12 matches the leaf of
  // 12 units and 0.22 the whole sprig of 22. The two pictures sit at half of that, 0.06 and 0.11,
  // and so stand on the origin as well.
  auto shape = [](const char* name, float size) { return Placed(name, At(0, 0), json::array({Box(size, size, 0, size / 2)})); };
  return Object("Obj_P006_Catmint", "Catmint", {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"pEat", true}}}},
                json::array({Comp("PetFoodItem", {{"exp", 10}, {"isCatmint", true}}), Comp("CustomActionAfterDragCatmint", {{"sprite", "Loose"}})}),
                json::array({MainSlot(0.22f, 0.22f), shape("onBoxCollider", 0.12f), shape("dragCollider", 0.22f),
                             Picture("Leaf", "Obj_P006_CatmintLeaf", 0, 0.06f, 13), Picture("Loose", "Obj_P006_Catmint", 0, 0.11f, 14)}),
                std::string(kPetFood) + "Obj_P006_Catmint.prefab");
}

// The basin's origin is its spout at its right end: a new piece falls out there onto the snow. A
// piece put back goes into its bowl.
json Basin() {
  json main = MainSlot(0.5f, 0.3f);
  // MainSlot puts Body at the origin, so it is moved afterwards. At -0.3 and 0.5 wide the basin
  // reaches from -0.55 to -0.05, just left of the spout. The picture and the Inside slot carry the
  // same -0.3 and must follow any change.
  main["transform"]["localPosition"] = At(-0.3f, 0);
  return Object("Obj_P006_CatmintBasin", "CatmintBasin", json::object(),
                json::array({Comp("PetCatmintBasin", {{"foodPrefab", std::string(kPetFood) + "Obj_P006_Catmint.prefab"}})}),
                json::array({Picture("Picture", "Obj_P006_CatmintBasin", -0.3f, 0.15f, 10), main,
                             Slot("Inside", -0.3f, 0.22f, 0.4f, 0.12f, {{"_slotTag", kPlatform}, {"_slotType", kLine}, {"_maxObjectCount", 1}})}));
}

// The water has the pool's tag and type, with a limit of two instead of three. The near wall at
// order 40 is drawn over bathers, the rest of the tub at order 5 behind them.
json Bathtub() {
  return Object("Obj_P006_Bathtub", "Bathtub", json::object(), json::array({Comp("CustumActionAfterSwimmingBathtub")}),
                json::array({Picture("Picture", "Obj_P006_Bathtub", 0, 0.25f, 5), Picture("Front", "Obj_P006_Bathtub_Front", 0, 0.25f, 40),
                             MainSlot(1.1f, 0.5f),
                             Slot("Water", 0, 0.3f, 0.9f, 0.3f, {{"_slotTag", kPool}, {"_slotType", kLine}, {"_maxObjectCount", 2}})}));
}

json Soap() {
  // The foam is part of the soap's own template, not an effect file. With playOnShow off it
  // doesn't start together with the soap; the component is given the node by its name, Bubbles.
  // Order 60 lies above the bathtub's near wall at 40.
  TemplateNodes::Dots foam{Color32(150, 205, 250, 255)};
  foam.count = 16;
  foam.size = 0.13f;
  foam.speed = 0.35f;
  foam.gravity = -0.15f;
  foam.loop = true;
  foam.playOnShow = false;
  foam.order = 60;
  return Object("Obj_P006_Soap", "Soap", kTool, json::array({Comp("CustumActionAfterDragSoap", {{"bubbleParticle", "Bubbles"}})}),
                json::array({Picture("Picture", "Obj_P006_Soap", 0, 0.075f, 12), MainSlot(0.25f, 0.15f),
                             Placed("Bubbles", At(0, 0.1f), TemplateNodes::ParticleDots(foam))}));
}

json TowelRack() {
  return Object("Obj_P006_TowelRack", "TowelRack", json::object(), json::array({Comp("CustumActionAfterPlaceTowel")}),
                json::array({Picture("Picture", "Obj_P006_TowelRack", 0, 0.6f, 5), MainSlot(0.6f, 1.2f),
                             Slot("HangContainer", 0, 0.98f, 0.52f, 0.12f, {{"_slotTag", kPlatform}, {"_slotType", kLine}, {"_maxObjectCount", 2}})}));
}

// A towel or sponge hangs from its top.
json Hanging(const std::string& name, const std::string& variety, float w, float h) {
  // The origin lies 0.05 below the upper edge. For the towel, 0.4 high, the middle is at -0.15 and
  // the cloth reaches from 0.05 down to -0.35. Picture and box use the same shift, and the
  // object's name is also its picture's name.
  return Object(name, variety, kDragged, json::array(),
                json::array({Picture("Picture", name, 0, -h / 2 + 0.05f, 12), Placed("Body", At(0, 0), json::array({Box(w, h, 0, -h / 2 + 0.05f), Comp("SandboxSlot", {{"_isMain", true}})}))}));
}

// There is no picture node, because the skeleton draws the shaker on the very node that is its
// main slot and the seat for two. The animation name must be one that ShakerSkeleton defines, and
// the 0.6 x 0.5 box is the page of 180 x 150 pixels at 300 pixels a unit.
json Shaker() {
  return Object("Obj_P006_Shaker", "Shaker", json::object(),
                json::array({Comp("CustumActionAfterPlaceShake", {{"skeletonAnimation", "Body"}, {"animationName", "aniShake"}, {"sandSlot", json::array({"Body"})}})}),
                json::array({Placed("Body", At(0, 0),
                                    json::array({Box(0.6f, 0.5f, 0, 0.25f),
                                                 Comp("SandboxSlot", {{"_isMain", true}, {"_slotTag", kPlatform}, {"_slotType", kLine}, {"_maxObjectCount", 2}}),
                                                 Comp("MeshFilter"), Comp("MeshRenderer", {{"sortingOrder", 10}}),
                                                 Comp("SkeletonAnimation", {{"skeletonDataAsset", kShakerSkeleton}})}))}));
}

json SurpriseBox() {
  // Reach is a box without a slot, given to the component as a path from the object's root. Being
  // 2.4 x 1.2 around y 0.5, it spans 1.2 to each side and from -0.1 to 1.1 in height, far beyond
  // the box itself.
  json body = MainSlot(0.5f, 0.55f);
  body["components"].push_back(Comp("SurpriseBox", {{"effectCollider", "Body/Reach"}}));
  body["children"] = json::array({Placed("Reach", At(0, 0.5f), json::array({Box(2.4f, 1.2f, 0, 0)}))});
  return Object("Obj_P006_SurpriseBox", "SurpriseBox", json::object(), json::array(),
                json::array({Picture("Picture", "Obj_P006_SurpriseBox", 0, 0.275f, 10), body}));
}

json Door() {
  // The open picture lies at the same place one order above the closed one, so it covers the
  // closed door whenever it is shown. openGo names that node.
  json body = MainSlot(0.8f, 1.5f);
  body["components"].push_back(Comp("DoorActionAfterClickSlot", {{"pageNumber", 101}, {"openGo", "Open"}}));
  return Object("Obj_P006_Door", "Door", json::object(), json::array(),
                json::array({Picture("Picture", "Obj_P006_Door", 0, 0.75f, 4), Picture("Open", "Obj_P006_Door_Open", 0, 0.75f, 5), body}));
}

// The petKey is the same key that the pet's own template carries in content_pets.cpp.
json PetSketch() {
  return Object("Obj_P006_PetSketch", "PetSketch", json::object(), json::array({Comp("CustumActionPetSketch", {{"petKey", "Dog001"}})}),
                json::array({Picture("Picture", "Obj_P006_PetSketch", 0, 0.4f, 4), MainSlot(0.7f, 0.8f)}));
}

json Duck() {
  return Object("Obj_P006_Duck", "Toy", kDragged, json::array(),
                json::array({Picture("Picture", "Obj_P006_Duck", 0, 0.15f, 12), MainSlot(0.34f, 0.3f)}));
}

// ---- Effects -------------------------------------------------------------------------------------

std::string Effect(const std::string& name, const TemplateNodes::Dots& dots) {
  return json{{"name", name}, {"transform", {{"localPosition", At(0, 0)}}}, {"components", TemplateNodes::ParticleDots(dots)}}.dump(2) + "\n";
}

// ---- The shaker's skeleton -----------------------------------------------------------------------

constexpr int kShakerW = 60 * 3, kShakerH = 50 * 3;
// Pixels a world unit, from 100 drawing units times the scale of 3. The page size above carries
// the same 3, so these values change along with kWorld or the shaker no longer fits its box.
constexpr float kShakerPixels = 300.0f;

std::string ShakerSkeleton() {
  const json atlas = {{"pages", json::array({{{"name", "P006Shaker.png"}, {"texture", kShakerPage}, {"width", kShakerW}, {"height", kShakerH}}})},
                      {"regions", json::array({{{"name", "seat"}, {"page", "P006Shaker.png"}, {"x", 0}, {"y", 0}, {"width", kShakerW}, {"height", kShakerH}}})}};
  json keys = json::array();
  // Both lists begin and end at rest, so the shake of 0.4 s can repeat without a jump. The lift of
  // 8 pixels falls on the odd keys, at 0.1 and 0.3 s, just when the seat is tilted by 7 or -7.
  const float angles[] = {0, 7, 0, -7, 0};
  for (int i = 0; i < 5; ++i) keys.push_back({{"time", i * 0.1}, {"angle", angles[i]}});
  json lift = json::array();
  for (int i = 0; i < 5; ++i) lift.push_back({{"time", i * 0.1}, {"x", 0}, {"y", i % 2 == 1 ? 8 : 0}});
  // The region hangs by its middle, so it is raised by half its height, 75 pixels, to stand with
  // its foot on the bone. Scaled, that is 0.25, the same as the offset of the shaker's box.
  const json region = {{"width", kShakerW}, {"height", kShakerH}, {"y", kShakerH / 2}};
  // The name seat serves as bone, slot, attachment and atlas region at once. The attachment finds
  // its region by that name, so these two must stay equal.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "seat"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "seat"}, {"bone", "seat"}, {"attachment", "seat"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"seat", {{"seat", region}}}}}}})},
      {"animations", {{"aniShake", {{"bones", {{"seat", {{"rotate", keys}, {"translate", lift}}}}}}}}}};
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kShakerPixels}}.dump(2) + "\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentPetCare::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Pic& p : Pics()) {
    const ContentPictures::Picture picture = Scaled(p);
    files.push_back({picture.contentPath, ContentPictures::Draw(picture)});
    files.push_back({picture.contentPath + ".meta", ContentPictures::SpriteList(picture)});
  }
  // Drawn from 60 x 50 units at kWorld, which must give the kShakerW x kShakerH pixels that the
  // atlas states. It gets no sprite list, because the skeleton reads it through the atlas.
  files.push_back({kShakerPage, ContentPictures::Draw({kShakerPage, 60, 50, ShakerPage, kWorld})});
  files.push_back({kShakerSkeleton, ShakerSkeleton()});
  // The name inside each template decides its file, and Object has put the same PrefabPath into
  // _path, so the two agree. The name key must exist, since operator[] on a const json can't add a
  // missing one.
  for (const json& t : {Pool(), FishTank(), Toilet(), Shovel(), LiquidFood(), Feeder(), CatmintBox(), Basin(), Bathtub(), Soap(),
                        TowelRack(), Hanging("Obj_P006_Towel", "Towel", 0.3f, 0.4f), Hanging("Obj_P006_Sponge", "Sponge", 0.22f, 0.16f),
                        Shaker(), SurpriseBox(), Door(), PetSketch(), Duck()})
    files.push_back({PrefabPath(t["name"]), t.dump(2) + "\n"});
  // This template and the next live below kPetFood, so they stay out of the loop, which would file
  // them among the objects.
  files.push_back({std::string(kPetFood) + "Obj_P006_Catmint.prefab", Catmint().dump(2) + "\n"});
  files.push_back({std::string(kPetFood) + "PFood_P006_Water.prefab", Water().dump(2) + "\n"});
  // An effect starts from its colour, and the fields not set here keep the defaults of Dots. The
  // name handed to Effect repeats the file's name without its ending.
  TemplateNodes::Dots puff{Color32(170, 140, 100, 255)};
  puff.count = 18;
  puff.speed = 0.8f;
  files.push_back({std::string(kParticles) + "P006_Shit.prefab", Effect("P006_Shit", puff)});
  TemplateNodes::Dots bubbles{Color32(235, 245, 255, 255)};
  bubbles.count = 24;
  bubbles.size = 0.1f;
  bubbles.speed = 0.5f;
  bubbles.gravity = -0.2f;
  bubbles.order = 60;
  files.push_back({std::string(kParticles) + "P006_TubBubbles02.prefab", Effect("P006_TubBubbles02", bubbles)});
  TemplateNodes::Dots sparkle{kYellow};
  sparkle.count = 12;
  sparkle.size = 0.06f;
  sparkle.speed = 0.6f;
  sparkle.gravity = 0.1f;
  files.push_back({std::string(kParticles) + "P006_Sparkle.prefab", Effect("P006_Sparkle", sparkle)});
  return files;
}

bool ContentPetCare::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before ok, so it is still called after a failure: one file that can't be written
  // doesn't keep the later ones from being tried, and the result stays false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
