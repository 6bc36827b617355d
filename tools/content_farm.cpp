/*
 * Builds a complete planting page in memory: pictures, skeleton documents, object and particle
 * templates, one scene and one saved layout. Small JSON helpers make nodes and components, draw
 * functions paint plain shapes, and the Add functions put each group's pictures and templates on
 * the list that Files returns and DrawAll writes. The pieces find each other through strings,
 * namely content paths, node names and child paths such as "Body/Spine", so a renamed node or file
 * has to be renamed wherever its string appears. Positions stand both in the scene and in the
 * saved layout, and a moved toy must move in both.
 */
#include "tools/content_farm.h"

#include <tuple>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentFarm";
constexpr const char* kGroup = "Contents/P103Planting/";
constexpr const char* kTextures = "Contents/P103Planting/Textures/";
constexpr const char* kObjects = "Contents/P103Planting/Prefabs/Object/";
constexpr const char* kFruitFolder = "Contents/Common/Prefabs/Object/FruitVege/";
constexpr const char* kFruitTextures = "Contents/Common/Textures/FruitVege/";
// Has no file ending because Files appends ".png" for the picture and ".dyn" for its document.
constexpr const char* kTransparent = "Contents/Common/Textures/alpha0";
// The pages' pictures: 3 pixels a layout pixel, 300 a unit; the skeletons' pages are drawn in
// their own pixels at the same 300 a unit.
constexpr float kScale = 3.0f;
// Follows from kScale: 100 layout pixels make a unit and each becomes 3 picture pixels. A 30 pixel
// wide fruit picture is thus 90 pixels in the file and 0.3 units on the page.
constexpr float kPixelsPerUnit = 300.0f;
// Shared by the skeletons of the plant, the fishing rod and the gopher; the scarecrow sets its own
// order of 4.
constexpr int kSkeletonOrder = 5;

// ---- Template pieces ---------------------------------------------------------------------------------

json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
json Vec2(float x, float y) { return {{"x", x}, {"y", y}}; }

// Depth starts at 0, and callers that need another one overwrite localPosition z afterwards. The
// order of the components matters too, because several callers reach back into the finished node
// by index, as in components[0] or components[1].
json Placed(const std::string& name, float x, float y, json components, json children = json::array()) {
  return {{"name", name}, {"transform", {{"localPosition", Vec(x, y)}}}, {"components", components}, {"children", children}};
}
json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}
json Box(float w, float h, float ox = 0, float oy = 0) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", Vec2(w, h)}, {"offset", Vec2(ox, oy)}}}};
}
json Slot(json fields) { return {{"type", "SandboxSlot"}, {"fields", std::move(fields)}}; }
// The variety is the word that whitelists such as the pits' compare by name, and the path is the
// object's own address. The _configs field is left out when nothing is configured.
json Object(const std::string& variety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_path", path}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
// Without fields the "fields" key is dropped altogether, so the document holds only the type.
json Component(const std::string& type, json fields = json::object()) {
  if (fields.empty()) return {{"type", type}};
  return {{"type", type}, {"fields", fields}};
}
// An indent of one space and a closing line break; equal input gives equal bytes, since the JSON
// library keeps object keys sorted.
std::string Document(const json& j) { return j.dump(1) + "\n"; }

// A picture of the page with its sprite list.
void AddPicture(std::vector<std::pair<std::string, std::string>>& files, const ContentPictures::Picture& p) {
  // The sprite list goes beside the picture under the full picture name plus ".meta", so
  // "Apple.png" gets "Apple.png.meta". A picture without a list adds just one file.
  files.emplace_back(p.contentPath, ContentPictures::Draw(p));
  const std::string list = ContentPictures::SpriteList(p);
  if (!list.empty()) files.emplace_back(p.contentPath + ".meta", list);
}

// ---- Drawings ------------------------------------------------------------------------------------------

const Color32 kClear(0, 0, 0, 0), kSoil(150, 100, 60, 255), kDarkSoil(110, 70, 40, 255), kGrass(120, 190, 90, 255),
    kLeaf(80, 160, 70, 255), kDarkLeaf(55, 125, 55, 255), kInk(60, 50, 45, 255), kMetal(185, 195, 205, 255),
    kWood(190, 140, 85, 255);

// The page is three screens wide (x -3.2 to 16.0): the pictures are 1920 layout pixels, the first
// screen as it always was, the orchard, the kitchen fire and the scarecrow on the second and the
// gopher meadow on the third.
constexpr float kPageLeft = -3.2f, kPageWidth = 19.2f;
// The page width of 19.2 units at 100 layout pixels a unit. It must follow kPageWidth, or the
// background and the soil no longer cover the page.
constexpr int kPagePx = 1920;

// The fence along the meadow's foot between two layout x, a post every 40 pixels.
void Fence(PictureCanvas& c, float left, float right) {
  // The first post stands 10 pixels in from the left. From 0 to 640 this gives posts at 10, 50 and
  // so on up to 610, which keeps them clear of the joint between two screens.
  for (float x = left + 10; x < right; x += 40) c.Rect(x, 190, x + 8, 232, kWood);
  c.Rect(left, 200, right, 207, kWood);
  c.Rect(left, 218, right, 225, kWood);
}

// Within each screen the hills come before the grass, because the grass band from y 230 down has
// to cut off their lower halves. The fence follows the grass so that its posts stand in front of
// it.
void Meadow(PictureCanvas& c) {
  c.Fill(Color32(170, 220, 245, 255));
  // The third screen: rolling hills and a lone tree.
  c.Ellipse(1400, 255, 250, 95, Color32(140, 200, 105, 255));
  c.Ellipse(1760, 250, 240, 85, Color32(150, 205, 110, 255));
  c.Ellipse(1540, 45, 44, 14, Color32(255, 255, 255, 230));
  c.Ellipse(1575, 52, 30, 11, Color32(255, 255, 255, 230));
  c.Rect(1280, 230, 1920, 360, kGrass);
  c.Rect(1836, 150, 1846, 215, Color32(140, 95, 55, 255));
  c.Ellipse(1841, 140, 34, 30, kDarkLeaf);
  Fence(c, 1280, 1920);
  // The second screen: far hills and an orchard row.
  c.Ellipse(820, 250, 260, 90, Color32(150, 205, 110, 255));
  c.Ellipse(1140, 255, 240, 95, Color32(135, 195, 100, 255));
  c.Ellipse(980, 50, 46, 14, Color32(255, 255, 255, 230));
  c.Rect(640, 230, 1280, 360, kGrass);
  Fence(c, 640, 1280);
  c.Ellipse(80, 40, 40, 14, Color32(255, 255, 255, 230));
  c.Ellipse(110, 46, 30, 12, Color32(255, 255, 255, 230));
  c.Ellipse(470, 60, 50, 15, Color32(255, 255, 255, 230));
  c.Ellipse(560, 55, 28, 30, Color32(255, 225, 110, 255));
  c.Ellipse(150, 250, 260, 90, Color32(150, 205, 110, 255));
  c.Ellipse(500, 260, 280, 100, Color32(135, 195, 100, 255));
  c.Rect(0, 230, 640, 360, kGrass);
  // The barn on the hill.
  c.Rect(420, 150, 500, 215, Color32(200, 70, 60, 255));
  c.Triangle(410, 152, 510, 152, 460, 115, Color32(160, 50, 45, 255));
  c.Rect(448, 180, 472, 215, Color32(250, 240, 225, 255));
  // The fence.
  Fence(c, 0, 640);
}

// The canvas is 160 pixels high, the 1.6 units of the ground's touch area in Scene.
void Soil(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 6, kPagePx, 160, 6, kSoil);
  c.Rect(0, 0, kPagePx, 12, kGrass);
  // Tufts every 26 pixels are 20 pixels wide and hang below the straight grass strip, which breaks
  // up its edge.
  for (float x = 12; x < kPagePx; x += 26) c.Ellipse(x, 8, 10, 7, kGrass);
  // Pebble rows lie at y 40, 85 and 130. Only 85 is odd, so the middle row alone is shifted by 30
  // pixels and the pebbles do not line up in columns.
  for (float x = 30; x < kPagePx; x += 70)
    for (float y = 40; y < 160; y += 45) c.Ellipse(x + (static_cast<int>(y) % 2) * 30, y, 6, 3, kDarkSoil);
}

// Drawn on the same 100 by 40 canvas as Hole, so a pit that switches from one look to the other
// stays in place.
void Mound(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(50, 22, 48, 15, kDarkSoil);
  c.Ellipse(50, 18, 44, 13, kSoil);
  c.Ellipse(40, 14, 16, 5, Color32(175, 125, 80, 255));
}

// Painted from the outside in: a soil rim, the dark opening over it, then two crumbs on the rim.
void Hole(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(50, 22, 48, 15, kSoil);
  c.Ellipse(50, 22, 36, 10, Color32(70, 45, 25, 255));
  c.Ellipse(14, 12, 10, 6, kDarkSoil);
  c.Ellipse(86, 12, 10, 6, kDarkSoil);
}

// A fruit of a seed kind: 9 a red tomato, 10 an orange pumpkin.
void FruitShape(PictureCanvas& c, float cx, float cy, float r, int seed) {
  // Seed 9 is the one special case; any other number is painted as the pumpkin. A further seed
  // kind would need its own colours here.
  const Color32 skin = seed == 9 ? Color32(225, 55, 45, 255) : Color32(245, 140, 40, 255);
  const Color32 shine = seed == 9 ? Color32(250, 140, 130, 255) : Color32(252, 200, 120, 255);
  // Everything is measured from the radius, so one function serves the pack, the loose fruit and
  // the plant page. With a radius of 13 around (15, 16) the skin ends at y 29 and the stalk starts
  // near y 2.4, inside the 30 pixel canvas.
  c.Ellipse(cx, cy + r * 0.1f, r, r * 0.9f, skin);
  c.Ellipse(cx - r * 0.35f, cy - r * 0.2f, r * 0.25f, r * 0.18f, shine);
  c.Triangle(cx - r * 0.4f, cy - r * 0.75f, cx + r * 0.4f, cy - r * 0.75f, cx, cy - r * 0.45f, kDarkLeaf);
  c.Bar(cx, cy - r * 0.7f, cx + r * 0.15f, cy - r * 1.05f, r * 0.15f, kDarkLeaf);
}

// The skeleton page of a plant: four stems of 300 x 390 pixels (sprout to ripe), then its fruit.
constexpr int kStemW = 300, kStemH = 390, kFruitPx = 90;
// The page is 1290 pixels wide: four columns of 300 and one of 90. PlantSkeleton cuts its regions
// at exactly these places, so the layout here and the regions there have to change together.
void PlantPage(PictureCanvas& c, int seed) {
  c.Fill(kClear);
  for (int stage = 0; stage < 4; ++stage) {
    // The middle of the stage's column: 150 for the sprout, 1050 for the ripe plant.
    const float x = stage * kStemW + kStemW / 2.0f;
    // Gives heights of 90, 185, 280 and 375 pixels. From the base at 384 the ripe stem ends at y
    // 9, just inside the page; a taller step would cut it off.
    const float height = 90.0f + stage * 95.0f;
    const float base = kStemH - 6.0f;
    c.Bar(x, base, x, base - height, 14, kDarkLeaf);
    // A plant has one pair of leaves more than its stage index, so the sprout has one and the ripe
    // plant four. The right leaf of each pair sits 20 pixels higher.
    for (int leaf = 0; leaf <= stage; ++leaf) {
      const float y = base - 40 - leaf * 80.0f;
      c.Ellipse(x - 40, y, 36, 16, kLeaf);
      c.Ellipse(x + 40, y - 20, 36, 16, kLeaf);
    }
    if (stage >= 2) c.Ellipse(x, base - height, 30, 22, kLeaf);
    if (stage == 3 && seed == 10) c.Ellipse(x, base - height - 10, 40, 26, kLeaf);
  }
  // The fruit fills the fifth column. Its centre is (1245, 45) and its radius 40.5, which leaves a
  // small margin within the 90 pixel region.
  FruitShape(c, 4 * kStemW + kFruitPx / 2.0f, kFruitPx / 2.0f, kFruitPx * 0.45f, seed);
}

// The loose fruit's picture. Page triples its 30 pixels to 90, the size of the fruit on the plant
// page, so a picked fruit looks as large as a hanging one.
void FruitPicture(PictureCanvas& c, int seed) {
  c.Fill(kClear);
  FruitShape(c, 15, 16, 13, seed);
}

// The shell colour is the one thing that differs between the insect kinds; the head is painted
// first so that the shell overlaps it.
void Insect(PictureCanvas& c, Color32 shell) {
  c.Fill(kClear);
  c.Ellipse(15, 6, 6, 5, kInk);
  c.Ellipse(15, 14, 11, 9, shell);
  c.Bar(15, 5, 15, 23, 1.2f, kInk);
  for (float x : {10.0f, 20.0f}) c.Ellipse(x, 14, 2.5f, 2.5f, kInk);
  c.Bar(11, 3, 8, 0, 1, kInk);
  c.Bar(19, 3, 22, 0, 1, kInk);
}

void Transparent(PictureCanvas& c) { c.Fill(kClear); }

