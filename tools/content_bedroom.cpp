#include "tools/content_bedroom.h"

#include <functional>
#include <iterator>

#include <array>
#include <cmath>
#include <numbers>

#include "tools/content_pictures.h"
#include "tools/picture_canvas.h"
#include "tools/skeleton_pages.h"
#include "tools/snow_park_nodes.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace SnowParkNodes;

constexpr std::string_view kTag = "ContentBedroom";
constexpr float kWorld = 3.0f;
constexpr int kContactTag = 110;

const Color32 kNone(0, 0, 0, 0);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kInk(60, 64, 90, 255);
const Color32 kPaper(250, 214, 226, 255);
const Color32 kStripe(244, 190, 208, 255);
const Color32 kWood(176, 116, 70, 255);
const Color32 kSky(170, 214, 245, 255);
const Color32 kNight(70, 48, 120, 255);
const Color32 kNightLight(104, 76, 160, 255);
const Color32 kGold(255, 214, 90, 255);
const Color32 kPink(240, 120, 168, 255);
const Color32 kBlue(80, 150, 225, 255);
const Color32 kPurple(160, 110, 220, 255);
const Color32 kYellow(250, 200, 70, 255);
const Color32 kGrey(150, 160, 175, 255);
const Color32 kGreyDark(100, 110, 128, 255);
const Color32 kBrown(170, 120, 80, 255);
const Color32 kGlow(255, 250, 200, 200);

std::string ObjectPath(const std::string& name) { return std::string(ContentBedroom::kPrefabs) + name + ".prefab"; }
std::string Texture(const std::string& name) { return std::string(ContentBedroom::kTextures) + name + ".png"; }
json Comp(const std::string& type, json fields) { return {{"type", type}, {"fields", std::move(fields)}}; }

// ---- Pictures (100 drawing units a world unit) ---------------------------------------------------

void BedroomWall(PictureCanvas& c) {  // 640 x 230: striped wallpaper with a window and a picture
  c.Fill(kPaper);
  for (float x = 20; x < 640; x += 60) c.Rect(x, 0, x + 22, 230, kStripe);
  c.Rect(0, 214, 640, 230, kWood);
  c.RoundedRect(230, 30, 410, 150, 8, kWhite);
  c.Rect(242, 42, 398, 138, kSky);
  c.Rect(316, 42, 324, 138, kWhite);
  c.Rect(242, 86, 398, 94, kWhite);
  c.RoundedRect(480, 50, 560, 120, 4, kWood);
  c.Rect(488, 58, 552, 112, Color32(255, 240, 200, 255));
  c.Ellipse(520, 90, 16, 16, kPink);
}

void MagicWall(PictureCanvas& c) {  // 640 x 230: the magic room's night-blue wall with stars
  c.Fill(kNight);
  c.Rect(0, 200, 640, 230, kNightLight);
  for (int i = 0; i < 26; ++i) {
    const float x = static_cast<float>((i * 97 + 31) % 620 + 10), y = static_cast<float>((i * 53 + 17) % 180 + 10);
    c.Ellipse(x, y, 3 + i % 3, 3 + i % 3, kGold);
  }
  c.Ellipse(520, 60, 34, 34, Color32(255, 240, 170, 255));
  c.Ellipse(536, 50, 30, 30, kNight);
}

// A tool's picture, lying upright: a handle and its head in the colour given; the working look
// has a glow around the head.
void ToolPicture(PictureCanvas& c, Color32 head, bool working, int kind) {  // 30 x 70
  c.Fill(kNone);
  if (working) c.Ellipse(15, 16, 15, 15, kGlow);
  c.RoundedRect(11, 32, 19, 68, 4, kGreyDark);
  switch (kind) {
    case 0:  // a brush: a wide head with bristles
      c.RoundedRect(4, 4, 26, 30, 6, head);
      for (float x = 7; x < 25; x += 4) c.Rect(x, 2, x + 1.5f, 8, kWhite);
      break;
    case 1:  // a comb: teeth along one side
      c.RoundedRect(5, 4, 25, 12, 3, head);
      for (float y = 12; y < 32; y += 4) c.Rect(5, y, 25, y + 2, head);
      break;
    case 2:  // a round brush
      c.Ellipse(15, 16, 11, 13, head);
      for (float y = 6; y < 28; y += 5) c.Rect(3, y, 27, y + 1.5f, kWhite);
      break;
    default:  // a curling iron: a long rod with its clamp
      c.RoundedRect(10, 2, 20, 32, 5, head);
      c.RoundedRect(6, 10, 12, 30, 3, kGrey);
      break;
  }
}

