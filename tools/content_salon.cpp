/*
 * Builds the salon room as data: it draws the wall and floor, writes the scene and its designer
 * save as JSON, and gathers these with the files of each toy set. AllFiles collects pairs of path
 * and content in memory, and DrawAll then writes them below the content folder. Scene and
 * DesignerSave both walk ToySets, so nodes and saved records follow the same set order. They also
 * repeat the ground's path and position, which have to be changed together.
 */
#include "tools/content_salon.h"

#include "tools/content_hair_machines.h"
#include "tools/content_pictures.h"
#include "tools/content_salon_toys.h"
#include "tools/content_salon_hair.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

constexpr std::string_view kTag = "ContentSalon";
// Three pixels a drawing unit, so the 640 x 360 wall comes out at 1920 x 1080 pixels.
constexpr float kScale = 3.0f;
// Feeds the scene's page field; SceneId and the paths spell P154 out themselves and do not follow
// this number.
constexpr int kPage = 154;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kWallPink(252, 228, 236, 255);
constexpr Color32 kWallStripe(246, 214, 226, 255);
constexpr Color32 kMirrorFrame(226, 186, 120, 255);
constexpr Color32 kMirror(206, 230, 244, 255);
constexpr Color32 kMirrorShine(236, 246, 252, 255);
constexpr Color32 kSign(200, 110, 160, 255);
constexpr Color32 kWhite(252, 252, 250, 255);
constexpr Color32 kTileLight(246, 240, 232, 255);
constexpr Color32 kTileDark(206, 192, 222, 255);

// ---- pictures ----------------------------------------------------------------------------------

// The salon's wall: pink stripes, a sign band with scissors and three round mirrors.
void SalonWall(PictureCanvas& c) {
  c.Fill(kWallPink);
  // Sixteen stripes at a step of 40 span the full 640, each 16 wide with 24 of the wall's pink
  // between them.
  for (int i = 0; i < 16; ++i) c.Rect(i * 40.0f, 0, i * 40.0f + 16, 360, kWallStripe);
  c.Rect(0, 0, 640, 36, kSign);
  // Scallops along the band's lower edge, centred from 10 to 630: even ones hang down in the
  // sign's colour, odd ones cut into it in white.
  for (int i = 0; i < 32; ++i) c.Ellipse(10.0f + i * 20, 36, 8, 6, i % 2 ? kWhite : kSign);
  for (float x : {120.0f, 320.0f, 520.0f}) {
    c.Ellipse(x, 130, 58, 66, kMirrorFrame);
    c.Ellipse(x, 130, 50, 58, kMirror);
    c.Ellipse(x - 18, 108, 12, 20, kMirrorShine);
  }
}

// The floor: black and white tiles.
void SalonFloor(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 640, 110, kTileLight);
  // Four rows of 27.5 fill the 110 height exactly; 24 columns of 27 reach 648, so no gap is left
  // at the right edge of 640.
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 24; ++i)
      if ((i + row) % 2 == 0) c.Rect(i * 27.0f, row * 27.5f, i * 27.0f + 27, row * 27.5f + 27.5f, kTileDark);
}

std::string Tex(const char* name) { return std::string(ContentSalon::kTextures) + name + ".png"; }
// Shared by the picture list and the scene, so that the sprites name the very files that are
// written.
const std::string kWall = Tex("Bg_P154_001");
const std::string kFloor = Tex("Buildings/Ground_P154_001");

// ---- the scene ---------------------------------------------------------------------------------

json V2(float x, float y) { return {{"x", x}, {"y", y}}; }
// The path has to equal the Path of the object's designer record, which is why both are made by
// ScenePath.
json Fixed(const std::string& variety, const std::string& path) {
  return {{"type", "SandboxObject"}, {"fields", {{"_variety", variety}, {"_subvariety", ""}, {"_path", path}, {"_isSortByLocalY", false}}}};
}
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
// The room's width and the middle of its two screens.
constexpr float kWidth = -2 * ContentSalon::kToysScreen;
// The second screen's offset is negative, which makes the width above positive. An offset of -6.4,
// for example, gives a width of 12.8 and a middle at -3.2.
constexpr float kCentre = ContentSalon::kToysScreen / 2;
std::string ScenePath(const char* name) { return std::string(ContentSalon::kScenePath) + "/" + name; }