// The hand tools, each on a 40 x 50 canvas.
void Tool(PictureCanvas& c, int kind) {
  // The numbers 1 to 8 are those of kTools. The magic bottle has two pictures and therefore uses
  // two numbers, 9 and 10, both handled by the default branch.
  c.Fill(kClear);
  switch (kind) {
    case 1:  // shovel
    case 2:  // trowel
      c.Bar(20, 2, 20, 30, 4, kWood);
      // Shovel and trowel share the drawing and differ only in how round the blade's corners are.
      c.RoundedRect(10, 28, 30, 48, kind == 1 ? 4 : 8, kMetal);
      break;
    case 3:  // watering pot
      c.RoundedRect(6, 18, 30, 46, 5, Color32(80, 160, 220, 255));
      c.Bar(28, 34, 39, 18, 4, Color32(80, 160, 220, 255));
      c.Ellipse(18, 14, 9, 5, Color32(50, 120, 190, 255));
      break;
    case 4:  // fertilizer
      c.RoundedRect(8, 10, 32, 48, 4, Color32(200, 170, 110, 255));
      c.Rect(8, 22, 32, 32, kLeaf);
      break;
    case 5:  // scissors
    case 6:  // pruning shears
      // Both cutting tools are two crossed bars, told apart by the colour of their grips.
      c.Bar(12, 8, 28, 40, 3, kMetal);
      c.Bar(28, 8, 12, 40, 3, kMetal);
      c.Ellipse(10, 44, 6, 5, kind == 5 ? Color32(230, 80, 80, 255) : Color32(80, 170, 90, 255));
      c.Ellipse(30, 44, 6, 5, kind == 5 ? Color32(230, 80, 80, 255) : Color32(80, 170, 90, 255));
      break;
    case 7:  // harrow
      c.Bar(20, 2, 20, 34, 4, kWood);
      c.Rect(8, 32, 32, 36, kMetal);
      for (float x : {9.0f, 16.0f, 24.0f, 31.0f}) c.Bar(x, 35, x, 48, 2.5f, kMetal);
      break;
    case 8:  // insecticide
      c.RoundedRect(10, 14, 30, 48, 4, Color32(240, 200, 60, 255));
      c.Rect(15, 6, 25, 14, kInk);
      c.Bar(25, 9, 36, 9, 3, kInk);
      break;
    default:  // magic bottle
      c.Ellipse(20, 34, 15, 14, Color32(190, 120, 230, 255));
      c.Rect(15, 8, 25, 22, Color32(210, 170, 240, 255));
      c.Ellipse(15, 30, 4, 4, Color32(255, 250, 200, 255));
      // The stopper marks the closed bottle. Files asks for 10 when it draws the "Close" picture
      // and for 9 when it draws "Open".
      if (kind == 10) c.Rect(14, 2, 26, 9, kWood);
      break;
  }
}

// The fruit on the front comes from the same function as the real one, so a pack shows what its
// seed will bear.
void SeedPack(PictureCanvas& c, int seed) {
  c.Fill(kClear);
  c.RoundedRect(2, 2, 30, 42, 3, Color32(245, 235, 210, 255));
  c.Rect(2, 2, 30, 8, kWood);
  FruitShape(c, 16, 25, 9, seed);
}

void Sprinkler(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(20, 44, 18, 5, Color32(90, 90, 100, 255));
  c.Rect(17, 14, 23, 44, Color32(60, 150, 80, 255));
  c.Ellipse(20, 12, 10, 6, Color32(80, 170, 220, 255));
}

void Spray(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < 14; ++i) {
    // Dividing by 13 makes the 14 drops run from exactly 0 to exactly 1, so the outer row goes
    // from x 200 to x 10. The squared term in y bends the jet downwards the farther it flies.
    const float t = i / 13.0f;
    // The remainder by 3 spreads neighbouring drops over three heights, 0, 8 and 16 pixels, so the
    // row looks like spray and not like a line.
    c.Ellipse(200 - 190 * t, 30 + 60 * t * t + (i % 3) * 8, 4, 6, Color32(120, 190, 250, 220));
    c.Ellipse(190 - 170 * t, 55 + 70 * t * t, 3, 5, Color32(150, 210, 255, 200));
  }
}

void House(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(18, 50, 112, 112, Color32(205, 75, 60, 255));
  c.Triangle(8, 52, 122, 52, 65, 10, Color32(160, 55, 45, 255));
  c.Rect(50, 72, 80, 112, Color32(250, 240, 225, 255));
  c.Bar(50, 72, 80, 112, 3, Color32(205, 75, 60, 255));
  c.Bar(80, 72, 50, 112, 3, Color32(205, 75, 60, 255));
  c.Ellipse(65, 36, 9, 9, Color32(250, 240, 225, 255));
  c.Rect(0, 110, 130, 120, kGrass);
  // The tomato and the pumpkin are drawn with the seed numbers 9 and 10 to decorate the front of
  // the barn.
  FruitShape(c, 28, 104, 7, 9);
  FruitShape(c, 102, 104, 7, 10);
}

// Fixes the scale at 3 for pictures measured in layout pixels. The skeletons' own pages do not go
// through here, since their regions count the pixels of the page itself.
ContentPictures::Picture Page(const std::string& path, int w, int h, std::function<void(PictureCanvas&)> draw) {
  return {path, w, h, std::move(draw), kScale};
}

// ---- Skeletons ------------------------------------------------------------------------------------------

std::string PlantPagePath(int seed) { return "Spines/P103Plant/Seed_" + std::to_string(seed) + ".png"; }
// SkeletonAnimation in PlantTemplate refers to this path, and Files stores the document under it.
std::string PlantSkeletonPath(int seed) { return "Spines/P103Plant/Seed_" + std::to_string(seed) + "_SkeletonData.asset"; }
// "fruit_09_a": the seed kind in two digits, as the pit names the slots it hides.
std::string FruitSlot(int seed, char letter) {
  // Seed 9 gives "fruit_09_a" and seed 10 gives "fruit_10_a". The zero is added below 10 only.
  return std::string("fruit_") + (seed < 10 ? "0" : "") + std::to_string(seed) + "_" + letter;
}
// The fruit's places on the plant, in document pixels from its foot.
struct FruitPlace {
  // Ends the slot name that FruitSlot builds.
  char letter;
  // Measured upwards from the plant's foot. Dividing by kPixelsPerUnit gives units, so (-75, 250)
  // becomes about (-0.25, 0.83).
  float x, y;
};
// The order is that of the fruit anchors: 'a' belongs to anchor 0, 'b' to 1 and 'c' to 2.
// PlantTemplate reads this table by index for its anchors, so the drawn fruit and the anchor share
// one place.
constexpr FruitPlace kFruitPlaces[] = {{'a', -75, 250}, {'b', 75, 300}, {'c', 0, 350}};

// Writes the skeleton as one document with the atlas inside it. There is a single bone, with a
// stem slot and three fruit slots hanging on it, and the growth stages differ only in what these
// slots show.
std::string PlantSkeleton(int seed) {
  const std::string page = "Seed_" + std::to_string(seed) + ".png";
  json regions = json::array();
  for (int stage = 0; stage < 4; ++stage)
    regions.push_back({{"name", "stem" + std::to_string(stage + 1)}, {"page", page}, {"x", stage * kStemW}, {"y", 0},
                       {"width", kStemW}, {"height", kStemH}});
  // Starts at x 1200, right behind the four stem columns that PlantPage paints.
  regions.push_back({{"name", "fruit"}, {"page", page}, {"x", 4 * kStemW}, {"y", 0}, {"width", kFruitPx}, {"height", kFruitPx}});
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", PlantPagePath(seed)}, {"width", 4 * kStemW + kFruitPx},
                                              {"height", kStemH}}})},
                      {"regions", regions}};
  // Each stem is lifted by half its height, 195 pixels, so the plant stands with its foot on the
  // root bone and grows upwards from there when the bone is scaled.
  json stems = json::object();
  for (int stage = 1; stage <= 4; ++stage)
    stems["stem" + std::to_string(stage)] = {{"width", kStemW}, {"height", kStemH}, {"y", kStemH / 2}};
  // Only the stem slot has a picture from the start. The fruit slots are added without an
  // attachment and stay empty until an animation fills them.
  json slots = json::array({{{"name", "stem"}, {"bone", "root"}, {"attachment", "stem1"}}});
  json skin = {{"stem", stems}};
  for (const FruitPlace& f : kFruitPlaces) {
    slots.push_back({{"name", FruitSlot(seed, f.letter)}, {"bone", "root"}});
    // The attachment is called "fruit" in each of the three slots, so all of them share the one
    // region of the page and differ in position alone.
    skin[FruitSlot(seed, f.letter)] = {{"fruit", {{"width", kFruitPx}, {"height", kFruitPx}, {"x", f.x}, {"y", f.y}}}};
  }
  // Each growth stage shows its stem and grows from a little smaller; the ripe one hangs the fruit.
  json animations = json::object();
  for (int stage = 1; stage <= 4; ++stage) {
    // The key at time 0 swaps the stem at once, so no stage shows the picture of the one before it
    // while it grows.
    json slotKeys = {{"stem", {{"attachment", json::array({{{"time", 0}, {"name", "stem" + std::to_string(stage)}}})}}}};
    if (stage == 4)
      for (const FruitPlace& f : kFruitPlaces)
        slotKeys[FruitSlot(seed, f.letter)] = {{"attachment", json::array({{{"time", 0}, {"name", "fruit"}}})}};
    // The names run from aniIdle001 to aniIdle004 and are used by PlantTemplate. The scale starts
    // at 0.85 by 0.8 and reaches full size after half a second; as the fruit hangs on the same
    // bone, it grows along.
    animations["aniIdle00" + std::to_string(stage)] = {
        {"slots", slotKeys},
        {"bones", {{"root", {{"scale", json::array({{{"time", 0}, {"x", 0.85}, {"y", 0.8}}, {{"time", 0.5}, {"x", 1}, {"y", 1}}})}}}}}};
  }
  const json skeleton = {{"bones", json::array({{{"name", "root"}}})}, {"slots", slots},
                         {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})}, {"animations", animations}};
  // One page pixel is a 300th of a unit, which makes the 390 pixel stem 1.3 units tall.
  return Document({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kPixelsPerUnit}});
}

// ---- Templates ------------------------------------------------------------------------------------------

std::string SeedPath(int seed) { return std::string(kGroup) + "Prefabs/Seed/Seed_" + std::to_string(seed) + ".prefab"; }
// Anchor 0 has no suffix and the others count from 2: for seed 9 the names are Harvest_9,
// Harvest_9_2 and Harvest_9_3. They name both the anchor nodes on the plant and the fruit
// templates.
std::string FruitName(int seed, int anchor) {
  return "Harvest_" + std::to_string(seed) + (anchor == 0 ? "" : "_" + std::to_string(anchor + 1));
}
// Takes no anchor, because the three fruits of a seed share one picture.
std::string FruitPicturePath(int seed) { return std::string(kFruitTextures) + "Harvest_" + std::to_string(seed) + ".png"; }

// The plant: its skeleton in the main slot, the growth stages that play its animations, the touch
// area of the tools and the fruit anchors.
std::string PlantTemplate(int seed) {
  json stages = json::array();
  // Stage 1 has no node of its own: the skeleton itself starts with aniIdle001, so only the stages
  // 2 to 4 need something to switch to.
  for (int stage = 2; stage <= 4; ++stage) {
    json node = Placed("Stage" + std::to_string(stage), 0, 0,
                       json::array({Component("PlaySkeletonAnimationOnEnable",
                                              {{"skeletonAnimation", "Body/Spine"}, {"animationName", "aniIdle00" + std::to_string(stage)}})}));
    // The stages begin switched off. An active one would play its animation as soon as the plant
    // appears and skip the sprout.
    node["active"] = false;
    stages.push_back(node);
  }
  json anchors = json::array();
  // The anchors are empty nodes that carry nothing but a name and a place. The name has to be that
  // of the fruit's template, which is why both come from FruitName.
  for (int i = 0; i < 3; ++i)
    anchors.push_back(Placed(FruitName(seed, i), kFruitPlaces[i].x / kPixelsPerUnit, kFruitPlaces[i].y / kPixelsPerUnit, json::array()));
  // The stage nodes address this node as "Body/Spine", so it must keep its name and stay a child
  // of Body.
  const json spine = Placed("Spine", 0, 0,
                            json::array({Component("MeshFilter"), Component("MeshRenderer", {{"sortingOrder", kSkeletonOrder}}),
                                         Component("SkeletonAnimation", {{"skeletonDataAsset", PlantSkeletonPath(seed)},
                                                                        {"AnimationName", "aniIdle001"}})}));
  // Two touch areas lie over each other: a low one of 0.5 by 0.3 at the foot for the plant itself,
  // and a unit square on SwitchContainer that starts at the same foot and whose slot takes one
  // object.
  const json plant = {
      {"name", "Seed_" + std::to_string(seed)},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Seed", SeedPath(seed))})},
      {"children",
       json::array({Placed("Body", 0, 0, json::array({Box(0.5f, 0.3f, 0, 0.15f), Slot({{"_isMain", true}})}), json::array({spine})),
                    Placed("SwitchContainer", 0, 0,
                           json::array({Box(1.0f, 1.0f, 0, 0.5f), Slot({{"_slotTag", 110}, {"_maxObjectCount", 1}}),
                                        Component("SwitchActiveChild", {{"autoStart", false}})}),
                           stages),
                    Placed("HarvestContainer", 0, 0, json::array(), anchors)})}};
  return Document(plant);
}

// Shared by the fruits, the insects, the apples and mushrooms and the fish, so whatever can be
// eaten can also be carried.
json FoodConfigs() { return {{"drag", {{"isGiver", true}}}, {"feed", {{"isGiver", true}}}}; }

// The name decides three things at once: the node's name, the path stored in the object and, in
// Files, the place where the template is written.
std::string FruitTemplate(int seed, int anchor) {
  const std::string name = FruitName(seed, anchor);
  json fruit = {
      {"name", name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Fruit", std::string(kFruitFolder) + name + ".prefab", FoodConfigs()),
                                  Component("Runtime.P103.Cooked", {{"cookedColor", {{"r", 0.65}, {"g", 0.45}, {"b", 0.3}, {"a", 1}}}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.3f, 0.3f), Slot({{"_isMain", true}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(FruitPicturePath(seed), 12)}))}))})}};
  // A hanging fruit lies nearer to the camera than its plant's touch area, so a finger takes it.
  fruit["children"][0]["transform"]["localPosition"]["z"] = -0.2f;
  return Document(fruit);
}

