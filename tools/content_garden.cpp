#include "tools/content_garden.h"

#include <fmt/format.h>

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

constexpr std::string_view kTag = "ContentGarden";
constexpr float kWorld = 3.0f;
constexpr int kPlaceTag = 65;
constexpr int kBallKinds = 20;
constexpr const char* kParticles = "Particles/Prefabs/";
constexpr const char* kSeagullSkeleton = "Spines/P004Seagull/P004Seagull_SkeletonData.asset";
constexpr const char* kSeagullPage = "Spines/P004Seagull/P004Seagull.png";
constexpr const char* kMachineSkeleton = "Spines/P004DrinkMachine/P004DrinkMachine_SkeletonData.asset";
constexpr const char* kMachinePage = "Spines/P004DrinkMachine/P004DrinkMachine.png";

const Color32 kNone(0, 0, 0, 0);
const Color32 kInk(60, 64, 90, 255);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kCard(250, 248, 240, 255);
const Color32 kShade(215, 220, 230, 255);
const Color32 kWood(176, 116, 70, 255);
const Color32 kWoodDark(128, 80, 46, 255);
const Color32 kBark(150, 100, 60, 255);
const Color32 kRing(214, 170, 120, 255);
const Color32 kRed(222, 72, 78, 255);
const Color32 kBlue(76, 140, 220, 255);
const Color32 kYellow(255, 210, 80, 255);
const Color32 kOrange(245, 150, 60, 255);
const Color32 kGreen(88, 196, 110, 255);
const Color32 kPink(240, 130, 170, 255);
const Color32 kGrey(150, 160, 175, 255);
const Color32 kGreyDark(100, 110, 128, 255);
const Color32 kBallColours[] = {kRed,   kBlue,  kYellow, kGreen, kPink,  kOrange, Color32(160, 110, 220, 255),
                                Color32(60, 190, 200, 255), kWood, kGrey};

