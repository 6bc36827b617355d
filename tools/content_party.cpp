/*
 * Draws the party corner's pictures and builds its object templates, skeleton timings, materials
 * and effects in memory, then writes them below a content folder. Files() runs the table from
 * Pictures() through ContentPictures, turns the template functions' JSON into text and returns one
 * list of paths and bytes; DrawAll() hands that list to ToolOutput. The functions share constants
 * but no changeable state, so the order they run in does not matter. What ties the results
 * together is text: a template names a picture, a material or a child node by its spelling, which
 * the compiler does not check.
 */
#include "tools/content_party.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace TemplateNodes;

constexpr std::string_view kTag = "ContentParty";
// The pages' pictures: 3 pixels for each pixel of the layout (100 a unit).
constexpr float kWorld = 3.0f;
// Relative to the content folder, with the closing slash that Texture() relies on when it joins a
// name to it.
constexpr const char* kTextures = "Contents/P102Snow/Textures/P005Party/";
// The cup and the bottle name this path in their renderers and Files() writes the material to it,
// so the one constant keeps the reference and the file together.
constexpr const char* kLiquidMaterial = "Materials/P005Party/Liquid.mat";
constexpr const char* kCannonSkeleton = "Spines/P005Party/Cannon_SkeletonData.asset";
constexpr const char* kDolphinSkeleton = "Spines/P005Party/Dolphin_SkeletonData.asset";

