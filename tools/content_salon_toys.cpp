#include "tools/content_salon_toys.h"

#include <cstdio>
#include <functional>

#include "tools/content_salon.h"
#include "tools/content_pictures.h"
#include "tools/skeleton_pages.h"
#include "tools/template_nodes.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;

// The salon toys stand on the room's screen left of the door's.
constexpr float kScreen = ContentSalon::kToysScreen;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

constexpr const char* kTextures = "Contents/P154Hair/Textures/";
constexpr const char* kSheets = "Contents/P154Hair/Texture/Build/";
constexpr const char* kPrefabs = "Contents/P154Hair/Prefabs/Object/";
constexpr int kBackgrounds = 10, kFrames = 12, kFilters = 8, kStickers = 23;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kWhite(252, 252, 250, 255);
constexpr Color32 kCabinet(214, 96, 140, 255);
constexpr Color32 kCabinetDark(170, 64, 108, 255);
constexpr Color32 kGold(232, 190, 90, 255);
constexpr Color32 kGrey(120, 120, 130, 255);
constexpr Color32 kDark(60, 60, 70, 255);
constexpr Color32 kWood(170, 112, 64, 255);

// Ten backgrounds, twelve frames, twenty-three stickers: colours by number.
constexpr Color32 kSky[kBackgrounds] = {{150, 206, 240, 255}, {250, 196, 150, 255}, {180, 230, 170, 255}, {230, 180, 230, 255},
                                        {250, 240, 160, 255}, {170, 180, 240, 255}, {240, 170, 170, 255}, {160, 230, 220, 255},
                                        {220, 220, 220, 255}, {200, 170, 140, 255}};
constexpr Color32 kFrameColours[kFrames] = {{232, 190, 90, 255}, {220, 90, 120, 255}, {90, 160, 220, 255}, {110, 190, 100, 255},
                                            {160, 110, 210, 255}, {240, 150, 60, 255}, {250, 250, 250, 255}, {60, 60, 70, 255},
                                            {240, 130, 190, 255}, {70, 190, 190, 255}, {200, 60, 60, 255}, {170, 112, 64, 255}};
constexpr Color32 kStickerColours[6] = {{240, 80, 110, 255}, {250, 200, 60, 255}, {90, 180, 240, 255},
                                        {120, 200, 90, 255}, {180, 110, 230, 255}, {250, 140, 60, 255}};