// Read with the kind minus one, so there must be at least as many colours as the loop in Files has
// insect kinds, which is four.
const Color32 kInsectShells[] = {Color32(225, 50, 45, 255), Color32(250, 190, 40, 255), Color32(90, 170, 230, 255),
                                 Color32(150, 200, 70, 255)};
std::string InsectPicturePath(int kind) { return std::string(kTextures) + "Object/Obj_P103_Insect" + std::to_string(kind) + ".png"; }

// Unlike the fruit, the insect's body slot also has a tag and a limit of one object, and its
// cooked look is given as hue, saturation and brightness instead of one fixed colour.
std::string InsectTemplate(int kind) {
  const std::string name = "Obj_P103_Insect" + std::to_string(kind);
  const json insect = {
      {"name", name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Insect", std::string(kObjects) + name + ".prefab", FoodConfigs()),
                                  Component("Runtime.P103.Cooked", {{"hue", 30}, {"saturation", 0.6}, {"brightness", 0.7}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.3f, 0.25f), Slot({{"_isMain", true}, {"_slotTag", 110}, {"_maxObjectCount", 1}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(InsectPicturePath(kind), 14)}))}))})}};
  return Document(insect);
}

// One row for each hand tool. The drawings, the templates and the saved layout all loop over this
// table, so a new row also needs a case in Tool.
struct ToolKind {
  // Goes into the template as the "tool" field and picks the drawing in Tool.
  int number;
  // The middle part of the picture's and the template's file names.
  const char* name;
  // An empty text means the tool makes no sound. It must not be null, since ToolTemplate reads its
  // first character.
  const char* sound;
};
// The order is also that of the row of tools on the soil, from left to right.
constexpr ToolKind kTools[] = {{1, "Shovel", "P103Planting_Dig"},        {2, "Trowel", "P103Planting_Dig"},
                               {3, "WateringPot", "P103Planting_Water"}, {4, "Fertilizer", ""},
                               {5, "Scissors", "P103Planting_Cut"},      {6, "Pruning", "P103Planting_Cut"},
                               {7, "Harrow", "P103Planting_Dig"},        {8, "Insecticide", "P103Planting_Spray"},
                               {9, "MagicBottle", ""}};
std::string ToolPicturePath(const std::string& name) { return std::string(kTextures) + "Object/Obj_P103_" + name + ".png"; }
std::string ToolPath(const std::string& name) { return std::string(kObjects) + "Obj_P103_" + name + ".prefab"; }

json DragAndContact() { return {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}; }

std::string ToolTemplate(const ToolKind& kind) {
  json fields = {{"tool", kind.number}, {"_spriteRenderer", "Body/Sprite"}};
  // A silent tool gets neither the start nor the stop key, so the template never names a stop
  // sound without a sound to stop.
  if (*kind.sound != '\0') {
    fields["soundKey"] = kind.sound;
    fields["soundStopKey"] = "P103Planting_ToolStop";
  }
  // The bottle has no picture under its plain name, only the open and the closed one, and it
  // starts closed.
  const std::string picture = kind.number == 9 ? ToolPicturePath("MagicBottle_Close") : ToolPicturePath(kind.name);
  // "Body/Sprite" in the fields above is the path of the sprite node built here, and the two must
  // agree.
  const json tool = {
      {"name", std::string("Obj_P103_") + kind.name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Tool", ToolPath(kind.name), DragAndContact()),
                                  Component("Runtime.P103.CustomActionAfterDragPlantingTool", fields)})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.4f, 0.5f), Slot({{"_isMain", true}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(picture, 10)}))})),
                                Placed("Sounds", 0, 0, json::array())})}};
  return Document(tool);
}

std::string PackPicturePath(int seed) { return std::string(kTextures) + "Object/Obj_P103_SeedPack_" + std::to_string(seed) + ".png"; }
std::string PackPath(int seed) { return std::string(kObjects) + "Obj_P103_SeedPack_" + std::to_string(seed) + ".prefab"; }

// The sprite sits on a node named "Pack" beside Body and not below it, because the seed pack
// component refers to that node by name. Its index is the seed number.
std::string PackTemplate(int seed) {
  const json pack = {
      {"name", "Obj_P103_SeedPack_" + std::to_string(seed)},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Tool", PackPath(seed), DragAndContact()),
                                  Component("Runtime.P103.CustomActionAfterDragSeedPack", {{"index", seed}, {"pack", "Pack"}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.32f, 0.44f), Slot({{"_isMain", true}})})),
                                Placed("Pack", 0, 0, json::array({Sprite(PackPicturePath(seed), 10)}))})}};
  return Document(pack);
}

// ---- Particles --------------------------------------------------------------------------------------------

