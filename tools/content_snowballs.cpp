#include "tools/content_snowballs.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentSnowballs";
constexpr const char* kTextures = "Contents/P102Snow/Textures/Objects/";
// The pages' pictures: 3 pixels a drawing unit, 100 drawing units a world unit.
constexpr float kScale = 3.0f;
constexpr const char* kSizeNames[4] = {"S", "M", "L", "XL"};

const Color32 kClear(0, 0, 0, 0);
const Color32 kSnow(250, 252, 255, 255);
const Color32 kSnowShade(176, 198, 226, 255);
const Color32 kBark(120, 78, 45, 255);
const Color32 kIce(205, 235, 250, 255);
const Color32 kWater(60, 120, 185, 255);

std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string BallPicture(int size) { return Texture(std::string("Obj_P102_Snowball_") + kSizeNames[size]); }
std::string CubePath(int n) { return "Contents/P102Snow/Prefabs/Object/IceCube_P102_00" + std::to_string(n) + ".prefab"; }
std::string CubePicture(int n) { return Texture("Obj_P102_IceCube_00" + std::to_string(n)); }
int Units(float world) { return static_cast<int>(std::lround(world * 100.0f)); }

// ---- Pictures -------------------------------------------------------------------------------------

// A snow disc with a shaded rim and a few packed lumps, so that it is seen to roll.
void SnowDisc(PictureCanvas& c, float d) {
  c.Fill(kClear);
  const float r = d / 2;
  c.Ellipse(r, r, r - 0.5f, r - 0.5f, kSnowShade);
  c.Ellipse(r - 0.06f * d, r - 0.06f * d, r * 0.86f, r * 0.86f, kSnow);
  const Color32 lump(226, 236, 248, 255);
  for (const auto& [x, y, s] : {std::tuple{0.3f, 0.35f, 0.09f}, {0.62f, 0.28f, 0.07f}, {0.55f, 0.66f, 0.1f}, {0.3f, 0.7f, 0.06f}})
    c.Ellipse(x * d, y * d, s * d, s * d * 0.8f, lump);
}

// A twig reaching left from its right end, with two small twigs at its tip, 40 x 14.
void TwigLeft(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(38, 9, 4, 6, 3, kBark);
  c.Bar(10, 6, 2, 1, 2, kBark);
  c.Bar(12, 7, 3, 12, 2, kBark);
}

void TwigRight(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(2, 9, 36, 6, 3, kBark);
  c.Bar(30, 6, 38, 1, 2, kBark);
  c.Bar(28, 7, 37, 12, 2, kBark);
}

// A hand broom, 18 x 50: a wooden handle and straw bristles bound with a red band.
void Broom(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(7, 1, 11, 32, 2, Color32(165, 110, 60, 255));
  c.Triangle(9, 30, 1, 49, 17, 49, Color32(230, 190, 90, 255));
  c.Rect(4, 31, 14, 35, Color32(210, 60, 60, 255));
  for (float x : {5.0f, 9.0f, 13.0f}) c.Bar(9, 36, x, 48, 0.8f, Color32(200, 155, 60, 255));
}

// The ice hole, 150 x 56: a rim of ice around dark water, lighter at its far edge.
void IceHole(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(75, 28, 74, 27, kSnowShade);
  c.Ellipse(75, 27, 70, 24, kIce);
  c.Ellipse(75, 29, 62, 19, kWater);
  c.Ellipse(75, 25, 56, 13, Color32(85, 150, 205, 255));
  c.Ellipse(52, 22, 14, 3, Color32(150, 200, 235, 255));
}

// The mask over the hole's water: the water's own ellipse and everything below it, 124 x 240.
void WaterMask(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(62, 19, 61, 18, kSnow);
  c.Rect(1, 19, 123, 239, kSnow);
}

// An ice cube: a clear block with a lighter top face and two shines.
void Cube(PictureCanvas& c, float side) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, side - 1, side - 1, side * 0.12f, Color32(170, 220, 245, 235));
  c.RoundedRect(side * 0.08f, side * 0.06f, side * 0.92f, side * 0.3f, side * 0.08f, Color32(215, 240, 252, 240));
  c.Bar(side * 0.2f, side * 0.45f, side * 0.32f, side * 0.75f, side * 0.05f, Color32(245, 252, 255, 255));
  c.Bar(side * 0.38f, side * 0.5f, side * 0.44f, side * 0.65f, side * 0.04f, Color32(245, 252, 255, 255));
}