std::string Numbered(const char* format, int n) {
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, format, n);
  return buffer;
}
std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Prefab(const std::string& name) { return std::string(kPrefabs) + name + ".prefab"; }
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
std::string ScenePath(const std::string& scene, const std::string& name) { return scene + "/" + name; }
json Object(const std::string& variety, const std::string& subvariety, const std::string& path, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
json Tool() { return {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}; }
json V3(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

// ---- pictures -----------------------------------------------------------------------------------

void Background(PictureCanvas& c, int n) {
  const Color32 sky = kSky[n - 1];
  c.Fill(sky);
  c.Ellipse(20.0f + 8 * n, 22, 12, 12, Color32(255, 250, 220, 255));
  for (int i = 0; i < 4; ++i) c.Ellipse(15.0f + i * 30, 90, 26, 22 + (n + i) % 3 * 4, Color32(sky.r / 2, sky.g * 3 / 4, sky.b / 2, 255));
}
void FramePicture(PictureCanvas& c, int n) {
  c.Fill(kClear);
  const Color32 f = kFrameColours[n - 1];
  c.Rect(0, 0, 130, 8, f);
  c.Rect(0, 92, 130, 100, f);
  c.Rect(0, 0, 8, 100, f);
  c.Rect(122, 0, 130, 100, f);
  for (int i = 0; i < 4; ++i) c.Ellipse(i % 2 ? 126.0f : 4.0f, i < 2 ? 4.0f : 96.0f, 6, 6, kWhite);
}
void Cord(PictureCanvas& c, int n) {
  c.Fill(kClear);
  c.Rect(5, 0, 7, 30, kGrey);
  c.Ellipse(6, 34, 6, 6, kFrameColours[n - 1]);
}
void FilterIcon(PictureCanvas& c, int n) {
  c.Fill(kClear);
  c.Ellipse(10, 10, 9, 9, kWhite);
  c.Ellipse(10, 10, 6, 6, n == 0 ? kGrey : kStickerColours[(n - 1) % 6]);
}
void Sticker(PictureCanvas& c, int n) {
  c.Fill(kClear);
  const Color32 colour = kStickerColours[(n - 1) % 6];
  switch ((n - 1) % 4) {
    case 0:  // a star
      c.Triangle(13, 1, 4, 24, 22, 24, colour);
      c.Triangle(1, 9, 25, 9, 13, 22, colour);
      break;
    case 1:  // a heart
      c.Ellipse(8, 9, 7, 7, colour);
      c.Ellipse(18, 9, 7, 7, colour);
      c.Triangle(1, 11, 25, 11, 13, 25, colour);
      break;
    case 2:  // a flower
      for (int k = 0; k < 4; ++k) c.Ellipse(k % 2 ? 13.0f : (k ? 20.0f : 6.0f), k % 2 ? (k == 1 ? 6.0f : 20.0f) : 13.0f, 6, 6, colour);
      c.Ellipse(13, 13, 4, 4, kGold);
      break;
    default:  // a round badge
      c.Ellipse(13, 13, 12, 12, colour);
      c.Ellipse(13, 13, 7, 7, kWhite);
  }
}
void Cabinet(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 160, 200, 14, kCabinet);
  c.Rect(14, 30, 146, 130, kCabinetDark);
  c.Rect(0, 150, 160, 200, kCabinetDark);
  c.Rect(20, 6, 140, 22, kGold);
}
void ButtonLook(PictureCanvas& c, Color32 colour, bool pressed) {
  c.Fill(kClear);
  c.Ellipse(10, pressed ? 11.0f : 9.0f, 9, 9, pressed ? Color32(colour.r / 2, colour.g / 2, colour.b / 2, 255) : colour);
  c.Ellipse(10, pressed ? 11.0f : 9.0f, 4, 4, kWhite);
}
void WallFrame(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 100, 80, kWood);
  c.Rect(8, 8, 92, 72, Color32(250, 236, 220, 255));
}
void Comb(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 50, 10, 4, Color32(90, 150, 230, 255));
  for (int i = 0; i < 10; ++i) c.Rect(3.0f + i * 4.6f, 10, 5.0f + i * 4.6f, 22, Color32(90, 150, 230, 255));
}
void Tray(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 70, 16, 5, kGold);
}
// The dog's coats: clean and white, combed and smooth, blown and fluffy.
void DogLook(PictureCanvas& c, int look) {
  c.Fill(kClear);
  const Color32 coat = look == 1 ? Color32(250, 250, 246, 255) : look == 2 ? Color32(226, 176, 120, 255) : Color32(246, 200, 220, 255);
  const float puff = look == 3 ? 8.0f : 0.0f;
  c.Ellipse(60, 58, 40 + puff, 22 + puff, coat);
  c.Ellipse(98, 34, 18 + puff / 2, 17 + puff / 2, coat);
  c.Ellipse(108, 24, 6, 10, Color32(coat.r * 3 / 4, coat.g * 3 / 4, coat.b * 3 / 4, 255));
  c.Ellipse(104, 32, 3, 3, kDark);
  c.Ellipse(114, 38, 3, 2, kDark);
  for (float x : {32.0f, 48.0f, 74.0f, 88.0f}) c.Rect(x, 70, x + 8, 90, coat);
  c.Ellipse(18, 46, 8 + puff, 5 + puff / 2, coat);
  if (look == 2)
    for (int i = 0; i < 5; ++i) c.Bar(30.0f + i * 12, 48, 36.0f + i * 12, 66, 2, Color32(190, 140, 90, 255));
  if (look == 3)
    for (int i = 0; i < 6; ++i) c.Ellipse(26.0f + i * 14, 38, 6, 6, Color32(255, 226, 240, 255));
}

struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
  float scale;
};

