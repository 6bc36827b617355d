/*
 * Builds the gift shelf's toys in memory: painted pictures, a skeleton with its pages, and prefab
 * templates as JSON. A drawing function reaches Files through the list of pictures, Files pairs
 * each path with its bytes, and DrawAll writes those pairs below the content folder. Pictures and
 * templates both turn a bare name into a path with Tex, but the names are spelled out on both
 * sides and must match. DesignerObjects stands apart: its records place the shelf and put the toys
 * in its slot, and they rely on the prefab paths and the slot name used in the templates.
 */
#include "tools/content_gift_small.h"

#include <cstdio>
#include <functional>

#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using SkeletonPages::Page;
using TemplateNodes::At;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

constexpr std::string_view kTag = "ContentGiftSmall";
constexpr const char* kTextures = "Contents/P153Gift/Textures/Object/";
constexpr const char* kPrefabs = "Contents/P153Gift/Prefabs/Object/";
constexpr const char* kSpineFolder = "P153Gift/SpineToy";
// Photographs are numbered from 1 up to and including this count. Photo has its own motif for 1 to
// 3 and paints the house for anything else, so a fifth photograph would be a second house until
// the switch gets a case for it.
constexpr int kPhotographs = 4;
// The toys are drawn in front of the shelf's board, the lid in front of the cup.
constexpr int kShelfOrder = 3, kToyOrder = 11, kLidOrder = 12;

// Each drawing starts by filling with this, because whatever no shape touches has to stay
// transparent around the toy.
constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kInk(70, 56, 52, 255);
constexpr Color32 kWhite(252, 250, 246, 255);
constexpr Color32 kWood(196, 146, 96, 255);
constexpr Color32 kWoodDark(150, 104, 64, 255);
constexpr Color32 kCameraBody(250, 150, 180, 255);
constexpr Color32 kCameraDark(214, 100, 140, 255);
constexpr Color32 kLens(70, 80, 110, 255);
constexpr Color32 kLensShine(160, 200, 240, 255);
constexpr Color32 kSky(160, 214, 246, 255);
constexpr Color32 kGrass(130, 200, 110, 255);
constexpr Color32 kSun(250, 206, 64, 255);
constexpr Color32 kBoxRed(226, 76, 88, 255);
constexpr Color32 kBoxBlue(84, 150, 226, 255);
constexpr Color32 kBear(196, 140, 90, 255);
constexpr Color32 kBearLight(236, 200, 160, 255);
constexpr Color32 kCupWall(236, 244, 250, 255);
constexpr Color32 kCupRim(180, 200, 220, 255);
constexpr Color32 kJuice(250, 160, 60, 255);
constexpr Color32 kLid(120, 200, 170, 255);
constexpr Color32 kLidDark(80, 160, 130, 255);

using TemplateNodes::Numbered;
std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string PhotoName(int n) { return Numbered("Obj_P153_Photograph_%03d", n); }
// Files writes the prefab under this path and PhotoTemplate stores it inside that prefab as its
// own path. For n = 2 it ends in Obj_P153_Photograph_002.prefab.
std::string PhotoPrefab(int n) { return std::string(kPrefabs) + PhotoName(n) + ".prefab"; }
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
json V3(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }
// A toy a child carries about and a doll can hold.
json Carried() { return {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}}; }
// Every root node built here carries this component. Its path is the same string that Files writes
// the prefab under, so the two cannot drift apart while both use the one constant.
json SandboxObject(const std::string& variety, const std::string& path, json configs) {
  return {{"type", "SandboxObject"},
          {"fields", {{"_variety", variety}, {"_path", path}, {"_isSortByLocalY", false}, {"_configs", std::move(configs)}}}};
}

// ---- pictures (100 drawing units a world unit, drawn 3 pixels a unit) ----------------------------

void Shelf(PictureCanvas& c) {
  c.Fill(kClear);
  // Heights run downward in these drawings: the board fills the top 12 units and the brackets
  // taper to a point at 30. The brackets go first so that the board covers their upper edge, where
  // the two overlap from 10 to 12.
  for (float x : {24.0f, 266.0f}) c.Triangle(x - 8, 10, x + 8, 10, x, 30, kWoodDark);
  c.RoundedRect(0, 0, 290, 12, 3, kWoodDark);
  c.RoundedRect(2, 1, 288, 9, 3, kWood);
}