std::string Particle(const std::string& name, Color32 colour, float lifetime, float gravity, bool loop) {
  // The shortest lifetime is 60 percent of the longest, so 0.5 seconds gives a range from 0.3 to
  // 0.5. A burst that does not loop emits for 0.3 seconds at 80 a second, about 24 particles,
  // which stays below the limit of 30.
  const json p = {
      {"name", name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components",
       json::array({Component("ParticleSystem",
                              {{"main", {{"duration", 0.3}, {"loop", loop}, {"startLifetime", {{"mode", 3}, {"constantMin", lifetime * 0.6f}, {"constantMax", lifetime}}},
                                         {"startSpeed", {{"mode", 3}, {"constantMin", 0.5}, {"constantMax", 1.2}}},
                                         {"startSize", {{"mode", 3}, {"constantMin", 0.04}, {"constantMax", 0.09}}},
                                         {"startColor", {{"r", colour.r / 255.0}, {"g", colour.g / 255.0}, {"b", colour.b / 255.0}, {"a", 1}}},
                                         {"gravityModifier", gravity}, {"maxParticles", 30}, {"simulationSpace", 1}, {"playOnAwake", true}}},
                               {"emission", {{"enabled", true}, {"rateOverTime", 80}}},
                               {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.2}}},
                               {"colorOverLifetime", {{"enabled", true}, {"startColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}},
                                                      {"endColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 0}}}}}}),
                    Component("ParticleSystemRenderer", {{"sortingOrder", 20}})})}};
  return Document(p);
}

// ---- The page --------------------------------------------------------------------------------------------

constexpr float kPitX[] = {-1.6f, 0.0f, 1.6f};
// Height of the pits above the page's lower edge, used by the scene and by the saved layout alike.
constexpr float kPitY = 0.75f;
constexpr float kSprinklerX = 2.75f, kSprinklerY = 1.0f;

// Pits are numbered from 1, and the number minus one reads kPitX, so only 1 to 3 are valid.
json PitNode(int number) {
  const std::string name = "Pit_" + std::to_string(number);
  // Ends with a slash so that child names can be appended directly. Where the pit itself is meant,
  // the last character is cut off again, which turns "AnchorWorld/Pits/Pit_1/" into
  // "AnchorWorld/Pits/Pit_1".
  const std::string at = "AnchorWorld/Pits/" + name + "/";
  const json look = Placed("Look", 0, 0, json::array({Component("SwitchActiveChild")}),
                           json::array({Placed("Mound", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_PitMound.png", 3)})),
                                        [&] {
                                          // A node can only be switched off after it has been
                                          // built, hence the small function in the middle of the
                                          // list. The pit starts with its mound shown and its hole
                                          // hidden.
                                          json hole = Placed("Hole", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_PitHole.png", 3)}));
                                          hole["active"] = false;
                                          return hole;
                                        }()}));
  // The whitelist holds the variety "Seed", the word that PlantTemplate gives its object. Changing
  // one without the other would keep the plants out of the pits.
  const json container = {{"_slotTag", 65}, {"_maxObjectCount", 1}, {"_configs", {{"list", {{"whiteList", json::array({"Seed"})}}}}}};
  // Same idea for the variety "Insect", with the container's own box named as the collider for
  // placing.
  json insects = {{"_slotTag", 65}, {"_maxObjectCount", 1}, {"_placeCollider", at + "InsectContainer"},
                  {"_configs", {{"list", {{"whiteList", json::array({"Insect"})}}}}}};
  // The three pits are alike except for their place and the gift box, whose path only pit 2
  // receives.
  json pit = Placed(name, kPitX[number - 1], kPitY,
                    json::array({Object("Pit", std::string(ContentFarm::kScenePath) + "/" + name),
                                 Component("Runtime.P103.PitController",
                                           {{"sandboxObject", at.substr(0, at.size() - 1)}, {"mainSlot", at + "Body"},
                                            {"switchChild", at + "Look"}, {"seedContainer", at + "SeedContainer"},
                                            {"insectContainer", at + "InsectContainer"}, {"probability", 50},
                                            {"giftBoxPath", number == 2 ? std::string(kObjects) + "Obj_P103_GiftBox.prefab" : ""},
                                            {"giftBoxProbability", 50}})}),
                    json::array({Placed("Body", 0, 0, json::array({Box(1.0f, 0.4f), Slot({{"_isMain", true}, {"_slotTag", 110}, {"_maxObjectCount", 1}})})),
                                 look, Placed("SeedContainer", 0, 0.02f, json::array({Box(0.3f, 0.1f), Slot(container)})),
                                 Placed("InsectContainer", 0, 0.6f, json::array({Box(0.8f, 0.8f), Slot(insects)}))}));
  // Smaller depths are nearer to the camera, so the pits at 0.5 lie in front of the trees at 0.9
  // and the ground at 1.7.
  pit["transform"]["localPosition"]["z"] = 0.5f;
  return pit;
}

json SprinklerNode() {
  // The polygon reaches from 1.8 units left of the sprinkler to 0.2 right of it. With the
  // sprinkler at x 2.75 that is 0.95 to 2.95, so it covers the middle of the third pit at 1.6 but
  // not that of the second at 0.
  json spray = Placed("Spray", 0, 0,
                      json::array({Component("PolygonCollider2D",
                                             {{"paths", json::array({json::array({Vec2(-1.8f, -0.65f), Vec2(0.2f, -0.65f), Vec2(0.2f, 0.9f), Vec2(-1.8f, 0.9f)})})}})}));
  // The layer used on this page for colliders that only mark an area, so that the wide polygon
  // does not catch the touches meant for the pit below it.
  spray["layer"] = 2;
  json water = Placed("Water", -1.05f, 0.45f, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_Spray.png", 7)}));
  // The picture of the jet starts hidden; the controller below receives its path as "par".
  water["active"] = false;
  const std::string at = "AnchorWorld/Obj_P103_Sprinkler";
  return Placed("Obj_P103_Sprinkler", kSprinklerX, kSprinklerY,
                json::array({Object("Sprinkler", std::string(ContentFarm::kScenePath) + "/Obj_P103_Sprinkler"),
                             Component("SprinklerController", {{"sandbox", at}, {"mainSlot", at + "/Body"}, {"col", at + "/Spray"},
                                                                {"par", at + "/Water"}, {"sound", "P103Planting_Sprinkler"}})}),
                json::array({Placed("Body", 0, 0.15f, json::array({Box(0.4f, 0.5f), Slot({{"_isMain", true}}),
                                                                   Sprite(std::string(kTextures) + "Object/Obj_P103_Sprinkler.png", 6)})),
                             spray, water}));
}


// ---- The second screen: the orchard, the kitchen fire and the scarecrow -------------------------------

constexpr float kTreeX = 4.3f, kMushroomX = 5.6f, kPotX = 7.0f, kFishX = 6.1f, kScarecrowX = 8.7f;

// The trunk is painted before the crown so that the leaves cover its upper end.
void AppleTree(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(88, 150, 112, 300, Color32(140, 95, 55, 255));
  c.Ellipse(100, 95, 95, 85, kDarkLeaf);
  c.Ellipse(70, 80, 55, 50, kLeaf);
  c.Ellipse(135, 90, 50, 45, kLeaf);
}

void Apple(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(15, 17, 12, 11, Color32(220, 40, 45, 255));
  c.Ellipse(11, 13, 3, 2, Color32(250, 150, 150, 255));
  c.Bar(15, 7, 17, 2, 2, Color32(110, 70, 40, 255));
  c.Ellipse(20, 5, 4, 2, kLeaf);
}

// Only the patch of ground; the mushroom on it has its own picture and template, and its place is
// an anchor of the spot's node.
void MushroomSpot(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(40, 14, 38, 10, kDarkSoil);
  c.Ellipse(20, 8, 8, 5, kGrass);
  c.Ellipse(62, 9, 9, 5, kGrass);
}

void Mushroom(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(11, 14, 19, 28, Color32(245, 235, 215, 255));
  c.Ellipse(15, 13, 14, 9, Color32(215, 60, 50, 255));
  c.Ellipse(10, 10, 3, 2, Color32(255, 255, 255, 255));
  c.Ellipse(19, 8, 2, 2, Color32(255, 255, 255, 255));
}

// The canvas puts the flames behind the pot: they reach up to y 58 and the pot's body ends at 78,
// so only their lower parts show.
void CookingPot(PictureCanvas& c) {
  c.Fill(kClear);
  // The fire under the pot, then the pot on its stones.
  c.Ellipse(60, 92, 42, 10, Color32(120, 115, 110, 255));
  c.Triangle(38, 92, 58, 92, 48, 62, Color32(250, 140, 40, 255));
  c.Triangle(58, 92, 82, 92, 70, 58, Color32(250, 170, 50, 255));
  c.RoundedRect(18, 30, 102, 78, 14, Color32(70, 75, 85, 255));
  c.Rect(12, 26, 108, 34, Color32(95, 100, 110, 255));
  c.Ellipse(60, 30, 44, 6, Color32(120, 180, 220, 255));
}

// The fish looks to the left, with the eye at x 14 and the tail from x 40 on. The first catch of
// the rod repeats this outline in other colours.
void Fish(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(24, 14, 18, 9, Color32(110, 160, 220, 255));
  c.Triangle(40, 14, 48, 5, 48, 23, Color32(90, 140, 200, 255));
  c.Ellipse(14, 12, 2, 2, kInk);
  c.Ellipse(26, 17, 8, 3, Color32(180, 210, 240, 255));
}

// The scarecrow's skeleton: the pole, the shirt on its cross bar with straw hands, and the head
// under its straw hat; a tap sets the shirt swaying on the pole and the head nodding.
const std::string kScarecrowFolder = "P103Scarecrow";
// Used as the file's path in AddToys and as the skeleton's address in ScarecrowNode.
const std::string kScarecrowSkeleton = "Spines/P103Scarecrow/Scarecrow_SkeletonData.asset";

void ScarecrowPole(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(3, 0, 9, 110, Color32(140, 95, 55, 255));
}

void ScarecrowBody(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(6, 12, 86, 18, Color32(140, 95, 55, 255));
  c.RoundedRect(26, 5, 66, 60, 6, Color32(70, 120, 190, 255));
  c.Rect(44, 5, 48, 60, Color32(90, 140, 205, 255));
  for (float x : {10.0f, 82.0f}) c.Ellipse(x, 20, 6, 5, Color32(235, 205, 90, 255));
}

void ScarecrowHead(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(26, 34, 16, 16, Color32(240, 215, 150, 255));
  c.Triangle(2, 24, 50, 24, 26, 2, Color32(200, 160, 70, 255));
  c.Ellipse(20, 32, 2, 2, kInk);
  c.Ellipse(32, 32, 2, 2, kInk);
  c.Bar(21, 41, 31, 41, 1.2f, kInk);
}

// The order is relied on by ScarecrowSkeleton, which takes the pole, the body and the head as
// pages 0, 1 and 2.
std::vector<SkeletonPages::Page> ScarecrowPages() {
  return {{"Pole", 12, 110, ScarecrowPole}, {"Body", 92, 62, ScarecrowBody}, {"Head", 52, 52, ScarecrowHead}};
}

std::string ScarecrowSkeleton() {
  const std::vector<SkeletonPages::Page> pages = ScarecrowPages();
  // The pole is lifted by 55, half of its 110 pixels, so its foot stands on the root bone. The
  // body and the head are lifted by a little less than half their height, so each overlaps its
  // joint and no gap opens when it turns.
  const json skin = {{"pole", {{"Pole", SkeletonPages::Region(pages[0], 0, 55)}}},
                     {"body", {{"Body", SkeletonPages::Region(pages[1], 0, 29)}}},
                     {"head", {{"Head", SkeletonPages::Region(pages[2], 0, 22)}}}};
  // Each key is a time and an angle. Both tracks begin and end at angle 0 after one second, so the
  // figure comes back to rest and the next tap starts without a jump.
  const json animations = {
      {"aniClick",
       {{"bones", {{"body", SkeletonPages::Rotate({{0, 0}, {0.12f, 8}, {0.3f, -8}, {0.48f, 6}, {0.66f, -4}, {0.82f, 2}, {1.0f, 0}})},
                   {"head", SkeletonPages::Rotate({{0, 0}, {0.15f, -10}, {0.35f, 10}, {0.55f, -6}, {0.75f, 3}, {1.0f, 0}})}}}}}};
  // The head's bone hangs on the body's, 60 above it, so the head is carried along when the shirt
  // sways and adds its own nodding. The pole stays on the root and does not move. Slots are drawn
  // in their order, the pole behind and the head in front.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("body", "root", 0, 40), SkeletonPages::Bone("head", "body", 0, 60)})},
      {"slots", json::array({{{"name", "pole"}, {"bone", "root"}, {"attachment", "Pole"}},
                             {{"name", "body"}, {"bone", "body"}, {"attachment", "Body"}},
                             {{"name", "head"}, {"bone", "head"}, {"attachment", "Head"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})},
      {"animations", animations}};
  return SkeletonPages::Asset(kScarecrowFolder, pages, skeleton);
}

// Serves the mushroom as well as the apple. The variety is "Fruit" for both, the same as for the
// harvest of the plants.
std::string AppleTemplate(const std::string& name, const std::string& picture, float w, float h) {
  json item = {
      {"name", name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Fruit", std::string(kObjects) + name + ".prefab", FoodConfigs()),
                                  Component("Runtime.P103.Cooked", {{"cookedColor", {{"r", 0.65}, {"g", 0.45}, {"b", 0.3}, {"a", 1}}}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(w, h), Slot({{"_isMain", true}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(picture, 12)}))}))})}};
  // As with the hanging fruit, this brings the item in front of the tree it grows on, so that a
  // touch reaches the item first.
  item["children"][0]["transform"]["localPosition"]["z"] = -0.2f;
  return Document(item);
}

// A fish of the kitchen or of the rod's list: it can be carried, fed and cooked.
std::string FishTemplate(const std::string& folder, const std::string& name) {
  // The folder decides only where the template lives. The picture is looked up under the shared
  // textures by name, so a catch in the fishing folder and the kitchen's fish are found the same
  // way.
  const std::string path = folder + name + ".prefab";
  const json fish = {
      {"name", name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("P103Fish", path, FoodConfigs()),
                                  Component("Runtime.P103.Cooked", {{"cookedColor", {{"r", 0.85}, {"g", 0.55}, {"b", 0.3}, {"a", 1}}}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.5f, 0.3f), Slot({{"_isMain", true}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/" + name + ".png", 12)}))}))})}};
  return Document(fish);
}

// Builds the apple tree and the mushroom spot. The anchors are given relative to the middle of the
// touch area, not to the foot of the tree.
json TreeNode(const std::string& name, float x, const std::string& picture, float w, float h,
              std::vector<std::tuple<std::string, float, float>> anchors) {
  json anchorNodes = json::array();
  // An anchor's name is the name of a template in the folder given as assetPath. It may repeat:
  // the apple tree has two anchors called "Obj_P103_Apple".
  for (const auto& [item, ax, ay] : anchors) anchorNodes.push_back(Placed(item, ax, ay, json::array()));
  // Lifting Body by half its height puts the tree's foot at the node. For the apple tree, 2 units
  // high at y 1, Body lies at y 2, and the anchor (-0.3, 0.55) ends up at (4.0, 2.55) on the page.
  json body = Placed("Body", 0, h / 2, json::array({Box(w, h), Slot({{"_isMain", true}}), Sprite(picture, 4),
                                                     Component("Runtime.P103.ItemsCreator", {{"assetPath", kObjects}, {"growingTime", 7200}})}),
                     anchorNodes);
  json node = Placed(name, x, 1.0f, json::array({Object("Tree", std::string(ContentFarm::kScenePath) + "/" + name)}), json::array({body}));
  node["transform"]["localPosition"]["z"] = 0.9f;
  return node;
}

json PotNode() {
  const std::string at = "AnchorWorld/Obj_P103_Pot/";
  // Builds both fires. The last character of the name decides their strength: a name ending in '2'
  // emits 60 particles a second, any other 20, so renaming a fire can change how it burns.
  auto fire = [](const std::string& name, bool on) {
    json node = Placed(name, 0, 0.05f, json::array({Component("ParticleSystem", {{"main", {{"duration", 0.5}, {"loop", true}, {"startLifetime", {{"mode", 3}, {"constantMin", 0.4}, {"constantMax", 0.7}}},
                                                                                         {"startSpeed", {{"mode", 3}, {"constantMin", 0.3}, {"constantMax", 0.8}}},
                                                                                         {"startSize", {{"mode", 3}, {"constantMin", 0.04}, {"constantMax", 0.08}}},
                                                                                         {"startColor", {{"r", 1}, {"g", 0.6}, {"b", 0.2}, {"a", 1}}},
                                                                                         {"gravityModifier", -0.1}, {"maxParticles", 30}}},
                                                                               {"emission", {{"enabled", true}, {"rateOverTime", name.back() == '2' ? 60 : 20}}},
                                                                               {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.1}}}}),
                                                   Component("ParticleSystemRenderer", {{"sortingOrder", 9}})}));
    // Only the second, stronger fire starts switched off.
    if (!on) node["active"] = false;
    return node;
  };
  // The landing area lies on the soil left of the pot, centred at x 6.1 and y 0.55, which is also
  // where the fish starts out. It is kept out of the way of touches by its layer.
  json landing = Placed("Landing", -0.9f, -0.35f, json::array({Box(0.8f, 0.3f)}));
  landing["layer"] = 2;
  // Each partner node is named by its full path from AnchorWorld. The nodes for bubbles and fog
  // are empty holders, but they have to exist under these names.
  json fields = {{"placePos", at + "PlacePos"}, {"cookTime", 2.0}, {"placeCollider", at + "Landing"},
                 {"firePar1", at + "Fire1"}, {"firePar2", at + "Fire2"}, {"bubblePar1", at + "Bubble1"}, {"bubblePar2", at + "Bubble2"},
                 {"fogPar1", at + "Fog1"}, {"fogPar2", at + "Fog2"}, {"cookSound", "P103Planting_PotDone"},
                 {"boilingSound", "P103Planting_Boiling"}, {"boilingStopSound", "P103Planting_Boiling_Stop"},
                 {"fireSound", "P103Planting_Fire"}, {"fireStopSound", "P103Planting_Fire_Stop"}, {"fireBigSound", "P103Planting_FireBig"}};
  json body = Placed("Body", 0, 0.45f, json::array({Box(1.0f, 0.8f), Slot({{"_isMain", true}, {"_slotTag", 110}, {"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}}),
                                                    Sprite(std::string(kTextures) + "Object/Obj_P103_Pot.png", 5)}));
  // Index 1 is the slot, because Body lists its box first. Putting a component in front of the
  // slot would attach the click to the wrong one.
  body["components"][1]["fields"]["_onClick"] = {{"persistentCalls", json::array({{{"target", "AnchorWorld/Obj_P103_Pot"}, {"methodName", "OnClick"}}})}};
  // The point where things are put lies at 0.7, near the rim of the pot, with bubbles and fog just
  // above it.
  json node = Placed("Obj_P103_Pot", kPotX, 0.9f,
                     json::array({Object("Pot", std::string(ContentFarm::kScenePath) + "/Obj_P103_Pot"),
                                  Component("Runtime.P103.CustomActionAfterPlacePot", fields)}),
                     json::array({body, Placed("PlacePos", 0, 0.7f, json::array()), landing, fire("Fire1", true), fire("Fire2", false),
                                  Placed("Bubble1", 0, 0.8f, json::array()), Placed("Bubble2", 0, 0.8f, json::array()),
                                  Placed("Fog1", 0, 0.9f, json::array()), Placed("Fog2", 0, 0.9f, json::array()),
                                  Placed("Sounds", 0, 0, json::array())}));
  node["transform"]["localPosition"]["z"] = 0.9f;
  return node;
}

// The touch area is 1.5 units high and lifted by half of that, so it stands on the same foot as
// the skeleton.
json ScarecrowNode() {
  const std::string at = "AnchorWorld/Obj_P103_Scarecrow";
  json body = Placed("Body", 0, 0.75f, json::array({Box(0.9f, 1.5f), Slot({{"_isMain", true}})}));
  // The click goes through the slot again, at index 1 behind the box, and calls OnClicked on the
  // node that carries ClickScarecrow.
  body["components"][1]["fields"]["_onClick"] = {{"persistentCalls", json::array({{{"target", at}, {"methodName", "OnClicked"}}})}};
  // No animation is named here, so the figure is not told to play anything from the start.
  const json spine = Placed("Spine", 0, 0,
                            json::array({Component("MeshFilter"), Component("MeshRenderer", {{"sortingOrder", 4}}),
                                         Component("SkeletonAnimation", {{"skeletonDataAsset", kScarecrowSkeleton}})}));
  json node = Placed("Obj_P103_Scarecrow", kScarecrowX, 1.0f,
                     json::array({Object("Scarecrow", std::string(ContentFarm::kScenePath) + "/Obj_P103_Scarecrow"),
                                  Component("Runtime.P103.ClickScarecrow", {{"offset", Vec2(0, 1.0f)}, {"scarecrowAni", at + "/Spine"}})}),
                     json::array({body, spine}));
  node["transform"]["localPosition"]["z"] = 0.9f;
  return node;
}


// The lake in front of the scarecrow, the fishing rod on its bank and what the rod brings up.
constexpr float kLakeX = 8.75f, kLakeY = 0.4f, kLakeW = 1.5f, kLakeH = 0.6f, kRodX = 7.7f, kRodY = 0.35f;
// The rod's page in skeleton pixels: the pole from its butt at the lower left up to its tip.
constexpr int kRodW = 270, kRodH = 300;
// Counted from the page's top left corner like the drawing. The tip's x also serves RodNode, which
// divides it by 300 to find where the line hangs.
constexpr float kRodTipX = 250, kRodTipY = 20;
// A folder of its own for what the rod brings up, apart from the objects that lie on the page at
// the start.
constexpr const char* kCatchFolder = "Contents/P103Planting/Prefabs/Fishing/";
// Scene node and saved record both use this string, so they cannot drift apart.
const std::string kRodPath = std::string(ContentFarm::kScenePath) + "/Obj_P103_FishingRod";
const std::string kRodPage = "Spines/P103FishingRod/FishingRod.png";
const std::string kRodSkeleton = "Spines/P103FishingRod/FishingRod_SkeletonData.asset";

// The 150 by 60 canvas matches the lake's touch area of 1.5 by 0.6 units, so the water can be hit
// wherever it is seen.
void Lake(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(75, 30, 75, 30, Color32(120, 95, 70, 255));
  c.Ellipse(75, 30, 70, 26, Color32(70, 150, 215, 255));
  c.Ellipse(55, 22, 22, 5, Color32(150, 205, 240, 255));
  c.Ellipse(110, 38, 14, 3, Color32(150, 205, 240, 255));
}

// The pole runs from (20, 285) to the tip at (250, 20), and the line falls from there to y 270,
// which is 30 pixels above the page's lower edge.
void RodPage(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(20, kRodH - 15, kRodTipX, kRodTipY, 9, Color32(230, 195, 110, 255));
  c.Ellipse(60, kRodH - 60, 14, 14, kMetal);
  c.Bar(kRodTipX, kRodTipY, kRodTipX, kRodH - 30, 1.5f, Color32(250, 250, 250, 255));
}

// The catches: 1 a pink fish, 2 an old boot.
void CatchPicture(PictureCanvas& c, int kind) {
  c.Fill(kClear);
  // Kind 1 is the fish and any other number the boot.
  if (kind == 1) {
    c.Ellipse(24, 14, 18, 9, Color32(235, 110, 200, 255));
    c.Triangle(40, 14, 48, 5, 48, 23, Color32(215, 90, 185, 255));
    c.Ellipse(14, 12, 2, 2, kInk);
  } else {
    c.Rect(10, 2, 26, 20, Color32(90, 70, 55, 255));
    c.RoundedRect(10, 16, 46, 26, 4, Color32(90, 70, 55, 255));
  }
}

// Turns pairs of time and angle into a rotation of the root bone, the one bone this skeleton has,
// so the whole rod swings around its butt.
json RodKeys(std::initializer_list<std::pair<float, float>> keys) {
  json out = json::array();
  for (const auto& [time, angle] : keys) out.push_back({{"time", time}, {"angle", angle}});
  return {{"root", {{"rotate", out}}}};
}

std::string RodSkeleton() {
  const std::string page = "FishingRod.png";
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", kRodPage}, {"width", kRodW}, {"height", kRodH}}})},
                      {"regions", json::array({{{"name", "rod"}, {"page", page}, {"x", 0}, {"y", 0}, {"width", kRodW}, {"height", kRodH}}})}};
  // The butt of the pole sits at the bone, the picture up and to the right of it.
  const json skin = {{"rod", {{"rod", {{"width", kRodW}, {"height", kRodH}, {"x", kRodW / 2}, {"y", kRodH / 2}}}}}};
  // The animations are meant to follow each other without a jump: aniStart ends at -6 degrees,
  // both idles and aniCheck begin and end there, and aniEnd leaves from it and returns to 0. A new
  // resting angle has to be changed in all five.
  const json animations = {{"aniStart", {{"bones", RodKeys({{0, 0}, {0.25f, 14}, {0.6f, -6}})}}},
                           {"aniIdle01", {{"bones", RodKeys({{0, -6}, {0.5f, -4}, {1, -6}})}}},
                           {"aniIdle02", {{"bones", RodKeys({{0, -6}, {0.5f, -8}, {1, -6}})}}},
                           {"aniCheck", {{"bones", RodKeys({{0, -6}, {0.25f, -12}, {0.5f, -6}})}}},
                           {"aniEnd", {{"bones", RodKeys({{0, -6}, {0.2f, 18}, {0.4f, 0}})}}}};
  // The rod's picture is in its slot from the beginning and no animation takes it out.
  const json skeleton = {{"bones", json::array({{{"name", "root"}}})},
                         {"slots", json::array({{{"name", "rod"}, {"bone", "root"}, {"attachment", "rod"}}})},
                         {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})},
                         {"animations", animations}};
  return Document({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / kPixelsPerUnit}});
}


json LakeNode() {
  // Has a box but no slot, so it is a plain area that can be touched and not a place that takes
  // objects.
  json water = Placed("Bg_P103_Lakes", 0, 0, json::array({Box(kLakeW, kLakeH)}));
  json node = Placed("Obj_P103_Lake", kLakeX, kLakeY,
                     json::array({Object("Lake", std::string(ContentFarm::kScenePath) + "/Obj_P103_Lake"),
                                  Component("CustomActionAfterPlaceLake", {{"scope", 0.03}})}),
                     json::array({Placed("Sprite", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_Lake.png", 2)})), water}));
  // Index 0 is the sandbox object, listed first above. Several fixed toys switch this sorting off
  // and get a fixed depth in the next line instead.
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  node["transform"]["localPosition"]["z"] = 1.0f;
  return node;
}

json RodNode() {
  const std::string at = "AnchorWorld/Obj_P103_FishingRod";
  // The tip's 250 pixels become about 0.83 units and the line's 30 pixels 0.1. With the rod at
  // (7.7, 0.35) the hook hangs at about (8.53, 0.45), which is inside the lake.
  const float tipX = kRodTipX / kPixelsPerUnit, lineY = 30.0f / kPixelsPerUnit;
  const json spine = Placed("Spine", 0, 0,
                            json::array({Component("MeshFilter"), Component("MeshRenderer", {{"sortingOrder", kSkeletonOrder}}),
                                         Component("SkeletonAnimation", {{"skeletonDataAsset", kRodSkeleton}, {"AnimationName", "aniStart"}})}));
  // The paths must be those under which AddLake stores the two catch templates; both lists spell
  // the names out.
  json catches = json::array({{{"type", 1001}, {"assetPath", std::string(kCatchFolder) + "Obj_P103_CatchFish.prefab"}, {"pos", Vec(0, -0.1f)}, {"eulerAngles", Vec(0, 0)}},
                              {{"type", 5002}, {"assetPath", std::string(kCatchFolder) + "Obj_P103_CatchBoot.prefab"}, {"pos", Vec(0, -0.1f)}, {"eulerAngles", Vec(0, 0)}}});
  // The line's end only marks where the hook goes in; it takes no touches.
  json lineEnd = Placed("LineEnd", tipX, lineY, json::array({Box(0.05f, 0.05f)}));
  lineEnd["layer"] = 2;
  // The end of the line and the node for the catch share one position, so a fish shows up where
  // the hook is.
  json node = Placed("Obj_P103_FishingRod", kRodX, kRodY,
                     json::array({Object("FishingRod", kRodPath),
                                  Component("FishingController", {{"sandbox", at}, {"col", at + "/LineEnd"}, {"fishingPole", at + "/Spine"},
                                                                  {"fishNode", at + "/FishNode"}, {"niceSound", "P103Planting_FishingNice"},
                                                                  {"badSound", "P103Planting_FishingBad"}, {"fishingItems", catches}})}),
                     json::array({Placed("Body", 0.3f, 0.5f, json::array({Box(0.6f, 0.8f), Slot({{"_isMain", true}})})), spine,
                                  lineEnd,
                                  Placed("FishNode", tipX, lineY, json::array())}));
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  // Less than the lake's 1.0, so the rod lies in front of the water and is touched first where
  // they overlap.
  node["transform"]["localPosition"]["z"] = 0.8f;
  return node;
}

void AddLake(std::vector<std::pair<std::string, std::string>>& files) {
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Lake.png", 150, 60, Lake));
  // Stored at its own 270 by 300 pixels without the factor 3, because the skeleton's regions and
  // its scale of 1/300 count these pixels directly. It gets no sprite list either.
  files.emplace_back(kRodPage, ContentPictures::Draw({kRodPage, kRodW, kRodH, RodPage}));
  files.emplace_back(kRodSkeleton, RodSkeleton());
  // The boot goes through FishTemplate as well, so it can be carried, fed and cooked just like the
  // fish.
  for (int kind : {1, 2}) {
    const std::string name = kind == 1 ? "Obj_P103_CatchFish" : "Obj_P103_CatchBoot";
    AddPicture(files, Page(std::string(kTextures) + "Object/" + name + ".png", 50, 28, [kind](PictureCanvas& c) { CatchPicture(c, kind); }));
    files.emplace_back(std::string(kCatchFolder) + name + ".prefab", FishTemplate(kCatchFolder, name));
  }
}


// The fish tank and the flower pot at the front of the second screen, left of the pencil.
constexpr float kTankX = 3.9f, kTankY = 0.08f, kFlowerPotX = 4.65f, kFlowerPotY = 0.08f;
// A flower lies on the soil behind the flower pot, to be put into it.
constexpr float kFlowerX = 5.05f, kFlowerY = 1.2f;

// The glass and the water are partly transparent, with alpha 200 and 230, while sand, weed and
// base are solid.
void FishTankPicture(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 4, 78, 58, 6, Color32(205, 235, 250, 200));
  c.RoundedRect(6, 18, 74, 54, 4, Color32(90, 175, 230, 230));
  c.Ellipse(20, 50, 8, 4, Color32(235, 215, 150, 255));
  c.Ellipse(60, 51, 10, 4, Color32(235, 215, 150, 255));
  c.Bar(40, 52, 38, 30, 2.5f, kLeaf);
  c.Rect(0, 56, 80, 60, Color32(120, 120, 130, 255));
}

// The rim comes after the pot's body and the soil last, so the soil seems to lie in the opening.
void FlowerPotPicture(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(7, 14, 29, 39, 3, Color32(205, 100, 60, 255));
  c.Rect(2, 10, 34, 16, Color32(225, 125, 80, 255));
  c.Ellipse(18, 11, 14, 3, kDarkSoil);
}

// The tank's picture draws below the fish swimming in it (a slot's objects sort from 1 up).
json FishTankNode() {
  // The water takes up to three objects. Its box of 0.7 by 0.35 is smaller than the tank's own and
  // has the same centre, which keeps the fish away from the glass.
  json water = Placed("Water", 0, 0.3f, json::array({Box(0.7f, 0.35f), Slot({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 3}})}));
  json node = Placed("Obj_P103_FishTank", kTankX, kTankY,
                     json::array({Object("FishTank", std::string(ContentFarm::kScenePath) + "/Obj_P103_FishTank"),
                                  Component("CustomActionAfterPlaceFishTank")}),
                     json::array({Placed("Body", 0, 0.3f, json::array({Box(0.8f, 0.6f), Slot({{"_isMain", true}}),
                                                                       Sprite(std::string(kTextures) + "Object/Obj_P103_FishTank.png", -1)})),
                                  water}));
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  node["transform"]["localPosition"]["z"] = 0.7f;
  return node;
}

json FlowerPotNode() {
  // The soil takes one object only and lies at 0.36, near the upper edge of the 0.4 unit high pot.
  json soil = Placed("Soil", 0, 0.36f, json::array({Box(0.3f, 0.1f), Slot({{"_slotTag", 65}, {"_slotType", 1}, {"_maxObjectCount", 1}})}));
  // The effect's place is handed over by its full path and is the empty node ParPos, a little
  // above the soil.
  json node = Placed("Obj_P103_FlowerPot", kFlowerPotX, kFlowerPotY,
                     json::array({Object("FlowerPot", std::string(ContentFarm::kScenePath) + "/Obj_P103_FlowerPot"),
                                  Component("CustomActionAfterPlaceFlower", {{"type", 1}, {"parPos", "AnchorWorld/Obj_P103_FlowerPot/ParPos"}})}),
                     json::array({Placed("Body", 0, 0.2f, json::array({Box(0.36f, 0.4f), Slot({{"_isMain", true}}),
                                                                       Sprite(std::string(kTextures) + "Object/Obj_P103_FlowerPot.png", 8)})),
                                  soil, Placed("ParPos", 0, 0.45f, json::array())}));
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  node["transform"]["localPosition"]["z"] = 0.7f;
  return node;
}

// Adds pictures only: the tank and the flower pot stand in the scene as fixed nodes and need no
// templates.
void AddTankAndPot(std::vector<std::pair<std::string, std::string>>& files) {
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_FishTank.png", 80, 60, FishTankPicture));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_FlowerPot.png", 36, 40, FlowerPotPicture));
}


// The display board on its two posts over the meadow, its pencil and eraser on the soil.
constexpr float kBoardX = 6.0f, kBoardY = 2.6f, kPencilX = 5.0f, kEraserX = 5.3f;

// The posts are painted first so that the board covers their upper ends. The board is 180 by 120
// and the picture on it 160 by 100, which leaves a wooden border of 10 pixels on each side.
void BoardFrame(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(14, 40, 22, 170, Color32(140, 95, 55, 255));
  c.Rect(158, 40, 166, 170, Color32(140, 95, 55, 255));
  c.RoundedRect(0, 0, 180, 120, 6, Color32(175, 120, 70, 255));
}

void BoardPicture(PictureCanvas& c) {
  c.Fill(Color32(250, 250, 245, 255));
  c.Ellipse(140, 20, 10, 10, Color32(255, 220, 110, 255));
}

void Brush(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(8, 8, 7.5f, 7.5f, Color32(255, 255, 255, 255));
}

// The point looks down and ends at y 62. That is 30 pixels below the middle of the 64 pixel
// canvas, the -0.3 units at which BoardToolTemplate places the tip.
void Pencil(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(8, 10, 20, 52, Color32(250, 120, 90, 255));
  c.Triangle(8, 52, 20, 52, 14, 62, Color32(240, 215, 170, 255));
  c.Triangle(12, 58, 16, 58, 14, 62, kInk);
  c.Rect(8, 4, 20, 10, Color32(240, 160, 180, 255));
}

// The white rubbing side is at the bottom and ends 10 pixels below the middle of the canvas, which
// fits the eraser's tip at -0.1 units.
void Eraser(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 6, 38, 24, 4, Color32(120, 170, 235, 255));
  c.RoundedRect(2, 18, 38, 24, 3, Color32(250, 250, 250, 255));
}

// Makes the pencil and the eraser. The fields come in by value with what is special to the tool,
// and the entries common to both are added to that copy.
std::string BoardToolTemplate(const std::string& name, const std::string& type, json fields) {
  const std::string path = std::string(kObjects) + name + ".prefab";
  // "Tip" and "Spark" are names of child nodes built further down, so they have to be spelled the
  // same way.
  fields["point"] = "Tip";
  fields["par"] = "Spark";
  fields["draggingSound"] = "P103Planting_Pencil";
  json spark = Placed("Spark", 0, -0.3f, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_Spark.png", 13)}));
  spark["active"] = false;
  // The component's type tells the tools apart: the pencil gets a tall box of 0.2 by 0.6 and a low
  // tip, anything else the eraser's flat box of 0.4 by 0.25.
  const bool pencil = type == "CustomActionAfterDragPencil";
  const json tool = {
      {"name", name},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Tool", path, DragAndContact()), Component(type, fields)})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(pencil ? 0.2f : 0.4f, pencil ? 0.6f : 0.25f), Slot({{"_isMain", true}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/" + name + ".png", 12)}))})),
                                Placed("Tip", 0, pencil ? -0.3f : -0.1f, json::array()), spark})}};
  return Document(tool);
}

