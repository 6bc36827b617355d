/*
 * Makes the pictures, object templates, colour table and sparkle effects for a set of magic
 * objects: a cauldron with its table, colour tubes, a spoon, potions and a wand. Files() builds
 * everything in memory as pairs of path and bytes, and DrawAll then writes the pairs out; between
 * them they share nothing but constants. A picture is a function that paints a canvas, and a
 * template is a JSON tree of named children. Components refer to children, and sprites to
 * pictures, by plain strings, so a rename has to be made on both sides.
 */
#include "tools/content_magic_skin.h"

#include <cstdio>

#include "tools/content_magic_mat.h"
#include "tools/content_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;
using namespace TemplateNodes;

constexpr std::string_view kTag = "ContentMagicSkin";
constexpr const char* kTextures = "Contents/P007Magic/Textures/Object/";
constexpr const char* kEffects = "Particles/Prefabs/P007Magic/";
// The party's liquid shader draws the tubes' liquid, its level and its surface.
constexpr const char* kLiquidMaterial = "Materials/P005Party/Liquid.mat";
constexpr float kWorld = 3.0f;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kIron(70, 62, 96, 255);
constexpr Color32 kIronDark(48, 42, 70, 255);
constexpr Color32 kGlass(225, 240, 250, 150);
constexpr Color32 kGlassEdge(170, 200, 225, 255);
constexpr Color32 kCork(196, 150, 100, 255);
constexpr Color32 kWood(176, 122, 74, 255);
constexpr Color32 kDarkWood(128, 84, 50, 255);
constexpr Color32 kGold(250, 205, 70, 255);
constexpr Color32 kSilver(200, 205, 215, 255);

// The colours of the tubes 001 to 020, red, green, blue.
constexpr Color32 kTubeColours[ContentMagicSkin::kTubes] = {
    {250, 90, 110, 255},  {100, 90, 250, 255}, {250, 205, 60, 255},  {240, 110, 150, 255}, {120, 200, 120, 255},
    {160, 110, 220, 255}, {250, 150, 70, 255},  {90, 200, 200, 255},  {230, 90, 90, 255},   {180, 140, 100, 255},
    {255, 180, 200, 255}, {130, 150, 240, 255}, {200, 230, 110, 255}, {245, 200, 160, 255}, {150, 90, 60, 255},
    {100, 130, 90, 255},  {220, 160, 240, 255}, {250, 230, 140, 255}, {90, 110, 160, 255},  {240, 140, 110, 255}};

// The number goes into the file names and the colour into the flask's picture. The numbers have
// gaps (1, 4, 8), so loops run over the list itself and never count from one to its length.
struct Potion {
  int number;
  Color32 colour;
};
constexpr Potion kPotions[] = {{1, {120, 190, 90, 255}}, {4, {245, 120, 180, 255}}, {8, {70, 190, 210, 255}}};

// The picture list and the templates both build texture paths here, so a sprite finds its picture
// as long as both pass the same bare name.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Effect(const std::string& name) { return std::string(kEffects) + "P007_" + name + ".prefab"; }
// Pads with zeros on the left: Number(7, 3) gives "007". A number with more digits than asked for
// keeps them, up to the seven characters that fit beside the closing null; snprintf cuts off the
// rest.
std::string Number(int n, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*d", digits, n);
  return text;
}
std::string Text(const Json& j) { return j.dump(1) + "\n"; }
// Templates hold colour channels as fractions from 0 to 1, so a byte of 51 becomes 0.2. Dividing
// by 255.0 and not by 255 matters, as whole-number division would turn all values below 255 into
// 0. The colour table keeps bytes instead, see ColorTable.
Json Rgba(Color32 c) { return {{"r", c.r / 255.0}, {"g", c.g / 255.0}, {"b", c.b / 255.0}, {"a", c.a / 255.0}}; }

// ---- pictures (drawing units: 100 a world unit)