// A chunky toy camera: body, flash, shutter button, a big lens and the slot its prints come out of.
void Camera(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(6, 2, 18, 10, 2, kCameraDark);
  // The button reaches down to 8 while the body begins at 6, so it is painted before the body,
  // which hides its lower end.
  c.RoundedRect(34, 0, 44, 8, 2, Color32(250, 206, 64, 255));
  c.RoundedRect(2, 6, 48, 38, 6, kCameraBody);
  c.Rect(2, 30, 48, 34, kCameraDark);
  c.RoundedRect(6, 10, 16, 16, 2, kWhite);
  c.Ellipse(27, 21, 11, 11, kWhite);
  c.Ellipse(27, 21, 8.5f, 8.5f, kLens);
  c.Ellipse(24, 18, 3, 3, kLensShine);
}

// Photograph n: a white print with one of four little pictures.
void Photo(PictureCanvas& c, int n) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 29, 35, 2, Color32(214, 206, 196, 255));
  c.RoundedRect(2, 2, 28, 34, 2, kWhite);
  c.Rect(5, 5, 25, 25, kSky);
  switch (n) {
    case 1:  // the sun over a hill
      c.Ellipse(18, 11, 4, 4, kSun);
      c.Rect(5, 22, 25, 25, kGrass);
      // The hill is an ellipse from 18 to 25 whose lower part merges with the grass that starts at
      // 22. Its left edge is 12 - 7 = 5, exactly the edge of the sky.
      c.Ellipse(12, 21.5f, 7, 3.5f, kGrass);
      break;
    case 2:  // a flower
      c.Rect(5, 21, 25, 25, kGrass);
      c.Bar(15, 22, 15, 15, 1.5f, Color32(80, 160, 80, 255));
      for (int k = 0; k < 5; ++k) {
        // The five offsets lie about 3.4 units from the flower's middle at equal angles, the first
        // straight up. The yellow centre is painted afterwards to cover the petals' inner ends.
        const float dx[] = {0, 3.2f, 2, -2, -3.2f}, dy[] = {-3.4f, -1, 2.8f, 2.8f, -1};
        c.Ellipse(15 + dx[k], 13 + dy[k], 2.4f, 2.4f, Color32(240, 110, 160, 255));
      }
      c.Ellipse(15, 13, 1.8f, 1.8f, kSun);
      break;
    case 3:  // a duck on the water
      c.Rect(5, 19, 25, 25, Color32(90, 170, 230, 255));
      c.Ellipse(14, 18, 6, 3.6f, kSun);
      c.Ellipse(18, 13, 3, 3, kSun);
      c.Triangle(20.5f, 12, 20.5f, 14.5f, 23.5f, 13.2f, Color32(240, 130, 40, 255));
      break;
    default:  // a little house
      c.Rect(5, 21, 25, 25, kGrass);
      c.Rect(9, 14, 21, 22, Color32(250, 236, 210, 255));
      c.Triangle(7, 15, 23, 15, 15, 8, kBoxRed);
      c.Rect(13.5f, 17, 16.5f, 22, kWoodDark);
      break;
  }
}

// The jack-in-the-box's pages: its box, and the bear on its spring.
void ToyBox(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 46, 8, 2, kBoxBlue);
  c.RoundedRect(2, 6, 44, 34, 3, kBoxRed);
  for (int k = 0; k < 3; ++k) c.Ellipse(10.0f + 13 * k, 20, 3.5f, 3.5f, kSun);
}
void Bear(PictureCanvas& c) {
  c.Fill(kClear);
  for (float y = 28; y < 56; y += 5) c.Bar(12, y, 24, y + 2.5f, 2, Color32(150, 150, 160, 255));
  for (float ear : {7.0f, 29.0f}) {
    c.Ellipse(ear, 6, 5, 5, kBear);
    c.Ellipse(ear, 6, 2.5f, 2.5f, kBearLight);
  }
  c.Ellipse(18, 16, 14, 13, kBear);
  c.Ellipse(18, 21, 6, 4.5f, kBearLight);
  c.Ellipse(13, 13, 1.8f, 2.2f, kInk);
  c.Ellipse(23, 13, 1.8f, 2.2f, kInk);
  c.Ellipse(18, 19, 2, 1.5f, kInk);
  c.Ellipse(10, 20, 2.2f, 1.4f, Color32(240, 150, 160, 255));
  c.Ellipse(26, 20, 2.2f, 1.4f, Color32(240, 150, 160, 255));
}