json BoardNode() {
  const std::string at = "AnchorWorld/Bu_P103_DisplayBoard/";
  // The canvas draws at order 6, above the printed picture at 4 and the frame at 3, so strokes
  // stay visible on top.
  json canvas = Placed("Canvas", 0, 0, json::array({Box(1.6f, 1.0f), Component("MeshFilter"), Component("MeshRenderer", {{"sortingOrder", 6}})}));
  canvas["transform"]["localPosition"]["z"] = -0.05f;
  json printed = Placed("Printed", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_BoardPicture.png", 4)}));
  json body = Placed("Body", 0, 0, json::array({Box(1.6f, 1.0f), Slot({{"_isMain", true}, {"_slotTag", 110}, {"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}})}));
  // The canvas size of 160 by 100 matches the 1.6 by 1.0 unit boxes at 100 pixels a unit. If one
  // changes without the other, strokes no longer land under the tool. The frame is lowered by 0.25
  // because its picture also holds the posts below the board.
  json node = Placed("Bu_P103_DisplayBoard", kBoardX, kBoardY,
                     json::array({Object("P103_DisplayBoard", std::string(ContentFarm::kScenePath) + "/Bu_P103_DisplayBoard"),
                                  Component("DisplayBoardPaintingManager", {{"board", at + "Printed"}, {"canvasSize", Vec2(160, 100)}, {"canvas", at + "Canvas"}})}),
                     json::array({Placed("Frame", 0, -0.25f, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_BoardFrame.png", 3)})), printed,
                                  body, canvas}));
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  node["transform"]["localPosition"]["z"] = 1.2f;
  return node;
}

void AddBoard(std::vector<std::pair<std::string, std::string>>& files) {
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_BoardFrame.png", 180, 170, BoardFrame));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_BoardPicture.png", 160, 100, BoardPicture));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Pencil.png", 28, 64, Pencil));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Eraser.png", 40, 28, Eraser));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Spark.png", 20, 20, [](PictureCanvas& c) {
    c.Fill(kClear);
    c.Ellipse(10, 10, 8, 8, Color32(255, 240, 150, 200));
  }));
  const std::string brush = std::string(kTextures) + "Object/Brush.png";
  // The brush is stored at its plain 16 pixels, without the factor 3 and without a sprite list,
  // and its document therefore says 100 pixels a unit and not 300.
  files.emplace_back(brush, ContentPictures::Draw({brush, 16, 16, Brush}));
  files.emplace_back(std::string(kTextures) + "Object/Brush.dyn", json({{"texture", brush}, {"pixelsPerUnit", 100}}).dump() + "\n");
  // The pencil brings three colours, a red, a blue and a green; the eraser below has no colour
  // list.
  files.emplace_back(std::string(kObjects) + "Obj_P103_Pencil.prefab",
                     BoardToolTemplate("Obj_P103_Pencil", "CustomActionAfterDragPencil",
                                       {{"scale", 0.5}, {"changeRate", 1.0},
                                        {"penColors", json::array({{{"r", 0.9}, {"g", 0.2}, {"b", 0.2}, {"a", 1}},
                                                                   {{"r", 0.2}, {"g", 0.5}, {"b", 0.95}, {"a", 1}},
                                                                   {{"r", 0.2}, {"g", 0.75}, {"b", 0.3}, {"a", 1}}})}}));
  files.emplace_back(std::string(kObjects) + "Obj_P103_Eraser.prefab",
                     BoardToolTemplate("Obj_P103_Eraser", "CustomActionAfterDragEraser", {{"scale", 1.0}}));
}

// ---- The third screen: the gopher meadow ------------------------------------------

// The field where the gophers pop up, on the right of the meadow's soil; it lies wholly inside the
// view when the view stands at the page's right edge.
constexpr float kFieldX = 13.8f, kFieldY = 0.8f, kFieldW = 3.2f, kFieldH = 0.5f;
// The folder name handed to SkeletonPages, for the pages and for the skeleton's document alike.
const std::string kGopherFolder = "P103Gopher";
const std::string kGopherSkeleton = "Spines/P103Gopher/Gopher_SkeletonData.asset";
const Color32 kGopherFur(165, 120, 80, 255), kGopherBelly(225, 190, 145, 255);

// Fur first, then belly, face and teeth, and the paws last so that they lie on the belly.
void GopherBody(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(35, 48, 30, 34, kGopherFur);
  c.Ellipse(14, 16, 8, 8, kGopherFur);
  c.Ellipse(56, 16, 8, 8, kGopherFur);
  c.Ellipse(35, 56, 19, 24, kGopherBelly);
  c.Ellipse(26, 30, 4, 5, kInk);
  c.Ellipse(44, 30, 4, 5, kInk);
  c.Ellipse(27, 28, 1.5f, 1.5f, Color32(255, 255, 255, 255));
  c.Ellipse(45, 28, 1.5f, 1.5f, Color32(255, 255, 255, 255));
  c.Ellipse(35, 39, 6, 4, Color32(240, 120, 150, 255));
  c.Rect(31, 45, 39, 53, Color32(255, 255, 250, 255));
  c.Bar(35, 45, 35, 53, 1, kInk);
  c.Ellipse(20, 68, 7, 5, kGopherFur);
  c.Ellipse(50, 68, 7, 5, kGopherFur);
}

void GopherHole(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(45, 12, 44, 11, Color32(70, 45, 25, 255));
}

// Loose earth that is laid over the gopher's lower edge, so its feet seem to stick in the ground.
void GopherDirt(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(45, 18, 45, 9, kDarkSoil);
  c.Ellipse(16, 11, 12, 7, kSoil);
  c.Ellipse(74, 11, 12, 7, kSoil);
  c.Ellipse(45, 14, 20, 6, kSoil);
}

// The dizzy stars that circle over a hit gopher's head.
const Color32 kStar(255, 230, 40, 255);
// Each star is two triangles over each other, one pointing up and one down, which gives six
// points.
void GopherStars(PictureCanvas& c) {
  c.Fill(kClear);
  for (const auto& [x, y] : {std::pair{10.0f, 14.0f}, std::pair{30.0f, 6.0f}, std::pair{50.0f, 14.0f}}) {
    c.Triangle(x - 8, y + 3, x + 8, y + 3, x, y - 7, kStar);
    c.Triangle(x - 8, y - 2, x + 8, y - 2, x, y + 8, kStar);
  }
}

// The skeleton picks its pages by this order: 0 the gopher, 1 the hole, 2 the dirt and 3 the
// stars.
std::vector<SkeletonPages::Page> GopherPages() {
  return {{"Gopher", 70, 80, GopherBody}, {"Hole", 90, 24, GopherHole}, {"Dirt", 90, 28, GopherDirt}, {"Stars", 60, 22, GopherStars}};
}

// Takes a time, then the scale in x and in y, and returns a whole bone entry, so a bone built with
// it has no other track.
json ScaleKeys(std::initializer_list<std::tuple<float, float, float>> keys) {
  json k = json::array();
  for (const auto& [t, x, y] : keys) k.push_back({{"time", t}, {"x", x}, {"y", y}});
  return {{"scale", k}};
}
// A null name empties the slot. Every animation of the gopher sets this at time 0, so the stars
// left by a hit do not remain when another animation follows.
json StarsShown(bool shown) {
  return {{"attachment", json::array({shown ? json{{"time", 0}, {"name", "Stars"}} : json{{"time", 0}, {"name", nullptr}}})}};
}

// The gopher rises out of its hole, breathes while it is up, wobbles under circling stars when hit
// and sinks back into the hole.
std::string GopherSkeleton() {
  const std::vector<SkeletonPages::Page> pages = GopherPages();
  // The body's picture is lifted by 40, half of its 80 pixels, so its lower edge lies on the bone.
  // Scaling the bone in y then lets the gopher grow out of the hole instead of swelling from its
  // middle.
  const json skin = {{"hole", {{"Hole", SkeletonPages::Region(pages[1], 0, 0)}}},
                     {"body", {{"Gopher", SkeletonPages::Region(pages[0], 0, 40)}}},
                     {"dirt", {{"Dirt", SkeletonPages::Region(pages[2], 0, -2)}}},
                     {"stars", {{"Stars", SkeletonPages::Region(pages[3], 0, 0)}}}};
  // Steps of 120 degrees keep neighbouring keys less than half a turn apart, so the direction of
  // the turn stays clear. The stars make one and a third turns in 1.4 seconds.
  json starsTurn = SkeletonPages::Rotate({{0, 0}, {0.35f, 120}, {0.7f, 240}, {1.05f, 360}, {1.4f, 480}});
  // aniAppear shoots up to 1.1 and settles at full size, where aniIdle, aniClick and aniDisappear
  // all begin. In aniClick the body is still again after one second, and its extra key at 1.4
  // keeps the track as long as that of the stars.
  const json animations = {
      {"aniAppear", {{"bones", {{"body", ScaleKeys({{0, 0.9f, 0.05f}, {0.25f, 1.0f, 1.1f}, {0.35f, 1, 1}})}}}, {"slots", {{"stars", StarsShown(false)}}}}},
      {"aniIdle", {{"bones", {{"body", ScaleKeys({{0, 1, 1}, {0.5f, 1.03f, 0.96f}, {1, 1, 1}})}}}, {"slots", {{"stars", StarsShown(false)}}}}},
      {"aniClick", {{"bones", {{"body", SkeletonPages::Rotate({{0, 0}, {0.15f, -12}, {0.35f, 12}, {0.55f, -9}, {0.75f, 9}, {1.0f, 0}, {1.4f, 0}})},
                               {"stars", starsTurn}}},
                    {"slots", {{"stars", StarsShown(true)}}}}},
      {"aniDisappear", {{"bones", {{"body", ScaleKeys({{0, 1, 1}, {0.3f, 0.9f, 0.0f}})}}}, {"slots", {{"stars", StarsShown(false)}}}}}};
  // The hole is drawn behind the body and the dirt in front of it, and both hang on the root, so
  // they keep their size while the body rises and sinks. The stars hang on the body's bone at 86,
  // just over the head, and follow its wobble.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("body", "root", 0, 0), SkeletonPages::Bone("stars", "body", 0, 86)})},
      {"slots", json::array({{{"name", "hole"}, {"bone", "root"}, {"attachment", "Hole"}},
                             {{"name", "body"}, {"bone", "body"}, {"attachment", "Gopher"}},
                             {{"name", "dirt"}, {"bone", "root"}, {"attachment", "Dirt"}},
                             {{"name", "stars"}, {"bone", "stars"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})},
      {"animations", animations}};
  return SkeletonPages::Asset(kGopherFolder, pages, skeleton);
}

// The gopher: a tap on it is the hit.
std::string GopherTemplate() {
  // AddGopherField stores the template under this same path, which is written out in both places.
  const std::string path = "Contents/P103Planting/Prefabs/P103_Gopher.prefab";
  json body = Placed("Body", 0, 0.35f, json::array({Box(0.6f, 0.7f), Slot({{"_isMain", true}})}));
  // Index 1 is the slot behind the box, as with the pot and the scarecrow.
  body["components"][1]["fields"]["_onClick"] = {{"persistentCalls", json::array({{{"target", ""}, {"methodName", "OnClicked"}}})}};
  const json spine = Placed("Spine", 0, 0,
                            json::array({Component("MeshFilter"), Component("MeshRenderer", {{"sortingOrder", kSkeletonOrder}}),
                                         Component("SkeletonAnimation", {{"skeletonDataAsset", kGopherSkeleton}})}));
  // The component finds its skeleton as "Spine", a path inside the template, since a template has
  // no fixed address below AnchorWorld.
  json gopher = {{"name", "P103_Gopher"},
                 {"transform", {{"localPosition", Vec(0, 0)}}},
                 {"components", json::array({Object("Gopher", path), Component("Gopher", {{"ani", "Spine"}})})},
                 {"children", json::array({body, spine})}};
  gopher["components"][0]["fields"]["_isSortByLocalY"] = false;
  return Document(gopher);
}

void GopherField(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 6, 360, 74, 30, Color32(135, 185, 85, 255));
  c.RoundedRect(8, 12, 352, 68, 26, kGrass);
  // The remainder by 3 spreads the tufts over three rows: x 24, 58 and 92 give y 14, 32 and 50,
  // then the pattern starts again.
  for (float x = 24; x < 350; x += 34) c.Ellipse(x, 14 + (static_cast<int>(x) % 3) * 18, 6, 4, kLeaf);
}

json GopherFieldNode() {
  const std::string at = "AnchorWorld/Obj_P103_GopherField";
  // The area only bounds the gophers' places; it takes no touches.
  json area = Placed("Area", 0, 0, json::array({Box(kFieldW, kFieldH)}));
  area["layer"] = 2;
  // The picture is 3.6 by 0.8 units and the area only 3.2 by 0.5, so the places of the gophers
  // stay off the edge of the grass. Around x 13.8 the area spans 12.2 to 15.4, short of the page's
  // end at 16.
  json node = Placed("Obj_P103_GopherField", kFieldX, kFieldY,
                     json::array({Object("GopherField", std::string(ContentFarm::kScenePath) + "/Obj_P103_GopherField"),
                                  Component("WhackMoleController", {{"col", at + "/Area"}, {"delay", 0.5}, {"interval", 1.2}})}),
                     json::array({Placed("Sprite", 0, 0.1f, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_GopherField.png", 2)})), area}));
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  node["transform"]["localPosition"]["z"] = 1.5f;
  return node;
}

// The gopher is written as a template and not placed in the scene; the scene holds only the field
// with its controller.
void AddGopherField(std::vector<std::pair<std::string, std::string>>& files) {
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_GopherField.png", 360, 80, GopherField));
  SkeletonPages::AddPages(files, kGopherFolder, GopherPages());
  files.emplace_back(kGopherSkeleton, GopherSkeleton());
  files.emplace_back("Contents/P103Planting/Prefabs/P103_Gopher.prefab", GopherTemplate());
}

// ---- The meadow's tea corner: a tea urn that fills a glass tea cup held under its tap, which then
// steams while it holds tea ------------------------------------------------------------------------

constexpr float kUrnX = 10.8f, kUrnY = 0.6f, kTeaCupX = 11.9f, kTeaCupY = 0.3f;
// Shared by the template's own path, the file list and the saved record.
const std::string kTeaCupPath = std::string(kObjects) + "Obj_P103_TeaCup.prefab";
constexpr const char* kLiquidMaterial = "Materials/P005Party/Liquid.mat";
const Color32 kCupGlass(205, 230, 245, 110), kCupEdge(150, 185, 210, 255);

// The tap sticks out at the lower right, and the machine's slot in TeaUrnNode is moved to that
// side to match.
void TeaUrn(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(8, 14, 62, 84, 12, Color32(200, 80, 70, 255));
  c.Rect(4, 10, 66, 18, Color32(160, 55, 50, 255));
  c.Ellipse(35, 8, 10, 6, Color32(160, 55, 50, 255));
  c.Ellipse(35, 48, 14, 14, Color32(250, 235, 210, 255));
  c.Ellipse(35, 48, 6, 6, Color32(200, 80, 70, 255));
  c.Rect(56, 62, 68, 70, kMetal);
  c.Rect(62, 66, 68, 78, kMetal);
  c.Rect(14, 84, 20, 98, kInk);
  c.Rect(50, 84, 56, 98, kInk);
}

// A glass tea mug, 40 x 44: see-through sides and a handle; the tea is drawn over it.
void TeaCup(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(32, 12, 38, 16, 3, kCupEdge);
  c.Bar(38, 16, 38, 28, 3, kCupEdge);
  c.Bar(38, 28, 32, 32, 3, kCupEdge);
  c.RoundedRect(4, 4, 32, 42, 4, kCupEdge);
  c.RoundedRect(6, 6, 30, 40, 3, kCupGlass);
}
// The tea's shape is plain white, so a colour laid over it comes out unchanged. It uses the cup's
// 40 by 44 canvas, which makes the two pictures line up when both nodes stand at the same place.
void TeaCupInside(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(7, 8, 29, 39, 3, Color32(255, 255, 255, 255));
}

// The stalk is painted first and the yellow middle last, over the inner ends of the five petals.
void Flower(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(15, 18, 15, 40, 2.5f, kDarkLeaf);
  c.Ellipse(20, 30, 6, 3, kLeaf);
  for (const auto& [x, y] : {std::pair{15.0f, 6.0f}, std::pair{23.0f, 12.0f}, std::pair{20.0f, 21.0f}, std::pair{10.0f, 21.0f},
                             std::pair{7.0f, 12.0f}})
    c.Ellipse(x, y, 6, 6, Color32(250, 120, 190, 255));
  c.Ellipse(15, 14, 5, 5, Color32(255, 215, 60, 255));
}

json TeaUrnNode() {
  // The drink's colours are a component beside the sprite on the machine's node, and the spout is
  // a child of that node.
  const json data = {{"type", "DrinkData"},
                     {"fields", {{"currentcolor", {{"r", 0.72}, {"g", 0.42}, {"b", 0.18}, {"a", 1}}},
                                 {"sufacecolor", {{"r", 0.9}, {"g", 0.7}, {"b", 0.45}, {"a", 1}}}, {"TopSaturate", 0.4}}}};
  // A cup held under the tap takes the tea: the spout is the machine's slot.
  const json spout = Placed("Spout", 0.25f, -0.4f, json::array({Box(0.5f, 0.45f), Slot({{"_slotTag", 110}, {"_maxObjectCount", 1}})}));
  // The spout lies at 0.25 and -0.4 from the machine's middle, so on the page it is centred at
  // about (11.05, 0.7).
  const json machine = Placed("DrinkMechineTea", 0, 0.5f, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_TeaUrn.png", 4), data}),
                              json::array({spout}));
  json node = Placed("Obj_P103_TeaUrn", kUrnX, kUrnY,
                     json::array({Object("Building", std::string(ContentFarm::kScenePath) + "/Obj_P103_TeaUrn")}),
                     json::array({Placed("Body", 0, 0.5f, json::array({Box(0.7f, 1.0f), Slot({{"_isMain", true}})})), machine}));
  node["components"][0]["fields"]["_isSortByLocalY"] = false;
  node["transform"]["localPosition"]["z"] = 1.0f;
  return node;
}

std::string TeaCupTemplate() {
  // Drawn at order 13 with a material of its own, one step above the glass at 12.
  const json liquid = Placed("Liquid", 0, 0, json::array({{{"type", "SpriteRenderer"},
                                                           {"fields", {{"sprite", std::string(kTextures) + "Object/Obj_P103_TeaCupInside.png"},
                                                                       {"sortingOrder", 13}, {"sharedMaterials", {kLiquidMaterial}}}}}}));
  const json cup = Component("CustomActionAfterContactDrinkMachine",
                             {{"sp", "Liquid"}, {"addtime", 2.0}, {"ColorMixtime", 1.0}, {"maxprogress", 0.9},
                              {"startSoundEventName", "P005Party_pour"}, {"stopSoundEventName", "P005Party_pour_Stop"}});
  // Particle returns finished text, so it is parsed again to become a child node. Its name has to
  // stay "Steam", because the cup's action refers to it by that name.
  json steam = json::parse(Particle("Steam", Color32(250, 250, 250, 255), 0.9f, -0.4f, true));
  // Moves the steam to 0.3, just above the cup, whose touch area ends at 0.22.
  steam["transform"]["localPosition"] = Vec(-0.03f, 0.3f);
  // The cup can be carried, used on the urn and drunk from; in its feed settings it is marked as a
  // liquid, which the solid foods are not.
  const json configs = {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}},
                        {"feed", {{"isGiver", true}, {"isLiquid", true}, {"manEat", true}, {"pEat", true}}}};
  const json teaCup = {
      {"name", "Obj_P103_TeaCup"},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("LiquidCup", kTeaCupPath, configs), cup, Component("TeapotCupAction", {{"particleGo", "Steam"}})})},
      {"children", json::array({Placed("Main", 0, 0, json::array({Box(0.4f, 0.44f), Slot({{"_isMain", true}})})), liquid,
                                Placed("Glass", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_TeaCup.png", 12)})), steam,
                                Placed("Sounds", 0, 0, json::array())})}};
  return Document(teaCup);
}

// The flower can only be carried: it has neither the feed nor the contact setting.
std::string FlowerTemplate() {
  const std::string path = std::string(kObjects) + "Obj_P103_Flower.prefab";
  const json flower = {
      {"name", "Obj_P103_Flower"},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Flower", path, {{"drag", {{"isGiver", true}}}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.3f, 0.4f), Slot({{"_isMain", true}})}),
                                       json::array({Placed("Sprite", 0, 0, json::array({Sprite(std::string(kTextures) + "Object/Obj_P103_Flower.png", 12)}))}))})}};
  return Document(flower);
}