std::string PrefabPath(const std::string& folder, const std::string& name) {
  return std::string(ContentGarden::kPrefabs) + folder + "/" + name + ".prefab";
}
std::string ObjectPath(const std::string& name) { return PrefabPath("Object", name); }
std::string BallPath(int n) { return PrefabPath("SeagullBall", fmt::format("Obj_P004_SeagullBall{:03d}", n)); }
std::string Texture(const std::string& name) { return std::string(ContentGarden::kTextures) + name + ".png"; }
json EmptySprite(int order) { return {{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}; }
json Comp(const std::string& type, json fields) { return {{"type", type}, {"fields", std::move(fields)}}; }

// ---- Pictures (100 drawing units a world unit) ---------------------------------------------------

void PolaroidPicture(PictureCanvas& c) {  // 70 x 90: the camera on a tree stump
  c.Fill(kNone);
  c.RoundedRect(10, 48, 60, 90, 5, kBark);
  c.Ellipse(35, 50, 25, 6, kRing);
  c.Ellipse(35, 50, 14, 3, kWood);
  c.RoundedRect(4, 8, 66, 46, 6, Color32(90, 170, 200, 255));
  c.Rect(4, 34, 66, 46, kWhite);
  c.RoundedRect(46, 2, 60, 10, 2, kInk);
  c.Ellipse(35, 25, 13, 13, kInk);
  c.Ellipse(35, 25, 9, 9, Color32(120, 150, 190, 255));
  c.Ellipse(32, 22, 3, 3, kWhite);
  c.Ellipse(12, 15, 4, 3, kYellow);
  c.Rect(20, 42, 50, 45, kInk);
}

void PhotoPicture(PictureCanvas& c) {  // 50 x 46: a white card with its wide bottom edge
  c.Fill(kNone);
  c.RoundedRect(0, 0, 50, 46, 2, kShade);
  c.RoundedRect(1, 1, 49, 45, 2, kCard);
  c.Rect(3, 3, 47, 35, Color32(40, 44, 60, 255));
}

void FramePicture(PictureCanvas& c) {  // 108 x 130: a frame with its window open, on an easel
  c.Fill(kNone);
  c.Bar(30, 80, 14, 130, 5, kWoodDark);
  c.Bar(78, 80, 94, 130, 5, kWoodDark);
  c.Bar(54, 80, 54, 128, 4, kWoodDark);
  c.RoundedRect(0, 0, 108, 14, 5, kWood);
  c.RoundedRect(0, 74, 108, 88, 5, kWood);
  c.Rect(0, 7, 14, 81, kWood);
  c.Rect(94, 7, 108, 81, kWood);
  c.Rect(12, 12, 96, 14, kWoodDark);
  c.Rect(12, 74, 96, 76, kRing);
  for (float x : {8.0f, 100.0f}) c.Ellipse(x, 8, 3, 3, kYellow);
}

void FrameWindow(PictureCanvas& c) {  // 80 x 60: the window's backing before a photo is in
  c.Fill(Color32(235, 228, 210, 255));
  c.Ellipse(40, 30, 14, 10, Color32(220, 210, 188, 255));
}

void PostPicture(PictureCanvas& c) {  // 30 x 80: the seagull's post
  c.Fill(kNone);
  c.RoundedRect(6, 4, 24, 80, 4, kWood);
  c.Ellipse(15, 5, 9, 3, kRing);
  for (float y : {24.0f, 50.0f}) c.Bar(7, y, 23, y + 4, 2, kWoodDark);
}

void SeagullPage(PictureCanvas& c) {  // 90 x 80: the seagull standing, facing left
  c.Fill(kNone);
  c.Bar(40, 64, 38, 80, 3, kOrange);
  c.Bar(52, 64, 54, 80, 3, kOrange);
  c.Ellipse(48, 50, 30, 18, kWhite);
  c.Ellipse(58, 44, 22, 10, kGrey);
  c.Triangle(70, 40, 90, 36, 78, 50, kGreyDark);
  c.Ellipse(26, 26, 14, 13, kWhite);
  c.Triangle(4, 28, 16, 22, 16, 32, kOrange);
  c.Ellipse(24, 22, 3, 3, kInk);
}

void BallPicture(PictureCanvas& c, Color32 a, Color32 b) {  // 30 x 30: a two-coloured ball
  c.Fill(kNone);
  c.Ellipse(15, 15, 14, 14, a);
  c.Triangle(15, 15, 1, 8, 1, 22, b);
  c.Triangle(15, 15, 29, 8, 29, 22, b);
  c.Ellipse(15, 15, 4, 4, kWhite);
  c.Ellipse(10, 9, 3, 2, Color32(255, 255, 255, 170));
}

void GiftBallPicture(PictureCanvas& c) {  // 30 x 30: a ball with a star, for a gift inside
  c.Fill(kNone);
  c.Ellipse(15, 15, 14, 14, Color32(160, 110, 220, 255));
  c.Triangle(15, 5, 24, 19, 6, 19, kYellow);
  c.Triangle(15, 24, 24, 10, 6, 10, kYellow);
  c.Ellipse(10, 9, 3, 2, Color32(255, 255, 255, 170));
}

void GiftPicture(PictureCanvas& c) {  // 50 x 50: a package with its bow
  c.Fill(kNone);
  c.RoundedRect(4, 16, 46, 50, 3, kPink);
  c.Rect(2, 12, 48, 22, Color32(250, 160, 190, 255));
  c.Rect(21, 12, 29, 50, kYellow);
  c.Ellipse(17, 8, 8, 6, kYellow);
  c.Ellipse(33, 8, 8, 6, kYellow);
  c.Ellipse(25, 11, 4, 4, kOrange);
}

void StandPicture(PictureCanvas& c) {  // 30 x 40: a weather ball's little stand
  c.Fill(kNone);
  c.RoundedRect(4, 30, 26, 40, 3, kWoodDark);
  c.Rect(12, 8, 18, 32, kWood);
  c.Ellipse(15, 8, 9, 3, kRing);
}

// A weather ball: a glass ball with its weather inside.
void WeatherBallPicture(PictureCanvas& c, int weather) {  // 34 x 34
  c.Fill(kNone);
  c.Ellipse(17, 17, 16, 16, Color32(205, 232, 250, 255));
  if (weather == 1) {
    c.Ellipse(17, 17, 7, 7, kYellow);
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * 0.785398f;
      c.Bar(17 + 9 * std::cos(a), 17 + 9 * std::sin(a), 17 + 12 * std::cos(a), 17 + 12 * std::sin(a), 2, kOrange);
    }
  } else {
    c.Ellipse(17, 13, 10, 6, kGrey);
    for (float x : {11.0f, 17.0f, 23.0f}) c.Bar(x, 21, x - 2, 27, 2, kBlue);
  }
  c.Ellipse(11, 10, 4, 3, Color32(255, 255, 255, 190));
}