// Alpha 0. The drawings below fill with it first, so whatever no shape covers stays see-through in
// the finished picture.
constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kInk(60, 60, 80, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kGlass(214, 236, 250, 170);
constexpr Color32 kGlassEdge(150, 190, 220, 255);
constexpr Color32 kRed(230, 80, 90, 255);
constexpr Color32 kRedDark(170, 50, 60, 255);
constexpr Color32 kBlue(90, 150, 225, 255);
constexpr Color32 kBlueDark(60, 100, 170, 255);
constexpr Color32 kYellow(250, 205, 80, 255);
constexpr Color32 kSteel(150, 160, 175, 255);
constexpr Color32 kSteelDark(90, 98, 112, 255);
constexpr Color32 kCoal(70, 60, 60, 255);
constexpr Color32 kEmber(250, 120, 50, 255);
constexpr Color32 kSausage(236, 140, 120, 255);
constexpr Color32 kSausageLight(250, 184, 160, 255);
constexpr Color32 kChocolate(110, 66, 40, 255);
constexpr Color32 kChocolateLight(150, 96, 60, 255);
constexpr Color32 kCream(252, 240, 220, 255);
constexpr Color32 kPink(240, 130, 170, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
constexpr Color32 kDolphin(120, 170, 220, 255);
constexpr Color32 kDolphinBelly(220, 236, 250, 255);
constexpr Color32 kIce(170, 215, 240, 255);

// Both the picture table and the templates go through this helper, so a picture's file and the
// sprites that use it get the same path as long as the bare name is spelled alike.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
// Indents by two spaces and ends with a newline. The JSON type keeps object keys sorted, so the
// same content gives the same text on every run.
std::string Text(const json& j) { return j.dump(2) + "\n"; }
// Parts run from 0 to 1 here, unlike Color32 above, which counts from 0 to 255.
json Rgba(float r, float g, float b, float a) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

// ---- pictures, in layout pixels

// A drink machine, 90 x 120: a coloured body with a window, a spout and a drip tray.
void Machine(PictureCanvas& c, Color32 body, Color32 dark) {
  // Shapes are laid from back to front. The dark body comes first and the coloured one, inset by 3
  // at the sides, 2 at the top and 4 at the bottom, leaves it showing as an outline.
  c.Fill(kNone);
  c.RoundedRect(6, 4, 84, 96, 10, dark);
  c.RoundedRect(9, 6, 81, 92, 9, body);
  c.RoundedRect(20, 16, 70, 46, 6, kGlass);
  c.Ellipse(45, 31, 14, 9, kWhite);
  c.Rect(38, 92, 52, 104, kSteelDark);
  c.RoundedRect(14, 108, 76, 116, 3, kSteel);
  c.Ellipse(24, 70, 6, 6, kYellow);
  c.Ellipse(66, 70, 6, 6, kWhite);
}

// The stand's counter, 220 x 50: a striped wooden board.
void Counter(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 4, 218, 48, 6, kWoodDark);
  c.RoundedRect(4, 2, 216, 44, 6, kWood);
  // Six stripes 14 wide and 34 apart: the first spans 14 to 28, the last 184 to 198, inside the
  // board's 4 to 216. Even ones are white, odd ones red.
  for (int i = 0; i < 6; ++i) c.Rect(14 + i * 34, 14, 28 + i * 34, 38, i % 2 ? kRed : kWhite);
}

// A cup, 44 x 60: a see-through glass with solid sides and a rim; the drink is drawn over it.
void Cup(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(5.5f, 4, 11, 54.5f, 3, kGlassEdge);
  c.Bar(38.5f, 4, 33, 54.5f, 3, kGlassEdge);
  c.Bar(9.5f, 54.5f, 34.5f, 54.5f, 3, kGlassEdge);
  // Two triangles sharing the edge from (7, 6) to (32, 53) make one tapering glass, 30 wide at the
  // top and 20 at the bottom.
  c.Triangle(7, 6, 37, 6, 32, 53, kGlass);
  c.Triangle(7, 6, 12, 53, 32, 53, kGlass);
  c.Rect(3, 2, 41, 6, kWhite);
  c.Bar(12, 12, 14, 44, 2.5f, Color32(255, 255, 255, 200));
}
// The inside of a cup, 44 x 60: the shape the drink fills.
void CupInside(PictureCanvas& c) {
  c.Fill(kNone);
  // The same taper as the glass in Cup(), one pixel in from its sides: 8 to 36 at the top against
  // 7 to 37. Both pictures are 44 x 60 and their nodes share one position, so the drink lines up
  // with the glass; change the two shapes together.
  c.Triangle(8, 7, 36, 7, 31, 52, kWhite);
  c.Triangle(8, 7, 13, 52, 31, 52, kWhite);
}
// A bottle, 34 x 80: a long neck with a cap and a label.
void Bottle(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(4, 26, 30, 78, 6, kGlassEdge);
  c.RoundedRect(12, 6, 22, 30, 3, kGlassEdge);
  c.RoundedRect(11, 0, 23, 8, 2, kRed);
  c.RoundedRect(6, 28, 28, 76, 5, kGlass);
  c.Rect(6, 48, 28, 62, kYellow);
}
void BottleInside(PictureCanvas& c) {
  c.Fill(kNone);
  // Lies inside the glass that Bottle() draws from (6, 28) to (28, 76), and leaves out the neck,
  // so a drink never shows there. It is white because the drink's colour is not part of the
  // picture.
  c.RoundedRect(7, 30, 27, 75, 5, kWhite);
}
// The grill, 160 x 90: a black pan of glowing coals on legs, a grate across its top.
void Grill(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(30, 50, 18, 88, 5, kSteelDark);
  c.Bar(130, 50, 142, 88, 5, kSteelDark);
  c.RoundedRect(8, 20, 152, 56, 14, kCoal);
  // Seven coals with centres from x = 24 to 138, 19 apart, even ones yellow and odd ones ember.
  // They go down before the grate so that its bars cross over them.
  for (int i = 0; i < 7; ++i) c.Ellipse(24 + i * 19, 26, 8, 5, i % 2 ? kEmber : kYellow);
  for (int i = 0; i < 8; ++i) c.Bar(14 + i * 19, 16, 14 + i * 19, 26, 2, kSteel);
  c.Bar(10, 18, 150, 18, 3, kSteel);
}
// A sausage, 60 x 24, its own colours; the grill's look browns it.
void Sausage(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 2, 58, 22, 10, kSausage);
  c.RoundedRect(8, 5, 50, 10, 3, kSausageLight);
}
// A plate, 120 x 40: a flat white dish with a rim.
void Plate(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(60, 24, 58, 14, kGlassEdge);
  c.Ellipse(60, 22, 56, 12, kWhite);
  c.Ellipse(60, 22, 40, 7, Color32(236, 242, 250, 255));
}
// The cover, 110 x 70: a silver dome with a knob.
void Cover(PictureCanvas& c) {
  c.Fill(kNone);
  // The centre sits near the bottom of the 70-high picture and the radius is 56, so the oval would
  // run down to 118. The canvas is left to drop that part, and what remains is a dome.
  c.Ellipse(55, 62, 54, 56, kSteelDark);
  c.Ellipse(55, 62, 51, 53, kSteel);
  c.Rect(2, 60, 108, 66, kSteelDark);
  c.Ellipse(55, 8, 7, 6, kSteelDark);
  c.Ellipse(38, 34, 10, 14, Color32(230, 236, 244, 200));
}
// The cake, 60 x 44: a round cream cake with a cherry.
void Cake(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(4, 14, 56, 42, 6, kPink);
  c.RoundedRect(4, 10, 56, 22, 6, kCream);
  c.Ellipse(30, 8, 6, 6, kRed);
}
// The chocolate tower, 90 x 160: three tiers of running chocolate on a stand.
void Tower(PictureCanvas& c) {
  c.Fill(kNone);
  c.Rect(40, 10, 50, 150, kSteelDark);
  const float widths[] = {22, 32, 42};
  for (int i = 0; i < 3; ++i) {
    // The tiers start at 30, 72 and 114 and are 20 high. The widest spans 3 to 87 of the 90-wide
    // picture, and the lowest ends with its oval at 141, above the stand at 146; a fourth tier
    // would not fit.
    const float y = 30 + i * 42;
    c.Ellipse(45, y, widths[i], 9, kChocolate);
    c.Rect(45 - widths[i], y, 45 + widths[i], y + 20, kChocolate);
    // The lighter oval goes over the lower edge of the block just drawn, which turns its straight
    // cut into a round lip.
    c.Ellipse(45, y + 20, widths[i], 7, kChocolateLight);
  }
  c.Ellipse(45, 16, 10, 8, kChocolateLight);
  c.RoundedRect(14, 146, 76, 158, 4, kSteel);
}
// The cannon, 150 x 110: a red barrel aimed up on two wheels.
void Cannon(PictureCanvas& c) {
  c.Fill(kNone);
  // The slanted barrel is a four-cornered shape made of two triangles that share the edge from
  // (40, 80) to (126, 28). The red pair below repeats it slightly smaller and leaves a dark
  // outline.
  c.Triangle(40, 80, 100, 8, 126, 28, kRedDark);
  c.Triangle(40, 80, 66, 98, 126, 28, kRedDark);
  c.Triangle(44, 78, 100, 12, 122, 30, kRed);
  c.Triangle(44, 78, 66, 94, 122, 30, kRed);
  c.Ellipse(113, 18, 14, 10, kInk);
  // The wheels are drawn after the barrel so that they cover its lower end; both use the same
  // height, so the cannon stands level.
  for (float x : {50.0f, 96.0f}) {
    c.Ellipse(x, 88, 20, 20, kWoodDark);
    c.Ellipse(x, 88, 14, 14, kWood);
    c.Ellipse(x, 88, 4, 4, kWoodDark);
  }
  c.Bar(54, 70, 84, 50, 4, kYellow);
}
// A cannon ball, 40 x 40: a bright star-spangled party ball.
void Ball(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(20, 20, 18, 18, kBlueDark);
  c.Ellipse(20, 20, 16, 16, kBlue);
  c.Ellipse(14, 14, 4, 4, kYellow);
  c.Ellipse(26, 24, 3, 3, kYellow);
  c.Ellipse(13, 26, 2.5f, 2.5f, kWhite);
}
// The dolphin, 110 x 70: a blue dolphin leaping, pale below.
void Dolphin(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(55, 36, 46, 20, kDolphin);
  c.Ellipse(58, 44, 36, 10, kDolphinBelly);
  // The first two triangles are the tail at the left, the third is the back fin and the fourth the
  // snout, so the dolphin faces right.
  c.Triangle(6, 30, 20, 28, 4, 12, kDolphin);
  c.Triangle(6, 30, 20, 36, 2, 50, kDolphin);
  c.Triangle(50, 18, 66, 18, 54, 2, kDolphin);
  c.Triangle(98, 38, 108, 40, 98, 44, kDolphin);
  c.Ellipse(86, 32, 3, 3, kInk);
}
// The dolphin's ice pool, 140 x 40: an oval of blue ice.
void Pool(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(70, 20, 68, 18, Color32(120, 180, 225, 255));
  c.Ellipse(70, 18, 62, 14, kIce);
}
// The rocking toy, 100 x 90: a little wooden horse on rockers.
void Rocker(PictureCanvas& c) {
  c.Fill(kNone);
  // The rocker: a band along the top of an oval, in short straight pieces with round joints (the
  // canvas paints over what is there, so the band cannot be cut out of a filled oval).
  constexpr int kPieces = 10;
  constexpr float kFrom = 0.94f, kTo = 2.2f;  // radians, where the oval runs above the bottom edge
  // With y growing downwards, the band runs from about (80.7, 84.9) over its highest point near
  // (50, 76) to about (19.4, 84.8). Half of the bar's width of 5 is added to that, which still
  // ends above the picture's edge at 90.
  auto x = [](int i) { return 50 + 52 * std::cos(kFrom + (kTo - kFrom) * static_cast<float>(i) / kPieces); };
  auto y = [](int i) { return 122 - 46 * std::sin(kFrom + (kTo - kFrom) * static_cast<float>(i) / kPieces); };
  // Ten pieces have eleven joints, so the loop includes kPieces while the check inside skips the
  // bar that would start at the last joint. The joint's radius of 2.5 is half the bar's width,
  // which hides the corners between bars.
  for (int i = 0; i <= kPieces; ++i) {
    c.Ellipse(x(i), y(i), 2.5f, 2.5f, kWoodDark);
    if (i < kPieces) c.Bar(x(i), y(i), x(i + 1), y(i + 1), 5, kWoodDark);
  }
  c.Bar(30, 58, 26, 80, 5, kWood);
  c.Bar(70, 58, 74, 80, 5, kWood);
  c.RoundedRect(20, 40, 78, 62, 10, kPink);
  c.RoundedRect(66, 14, 88, 46, 8, kPink);
  c.Ellipse(82, 22, 3, 3, kInk);
  c.Bar(64, 16, 60, 44, 5, kYellow);
  c.Bar(20, 46, 8, 60, 4, kYellow);
}