void DryerPicture(PictureCanvas& c, bool working) {  // 70 x 60
  c.Fill(kNone);
  if (working)
    for (float y : {14.0f, 22.0f, 30.0f}) c.Bar(2, y, 14, y, 2, kSky);
  c.RoundedRect(14, 6, 62, 34, 14, kYellow);
  c.Ellipse(18, 20, 6, 12, kGreyDark);
  c.RoundedRect(40, 28, 54, 58, 5, kYellow);
}

void BinPicture(PictureCanvas& c) {  // 60 x 76: the bin without its lid, which is its skeleton's
  c.Fill(kNone);
  c.RoundedRect(6, 16, 54, 76, 6, kGrey);
  for (float x = 14; x < 50; x += 10) c.Rect(x, 22, x + 3, 70, kGreyDark);
  c.RoundedRect(8, 16, 52, 20, 2, kInk);
}

// The lid's page: its rim and its handle, in the bin's drawing from x 0 and y -2 down to 18.
void LidPage(PictureCanvas& c) {  // 60 x 20
  c.Fill(kNone);
  c.RoundedRect(2, 8, 58, 20, 5, kGreyDark);
  c.RoundedRect(24, 2, 36, 10, 3, kGreyDark);
  c.Rect(6, 11, 54, 13, kGrey);
}

// A golden five-pointed star with an orange rim and a shine, filling the canvas.
void StarShape(PictureCanvas& c, float cx, float cy, float outer, Color32 colour) {
  // The tips and the inner corners of a regular star: each tip's two sides run on through two
  // inner corners, so the tip's triangle to the far ones lies inside the star, and the five
  // triangles overlap with no seam between them.
  const float inner = outer * std::cos(0.4f * std::numbers::pi_v<float>) / std::cos(0.2f * std::numbers::pi_v<float>);
  std::array<float, 10> x{}, y{};
  for (int i = 0; i < 10; ++i) {
    const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    const float r = i % 2 == 0 ? outer : inner;
    x[i] = cx + r * std::cos(a);
    y[i] = cy + r * std::sin(a);
  }
  for (int k = 0; k < 5; ++k) {
    const int tip = 2 * k, left = (tip + 3) % 10, right = (tip + 7) % 10;
    c.Triangle(x[tip], y[tip], x[left], y[left], x[right], y[right], colour);
  }
}

void StarPicture(PictureCanvas& c) {  // 50 x 50
  c.Fill(kNone);
  StarShape(c, 25, 27, 25, Color32(240, 150, 40, 255));
  StarShape(c, 25, 27, 20, kGold);
  c.Ellipse(19, 21, 4, 2.5f, Color32(255, 250, 220, 255));
}

void LipstickPicture(PictureCanvas& c) {  // 20 x 56: a red bullet over a golden tube
  c.Fill(kNone);
  c.RoundedRect(5, 2, 15, 22, 4, Color32(220, 40, 80, 255));
  c.Triangle(5, 8, 15, 2, 15, 8, Color32(220, 40, 80, 255));
  c.Rect(4, 20, 16, 26, Color32(230, 180, 70, 255));
  c.RoundedRect(2, 26, 18, 56, 3, Color32(200, 60, 110, 255));
  c.Rect(2, 30, 18, 32, Color32(230, 180, 70, 255));
}

void TeddyPicture(PictureCanvas& c) {  // 40 x 46
  c.Fill(kNone);
  c.Ellipse(8, 8, 7, 7, kBrown);
  c.Ellipse(32, 8, 7, 7, kBrown);
  c.Ellipse(20, 16, 13, 12, kBrown);
  c.Ellipse(20, 34, 15, 12, kBrown);
  c.Ellipse(20, 20, 5, 4, Color32(230, 200, 160, 255));
  c.Ellipse(15, 13, 2, 2, kInk);
  c.Ellipse(25, 13, 2, 2, kInk);
}

struct Tool {
  const char* name;
  const char* variety;
  Color32 colour;
  int kind;
};
constexpr Tool kTools[] = {{"HairTool_P003_001", "Brush", Color32(240, 120, 168, 255), 0},
                           {"HairTool_P003_003", "HairTool", Color32(80, 150, 225, 255), 1},
                           {"HairTool_P003_004", "HairTool", Color32(88, 196, 110, 255), 2},
                           {"HairTool_P003_005", "HairTool", Color32(160, 110, 220, 255), 3}};