void MachinePage(PictureCanvas& c) {  // 90 x 120: the drink machine's body with its window
  c.Fill(kNone);
  c.RoundedRect(0, 0, 90, 120, 10, Color32(120, 200, 170, 255));
  c.RoundedRect(10, 10, 80, 34, 6, Color32(250, 245, 225, 255));
  for (float x : {22.0f, 38.0f, 54.0f, 70.0f}) c.Ellipse(x, 22, 5, 5, x < 40 ? kOrange : kPink);
  c.RoundedRect(12, 44, 78, 100, 6, Color32(70, 90, 110, 255));
  c.Rect(20, 100, 70, 112, Color32(90, 150, 130, 255));
}

void DoorPicture(PictureCanvas& c, bool open) {  // 66 x 56: the glass door, shut or swung up
  c.Fill(kNone);
  if (open) {
    c.RoundedRect(0, 0, 66, 8, 3, Color32(200, 230, 245, 220));
    return;
  }
  c.RoundedRect(0, 0, 66, 56, 5, Color32(200, 230, 245, 200));
  c.Bar(10, 10, 22, 40, 3, Color32(255, 255, 255, 200));
  c.RoundedRect(26, 46, 40, 52, 2, kGreyDark);
}

void ButtonPicture(PictureCanvas& c) {  // 24 x 24: the machine's red button
  c.Fill(kNone);
  c.Ellipse(12, 12, 11, 11, Color32(150, 40, 50, 255));
  c.Ellipse(12, 11, 9, 9, kRed);
  c.Ellipse(9, 8, 3, 2, Color32(255, 200, 200, 255));
}

void FruitPicture(PictureCanvas& c, Color32 colour, Color32 leaf) {  // 30 x 30: an ingredient
  c.Fill(kNone);
  c.Ellipse(15, 17, 12, 12, colour);
  c.Ellipse(19, 5, 5, 3, leaf);
  c.Ellipse(10, 12, 3, 2, Color32(255, 255, 255, 150));
}

void CupPicture(PictureCanvas& c, Color32 drink) {  // 30 x 40: a drink in a tall glass
  c.Fill(kNone);
  c.RoundedRect(3, 6, 27, 40, 4, Color32(220, 240, 250, 200));
  c.RoundedRect(6, 14, 24, 37, 3, drink);
  c.Bar(20, 0, 16, 20, 2, kRed);
}