// A see-through drink cup with orange juice, and its domed lid with a knob.
void Cup(PictureCanvas& c) {
  c.Fill(kClear);
  // Each layer is a tapering four-sided shape made of two triangles that share a diagonal; here
  // the corners are (1,2), (31,2), (27,44) and (5,44). Change the triangles in pairs, or a gap
  // opens along the side. All the colours are opaque: the look of glass comes from the pale wall
  // left around the juice.
  c.Triangle(1, 2, 31, 2, 27, 44, kCupRim);
  c.Triangle(1, 2, 27, 44, 5, 44, kCupRim);
  c.Triangle(3, 4, 29, 4, 25.5f, 42, kCupWall);
  c.Triangle(3, 4, 25.5f, 42, 6.5f, 42, kCupWall);
  c.Triangle(5, 12, 27, 12, 24.5f, 40, kJuice);
  c.Triangle(5, 12, 24.5f, 40, 7.5f, 40, kJuice);
  c.Bar(8, 14, 9.5f, 36, 1.5f, Color32(255, 220, 170, 255));
}
void Lid(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(18, 5, 4, 3, kLidDark);
  c.Ellipse(18, 12, 15, 7, kLid);
  c.RoundedRect(0, 11, 36, 16, 2, kLidDark);
}

// One picture to paint. A size of 50 by 40 drawing units is 0.5 by 0.4 world units, which is what
// the camera's template gives its collider. The drawing is a std::function because a photograph's
// drawing carries its number with it.
struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

// The list is built on the first call and kept, but the painting itself is done again on each call
// of Files.
const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> list = {{Tex(ContentGiftSmall::kShelfName), 290, 30, Shelf},
                               {Tex("Obj_P153_ToyCamera"), 50, 40, Camera},
                               {Tex("Obj_P153_Cup"), 32, 46, Cup},
                               {Tex("Obj_P153_CupLid"), 36, 17, Lid}};
    // n is captured by value because the drawing runs after the loop has ended, when a reference
    // to the loop variable would dangle.
    for (int n = 1; n <= kPhotographs; ++n) list.push_back({Tex(PhotoName(n)), 30, 36, [n](PictureCanvas& c) { Photo(c, n); }});
    return list;
  }();
  return all;
}

ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, SkeletonPages::kWorld}; }

// The order matters: SpineToySkeleton takes the box as pages[0] and the bear as pages[1]. The page
// names also serve there as attachment names.
const std::vector<Page>& SpinePages() {
  static const std::vector<Page> pages = {{"toyBox", 46, 34, ToyBox}, {"toyBear", 36, 58, Bear}};
  return pages;
}

// The bear waits in the box with its ears and eyes showing; a tap makes it spring out, wobble on
// its spring and sink back in.
std::string SpineToySkeleton() {
  const std::vector<Page>& pages = SpinePages();
  // Skeleton heights count upward from the toy's feet. The offsets 17 and 29 are half of each
  // page's height, which sets its lower edge on its bone. The bear's bone is at 2 and its page is
  // 58 tall, so its top is at 60; the box ends at 34 and leaves the upper 26 units of the bear in
  // sight.
  json skeleton = {{"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("box", "root", 0, 0), SkeletonPages::Bone("bear", "root", 0, 2)})},
                   {"slots", json::array({{{"name", "bear"}, {"bone", "bear"}, {"attachment", "toyBear"}},
                                          {{"name", "box"}, {"bone", "box"}, {"attachment", "toyBox"}}})},
                   {"skins", json::array({{{"name", "default"},
                                           {"attachments", {{"box", {{"toyBox", SkeletonPages::Region(pages[0], 0, 17)}}},
                                                            {"bear", {{"toyBear", SkeletonPages::Region(pages[1], 0, 29)}}}}}}})}};
  json& animations = skeleton["animations"];
  // Offsets are added to the bone's own position. The bob ends at the height it began with, so it
  // repeats without a jump, and the tap animation also ends at zero to lead back into it.
  animations[ContentGiftSmall::kIdleAnimation]["bones"]["bear"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {0.8f, 0, 1.5f}, {1.6f, 0, 0}});
  json& bear = animations[ContentGiftSmall::kClickAnimation]["bones"]["bear"];
  // At 0.15 seconds the lower edge of the bear's page is at 2 + 30 = 32, still behind the box's
  // top at 34. A higher jump would lift the spring clear of the box.
  bear["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {0.15f, 0, 30}, {0.3f, 0, 24}, {0.45f, 0, 28}, {0.9f, 0, 26}, {1.2f, 0, 0}});
  // Rotate returns an object with its keys under "rotate", so the inner list is taken out before
  // it is stored under that same name.
  bear["rotate"] = SkeletonPages::Rotate({{0.0f, 0}, {0.3f, 14}, {0.5f, -12}, {0.7f, 8}, {0.9f, -4}, {1.2f, 0}})["rotate"];
  return SkeletonPages::Asset(kSpineFolder, pages, skeleton);
}

// ---- templates -----------------------------------------------------------------------------------

// A toy standing on its feet at its origin: its main slot ("Body", tapped and dragged by its area)
// with the slot's own components, then its picture or any other children.
json StandingToy(const std::string& name, json components, float w, float h, json bodyComponents, json looks) {
  // A centred collider of height h lifted by h / 2 covers 0 to h, which keeps the origin at the
  // feet. For the camera, 0.4 high, Body sits at 0.2, and everything in looks is measured from
  // there.
  json body = Placed("Body", At(0, h / 2), json::array({BoxCollider(w, h), SlotOf({{"_isMain", true}})}), std::move(looks));
  for (json& c : bodyComponents) body["components"].push_back(c);
  return Placed(name, At(0, 0), std::move(components), json::array({body, Placed("Sounds", At(0, h / 2), json::array())}));
}
json Picture(const std::string& name, int order) {
  return json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(Tex(name), order)}))});
}

