/*
 * Builds, in memory, the content of the balloon bunch, gifts, cat teaser, slide, podium, seesaw
 * and trampoline: pictures, balloon skeletons, strip meshes and the JSON templates that tie them
 * together. Files() gathers it all as path and bytes pairs, and DrawAll() writes those below the
 * given folder. The parts meet through shared path helpers and through numbers that must agree:
 * pictures are drawn in layout pixels, 100 to a unit with y down, while templates place nodes,
 * boxes and slots in units with y up. A shape moved in a picture therefore needs its template
 * numbers moved too.
 */
#include "tools/content_swing.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"
#include "tools/content_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace TemplateNodes;

constexpr std::string_view kTag = "ContentSwing";
// The pages' pictures: 3 pixels for each pixel of the layout (100 a unit).
constexpr float kWorld = 3.0f;
// The 100 layout pixels of a unit times kWorld. It scales the balloon skeletons back to units, so
// it must change together with kWorld.
constexpr float kPixelsPerUnit = 300.0f;
constexpr const char* kTextures = "Contents/P102Snow/Textures/Objects/";
constexpr const char* kMeshes = "Contents/P102Snow/Meshes/";

constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kInk(60, 60, 80, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
// Most colours come in pairs, the dark one being drawn first or lower as the shaded edge of the
// plain one.
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
constexpr Color32 kRed(232, 76, 84, 255);
constexpr Color32 kRedDark(180, 46, 60, 255);
constexpr Color32 kBlue(80, 150, 230, 255);
constexpr Color32 kBlueDark(50, 100, 180, 255);
constexpr Color32 kYellow(250, 205, 70, 255);
constexpr Color32 kYellowDark(210, 160, 40, 255);
constexpr Color32 kGreen(110, 190, 110, 255);
constexpr Color32 kGreenDark(70, 140, 80, 255);
constexpr Color32 kPurple(170, 110, 210, 255);
constexpr Color32 kGold(250, 205, 80, 255);

// One row drives a whole balloon: its page, skeleton, stick mesh and nodes in the bunch. The name
// goes into file paths and node names, so it must be unique.
struct BalloonLook {
  const char* name;
  Color32 body, shade;
  float x;  // the stick's place in the bunch
  // Used twice, as the length of the stick mesh and as the picture's height above the stick's
  // foot, which keeps the balloon on the tip of its stick.
  float height;
};
const BalloonLook kBalloons[] = {{"Balloon001", kRed, kRedDark, -0.28f, 1.25f},
                                 {"Balloon002", kBlue, kBlueDark, 0.0f, 1.5f},
                                 {"Balloon003", kYellow, kYellowDark, 0.28f, 1.3f}};

std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
// The json type keeps object keys sorted, so the same template gives the same bytes on every run,
// whatever order the fields are written in.
std::string Text(const json& j) { return j.dump(2) + "\n"; }
json Draggable() { return {{"drag", {{"isGiver", true}}}}; }
json Vec3(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
// A slot things can be put on: dolls, pets, animals and toys, whatever their width. `place` adds
// to the slot's place settings.
json PlaceSlot(json more = json::object(), json place = json::object()) {
  // A key in `place` overrides the default of the same name, and other keys are added to it.
  json settings = {{"isLimitWidth", false}};
  settings.update(place);
  json fields = {{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 2}, {"_configs", {{"place", settings}}}};
  // The merge is shallow: a key in `more` replaces the whole default value. The seesaw's
  // _maxObjectCount of 1 replaces the 2 this way, but passing _configs would drop the place
  // settings built above.
  fields.update(more);
  return SlotOf(fields);
}
// Width and height come first, then the offset of the box's centre from its node, all in units.
json Box(float w, float h, float x, float y) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(w, h)}, {"offset", Vec(x, y)}}}};
}
// The main slot of a body that has no sprite of its own; the other templates write out the same
// box and slot pair beside their sprite.
json MainSlot(float w, float h, float y) { return json::array({Box(w, h, 0, y), SlotOf({{"_isMain", true}})}); }

// ---- pictures, in layout pixels