// One row for each picture file: path, size in layout pixels, drawing function and scale. The
// drawing functions hold fixed coordinates for the size given here, so a changed size needs its
// function changed too. The names must match those the templates pass to Texture(); a wrong one
// still compiles and leaves a sprite pointing at a file nobody writes.
std::vector<ContentPictures::Picture> Pictures() {
  return {{Texture("Bu_P005_DrinkMachine01"), 90, 120, [](PictureCanvas& c) { Machine(c, kRed, kRedDark); }, kWorld},
          {Texture("Bu_P005_DrinkMachine02"), 90, 120, [](PictureCanvas& c) { Machine(c, kBlue, kBlueDark); }, kWorld},
          {Texture("Bu_P005_Counter"), 220, 50, Counter, kWorld},
          {Texture("Obj_P005_Cup"), 44, 60, Cup, kWorld},
          {Texture("Obj_P005_CupInside"), 44, 60, CupInside, kWorld},
          {Texture("Obj_P005_Bottle"), 34, 80, Bottle, kWorld},
          {Texture("Obj_P005_BottleInside"), 34, 80, BottleInside, kWorld},
          {Texture("Bu_P005_BBQ"), 160, 90, Grill, kWorld},
          {Texture("Food_P005_Sausage"), 60, 24, Sausage, kWorld},
          {Texture("Bu_P005_Plate"), 120, 40, Plate, kWorld},
          {Texture("Obj_P005_PlateCover"), 110, 70, Cover, kWorld},
          {Texture("Food_P005_ManFood001"), 60, 44, Cake, kWorld},
          {Texture("Bu_P005_ChocolateTower"), 90, 160, Tower, kWorld},
          {Texture("Bu_P005_Cannon"), 150, 110, Cannon, kWorld},
          {Texture("Obj_P005_CannonBall"), 40, 40, Ball, kWorld},
          {Texture("Obj_P005_Dolphin"), 110, 70, Dolphin, kWorld},
          {Texture("Obj_P005_DolphinPool"), 140, 40, Pool, kWorld},
          {Texture("Obj_P005_RockingToy"), 100, 90, Rocker, kWorld}};
}