// The cauldron: a round iron belly on three stubby feet, a thick rim, two ring handles.
void Pot(PictureCanvas& c) {
  c.Fill(kClear);
  // In all these pictures y grows downwards and later shapes cover earlier ones. The feet come
  // first so that the belly hides their tops: the middle foot runs from 82 to 98, but the belly
  // reaches down to 96 there.
  for (float x : {30.0f, 60.0f, 90.0f}) c.RoundedRect(x - 7, 82, x + 7, 98, 3, kIronDark);
  c.Ellipse(60, 58, 54, 38, kIronDark);
  // Smaller than the dark oval before it and two units higher, which leaves a dark outline: 3
  // units at the sides, 1 at the top and 5 at the bottom, where it reads as shade.
  c.Ellipse(60, 56, 51, 35, kIron);
  c.Ellipse(44, 48, 16, 10, Color32(100, 92, 130, 255));
  c.Ellipse(6, 34, 7, 7, kIronDark);
  c.Ellipse(114, 34, 7, 7, kIronDark);
  // Painted last, because the rim has to lie over the top of the belly and the upper part of both
  // handles.
  c.RoundedRect(4, 18, 116, 30, 6, kIronDark);
}
// The water's top: an oval that the pot tints; the second layer a smaller shine on it.
void Water(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(50, 10, 49, 9, kWhite);
}
void WaterShine(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(40, 8, 28, 4, Color32(255, 255, 255, 140));
}
void Glow(PictureCanvas& c) {
  c.Fill(kClear);
  // Every oval has the same faint alpha of 10, and the fade comes from their overlap: the centre
  // is covered eight times, the outermost ring, between the radii 49 and 56, just once.
  for (int r = 8; r >= 1; --r) c.Ellipse(60, 30, 7.0f * r, 3.5f * r, Color32(255, 255, 255, static_cast<uint8_t>(10)));
}
// The table the new tubes land by: a wooden top on two legs.
void Table(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(14, 20, 24, 78, kDarkWood);
  c.Rect(136, 20, 146, 78, kDarkWood);
  c.RoundedRect(2, 8, 158, 22, 4, kWood);
  // Goes over both the lower edge of the top and the start of the legs, as a shadow line that
  // joins them.
  c.Rect(2, 20, 158, 24, kDarkWood);
}
// A tube of glass with a cork, and the liquid inside it (white: its colour is the shader's).
// The glass is its outline and a shine, so that the liquid shows through.
void TubeGlass(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(2, 12, 4.5f, 55, kGlassEdge);
  c.Rect(21.5f, 12, 24, 55, kGlassEdge);
  // The three bars form the closed bottom, running from the left wall down to y 61, across, and up
  // to the right wall. The middle between the walls stays clear apart from the shine.
  c.Bar(3.2f, 54, 8, 61, 2.5f, kGlassEdge);
  c.Bar(8, 61, 18, 61, 2.5f, kGlassEdge);
  c.Bar(18, 61, 22.8f, 54, 2.5f, kGlassEdge);
  c.Rect(6.5f, 18, 8.5f, 46, kGlass);
  c.RoundedRect(5, 2, 21, 12, 2, kCork);
}
void TubeLiquid(PictureCanvas& c) {
  c.Fill(kClear);
  // Uses the same 26 x 64 canvas as the glass and the star, so all three sprites can sit at the
  // same position and still line up. The liquid spans x 5 to 21, just inside the walls that end at
  // 4.5 and begin at 21.5.
  c.RoundedRect(5, 22, 21, 59, 7, kWhite);
}
// The revert tube's star on its glass.
void RevertMark(PictureCanvas& c) {
  c.Fill(kClear);
  // Two triangles, one pointing up and one pointing down, overlap to make a six-pointed star; the
  // wand's star is made the same way.
  c.Triangle(13, 26, 7, 40, 19, 40, kGold);
  c.Triangle(13, 45, 6, 31, 20, 31, kGold);
}
// The spoon: a long wooden handle and a round bowl, and its dose (tinted).
void Spoon(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(11, 24, 17, 78, 3, kWood);
  // The bowl is at the top of the picture, around y 14. SpoonTemplate places the dose by this
  // height, so moving the bowl means moving the dose too.
  c.Ellipse(14, 14, 12, 12, kSilver);
  c.Ellipse(14, 13, 9, 9, Color32(170, 175, 190, 255));
}
void SpoonDose(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(9, 9, 8, 8, kWhite);
}
// A round potion flask in its colour, and its cap.
void Flask(PictureCanvas& c, Color32 colour) {
  c.Fill(kClear);
  c.Rect(12, 6, 22, 20, kGlassEdge);
  c.Ellipse(17, 34, 16, 15, kGlassEdge);
  c.Ellipse(17, 35, 13, 12, colour);
  c.Ellipse(12, 30, 4, 3, Color32(255, 255, 255, 170));
}
void Cap(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 13, 9, 2, kCork);
}
// The revert wand: a white stick with a golden star.
void Wand(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(9, 22, 15, 78, 3, kWhite);
  c.Rect(9, 70, 15, 78, kIronDark);
  // The star comes after the stick and reaches down to y 27, so it hides the stick's upper end at
  // 22.
  c.Triangle(12, 2, 3, 22, 21, 22, kGold);
  c.Triangle(12, 27, 2, 9, 22, 9, kGold);
}