// A balloon, 44 x 54: round with a shine and a knot at the bottom.
void Balloon(PictureCanvas& c, Color32 body, Color32 shade) {
  c.Fill(kNone);
  // The shade is drawn first and the smaller body shifted one pixel up and left, so the rim is
  // uneven: 1 pixel at the left (2 to 3) but 3 at the right (39 to 42), which reads as light from
  // the upper left.
  c.Ellipse(22, 24, 20, 23, shade);
  c.Ellipse(21, 23, 18, 21, body);
  c.Ellipse(14, 14, 5, 7, Color32(255, 255, 255, 150));
  // The knot's tip at y 44 lies inside the shade ellipse, which reaches down to 47, so no gap
  // opens between balloon and knot.
  c.Triangle(17, 49, 27, 49, 22, 44, shade);
}

// A gift box, 40 x 36, with a ribbon and a bow.
void Gift(PictureCanvas& c, Color32 box, Color32 ribbon) {
  c.Fill(kNone);
  c.RoundedRect(3, 10, 37, 35, 3, box);
  c.Rect(17, 10, 23, 35, ribbon);
  c.Rect(3, 16, 37, 21, ribbon);
  // The two loops and the knot come last because they overlap the box's top edge at y 10.
  c.Ellipse(14, 7, 6, 5, ribbon);
  c.Ellipse(26, 7, 6, 5, ribbon);
  c.Ellipse(20, 9, 3, 3, ribbon);
}

// The bunch's weight, 40 x 26: a little pink bag with the sticks' knot.
void Weight(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(4, 6, 36, 25, 8, kPurple);
  c.Ellipse(20, 6, 8, 4, Color32(200, 150, 230, 255));
}

// The cat teaser's wand, 100 x 16, lying on the snow: a striped stick with a handle.
void Wand(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 4, 34, 12, 4, kPurple);
  c.RoundedRect(30, 6, 98, 10, 2, kWood);
  // Five stripes 5 wide, one every 12 pixels: the first covers 40 to 45 and the last 88 to 93, so
  // all stay on the wood, which ends at 98.
  for (int i = 0; i < 5; ++i) c.Rect(40.0f + i * 12, 6, 45.0f + i * 12, 10, kGold);
}

// The slide, 170 x 160: a ladder on the left and a curved red chute down to the right.
void Slide(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(18, 160, 30, 40, 5, kWoodDark);
  c.Bar(46, 160, 48, 40, 5, kWoodDark);
  // Rungs go up from y 150 in steps of 24, the top one at 54, just below the platform that starts
  // at 44.
  for (int i = 0; i < 5; ++i) c.Bar(22, 150.0f - i * 24, 47, 150.0f - i * 24, 3, kWood);
  c.RoundedRect(14, 34, 58, 44, 4, kWood);
  // The chute along the same curve the rides take (in layout pixels, y down).
  auto at = [](float t, float a, float b, float cc, float d) {
    // A cubic Bezier for one coordinate: a and d are its ends, b and cc its control values. It
    // gives exactly a at t 0 and d at t 1.
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * cc + t * t * t * d;
  };
  // The curve is drawn as 40 short bars, each starting where the one before ended, from (40, 38)
  // to (165, 150). SlideTemplate() holds the same four points raised by 8 pixels, so a change of
  // shape here has to be repeated there.
  for (int i = 0; i < 40; ++i) {
    const float t0 = i / 40.0f, t1 = (i + 1) / 40.0f;
    const float x0 = at(t0, 40, 95, 120, 165), y0 = at(t0, 38, 50, 145, 150);
    const float x1 = at(t1, 40, 95, 120, 165), y1 = at(t1, 38, 50, 145, 150);
    // The dark bar is thicker, 4 pixels lower and drawn before the red one, which leaves a shaded
    // edge along the chute's underside.
    c.Bar(x0, y0 + 4, x1, y1 + 4, 12, kRedDark);
    c.Bar(x0, y0, x1, y1, 9, kRed);
  }
}

// The podium, 110 x 50: a gold-rimmed blue block with a star.
void Podium(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(4, 8, 106, 50, 6, kBlueDark);
  // The blue face ends at y 44 and the dark block at 50, so a 6 pixel strip stays visible as the
  // podium's lower edge.
  c.RoundedRect(6, 6, 104, 44, 6, kBlue);
  c.Rect(6, 6, 104, 12, kGold);
  // One triangle pointing up and one pointing down, laid over each other, make a six-pointed star.
  c.Triangle(55, 16, 47, 38, 63, 38, kYellow);
  c.Triangle(55, 42, 45, 24, 65, 24, kYellow);
}

