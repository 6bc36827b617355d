#include "tools/content_horse_stable.h"

#include <array>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentHorseStable";
constexpr float kScale = 3.0f;
constexpr const char* kTextures = "Contents/P106Horse/Textures/";
constexpr const char* kPrefabs = "Contents/P106Horse/Prefabs/Object/";
constexpr const char* kParticles = "Particles/Prefabs/p106/";

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kPlank(196, 140, 92, 255);
constexpr Color32 kPlankDark(150, 100, 62, 255);
constexpr Color32 kBarnRed(200, 70, 60, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kSnowShade(214, 228, 240, 255);
constexpr Color32 kStraw(236, 200, 96, 255);
constexpr Color32 kCoat(170, 110, 64, 255);
constexpr Color32 kCoatDark(120, 74, 40, 255);
constexpr Color32 kMane(70, 44, 30, 255);
constexpr Color32 kInk(50, 40, 40, 255);
constexpr Color32 kMud(112, 84, 52, 230);
constexpr Color32 kDung(104, 70, 40, 255);
constexpr Color32 kDungLight(140, 98, 60, 255);
constexpr Color32 kPink(245, 130, 160, 255);
constexpr Color32 kTear(110, 170, 240, 255);
constexpr Color32 kSpark(255, 240, 140, 255);
constexpr Color32 kMetal(170, 186, 200, 255);
constexpr Color32 kMetalDark(110, 126, 140, 255);
constexpr Color32 kWater(120, 190, 250, 220);
constexpr Color32 kBristle(240, 214, 150, 255);
constexpr Color32 kHandle(90, 150, 210, 255);
constexpr Color32 kSky(168, 214, 242, 255);

// ---- pictures ----------------------------------------------------------------------------------

void MapHouse(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(65, 112, 60, 8, Color32(40, 60, 90, 60));
  c.Triangle(8, 50, 65, 8, 122, 50, kPlankDark);
  c.Rect(16, 48, 114, 110, kBarnRed);
  c.Triangle(14, 50, 65, 14, 116, 50, kBarnRed);
  c.Triangle(30, 44, 65, 22, 100, 44, kSnow);
  c.Rect(46, 66, 84, 110, kPlank);
  c.Bar(46, 66, 84, 110, 3, kSnow);
  c.Bar(84, 66, 46, 110, 3, kSnow);
  c.Ellipse(65, 36, 7, 7, kSnow);
  // A horseshoe over the door.
  c.Ellipse(65, 58, 7, 6, kMetalDark);
  c.Ellipse(65, 59, 4, 4, kBarnRed);
}

void Wall(PictureCanvas& c) {
  c.Fill(kPlank);
  for (int i = 0; i < 9; ++i) c.Rect(i * 72.0f, 0, i * 72.0f + 3, 360, kPlankDark);
  c.Rect(0, 120, 640, 126, kPlankDark);
  // A window on the snowy night.
  c.RoundedRect(250, 30, 390, 130, 10, kPlankDark);
  c.RoundedRect(258, 38, 382, 122, 6, kSky);
  c.Ellipse(320, 122, 60, 14, kSnow);
  c.Rect(317, 38, 323, 122, kPlankDark);
}

void Ground(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 640, 160, 24, kSnowShade);
  c.RoundedRect(0, 8, 640, 160, 24, kSnow);
  for (int i = 0; i < 7; ++i) {
    const float x = 40.0f + i * 92;
    const float y = 70.0f + (i % 2) * 30;
    c.Bar(x, y, x + 30, y - 6, 3, kStraw);
    c.Bar(x + 8, y + 6, x + 36, y + 2, 3, kStraw);
  }
}

void Horse(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(90, 132, 70, 8, Color32(40, 60, 90, 60));
  for (float x : {44.0f, 62.0f, 118.0f, 136.0f}) c.RoundedRect(x - 7, 80, x + 7, 132, 5, kCoatDark);
  c.Ellipse(90, 78, 62, 30, kCoat);
  c.Bar(40, 70, 18, 104, 9, kMane);  // tail
  c.Bar(132, 62, 150, 28, 24, kCoat);  // neck
  c.Ellipse(160, 30, 20, 14, kCoat);  // head
  c.Ellipse(174, 34, 9, 8, kCoatDark);  // muzzle
  c.Triangle(146, 14, 150, 2, 156, 16, kCoatDark);  // ear
  c.Bar(128, 58, 146, 20, 7, kMane);
  c.Ellipse(158, 26, 3, 3, kInk);
  for (float x : {44.0f, 62.0f, 118.0f, 136.0f}) c.Rect(x - 7, 126, x + 7, 132, kInk);
}