const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> list;
    for (int n = 1; n <= kBackgrounds; ++n)
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoBg_%03d", n)), 120, 90, [n](PictureCanvas& c) { Background(c, n); }, 2.0f});
    for (int n = 1; n <= kFrames; ++n) {
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoFrame_%03d", n)), 130, 100, [n](PictureCanvas& c) { FramePicture(c, n); }, 2.0f});
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoFrameCord_%03d", n)), 12, 40, [n](PictureCanvas& c) { Cord(c, n); }, 2.0f});
    }
    for (int n = 0; n < kFilters; ++n)
      list.push_back({Tex(Numbered("Build/Bu_P154_PhotoBoothBtn_001_006_icon%03d", n)), 20, 20, [n](PictureCanvas& c) { FilterIcon(c, n); }, 3.0f});
    for (int n = 1; n <= kStickers; ++n)
      list.push_back({Tex(Numbered("Object/PhotoSticker/Bu_P154_PhotoSticker_%03d", n)), 26, 26, [n](PictureCanvas& c) { Sticker(c, n); }, 3.0f});
    list.push_back({Tex("Object/Obj_P154_PhotoBooth"), 160, 200, Cabinet, 2.0f});
    list.push_back({Tex("Object/Obj_P154_BoothButton_001"), 20, 20, [](PictureCanvas& c) { ButtonLook(c, kGold, false); }, 3.0f});
    list.push_back({Tex("Object/Obj_P154_BoothButton_002"), 20, 20, [](PictureCanvas& c) { ButtonLook(c, kGold, true); }, 3.0f});
    list.push_back({Tex("Object/Obj_P154_PhotoFrame"), 100, 80, WallFrame, 2.0f});
    list.push_back({Tex("Object/Obj_P154_PhotoTray"), 70, 16, Tray, 2.0f});
    list.push_back({Tex("Object/Obj_P154_DogComb"), 50, 22, Comb, 3.0f});
    return list;
  }();
  return all;
}

// A picture sheet of one picture drawn at `scale`, shown at its layout size.
std::string Dyn(const std::string& picture, int width, int height, float scale) {
  const std::string name = picture.substr(picture.rfind('/') + 1, picture.rfind('.') - picture.rfind('/') - 1);
  width = static_cast<int>(width * scale);
  height = static_cast<int>(height * scale);
  return Dump({{"width", width}, {"height", height}, {"originWidth", width}, {"originHeight", height}, {"pixelsPerUnit", 100.0f * scale},
               {"spriteInfos", json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}}}}})},
               {"texture", picture}});
}

// ---- the dog's skeletons -------------------------------------------------------------------------

std::vector<SkeletonPages::Page> DogPages(int look) {
  return {{Numbered("Dog%03d", look), 130, 92, [look](PictureCanvas& c) { DogLook(c, look); }}};
}
std::string DogSkeleton(int look) {
  const std::vector<SkeletonPages::Page> pages = DogPages(look);
  json skeleton = {{"bones", json::array({{{"name", "root"}}, SkeletonPages::Bone("body", "root", 0, 0)})},
                   {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "dogBody"}}})},
                   {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{"dogBody", SkeletonPages::Region(pages[0], 0, 46)}}}}}}})}};
  skeleton["animations"]["aniIdle"]["bones"]["body"]["translate"] = SkeletonPages::Move({{0.0f, 0, 0}, {1.0f, 0, 2}, {2.0f, 0, 0}});
  return SkeletonPages::Asset("P154Hair/Dog", pages, skeleton);
}
std::string DogAnimator() {
  const json controller = {{"parameters", json::array()},
                           {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", "aniIdle"},
                                                    {"states", json::array({{{"name", "aniIdle"}, {"clip", "aniIdle"}}})}}})},
                           {"animationClips", json::array({{{"name", "aniIdle"}, {"length", 2.0f}, {"loop", true}}})}};
  return controller.dump(1) + "\n";
}
std::string DogData(int look) { return Numbered("Spines/P154Hair/Dog/Dog%03d_SkeletonData.asset", look); }

// ---- templates ----------------------------------------------------------------------------------

json Picture(const std::string& name, json at, const std::string& picture, int order) {
  return Placed(name, std::move(at), json::array({SpriteOf(picture, order)}));
}

std::string StickerTemplate(int n) {
  const std::string name = Numbered("Bu_P154_PhotoSticker_%03d", n);
  json body = Placed("Body", At(0, 0), json::array({BoxCollider(0.26f, 0.26f), SlotOf({{"_isMain", true}})}),
                     json::array({Picture("Picture", At(0, 0), Tex("Object/PhotoSticker/" + name), 14)}));
  return Dump(Placed(name, At(0, 0), json::array({Object("Sticker", "", Prefab("PhotoSticker/" + name), {{"drag", {{"isGiver", true}}}})}),
                     json::array({body})));
}