struct Pic {
  std::string name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

std::vector<Pic> Pics() {
  std::vector<Pic> pics = {
      {"Obj_P004_Polaroid", 70, 90, PolaroidPicture},   {"Obj_P004_Photo", 50, 46, PhotoPicture},
      {"Obj_P004_PhotoFrame", 108, 130, FramePicture},  {"Obj_P004_PhotoFrameWindow", 80, 60, FrameWindow},
      {"Obj_P004_SeagullPost", 30, 80, PostPicture},    {"Obj_P004_GiftBall", 30, 30, GiftBallPicture},
      {"Obj_P004_Gift", 50, 50, GiftPicture},
      {"Obj_P004_BeachBall", 30, 30, [](PictureCanvas& c) { BallPicture(c, kWhite, kRed); }},
      {"Obj_P004_WeatherStand", 30, 40, StandPicture},
      {"Obj_P004_DrinkDoorOpen", 66, 56, [](PictureCanvas& c) { DoorPicture(c, true); }},
      {"Obj_P004_DrinkDoorClose", 66, 56, [](PictureCanvas& c) { DoorPicture(c, false); }},
      {"Obj_P004_DrinkButton", 24, 24, ButtonPicture},
      {"Food_P004_Apple", 30, 30, [](PictureCanvas& c) { FruitPicture(c, kRed, kGreen); }},
      {"Food_P004_Lemon", 30, 30, [](PictureCanvas& c) { FruitPicture(c, kYellow, kGreen); }},
      {"Food_P004_Mint", 30, 30, [](PictureCanvas& c) { FruitPicture(c, kGreen, Color32(40, 130, 70, 255)); }},
      {"Food_P004_AppleJuice", 30, 40, [](PictureCanvas& c) { CupPicture(c, Color32(240, 120, 90, 255)); }},
      {"Food_P004_MintTea", 30, 40, [](PictureCanvas& c) { CupPicture(c, Color32(120, 200, 120, 255)); }},
  };
  const Color32 dark[] = {Color32(70, 60, 55, 255), Color32(60, 55, 75, 255), Color32(55, 70, 60, 255)};
  for (int n = 1; n <= 3; ++n)
    pics.push_back({fmt::format("Food_P004_DarkFood{:03d}", n), 30, 40, [c = dark[n - 1]](PictureCanvas& p) { CupPicture(p, c); }});
  for (int w = 1; w <= 2; ++w)
    pics.push_back({fmt::format("Obj_P004_WeatherBall{:03d}", w), 34, 34, [w](PictureCanvas& c) { WeatherBallPicture(c, w); }});
  for (int n = 1; n <= kBallKinds; ++n) {
    const Color32 a = kBallColours[(n - 1) % 10], b = kBallColours[(n + 3) % 10];
    pics.push_back({fmt::format("Obj_P004_SeagullBall{:03d}", n), 30, 30, [a, b](PictureCanvas& c) { BallPicture(c, a, b); }});
  }
  return pics;
}

// ---- Templates: every object's origin is at its feet ---------------------------------------------

json Sounds() { return Node("Sounds", 0, 0.3f, json::array()); }

json PolaroidTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_Polaroid"));
  return Node("Obj_P004_Polaroid", 0, 0,
              json::array({object, Comp("P004.CustomActionPolaroid", {{"soundEventName", "P004Garden_Camera"}})}),
              json::array({Node("Body", 0, 0.62f, json::array({Box(0.66f, 0.4f), Slot(0, 0, true)})),
                           Node("Sprite", 0, 0.45f, json::array({Sprite(Texture("Obj_P004_Polaroid"), 8)})),
                           Node("ParticlePoint", 0.24f, 0.84f, json::array()), Sounds()}));
}

json PhotoTemplate() {
  json object = Object("Photo", ObjectPath("Obj_P004_Photo"));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  const json photo = Comp("P004.CustomActionPhoto",
                          {{"photoSp", "Main/Picture"}, {"FolderPath", "P004"}, {"pWidth", 44}, {"pHeight", 32}, {"mainSlot", "Main"}});
  json main = Node("Main", 0, 0.23f, json::array({Box(0.5f, 0.46f), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_Photo"), 12)})),
                                Node("Picture", 0, 0.04f, json::array({EmptySprite(13)}))}));
  return Node("Obj_P004_Photo", 0, 0, json::array({object, photo}), json::array({main}));
}

json FrameTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_PhotoFrame"));
  const json frame = Comp("P004.CustomActionPhotoFrame", {{"container", "Container"}, {"photoSp", "Picture/Photo"}, {"pWidth", 80}, {"pHeight", 60}});
  json container = Node("Container", 0, 0.86f, json::array({Box(0.8f, 0.6f), Slot(kPlaceTag, 2)}));
  return Node("Obj_P004_PhotoFrame", 0, 0, json::array({object, frame}),
              json::array({Node("Body", 0, 0.65f, json::array({Box(1.08f, 1.3f), Slot(0, 0, true)})), container,
                           Node("Picture", 0, 0.86f, json::array({Sprite(Texture("Obj_P004_PhotoFrameWindow"), 6)}),
                                json::array({Node("Photo", 0, 0, json::array({EmptySprite(7)}))})),
                           Node("Sprite", 0, 0.65f, json::array({Sprite(Texture("Obj_P004_PhotoFrame"), 8)})), Sounds()}));
}

json SeagullTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_Seagull"));
  const json gull = Comp("P004.CustomActionSeagull", {{"skeletonAnimation", "Bird"},
                                                      {"ballObjPoint", "BallPoint"},
                                                      {"soundEventName", "P004Garden_Seagull"},
                                                      {"RandmX", {{"x", -120}, {"y", 120}}},
                                                      {"RandmY", {{"x", 0}, {"y", 100}}},
                                                      {"GetsoundEventName", "P004Garden_Ball"},
                                                      {"SortList", json::array({"Obj_P004_GiftBall", "Obj_P004_BeachBall"})},
                                                      {"parpath", std::string(kParticles) + "P004Garden/P004_Feather.prefab"}});
  json bird = Node("Bird", 0, 0.78f,
                   json::array({{{"type", "MeshFilter"}},
                                {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 10}}}},
                                {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kSeagullSkeleton}}}}}));
  json store = Node("BallsContainer", 0, 0.3f, json::array({Box(0.3f, 0.3f), Slot(kPlaceTag, -1)}));
  return Node("Obj_P004_Seagull", 0, 0, json::array({object, gull}),
              json::array({Node("Body", 0, 1.1f, json::array({Box(0.8f, 0.7f), Slot(0, 0, true)})), bird,
                           Node("Post", 0, 0.4f, json::array({Sprite(Texture("Obj_P004_SeagullPost"), 6)})), store,
                           Node("BallPoint", -0.9f, 0.3f, json::array()), Sounds()}));
}

// A ball to carry and throw: its main slot "Main" with its picture and its tap.
json BallTemplate(const std::string& name, const std::string& path, const std::string& gift) {
  json object = Object("SeagullBall", path);
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  json click = Comp("P004.ClickSlotSeagullBall", {{"giftPrefab", gift}, {"clickSound", gift.empty() ? "" : "P004Garden_Ball"}});
  json main = Node("Main", 0, 0.15f, json::array({Box(0.3f, 0.3f), Slot(0, 0, true), click}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(name), 12)}))}));
  return Node(name, 0, 0, json::array({object}), json::array({main, Sounds()}));
}

json GiftTemplate() {
  json object = Object("Gift", ObjectPath("Obj_P004_Gift"));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  json main = Node("Main", 0, 0.25f, json::array({Box(0.5f, 0.5f), Slot(0, 1, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Obj_P004_Gift"), 12)}))}));
  return Node("Obj_P004_Gift", 0, 0, json::array({object}), json::array({main, Sounds()}));
}

// A weather ball on its stand; its name's third piece is its weather.
std::string WeatherBallName(int weather) { return fmt::format("Obj_P004_{:03d}_WeatherBall", weather); }

json WeatherBallTemplate(int weather) {
  const std::string name = WeatherBallName(weather);
  const json object = Object("Building", ObjectPath(name));
  json ball = Node("Ball", 0, 0.55f, json::array({Box(0.34f, 0.34f), Slot(0, 0)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(fmt::format("Obj_P004_WeatherBall{:03d}", weather)), 12)}))}));
  return Node(name, 0, 0, json::array({object, Comp("P004.CustomActionParticleBall", {{"scaleInInterval", 1.5}})}),
              json::array({Node("Body", 0, 0.2f, json::array({Box(0.3f, 0.4f), Slot(0, 0, true)})),
                           Node("Stand", 0, 0.2f, json::array({Sprite(Texture("Obj_P004_WeatherStand"), 8)})), ball, Sounds()}));
}

// The garden's weather: one effect at a time over the garden, high in its sky.
json WeatherTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_Weather"));
  return Node("Obj_P004_Weather", 0, 0, json::array({object, Comp("GlobalParticle", json::object())}),
              json::array({Node("Body", 0, 0, json::array({Slot(0, 0, true)}))}));
}

// A weather of the garden: a stream of dots from high above that falls over the view.
std::string WeatherEffect(const std::string& name, Color32 colour, float size, float gravity) {
  TemplateNodes::Dots dots{colour};
  dots.count = 40;
  dots.size = size;
  dots.speed = 2.2f;
  dots.gravity = gravity;
  dots.loop = true;
  dots.order = 90;
  return SnowParkNodes::Effect(name, dots);
}

// ---- The drink machine -------------------------------------------------------------------------