struct Pic {
  std::string name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

std::vector<Pic> Pics() {
  std::vector<Pic> pics = {{"Wall_P003_Bedroom", 640, 230, BedroomWall},
                           {"Wall_P003_Magic", 640, 230, MagicWall},
                           {"HairTool_P003_007", 70, 60, [](PictureCanvas& c) { DryerPicture(c, false); }},
                           {"HairTool_P003_007_On", 70, 60, [](PictureCanvas& c) { DryerPicture(c, true); }},
                           {"Obj_P003_Ashbin", 60, 76, BinPicture},
                           {"Lipstick_P003_001", 20, 56, LipstickPicture},
                           {"Obj_P003_Teddy", 40, 46, TeddyPicture}};
  for (const Tool& t : kTools) {
    pics.push_back({t.name, 30, 70, [t](PictureCanvas& c) { ToolPicture(c, t.colour, false, t.kind); }});
    pics.push_back({std::string(t.name) + "_On", 30, 70, [t](PictureCanvas& c) { ToolPicture(c, t.colour, true, t.kind); }});
  }
  return pics;
}

// ---- Templates: every object's origin is at its feet ---------------------------------------------

json Sounds() { return Node("Sounds", 0, 0.3f, json::array()); }

// A hair tool: its main slot "Main", whose first child holds the idle and the working look.
json ToolTemplate(const std::string& name, const std::string& variety, float w, float h) {
  json object = Object(variety, ObjectPath(name));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  json looks = Node("Looks", 0, 0, json::array(),
                    json::array({Node("Idle", 0, 0, json::array({Sprite(Texture(name), 12)})),
                                 Node("Working", 0, 0, json::array({Sprite(Texture(name + "_On"), 12)}), json::array(), false)}));
  json main = Node("Main", 0, h / 2, json::array({Box(w, h), Slot(0, 0, true)}), json::array({looks}));
  return Node(name, 0, 0, json::array({object, Comp("CustumActionAfterDragHairTool", json::object())}), json::array({main, Sounds()}));
}

json Burst(const std::string& name, Color32 colour, float y) {
  TemplateNodes::Dots dots{colour};
  dots.count = 16;
  dots.speed = 1.2f;
  dots.playOnShow = false;
  dots.order = 30;
  return Node(name, 0, y, TemplateNodes::ParticleDots(dots));
}

// The lid's skeleton: one bone at the lid's left end, where it hinges; "aniOpen" flips the lid up
// and lets it fall shut with a rattle.
constexpr const char* kLidFolder = "P003Ashbin";
const std::string kLidSkeleton = std::string("Spines/") + kLidFolder + "/Ashbin_SkeletonData.asset";
constexpr const char* kLidAnimation = "aniOpen";

std::vector<SkeletonPages::Page> LidPages() { return {{"Lid", 60, 20, LidPage}}; }

std::string LidSkeleton() {
  const std::vector<SkeletonPages::Page> pages = LidPages();
  // In the bin's sprite, centred 38 above its foot: the hinge is 20 above the centre and 28 to the
  // left, the lid page's centre 30 above it.
  json lid = SkeletonPages::Rotate({{0, 0}, {0.1f, 34}, {0.28f, 40}, {0.42f, 0}, {0.48f, 8}, {0.54f, 0}, {0.58f, 3}, {0.62f, 0}});
  lid["translate"] = SkeletonPages::Move({{0, 0, 0}, {0.1f, 0, 6}, {0.28f, 0, 6}, {0.42f, 0, 0}});
  json skin;
  skin["lid"]["Lid"] = SkeletonPages::Region(pages[0], 28, 10);
  json animation;
  animation["bones"]["lid"] = lid;
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("lid", "root", -28, 20)})},
      {"slots", json::array({{{"name", "lid"}, {"bone", "lid"}, {"attachment", "Lid"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})},
      {"animations", {{kLidAnimation, animation}}}};
  return SkeletonPages::Asset(kLidFolder, pages, skeleton);
}

json LidNode() {
  return Node("Lid", 0, 0.38f,
              json::array({json{{"type", "MeshFilter"}}, Comp("MeshRenderer", {{"sortingOrder", 9}}),
                           Comp("SkeletonAnimation", {{"skeletonDataAsset", kLidSkeleton}}),
                           Comp("PlaySkeletonAnimationOnce", {{"skeletonAnimation", "Lid"}, {"animationName", kLidAnimation}})}));
}