std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> p;
  p.push_back({Texture("Obj_P007_Pot"), 120, 100, Pot, kWorld});
  p.push_back({Texture("Obj_P007_PotWater"), 100, 20, Water, kWorld});
  p.push_back({Texture("Obj_P007_PotShine"), 80, 16, WaterShine, kWorld});
  p.push_back({Texture("Obj_P007_PotGlow"), 120, 60, Glow, kWorld});
  p.push_back({Texture("Obj_P007_Table"), 160, 80, Table, kWorld});
  p.push_back({Texture("Obj_P007_Tube"), 26, 64, TubeGlass, kWorld});
  p.push_back({Texture("Obj_P007_TubeLiquid"), 26, 64, TubeLiquid, kWorld});
  p.push_back({Texture("Obj_P007_TubeRevert"), 26, 64, RevertMark, kWorld});
  p.push_back({Texture("Obj_P007_Spoon"), 28, 80, Spoon, kWorld});
  p.push_back({Texture("Obj_P007_SpoonDose"), 18, 18, SpoonDose, kWorld});
  // A picture's drawing function takes nothing but the canvas, so the lambda carries its own copy
  // of the potion to bring in the colour.
  for (const Potion& potion : kPotions)
    p.push_back({Texture("MagicPotions_P007_" + Number(potion.number, 3)), 34, 52,
                 [potion](PictureCanvas& c) { Flask(c, potion.colour); }, kWorld});
  p.push_back({Texture("Obj_P007_PotionCap"), 14, 10, Cap, kWorld});
  p.push_back({Texture("Obj_P007_RevertWand"), 24, 80, Wand, kWorld});
  return p;
}

// ---- templates

Json MainSlot(float width, float height) {
  // The collider and the slot belong on the same child, which each template here calls "Body". The
  // sizes are world units and stay close to the picture: the tube's 26 x 64 drawing gets 0.26 x
  // 0.62.
  return Json::array({BoxCollider(width, height), SlotOf({{"_isMain", true}})});
}
// An empty child that the "soundsTF" fields of the pot, the tubes and the spoon point to by this
// name.
Json Sounds() { return Placed("Sounds", At(0, 0), Json::array()); }
Json Tool() { return {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}; }