std::string FoodPath(const std::string& folder, const std::string& name) { return PrefabPath(folder, name); }

// Something to carry: an ingredient or a drink, its main slot "Main" with its picture.
json FoodTemplate(const std::string& folder, const std::string& name, float w, float h) {
  json object = Object("Food", FoodPath(folder, name));
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}};
  json main = Node("Main", 0, h / 2, json::array({Box(w, h), Slot(0, 0, true)}),
                   json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture(name), 12)}))}));
  return Node(name, 0, 0, json::array({object}), json::array({main, Sounds()}));
}

json DrinkMachineTemplate() {
  const json object = Object("Building", ObjectPath("Obj_P004_DrinkMachine"));
  const json machine = Comp("P004.CustomActionDrinkMachine", {{"runningSoundEventName", "P004Garden_DrinkRun"},
                                                               {"successSoundEventName", "P004Garden_DrinkSuccess"},
                                                               {"failSoundEventName", "P004Garden_DrinkFail"},
                                                               {"soundsTF", "Sounds"},
                                                               {"animation", "Skeleton"}});
  json skeleton = Node("Skeleton", 0, 0.6f,
                       json::array({{{"type", "MeshFilter"}},
                                    {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", -5}}}},
                                    {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", kMachineSkeleton}}}}}));
  json door = Node("Door", 0, 0.48f,
                   json::array({Comp("SwitchActiveChild", {{"currentIndex", 0}})}),
                   json::array({Node("Open", 0, 0.25f, json::array({Sprite(Texture("Obj_P004_DrinkDoorOpen"), 14)})),
                                Node("Close", 0, 0, json::array({Sprite(Texture("Obj_P004_DrinkDoorClose"), 14)}), json::array(), false)}));
  door["components"].insert(door["components"].begin(), json{{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 0.66}, {"y", 0.2}}}, {"offset", {{"x", 0}, {"y", 0.35}}}}}});
  door["components"].insert(door["components"].begin() + 1, Slot(0, 0));
  json container = Node("Container", 0, 0.3f, json::array({Box(0.6f, 0.4f), Slot(kPlaceTag, -1)}));
  container["components"][1]["fields"]["_placeCollider"] = "Container";
  container["components"][1]["fields"]["_slotType"] = 1;
  return Node("Obj_P004_DrinkMachine", 0, 0, json::array({object, machine}),
              json::array({Node("Body", 0, 0.6f, json::array({Box(0.9f, 1.2f), Slot(0, 0, true)})), skeleton, container, door,
                           Node("Button", 0.3f, 1.02f, json::array({Box(0.24f, 0.24f), Slot(0, 0), Sprite(Texture("Obj_P004_DrinkButton"), 14)})),
                           Node("ParticlePoint", 0, 0.5f, json::array()), Sounds()}));
}

// The machine's skeleton: its body, which squeezes while it runs, hops on a drink and sags on a
// failed mix.
constexpr int kMachineW = 90 * 3, kMachineH = 120 * 3;

std::string MachineSkeleton() {
  const json atlas = {{"pages", json::array({{{"name", "P004DrinkMachine.png"}, {"texture", kMachinePage}, {"width", kMachineW}, {"height", kMachineH}}})},
                      {"regions", json::array({{{"name", "body"}, {"page", "P004DrinkMachine.png"}, {"x", 0}, {"y", 0}, {"width", kMachineW}, {"height", kMachineH}}})}};
  auto keys = [](std::initializer_list<float> values, float step, const char* field) {
    json k = json::array();
    int i = 0;
    for (float v : values) {
      json key = {{"time", step * i++}};
      if (std::string(field) == "scale") {
        key["x"] = 1.0f / v;
        key["y"] = v;
      } else {
        key["x"] = 0;
        key["y"] = v;
      }
      k.push_back(key);
    }
    return k;
  };
  const json close = {{"bones", {{"body", {{"scale", keys({1.0f, 0.94f, 1.0f}, 0.15f, "scale")}}}}}};
  const json start = {{"bones", {{"body", {{"scale", keys({1.0f, 0.95f, 1.04f, 0.95f, 1.04f, 1.0f}, 0.12f, "scale")}}}}}};
  const json success = {{"bones", {{"body", {{"translate", keys({0, 24, 0}, 0.2f, "translate")}}}}}};
  const json fail = {{"bones", {{"body", {{"scale", keys({1.0f, 0.9f, 1.0f}, 0.25f, "scale")}}}}}};
  const json region = {{"width", kMachineW}, {"height", kMachineH}};
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{"body", region}}}}}}})},
      {"animations", {{"aniClose", close}, {"aniStart", start}, {"aniSuccessOpen", success}, {"aniFailOpen", fail}}}};
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 300.0f}}.dump(2) + "\n";
}