// A sprite renderer that its toy fills.
json EmptySprite(int order) { return {{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}; }

std::string PhotoTemplate() {
  json main = Placed("Main", At(0, 0.26f), json::array({BoxCollider(0.66f, 0.52f), SlotOf({{"_isMain", true}})}),
                     json::array({Placed("Picture", At(0, 0, -0.001f), json::array({EmptySprite(12)})),
                                  Placed("Frame", At(0, 0, -0.002f), json::array({EmptySprite(13)}))}));
  main["children"][1]["transform"]["localScale"] = V3(0.5f, 0.5f, 1);
  const json photo = {{"type", "P004.CustomActionPhoto"},
                      {"fields", {{"photoSp", "Main/Picture"}, {"FrameSp", "Main/Frame"}, {"pWidth", 60}, {"pHeight", 45},
                                  {"FolderPath", "P154"}, {"mainSlot", "Main"}}}};
  return Dump(Placed("Obj_P154_Photo", At(0, 0), json::array({Object("Photo", "", Prefab("Obj_P154_Photo"), {{"drag", {{"isGiver", true}}}}), photo}),
                     json::array({main})));
}

std::string CombTemplate() {
  json body = Placed("Body", At(0, 0.11f), json::array({BoxCollider(0.5f, 0.22f), SlotOf({{"_isMain", true}})}),
                     json::array({Picture("Picture", At(0, 0), Tex("Object/Obj_P154_DogComb"), 11)}));
  return Dump(Placed("Obj_P154_DogComb", At(0, 0), json::array({Object("DogTool", "Comb", ContentSalonToys::kCombPath, Tool())}), json::array({body})));
}

json Burst(Color32 colour, int count) {
  TemplateNodes::Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.speed = 0.8f;
  dots.order = 60;
  return Placed("Burst", At(0, 0), TemplateNodes::ParticleDots(dots));
}

// ---- the room's toys ----------------------------------------------------------------------------

// The booth at the left: the stage (background, stickers) in its window, the frame around it, the
// cord at its side, the buttons below and the tray the photos drop into; its camera looks at where
// the stage goes for the shot.
json Booth(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kBoothName;
  json buttons = json::array();
  json children = json::array();
  const float xs[8] = {-0.62f, -0.44f, 0.72f, -0.18f, 0.02f, 0.28f, 0.52f, 0.68f};
  for (int i = 0; i < 8; ++i) {
    const std::string name = Numbered("Button%d", i);
    buttons.push_back(root + "/" + name);
    if (i == 2) {
      children.push_back(Placed(name, At(xs[i], 1.78f, -0.03f), json::array({BoxCollider(0.2f, 0.4f), SlotOf()}),
                                json::array({Picture("Cord", At(0, -0.1f), Tex("Build/Bu_P154_PhotoFrameCord_001"), 8)})));
      continue;
    }
    json components = json::array({BoxCollider(0.2f, 0.2f), SlotOf(), {{"type", "SwitchActiveChild"}, {"fields", {{"autoStart", false}}}}});
    if (i == 4) components.push_back(SpriteOf(Tex("Build/Bu_P154_PhotoBoothBtn_001_006_icon000"), 9));
    json pressed = Picture("Pressed", At(0, 0), Tex("Object/Obj_P154_BoothButton_002"), 8);
    pressed["active"] = false;
    children.push_back(Placed(name, At(xs[i], 0.32f, -0.03f), components,
                              json::array({Picture("Raised", At(0, 0), Tex("Object/Obj_P154_BoothButton_001"), 8), pressed})));
  }
  json deco = Placed("Deco", At(0, 0, -0.01f),
                     json::array({BoxCollider(1.2f, 0.9f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 60},
                                                                 {"_configs", {{"place", {{"isLimitWidth", false}}}}}})}));
  children.push_back(Placed("BG", At(0, 1.25f, -0.005f), json::array({SpriteOf(Tex("Build/Bu_P154_PhotoBg_001"), 5)})));
  children.push_back(Placed("Stage", At(0, 1.25f, -0.01f), json::array({SlotOf({{"_slotTag", 0}})}), json::array({deco})));
  children.push_back(Placed("DecoArea", At(0, 1.25f, -0.01f), json::array({BoxCollider(1.0f, 0.7f)})));
  children.push_back(Placed("Frame", At(0, 1.25f, -0.04f), json::array({SpriteOf(Tex("Build/Bu_P154_PhotoFrame_001"), 15)})));
  children.push_back(Placed("Output", At(1.12f, 0.25f, -0.02f),
                            json::array({BoxCollider(0.7f, 0.3f), SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 9},
                                                                        {"_configs", {{"place", {{"isLimitWidth", false}}}}}}),
                                         SpriteOf(Tex("Object/Obj_P154_PhotoTray"), 4)})));
  json eye = Placed("BoothCamera", At(1000, 1.25f, -10),
                    json::array({{{"type", "Camera"}, {"fields", {{"orthographic", true}, {"orthographicSize", 0.45}, {"depth", -5},
                                                                  {"backgroundColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}}}},
                                 {{"type", "CameraSnapshot"}, {"fields", {{"renderTextureSizeFollowScreen", false}, {"renderTextureWidth", 240},
                                                                          {"renderTextureHeight", 180}}}}}));
  eye["active"] = false;
  children.push_back(eye);
  children.insert(children.begin(), Placed("Body", At(0, 1.0f), json::array({BoxCollider(1.6f, 2.0f), SlotOf({{"_isMain", true}}),
                                                                              SpriteOf(Tex("Object/Obj_P154_PhotoBooth"), 3)})));
  children.push_back(Placed("Sounds", At(0, 1.0f), json::array()));
  const json fields = {{"Container", root + "/Stage"}, {"PhotoContainer", root + "/Output"}, {"DecoContainer", root + "/Stage/Deco"},
                       {"Buttons", buttons}, {"DecoCollider", root + "/DecoArea"}, {"_sandobj", root}, {"BG", root + "/BG"},
                       {"Frame", root + "/Frame"}, {"SnapshotCamera", root + "/BoothCamera"}};
  return Placed(ContentSalonToys::kBoothName, At(kScreen - 2.3f, 0.45f, 0.8f),
                json::array({Object("PhotoBooth", "", ScenePath(scene, ContentSalonToys::kBoothName), Fixed()),
                             {{"type", "CustomActionPhotoBooth"}, {"fields", fields}}}),
                children);
}

// The frame on the wall above the middle: a photo put into it shows larger.
json WallPhotoFrame(const std::string& scene) {
  return Placed(ContentSalonToys::kFrameName, At(kScreen - 0.6f, 2.55f, 0.8f),
                json::array({Object("PhotoFrame", "", ScenePath(scene, ContentSalonToys::kFrameName), Fixed()),
                             {{"type", "CustomActionAfterPlacePhotoFrame"}, {"fields", {{"Scale", V3(1.25f, 1.25f, 1)}}}}}),
                json::array({Placed("Body", At(0, 0), json::array({BoxCollider(1.0f, 0.8f), SlotOf({{"_isMain", true}}),
                                                                   SpriteOf(Tex("Object/Obj_P154_PhotoFrame"), 3)})),
                             Placed("Inside", At(0, -0.3f, -0.01f),
                                    json::array({BoxCollider(0.84f, 0.64f),
                                                 SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 1},
                                                         {"_configs", {{"place", {{"isLimitWidth", false}}}, {"list", {{"whiteList", json::array({"Photo"})}}}}}})}))}));
}