// ---- effects

std::string Effect(const std::string& name, const Dots& dots) { return Text(Placed(name, At(0, 0), ParticleDots(dots))); }

// Gives the effect as a node to hang below a template, whereas Effect() gives the same thing as
// the text of a file of its own.
json EffectNode(const std::string& name, float x, float y, const Dots& dots) { return Placed(name, At(x, y), ParticleDots(dots)); }

// Loops, and is set not to play when shown, because pouring has to wait for a cup; StandTemplate()
// lists the node's path for the manager instead. Order 30 lies above the cup's glass at 12 and its
// drink at 13.
Dots Pour(Color32 colour) {
  Dots d{colour};
  d.count = 30;
  d.size = 0.05f;
  d.speed = 0.2f;
  d.gravity = 0.6f;
  d.loop = true;
  d.playOnShow = false;
  d.order = 30;
  return d;
}
// Sets neither loop nor playOnShow, so a firework takes the defaults of Dots for both. Files()
// turns it into three files that differ in name and colour.
Dots Firework(Color32 colour) {
  Dots d{colour};
  d.count = 70;
  d.size = 0.16f;
  d.speed = 3.2f;
  d.gravity = 0.15f;
  d.order = 60;
  return d;
}

// ---- templates

json MainSlot(float width, float height, float y, json more = json::array()) {
  // The collider and the main slot belong together in one node, as the slot's touch area. The
  // height y moves the collider's offset and not the node, so children of the node stay where they
  // are.
  json components = json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(width, height)}, {"offset", Vec(0, y)}}}},
                                 SlotOf({{"_isMain", true}})});
  // The list was passed by value, so its entries can be moved out without touching the caller's
  // copy.
  for (json& c : more) components.push_back(std::move(c));
  return components;
}
// An empty node. Components that take a "soundsTF" field name it by this exact word, so a template
// that sets the field must also include this node.
json Sounds() { return Placed("Sounds", At(0, 0), json::array()); }
json Draggable() { return {{"drag", {{"isGiver", true}}}}; }

