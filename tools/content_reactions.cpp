#include "tools/content_reactions.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentReactions";
constexpr const char* kTextures = "Contents/P102Snow/Textures/Objects/";
// The pages' pictures: 3 pixels a drawing unit, 100 drawing units a world unit.
constexpr float kScale = 3.0f;

const Color32 kClear(0, 0, 0, 0);
const Color32 kWood(175, 115, 65, 255);
const Color32 kDarkWood(125, 80, 45, 255);

// A little wooden chair, 40 x 50: the back's two posts and rail, the seat, four legs.
void Chair(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(5, 2, 10, 30, kDarkWood);
  c.Rect(30, 2, 35, 30, kDarkWood);
  c.RoundedRect(5, 4, 35, 12, 3, kWood);
  c.RoundedRect(3, 27, 37, 33, 2, kWood);
  c.Rect(6, 33, 10, 49, kDarkWood);
  c.Rect(30, 33, 34, 49, kDarkWood);
}

// A doll's bed, 70 x 40: a round headboard on the left, the mattress and a pillow, short legs.
void Bed(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 2, 12, 36, 5, kDarkWood);
  c.RoundedRect(60, 14, 69, 36, 4, kDarkWood);
  c.RoundedRect(8, 20, 64, 32, 3, kWood);
  c.RoundedRect(10, 14, 62, 22, 4, Color32(250, 250, 255, 255));
  c.Ellipse(19, 15, 8, 4, Color32(255, 255, 255, 255));
  c.Rect(4, 32, 9, 39, kDarkWood);
  c.Rect(62, 32, 67, 39, kDarkWood);
}

// The quilt lying folded at the bed's foot, 30 x 12, and drawn up over a sleeper, 60 x 45.
void QuiltFlat(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 29, 11, 4, Color32(110, 160, 230, 255));
  c.Bar(2, 6, 28, 6, 2, Color32(250, 210, 90, 255));
}

void QuiltDrawn(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 2, 59, 44, 7, Color32(110, 160, 230, 255));
  c.RoundedRect(1, 2, 59, 10, 5, Color32(250, 250, 255, 255));
  for (float x : {14.0f, 30.0f, 46.0f})
    for (float y : {20.0f, 34.0f}) c.Ellipse(x, y, 3, 3, Color32(250, 210, 90, 255));
}

// A round cookie with chocolate chips, 24 x 24.
void Cookie(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(12, 12, 11, 11, Color32(215, 160, 90, 255));
  c.Ellipse(12, 12, 9, 9, Color32(230, 180, 105, 255));
  for (const auto& [x, y] : {std::pair{8.0f, 8.0f}, {15.0f, 7.0f}, {11.0f, 13.0f}, {16.0f, 15.0f}, {7.0f, 16.0f}})
    c.Ellipse(x, y, 1.8f, 1.8f, Color32(100, 60, 35, 255));
}

// A pink gum in its twisted wrapper, 34 x 18.
void Gum(PictureCanvas& c) {
  c.Fill(kClear);
  const Color32 wrap(245, 130, 180, 255);
  c.Triangle(1, 2, 1, 16, 9, 9, wrap);
  c.Triangle(33, 2, 33, 16, 25, 9, wrap);
  c.RoundedRect(7, 2, 27, 16, 6, wrap);
  c.RoundedRect(11, 6, 23, 12, 3, Color32(255, 200, 225, 255));
}

// The gum's bubble, 40 x 40: a pink ball with a shine.
void Bubble(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(20, 20, 19, 19, Color32(240, 120, 175, 235));
  c.Ellipse(20, 20, 16, 16, Color32(250, 160, 200, 235));
  c.Ellipse(13, 12, 5, 3.5f, Color32(255, 255, 255, 220));
}

// "Z z z" rising to the right, 40 x 36.
void SleepSign(PictureCanvas& c) {
  c.Fill(kClear);
  const Color32 ink(80, 95, 170, 255);
  const struct {
    float x, y, size;
  } letters[] = {{2, 24, 10}, {15, 13, 8}, {27, 3, 7}};
  for (const auto& z : letters) {
    c.Bar(z.x, z.y, z.x + z.size, z.y, 2.2f, ink);
    c.Bar(z.x + z.size, z.y, z.x, z.y + z.size, 2.2f, ink);
    c.Bar(z.x, z.y + z.size, z.x + z.size, z.y + z.size, 2.2f, ink);
  }
}