std::string CameraTemplate() {
  const json camera = {{"type", "CustomActionAfterClickToyCamera"},
                       {"fields", {{"slot", "Body"}, {"_sandboxObject", ""}, {"DelayTime", ContentGiftSmall::kDelayTime},
                                   {"offset", V3(ContentGiftSmall::kPhotoOffsetX, 0.2f, 0)}}}};
  return Dump(StandingToy("Obj_P153_ToyCamera", json::array({SandboxObject("ToyCamera", ContentGiftSmall::kCameraPrefab, Carried()), camera}),
                          0.5f, 0.4f, json::array(), Picture("Obj_P153_ToyCamera", kToyOrder)));
}

std::string PhotoTemplate(int n) {
  return Dump(StandingToy(PhotoName(n), json::array({SandboxObject("Photograph", PhotoPrefab(n), Carried())}), 0.3f, 0.36f, json::array(),
                          Picture(PhotoName(n), kToyOrder)));
}

std::string SpineToyTemplate() {
  const json tap = {{"type", "ClickToPlaySkeletonAnimation"},
                    {"fields", {{"clickAni", ContentGiftSmall::kClickAnimation}, {"idleAni", ContentGiftSmall::kIdleAnimation},
                                {"soundKey", ContentGiftSmall::kSpineToySound}, {"waiting", true}}}};
  // Body's middle is at 0.44 / 2 = 0.22 while the skeleton is laid out from its feet, so 0.22 is
  // taken off again to stand the box on the toy's origin. If the toy's height changes, this number
  // has to follow.
  json spine = Placed("Spine", At(0, -0.22f, -0.001f),
                      json::array({{{"type", "MeshFilter"}},
                                   {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", kToyOrder}}}},
                                   {{"type", "SkeletonAnimation"},
                                    {"fields", {{"skeletonDataAsset", ContentGiftSmall::kSpineToySkeleton},
                                                {"AnimationName", ContentGiftSmall::kIdleAnimation},
                                                {"loop", true}}}}}));
  return Dump(StandingToy("Obj_P153_SpineToy",
                          json::array({SandboxObject("SpineToy", ContentGiftSmall::kSpineToyPrefab, Carried()),
                                       {{"type", "CustomActionAfterDragSpineToy"}, {"fields", {{"scpt", "Body"}}}}}),
                          0.46f, 0.44f, json::array({tap}), json::array({spine})));
}

// The cup's top takes one thing; its lid covers it there.
std::string CupTemplate() {
  json configs = Carried();
  configs["feed"] = {{"isGiver", true}, {"isLiquid", true}, {"manEat", true}, {"pEat", true}};
  // This area spans heights 0.35 to 0.51 and overlaps Body, which ends at 0.46; the z of -0.01
  // sets it apart there.
  json top = Placed("Top", At(0, 0.43f, -0.01f),
                    json::array({BoxCollider(0.4f, 0.16f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1}})}));
  json cup = StandingToy("Obj_P153_Cup",
                         json::array({SandboxObject("LiquidCup", ContentGiftSmall::kCupPrefab, configs),
                                      {{"type", "CustomActionAfterPlaceCupCover"}, {"fields", {{"obj", ""}, {"cupCloseSound", "P153Gift_CupClose"}}}}}),
                         0.32f, 0.46f, json::array(), Picture("Obj_P153_Cup", kToyOrder));
  // Top joins Body and Sounds under the root, so its height is counted from the cup's feet and not
  // from Body's middle.
  cup["children"].push_back(top);
  return Dump(cup);
}