// The stand: a counter with two machines on it, one shown at a time; a tap on the counter
// switches them. Each machine has its spout, where a cup is held, and its pouring effect.
json StandTemplate() {
  // Three lists grow side by side in the loop: the machine nodes, their names and the paths of
  // their pouring effects. Entry i has to mean the same machine in each of them.
  json machines = json::array(), machineRefs = json::array(), pars = json::array();
  const Color32 drinks[] = {Color32(240, 110, 90, 255), Color32(120, 190, 250, 255)};
  // For each machine the first colour goes to "currentcolor" and the second, paler one to
  // "sufacecolor". The colour of the falling drops comes from the list above, so a new drink needs
  // an entry in both.
  const json colours[][2] = {{Rgba(0.93f, 0.36f, 0.30f, 1), Rgba(1.0f, 0.75f, 0.65f, 1)},
                             {Rgba(0.40f, 0.70f, 0.98f, 1), Rgba(0.85f, 0.95f, 1.0f, 1)}};
  for (int i = 0; i < 2; ++i) {
    const std::string n = "0" + std::to_string(i + 1);
    const std::string name = "DrinkMechine" + n;
    // Holds one object at a time. The slot is a child of its machine, so it moves and hides with
    // it.
    const json spout = Placed("Spout", At(0, -0.35f),
                              json::array({BoxCollider(0.8f, 0.7f), SlotOf({{"_slotTag", 110}, {"_maxObjectCount", 1}})}));
    const json data = {{"type", "DrinkData"},
                       {"fields", {{"currentcolor", colours[i][0]}, {"sufacecolor", colours[i][1]}, {"TopSaturate", 0.4}}}};
    // The machines stand at x = -0.5 and 0.5. The name's number also picks the picture, so machine
    // "01" shows "Bu_P005_DrinkMachine01".
    machines.push_back(Placed(name, At(-0.5f + i * 1.0f, 0.85f),
                              json::array({SpriteOf(Texture("Bu_P005_DrinkMachine" + n), 4), data}),
                              json::array({spout, EffectNode("Pour", 0, -0.18f, Pour(drinks[i]))})));
    // References are paths from the stand's root, such as "DrinkMechine01" and
    // "DrinkMechine01/Pour". They hold as long as the machines stay direct children of the root
    // and keep this spelling.
    machineRefs.push_back(name);
    pars.push_back(name + "/Pour");
  }
  const json manager = {{"type", "DrinkMachineManager"},
                        {"fields", {{"m_slot", "Body"}, {"DrinkMechines", machineRefs}, {"DrinkMechinesPar", pars}}}};
  json children = json::array({Placed("Body", At(0, 0), MainSlot(2.2f, 0.5f, 0)), Sounds()});
  // The nodes are moved out of the list here, after their names were already copied into the
  // manager's fields.
  for (json& m : machines) children.push_back(std::move(m));
  return Placed("Bu_P005_DrinkStand", At(0, 0),
                json::array({SpriteOf(Texture("Bu_P005_Counter"), 3), SandboxObjectOf(ContentParty::kStandPath, "Building"), manager}),
                children);
}

// A cup: its glass and the drink inside it, which fills at a machine or under a bottle.
json CupTemplate(const std::string& name, const std::string& path) {
  // The renderer is spelled out instead of using SpriteOf() because it also needs its own
  // material. Order 13 puts the drink just above the glass at 12.
  const json liquid = Placed("Liquid", At(0, 0), json::array({{{"type", "SpriteRenderer"},
                                                                {"fields", {{"sprite", Texture("Obj_P005_CupInside")},
                                                                            {"sortingOrder", 13},
                                                                            {"sharedMaterials", {kLiquidMaterial}}}}}}));
  // "sp" names the Liquid child below. The inner braces around "Bottle" make a list with one
  // entry, the same word that BottleTemplate() gives its object, so the two have to change
  // together.
  const json cup = {{"type", "CustomActionAfterContactDrinkMachine"},
                    {"fields", {{"sp", "Liquid"}, {"addtime", 2.0}, {"ColorMixtime", 1.0}, {"maxprogress", 1.0},
                                {"startSoundEventName", "P005Party_pour"}, {"stopSoundEventName", "P005Party_pour_Stop"},
                                {"BottlesVariety", {"Bottle"}}}}};
  // The same abilities as a food in FoodTemplate(), with "isLiquid" added to the feeding part.
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}},
                        {"feed", {{"isGiver", true}, {"isLiquid", true}, {"manEat", true}, {"pEat", true}}}};
  // The two cups differ just in the name and path passed in. The path is stored in the object
  // itself as well as being the file's place, so the caller must pass the path it writes to.
  return Placed(name, At(0, 0), json::array({SandboxObjectOf(path, "LiquidCup", configs), cup}),
                json::array({Placed("Main", At(0, 0), MainSlot(0.44f, 0.6f, 0)), liquid,
                             Placed("Glass", At(0, 0), json::array({SpriteOf(Texture("Obj_P005_Cup"), 12)})), Sounds()}));
}

json BottleTemplate() {
  // Built like the cup's drink, with the same orders and material but the bottle's own inside
  // picture.
  const json liquid = Placed("Liquid", At(0, 0), json::array({{{"type", "SpriteRenderer"},
                                                                {"fields", {{"sprite", Texture("Obj_P005_BottleInside")},
                                                                            {"sortingOrder", 13},
                                                                            {"sharedMaterials", {kLiquidMaterial}}}}}}));
  // The same component as on the stand's machines, but here it also names the Liquid node and sets
  // how far it is filled, as the bottle shows its own drink.
  const json data = {{"type", "DrinkData"},
                     {"fields", {{"currentcolor", Rgba(0.55f, 0.85f, 0.35f, 1)}, {"sufacecolor", Rgba(0.85f, 1.0f, 0.7f, 1)},
                                 {"liquid", "Liquid"}, {"MaxProgress", 0.8}, {"UpSize", 0.3}}}};
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  return Placed("Obj_P005_Bottle01", At(0, 0), json::array({SandboxObjectOf(ContentParty::kBottlePath, "Bottle", configs), data}),
                json::array({Placed("Main", At(0, 0), MainSlot(0.34f, 0.8f, 0)), liquid,
                             Placed("Glass", At(0, 0), json::array({SpriteOf(Texture("Obj_P005_Bottle"), 12)}))}));
}