// A striped towel folded in a square, 26 x 14, and hanging open from the finger, 28 x 44.
void TowelFolded(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 25, 13, 3, Color32(120, 200, 190, 255));
  c.Bar(2, 5, 24, 5, 2, Color32(255, 255, 255, 255));
  c.Bar(2, 9, 24, 9, 2, Color32(255, 255, 255, 255));
}

void TowelOpen(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 27, 43, 3, Color32(120, 200, 190, 255));
  for (float y : {32.0f, 37.0f}) c.Bar(2, y, 26, y, 2, Color32(255, 255, 255, 255));
}

// A snow globe, 22 x 26: a clear ball with a little fir tree on a red base.
void SnowGlobe(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(11, 10, 10, 10, Color32(215, 235, 250, 255));
  c.Triangle(11, 3, 6, 14, 16, 14, Color32(70, 150, 90, 255));
  for (const auto& [x, y] : {std::pair{5.0f, 7.0f}, {16.0f, 5.0f}, {14.0f, 12.0f}, {7.0f, 15.0f}})
    c.Ellipse(x, y, 1.2f, 1.2f, Color32(255, 255, 255, 255));
  c.Ellipse(8, 6, 2.5f, 1.8f, Color32(255, 255, 255, 200));
  c.RoundedRect(3, 18, 19, 25, 2, Color32(210, 70, 70, 255));
}

std::string Texture(const char* name) { return std::string(kTextures) + name + ".png"; }

const std::vector<ContentPictures::Picture>& Pictures() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {Texture("Obj_P102_Chair"), 40, 50, Chair, kScale},
      {Texture("Obj_P102_DollBed"), 70, 40, Bed, kScale},
      {Texture("Obj_P102_Quilt"), 30, 12, QuiltFlat, kScale},
      {Texture("Obj_P102_QuiltFold"), 60, 45, QuiltDrawn, kScale},
      {Texture("Obj_P102_Cookie"), 24, 24, Cookie, kScale},
      {Texture("Obj_P102_BubbleGum3"), 34, 18, Gum, kScale},
      {"Contents/P105SnowPark/Textures/Object/Bubble_P105_003.png", 40, 40, Bubble, kScale},
      {ContentReactions::kSleepSign, 40, 36, SleepSign, kScale},
      {Texture("Obj_P102_Towel_Fold"), 26, 14, TowelFolded, kScale},
      {Texture("Obj_P102_Towel_Open"), 28, 44, TowelOpen, kScale},
      {Texture("Obj_P102_SnowGlobe"), 22, 26, SnowGlobe, kScale},
  };
  return pictures;
}

json Vec(float x, float y) { return {{"x", x}, {"y", y}, {"z", 0}}; }

json Box(float width, float height) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", width}, {"y", height}}}, {"offset", {{"x", 0}, {"y", 0}}}}}};
}

json Circle(float radius) { return {{"type", "CircleCollider2D"}, {"fields", {{"radius", radius}}}}; }

json Slot(int tag, int count, bool main = false) {
  json fields = {{"_slotTag", tag}, {"_slotType", 0}, {"_maxObjectCount", count}};
  if (main) fields["_isMain"] = true;
  return {{"type", "SandboxSlot"}, {"fields", fields}};
}

json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}

json Node(const std::string& name, float x, float y, json components, json children = json::array(), bool active = true) {
  json node = {{"name", name}, {"transform", {{"localPosition", Vec(x, y)}}}, {"components", components}, {"children", children}};
  if (!active) node["active"] = false;
  return node;
}

json Object(const std::string& variety, const char* path, json configs, json extra = json::object()) {
  json fields = {{"_variety", variety}, {"_path", path}};
  if (!configs.empty()) fields["_configs"] = configs;
  fields.update(extra);
  return {{"type", "SandboxObject"}, {"fields", fields}};
}