json BinTemplate() {
  const json object = Object("P003Ashbin", ObjectPath("Obj_P003_Ashbin"));
  const json bin = Comp("CustumActionAfterPlaceAshbin", {{"m_player", "Lid"},
                                                         {"par1", "Par1"},
                                                         {"par2", "Par2"},
                                                         {"par3", "Par3"},
                                                         {"offset", {{"x", 0}, {"y", 0.3}, {"z", 0}}},
                                                         {"spitobj", json::array({"Adult", "Pet", "Animal"})},
                                                         {"RandmX", {{"x", -0.4}, {"y", 0.4}}},
                                                         {"RandmY", {{"x", -0.15}, {"y", 0.0}}}});
  json body = Node("Body", 0, 0.38f, json::array({Box(0.6f, 0.76f), Slot(kContactTag, 1, true)}));
  body["components"][1]["fields"]["_configs"] = {{"contact", {{"allowAllDragableObject", true}}}};
  return Node("Obj_P003_Ashbin", 0, 0, json::array({object, bin}),
              json::array({body, Node("Sprite", 0, 0.38f, json::array({Sprite(Texture("Obj_P003_Ashbin"), 8)})), LidNode(),
                           Burst("Par1", kPink, 0.8f), Burst("Par2", kGold, 0.8f), Burst("Par3", kGrey, 0.8f), Sounds()}));
}

json TeddyTemplate() {
  json object = Object("Toy", ObjectPath("Obj_P003_Teddy"));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  json main = Node("Main", 0, 0.23f, json::array({Box(0.4f, 0.46f), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P003_Teddy"), 12)}))}));
  return Node("Obj_P003_Teddy", 0, 0, json::array({object}), json::array({main, Sounds()}));
}

// A lipstick: its "tip" at the top of its bullet is what colours the lips it is held on.
json LipstickTemplate() {
  json object = Object("Lipstick", ObjectPath(ContentBedroom::kLipstick));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  json tip = Node("tip", 0, 0.21f, json::array({Box(0.18f, 0.12f)}));
  json main = Node("Main", 0, 0.28f, json::array({Box(0.2f, 0.56f), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(ContentBedroom::kLipstick), 12)})), tip}));
  return Node(ContentBedroom::kLipstick, 0, 0, json::array({object}), json::array({main, Sounds()}));
}

// The star a first use shows: it stands on the point it drops to (the doll's feet), and its
// "sprite" is what a tap finds, a little in front of the doll.
json StarTemplate() {
  json sprite = Node("sprite", 0, 0.22f,
                     json::array({Sprite(ContentBedroom::kStarTexture, 0), Comp("CircleCollider2D", {{"radius", 0.24}}),
                                  json{{"type", "PointerClickTrigger"}}}),
                     json::array(), true, -0.5f);
  return Node("Star", 0, 0, json::array(), json::array({sprite}));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentBedroom::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Pic& p : Pics()) {
    const ContentPictures::Picture picture{Texture(p.name), p.width, p.height, p.draw, kWorld};
    files.push_back({picture.contentPath, ContentPictures::Draw(picture)});
    files.push_back({picture.contentPath + ".meta", ContentPictures::SpriteList(picture)});
  }
  for (const Tool& t : kTools) files.push_back({ObjectPath(t.name), Dump(ToolTemplate(t.name, t.variety, 0.3f, 0.7f))});
  files.push_back({ObjectPath("HairTool_P003_007"), Dump(ToolTemplate("HairTool_P003_007", "HairTool", 0.7f, 0.6f))});
  files.push_back({ObjectPath("Obj_P003_Ashbin"), Dump(BinTemplate())});
  files.push_back({ObjectPath("Obj_P003_Teddy"), Dump(TeddyTemplate())});
  files.push_back({ObjectPath(kLipstick), Dump(LipstickTemplate())});
  SkeletonPages::AddPages(files, kLidFolder, LidPages());
  files.push_back({kLidSkeleton, LidSkeleton()});
  const ContentPictures::Picture star{kStarTexture, 50, 50, StarPicture, kWorld};
  files.push_back({star.contentPath, ContentPictures::Draw(star)});
  files.push_back({star.contentPath + ".meta", ContentPictures::SpriteList(star)});
  files.push_back({kStarPrefab, Dump(StarTemplate())});
  return files;
}

std::vector<json> ContentBedroom::Records() {
  // Standing on the snow of the bedroom's first screen, from left to right, past the doll.
  const float toolX[] = {51.3f, 51.7f, 52.1f, 52.5f};
  std::vector<json> records;
  for (size_t i = 0; i < std::size(kTools); ++i)
    records.push_back(Record(ObjectPath(kTools[i].name), kTools[i].variety, toolX[i], 0.35f, true));
  records.push_back(Record(ObjectPath("HairTool_P003_007"), "HairTool", 54.0f, 0.35f, true));
  records.push_back(Record(ObjectPath("Obj_P003_Teddy"), "Toy", 53.3f, 1.3f, true));
  records.push_back(Record(ObjectPath("Obj_P003_Ashbin"), "P003Ashbin", 53.1f, 0.3f, true));
  records.push_back(Record(ObjectPath(kLipstick), "Lipstick", 50.6f, 0.35f, true));
  return records;
}

bool ContentBedroom::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