// ---- The seagull's skeleton: a bird that bobs and flaps -----------------------------------------

constexpr int kGullW = 90 * 3, kGullH = 80 * 3;
constexpr float kGullPixels = 300.0f;

std::string SeagullSkeleton() {
  const json atlas = {{"pages", json::array({{{"name", "P004Seagull.png"}, {"texture", kSeagullPage}, {"width", kGullW}, {"height", kGullH}}})},
                      {"regions", json::array({{{"name", "bird"}, {"page", "P004Seagull.png"}, {"x", 0}, {"y", 0}, {"width", kGullW}, {"height", kGullH}}})}};
  json turn = json::array(), lift = json::array();
  const float angles[] = {0, -8, 6, -8, 0};
  const float heights[] = {0, 30, 10, 30, 0};
  for (int i = 0; i < 5; ++i) {
    turn.push_back({{"time", i * 0.15}, {"angle", angles[i]}});
    lift.push_back({{"time", i * 0.15}, {"x", 0}, {"y", heights[i]}});
  }
  const json region = {{"width", kGullW}, {"height", kGullH}, {"y", kGullH / 2 - 30}};
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, {{"name", "bird"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "bird"}, {"bone", "bird"}, {"attachment", "bird"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"bird", {{"bird", region}}}}}}})},
      {"animations", {{"aniClick", {{"bones", {{"bird", {{"rotate", turn}, {"translate", lift}}}}}}}}}};
  return json{{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kGullPixels}}.dump(2) + "\n";
}