// The grill: food put on its grate browns and burns; smoke rises while something grills.
json GrillTemplate() {
  // Negative gravity makes the smoke rise. It loops and waits to be started, and order 20 keeps it
  // in front of food, which is drawn at 13.
  Dots smoke{Color32(200, 200, 210, 200)};
  smoke.count = 18;
  smoke.size = 0.18f;
  smoke.speed = 0.6f;
  smoke.gravity = -0.15f;
  smoke.loop = true;
  smoke.playOnShow = false;
  smoke.order = 20;
  // Unlike the smoke, the burst does not ask for looping. It also waits to be started, since
  // "OverCookPars" below names it.
  Dots burst{Color32(250, 150, 60, 255)};
  burst.count = 30;
  burst.size = 0.1f;
  burst.speed = 1.6f;
  burst.playOnShow = false;
  // Both fields are lists of child names, with one entry each. They have to match the two effect
  // nodes at the end of this function.
  const json plate = {{"type", "CustomActionAfterPlaceBBQPlate"},
                      {"fields", {{"CookPars", {"Smoke"}}, {"OverCookPars", {"Burst"}}}}};
  // Takes up to three objects, and is a separate slot from the main one in Body, so placing food
  // does not depend on the grill's own touch area.
  const json grate = Placed("Grate", At(0, 0.22f),
                            json::array({BoxCollider(1.4f, 0.3f), SlotOf({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 3}})}));
  return Placed("Bu_P005_BBQ", At(0, 0),
                json::array({SpriteOf(Texture("Bu_P005_BBQ"), -1), SandboxObjectOf(ContentParty::kGrillPath, "Building"), plate}),
                json::array({Placed("Body", At(0, -0.15f), MainSlot(1.5f, 0.5f, 0)), grate, Sounds(),
                             EffectNode("Smoke", 0, 0.35f, smoke), EffectNode("Burst", 0, 0.3f, burst)}));
}

json FoodTemplate(const std::string& name, const std::string& path, const std::string& picture, float w, float h) {
  // Draggable, able to touch other objects, and edible. Name and picture are separate parameters
  // because both sausages share one picture.
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}},
                        {"feed", {{"isGiver", true}, {"manEat", true}, {"pEat", true}}}};
  // Width and height are the picture's size at 100 pixels a unit: the 60 x 24 sausage is passed as
  // 0.6 x 0.24. The picture sits in a child of its own, apart from the touch area.
  return Placed(name, At(0, 0), json::array({SandboxObjectOf(path, "Food", configs)}),
                json::array({Placed("Main", At(0, 0), MainSlot(w, h, 0)),
                             Placed("Look", At(0, 0), json::array({SpriteOf(Texture(picture), 13)}))}));
}

// The covered plate: the cake slot and the cover's slot above it.
json PlateTemplate() {
  // The two fields carry the same words as the slot nodes below, so a renamed node needs its value
  // changed here.
  const json cover = {{"type", "CustomActionAfterPlacePlateCover"},
                      {"fields", {{"ContainerCover", "ContainerCover"}, {"Container", "Container"}}}};
  return Placed("Bu_P005_CoverPlate", At(0, 0),
                json::array({SpriteOf(Texture("Bu_P005_Plate"), 3), SandboxObjectOf(ContentParty::kPlatePath, "Building"), cover}),
                json::array({Placed("Body", At(0, -0.1f), MainSlot(1.2f, 0.3f, 0)),
                             Placed("Container", At(0, 0.15f),
                                    json::array({BoxCollider(0.8f, 0.3f), SlotOf({{"_slotTag", 65}, {"_maxObjectCount", 1}})})),
                             Placed("ContainerCover", At(0, 0.3f),
                                    json::array({BoxCollider(1.0f, 0.3f), SlotOf({{"_slotTag", 65}, {"_maxObjectCount", 1}})}))}));
}

json CoverTemplate() {
  // Order 16 draws the cover over the cake at 13, so a covered cake is hidden behind the dome.
  return Placed("Obj_P005_PlateCover", At(0, 0), json::array({SandboxObjectOf(ContentParty::kCoverPath, "PlateCover", Draggable())}),
                json::array({Placed("Main", At(0, 0), MainSlot(1.0f, 0.6f, 0)),
                             Placed("Look", At(0, 0), json::array({SpriteOf(Texture("Obj_P005_PlateCover"), 16)}))}));
}

json TowerTemplate() {
  // The tower has no slot beside its main one. Body is written out rather than made by MainSlot()
  // because that slot also needs a tag, which MainSlot() does not set.
  const json tower = {{"type", "CustomActionAfterContactChocolateTower"},
                      {"fields", {{"soundEventName", "P005Party_chocolate"}, {"soundsTF", "Sounds"}}}};
  return Placed("Bu_P005_ChocolateTower", At(0, 0),
                json::array({SpriteOf(Texture("Bu_P005_ChocolateTower"), 3), SandboxObjectOf(ContentParty::kTowerPath, "Building"), tower}),
                json::array({Placed("Body", At(0, 0), json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(0.9f, 1.5f)}}}},
                                                                  SlotOf({{"_isMain", true}, {"_slotTag", 110}})})),
                             Sounds()}));
}