std::string Dump(const json& doc) { return doc.dump(2) + "\n"; }

// The chair stands where it is put; its seat takes one sitter. The pictures of the chair and the
// bed are drawn behind whoever is in their slot (a held object is drawn at its place in the slot).
std::string ChairTemplate() {
  const json chair = Node("Obj_P102_Chair", 0, 0,
                          json::array({Sprite(Texture("Obj_P102_Chair"), -1), Object("Chair", ContentReactions::kChair, {})}),
                          json::array({Node("Body", 0, 0, json::array({Box(0.4f, 0.5f), Slot(0, 0, true)})),
                                       Node("Seat", 0, -0.05f, json::array({Box(0.5f, 0.35f), Slot(20, 1)}))}));
  return Dump(chair);
}

// The bed: its sleeping place takes one sleeper; the quilt lies folded at the foot until the
// sleeper is in, then it is drawn up over her, in front of her.
std::string BedTemplate() {
  const json quilt = Node("QuiltRoot", 0, 0, json::array(),
                          json::array({Node("Quilt", 0.18f, -0.02f, json::array({Sprite(Texture("Obj_P102_Quilt"), 0)})),
                                       Node("QuiltFold", 0.04f, 0.1f, json::array({Sprite(Texture("Obj_P102_QuiltFold"), 30)}),
                                            json::array(), false)}));
  const json bed = Node("Obj_P102_DollBed", 0, 0,
                        json::array({Sprite(Texture("Obj_P102_DollBed"), -1), Object("Bed", ContentReactions::kBed, {}),
                                     {{"type", "CustomActionBed"}, {"fields", {{"QuiltRoot", "QuiltRoot"}}}}}),
                        json::array({Node("Body", 0, 0, json::array({Box(0.7f, 0.4f), Slot(0, 0, true)})),
                                     Node("Sleep", 0, 0.05f, json::array({Box(0.7f, 0.5f), Slot(30, 1)})), quilt}));
  return Dump(bed);
}

// Food the doll eats: dragged onto her, eaten from her mouth.
std::string FoodTemplate(const std::string& name, const char* path, float radius, json extra) {
  const json food = Node(name, 0, 0,
                         json::array({Sprite(Texture(name.c_str()), 12),
                                      Object("Food", path, {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"manEat", true}}}},
                                             std::move(extra))}),
                         json::array({Node("Body", 0, 0, json::array({Circle(radius), Slot(0, 0, true)}))}));
  return Dump(food);
}

// The bubble a chewed gum becomes, on the doll's bubble place; it can be taken off her.
std::string BubbleTemplate() {
  const json bubble =
      Node("Bubble_P105_003", 0, 0,
           json::array({Object("Bubble", ContentReactions::kBubble, {{"drag", {{"isGiver", true}}}})}),
           json::array({Node("Body", 0, 0, json::array({Circle(0.2f), Slot(0, 0, true)}),
                             json::array({Node("Sprite", 0, 0,
                                               json::array({Sprite("Contents/P105SnowPark/Textures/Object/Bubble_P105_003.png", 30)}))}))}));
  return Dump(bubble);
}

// The towel lies folded; dragged it hangs open from the finger, and it folds again when let go.
std::string TowelTemplate() {
  const json towel = Node(
      "Obj_P102_Towel", 0, 0,
      json::array({Object("Towel", ContentReactions::kTowel, {{"drag", {{"isGiver", true}}}}),
                   {{"type", "CustomActionTowel"}, {"fields", {{"hangRt", "Hang"}, {"dragRt", "Drag"}, {"foldRt", "Fold"}}}}}),
      json::array({Node("Body", 0, 0, json::array({Box(0.26f, 0.14f), Slot(0, 0, true)})),
                   Node("Fold", 0, 0, json::array({Sprite(Texture("Obj_P102_Towel_Fold"), 12), Box(0.26f, 0.14f)})),
                   Node("Drag", 0, -0.18f, json::array({Sprite(Texture("Obj_P102_Towel_Open"), 12), Box(0.28f, 0.44f)}),
                        json::array(), false),
                   Node("Hang", 0, -0.18f, json::array({Sprite(Texture("Obj_P102_Towel_Open"), 12), Box(0.28f, 0.44f)}),
                        json::array(), false)}));
  return Dump(towel);
}