void Brush(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(4, 6, 56, 24, 8, kHandle);
  for (int i = 0; i < 9; ++i) c.Rect(8.0f + i * 5.5f, 24, 11.0f + i * 5.5f, 36, kBristle);
}

void Broom(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(25, 4, 25, 66, 5, kPlankDark);
  c.Triangle(10, 96, 25, 62, 40, 96, kStraw);
  c.Rect(16, 62, 34, 70, kBarnRed);
}

void Dung(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(20, 20, 18, 6, kDung);
  c.Ellipse(20, 14, 13, 6, kDung);
  c.Ellipse(20, 8, 7, 5, kDungLight);
}

void Mud(PictureCanvas& c) {
  c.Fill(kClear);
  const float spots[][3] = {{16, 18, 9}, {40, 12, 7}, {62, 22, 10}, {28, 36, 6}, {78, 36, 7}, {52, 38, 5}};
  for (const auto& s : spots) c.Ellipse(s[0], s[1], s[2], s[2] * 0.8f, kMud);
}

// Loose hair standing off the coat.
void Floating(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 7; ++i) c.Bar(8.0f + i * 12, 40, 14.0f + i * 12, 8.0f + (i % 3) * 6, 2.5f, kMane);
}

// Tangled curls in the mane.
void Curly(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 5; ++i) {
    c.Ellipse(12.0f + i * 16, 24, 7, 7, kMane);
    c.Ellipse(12.0f + i * 16, 24, 4, 4, kClear);
  }
}

// Flies buzzing round the horse.
void FlyingInsects(PictureCanvas& c) {
  c.Fill(kClear);
  for (const auto& f : {std::array<float, 2>{14, 16}, std::array<float, 2>{50, 10}, std::array<float, 2>{74, 30}, std::array<float, 2>{34, 36}}) {
    c.Ellipse(f[0] - 4, f[1] - 4, 4, 3, Color32(230, 240, 255, 220));
    c.Ellipse(f[0] + 4, f[1] - 4, 4, 3, Color32(230, 240, 255, 220));
    c.Ellipse(f[0], f[1], 4, 3, kInk);
  }
}

void Tear(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(15, 2, 8, 16, 22, 16, kTear);
  c.Ellipse(15, 19, 7, 7, kTear);
}

void Heart(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(10, 10, 8, 8, kPink);
  c.Ellipse(20, 10, 8, 8, kPink);
  c.Triangle(3, 13, 27, 13, 15, 27, kPink);
}

void Sparkle(PictureCanvas& c) {
  c.Fill(kClear);
  for (const auto& s : {std::array<float, 3>{20, 20, 9}, std::array<float, 3>{44, 30, 6}, std::array<float, 3>{28, 46, 5}}) {
    c.Triangle(s[0] - s[2], s[1], s[0], s[1] - s[2] * 2, s[0] + s[2], s[1], kSpark);
    c.Triangle(s[0] - s[2], s[1], s[0], s[1] + s[2] * 2, s[0] + s[2], s[1], kSpark);
  }
}

void ShowerHolder(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(6, 4, 34, 66, 6, kMetalDark);
  c.RoundedRect(10, 8, 30, 62, 4, kMetal);
  c.Ellipse(20, 62, 8, 6, kMetalDark);
}

void ShowerHead(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(18, 14, 15, 11, kMetalDark);
  c.Ellipse(18, 13, 12, 8, kMetal);
  for (int i = 0; i < 4; ++i) c.Ellipse(10.0f + i * 5.5f, 22, 1.6f, 1.6f, kMetalDark);
}

void WaterDrops(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 10; ++i) {
    const float x = 6.0f + (i % 5) * 7;
    const float y = 6.0f + (i / 5) * 20 + (i % 2) * 8;
    c.Triangle(x, y, x - 2.5f, y + 6, x + 2.5f, y + 6, kWater);
    c.Ellipse(x, y + 7, 2.5f, 2.5f, kWater);
  }
}

struct Drawn {
  std::string path;
  int width, height;
  void (*draw)(PictureCanvas&);
};