// The cannon: a ball put into its barrel is shot up and bursts above it; anything else puffs
// black smoke. Its skeleton data times the cannon's moves.
json CannonTemplate() {
  // Set not to play when shown, since the smoke answers a failed shot and must not appear with the
  // cannon.
  Dots smoke{Color32(60, 60, 66, 220)};
  smoke.count = 26;
  smoke.size = 0.2f;
  smoke.speed = 1.0f;
  smoke.gravity = -0.1f;
  smoke.playOnShow = false;
  // The skeleton's data holds animation names and lengths and no picture. What is seen of the
  // cannon is the sprite on the root node at order 3.
  const json spine = Placed("Spine", At(0, 0),
                            json::array({{{"type", "MeshFilter"}},
                                         {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 4}}}},
                                         {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kCannonSkeleton}}}},
                                         {{"type", "SpineAttachmentSwitchEx"}}}));
  // Paths start at the cannon's root. The skeleton sits below Main, hence "Main/Spine", while the
  // barrel's slot and the smoke are direct children.
  const json cannon = {{"type", "CustomActionAfterPlaceCannon"},
                       {"fields", {{"lightMeshRenderer", "Main/Spine"}, {"m_slot", "Barrel"}, {"skeletonAnimation", "Main/Spine"},
                                   {"BlackSmoke", "BlackSmoke"}, {"soundsTF", "Sounds"},
                                   {"successSoundEventName", "P005Party_cannon_success"},
                                   {"failSoundEventName", "P005Party_cannon_fail"},
                                   {"cannonballSoundEventName", "P005Party_cannonball"},
                                   {"fireworkSoundEventName", "P005Party_firework"}}}};
  // Placed up and to the right, where the barrel in the picture points, and apart from the main
  // slot so that a ball dropped at the muzzle goes into the barrel's slot.
  const json barrel = Placed("Barrel", At(0.35f, 0.35f),
                             json::array({BoxCollider(0.6f, 0.6f), SlotOf({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 2}})}));
  return Placed("Bu_P005_Cannon", At(0, 0),
                json::array({SpriteOf(Texture("Bu_P005_Cannon"), 3), SandboxObjectOf(ContentParty::kCannonPath, "Building"), cannon}),
                json::array({Placed("Main", At(0, 0), MainSlot(1.4f, 0.9f, 0), json::array({spine})), barrel,
                             Placed("BlackSmoke", At(0.5f, 0.5f), json::array(), json::array({EffectNode("Smoke", 0, 0, smoke)})),
                             Placed("FireWorkPos", At(0.4f, 1.5f), json::array()), Sounds()}));
}

json BallTemplate() {
  // Order 13 is above the cannon's 3, so the ball stays visible in front of it. The object's file
  // name ends in "01", which is what picks the first of the fireworks made in Files().
  return Placed("Obj_P005_CannonBall01", At(0, 0), json::array({SandboxObjectOf(ContentParty::kBallPath, "CannonBall", Draggable())}),
                json::array({Placed("Main", At(0, 0), MainSlot(0.4f, 0.4f, 0)),
                             Placed("Look", At(0, 0), json::array({SpriteOf(Texture("Obj_P005_CannonBall"), 13)}))}));
}

// The dolphin leaps from its ice pool every few seconds.
json DolphinTemplate() {
  // The dolphin is a child so that it can move while the pool, drawn on the root, stays in place.
  // Order 5 against the pool's 3 keeps it in front of the ice.
  const json spine = Placed("Spine", At(0, 0.3f),
                            json::array({SpriteOf(Texture("Obj_P005_Dolphin"), 5),
                                         {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kDolphinSkeleton}}}}}));
  const json dolphin = {{"type", "DolphinMove"}, {"fields", {{"DolphinSpine", "Spine"}, {"IdleTime", 4.0}}}};
  return Placed("Obj_P005_Dolphin", At(0, 0),
                json::array({SpriteOf(Texture("Obj_P005_DolphinPool"), 3), SandboxObjectOf(ContentParty::kDolphinPath, "Building"), dolphin}),
                json::array({Placed("Body", At(0, 0), MainSlot(1.4f, 0.4f, 0)), spine}));
}

json RockerTemplate() {
  // "slot" names the node that takes the click, which this template calls Body, although it is a
  // draggable toy like those whose slot node is called Main.
  const json roll = {{"type", "ClickToPlayRoll"},
                     {"fields", {{"slot", "Body"}, {"MaxAngle", 15.0}, {"CanRoll", true},
                                 {"clickSoundEventName", "P005Party_rock"}, {"soundsTF", "Sounds"}}}};
  return Placed("Obj_P005_RockingToy", At(0, 0), json::array({SandboxObjectOf(ContentParty::kRockerPath, "Toy", Draggable()), roll}),
                json::array({Placed("Body", At(0, 0), MainSlot(1.0f, 0.9f, 0)),
                             Placed("Look", At(0, 0), json::array({SpriteOf(Texture("Obj_P005_RockingToy"), 12)})), Sounds()}));
}

// Skeleton data that times the moves: the animations by name and length.
std::string Timing(std::initializer_list<std::pair<const char*, float>> animations) {
  // Starting from an empty array makes an empty list come out as [] and not as null.
  json list = json::array();
  for (auto [name, seconds] : animations) list.push_back({{"name", name}, {"duration", seconds}});
  // Files() passes the names as plain text, so they have to match the names by which the
  // animations are played.
  return Text({{"animations", list}});
}