// The pot: what is released on its mouth jumps in, a tube held there pours; the spoon lies on its
// rim. The table stands beside it, where the new tubes land.
std::string PotTemplate() {
  Dots bubbles{kWhite};
  bubbles.count = 6;
  bubbles.size = 0.07f;
  bubbles.speed = 0.35f;
  // The negative gravity sends the bubbles upwards from the water, while the tube's drops, with
  // 0.6, fall.
  bubbles.gravity = -0.1f;
  bubbles.loop = true;
  bubbles.order = 23;
  // Many of these text fields name children from the list further down, such as "Water", "Bubbles"
  // or "TubeCreatedPos". "Table/Top" is a path, since Top is a child of Table and not of the root.
  const Json pot = {{"type", "CustumActionAfterPlacePot"},
                    {"fields",
                     {{"mixDuration", 1.2},
                      {"potObj", ""},
                      {"offset", At(0, 0.25f)},
                      {"noSpitObj", Json::array()},
                      {"unresponsiveObj", {"Adult", "Pet", "Building"}},
                      {"RandmX", Vec(0.8f, 1.1f)},
                      {"RandmY", Vec(0.0f, 0.2f)},
                      {"randomX", Vec(-0.05f, 0.05f)},
                      {"randomY", Vec(0.0f, 0.02f)},
                      {"contactMaxTime", 1.0},
                      {"soundsTF", "Sounds"},
                      {"succSoundEventName", "P007Magic_ColorSuccess"},
                      {"failSoundEventName", "P007Magic_ColorFail"},
                      {"containerTF", "Container"},
                      {"tubeCreatedPos", "TubeCreatedPos"},
                      {"createParticle", "CreateParticle"},
                      {"waterSR", "Water"},
                      {"waterSR2", "Shine"},
                      {"lightSprite2Ds", {"Glow"}},
                      {"parSystems", {"Bubbles"}},
                      {"tableTf", "Table/Top"}}}};
  // The rim holds a single object, and its white list has just "MagicSpoon", the type that
  // SpoonTemplate gives its object. Both strings must stay equal or the spoon no longer fits
  // there.
  const Json rim = {{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                    {"_configs", {{"list", {{"whiteList", {"MagicSpoon"}}}}}}};
  // The last number of each sprite is its drawing order, higher in front: glow 19 behind the pot
  // 20, then water 21, shine 22 and bubbles 23. The table has 10 and stays behind them all.
  const Json children = Json::array(
      {Placed("Body", At(0, -0.05f), MainSlot(1.1f, 0.8f)),
       Placed("Look", At(0, 0), Json::array({SpriteOf(Texture("Obj_P007_Pot"), 20)})),
       Placed("Water", At(0, 0.31f, -0.01f), Json::array({SpriteOf(Texture("Obj_P007_PotWater"), 21)})),
       Placed("Shine", At(-0.06f, 0.32f, -0.01f), Json::array({SpriteOf(Texture("Obj_P007_PotShine"), 22)})),
       Placed("Glow", At(0, 0.5f, -0.01f), Json::array({SpriteOf(Texture("Obj_P007_PotGlow"), 19)})),
       Placed("Bubbles", At(0, 0.32f), ParticleDots(bubbles)),
       Placed("Mouth", At(0, 0.45f), Json::array({BoxCollider(0.9f, 0.5f), SlotOf({{"_slotTag", 110}})})),
       Placed("Rim", At(0.42f, 0.42f), Json::array({BoxCollider(0.3f, 0.3f), SlotOf(rim)})),
       Placed("Container", At(0, 0.2f), Json::array()),
       Placed("TubeCreatedPos", At(0, 1.3f), Json::array()),
       Placed("CreateParticle", At(0, 0.5f), Json::array()),
       Placed("Table", At(2.6f, -0.15f), Json::array({SpriteOf(Texture("Obj_P007_Table"), 10)}),
              Json::array({Placed("Top", At(0, 0.2f), Json::array())})),
       Sounds()});
  const Json root = {{"name", "Obj_P007_Pot"},
                     {"transform", {{"localPosition", At(0, 0)}}},
                     {"components", Json::array({SandboxObjectOf(ContentMagicSkin::kPot, "Building", {{"drag", {{"canDrag", false}}}}), pot})},
                     {"children", children}};
  return Text(root);
}

// A tube of colour: its glass, the liquid in it, its drops that take the colour, and a place for the
// light of a new tube.
std::string TubeTemplate(const std::string& name, const std::string& path, bool revert) {
  Dots drops{kWhite};
  drops.count = 8;
  drops.size = 0.05f;
  drops.speed = 0.4f;
  drops.gravity = 0.6f;
  // The drops stay still when the tube appears; the tube's action holds them by name in
  // "particleSystem".
  drops.playOnShow = false;
  drops.order = 16;
  Json tube = {{"type", "CustumActionSkinColorTube"},
               {"fields", {{"particleSystem", "Drops"}, {"soundsTF", "Sounds"}, {"tubeTweenDur", 0.2}, {"isRevertTube", revert}}}};
  // Only the revert tube has a skin colour in its template. The numbered tubes leave the field
  // out, and their colours stand in the table that ColorTable writes, keyed by tube number.
  if (revert) tube["fields"]["tubeSkinColor"] = Rgba(kWhite);
  // The liquid has order 13, behind the glass at 14, so the walls and the shine stay visible over
  // it. The "liquid" field of DrinkData names this same child. Both colours start white, which
  // adds no hue of its own.
  const Json liquid = Placed("Liquid", At(0, 0),
                             Json::array({{{"type", "SpriteRenderer"},
                                           {"fields", {{"sprite", Texture("Obj_P007_TubeLiquid")},
                                                       {"sortingOrder", 13},
                                                       {"sharedMaterials", {kLiquidMaterial}}}}},
                                          {{"type", "DrinkData"},
                                           {"fields", {{"currentcolor", Rgba(kWhite)}, {"sufacecolor", Rgba(kWhite)},
                                                       {"liquid", "Liquid"}, {"MaxProgress", 0.75}, {"UpSize", 0.3}}}}}));
  Json children = Json::array({Placed("Body", At(0, 0), MainSlot(0.26f, 0.62f)), liquid,
                               Placed("Glass", At(0, 0), Json::array({SpriteOf(Texture("Obj_P007_Tube"), 14)})),
                               Placed("Drops", At(0, 0.3f), ParticleDots(drops)),
                               Placed("Particles", At(0, 0), Json::array()), Sounds()});
  // Order 15 puts the star between the glass and the drops at 16; its place at the end of the list
  // does not decide that.
  if (revert) children.push_back(Placed("Star", At(0, 0), Json::array({SpriteOf(Texture("Obj_P007_TubeRevert"), 15)})));
  const Json root = {{"name", name},
                     {"transform", {{"localPosition", At(0, 0)}}},
                     {"components", Json::array({SandboxObjectOf(path, "SkinColorTube", Tool()), tube})},
                     {"children", children}};
  return Text(root);
}

std::string SpoonTemplate() {
  const Json spoon = {{"type", "CustumActionSpoon"}, {"fields", {{"liquidSR", "Dose"}, {"soundsTF", "Sounds"}}}};
  // The height follows from the picture: the bowl lies around y 14 of 80, which is 26 drawing
  // units above the middle at 40, and at 100 units to a world unit that makes 0.26.
  Json dose = Placed("Dose", At(0, 0.26f, -0.01f), Json::array({SpriteOf(Texture("Obj_P007_SpoonDose"), 13)}));
  // The spoon starts out empty: the dose is there for the action to find through "liquidSR", but
  // hidden.
  dose["active"] = false;
  const Json root = {{"name", "Obj_P007_Spoon"},
                     {"transform", {{"localPosition", At(0, 0)}}},
                     {"components", Json::array({SandboxObjectOf(ContentMagicSkin::kSpoon, "MagicSpoon", Tool()), spoon})},
                     {"children", Json::array({Placed("Body", At(0, 0), MainSlot(0.26f, 0.78f)),
                                               Placed("Look", At(0, 0), Json::array({SpriteOf(Texture("Obj_P007_Spoon"), 12)})),
                                               dose, Sounds()})}};
  return Text(root);
}

std::string PotionTemplate(int number) {
  // The name serves as the texture name as well, so the number has to be one from kPotions;
  // Pictures() draws no flask for others.
  const std::string name = "MagicPotions_P007_" + Number(number, 3);
  // The cap is a child and a picture of its own, not part of the flask's drawing, because the
  // action addresses it separately through "bottleCapGO".
  const Json potion = {{"type", "CustumActionAfterDragMagicPotions"},
                       {"fields", {{"magictransformSoundEventName", "P007Magic_magictransform"},
                                   {"disfigureSoundEventName", "P007Magic_ColorFail"},
                                   {"flySoundEventName", "P007Magic_fly"},
                                   {"bottleCapGO", "Cap"}}}};
  const Json root = {{"name", name},
                     {"transform", {{"localPosition", At(0, 0)}}},
                     {"components", Json::array({SandboxObjectOf(ContentMagicSkin::PotionPath(number), "MagicPotions", Tool()), potion})},
                     {"children", Json::array({Placed("Body", At(0, 0), MainSlot(0.32f, 0.5f)),
                                               Placed("Look", At(0, 0), Json::array({SpriteOf(Texture(name), 12)})),
                                               Placed("Cap", At(0, 0.27f, -0.01f), Json::array({SpriteOf(Texture("Obj_P007_PotionCap"), 13)}))})}};
  return Text(root);
}

std::string WandTemplate() {
  const Json wand = {{"type", "CustomActionAfterContactMagicRevertSkin"}, {"fields", {{"wandTweenDur", 0.2}}}};
  const Json root = {{"name", "Obj_P007_RevertWand"},
                     {"transform", {{"localPosition", At(0, 0)}}},
                     {"components", Json::array({SandboxObjectOf(ContentMagicSkin::kWand, "MagicWand", Tool()), wand})},
                     {"children", Json::array({Placed("Body", At(0, 0), MainSlot(0.24f, 0.8f)),
                                               Placed("Look", At(0, 0), Json::array({SpriteOf(Texture("Obj_P007_RevertWand"), 12)})),
                                               Sounds()})}};
  return Text(root);
}

// The colour of each tube, as the colour-mix table gives it.
std::string ColorTable() {
  Json rows = Json::array();
  for (int n = 1; n <= ContentMagicSkin::kTubes; ++n) {
    // Tubes count from 1 and the array from 0, hence the minus one. If kTubes grows without new
    // colours, the build still passes and the added tubes get a default-made Color32.
    const Color32 c = kTubeColours[n - 1];
    // Here the colour is text with whole bytes, unlike in the templates: tube 1 becomes key "001"
    // with "(250, 90, 110, 255)". The alpha is always written as 255, whatever the array holds.
    rows.push_back({{"key", Number(n, 3)},
                    {"color", "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", 255)"},
                    {"remark", "tube " + Number(n, 3)}});
  }
  return rows.dump(2) + "\n";
}

}  // namespace