std::string LidTemplate() {
  return Dump(StandingToy("Obj_P153_CupLid", json::array({SandboxObject("LiquidCup_Cover", ContentGiftSmall::kLidPrefab, Carried())}),
                          0.36f, 0.17f, json::array(), Picture("Obj_P153_CupLid", kLidOrder)));
}

// The shelf on the wall over the pool: its board is a platform the toys stand on, too low for a
// doll. It hangs where the page's save puts it and cannot be moved.
std::string ShelfTemplate() {
  // The board's picture is 0.3 high, so lowering its middle by 0.15 brings its upper edge to the
  // shelf's origin, where the toys stand.
  json board = Placed("Board", At(0, -0.15f), json::array({SpriteOf(Tex(ContentGiftSmall::kShelfName), kShelfOrder)}));
  // Things let go over the shelf stand on its board, where they were let go along it.
  json surface = Placed("Surface", At(0, 0), json::array({BoxCollider(2.8f, 0.02f)}));
  // With an offset of 0.25 and a height of 0.5 the area covers 0 to 0.5 above the board.
  // _placeCollider is a path through the node names, so it must change if Body or Surface is
  // renamed or moved.
  json body = Placed("Body", At(0, 0),
                     json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 2.9f}, {"y", 0.5f}}}, {"offset", {{"x", 0}, {"y", 0.25f}}}}}},
                                  SlotOf({{"_isMain", true}, {"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 12}, {"_placeCollider", "Body/Surface"},
                                          {"_configs", {{"place", {{"isLimitWidth", false}, {"maxHeight", 0.9f}}}}}})}),
                     json::array({board, surface}));
  return Dump(Placed(ContentGiftSmall::kShelfName, At(0, 0),
                     json::array({SandboxObject("ToyShelf", ContentGiftSmall::kShelfPrefab, {{"drag", {{"canDrag", false}}}})}), json::array({body})));
}

}  // namespace

std::vector<json> ContentGiftSmall::DesignerObjects() {
  // The toys name their shelf by this id, made from its prefab path and ending in the -1 that the
  // shelf's own record carries as its Number.
  const std::string shelfId = std::string(kShelfPrefab) + "_P153_-1";
  std::vector<json> objects = {{{"Path", kShelfPrefab}, {"Number", -1}, {"Variety", "ToyShelf"}, {"CreatedType", "Preset"},
                                {"LocalPosition", {{"X", kShelfX}, {"Y", kShelfY}}}}};
  // The toys' x values are in the world, but a position is stored relative to the shelf: the
  // camera gets 1.05 - 1.6 = -0.55. Moving kShelfX alone therefore leaves the toys in place while
  // the board shifts under them; they stay over its surface, 2.8 wide, only between -1.4 and 1.4.
  auto onShelf = [&](const char* path, const char* variety, float x) {
    objects.push_back({{"Path", path}, {"Number", -1}, {"Variety", variety}, {"CreatedType", "Preset"},
                       {"LocalPosition", {{"X", x - kShelfX}, {"Y", 0}}},
                       {"BelongSlot", {{"ObjId", shelfId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}});
  };
  onShelf(kCameraPrefab, "ToyCamera", kCameraX);
  onShelf(kSpineToyPrefab, "SpineToy", kSpineToyX);
  onShelf(kCupPrefab, "LiquidCup", kCupX);
  onShelf(kLidPrefab, "LiquidCup_Cover", kLidX);
  return objects;
}

std::vector<std::pair<std::string, std::string>> ContentGiftSmall::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    if (std::string sprites = ContentPictures::SpriteList(PictureOf(d)); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  // The pages and the skeleton asset must be given the same folder and the same page list, as
  // SpineToySkeleton does on its side.
  SkeletonPages::AddPages(files, kSpineFolder, SpinePages());
  files.push_back({kSpineToySkeleton, SpineToySkeleton()});
  files.push_back({kShelfPrefab, ShelfTemplate()});
  files.push_back({kCameraPrefab, CameraTemplate()});
  for (int n = 1; n <= kPhotographs; ++n) files.push_back({PhotoPrefab(n), PhotoTemplate(n)});
  files.push_back({kSpineToyPrefab, SpineToyTemplate()});
  files.push_back({kCupPrefab, CupTemplate()});
  files.push_back({kLidPrefab, LidTemplate()});
  return files;
}

bool ContentGiftSmall::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before the && so that it runs for each file even after one has failed. The other
  // way round, the first failure would skip all later writes.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