// The seesaw's stand, 40 x 30, and its board, 130 x 14 with a seat at either end.
void SeesawStand(PictureCanvas& c) {
  c.Fill(kNone);
  c.Triangle(20, 2, 2, 30, 38, 30, kGreenDark);
  c.Triangle(20, 6, 6, 28, 34, 28, kGreen);
}
// The seats are centred at x 15 and 115, which is 50 pixels either side of the middle at 65.
// SeesawTemplate() puts the seat slots at -0.5 and 0.5 to match.
void SeesawBoard(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 5, 128, 13, 3, kWood);
  c.RoundedRect(4, 0, 26, 7, 3, kRed);
  c.RoundedRect(104, 0, 126, 7, 3, kRed);
}

// The trampoline, 120 x 40: a dark stretched mat on a blue ring with little legs.
void Trampoline(PictureCanvas& c) {
  c.Fill(kNone);
  // The legs start at y 22 to 24, inside the ring's ellipse, and are drawn first so that the ring
  // hides their upper ends.
  c.Bar(16, 22, 10, 40, 5, kBlueDark);
  c.Bar(104, 22, 110, 40, 5, kBlueDark);
  c.Bar(60, 24, 60, 40, 5, kBlueDark);
  c.Ellipse(60, 16, 58, 14, kBlue);
  c.Ellipse(60, 15, 50, 10, kInk);
}

// Each entry gives the path, the layout size, the drawing function and the scale, so the 40 x 26
// weight becomes 120 x 78 pixels. The balloons are left out because Files() draws them as skeleton
// pages, which get no sprite list.
std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> pictures = {
      {Texture("Obj_P005_BalloonWeight"), 40, 26, Weight, kWorld},
      {Texture("Obj_P005_Gift001"), 40, 36, [](PictureCanvas& c) { Gift(c, kRed, kGold); }, kWorld},
      {Texture("Obj_P005_Gift002"), 40, 36, [](PictureCanvas& c) { Gift(c, kGreen, kWhite); }, kWorld},
      {Texture("Obj_P006_CatTeaser"), 100, 16, Wand, kWorld},
      {Texture("Obj_P006_Slide"), 170, 160, Slide, kWorld},
      {Texture("Obj_P006_Podium"), 110, 50, Podium, kWorld},
      {Texture("Obj_P006_SeesawStand"), 40, 30, SeesawStand, kWorld},
      {Texture("Obj_P006_SeesawBoard"), 130, 14, SeesawBoard, kWorld},
      {Texture("Obj_P006_Trampoline"), 120, 40, Trampoline, kWorld}};
  return pictures;
}

// ---- the balloons' skeletons: the balloon on its bone; "aniClick" puffs it up before it pops

std::string BalloonPage(const BalloonLook& b) { return std::string("Spines/Balloon/") + b.name + ".png"; }
std::string BalloonSkeletonPath(const BalloonLook& b) { return std::string("Spines/Balloon/") + b.name + "_SkeletonData.asset"; }

// Returns one asset with the skeleton and its atlas inside. Names link the parts: the slot
// "balloon" hangs on the bone "balloon" and shows the attachment "balloon", which is found as a
// region of the same name in the atlas.
std::string BalloonSkeleton(const BalloonLook& b) {
  // Must equal the size of the page Files() draws, 44 x 3 by 54 x 3, since the one region covers
  // the whole page.
  constexpr int w = 132, h = 162;  // the 44 x 54 balloon at 3 pixels a layout pixel
  const json atlas = {{"pages", json::array({{{"name", std::string(b.name) + ".png"}, {"texture", BalloonPage(b)}, {"width", w}, {"height", h}}})},
                      {"regions", json::array({{{"name", "balloon"}, {"page", std::string(b.name) + ".png"}, {"x", 0}, {"y", 0},
                                                {"width", w}, {"height", h}}})}};
  // The region is centred 81 pixels above the bone, half its height, so the bone sits at the knot.
  // The balloon thus stands on the tip of its stick, and aniClick's scaling swells it upwards from
  // there.
  const json region = {{"width", w}, {"height", h}, {"y", h / 2}};
  // Both animations key only the balloon bone's scale. aniIdle holds it at 1 for a second;
  // aniClick grows it to 1.45 x 1.4 within 0.3 seconds and has no key that brings it back.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "balloon"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "balloon"}, {"bone", "balloon"}, {"attachment", "balloon"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"balloon", {{"balloon", region}}}}}}})},
      {"animations",
       {{"aniIdle", {{"bones", {{"balloon", {{"scale", json::array({{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 1}, {"x", 1}, {"y", 1}}})}}}}}}},
        {"aniClick",
         {{"bones", {{"balloon", {{"scale", json::array({{{"time", 0}, {"x", 1}, {"y", 1}},
                                                         {{"time", 0.15}, {"x", 1.25}, {"y", 1.2}},
                                                         {{"time", 0.3}, {"x", 1.45}, {"y", 1.4}}})}}}}}}}}}};
  // Turns skeleton pixels into units: 162 pixels of height become 0.54.
  const json asset = {{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kPixelsPerUnit}};
  return asset.dump(2) + "\n";
}