void AddTeaCorner(std::vector<std::pair<std::string, std::string>>& files) {
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_TeaUrn.png", 70, 100, TeaUrn));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_TeaCup.png", 40, 44, TeaCup));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_TeaCupInside.png", 40, 44, TeaCupInside));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Flower.png", 30, 42, Flower));
  files.emplace_back(kTeaCupPath, TeaCupTemplate());
  files.emplace_back(std::string(kObjects) + "Obj_P103_Flower.prefab", FlowerTemplate());
}

// Lists the fixed toys of the second and third screen. Each of them also has a record in
// ToyRecords with the same path and position, so the two lists have to be kept in step.
std::vector<json> ToyNodes() {
  return {TreeNode("Obj_P103_AppleTree", kTreeX, std::string(kTextures) + "Object/Obj_P103_AppleTree.png", 1.3f, 2.0f,
                   {{"Obj_P103_Apple", -0.3f, 0.55f}, {"Obj_P103_Apple", 0.35f, 0.35f}}),
          TreeNode("Obj_P103_MushroomSpot", kMushroomX, std::string(kTextures) + "Object/Obj_P103_MushroomSpot.png", 0.53f, 0.2f,
                   {{"Obj_P103_Mushroom", 0.0f, 0.1f}}),
          PotNode(), ScarecrowNode(), BoardNode(), LakeNode(), RodNode(), FishTankNode(), FlowerPotNode(), GopherFieldNode(), TeaUrnNode()};
}