// The dog on the floor right of the middle: tools held over it change its coat.
json Dog(const std::string& scene) {
  const std::string root = std::string("AnchorWorld/") + ContentSalonToys::kDogName;
  json spine = Placed("Spine", At(0, -0.4f, -0.001f), SkeletonPages::Components(DogData(1), ContentSalonToys::kDogAnimatorPath, 6));
  json body = Placed("Body", At(0, 0.4f), json::array({BoxCollider(1.2f, 0.8f), SlotOf({{"_isMain", true}, {"_slotTag", 110}})}),
                     json::array({spine}));
  const json fields = {{"sandboxObject", root}, {"mainSlot", root + "/Body"}, {"skeleton", root + "/Body/Spine"}, {"dogName", "Dog"}};
  return Placed(ContentSalonToys::kDogName, At(kScreen + 0.7f, 0.3f, 0.5f),
                json::array({Object("Animal", "Dog", ScenePath(scene, ContentSalonToys::kDogName), Fixed()),
                             {{"type", "CustomActionAfterOperateDog"}, {"fields", fields}}}),
                json::array({body, Placed("Sounds", At(0, 0.4f), json::array())}));
}

}  // namespace

std::vector<json> ContentSalonToys::SceneToys(const std::string& scenePath) {
  return {Booth(scenePath), WallPhotoFrame(scenePath), Dog(scenePath)};
}