std::string Tex(const char* name) { return std::string(kTextures) + name + ".png"; }

const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = {
      {ContentHorseStable::kMapHousePath, 130, 120, MapHouse},
      {Tex("Bg_P106_001"), 640, 360, Wall},
      {Tex("Buildings/Ground_P106_001"), 640, 160, Ground},
      {Tex("Object/Obj_P106_Horse001"), 190, 140, Horse},
      {Tex("Object/Obj_P106_Brush"), 60, 40, Brush},
      {Tex("Object/Obj_P106_Broom"), 50, 100, Broom},
      {Tex("Object/Obj_P106_HorsePoop"), 40, 26, Dung},
      {Tex("Object/Obj_P106_Shower"), 40, 70, ShowerHolder},
      {Tex("Object/Obj_P106_ShowerHead"), 36, 28, ShowerHead},
      {Tex("Object/Obj_P106_Water"), 40, 50, WaterDrops},
      {Tex("Effects/P106_Dirty"), 90, 48, Mud},
      {Tex("Effects/P106_Floating"), 90, 48, Floating},
      {Tex("Effects/P106_Curly"), 90, 48, Curly},
      {Tex("Effects/P106_FlyingInsect"), 90, 48, FlyingInsects},
      {Tex("Effects/P106_HorseSad"), 30, 28, Tear},
      {Tex("Effects/P106_HorseHappy"), 30, 30, Heart},
      {Tex("Effects/P106_Cleaned"), 60, 60, Sparkle},
  };
  return all;
}

ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, kScale}; }

// ---- templates and the scene ---------------------------------------------------------------------

json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
json V2(float x, float y) { return {{"x", x}, {"y", y}}; }

json Node(const std::string& name, json at, json components, json children = json::array()) {
  return {{"name", name}, {"transform", {{"localPosition", at}}}, {"components", components}, {"children", children}};
}
json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}
json Box(float w, float h, float ox = 0, float oy = 0) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", V2(w, h)}, {"offset", V2(ox, oy)}}}};
}
json Slot(json fields) { return {{"type", "SandboxSlot"}, {"fields", fields}}; }
json Object(const std::string& variety, const std::string& subvariety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
std::string Prefab(const char* name) { return std::string(kPrefabs) + name + ".prefab"; }

// A particle of the stable: its picture, drawn in front of what it sits on, with a few sparks
// that set its length (a need's particle stays until it is cleared).
std::string ParticleTemplate(const char* name) {
  auto constant = [](float v) { return json{{"mode", 3}, {"constantMin", v}, {"constantMax", v}}; };
  json system = {{"type", "ParticleSystem"},
                 {"fields", {{"main", {{"duration", 1.0}, {"loop", false}, {"startLifetime", constant(0.6f)},
                                       {"startSpeed", constant(0.4f)}, {"startSize", constant(0.06f)},
                                       {"startColor", {{"r", 1}, {"g", 0.95}, {"b", 0.6}, {"a", 1}}}, {"maxParticles", 12},
                                       {"playOnAwake", true}}},
                             {"emission", {{"enabled", true}, {"rateOverTime", 10}}}}}};
  json renderer = {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 61}}}};
  return Dump(Node(name, Vec(0, 0), json::array({system, renderer}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex((std::string("Effects/") + name).c_str()), 60)}))})));
}

// A grooming tool lying on the ground: dragged onto a horse it touches it; `particle` shows while it works.
std::string ToolTemplate(const char* name, const char* subvariety, float w, float h) {
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}};
  json body = Node("Body", Vec(0, h / 2), json::array({Box(w, h), Slot({{"_isMain", true}})}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex((std::string("Object/") + name).c_str()), 12)}))}));
  json spark = Node("Sparkle", Vec(0, h), json::array({Sprite(Tex("Effects/P106_Cleaned"), 13)}));
  return Dump(Node(name, Vec(0, 0),
                   json::array({Object("HorseTool", subvariety, Prefab(name), configs),
                                {{"type", "CustomActionAfterDragHorseTool"},
                                 {"fields", {{"par", "Sparkle"}, {"playParWhenValid", true}}}}}),
                   json::array({body, spark})));
}