// The ring of water around a floating thing: 100 x 24, light and half clear.
void WaveRing(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(50, 12, 49, 11, Color32(200, 230, 250, 200));
  c.Ellipse(50, 12, 40, 7, Color32(90, 150, 205, 230));
}

const std::vector<ContentPictures::Picture>& Pictures() {
  static const std::vector<ContentPictures::Picture> pictures = [] {
    std::vector<ContentPictures::Picture> all;
    for (int i = 0; i < 4; ++i) {
      const int d = 2 * Units(ContentSnowballs::kRadius[i]);
      all.push_back({BallPicture(i), d, d, [d](PictureCanvas& c) { SnowDisc(c, static_cast<float>(d)); }, kScale});
    }
    all.push_back({Texture("Obj_P102_TwigL"), 40, 14, TwigLeft, kScale});
    all.push_back({Texture("Obj_P102_TwigR"), 40, 14, TwigRight, kScale});
    all.push_back({Texture("Obj_P102_Broom"), 18, 50, Broom, kScale});
    all.push_back({Texture("Obj_P102_IceHole"), 150, 56, IceHole, kScale});
    all.push_back({Texture("Obj_P102_IceHole_Mask"), Units(ContentSnowballs::kMaskWidth), Units(ContentSnowballs::kMaskHeight),
                   WaterMask, kScale});
    for (int n = 1; n <= 3; ++n) {
      const int side = Units(ContentSnowballs::kCubeSide[n - 1]);
      all.push_back({CubePicture(n), side, side, [side](PictureCanvas& c) { Cube(c, static_cast<float>(side)); }, kScale});
    }
    all.push_back({"Contents/Common/Textures/Pool/WaterWave.png", 100, 24, WaveRing, kScale});
    return all;
  }();
  return pictures;
}

// ---- Template pieces ------------------------------------------------------------------------------

json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }

json Box(float width, float height) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", width}, {"y", height}}}}}};
}

json Circle(float radius) { return {{"type", "CircleCollider2D"}, {"fields", {{"radius", radius}}}}; }

json Slot(int tag, int type, int count, bool main = false) {
  json fields = {{"_slotTag", tag}, {"_slotType", type}, {"_maxObjectCount", count}};
  if (main) fields["_isMain"] = true;
  return {{"type", "SandboxSlot"}, {"fields", fields}};
}

json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}

json Node(const std::string& name, json position, json components, json children = json::array(), bool active = true) {
  json node = {{"name", name}, {"transform", {{"localPosition", position}}}, {"components", components}, {"children", children}};
  if (!active) node["active"] = false;
  return node;
}

json Object(const std::string& variety, const std::string& path, json configs) {
  json fields = {{"_variety", variety}, {"_path", path}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}

json Draggable() { return {{"drag", {{"isGiver", true}}}}; }

std::string Dump(const json& doc) { return doc.dump(2) + "\n"; }

// A burst of round dots of one colour; `loop` keeps it coming while it plays.
json Dots(const std::string& name, json position, Color32 colour, int count, float size, float speed, float gravity,
          bool loop) {
  const json tint = {{"r", colour.r / 255.0}, {"g", colour.g / 255.0}, {"b", colour.b / 255.0}, {"a", colour.a / 255.0}};
  json faded = tint;
  faded["a"] = 0;
  const json main = {{"duration", loop ? 1.0 : 0.3},
                     {"loop", loop},
                     {"startLifetime", {{"mode", 3}, {"constantMin", 0.35}, {"constantMax", 0.6}}},
                     {"startSpeed", {{"mode", 3}, {"constantMin", speed * 0.5}, {"constantMax", speed}}},
                     {"startSize", {{"mode", 3}, {"constantMin", size * 0.5}, {"constantMax", size}}},
                     {"startColor", tint},
                     {"gravityModifier", gravity},
                     {"maxParticles", count},
                     {"simulationSpace", 1},
                     {"playOnAwake", !loop}};
  return Node(name, position,
              json::array({{{"type", "ParticleSystem"},
                            {"fields",
                             {{"main", main},
                              {"emission", {{"enabled", true}, {"rateOverTime", count * 3}}},
                              {"shape", {{"enabled", true}, {"shapeType", 1}, {"position", Vec(0, 0)}, {"radius", 0.1}}},
                              {"colorOverLifetime", {{"enabled", true}, {"startColor", tint}, {"endColor", faded}}}}}},
                           {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 40}}}}}));
}

// An effect of a few dot bursts under one root.
std::string Effect(const std::string& name, json children) { return Dump(Node(name, Vec(0, 0), json::array(), std::move(children))); }