std::string Effect(const std::string& name, Color32 colour, int count, float speed, float gravity) {
  TemplateNodes::Dots dots{colour};
  dots.count = count;
  dots.speed = speed;
  dots.gravity = gravity;
  return SnowParkNodes::Effect(name, dots);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentGarden::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Pic& p : Pics()) {
    const ContentPictures::Picture picture{Texture(p.name), p.width, p.height, p.draw, kWorld};
    files.push_back({picture.contentPath, ContentPictures::Draw(picture)});
    files.push_back({picture.contentPath + ".meta", ContentPictures::SpriteList(picture)});
  }
  files.push_back({kSeagullPage, ContentPictures::Draw({kSeagullPage, 90, 80, SeagullPage, kWorld})});
  files.push_back({kSeagullSkeleton, SeagullSkeleton()});
  files.push_back({ObjectPath("Obj_P004_Polaroid"), Dump(PolaroidTemplate())});
  files.push_back({ObjectPath("Obj_P004_Photo"), Dump(PhotoTemplate())});
  files.push_back({ObjectPath("Obj_P004_PhotoFrame"), Dump(FrameTemplate())});
  files.push_back({ObjectPath("Obj_P004_Seagull"), Dump(SeagullTemplate())});
  files.push_back({ObjectPath("Obj_P004_Gift"), Dump(GiftTemplate())});
  files.push_back({ObjectPath("Obj_P004_GiftBall"), Dump(BallTemplate("Obj_P004_GiftBall", ObjectPath("Obj_P004_GiftBall"), ObjectPath("Obj_P004_Gift")))});
  files.push_back({ObjectPath("Obj_P004_BeachBall"), Dump(BallTemplate("Obj_P004_BeachBall", ObjectPath("Obj_P004_BeachBall"), ""))});
  for (int n = 1; n <= kBallKinds; ++n)
    files.push_back({BallPath(n), Dump(BallTemplate(fmt::format("Obj_P004_SeagullBall{:03d}", n), BallPath(n), ObjectPath("Obj_P004_Gift")))});
  for (int w = 1; w <= 2; ++w) files.push_back({ObjectPath(WeatherBallName(w)), Dump(WeatherBallTemplate(w))});
  files.push_back({kMachinePage, ContentPictures::Draw({kMachinePage, 90, 120, MachinePage, kWorld})});
  files.push_back({kMachineSkeleton, MachineSkeleton()});
  files.push_back({ObjectPath("Obj_P004_DrinkMachine"), Dump(DrinkMachineTemplate())});
  for (const char* name : {"Food_P004_Apple", "Food_P004_Lemon", "Food_P004_Mint"})
    files.push_back({FoodPath("DrinkOriginal", name), Dump(FoodTemplate("DrinkOriginal", name, 0.3f, 0.3f))});
  for (const std::string name : {"Food_P004_AppleJuice", "Food_P004_MintTea", "Food_P004_DarkFood001", "Food_P004_DarkFood002", "Food_P004_DarkFood003"})
    files.push_back({FoodPath("DrinkFinal", name), Dump(FoodTemplate("DrinkFinal", name, 0.3f, 0.4f))});
  files.push_back({std::string(kParticles) + "P004Garden/P004_DrinkMachineG.prefab", Effect("P004_DrinkMachineG", kGreen, 24, 1.0f, 0.2f)});
  files.push_back({std::string(kParticles) + "P004Garden/P004_DrinkMachineB.prefab", Effect("P004_DrinkMachineB", kGreyDark, 24, 0.8f, 0.2f)});
  files.push_back({ObjectPath("Obj_P004_Weather"), Dump(WeatherTemplate())});
  files.push_back({std::string(kParticles) + "P004Garden/P004_Sence001.prefab", WeatherEffect("P004_Sence001", kYellow, 0.08f, 0.2f)});
  files.push_back({std::string(kParticles) + "P004Garden/P004_Sence002.prefab", WeatherEffect("P004_Sence002", kBlue, 0.06f, 1.2f)});
  files.push_back({std::string(kParticles) + "P006PetRoom/P006_ChangePic.prefab", Effect("P006_ChangePic", kYellow, 24, 0.9f, 0.1f)});
  files.push_back({std::string(kParticles) + "P004Garden/P004_Feather.prefab", Effect("P004_Feather", kWhite, 10, 0.6f, 0.2f)});
  return files;
}

std::vector<json> ContentGarden::Records() {
  // Standing on the village's snow, from left to right; the store's balls are the seagull's.
  std::vector<json> records = {Record(ObjectPath("Obj_P004_Polaroid"), "Building", 39.0f, 0.4f, true),
                               Record(ObjectPath("Obj_P004_PhotoFrame"), "Building", 40.9f, 0.35f, true),
                               Record(ObjectPath("Obj_P004_Seagull"), "Building", 43.2f, 0.3f, true),
                               Record(ObjectPath(WeatherBallName(1)), "Building", 38.2f, 0.45f, true),
                               Record(ObjectPath(WeatherBallName(2)), "Building", 38.55f, 0.45f, true),
                               Record(ObjectPath("Obj_P004_Weather"), "Building", 41.2f, 3.4f, true),
                               Record(ObjectPath("Obj_P004_DrinkMachine"), "Building", 44.25f, 0.45f, true),
                               Record(FoodPath("DrinkOriginal", "Food_P004_Apple"), "Food", 43.55f, 0.1f, true),
                               Record(FoodPath("DrinkOriginal", "Food_P004_Lemon"), "Food", 43.9f, 0.05f, true),
                               Record(FoodPath("DrinkOriginal", "Food_P004_Mint"), "Food", 44.6f, 0.05f, true)};
  for (const char* ball : {"Obj_P004_BeachBall", "Obj_P004_GiftBall"}) {
    json r = {{"Path", ObjectPath(ball)}, {"Number", -1}, {"Variety", "SeagullBall"}, {"CreatedType", "Preset"}};
    r["BelongSlot"] = {{"ObjId", ObjectPath("Obj_P004_Seagull") + "_P102_-1"},
                       {"BehaviourType", "Sandbox.SandboxBehaviourPlace"},
                       {"SlotId", "BallsContainer"}};
    records.push_back(r);
  }
  return records;
}

bool ContentGarden::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