std::string DungTemplate() {
  const json configs = json::object();
  json body = Node("Body", Vec(0, 0.13f), json::array({Box(0.7f, 0.5f), Slot({{"_isMain", true}, {"_slotTag", 110}})}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_HorsePoop"), 8)}))}));
  return Dump(Node("Obj_P106_HorsePoop", Vec(0, 0), json::array({Object("HorsePoop", "", Prefab("Obj_P106_HorsePoop"), configs)}),
                   json::array({body})));
}

json Horse() {
  const std::string root = "AnchorWorld/Obj_P106_Horse001";
  json body = Node("Body", Vec(0, 0.7f), json::array({Box(1.6f, 1.2f), Slot({{"_isMain", true}, {"_slotTag", 110}})}),
                   json::array({Node("Picture", Vec(0, 0), json::array({Sprite(Tex("Object/Obj_P106_Horse001"), 5)}))}));
  json head = Node("HeadContainer", Vec(0.7f, 1.45f), json::array({Box(0.3f, 0.3f), Slot({{"_slotTag", 50}})}));
  json particles = Node("Particles", Vec(0, 0.75f), json::array());
  json dung = Node("ShitPos", Vec(-1.1f, 0.1f), json::array());
  return Node("Obj_P106_Horse001", Vec(-1.4f, 0.35f),
              json::array({Object("Animal", "Horse", std::string(ContentHorseStable::kScenePath) + "/Obj_P106_Horse001"),
                           {{"type", "CustomActionAfterOperateHorse"},
                            {"fields", {{"time", 5.0f}, {"probability", 99}, {"particlePos", root + "/Particles"},
                                        {"shitPos", root + "/ShitPos"}}}}}),
              json::array({body, head, particles, dung}));
}

// The shower on the wall: a holder (its slot switches the water), the hose's outlet, and the head
// resting in the holder.
json Shower() {
  const std::string root = "AnchorWorld/Obj_P106_Shower";
  const std::string head = root + "/Holder/Obj_P106_ShowerHead";
  json holderBody = Node("Body", Vec(0, 0), json::array({Box(0.4f, 0.7f), Slot({{"_isMain", true}}),
                                                         Sprite(Tex("Object/Obj_P106_Shower"), 4)}));
  json hose = Node("Hose", Vec(0, 0),
                   json::array({{{"type", "LineRenderer"},
                                 {"fields", {{"sortingOrder", 6}, {"color", {{"r", 0.35}, {"g", 0.55}, {"b", 0.45}, {"a", 1}}}}}}}));
  json headBody = Node("Body", Vec(0, 0), json::array({Box(0.4f, 0.35f), Slot({{"_isMain", true}}), {{"type", "SandboxDragTrigger"}},
                                                       Sprite(Tex("Object/Obj_P106_ShowerHead"), 7)}));
  json water = Node("Water", Vec(0, -0.35f), json::array({Sprite(Tex("Object/Obj_P106_Water"), 7), Box(0.6f, 0.9f, 0, -0.3f)}));
  json showerHead = Node("Obj_P106_ShowerHead", Vec(0, 0),
                         json::array({Object("HorseTool", "TelescopicShower", std::string(ContentHorseStable::kScenePath) + "/Obj_P106_ShowerHead"),
                                      {{"type", "CustomActionAfterDragTelescopicShower"},
                                       {"fields", {{"lineRenderer", root + "/Hose"}, {"containerTra", root + "/Holder"},
                                                   {"startPos", root + "/Outlet"}, {"particle", head + "/Water"},
                                                   {"mainSlot", root + "/Body"}, {"sandboxDragTrigger", head + "/Body"},
                                                   {"collider2D", head + "/Water"}, {"limitDis", 3.5f},
                                                   {"elongationSound", "Common_Drag_01"}}}}}),
                         json::array({headBody, water}));
  json holder = Node("Holder", Vec(0, 0.45f), json::array(), json::array({showerHead}));
  json outlet = Node("Outlet", Vec(0, -0.3f), json::array());
  return Node("Obj_P106_Shower", Vec(2.3f, 2.3f),
              json::array({Object("Building", "", std::string(ContentHorseStable::kScenePath) + "/Obj_P106_Shower")}),
              json::array({holderBody, hose, outlet, holder}));
}

// The view the scene camera shows: the stable is one screen wide.
json CameraView() {
  return Node("SandboxCameraView", Vec(0, 1.8f),
              json::array({{{"type", "RectTransform"},
                            {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, 0)},
                                        {"sizeDelta", V2(6.4f, 3.6f)}, {"pivot", V2(0.5f, 0.5f)}}}},
                           Object("Building", "", std::string(ContentHorseStable::kScenePath) + "/SandboxCameraView"),
                           {{"type", "SandboxCameraController"}, {"fields", {{"npcListDownOffset", 0}}}}}));
}