// The floor the room stands on: it takes what is let go over it.
json Ground() {
  // Half the body's height of 1.1 is 0.55, so the ground spans 0 to 1.1 in the world. DesignerSave
  // repeats the 0.55. One body covers both floor pictures, so there is no seam between the
  // screens.
  return Placed(ContentSalon::kGroundName, At(0, 0.55f, 1.7f),
                json::array({Fixed("Ground", ScenePath(ContentSalon::kGroundName))}),
                json::array({Placed("Picture", At(0, 0), json::array({SpriteOf(kFloor, 1)})),
                             Placed("Picture2", At(ContentSalon::kToysScreen, 0), json::array({SpriteOf(kFloor, 1)})),
                             Placed("Body", At(kCentre, 0), json::array({BoxCollider(kWidth, 1.1f),
                                                                   SlotOf({{"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 99}, {"_isMain", true}})}))}));
}

json CameraView() {
  return Placed("SandboxCameraView", At(kCentre, 1.8f),
                json::array({{{"type", "RectTransform"},
                              {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, 0)},
                                          {"sizeDelta", V2(kWidth, 3.6f)}, {"pivot", V2(0.5f, 0.5f)}}}},
                             Fixed("Building", ScenePath("SandboxCameraView")),
                             {{"type", "SandboxCameraController"}, {"fields", {{"npcListDownOffset", 0}}}}}));
}

std::string Scene() {
  // An orthographic size is half the view's height: 1.8 shows 3.6 units, and the world below is
  // put at -1.8, the view's foot.
  json camera = Placed("Main Camera", At(0, 0, -10),
                       json::array({{{"type", "Camera"},
                                     {"fields", {{"orthographic", true}, {"orthographicSize", 1.8}, {"backgroundColor", {{"r", 0.99}, {"g", 0.9}, {"b", 0.93}, {"a", 1}}}}}},
                                    {{"type", "SandboxCamera"}}}));
  camera["tag"] = "MainCamera";
  json events = Placed("EventSystem", At(0, 0), json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}));
  json page = Placed("SandboxScene", At(0, 0), json::array({{{"type", "SandboxScene"}, {"fields", {{"_currentScene", kPage}}}}}));
  // The pivot lies 3.2 in from the right edge, which puts the world's origin there. With a width
  // of 12.8 that is 9.6 / 12.8 = 0.75.
  json world = Placed("AnchorWorld", At(0, -1.8f),
                      json::array({{{"type", "RectTransform"},
                                    {"fields", {{"anchorMin", V2(0.5f, 0.5f)}, {"anchorMax", V2(0.5f, 0.5f)}, {"anchoredPosition", V2(0, -1.8f)},
                                                {"sizeDelta", V2(kWidth, 3.6f)}, {"pivot", V2((kWidth - 3.2f) / kWidth, 0)}}}},
                                   {{"type", "SandboxWorld"}}}),
                      json::array({Ground(), CameraView()}));
  // The toys have to be added before game is built, because game takes a copy of world.
  for (const ContentSalon::ToySet& set : ContentSalon::ToySets())
    for (const json& toy : set.sceneToys(ContentSalon::kScenePath)) world["children"].push_back(toy);
  json game = Placed("Game", At(0, 0), json::array(), json::array({Placed("Bg_P154_001", At(0, 0), json::array({SpriteOf(kWall, -10000)})),
                                                           Placed("Bg_P154_002", At(ContentSalon::kToysScreen, 0), json::array({SpriteOf(kWall, -10000)})), world}));
  return Dump({{"roots", json::array({camera, events, page, game})}});
}

std::string DesignerSave() {
  json objects = json::array({{{"Path", ScenePath(ContentSalon::kGroundName)}, {"Number", -1}, {"Variety", "Ground"},
                               {"LocalPosition", {{"X", 0}, {"Y", 0.55}}}}});
  // Handed to each set so that its records can name the ground they lie on.
  const std::string groundId = ContentSalon::SceneId(ContentSalon::kGroundName);
  for (const ContentSalon::ToySet& set : ContentSalon::ToySets())
    for (const json& record : set.designerObjects(ContentSalon::kScenePath, groundId)) objects.push_back(record);
  return Dump({{"objects", objects}});
}

}  // namespace

// The salon's toy sets, one a line.
const std::vector<ContentSalon::ToySet>& ContentSalon::ToySets() {
  static const std::vector<ToySet> sets = {
      {ContentHairMachines::SceneToys, ContentHairMachines::DesignerObjects, ContentHairMachines::Files},
      {ContentSalonToys::SceneToys, ContentSalonToys::DesignerObjects, ContentSalonToys::Files},
      {ContentSalonHair::SceneToys, ContentSalonHair::DesignerObjects, ContentSalonHair::Files},
  };
  return sets;
}

// The ending -1 repeats the Number of the room's records; a record that refers to another object
// uses this id.
std::string ContentSalon::SceneId(const std::string& name) { return std::string(kScenePath) + "/" + name + "_P154_-1"; }

ContentSalon::Files ContentSalon::AllFiles() {
  Files files;
  for (const ContentPictures::Picture& p : {ContentPictures::Picture{kWall, 640, 360, SalonWall, kScale},
                                           ContentPictures::Picture{kFloor, 640, 110, SalonFloor, kScale}}) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    // An empty sprite list means no .meta file is written.
    if (std::string sprites = ContentPictures::SpriteList(p); !sprites.empty()) files.push_back({p.contentPath + ".meta", sprites});
  }
  files.push_back({kScenePath, Scene()});
  files.push_back({kDesignerSavePath, DesignerSave()});
  // Each call returns a fresh list, so its strings can be moved out instead of copied.
  for (const ToySet& set : ToySets())
    for (auto& file : set.files()) files.push_back(std::move(file));
  return files;
}

bool ContentSalon::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before the && so that one failed file does not stop the rest from being written;
  // the result is still false.
  for (const auto& [path, bytes] : AllFiles()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
