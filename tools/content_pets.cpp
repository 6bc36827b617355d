/*
 * Makes a dog as egg, puppy and grown dog, together with a bone snack and a bowl, and writes them
 * below a content folder. The three stages are painted side by side on one page; a shared atlas
 * cuts it up, and each stage has its own skeleton showing one region. One clip table feeds both
 * the skeletons and the animator, so movement and states have the same names and lengths. Cell
 * sizes, region names and asset paths recur in several functions and have to be kept equal.
 */
#include "tools/content_pets.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentPets";
// The page is measured in real pixels, and the skeletons are scaled by one over this number: the
// puppy's 180 x 150 pixels become 0.6 x 0.5 world units.
constexpr float kPixelsPerUnit = 300.0f;
// The page's cells: the egg 120 x 150, the puppy 180 x 150, the grown dog 270 x 240.
constexpr int kEggW = 120, kEggH = 150, kKidW = 180, kKidH = 150, kGrownW = 270, kGrownH = 240;
// The cells stand side by side: the egg at 0, the puppy at 120, the grown dog at 300, 570 in all.
// The height is that of the tallest cell, so the lowest 90 rows below egg and puppy stay clear.
constexpr int kPageW = kEggW + kKidW + kGrownW, kPageH = kGrownH;

const Color32 kInk(60, 50, 50, 255);

void Egg(PictureCanvas& c, float x) {
  c.Ellipse(x + 60, 80, 48, 62, Color32(200, 170, 130, 255));
  c.Ellipse(x + 60, 78, 44, 58, Color32(250, 236, 205, 255));
  // Three spots, two at y 60 and the one at x + 58 lower, at 110. The float comparison holds
  // because both sides come from the same expression.
  for (float sx : {x + 40, x + 78, x + 58}) c.Ellipse(sx, sx == x + 58 ? 110 : 60, 9, 7, Color32(190, 140, 90, 255));
}

// A dog facing right, `s` times the puppy's size, in the cell at (x, 0) of height `h`.
void Dog(PictureCanvas& c, float x, float h, float s) {
  const Color32 fur(205, 140, 80, 255), shade(160, 100, 55, 255), belly(245, 215, 170, 255);
  auto X = [&](float v) { return x + v * s; };
  // Measured up from the cell's lower edge, so that the feet keep to the ground at any size. For
  // the grown dog, with h 240 and s 1.6, a leg's end at 145 lands on 240 - 5 * 1.6 = 232; for the
  // puppy Y simply gives v back.
  auto Y = [&](float v) { return h - (150 - v) * s; };
  // A darker ellipse followed by a slightly smaller one in fur leaves a rim that serves as
  // outline. The order matters: the legs go over the belly, and the ear comes last, over the head.
  c.Ellipse(X(80), Y(100), 55 * s, 32 * s, shade);
  c.Ellipse(X(80), Y(98), 52 * s, 29 * s, fur);
  c.Ellipse(X(82), Y(108), 32 * s, 16 * s, belly);
  for (float leg : {45.0f, 70.0f, 100.0f, 122.0f}) c.RoundedRect(X(leg - 8), Y(112), X(leg + 8), Y(145), 6 * s, shade);
  c.Bar(X(28), Y(92), X(8), Y(62), 9 * s, shade);
  c.Ellipse(X(130), Y(58), 34 * s, 30 * s, shade);
  c.Ellipse(X(130), Y(57), 31 * s, 27 * s, fur);
  c.Ellipse(X(152), Y(68), 16 * s, 12 * s, belly);
  c.Ellipse(X(163), Y(64), 6 * s, 5 * s, kInk);
  c.Ellipse(X(135), Y(50), 5 * s, 6 * s, kInk);
  c.Ellipse(X(108), Y(52), 12 * s, 24 * s, shade);
}

// The offsets are the same sums of cell widths that Atlas uses for its regions. Whatever crosses
// the side of its cell would show up in the neighbour's picture.
void Page(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  Egg(c, 0);
  Dog(c, kEggW, kKidH, 1.0f);
  Dog(c, kEggW + kKidW, kGrownH, 1.6f);
}