// Declared ahead because DesignerSave uses it and stands above its definition.
std::vector<json> ToyRecords();
// Collects the pictures, skeletons and templates that the toys refer to. The nodes themselves come
// from ToyNodes and go into the scene.
void AddToys(std::vector<std::pair<std::string, std::string>>& files) {
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_AppleTree.png", 200, 300, AppleTree));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Apple.png", 30, 30, Apple));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_MushroomSpot.png", 80, 20, MushroomSpot));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Mushroom.png", 30, 30, Mushroom));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Pot.png", 120, 100, CookingPot));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Fish.png", 50, 28, Fish));
  SkeletonPages::AddPages(files, kScarecrowFolder, ScarecrowPages());
  files.emplace_back(kScarecrowSkeleton, ScarecrowSkeleton());
  files.emplace_back(std::string(kObjects) + "Obj_P103_Apple.prefab",
                     AppleTemplate("Obj_P103_Apple", std::string(kTextures) + "Object/Obj_P103_Apple.png", 0.3f, 0.3f));
  files.emplace_back(std::string(kObjects) + "Obj_P103_Mushroom.prefab",
                     AppleTemplate("Obj_P103_Mushroom", std::string(kTextures) + "Object/Obj_P103_Mushroom.png", 0.3f, 0.3f));
  files.emplace_back(std::string(kObjects) + "Obj_P103_Fish.prefab", FishTemplate(kObjects, "Obj_P103_Fish"));
  AddBoard(files);
  AddLake(files);
  AddTankAndPot(files);
  AddGopherField(files);
  AddTeaCorner(files);
}