// ---- meshes: strips whose vertices run down the left side from the top and back up the right,
// so that the first and the last vertex are the two top corners

std::string Strip(const std::string& name, bool alongX, float length, float width, float endWidth, Color32 colour,
                  Color32 endColour) {
  // The 11 rows give 22 vertices and 10 quads, enough joints for a strip to bend smoothly along
  // its length.
  constexpr int kRows = 11;
  engine::Mesh mesh;
  mesh.SetName(name);
  std::vector<engine::Vector3> v(2 * kRows);
  std::vector<engine::Vector2> uv(2 * kRows);
  std::vector<engine::Color> colours(2 * kRows);
  for (int i = 0; i < kRows; ++i) {
    const float share = static_cast<float>(i) / (kRows - 1);  // 0 at the far end, 1 at the bottom point
    // The bottom point lies at the node's origin, which agrees with the bottomLocalPos of zero in
    // the stick templates; the far end lies at `length`.
    const float along = length * (1 - share);
    // A share below 0.25 means rows 0, 1 and 2 (0, 0.1 and 0.2), so these three take the end's
    // width and colour. Between rows 2 and 3 both blend into those of the rest.
    const float half = (share < 0.25f ? endWidth : width) / 2;
    // With 11 rows, row 0 uses vertices 0 and 21 and row 10 uses 10 and 11. That is the order down
    // one side and up the other, so the indices must keep this form if kRows changes.
    const size_t left = static_cast<size_t>(i), right = static_cast<size_t>(2 * kRows - 1 - i);
    // Along x the left side is the upper one, which keeps the triangles turning the same way as in
    // an upright strip.
    v[left] = alongX ? engine::Vector3(along, half, 0) : engine::Vector3(-half, along, 0);
    v[right] = alongX ? engine::Vector3(along, -half, 0) : engine::Vector3(half, along, 0);
    uv[left] = {0, 1 - share};
    uv[right] = {1, 1 - share};
    const Color32 c = share < 0.25f ? endColour : colour;
    colours[left] = colours[right] = engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
  }
  std::vector<int> triangles;
  for (int i = 0; i + 1 < kRows; ++i) {
    // The quad between two rows, split along the diagonal from l0 to r1: for row 0 the triangles
    // are 0, 1, 20 and 20, 21, 0, both counterclockwise.
    const int l0 = i, l1 = i + 1, r0 = 2 * kRows - 1 - i, r1 = 2 * kRows - 2 - i;
    triangles.insert(triangles.end(), {l0, l1, r1, r1, r0, l0});
  }
  mesh.SetVertices(std::move(v));
  mesh.SetUV(std::move(uv));
  mesh.SetColors(std::move(colours));
  mesh.SetTriangles(std::move(triangles));
  return engine::MeshFile::Encode(mesh);
}
// Both the mesh file and the Stick node's sharedMesh take their path from here, so the two cannot
// drift apart.
std::string StickMesh(const BalloonLook& b) { return std::string(kMeshes) + "BalloonStick_" + b.name + ".mesh"; }
std::string StringMesh() { return std::string(kMeshes) + "CatTeaserString.mesh"; }

// ---- templates