// The same atlas goes into each of the three skeleton assets. A skeleton picks its part by the
// attachment's name, so egg, kid and grown must match the names that Files passes to
// SkeletonAsset.
json Atlas() {
  auto region = [](const char* name, int x, int w, int h) {
    return json{{"name", name}, {"page", "Dog001.png"}, {"x", x}, {"y", 0}, {"width", w}, {"height", h}};
  };
  return {{"pages", json::array({{{"name", "Dog001.png"}, {"texture", ContentPets::kPagePath}, {"width", kPageW},
                                  {"height", kPageH}}})},
          {"regions", json::array({region("egg", 0, kEggW, kEggH), region("kid", kEggW, kKidW, kKidH),
                                   region("grown", kEggW + kKidW, kGrownW, kGrownH)})}};
}

// Each clip the states play, with its length, and how far the body moves in it (a hop up, a nod
// down, a sway sideways).
struct Clip {
  const char* name;
  float length;
  float up;
  float side;
};
// Read by both Skeleton and Animator, which keeps a clip's name and length equal in the two. The
// shifts are pixels: aniIn rises by 40, about 0.13 world units, at 0.25 s. A negative up lowers
// the body.
const std::vector<Clip>& Clips() {
  static const std::vector<Clip> clips = {
      {"aniIdle", 1.0f, 4, 0},     {"aniIn", 0.5f, 40, 0},     {"aniIn001", 0.5f, 30, 0},
      {"aniIn002", 0.4f, 12, 10},  {"aniDrag", 1.0f, 0, 8},     {"aniSleep", 2.0f, -6, 0},
      {"aniEat", 1.0f, -15, 0},    {"aniShit", 1.2f, -10, 0},   {"aniShow001", 1.2f, 50, 0},
      {"aniShow002", 1.2f, 20, 20}, {"aniDance001", 1.0f, 15, 30}, {"aniJump001", 0.8f, 60, 0}};
  return clips;
}

// A skeleton of one moving bone with one visible attachment. The slots egg and liewen hang on the
// same bone but are given no attachment here, so they start empty.
json Skeleton(const char* attachment, int width, int height) {
  json animations = json::object();
  for (const Clip& clip : Clips()) {
    // Three keys a clip: at rest, the full shift at half the length, and at rest again. Since each
    // clip begins and ends in the same place, changing from one that has ended to another makes no
    // jump.
    animations[clip.name] = {
        {"bones",
         {{"body",
           {{"translate", json::array({{{"time", 0}, {"x", 0}, {"y", 0}},
                                       {{"time", clip.length / 2}, {"x", clip.side}, {"y", clip.up}},
                                       {{"time", clip.length}, {"x", 0}, {"y", 0}}})}}}}}};
  }
  // The attachment hangs by its middle, so half its height lifts it onto the origin: 75 pixels for
  // egg and puppy, 120 for the grown dog. In world units that is 0.25 and 0.4, the offsets of the
  // size boxes in PetTemplate.
  const json region = {{"width", width}, {"height", height}, {"y", height / 2}};
  return {{"bones", json::array({{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}}})},
          {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", attachment}},
                                 {{"name", "egg"}, {"bone", "body"}},
                                 {{"name", "liewen"}, {"bone", "body"}}})},
          {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{attachment, region}}}}}}})},
          {"animations", animations}};
}

std::string SkeletonAsset(const char* attachment, int width, int height) {
  const json asset = {{"skeletonJson", Skeleton(attachment, width, height)},
                      {"atlases", json::array({Atlas()})},
                      {"scale", 1.0f / kPixelsPerUnit}};
  return asset.dump(1) + "\n";
}

// One state a clip, looping the idle; none leaves by itself: the pet's states choose.
std::string Animator() {
  json states = json::array(), clips = json::array();
  for (const Clip& clip : Clips()) {
    states.push_back({{"name", clip.name}, {"clip", clip.name}});
    // The name is wrapped in a std::string because == between two char pointers would compare
    // addresses, not letters.
    clips.push_back({{"name", clip.name}, {"length", clip.length}, {"loop", std::string(clip.name) == "aniIdle"}});
  }
  const json controller = {{"parameters", json::array()},
                           {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", "aniIdle"}, {"states", states}}})},
                           {"animationClips", clips}};
  return controller.dump(1) + "\n";
}

json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }

std::string SkeletonTemplate(const std::string& name, const std::string& data) {
  // The stages differ only in name and skeleton data. They can share one animator because Skeleton
  // gives each of them the full set of clips.
  const json t = {{"name", name},
                  {"transform", {{"localPosition", Vec(0, 0)}}},
                  {"components", json::array({{{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", ContentPets::kAnimatorPath}}}},
                                              {{"type", "MeshFilter"}, {"fields", json::object()}},
                                              {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 6}}}},
                                              {{"type", "SkeletonAnimator"}, {"fields", {{"skeletonDataAsset", data}}}}})}};
  return t.dump(1) + "\n";
}

json Box(float w, float h, float oy = 0) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", w}, {"y", h}}}, {"offset", {{"x", 0}, {"y", oy}}}}}};
}

json Node(const std::string& name, json position, json components, json children = json::array()) {
  return {{"name", name}, {"transform", {{"localPosition", position}}}, {"components", components}, {"children", children}};
}

// A flat colour of a UI rectangle; `type` 3 fills it from the left by the fill amount.
json Image(float r, float g, float b, int type) {
  json fields = {{"color", {{"r", r}, {"g", g}, {"b", b}, {"a", 1.0}}}, {"raycastTarget", false}};
  // A negative type means none given, and the field is then left out.
  if (type >= 0) fields["type"] = type;
  return {{"type", "Image"}, {"fields", fields}};
}

// A UI rectangle of `w` x `h` at (x, y) from its parent's middle.
json UiNode(const std::string& name, float x, float y, float w, float h, json components, json children = json::array()) {
  json rect = {{"type", "RectTransform"},
               {"fields", {{"anchorMin", {{"x", 0.5}, {"y", 0.5}}}, {"anchorMax", {{"x", 0.5}, {"y", 0.5}}},
                           {"anchoredPosition", {{"x", x}, {"y", y}}}, {"sizeDelta", {{"x", w}, {"y", h}}},
                           {"pivot", {{"x", 0.5}, {"y", 0.5}}}}}};
  // Puts the rectangle in front of the caller's components. No transform is written here; a node
  // that needs one, like the experience bar, gets it afterwards.
  components.insert(components.begin(), rect);
  return {{"name", name}, {"components", components}, {"children", children}};
}

// A box kept for its measures only: switched off, so that no finger and no contact meets it.
json SizeBox(float w, float h, float oy) {
  json box = Box(w, h, oy);
  box["enabled"] = false;
  return box;
}