// ---- Snowball -------------------------------------------------------------------------------------

// One size: its circle, its rolling drawing, the top place for a smaller ball and the two arm
// places. The places carry the size in their names, so that every place of the ball has a name
// of its own.
json SizeNode(int size, bool shown) {
  const float r = ContentSnowballs::kRadius[size];
  const std::string tag = kSizeNames[size];
  json places = json::array({Node("Sprite", Vec(0, 0), json::array({Sprite(BallPicture(size), 10)}))});
  // The places are a little larger than a finger's slip, so that a ball or twig let go near one
  // goes onto it. A place takes nothing wider than itself: the top is as wide as the ball, so
  // that the next smaller ball fits on it, and a hand holds a twig or broom wider than itself.
  for (const auto& [name, x, y, w, h] : {std::tuple{"Head_", 0.0f, r * 0.85f, std::max(0.3f, 2.0f * r), 0.24f},
                                         {"Hand_L_", -r * 0.8f, r * 0.3f, 0.2f, 0.2f},
                                         {"Hand_R_", r * 0.8f, r * 0.3f, 0.2f, 0.2f}}) {
    json slot = Slot(65, 0, 1);
    if (std::string(name) != "Head_") slot["fields"]["_configs"] = {{"place", {{"isLimitWidth", false}}}};
    places.push_back(Node(name + tag, Vec(x, y), json::array({Box(w, h), slot})));
  }
  return Node("Size_" + tag, Vec(0, r), json::array({Circle(r)}), places, shown);
}

std::string BallTemplate(const std::string& name, const std::string& path, int shown) {
  json sizes = json::array();
  for (int i = 0; i < 4; ++i) sizes.push_back(SizeNode(i, i == shown));
  const float r = ContentSnowballs::kRadius[shown];
  const json spray = Node("Spray", Vec(0, 0.02f), json::array(),
                          json::array({Dots("Flakes", Vec(0, 0), kSnow, 24, 0.06f, 0.6f, 0.3f, true)}));
  const json ball = Node(name, Vec(0, 0),
                         json::array({Object("Snowball", path, Draggable()),
                                      {{"type", "SnowballCustomAction"},
                                       {"fields", {{"size", shown}, {"maxDragTime", 1.5}, {"dragParticleGO", "Spray"},
                                                   {"snowballDragSound", "P102_SnowRoll"}}}}}),
                         json::array({Node("Main", Vec(0, 0), json::array({Circle(r), Slot(0, 0, 0, true)}), sizes), spray}));
  return Dump(ball);
}

// ---- Twigs and broom ------------------------------------------------------------------------------

// A twig hangs from its place point, the end that goes into the snowman.
std::string TwigTemplate(const std::string& name, const std::string& variety, const char* path, float pointX) {
  const json twig = Node(name, Vec(0, 0), json::array({Object(variety, path, Draggable())}),
                         json::array({Node("Body", Vec(0, 0), json::array({Box(0.4f, 0.14f), Slot(0, 0, 0, true)}),
                                           json::array({Node("Sprite1", Vec(0, 0), json::array({Sprite(Texture(name), 12)}))})),
                                      Node("PlacePoint", Vec(pointX, 0), json::array())}));
  return Dump(twig);
}

std::string BroomTemplate() {
  const json broom = Node("Obj_P102_Broom", Vec(0, 0), json::array({Object("Handheld", ContentSnowballs::kBroom, Draggable())}),
                          json::array({Node("Body", Vec(0, 0), json::array({Box(0.18f, 0.5f), Slot(0, 0, 0, true)}),
                                            json::array({Node("Sprite", Vec(0, 0), json::array({Sprite(Texture("Obj_P102_Broom"), 12)}))}))}));
  return Dump(broom);
}

// ---- Ice hole and cubes ---------------------------------------------------------------------------