json Skeleton(const std::string& dataPath, int order) {
  return json::array({{{"type", "MeshFilter"}},
                      {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", order}}}},
                      {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", dataPath}}}}});
}

// The draw order stacks the bunch: sticks at 12, balloons over their tips at 13, and the weight at
// 14 over the sticks' lower ends.
json BunchTemplate() {
  json children = json::array({Placed("Weight", At(0, 0.13f), json::array({SpriteOf(Texture("Obj_P005_BalloonWeight"), 14)})),
                               // What the container holds is drawn only inside a mask, and there is none: the
                               // gifts stay hidden until a pop drops them.
                               Placed("GiftContainer", At(0, 0.2f),
                                      json::array({Box(0.4f, 0.4f, 0, 0),
                                                   PlaceSlot(json::object(), {{"maskInteraction", 1}})}))});
  // Collects the paths of the sticks in the order of kBalloons, for the drag action on the root,
  // which therefore can be built only after the loop.
  json sticks = json::array();
  for (const BalloonLook& b : kBalloons) {
    // Component fields name nodes by their path from the template's root, so renaming Body or a
    // balloon's node means changing these paths as well.
    const std::string at = std::string("Body/") + b.name;
    const json stick = Placed("Stick", At(0, 0.2f),
                              json::array({{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", StickMesh(b)}}}},
                                           {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 12}}}},
                                           {{"type", "HardStick"},
                                            {"fields", {{"meshFilter", at + "/Stick"}, {"meshRenderer", at + "/Stick"},
                                                        {"children", json::array({at + "/Picture"})}, {"rotateSpeed", 3.0},
                                                        {"revertSpeed", 1.5}, {"bottomLocalPos", Vec3(0, 0)}}}}}));
    // The gift of a popped balloon drops from its first child: below the ground line the pop lifts
    // it by a unit, which puts it on the snow beside the weight, clear of the bunch's own slots.
    const json picture = Placed("Picture", At(0, 0.2f + b.height), Skeleton(BalloonSkeletonPath(b), 13));
    // The box follows the drawn balloon: for Balloon001 its centre is at 0.46 + 1.25 = 1.71,
    // against 1.72 for the picture. GiftDrop must stay first among the children, as the gift is
    // dropped from the first one.
    children.push_back(Placed(b.name, At(b.x, 0),
                              json::array({Box(0.42f, 0.52f, 0, 0.46f + b.height), SlotOf(),
                                           {{"type", "ClickSlotBalloon"}, {"fields", {{"CA", ""}, {"ske", at + "/Picture"}}}}}),
                              json::array({Placed("GiftDrop", At(-0.45f, -0.6f), json::array()), picture, stick})));
    sticks.push_back(at + "/Stick");
  }
  // The body's main box reaches from -0.05 to 1.05, while the lowest balloon's box starts at 1.45,
  // so the two never overlap.
  return Placed("Obj_P005_Balloons", At(0, 0),
                json::array({SandboxObjectOf(ContentSwing::kBunchPath, "Toy", Draggable()),
                             {{"type", "CustomActionAfterDragBalloon"}, {"fields", {{"Sticks", sticks}}}}}),
                json::array({Placed("Body", At(0, 0), MainSlot(0.7f, 1.1f, 0.5f), children)}));
}

// `i` counts from 0 and the names from 1: index 0 pairs the first of kGiftPaths with
// Obj_P005_Gift001, whose picture must exist in Pictures(). The body stands at half the picture's
// height of 0.36, so the gift rests on the template's origin; the buildings below do the same.
json GiftTemplate(int i) {
  const std::string name = "Obj_P005_Gift00" + std::to_string(i + 1);
  return Placed(name, At(0, 0), json::array({SandboxObjectOf(ContentSwing::kGiftPaths[i], "Toy", Draggable())}),
                json::array({Placed("Body", At(0, 0.18f),
                                    json::array({Box(0.4f, 0.36f, 0, 0), SlotOf({{"_isMain", true}}),
                                                 SpriteOf(Texture(name), 12)}))}));
}

json TeaserTemplate() {
  // The string starts at the wand's tip: the wood ends at pixel 98 of 100, and (98 - 50) / 100 =
  // 0.48 from the centre. Its mesh runs along x, so it continues the wand to the right.
  const json string = Placed("String", At(0.48f, 0.02f),
                             json::array({{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", StringMesh()}}}},
                                          {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 12}}}},
                                          {{"type", "SoftStick"},
                                           {"fields", {{"meshFilter", "Body/String"}, {"meshRenderer", "Body/String"},
                                                       {"bottomLocalPos", Vec3(0, 0)}}}}}));
  return Placed("Obj_P006_CatTeaser", At(0, 0),
                json::array({SandboxObjectOf(ContentSwing::kTeaserPath, "Toy", Draggable()),
                             {{"type", "CustumActionAfterDragCatTeaser"}, {"fields", {{"softStickObj", "Body/String"}}}}}),
                json::array({Placed("Body", At(0, 0.08f),
                                    json::array({Box(1.0f, 0.3f, 0, 0), SlotOf({{"_isMain", true}}),
                                                 SpriteOf(Texture("Obj_P006_CatTeaser"), 12)}),
                                    json::array({string}))}));
}