// The pet: "Main" (its main slot, the egg's size) with the grade nodes whose boxes size the child's
// and adult's main slot, the mouth, the sounds' anchor and the experience bar above the head. Only
// the main slot's box is touched: an egg with the grown dog's box switched on would be picked up
// by a press on a toy lying beside it, and a blocked pet would still be picked up through it.
std::string PetTemplate() {
  // The three size boxes are the page's cells divided by 300: 120 x 150, 180 x 150 and 270 x 240
  // give 0.4 x 0.5, 0.6 x 0.5 and 0.9 x 0.8. Each is raised by half its height and so stands on
  // the origin.
  json main = Node("Main", Vec(0, 0),
                   // Tagged for contact, without a limit: soap rubbed on the pet reaches it.
                   json::array({Box(0.4f, 0.5f, 0.25f),
                                {{"type", "SandboxSlot"}, {"fields", {{"_isMain", true}, {"_slotTag", 110}, {"_maxObjectCount", -1}}}}}),
                   json::array({Node("egg", Vec(0, 0), json::array({SizeBox(0.4f, 0.5f, 0.25f)})),
                                Node("child", Vec(0, 0), json::array({SizeBox(0.6f, 0.5f, 0.25f)})),
                                Node("adult", Vec(0, 0), json::array({SizeBox(0.9f, 0.8f, 0.4f)}))}));
  json mouth = Node("Mouth", Vec(0.35f, 0.35f),
                    json::array({Box(0.3f, 0.3f), {{"type", "SandboxSlot"}, {"fields", {{"_slotTag", 5}, {"_maxObjectCount", 1}}}}}));
  // The paths given to PetExpUI start at the pet's root and follow the nested nodes below, so
  // renaming Holder, Content or Fill means changing them too. Fill, at 56 x 8, leaves a margin of
  // 2 inside the 60 x 12 Content.
  json bar = UiNode("ExpUI", 0, 0.95f, 60, 12,
                    json::array({{{"type", "Canvas"}, {"fields", {{"renderMode", 2}, {"overrideSorting", true}, {"sortingOrder", 40}}}},
                                 {{"type", "PetExpUI"},
                                  {"fields", {{"mainTF", "Main"}, {"contentRt", "ExpUI/Holder/Content"}, {"fill", "ExpUI/Holder/Content/Fill"}}}}}),
                    json::array({UiNode("Holder", 0, 0, 60, 12, json::array(),
                                        json::array({UiNode("Content", 0, 0, 60, 12, json::array({Image(0.3f, 0.25f, 0.25f, -1)}),
                                                            json::array({UiNode("Fill", 0, 0, 56, 8, json::array({Image(0.45f, 0.8f, 0.35f, 3)}))}))}))}));
  // The scale of 0.01 turns 60 x 12 UI units into 0.6 x 0.12 world units. With its middle at 0.95
  // the bar begins at 0.89, above the grown dog's 0.8.
  bar["transform"] = {{"localPosition", Vec(0, 0.95f)}, {"localScale", Vec(0.01f, 0.01f, 1)}};
  const json pet = {
      {"name", "Dog001"},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components",
       json::array({{{"type", "SandboxObject"},
                     {"fields", {{"_variety", "Pet"}, {"_path", ContentPets::kPetPath}, {"_configs", {{"drag", {{"isGiver", true}}}}}}}},
                    {{"type", "PetBase"}, {"fields", {{"petKey", "Dog001"}, {"petExpUI", "ExpUI"}, {"_podiumNames", json::array({"Podium"})}}}},
                    {{"type", "CustomActionPet"}}})},
      {"children", json::array({main, mouth, Node("Sounds", Vec(0, 0.3f), json::array()), bar})}};
  return pet.dump(1) + "\n";
}

void Bone(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  const Color32 bone(250, 245, 230, 255), edge(200, 185, 160, 255);
  // The whole shape is drawn in the edge colour first and then again, smaller, in the bone colour.
  // Knob by knob, the outlines would cut through the inside of the bone.
  for (float x : {5.0f, 27.0f})
    for (float y : {4.5f, 10.5f}) c.Ellipse(x, y, 4.5f, 4, edge);
  c.RoundedRect(4, 5, 28, 10, 2, edge);
  for (float x : {5.0f, 27.0f})
    for (float y : {4.5f, 10.5f}) c.Ellipse(x, y, 3.5f, 3, bone);
  c.RoundedRect(5, 6, 27, 9, 1.5f, bone);
}

void Bowl(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  // The body covers the front of the rim, and the dark ellipse laid over both makes the opening.
  c.Ellipse(21, 4, 20, 3.5f, Color32(90, 140, 210, 255));
  c.RoundedRect(3, 4, 39, 16, 5, Color32(70, 110, 190, 255));
  c.Ellipse(21, 4, 17, 2.2f, Color32(40, 70, 130, 255));
}

const ContentPictures::Picture& BonePicture() {
  // Built once, on first use, and shared, so the image, its sprite list and the snack's sprite
  // take the same path. The 32 x 15 units match the template's box of 0.32 x 0.15.
  static const ContentPictures::Picture p{"Contents/P006PetRoom/Textures/PetFood/PFood_P006_Bone.png", 32, 15, Bone, 3.0f};
  return p;
}
const ContentPictures::Picture& BowlPicture() {
  static const ContentPictures::Picture p{"Contents/P006PetRoom/Textures/PetFood/PetBowl_P006.png", 42, 17, Bowl, 3.0f};
  return p;
}