std::string Scene() {
  json camera = Node("Main Camera", Vec(0, 0, -10),
                     json::array({{{"type", "Camera"},
                                   {"fields", {{"orthographic", true}, {"orthographicSize", 1.8},
                                               {"backgroundColor", {{"r", 0.77}, {"g", 0.55}, {"b", 0.36}, {"a", 1}}}}}},
                                  {{"type", "SandboxCamera"}}}));
  camera["tag"] = "MainCamera";
  json events = Node("EventSystem", Vec(0, 0), json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}));
  json page = Node("SandboxScene", Vec(0, 0), json::array({{{"type", "SandboxScene"}, {"fields", {{"_currentScene", 106}}}}}));
  json ground = Node("Ground_P106_001", Vec(0, 0.8f, 1.7f),
                     json::array({Sprite(Tex("Buildings/Ground_P106_001"), 1),
                                  Object("Ground", "", std::string(ContentHorseStable::kScenePath) + "/Ground_P106_001")}),
                     json::array({Node("Body", Vec(0, 0), json::array({Box(6.4f, 1.6f),
                                                                       Slot({{"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 99}, {"_isMain", true}})}))}));
  json world = Node("AnchorWorld", Vec(0, -1.8f),
                    json::array({{{"type", "RectTransform"},
                                  {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, -1.8f)},
                                              {"sizeDelta", V2(6.4f, 3.6f)}, {"pivot", V2(0.5f, 0)}}}},
                                 {{"type", "SandboxWorld"}}}),
                    json::array({ground, Horse(), Shower(), CameraView()}));
  json game = Node("Game", Vec(0, 0), json::array(),
                   json::array({Node("Bg_P106_001", Vec(0, 0), json::array({Sprite(Tex("Bg_P106_001"), -10000)})), world}));
  return Dump({{"roots", json::array({camera, events, page, game})}});
}

std::string DesignerSave() {
  const std::string groundId = std::string(ContentHorseStable::kScenePath) + "/Ground_P106_001_P106_-1";
  auto onGround = [&](const std::string& path, const char* variety, float x, float y) {
    return json{{"Path", path}, {"Number", -1}, {"Variety", variety}, {"CreatedType", "Preset"},
                {"LocalPosition", {{"X", x}, {"Y", y}}},
                {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}};
  };
  json objects = json::array({
      {{"Path", std::string(ContentHorseStable::kScenePath) + "/Ground_P106_001"}, {"Number", -1}, {"Variety", "Ground"},
       {"LocalPosition", {{"X", 0}, {"Y", 0.8}}}},
      onGround(Prefab("Obj_P106_Brush"), "HorseTool", 0.4f, 0.5f),
      onGround(Prefab("Obj_P106_Broom"), "HorseTool", 1.2f, 0.45f),
      onGround(Prefab("Obj_P106_HorsePoop"), "HorsePoop", -0.1f, 0.4f),
  });
  return Dump({{"objects", objects}});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentHorseStable::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    files.push_back({d.path + ".meta", ContentPictures::SpriteList(PictureOf(d))});
  }
  for (const char* name : {"P106_Dirty", "P106_Floating", "P106_Curly", "P106_FlyingInsect", "P106_HorseSad",
                           "P106_HorseHappy", "P106_Cleaned"})
    files.push_back({std::string(kParticles) + name + ".prefab", ParticleTemplate(name)});
  files.push_back({Prefab("Obj_P106_Brush"), ToolTemplate("Obj_P106_Brush", "Brush", 0.6f, 0.4f)});
  files.push_back({Prefab("Obj_P106_Broom"), ToolTemplate("Obj_P106_Broom", "Broom", 0.5f, 1.0f)});
  files.push_back({Prefab("Obj_P106_HorsePoop"), DungTemplate()});
  files.push_back({kScenePath, Scene()});
  files.push_back({kDesignerSavePath, DesignerSave()});
  return files;
}

bool ContentHorseStable::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