// Gives both the place where the file is written and the path stored inside the template, so the
// two agree. The number is not checked: Files() makes tubes 1 to kTubes, and other numbers give a
// path without a file from here.
std::string ContentMagicSkin::TubePath(int n) {
  return "Contents/P007Magic/Prefabs/Object/SkinColorTube_P007_" + Number(n, 3) + ".prefab";
}

// Of these paths, Files() fills those whose numbers are in kPotions, so PotionPath(2) builds a
// well-formed path to a potion that is not made here.
std::string ContentMagicSkin::PotionPath(int n) {
  return "Contents/P007Magic/Prefabs/Object/MagicPotions_P007_" + Number(n, 3) + ".prefab";
}

std::vector<std::pair<std::string, std::string>> ContentMagicSkin::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    // A picture gets a second file beside it, its path plus ".meta", only when it has a sprite
    // list; an empty list adds nothing.
    if (std::string sprites = ContentPictures::SpriteList(picture); !sprites.empty())
      files.emplace_back(picture.contentPath + ".meta", std::move(sprites));
  }
  files.emplace_back(kPot, PotTemplate());
  for (int n = 1; n <= kTubes; ++n) files.emplace_back(TubePath(n), TubeTemplate("SkinColorTube_P007_" + Number(n, 3), TubePath(n), false));
  files.emplace_back(kRevertTube, TubeTemplate("SkinColorTube_P007_Revert", kRevertTube, true));
  files.emplace_back(kSpoon, SpoonTemplate());
  for (const Potion& potion : kPotions) files.emplace_back(PotionPath(potion.number), PotionTemplate(potion.number));
  files.emplace_back(kWand, WandTemplate());
  files.emplace_back("ConfigTables/P007ColorMixTemplateByte.json", ColorTable());
  // A local record for one row of the list below. It shares its name with ContentMagicMat::Burst,
  // which is why the call in the loop is written with its class.
  struct Burst {
    const char* name;
    Color32 colour;
    float radius;
    int count;
  };
  // Each row spells out Burst{...} because the loop can't deduce a type from bare braces. The
  // prefix "P007_" is added twice, by Effect() for the path and by hand for the name inside the
  // template, and both must match. The temporary string behind c_str() lives until the whole call
  // is done.
  for (const Burst& b : {Burst{"ColorSuccess", kGold, 0.8f, 40}, Burst{"ColorFail", Color32(120, 120, 130, 255), 0.5f, 16},
                         Burst{"ColorBuling", Color32(200, 150, 255, 255), 0.6f, 24},
                         Burst{"ChangeSkinColor", Color32(255, 230, 150, 255), 0.7f, 30},
                         Burst{"BeUgly001", Color32(120, 170, 80, 255), 0.5f, 20}, Burst{"BeUgly002", Color32(140, 120, 90, 255), 0.5f, 20},
                         Burst{"BeBeautiful001", Color32(255, 160, 210, 255), 0.6f, 26},
                         Burst{"BeBeautiful002", Color32(255, 210, 120, 255), 0.6f, 26}})
    files.emplace_back(Effect(b.name), ContentMagicMat::Burst(("P007_" + std::string(b.name)).c_str(), b.colour, b.radius, b.count));
  return files;
}

bool ContentMagicSkin::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before "&& ok" on purpose: the other way round, the first failure would skip all
  // later writes. As it is, each file is tried, and one failure is enough to return false. Files()
  // has finished building everything before the first write.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