// The chute's curve in the slide's own space, matching its picture (170 x 160, centred at
// (0, 0.8)): from the top of the ladder down to the chute's end by the snow.
json SlideTemplate() {
  // Turns picture pixels into units, with y flipped. StartPoint at (40, 30) becomes (-0.45, 1.3)
  // and EndPoint at (165, 142) becomes (0.8, 0.18). The points lie 8 pixels above the drawn curve,
  // so the ride runs 0.08 units above the chute's middle line.
  auto point = [](const char* name, float px, float py) { return Placed(name, At((px - 85) / 100, 0.8f - (py - 80) / 100), json::array()); };
  // The slot shares the slide's frame; a rider is put where it was let go within the box at the
  // top of the ladder.
  const json chute = Placed("Chute", At(0, 0), json::array({Box(0.6f, 0.5f, -0.4f, 1.35f), PlaceSlot({{"_placeCollider", "Chute"}})}));
  // The chute's box spans -0.7 to -0.1 across and 1.1 to 1.6 up, which takes in StartPoint. The
  // four points are empty nodes directly under the root, so the action finds them by name alone.
  return Placed("Obj_P006_Slide", At(0, 0),
                json::array({SandboxObjectOf(ContentSwing::kSlidePath, "Building"),
                             {{"type", "CustomActionAfterPlaceSlider"},
                              {"fields", {{"curMoveCheckDuration", 1}, {"totalDuration", 1.5}, {"startPoint", "StartPoint"},
                                          {"controlPoint", "ControlPoint"}, {"controlPoint2", "ControlPoint2"}, {"endPoint", "EndPoint"},
                                          {"playSound", true}, {"playParticle", true}}}}}),
                json::array({Placed("Body", At(0, 0.8f), json::array({Box(1.7f, 1.6f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Texture("Obj_P006_Slide"), 4)})),
                             chute, point("StartPoint", 40, 30), point("ControlPoint", 95, 42), point("ControlPoint2", 120, 137),
                             point("EndPoint", 165, 142)}));
}