std::vector<json> ContentSalonToys::DesignerObjects(const std::string& scenePath, const std::string& groundId) {
  return {
      {{"Path", ScenePath(scenePath, kBoothName)}, {"Number", -1}, {"Variety", "PhotoBooth"}, {"LocalPosition", {{"X", kScreen - 2.3f}, {"Y", 0.45}}}},
      {{"Path", ScenePath(scenePath, kFrameName)}, {"Number", -1}, {"Variety", "PhotoFrame"}, {"LocalPosition", {{"X", kScreen - 0.6f}, {"Y", 2.55}}}},
      {{"Path", ScenePath(scenePath, kDogName)}, {"Number", -1}, {"Variety", "Animal"}, {"LocalPosition", {{"X", kScreen + 0.7f}, {"Y", 0.3}}}},
      {{"Path", kCombPath}, {"Number", -1}, {"Variety", "DogTool"}, {"CreatedType", "Preset"}, {"LocalPosition", {{"X", kScreen + 2.0f}, {"Y", 0.3}}},
       {"BelongSlot", {{"ObjId", groundId}, {"SlotId", "Body"}, {"BehaviourType", "Sandbox.SandboxBehaviourGround"}}}},
  };
}

std::vector<std::pair<std::string, std::string>> ContentSalonToys::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    const ContentPictures::Picture p{d.path, d.width, d.height, d.draw, d.scale};
    files.push_back({d.path, ContentPictures::Draw(p)});
    if (std::string sprites = ContentPictures::SpriteList(p); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  auto sheet = [&files](const char* format, int n, int w, int h, float scale = 2.0f) {
    const std::string name = Numbered(format, n);
    files.push_back({std::string(kSheets) + name + ".dyn", Dyn(Tex("Build/" + name), w, h, scale)});
  };
  for (int n = 1; n <= kBackgrounds; ++n) sheet("Bu_P154_PhotoBg_%03d", n, 120, 90);
  for (int n = 1; n <= kFrames; ++n) {
    sheet("Bu_P154_PhotoFrame_%03d", n, 130, 100);
    sheet("Bu_P154_PhotoFrameCord_%03d", n, 12, 40);
  }
  for (int n = 0; n < kFilters; ++n) sheet("Bu_P154_PhotoBoothBtn_001_006_icon%03d", n, 20, 20, 3.0f);
  for (int n = 1; n <= kStickers; ++n) files.push_back({Prefab(Numbered("PhotoSticker/Bu_P154_PhotoSticker_%03d", n)), StickerTemplate(n)});
  files.push_back({Prefab("Obj_P154_Photo"), PhotoTemplate()});
  files.push_back({kCombPath, CombTemplate()});
  for (int look = 1; look <= 3; ++look) {
    SkeletonPages::AddPages(files, "P154Hair/Dog", DogPages(look));
    files.push_back({DogData(look), DogSkeleton(look)});
  }
  files.push_back({kDogAnimatorPath, DogAnimator()});
  for (const auto& [name, colour, count] : {std::tuple{"P154_ChangeFrame", kGold, 16}, std::tuple{"P154_Photo", kWhite, 30},
                                            std::tuple{"P154_GetPhoto", kGold, 20}, std::tuple{"P154_DogChange01", kGold, 12},
                                            std::tuple{"P154_DogChange02", Color32(255, 200, 230, 255), 30},
                                            std::tuple{"P154_DogChange03", Color32(200, 230, 255, 255), 20}})
    files.push_back({std::string("Particles/Prefabs/p154/") + name + ".prefab", Dump(Burst(colour, count))});
  return files;
}