std::string Material(const std::string& shader, json floats = json::object(), json colors = json::object()) {
  // The shader is written in any case; empty groups are left out of the file. A caller that sets
  // just colours passes an empty object for the numbers, as the two cooked food materials do.
  json m = {{"shader", shader}};
  if (!floats.empty()) m["floats"] = std::move(floats);
  if (!colors.empty()) m["colors"] = std::move(colors);
  return Text(m);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentParty::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  // Each picture gives two files: the image and, under the same path with ".meta" added, its
  // sprite description.
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  // The same path constant is used here and inside the template, so the object's stored path is
  // the place of its file.
  files.push_back({kStandPath, Text(StandTemplate())});
  files.push_back({kCupPaths[0], Text(CupTemplate("Obj_P005_Cup01", kCupPaths[0]))});
  files.push_back({kCupPaths[1], Text(CupTemplate("Obj_P005_Cup02", kCupPaths[1]))});
  files.push_back({kBottlePath, Text(BottleTemplate())});
  files.push_back({kGrillPath, Text(GrillTemplate())});
  // Two objects with their own names and paths that share one picture and one size.
  files.push_back({kSausagePaths[0], Text(FoodTemplate("Food_P005_Sausage01", kSausagePaths[0], "Food_P005_Sausage", 0.6f, 0.24f))});
  files.push_back({kSausagePaths[1], Text(FoodTemplate("Food_P005_Sausage02", kSausagePaths[1], "Food_P005_Sausage", 0.6f, 0.24f))});
  files.push_back({kCakePath, Text(FoodTemplate("Food_P005_ManFood001", kCakePath, "Food_P005_ManFood001", 0.6f, 0.44f))});
  files.push_back({kPlatePath, Text(PlateTemplate())});
  files.push_back({kCoverPath, Text(CoverTemplate())});
  files.push_back({kTowerPath, Text(TowerTemplate())});
  files.push_back({kCannonPath, Text(CannonTemplate())});
  files.push_back({kBallPath, Text(BallTemplate())});
  files.push_back({kDolphinPath, Text(DolphinTemplate())});
  files.push_back({kRockerPath, Text(RockerTemplate())});
  // Lengths are in seconds. These files hold no bones or skins, just the names and durations that
  // Timing() writes.
  files.push_back({kCannonSkeleton, Timing({{"aniOpenIdle", 1.0f}, {"aniClose", 0.4f}, {"aniOpen", 0.4f}, {"aniLaunch", 0.6f},
                                            {"aniNullLaunch", 0.6f}})});
  files.push_back({kDolphinSkeleton, Timing({{"aniIdle", 1.0f}, {"aniJump", 1.2f}})});
  // The looks: the drink, grilling, and chocolate on food.
  files.push_back({kLiquidMaterial, Material("Custom/Liquid2D", {{"_Progress", 0}, {"_TopSaturate", 0.4}, {"_UpSize", 0.233}})});
  // No template here refers to this path or to the two food materials after it, so a changed
  // spelling would not show up as a mismatch in this file.
  files.push_back({"Materials/OverCook/Unlit_Overcooked.mat", Material("Custom/Overcooked", {{"_Progress0", 0}, {"_Progress1", 0}})});
  files.push_back({"Materials/FoodCook/Food_P005_ManFoodCommon.mat",
                   Material("Sprites/Default", json::object(), {{"_Color", {0.55, 0.36, 0.24, 1}}})});
  files.push_back({"Materials/FoodCook/Food_P005_ManFood001.mat",
                   Material("Sprites/Default", json::object(), {{"_Color", {0.62, 0.42, 0.3, 1}}})});
  // The fireworks a ball names by its last two characters, and the stand's switch sparkle.
  const Color32 fireworks[] = {Color32(255, 210, 80, 255), Color32(255, 120, 170, 255), Color32(120, 220, 255, 255)};
  // The index is raised by one for the name, so the first colour goes to "P005_BombFirewok001".
  // The spelling is part of the file's path.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "P005_BombFirewok00" + std::to_string(i + 1);
    files.push_back({"Particles/Prefabs/P005Party/" + name + ".prefab", Effect(name, Firework(fireworks[i]))});
  }
  Dots sparkle{Color32(255, 250, 200, 255)};
  // Sets count, speed and gravity and leaves the size and order at the defaults of Dots. With no
  // gravity the sparkles are not pulled down.
  sparkle.count = 24;
  sparkle.speed = 1.2f;
  sparkle.gravity = 0.0f;
  files.push_back({"Particles/Prefabs/Common/UI/UIObjectIn.prefab", Effect("UIObjectIn", sparkle)});
  return files;
}

// The whole list is built before the first write, so an exception while drawing or building leaves
// no half-written set behind.
bool ContentParty::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // The write stands to the left of "&&" so that it runs even after an earlier one failed. Turned
  // round, the first failure would skip the remaining files; as it is, they are all tried and the
  // result is false if one failed.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