std::string Scene() {
  json pits = json::array();
  for (int i = 1; i <= 3; ++i) pits.push_back(PitNode(i));
  // The middle of the page is -3.2 + 9.6 = 6.4. The ground, the view, the drag catcher and the
  // background are all centred there.
  const float centreX = kPageLeft + kPageWidth / 2;
  // The ground is 1.6 units high and centred at 0.8, so its lower edge is the page's y 0. Its slot
  // takes up to 99 objects, the loose things lying on the soil.
  json ground = Placed("Ground_P103_001", centreX, 0.8f,
                       json::array({Sprite(std::string(kTextures) + "Buildings/Ground_P103_001.png", 1),
                                    Object("Ground", std::string(ContentFarm::kScenePath) + "/Ground_P103_001")}),
                       json::array({Placed("Body", 0, 0, json::array({Box(kPageWidth, 1.6f), Slot({{"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 99}, {"_isMain", true}})}))}));
  ground["transform"]["localPosition"]["z"] = 1.7f;
  // Index 1 here, since the ground lists its sprite before the sandbox object.
  ground["components"][1]["fields"]["_isSortByLocalY"] = false;
  // The view slides over both screens; a drag on empty world moves it.
  json view = Placed("ViewRect", centreX, 1.8f,
                     json::array({{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {{"x", kPageWidth}, {"y", 3.6}}}}}},
                                  Object("View", std::string(ContentFarm::kScenePath) + "/ViewRect"),
                                  Component("SandboxCameraController", {{"customViewSizeAndPosition", true}})}));
  // The sandbox object is again the second component, behind the RectTransform.
  view["components"][1]["fields"]["_serializable"] = true;
  json catcher = Placed("DragCatcher", centreX, 1.8f,
                        json::array({Box(kPageWidth, 3.6f), Component("ForwardEvent", {{"target", "AnchorWorld"}})}));
  // Far behind everything else on the page, so a touch meets the catcher only where nothing lies
  // in front of it.
  catcher["transform"]["localPosition"]["z"] = 50.0f;
  // The toys are appended after the pits and the sprinkler, and the view and the catcher come
  // last.
  json children = json::array({ground, Placed("Pits", 0, 0, json::array(), pits), SprinklerNode()});
  for (json& node : ToyNodes()) children.push_back(std::move(node));
  children.push_back(view);
  children.push_back(catcher);
  // The camera looks at y 0 and sees 1.8 units up and down. Lowering the world by 1.8 puts the
  // page's y 0 on the lower edge of the view, so toys are placed by heights from 0 to 3.6.
  const json world = Placed("AnchorWorld", 0, -1.8f, json::array({Component("SandboxWorld")}), children);
  // The background is a sibling of the world and not lowered with it: its picture is 3.6 units
  // high and fills the view around y 0. The very low order keeps it behind all other sprites.
  const json game = Placed("Game", 0, 0, json::array(),
                           json::array({Placed("Bg_P103_001", centreX, 0, json::array({Sprite(std::string(kTextures) + "Bg_P103_001.png", -10000)})), world}));
  // Standing at depth -10, the camera is nearer to nodes with a smaller z, which is the rule
  // behind the depths given throughout the page.
  json camera = {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"transform", {{"localPosition", Vec(0, 0, -10)}}},
                 {"components", json::array({Component("Camera", {{"orthographic", true}, {"orthographicSize", 1.8},
                                                                  {"backgroundColor", {{"r", 0.67}, {"g", 0.86}, {"b", 0.96}, {"a", 1}}}}),
                                             {{"type", "SandboxCamera"}}})}};
  // The canvas that fills the camera's view: the gopher field takes the view's corners from it.
  camera["children"] = json::array({{{"name", "QVRendererClipperCameraCanvas"},
                                     {"components", json::array({Component("Canvas", {{"renderMode", 1}, {"worldCamera", ""}, {"planeDistance", 10}})})}}});
  const json scene = {
      {"roots", json::array({camera,
                             {{"name", "EventSystem"}, {"components", json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}})}},
                             {{"name", "SandboxScene"}, {"components", json::array({Component("SandboxScene", {{"_currentScene", 103}})})}},
                             game})}};
  return Document(scene);
}

json Saved(const std::string& path, const std::string& variety, float x, float y, bool onGround) {
  json o = {{"Path", path}, {"Number", -1}, {"Variety", variety}, {"LocalPosition", {{"X", x}, {"Y", y}}}};
  // Decided by the path alone: objects made from a template are marked as presets, while the
  // scene's own nodes have no ".prefab" in their path and go without the mark.
  if (path.find(".prefab") != std::string::npos) o["CreatedType"] = "Preset";
  // Loose objects are tied to the slot on the ground's "Body" node. The id begins with the
  // ground's scene path, so it has to follow when the ground is renamed.
  if (onGround)
    o["BelongSlot"] = {{"ObjId", std::string(ContentFarm::kScenePath) + "/Ground_P103_001_P103_-1"}, {"SlotId", "Body"},
                       {"BehaviourType", "Sandbox.SandboxBehaviourGround"}};
  return o;
}

std::string DesignerSave() {
  const std::string scene = ContentFarm::kScenePath;
  json objects = json::array({Saved(scene + "/Ground_P103_001", "Ground", 0, 0.8f, false)});
  // Reads the same constants as PitNode, so the saved places and those in the scene agree.
  for (int i = 1; i <= 3; ++i) objects.push_back(Saved(scene + "/Pit_" + std::to_string(i), "Pit", kPitX[i - 1], kPitY, false));
  objects.push_back(Saved(scene + "/Obj_P103_Sprinkler", "Sprinkler", kSprinklerX, kSprinklerY, false));
  for (json& record : ToyRecords()) objects.push_back(std::move(record));
  // Nine tools at steps of 0.72 run from -2.9 to 2.86, which just fits the first screen, whose
  // right edge is at 3.2. Another tool would stand beyond it.
  float x = -2.9f;
  for (const ToolKind& kind : kTools) {
    objects.push_back(Saved(ToolPath(kind.name), "Tool", x, 0.3f, true));
    x += 0.72f;
  }
  // The two seed packs lie in a row of their own above the tools. The list of seeds needs at least
  // two entries for this.
  objects.push_back(Saved(PackPath(ContentFarm::kSeeds[0]), "Tool", -2.9f, 1.05f, true));
  objects.push_back(Saved(PackPath(ContentFarm::kSeeds[1]), "Tool", -2.5f, 1.05f, true));
  return Document({{"objects", objects}});
}

std::vector<json> ToyRecords() {
  const std::string scene = ContentFarm::kScenePath;
  // Fixed toys are saved with false and stand by themselves; things that can be carried, such as
  // the fish, the pencil and the cup, are saved with true and belong to the ground.
  return {Saved(scene + "/Obj_P103_AppleTree", "Tree", kTreeX, 1.0f, false),
          Saved(scene + "/Obj_P103_MushroomSpot", "Tree", kMushroomX, 1.0f, false),
          Saved(scene + "/Obj_P103_Pot", "Pot", kPotX, 0.9f, false),
          Saved(scene + "/Obj_P103_Scarecrow", "Scarecrow", kScarecrowX, 1.0f, false),
          Saved(std::string(kObjects) + "Obj_P103_Fish.prefab", "P103Fish", kFishX, 0.45f, true),
          Saved(scene + "/Obj_P103_Lake", "Lake", kLakeX, kLakeY, false),
          Saved(kRodPath, "FishingRod", kRodX, kRodY, false),
          Saved(scene + "/Obj_P103_FishTank", "FishTank", kTankX, kTankY, false),
          Saved(scene + "/Obj_P103_FlowerPot", "FlowerPot", kFlowerPotX, kFlowerPotY, false),
          Saved(scene + "/Bu_P103_DisplayBoard", "P103_DisplayBoard", kBoardX, kBoardY, false),
          Saved(std::string(kObjects) + "Obj_P103_Pencil.prefab", "Tool", kPencilX, 0.5f, true),
          Saved(std::string(kObjects) + "Obj_P103_Eraser.prefab", "Tool", kEraserX, 0.45f, true),
          Saved(scene + "/Obj_P103_GopherField", "GopherField", kFieldX, kFieldY, false),
          Saved(scene + "/Obj_P103_TeaUrn", "Building", kUrnX, kUrnY, false),
          Saved(kTeaCupPath, "LiquidCup", kTeaCupX, kTeaCupY, true),
          Saved(std::string(kObjects) + "Obj_P103_Flower.prefab", "Flower", kFlowerX, kFlowerY, true)};
}

// The path is the one PitNode gives to pit 2, and Files stores the box under it.
std::string GiftBoxTemplate() {
  const std::string path = std::string(kObjects) + "Obj_P103_GiftBox.prefab";
  const json box = {
      {"name", "Obj_P103_GiftBox"},
      {"transform", {{"localPosition", Vec(0, 0)}}},
      {"components", json::array({Object("Toy", path, {{"drag", {{"isGiver", true}}}})})},
      {"children", json::array({Placed("Body", 0, 0, json::array({Box(0.4f, 0.4f), Slot({{"_isMain", true}}),
                                                                  Sprite(std::string(kTextures) + "Object/Obj_P103_GiftBox.png", 11)}))})}};
  return Document(box);
}

// The two ribbons cross over the box, and the bow is two ellipses on top of its upper edge.
void GiftBox(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 10, 38, 40, 3, Color32(120, 170, 235, 255));
  c.Rect(17, 10, 23, 40, Color32(250, 90, 120, 255));
  c.Rect(2, 16, 38, 21, Color32(250, 90, 120, 255));
  c.Ellipse(14, 8, 6, 4, Color32(250, 90, 120, 255));
  c.Ellipse(26, 8, 6, 4, Color32(250, 90, 120, 255));
}

// Written on a single line, unlike the indented documents. The second value has to fit the
// picture: 300 for one drawn at three times its layout size.
std::string Dyn(const std::string& texture, int pixelsPerUnit) {
  return json({{"texture", texture}, {"pixelsPerUnit", pixelsPerUnit}}).dump() + "\n";
}

}  // namespace

// Puts the whole list together; nothing is written to disk here. Each seed, tool and insect adds
// its pictures and templates in a loop, so the tables above decide how many files there are.
std::vector<std::pair<std::string, std::string>> ContentFarm::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  AddPicture(files, Page(std::string(kTextures) + "Bg_P103_001.png", kPagePx, 360, Meadow));
  AddPicture(files, Page(std::string(kTextures) + "Buildings/Ground_P103_001.png", kPagePx, 160, Soil));
  AddToys(files);
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_PitMound.png", 100, 40, Mound));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_PitHole.png", 100, 40, Hole));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Sprinkler.png", 40, 50, Sprinkler));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_Spray.png", 210, 150, Spray));
  AddPicture(files, Page(std::string(kTextures) + "Object/Obj_P103_GiftBox.png", 40, 42, GiftBox));
  AddPicture(files, Page(kHousePicture, 130, 120, House));
  for (const ToolKind& kind : kTools) {
    // The magic bottle is left out because it needs two pictures, which the next loop draws.
    if (kind.number == 9) continue;
    AddPicture(files, Page(ToolPicturePath(kind.name), 40, 50, [n = kind.number](PictureCanvas& c) { Tool(c, n); }));
  }
  for (const char* state : {"Open", "Close"}) {
    const std::string picture = ToolPicturePath(std::string("MagicBottle_") + state);
    // The first letter picks the drawing: "Open" gives 9, the bottle without a stopper, and
    // "Close" gives 10.
    AddPicture(files, Page(picture, 40, 50, [open = *state == 'O'](PictureCanvas& c) { Tool(c, open ? 9 : 10); }));
    // The bottle's two states also get a packed-picture document, which the other tools do not
    // have.
    files.emplace_back(std::string(kTextures) + "Object/Obj_P103_MagicBottle_" + state + ".dyn", Dyn(picture, 300));
  }
  files.emplace_back(std::string(kTransparent) + ".png", ContentPictures::Draw({std::string(kTransparent) + ".png", 4, 4, Transparent}));
  files.emplace_back(std::string(kTransparent) + ".dyn", Dyn(std::string(kTransparent) + ".png", 300));
  for (int kind = 1; kind <= 4; ++kind) {
    // The colour is copied into the function object, so it does not depend on the loop's variable.
    AddPicture(files, Page(InsectPicturePath(kind), 30, 24, [shell = kInsectShells[kind - 1]](PictureCanvas& c) { Insect(c, shell); }));
    files.emplace_back(std::string(kObjects) + "Obj_P103_Insect" + std::to_string(kind) + ".prefab", InsectTemplate(kind));
  }
  for (int seed : kSeeds) {
    // The page is stored at its true 1290 by 390 pixels, without Page's factor 3, because the
    // skeleton's regions count the same pixels.
    files.emplace_back(PlantPagePath(seed),
                       ContentPictures::Draw({PlantPagePath(seed), 4 * kStemW + kFruitPx, kStemH, [seed](PictureCanvas& c) { PlantPage(c, seed); }}));
    files.emplace_back(PlantSkeletonPath(seed), PlantSkeleton(seed));
    files.emplace_back(SeedPath(seed), PlantTemplate(seed));
    AddPicture(files, Page(FruitPicturePath(seed), 30, 30, [seed](PictureCanvas& c) { FruitPicture(c, seed); }));
    // Three templates for each seed, one for each fruit anchor, all showing the picture added just
    // before.
    for (int anchor = 0; anchor < 3; ++anchor)
      files.emplace_back(std::string(kFruitFolder) + FruitName(seed, anchor) + ".prefab", FruitTemplate(seed, anchor));
    AddPicture(files, Page(PackPicturePath(seed), 32, 44, [seed](PictureCanvas& c) { SeedPack(c, seed); }));
    files.emplace_back(PackPath(seed), PackTemplate(seed));
  }
  for (const ToolKind& kind : kTools) files.emplace_back(ToolPath(kind.name), ToolTemplate(kind));
  files.emplace_back(std::string(kObjects) + "Obj_P103_GiftBox.prefab", GiftBoxTemplate());
  // One row of the effect table: a negative gravity lets the particles rise, as for the smoke, and
  // a positive one lets them fall.
  struct Effect {
    const char* name;
    Color32 colour;
    float lifetime, gravity;
  };
  // Only P103_Magic and P103_SmokeFood loop; the others are single bursts. The choice is made by
  // name and compares as std::string, since comparing the bare pointers would not compare the
  // letters.
  for (const Effect& e : {Effect{"P103_Mound", kSoil, 0.5f, 0.6f}, Effect{"P103_Seed", kDarkSoil, 0.4f, 0.8f},
                          Effect{"P103_Magic", Color32(230, 200, 255, 255), 0.8f, -0.1f},
                          Effect{"P103_ScissorsPick", kLeaf, 0.4f, 0.5f}, Effect{"P103_ClickBotany", Color32(255, 240, 150, 255), 0.4f, 0.0f},
                          Effect{"P103_FinalBotany", Color32(255, 230, 120, 255), 0.7f, -0.2f},
                          Effect{"P103_HandPick", kGrass, 0.4f, 0.4f}, Effect{"P103_ClickFlower", Color32(255, 180, 210, 255), 0.4f, 0.0f},
                          Effect{"P103_SmokeFood", Color32(235, 235, 235, 255), 1.0f, -0.3f},
                          Effect{"P103_FruitGet", Color32(255, 230, 120, 255), 0.5f, 0.2f}, Effect{"P103_PutFood", Color32(200, 230, 255, 255), 0.5f, 0.6f},
                          Effect{"P103_Scarecrow", Color32(235, 205, 90, 255), 0.6f, 0.5f},
                          Effect{"P103_FishingGet01", Color32(255, 240, 150, 255), 0.6f, -0.2f},
                          Effect{"P103_FishingGet02", Color32(170, 170, 170, 255), 0.5f, 0.3f},
                          Effect{"P103_Flowerpot", Color32(255, 200, 220, 255), 0.5f, -0.1f},
                          Effect{"P103_Vase", Color32(220, 200, 255, 255), 0.5f, -0.1f}})
    files.emplace_back(std::string("Particles/Prefabs/P103/") + e.name + ".prefab",
                       Particle(e.name, e.colour, e.lifetime, e.gravity, std::string(e.name) == "P103_Magic" || std::string(e.name) == "P103_SmokeFood"));
  // Scene and saved layout are written from the same run, so they fit the templates listed before
  // them.
  files.emplace_back(kScenePath, Scene());
  files.emplace_back(kDesignerSavePath, DesignerSave());
  return files;
}

bool ContentFarm::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands to the left of the && on purpose: the other way round, the first failure would
  // keep all later files from being written. As it is, every file is tried and one failure makes
  // the result false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