// The hole: its rim and water drawn under everything, the water's slot that takes what is dropped
// in, and the mask that hides what sinks below the surface. Dolls and pets jump out again.
std::string IceHoleTemplate() {
  const json hole = Node(
      "Obj_P102_IceHole", Vec(0, 0),
      json::array({Object("IceHole", ContentSnowballs::kIceHole, json::object()),
                   {{"type", "IceHoleCustomAction"},
                    {"fields",
                     {{"spitobj", json::array({"Adult", "Pet", "Child"})},
                      {"offset", Vec(0.9f, 0.1f)},
                      {"RandmX", {{"x", 0.6}, {"y", 0.9}}},
                      {"RandmY", {{"x", 0.7}, {"y", 0.8}}},
                      {"spitObjScale", {{"x", 0.6}, {"y", 0.6}}},
                      {"fallSound", "P102Ice_Splash"},
                      {"container", "Water"}}}}}),
      json::array({Node("Rim", Vec(0, 0), json::array({Sprite(Texture("Obj_P102_IceHole"), -1)})),
                   Node("Body", Vec(0, 0), json::array({Box(1.5f, 0.56f), Slot(0, 0, 0, true)})),
                   Node("Water", Vec(0, -0.02f), json::array({Box(1.2f, 0.4f), Slot(65, 2, 6)})),
                   Node("Mask", Vec(0, ContentSnowballs::kMaskY),
                        json::array({{{"type", "SpriteMask"}, {"fields", {{"sprite", Texture("Obj_P102_IceHole_Mask")}}}}}))}));
  return Dump(hole);
}

// A cube: its touch area, the hidden container of the frozen thing, the ice drawn in front of it
// and the crack's place "Main" in its middle.
std::string CubeTemplate(int n) {
  const float side = ContentSnowballs::kCubeSide[n - 1];
  const std::string name = "IceCube_P102_00" + std::to_string(n);
  const json container = Node("Container", Vec(0, 0), json::array({Box(side, side), Slot(65, 0, 1)}));
  const json cube = Node(
      name, Vec(0, 0),
      json::array({Object("IceCube", CubePath(n), Draggable()), {{"type", "IceCubeCustomAction"}, {"fields", json::object()}}}),
      json::array({Node("Body", Vec(0, 0), json::array({Box(side, side), Slot(0, 0, 0, true)}),
                        json::array({container, Node("Sprite", Vec(0, 0), json::array({Sprite(CubePicture(n), 14)})),
                                     Node("Main", Vec(0, 0), json::array())}))}));
  return Dump(cube);
}

// The ring a floating thing makes in the water: 1 unit wide before it is sized.
std::string WaveTemplate() {
  const json wave = Node("WaterWave", Vec(0, 0), json::array({{{"type", "WaterWave"}, {"fields", {{"watersp", "Water"}}}}}),
                         json::array({Node("Water", Vec(0, 0), json::array({Sprite("Contents/Common/Textures/Pool/WaterWave.png", 13)}))}));
  return Dump(wave);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentSnowballs::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  files.push_back({kBall, BallTemplate("Obj_P102_Toy003", kBall, 1)});
  files.push_back({kSmallBall, BallTemplate("Snowball_P102", kSmallBall, 0)});
  files.push_back({kTwigL, TwigTemplate("Obj_P102_TwigL", "Twig_L", kTwigL, 0.18f)});
  files.push_back({kTwigR, TwigTemplate("Obj_P102_TwigR", "Twig_R", kTwigR, -0.18f)});
  files.push_back({kBroom, BroomTemplate()});
  files.push_back({kIceHole, IceHoleTemplate()});
  for (int n = 1; n <= 3; ++n) files.push_back({CubePath(n), CubeTemplate(n)});
  files.push_back({kWaterWave, WaveTemplate()});
  const Color32 white(255, 255, 255, 255), ice(190, 230, 250, 255), drop(120, 180, 230, 255);
  files.push_back({"Particles/Prefabs/p102/P102_MakeSnowman.prefab",
                   Effect("P102_MakeSnowman", json::array({Dots("Puff", Vec(0, 0), white, 30, 0.1f, 0.8f, 0.2f, false)}))});
  files.push_back({"Particles/Prefabs/p102/P102_SetSnowman.prefab",
                   Effect("P102_SetSnowman", json::array({Dots("Stars", Vec(0, 0), Color32(255, 235, 140, 255), 16, 0.07f, 0.6f, -0.05f, false)}))});
  files.push_back({"Particles/Prefabs/p102/P102_DropIce.prefab",
                   Effect("P102_DropIce", json::array({Dots("shuihua", Vec(0, 0.05f), drop, 24, 0.08f, 1.4f, 0.6f, false),
                                                       Dots("Ripple", Vec(0, 0), ice, 16, 0.12f, 0.3f, 0.0f, false)}))});
  files.push_back({"Particles/Prefabs/p102/P102_SmashIce.prefab",
                   Effect("P102_SmashIce", json::array({Dots("Shards", Vec(0, 0), ice, 30, 0.1f, 1.2f, 0.5f, false)}))});
  return files;
}

bool ContentSnowballs::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