// The Top node stands at 0.5, the full height of the picture, and its box reaches from 0.45 to
// 0.75, around the podium's upper edge. Its slot keeps PlaceSlot()'s limit of two things.
json PodiumTemplate() {
  return Placed("Obj_P006_Podium", At(0, 0),
                json::array({SandboxObjectOf(ContentSwing::kPodiumPath, "Building"), {{"type", "CustomActionAfterPlacePodium"}}}),
                json::array({Placed("Body", At(0, 0.25f), json::array({Box(1.1f, 0.5f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                         SpriteOf(Texture("Obj_P006_Podium"), 4)})),
                             Placed("Top", At(0, 0.5f), json::array({Box(1.0f, 0.3f, 0, 0.1f), PlaceSlot()}))}));
}

// The board is split in two nodes at the same point: BoardGraph has the picture and Board the seat
// slots. Both are handed to the action and must keep the same position, or seats and picture come
// apart. The labels hang under the root, so they do not turn with either node.
json SeesawTemplate() {
  auto label = [](const char* name, float x) {
    return Placed(name, At(x, 0.6f), json::array({{{"type", "TextMesh"}, {"fields", {{"text", "0"}, {"fontSize", 0.2}, {"sortingOrder", 20}}}}}));
  };
  // Seat positions are relative to Board, so they end up at 0.36 above the ground. Each seat holds
  // one thing, and the boxes leave a gap from -0.3 to 0.3 between the sides.
  const json seats = json::array({Placed("Left", At(-0.5f, 0.06f), json::array({Box(0.4f, 0.4f, 0, 0.15f), PlaceSlot({{"_maxObjectCount", 1}})})),
                                  Placed("Right", At(0.5f, 0.06f), json::array({Box(0.4f, 0.4f, 0, 0.15f), PlaceSlot({{"_maxObjectCount", 1}})}))});
  return Placed("Obj_P006_Seesaw", At(0, 0),
                json::array({SandboxObjectOf(ContentSwing::kSeesawPath, "Building"),
                             {{"type", "CustomActionAfterPlaceSeesaw"},
                              {"fields", {{"slopeAngle", 15}, {"animationDuration", 0.5}, {"board", "Board"}, {"boardGraph", "BoardGraph"},
                                          {"leftSlot", "Board/Left"}, {"rightSlot", "Board/Right"}, {"leftText", "LeftText"},
                                          {"rightText", "RightText"}}}}}),
                json::array({Placed("Body", At(0, 0.15f), json::array({Box(1.3f, 0.3f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                         SpriteOf(Texture("Obj_P006_SeesawStand"), 4)})),
                             Placed("BoardGraph", At(0, 0.3f), json::array({SpriteOf(Texture("Obj_P006_SeesawBoard"), 5)})),
                             Placed("Board", At(0, 0.3f), json::array(), seats), label("LeftText", -0.5f), label("RightText", 0.5f)}));
}

// The bed's slot is a node apart from the body, with its box from 0.31 to 0.61 up, so that things
// are put at the mat rather than at the body's centre. The body alone carries the main slot.
json TrampolineTemplate() {
  return Placed("Obj_P006_Trampoline", At(0, 0),
                json::array({SandboxObjectOf(ContentSwing::kTrampolinePath, "Building"),
                             {{"type", "CustomActionAfterPlaceTrampoline"}, {"fields", {{"delta", 0.6}, {"duration", 0.8}}}}}),
                json::array({Placed("Body", At(0, 0.2f), json::array({Box(1.2f, 0.4f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Texture("Obj_P006_Trampoline"), 4)})),
                             Placed("Bed", At(0, 0.36f), json::array({Box(1.0f, 0.3f, 0, 0.1f), PlaceSlot()})),
                             Placed("Sounds", At(0, 0.3f), json::array())}));
}

// Little stars streaming behind a rider on the chute.
json SliderParticle() {
  // Unlike the toys and buildings, this template has no sandbox object and no slot; its root holds
  // just the particle components.
  Dots dots;
  dots.colour = Color32(255, 230, 120, 255);
  dots.count = 30;
  dots.size = 0.06f;
  dots.speed = 0.4f;
  dots.gravity = 0.1f;
  dots.loop = true;
  return Placed("NpcSlider", At(0, 0), ParticleDots(dots));
}

}  // namespace

// Nothing is written here, so the result can be used without touching the disk. Paths are relative
// to the content folder.
std::vector<std::pair<std::string, std::string>> ContentSwing::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    // The sprite list lies beside its picture, under the same path with ".meta" added.
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  for (const BalloonLook& b : kBalloons) {
    // The lambda below captures this copy by value, so the drawing function holds no reference to
    // the loop's row.
    const BalloonLook look = b;
    files.push_back({BalloonPage(b), ContentPictures::Draw({BalloonPage(b), 44, 54,
                                                            [look](PictureCanvas& c) { Balloon(c, look.body, look.shade); }, kWorld})});
    files.push_back({BalloonSkeletonPath(b), BalloonSkeleton(b)});
    // Both widths and both colours are the same, so a stick is even from end to end, unlike the
    // teaser's string.
    files.push_back({StickMesh(b), Strip(std::string("stick of ") + b.name, false, b.height, 0.035f, 0.035f,
                                         Color32(250, 250, 252, 255), Color32(250, 250, 252, 255))});
  }
  // The string is 0.025 wide and pink, and its far rows widen to 0.09 in purple, like a tassel.
  files.push_back({StringMesh(), Strip("cat teaser string", true, 0.8f, 0.025f, 0.09f, Color32(240, 130, 170, 255), kPurple)});
  files.push_back({kBunchPath, Text(BunchTemplate())});
  // The count must match the entries of kGiftPaths and the gift pictures in Pictures().
  for (int i = 0; i < 2; ++i) files.push_back({kGiftPaths[i], Text(GiftTemplate(i))});
  files.push_back({kTeaserPath, Text(TeaserTemplate())});
  files.push_back({kSlidePath, Text(SlideTemplate())});
  files.push_back({kPodiumPath, Text(PodiumTemplate())});
  files.push_back({kSeesawPath, Text(SeesawTemplate())});
  files.push_back({kTrampolinePath, Text(TrampolineTemplate())});
  files.push_back({kSliderParticlePath, Text(SliderParticle())});
  return files;
}

bool ContentSwing::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before `&& ok` on purpose: the other way round, the first failure would
  // short-circuit the rest. As it is, every file is tried and the result is true only if all were
  // written.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