std::string SnackTemplate() {
  // The sprite sits on the root itself, so the origin is the middle of the bone and Body's box
  // needs no offset.
  const json snack = {
      {"name", "PFood_P006_Bone"},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components",
       json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sprite", BonePicture().contentPath}, {"sortingOrder", 12}}}},
                    {{"type", "SandboxObject"},
                     {"fields", {{"_variety", "Food"}, {"_path", ContentPets::kSnackPath},
                                 {"_configs", {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"pEat", true}}}}}}}},
                    {{"type", "PetFoodItem"}, {"fields", {{"exp", ContentPets::kSnackExp}}}}})},
      {"children", json::array({Node("Body", Vec(0, 0), json::array({Box(0.32f, 0.15f), {{"type", "SandboxSlot"}, {"fields", {{"_isMain", true}}}}}))})}};
  return snack.dump(1) + "\n";
}

std::string BowlTemplate() {
  // Order 11 is one below the bone's 12, so a bone in the bowl is drawn over it. Container takes
  // one object and lies 0.06 above the middle, close to the painted opening.
  const json bowl = {
      {"name", "PetBowl_P006"},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components",
       json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sprite", BowlPicture().contentPath}, {"sortingOrder", 11}}}},
                    {{"type", "SandboxObject"},
                     {"fields", {{"_variety", "Feder"}, {"_path", ContentPets::kBowlPath},
                                 {"_configs", {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}, {"pEat", true}}}}}}}},
                    {{"type", "PetBowl"}}})},
      {"children", json::array({Node("Body", Vec(0, 0), json::array({Box(0.42f, 0.17f), {{"type", "SandboxSlot"}, {"fields", {{"_isMain", true}}}}})),
                                Node("Container", Vec(0, 0.06f), json::array({Box(0.3f, 0.05f), {{"type", "SandboxSlot"}, {"fields", {{"_maxObjectCount", 1}}}}}))})}};
  return bowl.dump(1) + "\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentPets::Files() {
  const ContentPictures::Picture page{kPagePath, kPageW, kPageH, Page};
  // Each skeleton asset's path appears twice, as the file's own and inside the template that uses
  // it; the two must be changed together.
  return {{kPagePath, ContentPictures::Draw(page)},
          {"Spines/Pet/Egg_SkeletonData.asset", SkeletonAsset("egg", kEggW, kEggH)},
          {"Spines/Pet/Dog001Kid_SkeletonData.asset", SkeletonAsset("kid", kKidW, kKidH)},
          {"Spines/Pet/Dog001Grown_SkeletonData.asset", SkeletonAsset("grown", kGrownW, kGrownH)},
          {kAnimatorPath, Animator()},
          {"Contents/P006PetRoom/Prefabs/Pet/Egg.prefab", SkeletonTemplate("Egg", "Spines/Pet/Egg_SkeletonData.asset")},
          {"Contents/P006PetRoom/Prefabs/Pet/Dog001/Kid.prefab", SkeletonTemplate("Kid", "Spines/Pet/Dog001Kid_SkeletonData.asset")},
          {"Contents/P006PetRoom/Prefabs/Pet/Dog001/Grown.prefab",
           SkeletonTemplate("Grown", "Spines/Pet/Dog001Grown_SkeletonData.asset")},
          {kPetPath, PetTemplate()},
          {BonePicture().contentPath, ContentPictures::Draw(BonePicture())},
          {BonePicture().contentPath + ".meta", ContentPictures::SpriteList(BonePicture())},
          {BowlPicture().contentPath, ContentPictures::Draw(BowlPicture())},
          {BowlPicture().contentPath + ".meta", ContentPictures::SpriteList(BowlPicture())},
          {kSnackPath, SnackTemplate()},
          {kBowlPath, BowlTemplate()}};
}

bool ContentPets::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write is called before ok is looked at, so after a failed file the remaining ones are still
  // written and the result stays false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