// The snow globe stays put; a tap on it sends a swirl of snow up out of it.
std::string SnowGlobeTemplate() {
  const json globe = Node(
      "Obj_P102_SnowGlobe", 0, 0, json::array({Sprite(Texture("Obj_P102_SnowGlobe"), 12), Object("Toy", ContentReactions::kSnowGlobe, {})}),
      json::array({Node("Body", 0, 0,
                        json::array({Box(0.22f, 0.26f), Slot(0, 0, true),
                                     {{"type", "ClickToPlayParticle"},
                                      {"fields",
                                       {{"particlePath", ContentReactions::kSnowSwirl},
                                        {"particlePlayTs", "Body/Top"},
                                        {"toworld", true},
                                        {"delayDestroy", 1.5}}}}}),
                        json::array({Node("Top", 0, 0.08f, json::array())}))}));
  return Dump(globe);
}

}  // namespace

// A short burst of small dots of one colour, as the doll's other effects are.
std::string ContentReactions::Burst(const std::string& name, float r, float g, float b, int count) {
  const json colour = {{"r", r}, {"g", g}, {"b", b}, {"a", 1}};
  json faded = colour;
  faded["a"] = 0;
  const json main = {{"duration", 0.3},
                     {"loop", false},
                     {"startLifetime", {{"mode", 3}, {"constantMin", 0.5}, {"constantMax", 0.8}}},
                     {"startSpeed", {{"mode", 3}, {"constantMin", 0.3}, {"constantMax", 0.6}}},
                     {"startSize", {{"mode", 3}, {"constantMin", 0.05}, {"constantMax", 0.1}}},
                     {"startColor", colour},
                     {"gravityModifier", -0.05},
                     {"maxParticles", count},
                     {"simulationSpace", 1},
                     {"playOnAwake", true}};
  const json effect = {{"name", name},
                       {"transform", {{"localPosition", Vec(0, 0)}}},
                       {"components",
                        json::array({{{"type", "ParticleSystem"},
                                      {"fields",
                                       {{"main", main},
                                        {"emission", {{"enabled", true}, {"rateOverTime", count * 3}}},
                                        {"shape", {{"enabled", true}, {"shapeType", 1}, {"position", Vec(0, 0)}, {"radius", 0.15}}},
                                        {"colorOverLifetime", {{"enabled", true}, {"startColor", colour}, {"endColor", faded}}}}}},
                                     {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 30}}}}})}};
  return Dump(effect);
}

std::vector<std::pair<std::string, std::string>> ContentReactions::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  files.push_back({kChair, ChairTemplate()});
  files.push_back({kBed, BedTemplate()});
  files.push_back({kCookie, FoodTemplate("Obj_P102_Cookie", kCookie, 0.12f, json::object())});
  files.push_back({kGum, FoodTemplate("Obj_P102_BubbleGum3", kGum, 0.15f, {{"_subvariety", "BubbleGum"}, {"_varietyNumber", 105}})});
  files.push_back({kBubble, BubbleTemplate()});
  files.push_back({kTowel, TowelTemplate()});
  files.push_back({kSnowGlobe, SnowGlobeTemplate()});
  files.push_back({kSnowSwirl, Burst("P102_SnowSwirl", 1.0f, 1.0f, 1.0f, 40)});
  files.push_back({"Particles/Prefabs/Common/Npc/ObjectOn.prefab", Burst("ObjectOn", 0.85f, 0.92f, 1.0f, 20)});
  files.push_back({"Particles/Prefabs/Common/Npc/NpcEat.prefab", Burst("NpcEat", 0.9f, 0.7f, 0.4f, 20)});
  files.push_back({"Particles/Prefabs/Common/Npc/NpcEatHappy.prefab", Burst("NpcEatHappy", 1.0f, 0.5f, 0.7f, 30)});
  return files;
}

bool ContentReactions::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
